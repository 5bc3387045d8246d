// Every screen, popup, panel and marker the game has, opened by a scripted player's taps on what
// the screens show (tests/app/scripts/gallery.json offline, gallery-week.json online over a week), from
// a late-game save: the first town late in a game with money, gems and stars (and their fame) for
// every screen, a second town bought and not yet entered, free artifacts for the foundry. Each screen leaves
// a screenshot (docs/GALLERY.md shows them), and the log of the whole play holds no error and no warning.
#include "Features/Tutorial/TutorialDirector.h"
#include "RunCommand.h"
#include "Shared/DateTime.h"
#include "Shared/SettingsID.h"
#include "Simulation/Data/ChestSpawnData.h"
#include "Simulation/Data/DataArtifact.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "bench/LateGameSave.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
using AppTests::CommandResult;

const fs::path ScriptsDir = fs::path(MARIGOLD_FIXTURES_DIR).parent_path() / "app" / "scripts";
constexpr const char* SEED = "20260302";
constexpr int32_t LATE_STARS = 60;
constexpr double LATE_GEMS = 5000.0;
constexpr double LATE_PLAY_HOURS = 40.0;
// The scripted run's calendar starts at 2026-03-02 09:00 UTC; the player left the town two hours
// before, so the offline money is waiting.
constexpr int64_t SCRIPT_START_TICKS = 639080388000000000;
constexpr double AWAY_HOURS = 2.0;
const char* const SecondTown = "Port.02_Seabrook";

// A free stack of artifacts of that type and rank, as the artifact manager records one.
Ostrel::Game::DataArtifact FreeArtifact(const char* type, int32_t id, int32_t count)
{
    Ostrel::Game::DataArtifact artifact;
    artifact.SettingsId = Ostrel::Shared::SettingsID(type);
    artifact.Id = id;
    artifact.PortId = -1;
    artifact.AssignmentIndex = -1;
    artifact.Slot = -1;
    artifact.Count = count;
    artifact.Rank = 1;
    return artifact;
}

// The day's free chest, come before the player left and still floating over the port.
Ostrel::Game::ChestSpawnData FloatingFreeChest(const Ostrel::Shared::DateTime& left)
{
    Ostrel::Game::ChestSpawnData chest;
    chest.ChestID = Ostrel::Shared::SettingsID("Chest.Free");
    chest.Spawned = 1;
    chest.Active = 1;
    chest.LastReset = left;
    chest.NextSpawn = left.AddHours(1);
    return chest;
}

// What waits for the player at the start: nothing, or the ranks of the fame and a floating chest.
enum class Waiting
{
    Nothing,
    RanksAndAChest
};

// The late-game save of the first town (every dock built, captains on every unit, boosters
// running, coins for every upgrade), then gems, stars, the second town bought, free artifacts and
// the tutorial finished. The stars paid their fame; the ranks it reached are claimed, or they wait for
// the status bar's rank-up button while the day's free chest floats over the port.
void WriteLatePlayer(const fs::path& dataDir, Waiting waiting)
{
    using namespace Ostrel::Game;
    Engine::Paths::SetDataDirOverride(dataDir);
    // The device's preferences (its id, the save's expected counter and copy) go to that folder.
    Engine::Prefs::Reset();
    UserWorld::Register();
    {
        User user(PlayerComponents::Set());
        const Ostrel::Shared::DateTime left =
            Ostrel::Shared::DateTime(SCRIPT_START_TICKS, Ostrel::Shared::DateTimeKind::Utc)
                .AddHours(-AWAY_HOURS);
        Bench::FillLateGame(user, left);
        UserData& data = *user.Get<UserData>();
        data.AddStars(LATE_STARS);
        data.AddPrestige(int64_t(LATE_STARS) *
                             GameSettings::Instance()->Generic->PrestigeSetup->StarPrestige.Prestige,
                         "Gallery");
        if (waiting == Waiting::Nothing)
            data.PrestigeRankUp();
        data.AddCurrency(Currency::Hard(LargeNumber(LATE_GEMS)), "Gallery");
        if (waiting == Waiting::RanksAndAChest)
            user.Get<UserStatistics>()->Global().GameplayTime.Add(LATE_PLAY_HOURS * 3600.0);
        UserWorld& world = *user.Get<UserWorld>();
        // Two ships of the first town race.
        DataTown& first = world[GameSettings::Instance()->Generic->InitialPort];
        const char* ships[] = {"Ship.101_Tiny_Sloop", "Ship.102_Tiny_Skiff"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            DataDock& dock = *first.Port.m_Docks[i];
            dock.Ship.ID = Ostrel::Shared::SettingsID(ships[i]);
            dock.Ship.UID = 101 + i;
            dock.Ship.NameID = int32_t(10020001 + i);
        }
        if (waiting == Waiting::RanksAndAChest)
            first.ChestSpawnInfo.push_back(FloatingFreeChest(left));
        world.Unlock(Ostrel::Shared::SettingsID(SecondTown));
        // Past the tutorial: every feature it opens is open.
        world.Data().TutorialSetup = {TutorialDirector::SAVE_VERSION, int32_t(TutorialStepValue::LAST)};
        int32_t id = 0;
        for (const char* type : {"Artifact.Compass", "Artifact.Lantern", "Artifact.Spyglass"})
            world.Data().Artifacts.push_back(FreeArtifact(type, ++id, 3));
        world.Data().ArtifactInstanceId = id;
        Engine::Time::BeginFrame();
        EXPECT_TRUE(user.Save());
    }
    EXPECT_TRUE(Engine::Prefs::Save());
    Engine::Prefs::Reset();
    Engine::Paths::Reset();
}

