// A scripted player plays a new player's first minutes in the game binary, by taps on the buttons
// it finds by name (tests/app/scripts/first-minutes.json), led by the tutorial's steps: the first
// dock built and its ship taken, the farm's workers sent and helped, the waggon and the dock's
// workers sent, the dock upgraded once it opens and on up to its captain, the free captain hired,
// the farm upgraded once that opens, a drag down the quay and back, the game quit; and a race from
// the map to its chest and back (race.json) and the map's markers and pick-ups (map.json) on
// prepared players. The state is checked through the save file the game leaves; a second start
// shows the same balances; in a window under a virtual display the run saves exactly what its
// headless twin saves.
#include "Features/Tutorial/TutorialDirector.h"
#include "PreparedPlayer.h"
#include "RunCommand.h"
#include "ScriptedPlay.h"
#include "Shared/Json/Data.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimUtils.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
namespace Json = Ostrel::Shared::Json;
using AppTests::At;
using AppTests::CommandResult;
using AppTests::ExpectSameDocuments;
using AppTests::ExportSave;
using AppTests::HaveVirtualDisplay;
using AppTests::Integer;
using AppTests::ReadJson;
using AppTests::SmallAmount;

const fs::path ScriptsFolder = fs::path(MARIGOLD_FIXTURES_DIR).parent_path() / "app" / "scripts";
constexpr const char* SEED = "20260302";
// The milestones' screenshots of the window run, kept under the build folder.
const fs::path WindowScreens = fs::path(MARIGOLD_BINARY_DIR) / "screens" / "first-minutes";
const std::vector<std::string> Milestones = {
    "01-loading",       "02-first-town",    "03-ship-choice",     "04-first-dock-working",
    "05-town-at-work",  "06-dock-upgraded", "07-captain-choice",  "08-captain-hired",
    "09-farm-upgraded", "10-down-the-quay", "11-back-at-the-farm"};

CommandResult Play(const std::string& script, const fs::path& dataDir, const fs::path& out, bool window)
{
    return AppTests::PlayScriptFile(ScriptsFolder / script, SEED, dataDir, out, window);
}

using Prepare = void (*)(const fs::path& dataDir);
using CheckSave = void (*)(const fs::path& documents);

// A prepared player plays the script headless: every milestone's picture is written and the save
// passes the check.
void PlayPrepared(const std::string& script, Prepare prepare, const std::vector<std::string>& milestones,
                  CheckSave check)
{
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path out = dir.Path() / "out";
    prepare(data);
    const CommandResult play = Play(script, data, out, false);
    ASSERT_EQ(play.exitCode, 0) << play.output;
    for (const std::string& milestone : milestones)
        EXPECT_TRUE(fs::exists(out / (milestone + ".png"))) << milestone;
    check(ExportSave(data, dir.Path() / "save"));
}

// The same play in a window under a virtual display, its milestones' pictures kept under the build
// folder's screens/<name>, and headless from a copy of the very same save: both saves pass the check
// and hold the same documents.
void PlayPreparedTwins(const std::string& script, const std::string& name, Prepare prepare,
                       const std::vector<std::string>& milestones, CheckSave check)
{
    TestSupport::TempDir dir;
    const fs::path windowData = dir.Path() / "window";
    const fs::path screens = fs::path(MARIGOLD_BINARY_DIR) / "screens" / name;
    const fs::path twinData = dir.Path() / "twin";
    prepare(windowData);
    fs::copy(windowData, twinData, fs::copy_options::recursive);
    const CommandResult window = Play(script, windowData, screens, true);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    for (const std::string& milestone : milestones)
        EXPECT_TRUE(fs::exists(screens / (milestone + ".png"))) << milestone;
    const fs::path windowSave = ExportSave(windowData, dir.Path() / "window-save");
    check(windowSave);
    const CommandResult twin = Play(script, twinData, dir.Path() / "twin-out", false);
    ASSERT_EQ(twin.exitCode, 0) << twin.output;
    ExpectSameDocuments(windowSave, ExportSave(twinData, dir.Path() / "twin-save"));
}

std::string ShownBalance(const fs::path& file, const char* counter)
{
    const std::unique_ptr<Json::Data> state = ReadJson(file);
    const Json::Data* value = state ? state->Find(counter) : nullptr;
    return value != nullptr ? value->AsString() : std::string();
}

