// A scripted new player from an empty data folder, by taps only (tests/app/scripts/new-player.json):
// the loading screen and the intro, the tutorial's first minutes, the town worked for about twenty
// minutes, the bronze chest, the map with its pick-ups, an expedition sent, waited for across an
// absence and its cards picked, a dock enhanced and its big star paid, an offer declined, a race
// won by taps on its timing bar and its chest claimed, a gem pack bought on the local store and an
// hour of income bought with gems, the piggy bank, the new rank, the port's chests, the offline
// money's explanation and the league's start, music off, a name of the player's own and German,
// then a week away: the offline money and the league's result claimed; the farm's and the stable's
// captains, seventeen absences of four hours, each one's offline money tripled by an ad and spent on
// every unit's levels, enhancements and new docks, up to sixty stars; the piggy bank full and
// broken by taps; the map, the foundry's gift claimed and merged, the second town bought, welcomed
// and entered, and the quit. The state is checked through the saved documents; the whole log holds
// no error and no warning; in a window under a virtual display the play saves exactly what its
// headless twin saves.
#include "ScriptedPlay.h"

#include "Features/Tutorial/TutorialStepValue.h"
#include "Shared/Storage/DictionaryFile.h"
#include "Utils/GameLanguage.h"
#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
namespace Json = Ostrel::Shared::Json;
using AppTests::At;
using AppTests::CommandResult;
using AppTests::Integer;
using AppTests::ReadJson;
using AppTests::SmallAmount;

const fs::path Script = fs::path(MARIGOLD_FIXTURES_DIR).parent_path() / "app" / "scripts" / "new-player.json";
constexpr const char* SEED = "20260302";
// The local store takes purchases only online (the scripted network answers at once); the sound
// plays into SDL's silent driver, as a machine without a sound device would otherwise warn.
constexpr const char* ENVIRONMENT = "MARIGOLD_CONNECTIVITY=online SDL_AUDIODRIVER=dummy";
// The window run's milestone screenshots, kept under the build folder.
const fs::path WindowScreens = fs::path(MARIGOLD_BINARY_DIR) / "play-shots" / "new-player";
const std::vector<std::string> Milestones = {"01-loading",
                                             "02-first-town",
                                             "06-dock-upgraded",
                                             "11-back-at-the-farm",
                                             "12-chest-opened",
                                             "13-map-with-pick-ups",
                                             "14-expedition",
                                             "15-expedition-cards",
                                             "16-map-with-bubbles",
                                             "17-offer",
                                             "18-first-star-paid",
                                             "19-map-with-the-race",
                                             "21-race",
                                             "22-race-result",
                                             "22b-race-chest",
                                             "24-purchase-done",
                                             "25-bought-with-gems",
                                             "26-piggy",
                                             "27-league-start",
                                             "28-options-in-german",
                                             "29-player-in-german",
                                             "30-offline-money",
                                             "31-league-result",
                                             "32-league-reward-claimed",
                                             "33-town-after-the-absences",
                                             "34-piggy-full",
                                             "35-piggy-broken",
                                             "36-piggy-claimed",
                                             "37-map-foundry-and-second-town",
                                             "38-foundry-gift",
                                             "39-second-town-price",
                                             "40-second-town-welcome",
                                             "41-second-town"};

CommandResult Play(const fs::path& dataDir, const fs::path& out, bool window)
{
    return AppTests::PlayScriptFile(Script, SEED, dataDir, out, window, ENVIRONMENT);
}

// The options file of the data folder's cache, as the game reads it.
std::unique_ptr<Ostrel::Shared::DictionaryFile> ReadOptions(const fs::path& dataDir)
{
    std::ifstream in(dataDir / "Cache" / "GameOptions", std::ios::binary);
    const std::vector<uint8_t> crypted{std::istreambuf_iterator<char>(in), {}};
    auto options = std::make_unique<Ostrel::Shared::DictionaryFile>("GameOptions", "");
    if (crypted.empty() || !Ostrel::Shared::DictionaryFile::Load(
                               *options, Ostrel::Shared::DictionaryFile::Crypto().Decrypt(crypted)))
        return nullptr;
    return options;
}

