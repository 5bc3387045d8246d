#pragma once

#include "Features/Race/RacePart.h"
#include "Features/Tutorial/TutorialPart.h"
#include "Game/Game.h"
#include "Game/GameSubsystems.h"
#include "Game/MainScene.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Port/Town.h"
#include "Shared/DateTime.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/Save/UserComponentIO.h"
#include "User/User.h"
#include "User/UserServices.h"
#include "Utils/ANRCrasher.h"
#include "Utils/AudioManager.h"
#include "Utils/CachedDateTime.h"
#include "Utils/CloudServices.h"
#include "Utils/FPSManager.h"
#include "Utils/GameOptions.h"
#include "Utils/Json/AnimationData.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/LocalNotifications.h"
#include "engine/Platform/Network.h"
#include "engine/Platform/RemoteConfigService.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"
#include "support/Globals.h"
#include "support/Screenshots.h"
#include "support/TempDir.h"

#include <functional>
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

// The base of the stand-ins for the later subsystems that write down every call the root makes.
class Logged
{
public:
    explicit Logged(std::shared_ptr<CallLog> log) : m_Log(std::move(log)) {}

protected:
    void Note(std::string line) const { m_Log->Add(std::move(line)); }

private:
    std::shared_ptr<CallLog> m_Log;
};

class LoggedAds final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void GameSetUp() override { Note("Ads.Initialize"); }
    void GameUpdate(float, float) override { Note("Ads.Update"); }
    void GamePause(bool paused) override { Note(paused ? "Ads.Pause" : "Ads.Resume"); }
    void NewSession() override { Note("Ads.ResetSessionData"); }
};

class LoggedOffers final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void GameUpdate(float, float) override { Note("Offers.GameUpdate"); }
};

class LoggedTutorial final : public Ostrel::Game::IGamePart, Logged
{
public:
    LoggedTutorial(std::shared_ptr<CallLog> log, const std::vector<Ostrel::Game::Town*>& towns)
        : Logged(std::move(log)), m_Towns(towns)
    {
    }
    void TownsBuilt() override { Note("Tutorial.Initialize " + std::to_string(m_Towns.size())); }
    void GameUpdate(float, float) override { Note("Tutorial.GameUpdate"); }

private:
    const std::vector<Ostrel::Game::Town*>& m_Towns;
};

class LoggedGuiTutorial final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void TownsBuilt() override { Note("GuiTutorial.TownsInitialized"); }
    void GameInit() override { Note("GuiTutorial.GameInit"); }
    void GameStart() override { Note("GuiTutorial.GameStart"); }
    void GameUpdate(float, float) override { Note("GuiTutorial.GameUpdate"); }
    void GameDone() override { Note("GuiTutorial.GameDone"); }
};

class LoggedExpeditions final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void TownsBuilt() override { Note("Expeditions.GameInit"); }
    void GameStart() override { Note("Expeditions.GameStart"); }
    void GameUpdate(float, float) override { Note("Expeditions.GameUpdate"); }
    void GameDone() override { Note("Expeditions.GameDone"); }
};

class LoggedMiniGames final : public Ostrel::Game::IMiniGames, Logged
{
public:
    using Logged::Logged;
    void GameSetUp() override { Note("MiniGames.GameInit"); }
    void GameStart() override { Note("MiniGames.GameStart"); }
    void GameUpdate(float, float) override { Note("MiniGames.GameUpdate"); }
    void GameDone() override { Note("MiniGames.GameDone"); }
};

class LoggedFlyovers final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void GameInit() override { Note("Flyovers.GameInit"); }
    void GameStart() override { Note("Flyovers.GameStart"); }
    void GameUpdate(float, float) override { Note("Flyovers.GameUpdate"); }
    void GameDone() override { Note("Flyovers.GameDone"); }
};

class LoggedGuiMain final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void GameInit() override { Note("GuiMain.GameInit"); }
    void GameStart() override { Note("GuiMain.GameStart"); }
    void GameUpdate(float, float) override { Note("GuiMain.GameUpdate"); }
    void GameDone() override { Note("GuiMain.GameDone"); }
    void RegionEntered(const Ostrel::Shared::SettingsID&) override { Note("GuiMain.OnActivate"); }
    void RegionLeaving() override { Note("GuiMain.OnDeactivate"); }
};

class LoggedMusic final : public Ostrel::Game::IGamePart, Logged
{
public:
    using Logged::Logged;
    void RegionEntered(const Ostrel::Shared::SettingsID& id) override { Note("Music " + id.ToString()); }
};

// The factory of a logging part.
template <class Part>
Ostrel::Game::GamePartFactory LoggedPart(const std::shared_ptr<CallLog>& log)
{
    return [log](const Ostrel::Game::GamePartContext&) { return std::make_unique<Part>(log); };
}

// Subsystems whose every call is logged.
inline Ostrel::Game::GameSubsystems LoggedSubsystems(const std::shared_ptr<CallLog>& log)
{
    Ostrel::Game::GameSubsystems subsystems = Ostrel::Game::GameSubsystems::Defaults();
    subsystems.Replace("AdsManager", LoggedPart<LoggedAds>(log));
    subsystems.Replace("Offers", LoggedPart<LoggedOffers>(log));
    subsystems.Replace("MusicManager", LoggedPart<LoggedMusic>(log));
    subsystems.Replace("FlyoverManagerUI", LoggedPart<LoggedFlyovers>(log));
    subsystems.Replace("GuiTutorialDirector", LoggedPart<LoggedGuiTutorial>(log));
    subsystems.Replace("GuiGameMain", LoggedPart<LoggedGuiMain>(log));
    subsystems.Replace("MiniGames", LoggedPart<LoggedMiniGames>(log));
    subsystems.Replace("TutorialDirector", [log](const Ostrel::Game::GamePartContext& context)
                       { return std::make_unique<LoggedTutorial>(log, context.Towns); });
    subsystems.Replace("ExpeditionManager", LoggedPart<LoggedExpeditions>(log));
    return subsystems;
}