// What the first minutes leave in the save: the first dock built, working with its ship at the
// captain's level 10; the farm one level up; the tutorial at the second dock's build; the town the
// last region shown; balances that fit a few minutes' play, and the same ones the status bar showed
// before the quit.
void CheckTheSave(const fs::path& documents, const fs::path& shown)
{
    const std::unique_ptr<Json::Data> world = ReadJson(documents / "User.World.json.json");
    const std::unique_ptr<Json::Data> data = ReadJson(documents / "User.Data.json.json");
    ASSERT_TRUE(world && data) << documents;
    const Json::Data* town = At(world.get(), {"Towns", "Port.01_Meadowbay"});
    ASSERT_NE(town, nullptr);
    ASSERT_EQ(At(world.get(), {"LastActiveRegion"})->AsString(), "Port.01_Meadowbay");
    EXPECT_EQ(Integer(At(town, {"Production", "Level"})), 2) << "the farm bought one level";
    auto* docks = const_cast<Json::Data*>(At(town, {"Port", "Docks"}));
    ASSERT_TRUE(docks != nullptr && !docks->EnsureArray().empty());
    const Json::Data* first = docks->EnsureArray().front().get();
    EXPECT_EQ(Integer(At(first, {"Status"})), int64_t(::DockStatus::ACTIVE));
    EXPECT_EQ(Integer(At(first, {"Level"})), 10) << "the dock up to its captain";
    EXPECT_EQ(At(first, {"Ship", "ID"})->AsString(), "Ship.101_Tiny_Sloop");
    EXPECT_EQ(Integer(At(world.get(), {"TutorialSetup", "CurrentStep"})),
              int64_t(Ostrel::Game::TutorialStepValue::SECOND_DOCK_BUILD))
        << "the captain's and the three unlocks' steps are done";
    EXPECT_EQ(Integer(At(world.get(), {"TutorialSetup", "Version"})),
              Ostrel::Game::TutorialDirector::SAVE_VERSION);

    const int64_t coins = SmallAmount(At(data.get(), {"m_SoftCurrency", "m_Amount"}));
    const int64_t gems = SmallAmount(At(data.get(), {"m_HardCurrency", "m_Amount"}));
    EXPECT_GT(coins, 0);
    EXPECT_LT(coins, 1000);
    EXPECT_EQ(gems, 25) << "no gems are spent or earned this early";
    EXPECT_EQ(ShownBalance(shown, "Soft Cash"), std::to_string(coins));
    EXPECT_EQ(ShownBalance(shown, "Hard Cash"), std::to_string(gems));
}

TEST(FirstMinutesPlayTest, AHeadlessPlayIsSavedAndTheNextStartShowsTheSameBalances)
{
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path out = dir.Path() / "out";
    const CommandResult play = Play("first-minutes.json", data, out, false);
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("Loaded from new user"), std::string::npos) << play.output;
    for (const std::string& milestone : Milestones)
        EXPECT_TRUE(fs::exists(out / (milestone + ".png"))) << milestone;
    CheckTheSave(ExportSave(data, dir.Path() / "save"), out / "balances.json");

    const CommandResult again = Play("second-start.json", data, out, false);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Loaded from local save"), std::string::npos) << again.output;
    for (const char* counter : {"Soft Cash", "Hard Cash"})
        EXPECT_EQ(ShownBalance(out / "balances-second-start.json", counter),
                  ShownBalance(out / "balances.json", counter))
            << counter;
}

