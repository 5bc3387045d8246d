#include "engine/Render/PictureBlend.h"

#include "engine/Render/SolidBlend.h"

#include <cstring>
#include <map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine
{

namespace
{
#if defined(__SSE2__)
// Two pixels' channels, each in 16 bits of a vector, blended between clear and opaque.
inline __m128i BlendChannels(__m128i s, __m128i d)
{
    // Each pixel's alpha in all four of its lanes; the source's top byte is weighted by 255.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i sourceWeight = _mm_or_si128(alpha, _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255));
    const __m128i keep = _mm_xor_si128(alpha, _mm_set1_epi16(255));
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sourceWeight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
}

// Four source pixels over four destination pixels.
inline __m128i BlendFour(__m128i s, __m128i d)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
    const __m128i low = BlendChannels(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = BlendChannels(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i out = _mm_packus_epi16(low, high);
    out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, out));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

void BlendRow(uint32_t* to, const uint32_t* from, int32_t count)
{
    // Four pixels at a time; four clear ones leave the row alone and four opaque ones are copied.
    int32_t i = 0;
    for (; i + 4 <= count; i += 4)
    {
        auto* at = reinterpret_cast<__m128i*>(to + i);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128()));
        if (clear == 0xffff)
            continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srai_epi32(s, 24), _mm_set1_epi32(-1))) == 0xffff)
            _mm_storeu_si128(at, s);
        else
            _mm_storeu_si128(at, BlendFour(s, _mm_loadu_si128(at)));
    }
    // The last one to three pixels, padded with clear ones that leave their places alone.
    if (i < count)
    {
        alignas(16) uint32_t s[4] = {0, 0, 0, 0};
        alignas(16) uint32_t d[4] = {0, 0, 0, 0};
        for (int32_t k = 0; k < count - i; ++k)
        {
            s[k] = from[i + k];
            d[k] = to[i + k];
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(d),
                        BlendFour(_mm_load_si128(reinterpret_cast<const __m128i*>(s)),
                                  _mm_load_si128(reinterpret_cast<const __m128i*>(d))));
        for (int32_t k = 0; k < count - i; ++k)
            to[i + k] = d[k];
    }
}
#else
inline uint32_t BlendPixel(uint32_t s, uint32_t d)
{
    const uint32_t a = s >> 24;
    if (a == 0)
        return d;
    if (a == 255)
        return s;
    uint32_t out = 0;
    for (uint32_t shift = 0; shift < 32; shift += 8)
    {
        const uint32_t weight = shift == 24 ? 255 : a;
        out |= ((((s >> shift) & 0xffu) * weight >> 8) + (((d >> shift) & 0xffu) * (255 - a) >> 8)) << shift;
    }
    return out;
}

void BlendRow(uint32_t* to, const uint32_t* from, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        to[i] = BlendPixel(from[i], to[i]);
}
#endif

// Copies probe over a surface of format with SDL's software renderer, through a streaming texture
// as the device keeps its pictures, and with BlendPicture: whether both wrote the same.
bool SameAsSdl(uint32_t format, SDL_Surface& probe)
{
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, probe.w, probe.h, 32, format);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, probe.w, probe.h, 32, format);
    SDL_Renderer* renderer = sdl != nullptr ? SDL_CreateSoftwareRenderer(sdl) : nullptr;
    SDL_Texture* texture = renderer != nullptr
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STREAMING, probe.w, probe.h)
                               : nullptr;
    bool same = false;
    if (texture != nullptr && ours != nullptr &&
        SDL_UpdateTexture(texture, nullptr, probe.pixels, probe.pitch) == 0)
    {
        // Destination pixels of every kind, top byte included.
        for (int32_t y = 0; y < probe.h; ++y)
        {
            auto* a = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch);
            auto* b = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch);
            for (int32_t x = 0; x < probe.w; ++x)
                a[x] = b[x] =
                    (static_cast<uint32_t>(x * 2654435761u) >> 3) ^ (static_cast<uint32_t>(y) * 0x9e3779b9u);
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        const SDL_Rect whole{0, 0, probe.w, probe.h};
        BlendPicture(*ours, whole, static_cast<const uint32_t*>(probe.pixels), probe.pitch);
        same = true;
        for (int32_t y = 0; y < probe.h && same; ++y)
            same =
                std::memcmp(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch,
                            static_cast<uint8_t*>(ours->pixels) + y * ours->pitch, size_t(probe.w) * 4) == 0;
    }
    if (texture != nullptr)
        SDL_DestroyTexture(texture);
    if (renderer != nullptr)
        SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
    return same;
}
} // namespace

void BlendPicture(SDL_Surface& surface, const SDL_Rect& rect, const uint32_t* from, int32_t fromPitch)
{
    if (!CanBlendSolid(surface) || rect.w <= 0 || rect.h <= 0)
        return;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)
        return;
    auto* row = static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(rect.y) * surface.pitch +
                static_cast<size_t>(rect.x) * 4;
    const auto* source = reinterpret_cast<const uint8_t*>(from);
    // The rows a few ahead are fetched meanwhile: a part of a picture, as of the screen, is a short
    // run of each of its rows, far apart, and the blend waits mostly on them.
    constexpr int32_t Ahead = 3;
    for (int32_t y = 0; y < rect.h; ++y, row += surface.pitch, source += fromPitch)
    {
        if (y + Ahead < rect.h)
        {
            PrefetchRun(source + static_cast<ptrdiff_t>(Ahead) * fromPitch, rect.w);
            PrefetchRun(row + static_cast<ptrdiff_t>(Ahead) * surface.pitch, rect.w);
        }
        BlendRow(reinterpret_cast<uint32_t*>(row), reinterpret_cast<const uint32_t*>(source), rect.w);
    }
    if (SDL_MUSTLOCK(&surface))
        SDL_UnlockSurface(&surface);
}

bool SdlBlendsPicturesAsWeDo(uint32_t format)
{
    static std::map<uint32_t, bool> known;
    if (!CanBlendOnto(format))
        return false;
    if (const auto it = known.find(format); it != known.end())
        return it->second;
    bool same = false;
    // Every alpha along the rows, colours and their mix varying down the columns, and widths that
    // are not a multiple of four.
    if (SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 259, 24, 32, SDL_PIXELFORMAT_ARGB8888))
    {
        for (int32_t y = 0; y < probe->h; ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(probe->pixels) + y * probe->pitch);
            for (int32_t x = 0; x < probe->w; ++x)
            {
                const auto colour =
                    static_cast<uint32_t>((x + 1) * 0x01f3a5u + static_cast<uint32_t>(y) * 0x4b1d3fu);
                row[x] = (static_cast<uint32_t>(x % 256) << 24) | (colour & 0xffffffu);
            }
        }
        same = SameAsSdl(format, *probe);
        SDL_FreeSurface(probe);
    }
    known[format] = same;
    return same;
}

} // namespace Engine
