#include "engine/Render/Color.h"

#include <algorithm>

namespace Engine
{

void Color::RGBToHSV(Color color, float& h, float& s, float& v)
{
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    v = high;
    s = high > 0.0f ? range / high : 0.0f;
    if (range <= 0.0f)
    {
        h = 0.0f;
        return;
    }
    // Sixths of the colour circle from the dominant channel: red 0, green 2, blue 4.
    float sixths = 0.0f;
    if (high == color.r)
        sixths = (color.g - color.b) / range;
    else if (high == color.g)
        sixths = 2.0f + (color.b - color.r) / range;
    else
        sixths = 4.0f + (color.r - color.g) / range;
    h = sixths / 6.0f;
    if (h < 0.0f)
        h += 1.0f;
}

} // namespace Engine
