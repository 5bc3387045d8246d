// The game binary's screenshots: headless and in a window under a virtual display, the demo scene
// comes out the same within a small tolerance.
#include "RunCommand.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
using ShellRun = AppTests::CommandResult;

ShellRun Shell(const std::string& command)
{
    return AppTests::RunCommand(command);
}

// The arguments go in unquoted so that they can hold several options, which leaves the quoting of
// paths inside them to the caller. The command starts with env, so a caller can put shell
// assignments such as SDL_VIDEODRIVER=dummy before it.
std::string Game(const std::string& args, const fs::path& dataDir)
{
    return "env -u MARIGOLD_DATA_DIR '" MARIGOLD_GAME_BINARY "' " + args + " --data-dir '" +
           dataDir.string() + "'";
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts the picture to bytes in the order R, G, B, A, which Channel relies on whatever format
// the file was in. The surface as loaded is freed here and the converted one belongs to the
// result. A failed load or conversion gives a null pointer, so callers assert on it before they
// read pixels.
SurfacePtr LoadRgba(const fs::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    return SurfacePtr(converted, &SDL_FreeSurface);
}

// Rows are stepped by pitch because SDL may pad them. With a pitch of 2160, channel 2 of the pixel
// (20, 150) is byte 150 * 2160 + 20 * 4 + 2 = 324082. Nothing checks the range, so x and y must
// lie inside the picture and c within 0 to 3.
uint8_t Channel(const SDL_Surface& s, int x, int y, int c)
{
    return static_cast<const uint8_t*>(s.pixels)[y * s.pitch + x * 4 + c];
}

TEST(ScreenshotTest, AHeadlessRunWritesItsLastFrame)
{
    TestSupport::TempDir dir;
    const fs::path shot = dir.Path() / "demo.png";
    const ShellRun run = Shell(
        "SDL_VIDEODRIVER=dummy " +
        Game("--headless --frames 3 --scene render-demo --screenshot '" + shot.string() + "'", dir.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const SurfacePtr image = LoadRgba(shot);
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    // The sky at the top right, between the top bar and the sun.
    EXPECT_NEAR(Channel(*image, 20, 150, 0), 0x9f, 2);
    EXPECT_NEAR(Channel(*image, 20, 150, 2), 0xf0, 2);
}

TEST(ScreenshotTest, TheGuiDemoShowsItsControls)
{
    TestSupport::TempDir dir;
    const fs::path shot = dir.Path() / "gui.png";
    const ShellRun run = Shell(
        "SDL_VIDEODRIVER=dummy " +
        Game("--headless --frames 3 --scene gui-demo --screenshot '" + shot.string() + "'", dir.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const SurfacePtr image = LoadRgba(shot);
    ASSERT_TRUE(image) << IMG_GetError();
    // The size is asserted, not just expected, because the points below are fixed and would be
    // read outside the pixels of a smaller picture.
    ASSERT_EQ(image->w, 540);
    ASSERT_EQ(image->h, 960);
    // Compares a pixel with a colour written as 0xRRGGBB and lets each channel be off by up to 6.
    // The shift is 16, 8 and 0 for c of 0, 1 and 2, so 0x1f6f8b is split into 0x1f, 0x6f and 0x8b.
    // Alpha is left out.
    const auto near = [&](int x, int y, uint32_t rgb)
    {
        for (int c = 0; c < 3; ++c)
        {
            if (std::abs(Channel(*image, x, y, c) - static_cast<int>((rgb >> (16 - 8 * c)) & 0xff)) > 6)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(near(4, 480, 0x1f6f8b)) << "the sea between the panels' margins";
    EXPECT_TRUE(near(60, 262, 0xf7c948)) << "the gold Collect button";
    EXPECT_TRUE(near(200, 342, 0xf7c948)) << "the volume slider's fill";
    EXPECT_TRUE(near(200, 398, 0x7cc26b)) << "the cargo bar's progress";
    EXPECT_TRUE(near(300, 610, 0xfff4dc)) << "the first row of the list";
}

TEST(ScreenshotTest, AnUnknownSceneOrAnUnwritableScreenshotIsReported)
{
    TestSupport::TempDir dir;
    const ShellRun unknown = Shell(Game("--headless --frames 1 --scene nowhere", dir.Path()));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("no scene 'nowhere'"), std::string::npos) << unknown.output;
    // The folder "none" is not created, so there is nowhere to write the file. The exit code of 1
    // tells a run that failed from arguments that were refused, which give 2.
    const ShellRun unwritable = Shell(Game(
        "--headless --frames 1 --screenshot '" + (dir.Path() / "none" / "x.png").string() + "'", dir.Path()));
    EXPECT_EQ(unwritable.exitCode, 1) << "the run quits as asked but fails";
    EXPECT_NE(unwritable.output.find("Screenshot not written"), std::string::npos) << unwritable.output;
}

TEST(ScreenshotTest, TheDemoLooksTheSameHeadlessAndInAWindow)
{
    // The shell's command -v exits with a code other than 0 when the program is not found, so a
    // machine without it skips the comparison and doesn't fail.
    if (Shell("command -v xvfb-run").exitCode != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TestSupport::TempDir dir;
    const fs::path headless = dir.Path() / "headless.png";
    const fs::path window = dir.Path() / "window.png";
    const std::string args = "--frames 30 --scene render-demo --screenshot ";
    const ShellRun a = Shell(Game("--headless " + args + "'" + headless.string() + "'", dir.Path()));
    ASSERT_EQ(a.exitCode, 0) << a.output;
    const ShellRun b =
        Shell(AppTests::UnderVirtualDisplay(Game(args + "'" + window.string() + "'", dir.Path())));
    ASSERT_EQ(b.exitCode, 0) << b.output;
    const SurfacePtr first = LoadRgba(headless);
    const SurfacePtr second = LoadRgba(window);
    ASSERT_TRUE(first && second);
    // Equal sizes are needed before the loops, which take their bounds from the first picture and
    // read both.
    ASSERT_EQ(first->w, second->w);
    ASSERT_EQ(first->h, second->h);
    // The same picture; the window's renderer may rasterise shape edges and glyph edges a little
    // differently, so only a few edge pixels may differ much.
    int64_t total = 0;
    int64_t far = 0;
    for (int y = 0; y < first->h; ++y)
    {
        for (int x = 0; x < first->w; ++x)
        {
            // A pixel's difference is the largest of its three colour channels. Differences of 3,
            // 40 and 5 give 40, which adds 40 to the total and counts the pixel once as far off.
            int d = 0;
            for (int c = 0; c < 3; ++c)
                d = std::max(d, std::abs(Channel(*first, x, y, c) - Channel(*second, x, y, c)));
            total += d;
            far += d > 32 ? 1 : 0;
        }
    }
    // At 540 by 960 there are 518400 pixels, so the total must stay below 1036800 and fewer than
    // 5184 pixels may be far off. The first limit catches a slight shift over the whole picture,
    // the second a strong change in a small area.
    const double pixels = static_cast<double>(first->w) * first->h;
    EXPECT_LT(static_cast<double>(total) / pixels, 2.0) << "mean difference per pixel";
    EXPECT_LT(static_cast<double>(far) / pixels, 0.01) << "share of pixels that differ by more than 32";
}
} // namespace
