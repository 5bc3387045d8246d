// The main-scene root: start-up, the frame's fifteen steps, the towns it builds, its derived
// figures, region switching, pause and quit.
#include "GameFixture.h"

#include "Game/Intro.h"
#include "Game/MainScene.h"

#include "Plugins/AccountManager/AccountManager3.h"

#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/SimIdHelper.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "Utils/CloudServices.h"
#include "Utils/GameFramework.h"
#include "Utils/GameOptions.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/MemoryAnalytics.h"

#include <cmath>

namespace
{

using Ostrel::Game::Game;
using Ostrel::Game::GameSettings;
using Ostrel::Game::Town;
using Ostrel::Game::UserWorld;
using Ostrel::Shared::SettingsID;

const SettingsID MEADOWBAY("Port.01_Meadowbay");
const SettingsID SEABROOK("Port.02_Seabrook");
// The fourth port of the game and its coal town; the third, Port.03_Kabana, is only named where it
// is needed.
const SettingsID BLACKROCK("Port.04_Blackrock");

const char* StepName(Game::FrameStep step)
{
    // Indexed by the number of the step, so the names have to stand in the order of the enum. A
    // step added or moved there needs the same change here, or the log shows steps under the wrong
    // names.
    static constexpr const char* names[] = {
        "FPSManager",       "AdsManager",          "Offers",         "Leaderboard",  "Medals",
        "TutorialDirector", "GuiTutorialDirector", "BoosterManager", "ActiveRegion", "ExpeditionManager",
        "MiniGames",        "FlyoverManagerUI",    "GuiGameMain",    "SaveCheck",    "AnalyticsEndOfUpdate",
    };
    return names[static_cast<int32_t>(step)];
}

// An object of a region's registry that writes down its updates.
class RegionProbe final : public Ostrel::Game::GameFramework
{
public:
    explicit RegionProbe(std::shared_ptr<GameTests::CallLog> log) : m_Log(std::move(log)) {}
    RegionProbe(const RegionProbe&) = delete;
    Priority ObjectPriority() const override { return Priority::AllVisuals; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameUpdate(float, float) override { m_Log->Add("Region.GameUpdate"); }

private:
    // Shared with the fixture, so the probe's lines fall between those of the frame steps and the
    // logged parts.
    std::shared_ptr<GameTests::CallLog> m_Log;
};

// The lines of expected appear in lines in this order (others may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& expected)
{
    auto at = lines.begin();
    for (const std::string& line : expected)
    {
        // Searches on from the last match, never from the start. With the lines A, B, C the
        // expectation A, C passes, while C, A fails because no A follows the C.
        at = std::find(at, lines.end(), line);
        if (at == lines.end())
            return ::testing::AssertionFailure() << "\"" << line << "\" is missing or out of order";
        // Moves past the match, so a line expected twice has to be there twice.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// An account service without a signed-in account that writes down, at the account manager's
// shutdown, how far the quit had come (the save counter and the quitting flag then).
class QuitWatchingAuth final : public Engine::IAuthService
{
public:
    explicit QuitWatchingAuth(std::shared_ptr<GameTests::CallLog> log) : m_Log(std::move(log)) {}
    std::shared_ptr<Engine::AuthUser> CurrentUser() const override { return nullptr; }
    int32_t SubscribeStateChanged(std::function<void()> handler) override
    {
        // The handler is queued instead of called, so the subscriber has its handle back before
        // the first state change arrives.
        Engine::MainThreadQueue::Post(std::move(handler));
        return 1;
    }
    // Letting go of the subscription is the moment that is recorded. The player is read here, so
    // it must still exist when the account manager shuts down.
    void UnsubscribeStateChanged(int32_t) override
    {
        m_Log->Add("Account.OnDestroy save " + std::to_string(Game::User()->SaveCounter()) +
                   (Game::IsQuitting() ? " quitting" : ""));
    }
    std::shared_ptr<Engine::AuthUserTask> SignInAnonymouslyAsync() override { return nullptr; }
    std::shared_ptr<Engine::AuthUserTask> SignInWithCredentialAsync(const Engine::AuthCredential&) override
    {
        return nullptr;
    }
    std::shared_ptr<Engine::AuthUserTask> LinkWithCredentialAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                                  const Engine::AuthCredential&) override
    {
        return nullptr;
    }
    std::shared_ptr<Engine::AuthUserTask> UnlinkAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                      std::string_view) override
    {
        return nullptr;
    }
    std::shared_ptr<Engine::AsyncTask<bool>> ReloadAsync(const std::shared_ptr<Engine::AuthUser>&) override
    {
        // Answers with a task that is already complete, so nobody waits for it; the sign-in calls
        // give no task at all.
        return Engine::AsyncTask<bool>::Completed(true);
    }
    std::shared_ptr<Engine::AsyncTask<std::string>> TokenAsync(const std::shared_ptr<Engine::AuthUser>&,
                                                               bool) override
    {
        return nullptr;
    }
    void SignOut() override {}
    std::string CurrentIdToken() const override { return {}; }

private:
    std::shared_ptr<GameTests::CallLog> m_Log;
};

class GameRootTest : public GameTests::GameFixture
{
protected:
    // Writes every frame step into the call log while it lives.
    void FollowSteps()
    {
        m_Steps = Game::OnFrameStep().Subscribe([this](Game::FrameStep step)
                                                { Log->Add(std::string("Step ") + StepName(step)); });
    }
    // Needs a loaded player: only usable once the root has started, and not after the quit.
    static UserWorld& World() { return *Game::User()->Get<UserWorld>(); }

