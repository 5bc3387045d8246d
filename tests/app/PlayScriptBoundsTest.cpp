// A script step whose seconds or taps are out of bounds stops the start with the reason (exit 2),
// where it used to wait for ever or convert a count out of range.
#include "RunCommand.h"
#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace
{

// Label becomes the last part of the test's name, so it must be unique and made of letters and
// digits. Step is the raw JSON of one step. Reason is the text expected directly after the step's
// number in the output.
struct BoundsCase
{
    const char* Label;
    const char* Step;
    const char* Reason;
};

class PlayScriptBoundsTest : public testing::TestWithParam<BoundsCase>
{
};

TEST_P(PlayScriptBoundsTest, TheScriptIsRefusedWithTheReason)
{
    // The folder is made anew for each case, so the script, the output and the player data of one
    // case can't reach another.
    TestSupport::TempDir dir;
    const fs::path script = dir.Path() / "script.json";
    // A valid wait is put before the step under test, so the message must say step 2. A count from
    // 0, or a reason tied to the wrong step, would fail the check below.
    ASSERT_EQ(Engine::AtomicFile::Write(script, std::string(R"({"steps": [{"wait": 0.1}, )") +
                                                    GetParam().Step + "]}"),
              "");
    const auto quoted = [](const fs::path& path) { return "'" + path.string() + "'"; };
    // MARIGOLD_DATA_DIR is removed from the environment so that a value set in the caller's shell
    // plays no part beside --data-dir. The dummy video driver lets SDL start without a display.
    const AppTests::CommandResult run =
        AppTests::RunCommand("env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY
                             "' --headless --fast --script " +
                             quoted(script) + " --script-out " + quoted(dir.Path() / "out") + " --data-dir " +
                             quoted(dir.Path() / "data"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // The number and the reason are searched as one string, so a reason reported for another step
    // doesn't pass.
    EXPECT_NE(run.output.find(std::string("step 2 ") + GetParam().Reason), std::string::npos) << run.output;
}

// The cases cover values that are too large, too small, of the wrong type, fractional where a
// count is due, or absent. In RoundsBeyondTheSteps both counts are within 1 to 10000, but together
// they make 10000 * 10000 = 100000000 steps, beyond the 1000000 allowed.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlayScriptBoundsTest,
    testing::Values(
        BoundsCase{"EndlessWait", R"({"wait": 1e308})", "needs a number of 0 to 86400 seconds"},
        BoundsCase{"NegativeWait", R"({"wait": -1})", "needs a number of 0 to 86400 seconds"},
        BoundsCase{"EndlessTimeout", R"({"wait_for": "Play", "timeout": 1e308})",
                   "needs a \"timeout\" of 0 to 86400 seconds"},
        BoundsCase{"TimeoutNotANumber", R"({"wait_for": "Play", "timeout": "long"})",
                   "needs a \"timeout\" of 0 to 86400 seconds"},
        BoundsCase{"EndlessGap", R"({"tap": "Play", "gap": 1e308})", "needs a \"gap\" of 0 to 86400 seconds"},
        BoundsCase{"RepeatOutOfRange", R"({"tap": "Play", "repeat": 1e20})",
                   "needs a \"repeat\" of 1 to 100000 taps"},
        BoundsCase{"RepeatNone", R"({"tap": "Play", "repeat": 0})", "needs a \"repeat\" of 1 to 100000 taps"},
        BoundsCase{"RepeatPartly", R"({"tap": "Play", "repeat": 2.5})",
                   "needs a \"repeat\" of 1 to 100000 taps"},
        BoundsCase{"AwayBackInTime", R"({"away": -60})", "needs an absence of 0 to 2678400 seconds"},
        BoundsCase{"AwayForAYear", R"({"away": 31536000})", "needs an absence of 0 to 2678400 seconds"},
        BoundsCase{"AwayNotANumber", R"({"away": "a week"})", "needs an absence of 0 to 2678400 seconds"},
        BoundsCase{"RoundsNone", R"({"rounds": 0, "steps": [{"wait": 1}]})",
                   "needs \"rounds\" of 1 to 10000 and a \"steps\" array"},
        BoundsCase{"RoundsWithoutSteps", R"({"rounds": 3})",
                   "needs \"rounds\" of 1 to 10000 and a \"steps\" array"},
        BoundsCase{"RoundsBeyondTheSteps",
                   R"({"rounds": 10000, "steps": [{"rounds": 10000, "steps": [{"wait": 1}]}]})",
                   "makes more than 1000000 steps"},
        BoundsCase{"ScrollWithoutADrag", R"({"scroll_to": "Dock 3 */Active/Upgrade"})",
                   "needs a \"drag\" [dx, dy] in screen pixels"},
        BoundsCase{"ScrollWithoutDrags", R"({"scroll_to": "Play", "drag": [0, 200], "drags": 0})",
                   "needs \"drags\" of 1 to 100"},
        BoundsCase{"ScrollEndless", R"({"scroll_to": "Play", "drag": [0, 200], "drags": 1e9})",
                   "needs \"drags\" of 1 to 100"},
        BoundsCase{"WaitOverOneName", R"({"wait_over": ["Ball"]})",
                   "needs two names: what moves and where it is awaited"},
        BoundsCase{"WaitOverEndless", R"({"wait_over": ["Ball", "Zone"], "timeout": 1e308})",
                   "needs a \"timeout\" of 0 to 86400 seconds"},
        // A bad step inside a block is named by its place among the played steps.
        BoundsCase{"BadStepInARound", R"({"rounds": 2, "steps": [{"jump": 1}]})", "has no action"}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.Label); });

// The script's window fast-forward is bounded too.
TEST(PlayScriptWindowDrawsTest, AFastForwardOutOfBoundsIsRefused)
{
    TestSupport::TempDir dir;
    // 0 and 61 lie just outside 1 to 60, and 2.5 lies inside but is not whole. The last value
    // carries its own quotes because it is pasted into the JSON as it stands and has to arrive as
    // a string.
    for (const char* every : {"0", "61", "2.5", "\"often\""})
    {
        const fs::path script = dir.Path() / "script.json";
        // The same path is written on each pass. The assertion ends the test if a write fails, so
        // the game is not run on the script of an earlier pass.
        ASSERT_EQ(Engine::AtomicFile::Write(script, std::string(R"({"window_draws_every": )") + every +
                                                        R"(, "steps": [{"wait": 0.1}]})"),
                  "");
        const AppTests::CommandResult run = AppTests::RunCommand(
            "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' --headless --script " +
            AppTests::Quoted(script) + " --script-out " + AppTests::Quoted(dir.Path() / "out") +
            " --data-dir " + AppTests::Quoted(dir.Path() / "data"));
        // The value is printed with a failure because the passes of the loop share one test name.
        EXPECT_EQ(run.exitCode, 2) << every << "\n" << run.output;
        EXPECT_NE(run.output.find("needs a \"window_draws_every\" of 1 to 60"), std::string::npos)
            << run.output;
    }
}

} // namespace
