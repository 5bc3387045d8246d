// Runs the built game binary with its command-line flags.
#include "RunCommand.h"
#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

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
    const RunResult run = RunGame("--headless --frames 120 --data-dir '" + dir.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const fs::path prefs = dir.Path() / "Prefs.txt";
    ASSERT_TRUE(fs::exists(prefs));
    const std::string id = DeviceIdLine(prefs);
    EXPECT_FALSE(id.empty());

    const RunResult again = RunGame("--headless --frames=3 --data-dir='" + dir.Path().string() + "'");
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