    int32_t m_Steps = 0;
};

TEST_F(GameRootTest, AFrameRunsItsFifteenStepsInOrder)
{
    SkipIntro();
    Game& game = StartAndRun();
    ASSERT_NE(game.ActiveTown(), nullptr);
    // Added after the start-up, directly to the registry of the town on show. Its line in the log
    // shows that the ActiveRegion step passes the update on to the region's own objects.
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<RegionProbe>(Log);
    game.ActiveTown()->Register(probe);
    FollowSteps();
    // Clears the start-up's lines, since the comparison below is exact and one extra line would
    // fail it.
    Log->Lines.clear();
    Frame();
    // A step is reported before its part runs, so each part's line follows the name of its step.
    // Steps with no line after them, such as Leaderboard or SaveCheck, have no part that writes to
    // the log.
    EXPECT_EQ(Log->Lines, (std::vector<std::string>{"Step FPSManager",
                                                    "Step AdsManager",
                                                    "Ads.Update",
                                                    "Step Offers",
                                                    "Offers.GameUpdate",
                                                    "Step Leaderboard",
                                                    "Step Medals",
                                                    "Step TutorialDirector",
                                                    "Tutorial.GameUpdate",
                                                    "Step GuiTutorialDirector",
                                                    "GuiTutorial.GameUpdate",
                                                    "Step BoosterManager",
                                                    "Step ActiveRegion",
                                                    "Region.GameUpdate",
                                                    "Step ExpeditionManager",
                                                    "Expeditions.GameUpdate",
                                                    "Step MiniGames",
                                                    "MiniGames.GameUpdate",
                                                    "Step FlyoverManagerUI",
                                                    "Flyovers.GameUpdate",
                                                    "Step GuiGameMain",
                                                    "GuiMain.GameUpdate",
                                                    "Step SaveCheck",
                                                    "Step AnalyticsEndOfUpdate"}));
}

TEST_F(GameRootTest, TheStartUpRunsItsPassesInOrder)
{
    SkipIntro();
    StartAndRun();
    // The first region is opened between the init and the start passes: the main GUI is
    // deactivated, the town's music is chosen and the GUI is activated again. The two passes do
    // not share one order: the mini games are initialized before the expeditions but started after
    // them.
    EXPECT_TRUE(InOrder(Log->Lines, {"Ads.Initialize", "MiniGames.GameInit", "Expeditions.GameInit",
                                     "Tutorial.Initialize 4", "GuiTutorial.TownsInitialized",
                                     "GuiTutorial.GameInit", "Flyovers.GameInit", "GuiMain.GameInit",
                                     "GuiMain.OnDeactivate", "Music Port.01_Meadowbay", "GuiMain.OnActivate",
                                     "Expeditions.GameStart", "MiniGames.GameStart", "GuiTutorial.GameStart",
                                     "Flyovers.GameStart", "GuiMain.GameStart"}));
}

TEST_F(GameRootTest, NothingRunsBeforeTheStartUpHasFinishedAlsoDuringTheIntro)
{
    // SkipIntro is left out on purpose here, so the start-up has to wait for the intro.
    Game* game = Start();
    ASSERT_NE(game, nullptr);
    FollowSteps();
    // Sixty frames of a sixtieth make one second of game time, during which the intro is still
    // playing.
    Frames(60, 1.0 / 60.0);
    EXPECT_NE(Ostrel::Game::Intro::Instance(), nullptr) << "the intro plays";
    EXPECT_FALSE(game->Initialized());
    EXPECT_FALSE(Log->Has("Step FPSManager"));
    EXPECT_FALSE(Log->Has("Ads.Update"));
    // Gives the intro up to ten more seconds of game time (600 frames); a start-up that never ends
    // then fails the assertion instead of hanging the test.
    for (int32_t i = 0; i < 600 && !game->Initialized(); ++i)
        Frame(1.0 / 60.0);
    ASSERT_TRUE(game->Initialized());
    // The steps are looked for in a frame that begins after the start-up has finished.
    Frame();
    EXPECT_TRUE(Log->Has("Step FPSManager"));
    EXPECT_EQ(Ostrel::Game::Intro::Instance(), nullptr);
}

TEST_F(GameRootTest, ANewPlayerGetsARecordForEveryPortAndThePortIndexCountsEmptyEntries)
{
    SkipIntro();
    // A reference into the loaded settings, so the list itself is changed. This has to happen
    // before the start, which builds the towns from it.
    std::vector<SettingsID>& ports = GameSettings::Instance()->Generic->PortsInGame;
    ports.insert(ports.begin() + 1, SettingsID());
    Game& game = StartAndRun();
    ASSERT_EQ(game.Towns().size(), 4u);
    EXPECT_EQ(World()[MEADOWBAY].Level, 1);
    // A level of -1 marks a port that has its record but is still locked; the first port starts at
    // level 1.
    for (const char* id : {"Port.02_Seabrook", "Port.03_Kabana", "Port.04_Blackrock"})
        EXPECT_EQ(World()[SettingsID(id)].Level, -1) << id;
    EXPECT_EQ(game.Towns()[0]->SimPort()->ID(), SimIdHelper::GeneratePortID(1));
    // The list now reads Meadowbay, empty, Seabrook, Kabana, Blackrock. The empty entry makes no
    // town, so Seabrook is the second town, but its port number is its place in the list, 3.
    EXPECT_EQ(game.Towns()[1]->SimPort()->ID(), SimIdHelper::GeneratePortID(3));
    EXPECT_EQ(game.ActiveTown(), game.Towns()[0]);
    EXPECT_EQ(World().LastActiveRegion(), MEADOWBAY);
}

TEST_F(GameRootTest, TheLoadedPlayerIsTheEconomysPlayer)
{
    SkipIntro();
    auto analytics = std::make_shared<Engine::MemoryAnalytics>();
    // Installed before the start, because the events checked below are sent while the player
    // loads.
    Engine::AnalyticsService::Install(analytics);
    Ostrel::Game::Analytics::SetReadinessProvider([] { return true; });
    Game& game = StartAndRun();
    // The save root's load report reached analytics.
    ASSERT_EQ(analytics->EventsNamed("load_info").size(), 1u);
    EXPECT_EQ(analytics->EventsNamed("game_message").size(), 1u) << "Loaded from new user - 0";
    Ostrel::Game::User& user = *Game::User();
    auto* data = user.Get<Ostrel::Game::UserData>();
    ASSERT_NE(data, nullptr);
    // Compares addresses: the economy has to work on the very object that belongs to the loaded
    // player, not on one with equal values.
    EXPECT_EQ(Ostrel::Game::GameServices::User().get(), data);
    EXPECT_EQ(Ostrel::Game::SettingsContext::Current().CreatedInVersion(), data->CreatedInVersion());
    EXPECT_FALSE(Ostrel::Game::SettingsContext::Current().IsQuitting());
    // The shown town's counters take the economy's events.
    EXPECT_EQ(&Ostrel::Game::GameServices::ActiveTownStatistics(),
              game.ActiveTown()->SaveLoadData()->Statistics);
    EXPECT_EQ(Ostrel::Game::Analytics::GetUserInfo().SoftCurrencyAmount,
              data->SoftCurrency().Amount().ToDouble());
    Quit();
    // The old pointer serves only as an address to compare with; the data behind it must not be
    // read after the quit.
    EXPECT_NE(Ostrel::Game::GameServices::User().get(), data) << "the economy lets go of the player";
}

TEST_F(GameRootTest, APortWithoutSettingsIsLoggedAndTheOthersRun)
{
    SkipIntro();
    std::vector<SettingsID>& ports = GameSettings::Instance()->Generic->PortsInGame;
    // An ID that no settings exist for, put in third place. The list becomes Meadowbay, Seabrook,
    // Nowhere, Kabana, Blackrock.
    ports.insert(ports.begin() + 2, SettingsID("Port.99_Nowhere"));
    std::vector<std::string> errors;
    // Listens only during the start-up. The handler refers to the local list of errors, so it is
    // unsubscribed before that list goes out of scope.
    const int32_t handle = Engine::Debug::Subscribe(
        [&](Engine::LogType type, std::string_view line)
        {
            if (type == Engine::LogType::Error)
                errors.emplace_back(line);
        });
    Game& game = StartAndRun();
    Engine::Debug::Unsubscribe(handle);
    EXPECT_EQ(game.Towns().size(), 4u);
    // Looks for the message as part of a line, so other errors and any text around it do not
    // matter.
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               return line.find("Game: the port Port.99_Nowhere has no settings") !=
                                      std::string::npos;
                           }),
              errors.end());
    EXPECT_EQ(game.Towns()[2]->ID(), SettingsID("Port.03_Kabana"));
    // The port that was left out still uses up its number: Kabana is third among the towns but
    // keeps port number 4.
    EXPECT_EQ(game.Towns()[2]->SimPort()->ID(), SimIdHelper::GeneratePortID(4));
}

