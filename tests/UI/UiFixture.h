#pragma once

#include "Plugins/Analytics/Analytics.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Shared/Culture.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/MemoryAnalytics.h"
#include "engine/Platform/Network.h"
#include "engine/Platform/RemoteConfigService.h"
#include "engine/Tween/Tweens.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace UiTests
{

// Names the cases of a parameterised test by their name field.
struct CaseName
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// A remote configuration whose values the test gives.
class FakeRemoteConfig final : public Engine::IRemoteConfigService
{
public:
    void SetConfigSettingsAsync(const Engine::ConfigSettings&, Completion completion) override
    {
        completion({});
    }
    void FetchAndActivateAsync(Completion completion) override { completion({}); }
    Engine::ConfigValue GetValue(std::string_view key) const override
    {
        for (const auto& [name, value] : Values)
        {
            if (name == key)
                return {Engine::ConfigValueSource::RemoteValue, value};
        }
        return {};
    }
    std::vector<std::pair<std::string, std::string>> Values;
};

// A network that answers every ping at once, so the connectivity monitor finds the game online.
class OnlineNetwork final : public Engine::INetworkService
{
public:
    Engine::NetworkReachability InternetReachability() override
    {
        return Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    std::shared_ptr<Engine::PingRequest> Ping(std::string_view) override
    {
        auto ping = std::make_shared<Engine::PingRequest>();
        ping->Finish(5);
        return ping;
    }
    std::shared_ptr<Engine::HttpGetRequest> Get(std::string_view, int32_t) override
    {
        auto get = std::make_shared<Engine::HttpGetRequest>();
        get->Finish(false, 200);
        return get;
    }
};

// Updates a screen manager in the engine's frame, as a scene root does.
class ManagerDriver : public Engine::Component
{
public:
    explicit ManagerDriver(Ostrel::Game::GuiGame* game) : m_Game(game) {}
    ManagerDriver(const ManagerDriver&) = delete;

protected:
    void Update() override
    {
        if (m_Game)
            m_Game->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }

private:
    Engine::WeakRef<Ostrel::Game::GuiGame> m_Game;
};

// A fresh engine per test on a 540 x 960 screen, driven frame by frame with a manual clock, with an
// event system, analytics recorded in memory (ready), the default remote configuration and the
// game offline.
class UiFixture : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::AudioSystem::SetDriver("dummy");
        ResetPlugins();
        Engine::MainThreadQueue::BindToCurrentThread();
        Engine::Time::SetClock(m_Clock);
        Engine::Screen::SetSize(540, 960);
        Engine::AnalyticsService::Install(m_Analytics);
        Ostrel::Game::Analytics::SetReadinessProvider([] { return true; });
        Engine::Tweens::SetCapacity(500, 20);
        Ostrel::Game::GuiStringBuilder::SetupLocalization(&Ostrel::Shared::Culture::Invariant());
        m_Events = Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
        Frame(); // the first frame starts the clock
    }

    void TearDown() override
    {
        ResetPlugins();
        GlobalsFixture::TearDown();
    }

    static void ResetPlugins()
    {
        Ostrel::Game::Analytics::Reset();
        Ostrel::Game::RemoteConfig::Reset();
        Ostrel::Game::OnlineStatus::Reset();
        Engine::AnalyticsService::Reset();
        Engine::RemoteConfigService::Reset();
        Engine::Network::Reset();
    }

    void Frame(double seconds = 1.0 / 60.0)
    {
        m_Clock->Advance(seconds);
        Engine::Application::RunFrame();
    }
    void Frames(int32_t count, double seconds = 1.0 / 60.0)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Frames of step seconds until seconds have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0)
    {
        const int32_t count = static_cast<int32_t>(seconds / step + 0.5);
        Frames(count, step);
    }

    // The main GUI as the game builds it, initialised and started as the root does.
    static Ostrel::Game::GuiGameMain* StartMainGui(const Ostrel::Game::GuiFlyoverTargets& targets = {})
    {
        Ostrel::Game::GuiGameMain* main = Ostrel::Game::GuiScreenBuilders::BuildMainGui(targets);
        main->GameInit();
        main->GameStart();
        return main;
    }

    // Turns quitting off as the remote configuration can.
    static void DisableQuit()
    {
        FakeRemoteConfig config;
        config.Values = {{"quit_enabled", "false"}};
        Ostrel::Game::RemoteConfig::ActualizeConfigValues(config);
    }

    // Starts the connectivity monitor on a network that answers, and waits until it says online.
    void GoOnline()
    {
        Engine::Network::Install(std::make_shared<OnlineNetwork>());
        Engine::GameObject::Create("Online Status")->AddComponent<Ostrel::Game::OnlineStatus>();
        for (int32_t i = 0; i < 10 && !Ostrel::Game::OnlineStatus::Value(); ++i)
            Frame();
        ASSERT_TRUE(Ostrel::Game::OnlineStatus::Value());
    }

    // A screen overlay canvas on the 540 x 960 reference with a ray caster.
    static Engine::GameObject* MakeCanvas(const std::string& name = "Canvas")
    {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::CanvasScaler>(Engine::Vector2{540.0f, 960.0f}, 0.0f);
        object->AddComponent<Engine::GraphicRaycaster>();
        return object;
    }

    // A rectangle with a plain image pinned at the parent's centre.
    static Engine::RectTransform* Box(const std::string& name, Engine::Transform& parent,
                                      Engine::Vector2 position, Engine::Vector2 size)
    {
        Engine::RectTransform* rect = Engine::RectTransform::Create(name, &parent);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        rect->GetGameObject().AddComponent<Engine::Image>();
        return rect;
    }

    // The screen point of a rectangle's centre.
    static Engine::Vector2 Centre(const Engine::RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    void Tap(Engine::Vector2 at)
    {
        Engine::Input::FingerDown(0, at);
        Frame();
        Engine::Input::FingerUp(0, at);
        Frame();
    }

    // The screen_changed events sent so far as "ACTION path".
    std::vector<std::string> ScreenChanges() const
    {
        std::vector<std::string> changes;
        for (const Engine::RecordedEvent& event : m_Analytics->EventsNamed("screen_changed"))
        {
            const Engine::RecordedParameter* path = event.Find("screen_path_name");
            const Engine::RecordedParameter* action = event.Find("action");
            changes.push_back((action ? action->ValueText() : "?") + " " + (path ? path->ValueText() : "?"));
        }
        return changes;
    }

    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<Engine::MemoryAnalytics> m_Analytics = std::make_shared<Engine::MemoryAnalytics>();
    Engine::EventSystem* m_Events = nullptr;
};

} // namespace UiTests
