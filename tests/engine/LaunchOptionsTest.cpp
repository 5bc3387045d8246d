/*
 * Exercises the command line parser on plain argument lists, with no program name in front.
 * Parsing returns a result that holds the options, an error text and whether it succeeded. One
 * test reads the options back from valid lines, and a table of bad lines checks that each is
 * refused with a message that names the reason.
 */
#include "engine/Core/LaunchOptions.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

using Engine::ParseLaunchOptions;

namespace
{
TEST(LaunchOptionsTest, GoodFlags)
{
    // A value may follow its flag as the next argument or after an equals sign; both forms are
    // mixed here.
    const auto result = ParseLaunchOptions(
        {"--headless", "--fast", "--frames", "120", "--seconds=2.5", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.options.headless);
    EXPECT_TRUE(result.options.fast);
    EXPECT_EQ(result.options.frames, 120);
    // 2.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(result.options.seconds, 2.5);
    EXPECT_EQ(result.options.dataDir, "/tmp/x");
    EXPECT_FALSE(result.options.help);

    const auto none = ParseLaunchOptions({});
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.fast);
    // No frame limit reads as false. Since a count of 0 is refused, as the table below shows, that
    // can't be confused with a limit that was given.
    EXPECT_FALSE(none.options.frames);
    EXPECT_TRUE(none.options.dataDir.empty());
    EXPECT_TRUE(ParseLaunchOptions({"-h"}).options.help);

    const auto drawing = ParseLaunchOptions({"--screenshot", "out/shot.png", "--scene=render-demo"});
    ASSERT_TRUE(drawing.Ok()) << drawing.error;
    EXPECT_EQ(drawing.options.screenshot, "out/shot.png");
    EXPECT_EQ(drawing.options.scene, "render-demo");

    const auto scripted = ParseLaunchOptions(
        {"--script", "play.json", "--script-out=shots", "--seed", "0", "--export-save", "save"});
    ASSERT_TRUE(scripted.Ok()) << scripted.error;
    EXPECT_EQ(scripted.options.script, "play.json");
    EXPECT_EQ(scripted.options.scriptOut, "shots");
    // Unlike the frame count, a seed of 0 is a valid value and must come through.
    EXPECT_EQ(scripted.options.seed, uint64_t{0});
    EXPECT_EQ(scripted.options.exportSave, "save");
    // The largest 64-bit value must survive, which it would not if the seed were read through a
    // signed integer or a double.
    EXPECT_EQ(ParseLaunchOptions({"--seed=18446744073709551615"}).options.seed, UINT64_MAX);
}

// A command line that must fail, with the piece of the message that tells why.
struct BadCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::string> args;
    // Only a fragment, so the wording around it can change without breaking the test.
    const char* errorPart;
};

class BadLaunchOptionsTest : public TestSupport::GlobalsFixture, public ::testing::WithParamInterface<BadCase>
{
};

TEST_P(BadLaunchOptionsTest, IsRefusedWithAReason)
{
    // One refused argument fails the whole parse, and the error must hold the expected fragment.
    const auto result = ParseLaunchOptions(GetParam().args);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

// A flag at the end of the line with no value is told apart from one whose value is empty: the
// first needs a value, the second gets the message of its own flag. Numbers must be used up whole,
// so 12x and 7a fail, and a count too large for the type is refused rather than cut short. Giving
// a flag twice is an error too; the last one doesn't win.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadLaunchOptionsTest,
    ::testing::Values(BadCase{"UnknownFlag", {"--bogus"}, "unknown flag"},
                      BadCase{"StrayArgument", {"stray"}, "unexpected"},
                      BadCase{"FramesWithoutValue", {"--frames"}, "needs a value"},
                      BadCase{"ZeroFrames", {"--frames", "0"}, "positive"},
                      BadCase{"NegativeFrames", {"--frames", "-5"}, "positive"},
                      BadCase{"FramesNotANumber", {"--frames", "12x"}, "positive"},
                      BadCase{"FramesOutOfRange", {"--frames", "99999999999999999999"}, "positive"},
                      BadCase{"SecondsNaN", {"--seconds", "nan"}, "positive"},
                      BadCase{"SecondsInfinite", {"--seconds", "inf"}, "positive"},
                      BadCase{"SecondsEmpty", {"--seconds=", ""}, "positive"},
                      BadCase{"DataDirEmpty", {"--data-dir="}, "needs a folder"},
                      BadCase{"HeadlessWithValue", {"--headless=yes"}, "takes no value"},
                      BadCase{"HeadlessTwice", {"--headless", "--headless"}, "more than once"},
                      BadCase{"FastWithValue", {"--fast=1"}, "takes no value"},
                      BadCase{"ScreenshotEmpty", {"--screenshot="}, "needs a file name"},
                      BadCase{"SceneEmpty", {"--scene", ""}, "needs a scene name"},
                      BadCase{"SceneWithoutValue", {"--scene"}, "needs a value"},
                      BadCase{"UntilDrawnEmpty", {"--until-drawn="}, "needs an object name"},
                      BadCase{"ScriptEmpty", {"--script="}, "needs a file"},
                      BadCase{"NegativeSeed", {"--seed", "-1"}, "from 0 up"},
                      BadCase{"SeedNotANumber", {"--seed", "7a"}, "from 0 up"},
                      BadCase{"SeedEmpty", {"--seed="}, "from 0 up"},
                      BadCase{"SeedTwice", {"--seed", "1", "--seed", "2"}, "more than once"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });
} // namespace
