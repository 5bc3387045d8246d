/*
 * Turns a size in pixels into a canvas scale, with 1 as the fallback for inputs that are not
 * positive.
 */
#include "engine/Gui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const
{
    if (UiScaleMode == ScaleMode::ConstantPixelSize)
        return ScaleFactor > 0.0f ? ScaleFactor : 1.0f;
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
        screenPixels.y <= 0.0f)
        return 1.0f;
    // Blending logarithms averages ratios: at match 0.5, twice the reference width and equal
    // height give 2^0.5, about 1.41.
    const float byWidth = std::log2(screenPixels.x / ReferenceResolution.x);
    const float byHeight = std::log2(screenPixels.y / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace Engine