struct TimeScaleCase
{
    std::string name;
    float timeScale;
    float reduced;
};

// Does without the game fixture, since the function is static and is called with no root running.
class ReducedTimeScaleTest : public ::testing::TestWithParam<TimeScaleCase>
{
};

TEST_P(ReducedTimeScaleTest, SoftensTheTimeScaleForMovingTexts)
{
    EXPECT_NEAR(Game::ReducedTimeScale(GetParam().timeScale), GetParam().reduced, 1e-5f);
}

// The case names become part of the test names, so they have to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Scales, ReducedTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"TripleSpeed", 3.0f, 1.86f},
                                           TimeScaleCase{"JustAbove", 1.05f, 1.05f},
                                           TimeScaleCase{"Normal", 1.0f, 1.0f},
                                           TimeScaleCase{"Half", 0.5f, 0.74f},
                                           TimeScaleCase{"Double", 2.0f, 1.46f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameRootTest, TheTimeScaleIsOneOnTheWorldMap)
{
    SkipIntro();
    Game& game = StartAndRun();
    // The checks below only mean something with the map open, so a refused switch ends the test
    // here.
    ASSERT_TRUE(game.ShowMap());
    EXPECT_EQ(game.ActiveRegion(), game.WorldMap());
    EXPECT_EQ(game.ActiveTown(), nullptr);
    EXPECT_EQ(game.TimeScale(), 1.0f);
    EXPECT_EQ(game.ReducedTimeScaleUI(), 1.0f);
    // The commodities belong to the active town; with the map open there is none, and the answer
    // is null.
    EXPECT_EQ(game.PrimaryCommodity(), nullptr);
    EXPECT_EQ(game.SecondaryCommodity(), nullptr);
}

