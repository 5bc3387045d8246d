// A kill of the game binary in the middle of play loses at most the last two seconds of the game's
// clock. A scripted new player builds the first dock, takes its ship, follows the tutorial's hints
// up to the dock's first upgrade, keeps the farm's workers, the waggons and the dock's workers
// going, and writes the coins the HUD shows every second; once
// it has saved coins it earned, the game runs in slices of a few milliseconds and is killed with
// SIGKILL two to three seconds of its clock after the coins shown rose. The newest save it left
// holds those coins (the balance check's second and the soft save delay's), and is the copy the
// next start loads. A change that costs nothing (the first dock's build, a free repaint of a player
// past the tutorial, which opens the repaint late) is kept by a kill two seconds after it.
#include "GameProcess.h"
#include "PreparedPlayer.h"
#include "support/TempDir.h"

#include "User/User.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using Clock = std::chrono::steady_clock;
using AppTests::GameProcess;
using Ostrel::Game::SaveFile;
using namespace std::chrono_literals;

// Rounds of sending the workers the script plays (one a second of the game's clock): far more
// than the test waits for.
constexpr int32_t ROUNDS = 900;
// How long the test waits for a save with earned coins (a sanitizer build under load is slow).
constexpr auto EARNING_TIMEOUT = std::chrono::seconds(240);
// How often the test looks at the newest save.
constexpr auto LOOK_EVERY = std::chrono::milliseconds(20);

// A copy of the save as the test saw it.
struct SeenSave
{
    uint64_t Counter = 0;
    double Coins = 0.0;
    std::string World;
};

// The coins of the player's data document: "m_SoftCurrency": {..., "m_Amount": n}, the amount a
// number or the text "mantissa: m, exponent: e" (m x 1000^e).
double CoinsOf(const std::string& data)
{
    const size_t soft = data.find("\"m_SoftCurrency\"");
    const size_t amount = soft == std::string::npos ? soft : data.find("\"m_Amount\":", soft);
    if (amount == std::string::npos)
        return -1.0;
    const char* value = data.c_str() + amount + std::strlen("\"m_Amount\":");
    double mantissa = 0.0;
    int32_t exponent = 0;
    if (std::sscanf(value, " \"mantissa: %lf, exponent: %d", &mantissa, &exponent) == 2)
        return mantissa * std::pow(1000.0, exponent);
    return std::strtod(value, nullptr);
}

std::optional<SeenSave> Newest(const fs::path& dataDir)
{
    const std::unique_ptr<SaveFile> file = AppTests::NewestSave(dataDir);
    if (!file)
        return std::nullopt;
    return SeenSave{file->SaveCounter(), CoinsOf(file->Read("User.Data.json")),
                    file->Read("User.World.json")};
}

// The game with the script's steps on the data folder, its output in the log.
std::unique_ptr<GameProcess> StartScript(const fs::path& dir, const std::string& name,
                                         const std::string& steps, const fs::path& data)
{
    const fs::path script = dir / (name + ".json");
    std::ofstream(script) << "{\"steps\": [" << steps << "]}";
    return std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--seed", "1", "--script", script.string(), "--script-out",
                                 (dir / "out").string(), "--data-dir", data.string()},
        dir / (name + ".txt"));
}

// The steps up to the first dock's ship; then rounds of sending the farm's workers, the waggons and
// the dock's workers.
const char* FIRST_DOCK = R"js({"wait_for": "Waiting For Build/Build", "timeout": 300},
    {"tap": "Waiting For Build/Build", "label": "the first dock's build, which is free"})js";
const char* FIRST_SHIP = R"js({"wait_for": "In Building/Building/Button", "timeout": 10},
    {"tap": "In Building/Building/Button", "repeat": 100, "gap": 0.1},
    {"wait_for": "Ship Item(Clone)", "timeout": 10},
    {"tap": "Ship Item(Clone)", "repeat": 10, "gap": 1},
    {"wait_for": "Production UI/Go Workers/Body", "timeout": 120})js";
const char* FREE_REPAINT = R"js({"wait_for": "Active/Upgrade", "timeout": 300},
    {"tap": "Active/Upgrade"}, {"wait": 0.5},
    {"tap": "GuiUpgradeScreenDock/Panel/Picture/Repaint Button"}, {"wait": 0.5},
    {"tap": "GuiShipRepaintScreen/Panel/Random Hull"}, {"wait": 0.5},
    {"tap": "GuiShipRepaintScreen/Panel/Free", "label": "the first repaint, which is free"})js";
// Two seconds of the game's clock, then the step at which the test kills the game.
const char* KILLED_TWO_SECONDS_LATER = R"js({"wait": 2}, {"wait": 900, "label": "killed here"})js";

