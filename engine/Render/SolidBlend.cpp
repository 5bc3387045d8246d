#include "engine/Render/SolidBlend.h"

#include <cstdint>

namespace Engine
{

namespace
{
constexpr uint32_t kLanes = 0x00ff00ffu;

// Two channels at once, each in its own 16 bits: every lane's x * keep / 255, rounded down.
// x / 255 == (x + 1 + (x >> 8)) >> 8 for every x up to 255 * 255, and no lane carries into the next.
inline uint32_t KeepLanes(uint32_t lanes, uint32_t keep)
{
    const uint32_t x = lanes * keep;
    return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

inline uint32_t BlendPixel(uint32_t p, uint32_t keep, uint32_t addRedBlue, uint32_t addAlphaGreen,
                           uint32_t alphaGreenMask)
{
    const uint32_t redBlue = KeepLanes(p & kLanes, keep) + addRedBlue;
    const uint32_t alphaGreen = (KeepLanes((p >> 8) & kLanes, keep) & alphaGreenMask) + addAlphaGreen;
    return redBlue | (alphaGreen << 8);
}

void BlendRow(uint32_t* __restrict pixels, int32_t count, uint32_t keep, uint32_t addRedBlue,
              uint32_t addAlphaGreen, uint32_t alphaGreenMask)
{
    // Blocks of a fixed size, which the compiler turns into vector instructions, then the rest.
    constexpr int32_t Block = 8;
    int32_t i = 0;
    for (; i + Block <= count; i += Block)
    {
        for (int32_t j = 0; j < Block; ++j)
            pixels[i + j] = BlendPixel(pixels[i + j], keep, addRedBlue, addAlphaGreen, alphaGreenMask);
    }
    for (; i < count; ++i)
        pixels[i] = BlendPixel(pixels[i], keep, addRedBlue, addAlphaGreen, alphaGreenMask);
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
    const uint32_t keep = 255u - a;
    const uint32_t addRedBlue = ((color.r * a / 255u) << 16) | (color.b * a / 255u);
    // An XRGB surface's top byte is written as 0, as SDL writes it.
    const uint32_t addAlphaGreen = ((alpha ? a : 0u) << 16) | (color.g * a / 255u);
    const uint32_t alphaGreenMask = alpha ? kLanes : 0x000000ffu;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0)
        return;
    auto* row = static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(area.y) * surface.pitch +
                static_cast<size_t>(area.x) * 4;
    for (int32_t y = 0; y < area.h; ++y, row += surface.pitch)
        BlendRow(reinterpret_cast<uint32_t*>(row), area.w, keep, addRedBlue, addAlphaGreen, alphaGreenMask);
    if (SDL_MUSTLOCK(&surface))
        SDL_UnlockSurface(&surface);
}

} // namespace Engine
