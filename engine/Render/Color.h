#pragma once

namespace Engine
{

// An RGBA colour, each channel in [0, 1].
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Hue, saturation and value of the RGB part, each in [0, 1] (hue 0 for greys).
    static void RGBToHSV(Color color, float& h, float& s, float& v);

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace Engine
