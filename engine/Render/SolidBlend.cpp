#include "engine/Render/SolidBlend.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine
{

namespace
{
// What every pixel becomes, channel by channel in memory order (blue, green, red, top byte):
// d * keep / 255 + add, rounded down.
struct Weights
{
    std::array<uint16_t, 4> keep;
    std::array<uint16_t, 4> add;
};

// x / 255 rounded down, for every x up to 255 * 255, without a division.
inline uint32_t Div255(uint32_t x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

inline uint32_t BlendPixel(uint32_t p, const Weights& w)
{
    uint32_t out = 0;
    for (uint32_t c = 0; c < 4; ++c)
        out |= (Div255(((p >> (8 * c)) & 0xffu) * w.keep[c]) + w.add[c]) << (8 * c);
    return out;
}

#if defined(__SSE2__)
// Two pixels' channels, each in 16 bits of a vector, as BlendPixel does them.
inline __m128i BlendChannels(__m128i channels, __m128i keep, __m128i add)
{
    const __m128i x = _mm_mullo_epi16(channels, keep);
    const __m128i quotient =
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(quotient, add);
}

__m128i Twice(const std::array<uint16_t, 4>& channels)
{
    const auto at = [&](size_t c) { return static_cast<int16_t>(channels[c]); };
    return _mm_setr_epi16(at(0), at(1), at(2), at(3), at(0), at(1), at(2), at(3));
}
#endif

void BlendRow(uint32_t* pixels, int32_t count, const Weights& w)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, then the rest one by one.
    const __m128i keep = Twice(w.keep);
    const __m128i add = Twice(w.add);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4)
    {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i low = BlendChannels(_mm_unpacklo_epi8(p, zero), keep, add);
        const __m128i high = BlendChannels(_mm_unpackhi_epi8(p, zero), keep, add);
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i)
        pixels[i] = BlendPixel(pixels[i], w);
}
} // namespace

bool CanBlendOnto(uint32_t format)
{
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

bool CanBlendSolid(const SDL_Surface& surface)
{
    return CanBlendOnto(surface.format->format);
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
    const auto a = static_cast<uint16_t>(color.a);
    const auto keep = static_cast<uint16_t>(255 - a);
    const auto times = [a](uint8_t channel) { return static_cast<uint16_t>(channel * a / 255); };
    // An ARGB surface's alpha becomes d * keep / 255 + a; an XRGB surface's top byte is written as
    // 0, as SDL writes it.
    const Weights weights{{keep, keep, keep, alpha ? keep : uint16_t{0}},
                          {times(color.b), times(color.g), times(color.r), alpha ? a : uint16_t{0}}};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)
        return;
    auto* row = static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(area.y) * surface.pitch +
                static_cast<size_t>(area.x) * 4;
    // The rows a few ahead are fetched meanwhile (see BlendPicture).
    constexpr int32_t Ahead = 3;
    for (int32_t y = 0; y < area.h; ++y, row += surface.pitch)
    {
        if (y + Ahead < area.h)
            PrefetchRun(row + static_cast<ptrdiff_t>(Ahead) * surface.pitch, area.w);
        BlendRow(reinterpret_cast<uint32_t*>(row), area.w, weights);
    }
    if (SDL_MUSTLOCK(&surface))
        SDL_UnlockSurface(&surface);
}

} // namespace Engine