// The screenshot steps of the script, in order.
std::vector<std::string> Screenshots(const fs::path& script)
{
    std::ifstream file(script);
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const std::regex step("\"screenshot\"\\s*:\\s*\"([^\"]+)\"");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), step); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1].str());
    return names;
}

// Plays the script on a fresh late save with the machine's connection in that mode ("offline" or
// "online"); each screenshot is written and the log of the play holds no error and no warning.
void PlayFromTheLateSave(const char* scriptName, const char* connectivity, Waiting waiting, size_t leastShots)
{
    const fs::path script = ScriptsDir / scriptName;
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const char* keep = std::getenv("MARIGOLD_GALLERY_OUT");
    const fs::path out = keep != nullptr ? fs::path(keep) : dir.Path() / "out";
    WriteLatePlayer(data, waiting);
    const CommandResult play =
        AppTests::RunCommand("env -u MARIGOLD_DATA_DIR TZ=UTC SDL_VIDEODRIVER=dummy MARIGOLD_CONNECTIVITY=" +
                             std::string(connectivity) + " '" MARIGOLD_GAME_BINARY "' --headless --seed " +
                             std::string(SEED) + " --script " + AppTests::Quoted(script) + " --script-out " +
                             AppTests::Quoted(out) + " --data-dir " + AppTests::Quoted(data));
    if (keep != nullptr)
        std::ofstream(out / (script.stem().string() + ".log")) << play.output;
    ASSERT_EQ(play.exitCode, 0) << play.output;
    const std::vector<std::string> shots = Screenshots(script);
    EXPECT_GE(shots.size(), leastShots);
    for (const std::string& shot : shots)
        EXPECT_TRUE(fs::exists(out / (shot + ".png"))) << shot;
    EXPECT_EQ(play.output.find("Error:"), std::string::npos) << play.output;
    EXPECT_EQ(play.output.find("Warning:"), std::string::npos) << play.output;
}

// The towns, the units' screens, the profile, the shop, the map, the foundry, the race with its
// podium chest, an absence and the piggy bank broken, offline.
TEST(GalleryPlayTest, EveryScreenOpensByTapsFromALateGameWithACleanLog)
{
    PlayFromTheLateSave("gallery.json", "offline", Waiting::Nothing, 20);
}

// Online, over a week: the league from its start to its result after the next Monday, the rank-up,
// the floating chest, an expedition from its marker to its cards, a merge in the foundry, the minor
// and the big star, the offers that open by themselves, the offline money of a week and the ad
// slot's stand-in ad.
TEST(GalleryPlayTest, TheLeagueRankUpChestExpeditionsStarsOffersAndAdOpenByTapsOverAWeek)
{
    PlayFromTheLateSave("gallery-week.json", "online", Waiting::RanksAndAChest, 15);
}

} // namespace
