#pragma once

#include "Game/Game.h"
#include "Game/GameSubsystems.h"
#include "Game/MainScene.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Port/Town.h"
#include "Shared/ANRCrasher.h"
#include "Shared/CachedDateTime.h"
#include "Shared/CloudServices.h"
#include "Shared/DateTime.h"
#include "Shared/FPSManager.h"
#include "Shared/Json/AnimationData.h"
#include "Shared/Log.h"
#include "Simulation/Services/GameServices.h"
#include "User/AudioManager.h"
#include "User/GameOptions.h"
#include "User/User.h"
#include "User/UserComponentIO.h"
#include "User/UserServices.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/LocalNotifications.h"
#include "engine/Platform/Network.h"
#include "engine/Platform/RemoteConfigService.h"
#include "engine/Render/SortingLayer.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameTests
{

// What the subsystems of a test did, in order, as "<part>.<call>" lines.
struct CallLog
{
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
    bool Has(std::string_view line) const
    {
        return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
    }
};

// Stand-ins for the later subsystems that write down every call the root makes.
class LoggedAds final : public Ostrel::Game::IAdsManager
{
public:
    explicit LoggedAds(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void Initialize() override { m_Log->Add("Ads.Initialize"); }
    void Update(float) override { m_Log->Add("Ads.Update"); }
    void OnApplicationPause(bool paused) override { m_Log->Add(paused ? "Ads.Pause" : "Ads.Resume"); }
    void ResetSessionData() override { m_Log->Add("Ads.ResetSessionData"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedOffers final : public Ostrel::Game::IOffers
{
public:
    explicit LoggedOffers(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void GameUpdate(float) override { m_Log->Add("Offers.GameUpdate"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedTutorial final : public Ostrel::Game::ITutorialDirector
{
public:
    explicit LoggedTutorial(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void Initialize(const std::vector<Ostrel::Game::Town*>& towns) override
    {
        m_Log->Add("Tutorial.Initialize " + std::to_string(towns.size()));
    }
    void GameUpdate() override { m_Log->Add("Tutorial.GameUpdate"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedGuiTutorial final : public Ostrel::Game::IGuiTutorialDirector
{
public:
    explicit LoggedGuiTutorial(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void TownsInitialized(const std::vector<Ostrel::Game::Town*>&) override
    {
        m_Log->Add("GuiTutorial.TownsInitialized");
    }
    void GameInit() override { m_Log->Add("GuiTutorial.GameInit"); }
    void GameStart() override { m_Log->Add("GuiTutorial.GameStart"); }
    void GameUpdate(float) override { m_Log->Add("GuiTutorial.GameUpdate"); }
    void GameDone() override { m_Log->Add("GuiTutorial.GameDone"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedExpeditions final : public Ostrel::Game::IExpeditionManager
{
public:
    explicit LoggedExpeditions(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void GameInit(const std::vector<Ostrel::Game::Town*>&) override { m_Log->Add("Expeditions.GameInit"); }
    void GameStart() override { m_Log->Add("Expeditions.GameStart"); }
    void GameUpdate(float) override { m_Log->Add("Expeditions.GameUpdate"); }
    void GameDone() override { m_Log->Add("Expeditions.GameDone"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedMiniGames final : public Ostrel::Game::IMiniGames
{
public:
    explicit LoggedMiniGames(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void GameInit(Ostrel::Game::User&) override { m_Log->Add("MiniGames.GameInit"); }
    void GameStart() override { m_Log->Add("MiniGames.GameStart"); }
    void GameUpdate(float) override { m_Log->Add("MiniGames.GameUpdate"); }
    void GameDone() override { m_Log->Add("MiniGames.GameDone"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedFlyovers final : public Ostrel::Game::IFlyoverManagerUI
{
public:
    explicit LoggedFlyovers(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void GameInit() override { m_Log->Add("Flyovers.GameInit"); }
    void GameStart() override { m_Log->Add("Flyovers.GameStart"); }
    void GameUpdate(float, float) override { m_Log->Add("Flyovers.GameUpdate"); }
    void GameDone() override { m_Log->Add("Flyovers.GameDone"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedGuiMain final : public Ostrel::Game::IGuiGameMain
{
public:
    explicit LoggedGuiMain(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void GameInit() override { m_Log->Add("GuiMain.GameInit"); }
    void GameStart() override { m_Log->Add("GuiMain.GameStart"); }
    void GameUpdate(float, float) override { m_Log->Add("GuiMain.GameUpdate"); }
    void GameDone() override { m_Log->Add("GuiMain.GameDone"); }
    void OnActivate() override { m_Log->Add("GuiMain.OnActivate"); }
    void OnDeactivate() override { m_Log->Add("GuiMain.OnDeactivate"); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedMusic final : public Ostrel::Game::IMusicManager
{
public:
    explicit LoggedMusic(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}
    void ActivateRegion(const Ostrel::Shared::SettingsID& id) override
    {
        m_Log->Add("Music " + id.ToString());
    }

private:
    std::shared_ptr<CallLog> m_Log;
};

// Subsystems whose every call is logged.
inline Ostrel::Game::GameSubsystems LoggedSubsystems(const std::shared_ptr<CallLog>& log)
{
    Ostrel::Game::GameSubsystems subsystems = Ostrel::Game::GameSubsystems::Defaults();
    subsystems.AdsManager = [log] { return std::make_unique<LoggedAds>(log); };
    subsystems.Offers = [log] { return std::make_unique<LoggedOffers>(log); };
    subsystems.MusicManager = [log] { return std::make_unique<LoggedMusic>(log); };
    subsystems.FlyoverManagerUI = [log] { return std::make_unique<LoggedFlyovers>(log); };
    subsystems.GuiTutorialDirector = [log] { return std::make_unique<LoggedGuiTutorial>(log); };
    subsystems.GuiGameMain = [log] { return std::make_unique<LoggedGuiMain>(log); };
    subsystems.MiniGames = [log] { return std::make_unique<LoggedMiniGames>(log); };
    subsystems.TutorialDirector = [log](Ostrel::Game::DataWorld&, Ostrel::Game::GameUnlocks&)
    { return std::make_unique<LoggedTutorial>(log); };
    subsystems.ExpeditionManager = [log](Ostrel::Game::User&)
    { return std::make_unique<LoggedExpeditions>(log); };
    return subsystems;
}

// A fresh engine, data folder, preferences and game statics per test, the frames driven by a
// manual clock; the main scene is registered with logging subsystems and loaded by Start.
class GameFixture : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        ResetGame();
        Engine::MainThreadQueue::BindToCurrentThread();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Engine::Time::SetClock(Clock);
        Ostrel::Shared::Log::TimeStamps = false;
        Ostrel::Shared::DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
        Ostrel::Game::MainScene::Register([this] { return LoggedSubsystems(Log); });
        Ostrel::Shared::Json::AnimationData::Install();
    }

    void TearDown() override
    {
        ResetGame();
        Ostrel::Shared::Log::TimeStamps = true;
        Engine::Paths::Reset();
        GlobalsFixture::TearDown();
    }

    static void ResetGame()
    {
        Engine::Application::Reset();
        Ostrel::Game::Game::ResetStatics();
        Ostrel::Game::GameOptions::Reset();
        Ostrel::Game::AudioManager::Reset();
        Ostrel::Game::User::ResetClassState();
        Ostrel::Game::UserComponentIO::Reset();
        Ostrel::Game::UserServices::Reset();
        Ostrel::Plugins::ANRCrasher::Done();
        Ostrel::Game::Analytics::Reset();
        Ostrel::Game::RemoteConfig::Reset();
        Ostrel::Game::OnlineStatus::Reset();
        Ostrel::MobileNotifications::Reset();
        Quillon::Plugins::CloudServices::Reset();
        Engine::AnalyticsService::Reset();
        Engine::RemoteConfigService::Reset();
        Engine::Network::Reset();
        Engine::LocalNotifications::Reset();
        Engine::Prefs::Reset();
        Engine::SortingLayer::Reset();
        Engine::Debug::SetConsoleOutput(false);
    }

    // Marks the intro as played, so that the game starts without it.
    static void SkipIntro() { Engine::Prefs::SetInt(Ostrel::Game::Game::INTRO_PLAYED_KEY, 1); }

    // Loads the main scene; its root wakes at once and starts in the next frame.
    Ostrel::Game::Game* Start()
    {
        Engine::SceneManager::LoadScene(Ostrel::Game::MainScene::NAME);
        return Ostrel::Game::Game::Instance();
    }
    // Frames until the root is initialised (at most limit of them); the root.
    Ostrel::Game::Game& StartAndRun(int32_t limit = 100)
    {
        Ostrel::Game::Game* game = Start();
        EXPECT_NE(game, nullptr);
        for (int32_t i = 0; i < limit && !game->Initialized(); ++i)
            Frame();
        EXPECT_TRUE(game->Initialized());
        return *game;
    }
    // The quit sequence, as the engine runs it when the app ends (the preferences are written).
    static void Quit() { Engine::Application::Shutdown(); }
    // A new process on the same data folder: fresh engine and statics, the preferences read again
    // from their file, the main scene registered again.
    void Restart()
    {
        ResetGame();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Ostrel::Game::MainScene::Register([this] { return LoggedSubsystems(Log); });
    }

    // Advances the clock by seconds, then runs one frame.
    void Frame(double seconds = 1.0 / 30.0)
    {
        Clock->Advance(seconds);
        Now = Now.AddSeconds(seconds);
        CachedDateTime::Reset();
        Engine::Application::RunFrame();
    }
    void Frames(int32_t count, double seconds = 1.0 / 30.0)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(seconds);
    }

    const std::filesystem::path& DataDir() const { return m_Dir.Path(); }

    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<CallLog> Log = std::make_shared<CallLog>();
    Ostrel::Shared::DateTime Now{2024, 5, 1, 10, 0, 0, Ostrel::Shared::DateTimeKind::Utc};

private:
    TestSupport::TempDir m_Dir{TestSupport::MemoryTempParent()};
};

} // namespace GameTests