TEST(FirstMinutesPlayTest, AWindowPlaySavesWhatItsHeadlessTwinSaves)
{
    if (!HaveVirtualDisplay())
        GTEST_SKIP()
            << "no virtual display: xvfb-run and Xvfb are not installed (scripts/setup.sh installs them)";
    TestSupport::TempDir dir;
    const fs::path windowData = dir.Path() / "window";
    std::error_code ignored;
    fs::remove_all(WindowScreens, ignored);
    const CommandResult window = Play("first-minutes.json", windowData, WindowScreens, true);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("drawing with"), std::string::npos);
    for (const std::string& milestone : Milestones)
        EXPECT_TRUE(fs::exists(WindowScreens / (milestone + ".png"))) << milestone;
    const fs::path windowSave = ExportSave(windowData, dir.Path() / "window-save");
    CheckTheSave(windowSave, WindowScreens / "balances.json");

    // The headless twin: the same script and seed, from a fresh data folder of its own.
    const fs::path twinData = dir.Path() / "twin";
    const CommandResult twin = Play("first-minutes.json", twinData, dir.Path() / "twin-out", false);
    ASSERT_EQ(twin.exitCode, 0) << twin.output;
    ExpectSameDocuments(windowSave, ExportSave(twinData, dir.Path() / "twin-save"));

    // The second start, in the window again, on the saved player.
    const CommandResult again = Play("second-start.json", windowData, WindowScreens, true);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    for (const char* counter : {"Soft Cash", "Hard Cash"})
        EXPECT_EQ(ShownBalance(WindowScreens / "balances-second-start.json", counter),
                  ShownBalance(WindowScreens / "balances.json", counter))
            << counter;
}

// A script that cannot be read stops the start with the reason; a step that cannot be done fails
// the run (exit 3) with what was shown.
TEST(FirstMinutesPlayTest, ABadScriptOrAStepThatCannotBeDoneIsReported)
{
    TestSupport::TempDir dir;
    const auto run = [&](const std::string& text)
    {
        const fs::path script = dir.Path() / "script.json";
        EXPECT_EQ(Engine::AtomicFile::Write(script, text), "");
        return AppTests::RunCommand(
            "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' --headless --script " +
            AppTests::Quoted(script) + " --script-out " + AppTests::Quoted(dir.Path() / "out") +
            " --data-dir " + AppTests::Quoted(dir.Path() / "data"));
    };
    const CommandResult notJson = run("{\"steps\": [");
    EXPECT_EQ(notJson.exitCode, 2) << notJson.output;
    const CommandResult unknown = run(R"({"steps": [{"wait": 1}, {"jump": true}]})");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("step 2 has no action"), std::string::npos) << unknown.output;
    const CommandResult path = run(R"({"steps": [{"screenshot": "../outside"}]})");
    EXPECT_EQ(path.exitCode, 2);
    EXPECT_NE(path.output.find("plain file name"), std::string::npos) << path.output;

    const CommandResult missing = run(R"({"steps": [{"wait": 0.5}, {"tap": "No Such Button"}]})");
    EXPECT_EQ(missing.exitCode, 3) << missing.output;
    EXPECT_NE(missing.output.find("Script step 2"), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("nothing of that name is shown"), std::string::npos) << missing.output;
    const CommandResult timeout = run(R"({"steps": [{"wait_for": "No Such Button", "timeout": 0.5}]})");
    EXPECT_EQ(timeout.exitCode, 3) << timeout.output;
    EXPECT_NE(timeout.output.find("not shown within"), std::string::npos) << timeout.output;
}

// A scroll drags until its button is shown (at once when it is), an optional one passes after its
// drags and a plain one fails with their number; a block's "{round}" names its round; a wait for a
// point over a rectangle passes when the centre lies inside, and fails, or passes when optional,
// at its time-out.
TEST(FirstMinutesPlayTest, ScrollsRoundsAndWaitsOverAZoneArePlayed)
{
    TestSupport::TempDir dir;
    const fs::path script = dir.Path() / "script.json";
    ASSERT_EQ(Engine::AtomicFile::Write(script, R"({"steps": [
        {"wait_for": "Waiting For Build/Build", "timeout": 120},
        {"scroll_to": "Waiting For Build/Build", "drag": [0, 300], "drags": 1, "label": "shown at once"},
        {"scroll_to": "No Such Button", "drag": [0, 300], "drags": 2, "optional": true},
        {"scroll_to": "Waiting For Build/Build", "drag": [0, -300], "drags": 5, "label": "back up"},
        {"wait_over": ["Waiting For Build/Build", "Waiting For Build/Build"], "timeout": 0.5},
        {"wait_over": ["Waiting For Build/Build", "GuiStatusBar/Soft Cash"], "timeout": 0.5, "optional": true},
        {"rounds": 2, "steps": [{"wait": 0.1, "label": "round {round} of the block"}]},
        {"scroll_to": "No Such Button", "drag": [0, 300], "drags": 2}
    ]})"),
              "");
    const CommandResult run = AppTests::RunCommand(
        "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' --headless --script " +
        AppTests::Quoted(script) + " --script-out " + AppTests::Quoted(dir.Path() / "out") + " --data-dir " +
        AppTests::Quoted(dir.Path() / "data"));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    for (const char* played : {"Script step 2 at frame", "Script step 7 at frame", "round 0 of the block",
                               "round 1 of the block", "Script step 9 at frame"})
        EXPECT_NE(run.output.find(played), std::string::npos) << played << "\n" << run.output;
    EXPECT_NE(run.output.find("Script step 9 ("), std::string::npos) << "the last scroll failed";
    EXPECT_NE(run.output.find("not shown after 2 drags"), std::string::npos) << run.output;
    EXPECT_EQ(AppTests::CountOf(run.output, "failed:"), 1u) << "only the last scroll fails";
}