// The taps of one round: the farm's workers, the waggons and the dock's workers sent or helped.
const char* WORK_TAPS = R"js(, {"tap": ["Go Workers/Body", "Production UI/Boost"], "optional": true},
    {"tap": ["Stable UI/Send Waggons/Body", "Stable UI/Boost"], "optional": true},
    {"tap": ["Send Workers/Body", "Active/Boost"], "optional": true})js";
// Rounds of work before the dock's upgrade opens (far more than it takes).
constexpr int32_t ROUNDS_TO_THE_UPGRADE = 30;

// The tutorial's first steps as its hints lead, each showing only its one control: the farm's
// workers sent and helped, the waggon, the dock's workers sent and helped, rounds of work until the
// dock's upgrade opens and a level of it bought, its screen closed after the new star's news; then
// every control reacts.
std::string TutorialSteps()
{
    std::string steps = R"js(, {"tap": "Production UI/Go Workers/Body"},
        {"tap": "Production UI/Boost", "repeat": 60, "gap": 0.2},
        {"wait_for": "Stable UI/Send Waggons/Body", "timeout": 60}, {"tap": "Stable UI/Send Waggons/Body"},
        {"wait_for": "Send Workers/Body", "timeout": 60}, {"tap": "Send Workers/Body"},
        {"tap": "Active/Boost", "repeat": 20, "gap": 0.1, "optional": true})js";
    for (int32_t round = 0; round < ROUNDS_TO_THE_UPGRADE; ++round)
        steps += std::string(WORK_TAPS) + R"js(, {"wait": 1})js";
    return steps + R"js(, {"wait_for": "Active/Upgrade", "timeout": 120}, {"tap": "Active/Upgrade"},
        {"wait": 0.5}, {"tap": "GuiUpgradeScreenDock/Panel/Upgrade Button/Buy"},
        {"wait": 4, "label": "the new star's news"}, {"tap": "GuiUpgradeScreenDock/Panel/Close"},
        {"wait": 0.5})js";
}

// Each round ends by writing the coins the HUD shows as "coins-<round>.json" in the script's
// output folder, one second of the game's clock after the last.
std::string KeepPlayingScript()
{
    std::string steps = std::string(FIRST_DOCK) + ", " + FIRST_SHIP + TutorialSteps();
    for (int32_t round = 0; round < ROUNDS; ++round)
        steps += std::string(WORK_TAPS) + R"js(, {"write_state": "coins-)js" + std::to_string(round) +
                 R"js("}, {"wait": 1})js";
    return steps;
}

// The coins a state file of the HUD shows ("1,234", "12.3 K": cut, never rounded up, so never more
// than the player had), or none when it cannot be read.
std::optional<double> ShownCoins(const fs::path& state)
{
    const std::string text = AppTests::ReadText(state);
    const size_t key = text.find("\"Soft Cash\"");
    const size_t open = key == std::string::npos ? key : text.find('"', key + 11);
    const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos)
        return std::nullopt;
    std::string number;
    double unit = 1.0;
    for (const char c : text.substr(open + 1, close - open - 1))
    {
        if ((c >= '0' && c <= '9') || c == '.')
            number += c;
        else if (c == 'K')
            unit = 1e3;
        else if (c == 'M')
            unit = 1e6;
    }
    return number.empty() ? std::nullopt : std::optional<double>(std::strtod(number.c_str(), nullptr) * unit);
}

// The counter the start of the game on the data folder loads, as its log says ("" for none).
std::string LoadedAtStart(const fs::path& data)
{
    const AppTests::CommandResult again =
        AppTests::RunCommand(AppTests::GameCommand("--fast --seconds 2", data));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    const size_t at = again.output.find("Loaded from ");
    return at == std::string::npos ? std::string()
                                   : again.output.substr(at, again.output.find('\n', at) - at);
}

