// A picture blended over a surface's pixels: the very bytes SDL's software renderer writes for the
// same blended copy.
#include "engine/Render/PictureBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace EngineTests
{
namespace
{

struct Surface
{
    SDL_Surface* surface;
    Surface(int32_t width, int32_t height, uint32_t format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format))
    {
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    uint32_t* Pixels() const { return static_cast<uint32_t*>(surface->pixels); }
    size_t Count() const { return static_cast<size_t>(surface->w) * surface->h; }
    std::vector<uint32_t> Copy() const { return {Pixels(), Pixels() + Count()}; }
};

struct CopyCase
{
    const char* name;
    uint32_t format;
    SDL_Rect to; // where the picture's part lands, within the 48 x 40 screen
    SDL_Rect part;
};

class PictureBlendTest : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(PictureBlendTest, WritesWhatSdlsSoftwareRendererWritesForABlendedCopy)
{
    const CopyCase& copy = GetParam();
    Surface picture(40, 30, SDL_PIXELFORMAT_ARGB8888);
    Surface ours(48, 40, copy.format);
    Surface sdl(48, 40, copy.format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             picture.surface->w, picture.surface->h);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::mt19937 random(11);
    for (int32_t round = 0; round < 40; ++round)
    {
        for (size_t i = 0; i < ours.Count(); ++i)
            ours.Pixels()[i] = sdl.Pixels()[i] = random();
        // Every alpha, clear and opaque runs among them, each with a colour at random.
        for (size_t i = 0; i < picture.Count(); ++i)
        {
            const uint32_t alpha = round % 4 == 0 ? (i / 8) % 2 * 255 : (i * 7 + round) % 256;
            picture.Pixels()[i] = (alpha << 24) | (random() & 0xffffffu);
        }
        ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, picture.Pixels(), picture.surface->pitch), 0);
        SDL_RenderCopy(renderer, texture, &copy.part, &copy.to);
        SDL_RenderFlush(renderer);
        const uint32_t* from = picture.Pixels() + copy.part.y * picture.surface->w + copy.part.x;
        Engine::BlendPicture(*ours.surface, copy.to, from, picture.surface->pitch);
        ASSERT_EQ(ours.Copy(), sdl.Copy()) << "round " << round;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureBlendTest,
    ::testing::Values(CopyCase{"ArgbWhole", SDL_PIXELFORMAT_ARGB8888, {4, 5, 40, 30}, {0, 0, 40, 30}},
                      CopyCase{"XrgbWhole", SDL_PIXELFORMAT_RGB888, {4, 5, 40, 30}, {0, 0, 40, 30}},
                      CopyCase{"XrgbAPartOfOddWidth", SDL_PIXELFORMAT_RGB888, {13, 2, 7, 19}, {9, 3, 7, 19}},
                      CopyCase{"ArgbOneColumn", SDL_PIXELFORMAT_ARGB8888, {47, 0, 1, 30}, {39, 0, 1, 30}}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(PictureBlendProbeTest, SdlHereBlendsAsTheDeviceDoesOnTheScreensFormats)
{
    // The device blends pictures itself only where this holds; on this machine it must, or the
    // frames would cost what SDL's blended copies cost.
    EXPECT_TRUE(Engine::SdlBlendsPicturesAsWeDo(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_TRUE(Engine::SdlBlendsPicturesAsWeDo(SDL_PIXELFORMAT_RGB888));
    EXPECT_FALSE(Engine::SdlBlendsPicturesAsWeDo(SDL_PIXELFORMAT_RGB565));
}

} // namespace
} // namespace EngineTests
