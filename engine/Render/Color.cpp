/*
 * Converts colours between RGB, hue-saturation-value and packed bytes. Hue is worked in sixths of
 * the colour circle both ways; the way back gives an opaque colour, since HSV carries no opacity.
 */
#include "engine/Render/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Color::RGBToHSV(Color color, float& h, float& s, float& v)
{
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    v = high;
    s = high > 0.0f ? range / high : 0.0f;
    // A grey has no dominant channel, and its zero range would be divided by below.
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
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, so h goes from -0.083
    // to 0.917.
    if (h < 0.0f)
        h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v)
{
    h -= std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    const float sixths = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above; the modulo brings its sector 6 back to
    // 0.
    const int sector = static_cast<int>(sixths) % 6;
    const float f = sixths - std::floor(sixths);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector)
    {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

uint8_t Color::ToByte(float channel)
{
    if (!(channel > 0.0f)) // also NaN
        return 0;
    if (channel >= 1.0f)
        return 255;
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

uint32_t Color::ToRGBA32() const
{
    return (uint32_t{ToByte(r)} << 24) | (uint32_t{ToByte(g)} << 16) | (uint32_t{ToByte(b)} << 8) | ToByte(a);
}

} // namespace Engine
