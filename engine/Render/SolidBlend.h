#pragma once

// Engine-internal: a translucent colour blended over a rectangle of a surface's pixels (game code
// does not use this header).

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace Engine
{

// Asks the processor to fetch a run of count pixels (its first and last cache lines: a run of a
// tile's width spans one or two) ahead of a blend that reads it.
inline void PrefetchRun(const void* pixels, int32_t count)
{
    __builtin_prefetch(pixels);
    __builtin_prefetch(static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(count) * 4 - 1);
}

// Whether BlendSolid can draw on a surface of this pixel format: 32-bit ARGB or XRGB pixels.
bool CanBlendOnto(uint32_t format);
bool CanBlendSolid(const SDL_Surface& surface);

// Blends color over rect of the surface (cut to the surface), to the very bytes SDL's software
// renderer writes for a blended filled rectangle, several times faster: each channel becomes
// d * (255 - a) / 255 + c * a / 255 (an ARGB surface's alpha d * (255 - a) / 255 + a), in whole
// numbers rounded down. Nothing is drawn on a surface CanBlendSolid refuses.
void BlendSolid(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

} // namespace Engine