TEST_F(GameRootTest, ATownWithoutCommoditiesAnswersNone)
{
    SkipIntro();
    Game& game = StartAndRun();
    // The town's own settings, not a copy, so the changes below show in the very next question to
    // the root.
    PortSettings& settings = *game.ActiveTown()->Settings();
    const auto* commodity = game.PrimaryCommodity();
    // The shipped settings may name no primary commodity; the comparison only applies when they
    // do.
    if (Ostrel::Shared::SettingsIDExtensions::HasValue(settings.PrimaryCommodity))
    {
        EXPECT_EQ(commodity, GameSettings::Instance()->Commodities->Get(settings.PrimaryCommodity));
    }
    settings.PrimaryCommodity = SettingsID();
    // The two ways to have none: an empty ID for the primary commodity, and for the secondary an
    // ID that no commodity carries. Both have to answer null.
    settings.SecondaryCommodity = SettingsID("Commodity.Nothing");
    EXPECT_EQ(game.PrimaryCommodity(), nullptr);
    EXPECT_EQ(game.SecondaryCommodity(), nullptr);
}

TEST_F(GameRootTest, ProductionIsRefreshedEveryHalfSecondWithTheDockZeroFallbackAndTheCoalSplit)
{
    SkipIntro();
    // The refresh runs in the frame the start-up ends, then after every 0.5 s of game time (0.51 s:
    // the shared waits round up to hundredths), so 16 frames of a 30th of a second later.
    Game& game = StartAndRun();
    const SimPort& first = *game.Towns()[0]->SimPort();
    // A new player's first town has no working dock yet: its first dock's rate stands in.
    ASSERT_TRUE(first.GetTotalProductionPerSecNoBoosters().IsZeroAsString());
    EXPECT_EQ(game.TotalProductionPerSec, first.GetDock0ProductionPerSecNoBoosters());
    EXPECT_FALSE(game.TotalProductionPerSec.IsZero());
    EXPECT_TRUE(game.CoalProductionPerSec.IsZero()) << "a locked town adds nothing";

    // The coal town opens; the figures follow at the next refresh, not before.
    Town& coal = *game.Towns()[3];
    ASSERT_EQ(coal.ID(), BLACKROCK);
    // Sets the level from -1 to 1 directly, which is enough to make the town count at the next
    // refresh.
    coal.SaveLoadData()->Level = 1;
    // 15 frames of a thirtieth make 0.5 s, just short of the 0.51 s wait; the sixteenth brings it
    // to about 0.533 s and sets off the refresh.
    Frames(15, 1.0 / 30.0);
    EXPECT_TRUE(game.CoalProductionPerSec.IsZero());
    Frame(1.0 / 30.0);
    LargeNumber expected = coal.SimPort()->GetTotalProductionPerSecNoBoosters();
    // The same fallback as the root's: without a working dock, the rate of the first dock stands
    // in.
    if (expected.IsZeroAsString())
        expected = coal.SimPort()->GetDock0ProductionPerSecNoBoosters();
    EXPECT_FALSE(expected.IsZero());
    EXPECT_EQ(game.CoalProductionPerSec, expected);
    // The coal town's rate goes into the coal figure alone; the total is still what the first town
    // makes.
    EXPECT_EQ(game.TotalProductionPerSec, first.GetDock0ProductionPerSecNoBoosters());
}

