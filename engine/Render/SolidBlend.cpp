#include "engine/Render/SolidBlend.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine
{

namespace
{
constexpr uint32_t kLanes = 0x00ff00ffu;

// What every pixel becomes: each channel d * keep / 255 + add (keepTop and addTop for the top
// byte), rounded down.
struct Weights
{
    uint32_t keep;
    uint32_t keepTop;
    uint32_t addRedBlue;  // red << 16 | blue
    uint32_t addTopGreen; // top << 16 | green
};

// Two channels at once, each in its own 16 bits: every lane's x * keep / 255, rounded down.
// x / 255 == (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255, and no lane carries into the next.
inline uint32_t KeepLanes(uint32_t lanes, uint32_t keepHigh, uint32_t keepLow)
{
    const uint32_t x = (lanes & 0xffff0000u) * keepHigh + (lanes & 0xffffu) * keepLow;
    return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t BlendPixel(uint32_t p, const Weights& w)
{
    const uint32_t redBlue = KeepLanes(p & kLanes, w.keep, w.keep) + w.addRedBlue;
    const uint32_t topGreen = KeepLanes((p >> 8) & kLanes, w.keepTop, w.keep) + w.addTopGreen;
    return redBlue | (topGreen << 8);
}

#if defined(__SSE2__)
// Four pixels at once, each channel in 16 bits of a vector, as BlendPixel does it.
inline __m128i KeepChannels(__m128i channels, __m128i keep, __m128i add)
{
    const __m128i x = _mm_mullo_epi16(channels, keep);
    const __m128i rounded = _mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8));
    return _mm_add_epi16(_mm_srli_epi16(rounded, 8), add);
}
#endif

void BlendRow(uint32_t* pixels, int32_t count, const Weights& w)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // Channels in memory order: blue, green, red, top.
    const auto keep = static_cast<int16_t>(w.keep);
    const auto keepTop = static_cast<int16_t>(w.keepTop);
    const auto red = static_cast<int16_t>(w.addRedBlue >> 16);
    const auto green = static_cast<int16_t>(w.addTopGreen & 0xffu);
    const auto blue = static_cast<int16_t>(w.addRedBlue & 0xffu);
    const auto top = static_cast<int16_t>(w.addTopGreen >> 16);
    const __m128i keeps = _mm_setr_epi16(keep, keep, keep, keepTop, keep, keep, keep, keepTop);
    const __m128i adds = _mm_setr_epi16(blue, green, red, top, blue, green, red, top);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4)
    {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i low = KeepChannels(_mm_unpacklo_epi8(p, zero), keeps, adds);
        const __m128i high = KeepChannels(_mm_unpackhi_epi8(p, zero), keeps, adds);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        pixels[i] = BlendPixel(pixels[i], w);
}
} // namespace

bool CanBlendSolid(const SDL_Surface& surface)
{
    const uint32_t format = surface.format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void BlendSolid(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color)
{
    if (!CanBlendSolid(surface))
        return;
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &bounds, &area))
        return;
    const bool alpha = surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    const uint32_t a = color.a;
    // An XRGB surface's top byte is written as 0, as SDL writes it.
    const Weights weights{255u - a, alpha ? 255u - a : 0u,
                          ((color.r * a / 255u) << 16) | (color.b * a / 255u),
                          ((alpha ? a : 0u) << 16) | (color.g * a / 255u)};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)
        return;
    auto* row = static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(area.y) * surface.pitch +
                static_cast<size_t>(area.x) * 4;
    for (int32_t y = 0; y < area.h; ++y, row += surface.pitch)
        BlendRow(reinterpret_cast<uint32_t*>(row), area.w, weights);
    if (SDL_MUSTLOCK(&surface))
        SDL_UnlockSurface(&surface);
}

} // namespace Engine
