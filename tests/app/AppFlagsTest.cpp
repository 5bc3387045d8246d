// Runs the built game binary with its command-line flags.
#include "RunCommand.h"
#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace
{
using RunResult = AppTests::CommandResult;

// Runs the game with arguments (already shell-safe) and an optional data-folder variable.
RunResult RunGame(const std::string& args, const std::string& envDataDir = {})
{
    std::string command = "env -u MARIGOLD_DATA_DIR ";
    if (!envDataDir.empty())
        command += "MARIGOLD_DATA_DIR='" + envDataDir + "' ";
    return AppTests::RunCommand(command + "SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' " + args);
}

// The device id line of a preference file ("" when missing).
std::string DeviceIdLine(const fs::path& prefs)
{
    const std::string text = Engine::AtomicFile::ReadAll(prefs).value_or("");
    const size_t at = text.find("Engine.DeviceUniqueIdentifier");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST(AppFlagsTest, HeadlessRunOf120FramesExitsCleanlyAndLeavesPreferences)
{
    TestSupport::TempDir dir;
    const RunResult run = RunGame("--headless --fast --frames 120 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const fs::path prefs = dir.Path() / "Prefs.txt";
    ASSERT_TRUE(fs::exists(prefs));
    const std::string id = DeviceIdLine(prefs);
    EXPECT_FALSE(id.empty());

    const RunResult again = RunGame("--headless --fast --frames=3 --data-dir='" + dir.Path().string() + "'");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(DeviceIdLine(prefs), id) << "the device keeps its id across runs";
}

TEST(AppFlagsTest, SecondsLimitAndEnvironmentDataFolder)
{
    TestSupport::TempDir dir;
    const RunResult run = RunGame("--headless --seconds 0.2", dir.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir.Path() / "Prefs.txt"));
}

// The game root runs the first town with the shipped data, saves at quit and loads that player at
// the next start, where the intro (played once per device) is skipped.
TEST(AppFlagsTest, TheGameRootRunsAndTheNextStartLoadsThePlayer)
{
    TestSupport::TempDir dir;
    const RunResult first =
        RunGame("--headless --fast --frames 600 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Loaded from new user - 0"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("stopped after 600 frames"), std::string::npos) << first.output;
    // The first start plays the intro at 60 frames a second, then the game goes on at 30.
    EXPECT_EQ(first.output.find("stopped after 600 frames, 20.000000 s"), std::string::npos) << first.output;

    const RunResult again = RunGame("--headless --fast --frames 60 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Loaded from local save"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("stopped after 60 frames, 2.000000 s of the game's clock"), std::string::npos)
        << again.output;
}

// Headless runs are paced at the frame-rate manager's 30 frames a second, as the window is; --fast
// runs the same frames at once, its clock moving by one frame of that rate per frame. (The first
// start of a device plays the intro at 60 frames a second; the first run here plays it.)
TEST(AppFlagsTest, HeadlessIsPacedUnlessFast)
{
    TestSupport::TempDir dir;
    ASSERT_EQ(RunGame("--headless --fast --frames 400 --data-dir '" + dir.Path().string() + "'").exitCode, 0);
    const auto start = std::chrono::steady_clock::now();
    const RunResult paced = RunGame("--headless --frames 16 --data-dir '" + dir.Path().string() + "'");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(paced.exitCode, 0) << paced.output;
    EXPECT_GE(seconds, 15 / 30.0 - 0.05) << "15 waits of a 30th of a second between 16 frames";

    const RunResult fast = RunGame("--headless --fast --seconds 2 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(fast.exitCode, 0) << fast.output;
    EXPECT_NE(fast.output.find("stopped after 60 frames, 2.000000 s of the game's clock"), std::string::npos)
        << fast.output;
}

// Headless, nobody watches: a run without a screenshot draws no frame at all, and one with a
// screenshot draws only the frame it writes.
TEST(AppFlagsTest, HeadlessDrawsOnlyTheFramesItWritesOut)
{
    TestSupport::TempDir dir;
    const RunResult plain = RunGame("--headless --fast --frames 90 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_NE(plain.output.find("s of the game's clock, 0 drawn"), std::string::npos) << plain.output;

    const fs::path picture = dir.Path() / "last.png";
    const RunResult shot = RunGame("--headless --fast --frames 90 --screenshot '" + picture.string() +
                                   "' --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(shot.exitCode, 0) << shot.output;
    EXPECT_NE(shot.output.find("s of the game's clock, 1 drawn"), std::string::npos) << shot.output;
    EXPECT_GT(fs::file_size(picture), 1000u);
}

TEST(AppFlagsTest, BadFlagsPrintUsageAndExit2)
{
    for (const std::string args :
         {"--bogus", "--frames", "--frames zero", "--headless extra", "--seconds -1"})
    {
        const RunResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.output.find("Usage: marigold"), std::string::npos) << args;
    }
}

TEST(AppFlagsTest, HelpPrintsUsage)
{
    const RunResult run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--data-dir DIR"), std::string::npos);
}
} // namespace

namespace
{
TEST(AppFlagsTest, WindowedRunOpensAndClosesItsWindow)
{
    TestSupport::TempDir dir;
    const RunResult run = RunGame("--frames 5 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir.Path() / "Prefs.txt")) << "quit callbacks ran as on a window close";
}
} // namespace