TEST_F(GameRootTest, ASecondRootRemovesItselfAndChangesNothing)
{
    SkipIntro();
    Game& game = StartAndRun();
    Ostrel::Game::User* user = Game::User();
    Engine::GameObject* second = Engine::GameObject::Create("Second Game");
    // The second root wakes inside this call, while the first is running, and has to leave the
    // instance and the player alone.
    second->AddComponent<Game>(Ostrel::Game::GameSubsystems::Defaults());
    // Lets the removal take effect before the object is searched for by name.
    Frame();
    EXPECT_EQ(Game::Instance(), &game);
    EXPECT_EQ(Game::User(), user);
    EXPECT_EQ(Engine::GameObject::Find("Second Game"), nullptr);
    EXPECT_TRUE(game.Initialized());
}

TEST_F(GameRootTest, OpeningTheMapSavesAndOpeningATownDoesNot)
{
    SkipIntro();
    Game& game = StartAndRun();
    Frame();
    // The checks compare with this count, so saves made during the start-up do not matter.
    const uint64_t before = Game::User()->SaveCounter();
    ASSERT_TRUE(game.ShowMap());
    EXPECT_EQ(Game::User()->SaveCounter(), before + 1);
    // The map has no ID of its own: it is remembered as an empty last region.
    EXPECT_TRUE(World().LastActiveRegion().IsEmpty());
    Frame();
    // Leads from the map back to the town. The last region is updated in memory, but the save
    // counter stays where it was.
    ASSERT_TRUE(game.SwitchGameRegions());
    EXPECT_EQ(game.ActiveTown(), game.Towns()[0]);
    EXPECT_EQ(Game::User()->SaveCounter(), before + 1);
    EXPECT_EQ(World().LastActiveRegion(), MEADOWBAY);
}