// What the play leaves: the first town worked past sixty stars and the second rank, one race run,
// won and its chest claimed, one expedition back with its cards picked, three chests opened, the
// league's week won and its reward claimed, the gem pack granted once and twenty gems spent, the
// piggy bank broken once, the foundry's gift claimed and merging, the second town bought, its
// welcome claimed and the town entered; the name, German and the music off; the tutorial finished.
void CheckTheSave(const fs::path& documents, const fs::path& dataDir)
{
    const auto data = ReadJson(documents / "User.Data.json.json");
    const auto world = ReadJson(documents / "User.World.json.json");
    const auto statistics = ReadJson(documents / "User.Statistics.json.json");
    const auto league = ReadJson(documents / "User.Leaderboard.2.json.json");
    const auto prefs = ReadJson(documents / "User.Prefs.json.json");
    ASSERT_TRUE(data && world && statistics && league && prefs) << documents;

    EXPECT_EQ(At(data.get(), {"m_Nickname"})->AsString(), "Captain Ada");
    EXPECT_GE(Integer(At(data.get(), {"m_Stars"})), 60) << "the second town's stars";
    EXPECT_EQ(Integer(At(data.get(), {"m_PlayerPrestigeRank"})), 2);
    EXPECT_EQ(Integer(At(data.get(), {"m_PiggyBankLevel"})), 1) << "the piggy bank broken once";
    // 25 to start, 80 of the store's pack, 20 spent on an hour of income, 10 of the league, 20 of
    // the piggy bank, 10 of the second town's welcome.
    EXPECT_EQ(SmallAmount(At(data.get(), {"m_HardCurrency", "m_Amount"})), 125);
    EXPECT_EQ(Integer(At(prefs.get(), {"Data", "Store.Granted.local-1"})), 1) << "the pack granted once";

    ASSERT_NE(At(world.get(), {"Towns", "Port.01_Meadowbay", "Port"}), nullptr);
    ASSERT_NE(At(world.get(), {"Towns", "Port.02_Seabrook", "Port"}), nullptr) << "the second town bought";
    ASSERT_NE(At(world.get(), {"Towns", "Port.02_Seabrook", "UnlockRewardClaimed"}), nullptr);
    EXPECT_TRUE(At(world.get(), {"Towns", "Port.02_Seabrook", "UnlockRewardClaimed"})->AsBool())
        << "its welcome claimed";
    EXPECT_EQ(At(world.get(), {"LastActiveRegion"})->AsString(), "Port.02_Seabrook") << "and entered";
    ASSERT_NE(At(world.get(), {"FoundryRewardClaimed"}), nullptr);
    EXPECT_TRUE(At(world.get(), {"FoundryRewardClaimed"})->AsBool()) << "the foundry open, its gift claimed";
    ASSERT_NE(At(world.get(), {"ArtifactsMerge"}), nullptr);
    EXPECT_EQ(At(world.get(), {"ArtifactsMerge"})->Count(), 1u) << "the gift's three merging";
    EXPECT_EQ(Integer(At(world.get(), {"Race", "Races"})), 1);
    EXPECT_EQ(Integer(At(world.get(), {"Race", "Reward"})), -1) << "the race's chest claimed";
    EXPECT_EQ(Integer(At(world.get(), {"TutorialSetup", "CurrentStep"})),
              int64_t(Ostrel::Game::TutorialStepValue::LAST))
        << "the tutorial finished";

    const Json::Data* played = At(statistics.get(), {"World"});
    EXPECT_EQ(Integer(At(played, {"Expeditions"})), 1);
    EXPECT_EQ(Integer(At(played, {"Races"})), 1);
    EXPECT_EQ(Integer(At(played, {"RacesWin"})), 1) << "the race won";
    EXPECT_EQ(Integer(At(played, {"Chest"})), 3) << "the bronze chest, the race's and one of the port's";
    EXPECT_GE(Integer(At(played, {"DocksEnhanced"})), 1);
    EXPECT_EQ(Integer(At(played, {"LeagueWins"})), 1) << "the week's result claimed";
    EXPECT_EQ(Integer(At(league.get(), {"m_LeagueIndex"})), 1) << "up a league";

    const auto options = ReadOptions(dataDir);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetInt("Language", -1), int32_t(Ostrel::Shared::GameLanguage::German));
    EXPECT_FALSE(options->GetBool("MusicOn", true));
}

