#pragma once

// Engine-internal: a picture's pixels blended over a rectangle of a surface's pixels (game code
// does not use this header).

#include <SDL.h>

#include <cstdint>

namespace Engine
{

// Blends ARGB8888 pixels over rect of a surface that CanBlendSolid takes (rect within the
// surface): from is the picture's pixel that lands on rect's top-left corner, fromPitch the bytes
// of the picture's rows. These are the very bytes SDL's software renderer writes on this machine for
// a blended copy without colour or alpha modulation (see SdlBlendsPicturesAsWeDo), several times
// faster. A pixel of alpha a over d: clear (a = 0) leaves d, opaque (a = 255) replaces it, and
// between, each colour channel becomes (s * a >> 8) + (d * (255 - a) >> 8) and the top byte
// (a * 255 >> 8) + (d * (255 - a) >> 8).
void BlendPicture(SDL_Surface& surface, const SDL_Rect& rect, const uint32_t* from, int32_t fromPitch);

// Whether SDL's software renderer blends a copied picture onto a surface of this pixel format
// exactly as BlendPicture does: tried once per format on a probe of every alpha (another build of
// SDL, or another processor, may round otherwise; then the copies are left to SDL). Main thread only.
bool SdlBlendsPicturesAsWeDo(uint32_t format);

} // namespace Engine