TEST_F(GameRootTest, TheLastRegionIsOpenedAtStart)
{
    struct Case
    {
        const char* saved;
        bool map;
        SettingsID town;
    };
    // An empty ID stands for the map, a known unlocked port opens itself, and an ID that no port
    // has falls back to the first town.
    for (const Case& c : {Case{"", true, {}}, Case{"Port.02_Seabrook", false, SEABROOK},
                          Case{"Port.99_Gone", false, MEADOWBAY}})
    {
        SCOPED_TRACE(c.saved);
        // A run whose save names the region, then the next start.
        SkipIntro();
        StartAndRun();
        // A new player's Seabrook is locked, so it is opened before it is named as the last
        // region.
        World().Unlock(SEABROOK);
        World().SetLastActiveRegion(SettingsID(c.saved));
        // The quit saves the player; the start after the restart then reads the region from that
        // save.
        Quit();
        Restart();
        Game& game = StartAndRun();
        if (c.map)
            EXPECT_EQ(game.ActiveRegion(), game.WorldMap());
        else
            EXPECT_EQ(game.ActiveRegion(), game.FindTown(c.town));
        Quit();
        // Removes the player's save, so the next case begins with a new player and not with this
        // one's region.
        std::filesystem::remove_all(DataDir() / "Users");
        Restart();
    }
}

TEST_F(GameRootTest, BlockingTheSceneActsOnTheActiveTownOnly)
{
    Game::BlockSceneInteractions(true, Ostrel::Game::InputBlockLayer::GameUI); // no root: nothing
    SkipIntro();
    Game& game = StartAndRun();
    Town& town = *game.ActiveTown();
    Game::BlockSceneInteractions(true, Ostrel::Game::InputBlockLayer::GameUI);
    town.BlockScrolling(true, Ostrel::Game::InputBlockLayer::Tutorial);
    // The layers add up as bits, 1 for the game UI and 2 for the tutorial. Each is released on its
    // own, so 3 goes back to 2 when the game UI lets go.
    EXPECT_EQ(town.BlockedLayers(), 3);
    EXPECT_FALSE(town.SceneRaycastersEnabled());
    Game::BlockSceneInteractions(false, Ostrel::Game::InputBlockLayer::GameUI);
    EXPECT_EQ(town.BlockedLayers(), 2) << "scrolling stays frozen until the tutorial lets go";
    // The raycasters follow the game UI's block only; the tutorial's layer, which is still set,
    // does not switch them off.
    EXPECT_TRUE(town.SceneRaycastersEnabled());
    game.ShowMap();
    Game::BlockSceneInteractions(true, Ostrel::Game::InputBlockLayer::GameUI);
    // With the map open there is no active town, so the block reaches nobody and the town keeps
    // its old value.
    EXPECT_EQ(town.BlockedLayers(), 2);
}

