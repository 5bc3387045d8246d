// A new player's first start of the game binary, headless, with an empty data folder and no
// network: it shows the loading screen, then the intro, then the first town with its first
// objective in the status bar; the next start goes straight to the town, without the intro. No
// run warns of anything or reports an error. Each picture is the last frame of a run stopped at
// a chosen moment of the game's clock (runs on a fresh folder are the same up to that moment).
#include "RunCommand.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct GameRun
{
    AppTests::CommandResult Result;
    SurfacePtr Picture{nullptr, &SDL_FreeSurface};
};

// The game on that data folder, headless and as fast as it goes, until the limit ("--frames 3",
// "--seconds 12"), its last frame written to the picture.
GameRun Start(const fs::path& dataDir, const std::string& limit, const fs::path& picture)
{
    GameRun run;
    run.Result = AppTests::RunCommand(
        "env -u MARIGOLD_DATA_DIR SDL_VIDEODRIVER=dummy '" MARIGOLD_GAME_BINARY "' --headless --fast " +
        limit + " --data-dir '" + dataDir.string() + "' --screenshot '" + picture.string() + "'");
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    if (loaded != nullptr)
    {
        run.Picture.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    return run;
}

int32_t Channel(const SDL_Surface& s, int32_t x, int32_t y, int32_t c)
{
    return static_cast<const uint8_t*>(s.pixels)[y * s.pitch + x * 4 + c];
}

// The pixel (from the top left) is that colour, give or take a little.
bool Near(const SDL_Surface& s, int32_t x, int32_t y, uint32_t rgb)
{
    for (int32_t c = 0; c < 3; ++c)
    {
        if (std::abs(Channel(s, x, y, c) - int32_t((rgb >> (16 - 8 * c)) & 0xff)) > 8)
            return false;
    }
    return true;
}

// The mean over the pixels of the largest channel difference.
double MeanDifference(const SDL_Surface& a, const SDL_Surface& b)
{
    int64_t total = 0;
    for (int32_t y = 0; y < a.h; ++y)
    {
        for (int32_t x = 0; x < a.w; ++x)
        {
            int32_t d = 0;
            for (int32_t c = 0; c < 3; ++c)
                d = std::max(d, std::abs(Channel(a, x, y, c) - Channel(b, x, y, c)));
            total += d;
        }
    }
    return double(total) / (double(a.w) * a.h);
}

// The lines of the log that are not plain information.
std::vector<std::string> Problems(const std::string& log)
{
    std::vector<std::string> problems;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        for (const char* kind : {"Warning: ", "Error: ", "Exception: ", "Assert: "})
        {
            if (line.starts_with(kind))
                problems.push_back(line);
        }
    }
    return problems;
}

bool Has(const std::string& log, const std::string& text)
{
    return log.find(text) != std::string::npos;
}

TEST(FirstRunTest, TheFirstStartShowsTheLoadingScreenTheIntroOnceThenTheFirstTownWithItsObjective)
{
    TestSupport::TempDir dir;
    const GameRun loading = Start(dir.Path() / "loading", "--frames 3", dir.Path() / "loading.png");
    const GameRun intro = Start(dir.Path() / "intro", "--seconds 2.5", dir.Path() / "intro.png");
    const GameRun town = Start(dir.Path() / "town", "--seconds 12", dir.Path() / "town.png");
    const GameRun again = Start(dir.Path() / "town", "--seconds 2.5", dir.Path() / "again.png");
    for (const GameRun* run : {&loading, &intro, &town, &again})
    {
        ASSERT_EQ(run->Result.exitCode, 0) << run->Result.output;
        ASSERT_TRUE(run->Picture) << IMG_GetError();
        ASSERT_EQ(run->Picture->w, 540);
        ASSERT_EQ(run->Picture->h, 960);
    }

    // The loading screen: its sky, and the dark track of its progress bar.
    EXPECT_TRUE(Near(*loading.Picture, 20, 100, 0x9fd8f0));
    EXPECT_TRUE(Near(*loading.Picture, 400, 820, 0x24324a));
    // A new player, and the first town with the objective's flag and panel at the top right, seen
    // through the first hint's fade (its red flag and light panel darkened), and the hint: the
    // build button clear of the fade and the caption's bubble over it.
    EXPECT_TRUE(Has(town.Result.output, "Loaded from new user - 0")) << town.Result.output;
    EXPECT_TRUE(Near(*town.Picture, 236, 140, 0x6e4248)) << "the objective's flag";
    EXPECT_TRUE(Near(*town.Picture, 480, 145, 0x7b7f84)) << "the objective's panel";
    EXPECT_TRUE(Near(*town.Picture, 140, 760, 0x7cc26b)) << "the build button, clear of the fade";
    EXPECT_TRUE(Near(*town.Picture, 190, 600, 0xfff4dc)) << "the hint's caption";
    // The intro is a picture of its own; the next start loads the save and shows the town where
    // the first start showed the intro.
    EXPECT_GT(MeanDifference(*intro.Picture, *town.Picture), 25.0);
    EXPECT_TRUE(Has(again.Result.output, "Loaded from local save")) << again.Result.output;
    EXPECT_LT(MeanDifference(*again.Picture, *town.Picture), 8.0);
    EXPECT_GT(MeanDifference(*again.Picture, *intro.Picture), 25.0);

    for (const GameRun* run : {&loading, &intro, &town, &again})
        EXPECT_THAT(Problems(run->Result.output), testing::IsEmpty());
}

} // namespace
