// The device's own blends onto the software renderer's screen beside SDL's, on the same pixels:
// a picture with soft edges (an anti-aliased figure: clear corners, an opaque middle, a rim in
// between) blended at its own size onto an XRGB screen, by BlendPicture and by SDL's software
// renderer copying the same streaming texture; and a translucent fill, by BlendSolid and by SDL.
// Arguments: the picture's (or the fill's) width and height in pixels.
#include "engine/Render/PictureBlend.h"
#include "engine/Render/SolidBlend.h"

#include <SDL.h>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>

namespace
{

constexpr int32_t kScreenWidth = 540;
constexpr int32_t kScreenHeight = 960;

struct Screen
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Screen() { SDL_FillRect(surface, nullptr, 0x406080); }
    ~Screen()
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

// Where a picture of that size lands: inside the screen, off its corner where it fits.
SDL_Rect Place(int32_t width, int32_t height)
{
    return {std::min(100, kScreenWidth - width), std::min(200, kScreenHeight - height), width, height};
}

// An ellipse filling the picture, opaque inside, fading to clear over its outer three pixels.
SDL_Surface* SoftPicture(int32_t width, int32_t height)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int32_t y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int32_t x = 0; x < width; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
            const float inside =
                (1.0f - std::sqrt(dx * dx + dy * dy)) * static_cast<float>(std::min(width, height)) / 6.0f;
            const auto alpha = static_cast<uint32_t>(std::clamp(inside, 0.0f, 1.0f) * 255.0f);
            row[x] = (alpha << 24) | 0xc08040u;
        }
    }
    return picture;
}

void BM_BlendPictureOurs(benchmark::State& state)
{
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    Screen screen;
    SDL_Surface* picture = SoftPicture(width, height);
    const SDL_Rect at = Place(width, height);
    for (auto _ : state)
        Engine::BlendPicture(*screen.surface, at, static_cast<const uint32_t*>(picture->pixels),
                             picture->pitch);
    state.SetItemsProcessed(state.iterations() * width * height);
    SDL_FreeSurface(picture);
}

void BM_BlendPictureSdl(benchmark::State& state)
{
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    Screen screen;
    SDL_Surface* picture = SoftPicture(width, height);
    SDL_Texture* texture = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect at = Place(width, height);
    for (auto _ : state)
    {
        SDL_RenderCopy(screen.renderer, texture, nullptr, &at);
        SDL_RenderFlush(screen.renderer);
    }
    state.SetItemsProcessed(state.iterations() * width * height);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}

void BM_BlendFillOurs(benchmark::State& state)
{
    Screen screen;
    const SDL_Rect at{0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state)
        Engine::BlendSolid(*screen.surface, at, SDL_Color{36, 50, 74, 140});
    state.SetItemsProcessed(state.iterations() * at.w * at.h);
}

void BM_BlendFillSdl(benchmark::State& state)
{
    Screen screen;
    SDL_SetRenderDrawBlendMode(screen.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(screen.renderer, 36, 50, 74, 140);
    const SDL_Rect at{0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state)
    {
        SDL_RenderFillRect(screen.renderer, &at);
        SDL_RenderFlush(screen.renderer);
    }
    state.SetItemsProcessed(state.iterations() * at.w * at.h);
}

// An odd piece, a tile's piece, a figure, a panel and the whole screen.
void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"w", "h"})
        ->Args({13, 17})
        ->Args({16, 16})
        ->Args({40, 56})
        ->Args({240, 160})
        ->Args({kScreenWidth, kScreenHeight});
}

BENCHMARK(BM_BlendPictureOurs)->Apply(Sizes);
BENCHMARK(BM_BlendPictureSdl)->Apply(Sizes);
BENCHMARK(BM_BlendFillOurs)->Apply(Sizes);
BENCHMARK(BM_BlendFillSdl)->Apply(Sizes);

} // namespace