TEST_F(GameRootTest, PauseSavesAndALongPauseStartsANewAdSession)
{
    SkipIntro();
    StartAndRun();
    Frame();
    // The two sides of the limit: 599 seconds keep the ad session, exactly 600 already start a new
    // one.
    for (const auto& [pause, resets] : {std::pair{599.0, false}, std::pair{600.0, true}})
    {
        const uint64_t before = Game::User()->SaveCounter();
        Log->Lines.clear();
        Engine::Application::SetPaused(true);
        // Checked before the resume, so the one save is known to belong to the pause.
        EXPECT_EQ(Game::User()->SaveCounter(), before + 1);
        // Moves the fixture's clock on by the length of the pause without running any frames.
        Now = Now.AddSeconds(pause);
        Engine::Application::SetPaused(false);
        EXPECT_EQ(Log->Lines,
                  resets ? (std::vector<std::string>{"Ads.Pause", "Ads.Resume", "Ads.ResetSessionData"})
                         : (std::vector<std::string>{"Ads.Pause", "Ads.Resume"}))
            << pause;
        Frame();
    }
}

// A part that writes down every call of the root as "Probe.<call>".
class ProbePart final : public Ostrel::Game::IGamePart, GameTests::Logged
{
public:
    using Logged::Logged;
    // Wakes after the rows above it, before the device options load and the player is loaded.
    void GameAwake() override
    {
        // Reads two pieces of shared state to tell how far the start-up has come: the options have
        // no storage until they are loaded, and the player is null until it exists.
        Note(
            std::string("Probe.GameAwake") +
            (Ostrel::Game::GameOptions::Storage() == nullptr ? " before the options" : " after the options") +
            (Game::User() == nullptr ? ", before the player" : ", after the player"));
    }
    void GameSetUp() override { Note("Probe.GameSetUp"); }
    void TownsBuilt() override { Note("Probe.TownsBuilt"); }
    void GameInit() override { Note("Probe.GameInit"); }
    void GameStart() override { Note("Probe.GameStart"); }
    void GameUpdate(float, float) override { Note("Probe.GameUpdate"); }
    void GameDone() override { Note("Probe.GameDone"); }
    void GamePause(bool paused) override { Note(paused ? "Probe.Pause" : "Probe.Resume"); }
    void RegionLeaving() override { Note("Probe.RegionLeaving"); }
    void RegionEntered(const SettingsID& region) override
    {
        // Writes the ID along with the call, so the log shows which region was opened.
        Note("Probe.RegionEntered " + region.ToString());
    }
};