// Whether this build runs under the address or thread sanitizer.
constexpr bool SanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// A clean game: the log of every start holds no error and no warning (the fonts warn once per
// code point they lack, so this covers the glyphs too).
void ExpectACleanLog(const CommandResult& play)
{
    EXPECT_EQ(AppTests::CountOf(play.output, "Marigold starting"), 21u)
        << "the first start and twenty comebacks";
    EXPECT_EQ(AppTests::CountOf(play.output, "Error:"), 0u) << play.output;
    EXPECT_EQ(AppTests::CountOf(play.output, "Warning:"), 0u) << play.output;
}

// Under the address sanitizer the play's 134,000 frames take about seven minutes, more than the
// rest of that suite together; the sanitizer builds play the shorter scripts (the first minutes,
// the race, the map, the gallery) and leave this one to the default build.
TEST(NewPlayerPlayTest, ANewPlayerFromAnEmptyFolderToTheSecondTown)
{
    if (SanitizerBuild())
        GTEST_SKIP() << "the whole play is left to the build without sanitizers";
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path out = dir.Path() / "out";
    const CommandResult play = Play(data, out, false);
    ASSERT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("Loaded from new user"), std::string::npos);
    ExpectACleanLog(play);
    for (const std::string& milestone : Milestones)
        EXPECT_TRUE(fs::exists(out / (milestone + ".png"))) << milestone;
    CheckTheSave(AppTests::ExportSave(data, dir.Path() / "save"), data);
}

// The window run plays the same 134,000 frames and shows one in fifteen (the script's fast-forward;
// its screenshots are drawn all the same) over 21 starts: about 100 s of wall time against the
// headless run's 22 s.
// The sanitizer builds, five times slower, leave it to the default build.
TEST(NewPlayerPlayTest, AWindowPlaySavesWhatItsHeadlessTwinSaves)
{
    if (SanitizerBuild())
        GTEST_SKIP() << "the window's play is left to the build without sanitizers";
    if (!AppTests::HaveVirtualDisplay())
        GTEST_SKIP()
            << "no virtual display: xvfb-run and Xvfb are not installed (scripts/setup.sh installs them)";
    TestSupport::TempDir dir;
    const fs::path windowData = dir.Path() / "window";
    std::error_code ignored;
    fs::remove_all(WindowScreens, ignored);
    const CommandResult window = Play(windowData, WindowScreens, true);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("drawing with"), std::string::npos);
    ExpectACleanLog(window);
    for (const std::string& milestone : Milestones)
        EXPECT_TRUE(fs::exists(WindowScreens / (milestone + ".png"))) << milestone;
    const fs::path windowSave = AppTests::ExportSave(windowData, dir.Path() / "window-save");
    CheckTheSave(windowSave, windowData);

    const fs::path twinData = dir.Path() / "twin";
    const CommandResult twin = Play(twinData, dir.Path() / "twin-out", false);
    ASSERT_EQ(twin.exitCode, 0) << twin.output;
    AppTests::ExpectSameDocuments(windowSave, AppTests::ExportSave(twinData, dir.Path() / "twin-save"));
}

} // namespace