// ---- the race -----------------------------------------------------------------------------------

// A player of the first town past the tutorial with 5 stars and two Tiny ships at work, the race
// not yet opened.
void WriteRacer(const fs::path& dataDir)
{
    AppTests::WritePlayerPastTheTutorial(
        dataDir, 2, [](Ostrel::Game::User& user) { user.Get<Ostrel::Game::UserData>()->AddStars(5); });
}

const std::vector<std::string> RaceMilestones = {"01-map-with-the-race", "02-race-start", "03-race-contest",
                                                 "04-race-result", "05-back-in-town"};

// What a race leaves in the save: one race started and counted, the chest claimed, the ship resting.
void CheckTheRace(const fs::path& documents)
{
    const std::unique_ptr<Json::Data> world = ReadJson(documents / "User.World.json.json");
    ASSERT_NE(world, nullptr);
    const Json::Data* race = At(world.get(), {"Race"});
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(Integer(At(race, {"Races"})), 1);
    EXPECT_EQ(Integer(At(race, {"Town"})), 0);
    EXPECT_EQ(Integer(At(race, {"Reward"})), -1) << "the chest claimed";
    ASSERT_NE(At(race, {"Unlocked"}), nullptr);
    EXPECT_TRUE(At(race, {"Unlocked"})->AsBool());
}

TEST(RacePlayTest, ARaceFromTheMapToItsChestAndBackToTheTown)
{
    PlayPrepared("race.json", WriteRacer, RaceMilestones, CheckTheRace);
}

TEST(RacePlayTest, AWindowRaceSavesWhatItsHeadlessTwinSaves)
{
    if (!HaveVirtualDisplay())
        GTEST_SKIP()
            << "no virtual display: xvfb-run and Xvfb are not installed (scripts/setup.sh installs them)";
    PlayPreparedTwins("race.json", "race", WriteRacer, RaceMilestones, CheckTheRace);
}

} // namespace

// ---- the world map ------------------------------------------------------------------------------