TEST_F(GameRootTest, APartAddedAsOneRowTakesEveryPassAndItsStepOfTheFrame)
{
    SkipIntro();
    // Options left loaded would give the probe a storage at its awake, and its note would say
    // "after the options".
    Ostrel::Game::GameOptions::Reset();
    // Has to be registered before the start, as the root takes its parts from this factory.
    Ostrel::Game::MainScene::Register(
        [this]
        {
            Ostrel::Game::GameSubsystems subsystems = GameTests::LoggedSubsystems(Log);
            // A step another part has too, and a row whose factory makes nothing (left out, logged).
            subsystems.Parts.push_back(
                {Game::FrameStep::Offers, "Probe", GameTests::LoggedPart<ProbePart>(Log)});
            // A row without a frame step, whose factory returns null; the start-up has to get past
            // it and still run the other parts.
            subsystems.Parts.push_back({std::nullopt, "Nothing", [](const Ostrel::Game::GamePartContext&) {
                                            return std::unique_ptr<Ostrel::Game::IGamePart>();
                                        }});
            return subsystems;
        });
    Game& game = StartAndRun();
    EXPECT_TRUE(InOrder(
        Log->Lines, {"Probe.GameAwake before the options, before the player", "Ads.Initialize",
                     "Probe.GameSetUp", "Tutorial.Initialize 4", "Probe.TownsBuilt", "GuiMain.GameInit",
                     "Probe.GameInit", "GuiMain.OnDeactivate", "Probe.RegionLeaving", "GuiMain.OnActivate",
                     "Probe.RegionEntered Port.01_Meadowbay", "GuiMain.GameStart", "Probe.GameStart"}));
    FollowSteps();
    Log->Lines.clear();
    Frame();
    EXPECT_TRUE(
        InOrder(Log->Lines, {"Step Offers", "Offers.GameUpdate", "Probe.GameUpdate", "Step Leaderboard"}));
    // Two parts on one step still make one step: it is reported once and then updates both.
    EXPECT_EQ(std::count(Log->Lines.begin(), Log->Lines.end(), "Step Offers"), 1);
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    EXPECT_TRUE(InOrder(Log->Lines, {"Ads.Pause", "Probe.Pause", "Ads.Resume", "Probe.Resume"}));
    game.OnQuit();
    // The done pass keeps the order of the rows as well, so the added part is the last of these
    // three.
    EXPECT_TRUE(InOrder(Log->Lines, {"GuiMain.GameDone", "MiniGames.GameDone", "Probe.GameDone"}));
    Quit();
}

TEST_F(GameRootTest, QuitRunsTheDonePassAndSaves)
{
    SkipIntro();
    // The service and the ready state are in place before the account manager is initialized, so
    // it subscribes to the watching service.
    Engine::AuthService::Install(std::make_shared<QuitWatchingAuth>(Log));
    Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Ready);
    Game& game = StartAndRun();
    game.StartCoroutine(Quillon::Plugins::AccountManager3::Initialize(5.0f));
    // Initialize is a coroutine and needs frames to get through; ten are the limit, and the
    // assertion below fails if they were not enough.
    for (int32_t i = 0; i < 10 && !Quillon::Plugins::AccountManager3::IsInitialized(); ++i)
        Frame();
    ASSERT_TRUE(Quillon::Plugins::AccountManager3::IsInitialized());
    // A forced exit runs the quit handler first; a second call does nothing.
    const uint64_t before = Game::User()->SaveCounter();
    game.OnQuit();
    game.OnQuit();
    // One save for two calls: the second finds the quit already done.
    EXPECT_EQ(Game::User()->SaveCounter(), before + 1);
    EXPECT_FALSE(game.Initialized());
    EXPECT_TRUE(game.Towns().empty());
    EXPECT_TRUE(Game::IsQuitting());
    // The done pass, the save, the quitting flag, then the account manager lets go of its service.
    const std::string account = "Account.OnDestroy save " + std::to_string(before + 1) + " quitting";
    EXPECT_TRUE(InOrder(Log->Lines, {"Expeditions.GameDone", "GuiTutorial.GameDone", "Flyovers.GameDone",
                                     "GuiMain.GameDone", "MiniGames.GameDone", account}));
    EXPECT_FALSE(Quillon::Plugins::AccountManager3::IsInitialized());
    Quit();
    // OnQuit alone ends the game but leaves the root object; the instance is only gone after the
    // full quit.
    EXPECT_EQ(Game::Instance(), nullptr);
}

TEST_F(GameRootTest, AFreshStartAfterQuitLoadsThePlayer)
{
    SkipIntro();
    StartAndRun();
    Frames(30);
    Quit();
    Restart();
    StartAndRun();
    // Names the source of the load, which sets a player read back from disk apart from a newly
    // made one.
    EXPECT_EQ(Game::User()->LoadedFrom(), "local save");
    // The counter is stored with the player, so it does not begin at 0 again after the restart.
    EXPECT_GE(Game::User()->SaveCounter(), 1u);
}

} // namespace
