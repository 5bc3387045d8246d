#pragma once

#include <cstdint>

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
    // The opaque colour of a hue (wrapped into [0, 1)), saturation and value (clamped to [0, 1]).
    static Color HSVToRGB(float h, float s, float v);
    // From 8-bit channels; and a channel in [0, 1] to 8 bits, rounded and clamped.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // From a 0xRRGGBB number, with an opacity.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f)
    {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static uint8_t ToByte(float channel);
    // The four channels as 8-bit values packed 0xRRGGBBAA.
    uint32_t ToRGBA32() const;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace Engine
