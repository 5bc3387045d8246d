// A translucent colour blended over a surface's pixels: the very bytes SDL's software renderer
// writes for the same blended fill.
#include "engine/Render/SolidBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace EngineTests
{
namespace
{

// Owns one 48 x 40 SDL surface. Copying is deleted because two owners would free it twice. The
// pointer is null if SDL could not make the surface, so tests check it before they read pixels.
struct Surface
{
    SDL_Surface* surface;
    explicit Surface(uint32_t format) : surface(SDL_CreateRGBSurfaceWithFormat(0, 48, 40, 32, format)) {}
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    uint32_t* Pixels() const { return static_cast<uint32_t*>(surface->pixels); }
    // Reads the pixels as one run, which needs rows without padding: 48 pixels of 4 bytes. The
    // 16-bit format below is therefore compared through its pitch instead.
    std::vector<uint32_t> Copy() const { return {Pixels(), Pixels() + surface->w * surface->h}; }
};

struct BlendCase
{
    const char* name;
    uint32_t format;
    SDL_Rect rect;
};

class SolidBlendTest : public ::testing::TestWithParam<BlendCase>
{
};

TEST_P(SolidBlendTest, WritesWhatSdlsSoftwareRendererWritesForABlendedFill)
{
    const BlendCase& blend = GetParam();
    Surface ours(blend.format);
    Surface sdl(blend.format);
    ASSERT_NE(ours.surface, nullptr);
    ASSERT_NE(sdl.surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
    ASSERT_NE(renderer, nullptr);
    // SDL's default draw mode overwrites the pixels; without this the reference would not be a
    // blend.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // A fixed seed gives the same rounds on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Rounds 0 and 1 use alpha 0 and 255, the two ends; the other 38 take it from the generator.
    // Both surfaces start each round with the same pixels, top byte included, as the comparison
    // covers whole words.
    for (int32_t round = 0; round < 40; ++round)
    {
        for (int32_t i = 0; i < ours.surface->w * ours.surface->h; ++i)
            ours.Pixels()[i] = sdl.Pixels()[i] = random();
        // Every alpha from the ends inwards, and colours at random.
        const auto alpha = static_cast<uint8_t>(round < 2 ? round * 255 : random());
        // Braces evaluate their values from left to right, so the order of the random channels is
        // fixed.
        const SDL_Color color{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                              static_cast<uint8_t>(random()), alpha};
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &blend.rect);
        // SDL may queue draw commands; the flush makes it write them before the surface is read.
        SDL_RenderFlush(renderer);
        Engine::BlendSolid(*ours.surface, blend.rect, color);
        ASSERT_EQ(ours.Copy(), sdl.Copy()) << "alpha " << int(alpha);
    }
    SDL_DestroyRenderer(renderer);
}

// The third rectangle sticks out on three sides and clips to rows 30 to 39 across the full width.
// The fourth leaves just column 47.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolidBlendTest,
    ::testing::Values(BlendCase{"ArgbInside", SDL_PIXELFORMAT_ARGB8888, {5, 3, 30, 20}},
                      BlendCase{"XrgbInside", SDL_PIXELFORMAT_RGB888, {5, 3, 30, 20}},
                      BlendCase{"ArgbOverTheEdges", SDL_PIXELFORMAT_ARGB8888, {-7, 30, 100, 50}},
                      BlendCase{"XrgbOneOddColumn", SDL_PIXELFORMAT_RGB888, {47, 0, 9, 40}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return info.param.name; });

TEST(SolidBlendFormatTest, OnlyThirtyTwoBitArgbAndXrgbSurfacesAreBlendedAndOthersLeftAlone)
{
    for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        EXPECT_TRUE(Engine::CanBlendSolid(*Surface(format).surface)) << SDL_GetPixelFormatName(format);
    for (const uint32_t format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565})
    {
        Surface other(format);
        ASSERT_NE(other.surface, nullptr);
        // A known fill, so that a changed byte shows.
        SDL_FillRect(other.surface, nullptr, 0x1234);
        const auto* bytes = static_cast<const uint8_t*>(other.surface->pixels);
        // Whole rows by pitch, which works for 16-bit and 32-bit pixels alike.
        const std::vector<uint8_t> before(bytes, bytes + other.surface->pitch * other.surface->h);
        EXPECT_FALSE(Engine::CanBlendSolid(*other.surface)) << SDL_GetPixelFormatName(format);
        Engine::BlendSolid(*other.surface, {0, 0, 8, 8}, {255, 0, 0, 128});
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + before.size()), before)
            << SDL_GetPixelFormatName(format);
    }
}

} // namespace
} // namespace EngineTests