TEST(CrashKillTest, AKillInTheMiddleOfPlayLosesAtMostTheLastTwoSeconds)
{
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    const std::unique_ptr<GameProcess> game =
        StartScript(dir.Path(), "keep-playing", KeepPlayingScript(), data);
    // The first copy seen holds the coins to beat.
    std::optional<SeenSave> first;
    std::optional<SeenSave> earned;
    for (const auto deadline = Clock::now() + EARNING_TIMEOUT; !earned && Clock::now() < deadline;)
    {
        std::this_thread::sleep_for(LOOK_EVERY);
        const std::optional<SeenSave> seen = Newest(data);
        if (seen && !first)
            first = seen;
        if (seen && seen->Coins > first->Coins)
            earned = seen;
    }
    ASSERT_TRUE(earned) << "the game never saved the coins it earned";

    // The coins the HUD showed at the end of each round, one second of the game's clock apart.
    std::vector<double> shown;
    const auto readRounds = [&]
    {
        while (const std::optional<double> coins =
                   ShownCoins(dir.Path() / "out" / ("coins-" + std::to_string(shown.size()) + ".json")))
            shown.push_back(*coins);
    };
    // From now on the game runs in slices of a few milliseconds: it is killed two seconds of its
    // clock after a round that showed more coins than the one before, the worst moment for a save
    // that waited longer.
    readRounds();
    const size_t from = shown.size() + 8;
    ASSERT_TRUE(game->RunInSlices(
        [&]
        {
            readRounds();
            const size_t newest = shown.size() - 1;
            return shown.size() > from + 2 && shown[newest - 2] > shown[newest - 3];
        },
        EARNING_TIMEOUT))
        << "the coins shown never rose";
    game->Kill();
    const double risen = shown[shown.size() - 3];

    const std::optional<SeenSave> last = Newest(data);
    ASSERT_TRUE(last);
    EXPECT_GE(last->Counter, earned->Counter);
    // How many rounds before the kill the HUD last showed no more than the save holds.
    size_t held = 0;
    while (held < shown.size() && shown[shown.size() - 1 - held] > last->Coins)
        ++held;
    std::printf(
        "[ kill ] two to three seconds of the game's clock after the coins rose to %.0f, the last save "
        "held %.0f coins: those the HUD showed %zu to %zu s before the kill (counter %llu)\n",
        risen, last->Coins, held, held + 1, static_cast<unsigned long long>(last->Counter));
    // The balance check's second and the soft delay's: a kill loses at most the earnings of the last
    // two seconds.
    const double bound = Ostrel::Game::User::BALANCE_CHECK_INTERVAL + Ostrel::Game::User::SOFT_SAVE_DELAY;
    EXPECT_LE(bound, 2.0);
    EXPECT_GE(last->Coins, risen) << "coins earned more than two seconds before the kill were lost";
    EXPECT_LE(double(held), bound) << "seconds of play lost";

    // The next start loads that copy.
    EXPECT_EQ(LoadedAtStart(data), "Loaded from local save - " + std::to_string(last->Counter));
}

// A change that costs nothing: no balance moves, only the record's own save request saves it.
struct FreeChange
{
    const char* Name;
    // The steps to the change, and the label of its step.
    std::string Steps;
    const char* Label;
    // What the world document shows once it is saved.
    const char* Saved;
    // A player past the tutorial with the first dock at work (the repaint opens late in it), else
    // a new player.
    bool PastTheTutorial = false;

    friend void PrintTo(const FreeChange& change, std::ostream* out) { *out << change.Name; }
};

class FreeChangeKillTest : public testing::TestWithParam<FreeChange>
{
};

TEST_P(FreeChangeKillTest, IsKeptByAKillTwoSecondsLater)
{
    TestSupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    if (GetParam().PastTheTutorial)
        AppTests::WritePlayerPastTheTutorial(data, 1);
    const std::string steps = GetParam().Steps + ", " + KILLED_TWO_SECONDS_LATER;
    const std::unique_ptr<GameProcess> game = StartScript(dir.Path(), "free-change", steps, data);
    const fs::path log = dir.Path() / "free-change.txt";
    ASSERT_TRUE(AppTests::WaitForText(log, GetParam().Label, EARNING_TIMEOUT)) << AppTests::ReadText(log);
    // Killed within a few milliseconds (a fraction of a second of its clock) after the step two
    // seconds past the change began.
    ASSERT_TRUE(game->RunInSlices(
        [&] { return AppTests::ReadText(log).find("killed here") != std::string::npos; }, EARNING_TIMEOUT))
        << AppTests::ReadText(log);
    game->Kill();

    const std::optional<SeenSave> last = Newest(data);
    ASSERT_TRUE(last);
    EXPECT_THAT(last->World, testing::ContainsRegex(GetParam().Saved));
    EXPECT_EQ(LoadedAtStart(data), "Loaded from local save - " + std::to_string(last->Counter));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FreeChangeKillTest,
    testing::Values(FreeChange{"TheFirstDocksBuild", FIRST_DOCK, "the first dock's build, which is free",
                               "\"Status\" *: *6"},
                    FreeChange{"AFreeRepaint", FREE_REPAINT, "the first repaint, which is free",
                               "\"RepaintCount\" *: *1", true}),
    [](const testing::TestParamInfo<FreeChange>& info) { return info.param.Name; });

} // namespace