namespace
{

// The stars the map's player lacks for the second town: the farm's and the stable's next star.
constexpr int32_t MISSING_STARS = 2;
// The farm's and the stable's level, one Buy short of their star at level 10.
constexpr int32_t ONE_BUY_SHORT = 9;

// A player of the first town past the tutorial two stars short of the second town (still enough
// for the foundry and the race), its farm and stable one Buy short of a star each, with the coins
// for both Buys (twice over) and the second town's price; the foundry's gift not taken.
void WriteMapPlayer(const fs::path& dataDir)
{
    AppTests::WritePlayerPastTheTutorial(
        dataDir, 2,
        [](Ostrel::Game::User& user)
        {
            const Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
            const Ostrel::Shared::SettingsID& firstID = settings.Generic->InitialPort;
            ::PortSettings& first = *settings.Ports->Get(firstID);
            const ::PortSettings& second =
                *settings.Ports->Get(Ostrel::Shared::SettingsID("Port.02_Seabrook"));
            Ostrel::Game::DataTown& town = (*user.Get<Ostrel::Game::UserWorld>())[firstID];
            town.Production.Level = ONE_BUY_SHORT;
            town.Stable.Level = ONE_BUY_SHORT;
            const Ostrel::Game::Currency upgrades =
                SimUtils::ComputeProductionSimData(*first.ProductionSetup(0), ONE_BUY_SHORT).NextLevelCost +
                SimUtils::ComputeStableSimData(*first.StableSetup(0), ONE_BUY_SHORT, 2).NextLevelCost;
            auto& data = *user.Get<Ostrel::Game::UserData>();
            data.AddStars(second.UnlockStars - MISSING_STARS);
            data.AddCurrency(second.UnlockCost + upgrades * LargeNumber(2.0), "Test");
        });
}

const std::vector<std::string> MapMilestones = {"01-map-stars-counting",  "02-map-town-price",
                                                "03-map-foundry-running", "04-map-after-the-expedition",
                                                "05-town-unlock",         "06-second-town"};

// What the map's play leaves in the save: the three bubbles of the two runs claimed, the race
// opened, the foundry's gift taken and merged, the expedition sent and collected
// (none under way), the second town bought, welcomed and the last region shown; the farm and the
// stable a level up, their stars the second town's last.
void CheckTheMap(const fs::path& documents)
{
    const std::unique_ptr<Json::Data> world = ReadJson(documents / "User.World.json.json");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(Integer(At(world.get(), {"MapRewards", "ClaimedRewards"})), 3);
    ASSERT_NE(At(world.get(), {"Race", "Unlocked"}), nullptr);
    EXPECT_TRUE(At(world.get(), {"Race", "Unlocked"})->AsBool());
    ASSERT_NE(At(world.get(), {"FoundryRewardClaimed"}), nullptr);
    EXPECT_TRUE(At(world.get(), {"FoundryRewardClaimed"})->AsBool());
    const Json::Data* merges = At(world.get(), {"ArtifactsMerge"});
    ASSERT_NE(merges, nullptr);
    EXPECT_EQ(merges->Count(), 1u) << "the gift's merge, finished during the absence and not yet claimed";
    const Json::Data* expeditions = At(world.get(), {"Expeditions", "Expeditions"});
    ASSERT_NE(expeditions, nullptr);
    ASSERT_FALSE(expeditions->ArrayElements().empty());
    for (const auto& expedition : expeditions->ArrayElements())
    {
        ASSERT_NE(At(expedition.get(), {"StartTime"}), nullptr);
        EXPECT_EQ(At(expedition.get(), {"StartTime"})->AsString(), "12/31/9999 23:59:59")
            << "none under way: the one sent was collected";
    }
    const std::unique_ptr<Json::Data> statistics = ReadJson(documents / "User.Statistics.json.json");
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(Integer(At(statistics.get(), {"World", "Expeditions"})), 1);
    ASSERT_NE(At(world.get(), {"Towns", "Port.02_Seabrook", "UnlockRewardClaimed"}), nullptr);
    EXPECT_TRUE(At(world.get(), {"Towns", "Port.02_Seabrook", "UnlockRewardClaimed"})->AsBool());
    ASSERT_NE(At(world.get(), {"LastActiveRegion"}), nullptr);
    EXPECT_EQ(At(world.get(), {"LastActiveRegion"})->AsString(), "Port.02_Seabrook");
    for (const char* unit : {"Production", "Stable"})
        EXPECT_EQ(Integer(At(world.get(), {"Towns", "Port.01_Meadowbay", unit, "Level"})), ONE_BUY_SHORT + 1)
            << unit << ": the Buy up to its star";
    const std::unique_ptr<Json::Data> data = ReadJson(documents / "User.Data.json.json");
    ASSERT_NE(data, nullptr);
    const ::PortSettings* second =
        Ostrel::Game::GameSettings::Instance()->Ports->Get(Ostrel::Shared::SettingsID("Port.02_Seabrook"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Integer(At(data.get(), {"m_Stars"})), second->UnlockStars)
        << "the two stars the upgrades earned";
}

TEST(MapPlayTest, TheMapsMarkersAndPickUpsByTaps)
{
    PlayPrepared("map.json", WriteMapPlayer, MapMilestones, CheckTheMap);
}

TEST(MapPlayTest, AWindowMapPlaySavesWhatItsHeadlessTwinSaves)
{
    if (!HaveVirtualDisplay())
        GTEST_SKIP()
            << "no virtual display: xvfb-run and Xvfb are not installed (scripts/setup.sh installs them)";
    PlayPreparedTwins("map.json", "map", WriteMapPlayer, MapMilestones, CheckTheMap);
}

} // namespace