// The subsystems with the game's own factory of each named part.
inline void UseShipped(Ostrel::Game::GameSubsystems& subsystems,
                       std::initializer_list<std::string_view> names)
{
    const Ostrel::Game::GameSubsystems defaults = Ostrel::Game::GameSubsystems::Defaults();
    for (std::string_view name : names)
        subsystems.Replace(name, defaults.Find(name)->Make);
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
        m_Screen.reset();
    }

    // The seed of the game's random source at every start of the game in a test (else it is the
    // clock's, and pictures and outcomes change from run to run).
    static constexpr uint64_t RANDOM_SEED = 1;

    static void ResetGame()
    {
        Engine::Application::Reset();
        Engine::Random::InitState(RANDOM_SEED);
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
        Engine::AudioMixer::Reset();
        Engine::Debug::SetConsoleOutput(false);
    }

    // Marks the intro as played, so that the game starts without it.
    static void SkipIntro() { Engine::Prefs::SetInt(Ostrel::Game::Game::INTRO_PLAYED_KEY, 1); }

    // Which of the game's own subsystems a test plays with, in place of the logging stand-ins.
    struct ShippedParts
    {
        bool Flyovers = true;
        // The tutorial's steps; else the town's controls are open from the start.
        bool Tutorial = false;
        bool GuiTutorial = false;
        bool Expeditions = false;
        bool Ads = false;
    };
    // Changes the table of PlayWithShippedScreens last (a test's own parts).
    std::function<void(Ostrel::Game::GameSubsystems&)> AdjustParts;
    // A phone's screen, the intro skipped, and the main scene with the game's own main GUI (and
    // the parts named) over the logging stand-ins.
    void PlayWithShippedScreens(ShippedParts parts)
    {
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
        Ostrel::Game::MainScene::Register(
            [this, parts]
            {
                Ostrel::Game::GameSubsystems subsystems = LoggedSubsystems(Log);
                UseShipped(subsystems, {"GuiGameMain"});
                if (parts.Flyovers)
                    UseShipped(subsystems, {"FlyoverManagerUI"});
                subsystems.Replace("TutorialDirector",
                                   [tutorial = parts.Tutorial](const Ostrel::Game::GamePartContext& context)
                                   {
                                       using Ostrel::Game::TutorialPart;
                                       return tutorial ? TutorialPart::MakeDirector(
                                                             context.Player, context.Unlocks, context.Towns)
                                                       : TutorialPart::MakeOpenControls(context.Unlocks);
                                   });
                if (parts.GuiTutorial)
                    UseShipped(subsystems, {"GuiTutorialDirector"});
                if (parts.Expeditions)
                    UseShipped(subsystems, {"ExpeditionManager"});
                if (parts.Ads)
                    UseShipped(subsystems, {"AdsManager"});
                if (AdjustParts)
                    AdjustParts(subsystems);
                return subsystems;
            });
    }
    void PlayWithShippedScreens() { PlayWithShippedScreens(ShippedParts{}); }

    // A frame drawn on a headless phone screen through the window's drawing path, its pixels; with
    // a name also written as <build>/screens/name.png (and into the folder MARIGOLD_WRITE_SCREENS
    // names).
    Engine::PixelImage Draw(const std::string& name = {})
    {
        if (!m_Screen)
        {
            std::string error;
            m_Screen = Engine::RenderDevice::CreateHeadless(540, 960, error);
            EXPECT_TRUE(m_Screen) << error;
            if (!m_Screen)
                return {};
        }
        if (name.empty())
        {
            m_Screen->RenderFrame();
            return m_Screen->Capture();
        }
        return TestSupport::DrawAndSave(*m_Screen, name);
    }
    // The headless screen of Draw (nullptr before the first draw).
    const Engine::RenderDevice* Screen() const { return m_Screen.get(); }

    // Pixels of a drawn frame near rgb in the rectangle (x0, y0)-(x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb, int32_t tolerance = 14)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, tolerance);
    }

    // The running game's main GUI.
    static Ostrel::Game::GuiGameMain& Main()
    {
        Ostrel::Game::GuiGameMain* main = Ostrel::Game::GuiGameMain::Instance();
        EXPECT_NE(main, nullptr);
        return *main;
    }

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

    // Writes the save of a player of the first town, the town shown last; prepare edits the
    // town's record (made at level 1, its docks laid out) and the player's data first.
    void
    WriteFirstTownSave(const std::function<void(Ostrel::Game::DataTown&, Ostrel::Game::UserData&)>& prepare)
    {
        Ostrel::Game::User user(Ostrel::Game::PlayerComponents::Set());
        Ostrel::Game::UserWorld& world = *user.Get<Ostrel::Game::UserWorld>();
        const Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
        const Ostrel::Shared::SettingsID& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        Ostrel::Game::DataTown& town = world[first];
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        prepare(town, *user.Get<Ostrel::Game::UserData>());
        Engine::Time::BeginFrame();
        EXPECT_TRUE(user.Save());
    }

    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<CallLog> Log = std::make_shared<CallLog>();
    Ostrel::Shared::DateTime Now{2024, 5, 1, 10, 0, 0, Ostrel::Shared::DateTimeKind::Utc};

private:
    TestSupport::TempDir m_Dir{TestSupport::MemoryTempParent()};
    std::unique_ptr<Engine::RenderDevice> m_Screen;
};

} // namespace GameTests
