#pragma once

#include "engine/Render/Color.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class Material;

// The three colours of recolourable art. Vector art marks its recolourable fills with three
// placeholder colours; before the art is rasterised, each placeholder is replaced by the palette
// colour of the same slot, and the colour's alpha becomes the fill's opacity (the fade).
//
// A palette material carries its palette as the twelve values of the palette-mask shader, per slot
// n = 1..3: "_ColorHSV_Hue_n" = (1 - hue) * 360, "_ColorHSV_Saturation_n" = saturation * 2,
// "_ColorHSV_Brightness_n" = value * 2 and "_MaskChannel_Fade_n" = 1 - alpha.
struct Palette
{
    static constexpr size_t Slots = 3;
    // The placeholder fills as the art writes them (matched without regard to case).
    static constexpr std::array<std::string_view, Slots> Placeholders = {"#ff00ff", "#00ffff", "#ffff00"};

    std::array<Color, Slots> colors = {Color::White(), Color::White(), Color::White()};

    // The colours as 8-bit RGBA, the form the art is rasterised with: equal keys give equal pixels.
    std::array<uint32_t, Slots> Key() const;

    // The palette held by a palette material, or nullopt when it has none of the shader values.
    static std::optional<Palette> FromMaterial(const Material& material);
    // Writes the palette as the shader values.
    static void WriteToMaterial(Material& material, const Palette& palette);

    // SVG text with every placeholder replaced: fill="#ff00ff" becomes fill="#rrggbb" (with
    // fill-opacity when the colour is not opaque), and likewise for stroke and stop-color; a
    // placeholder elsewhere (inside a style) only changes its colour.
    static std::string Apply(std::string_view svg, const Palette& palette);
    // Whether the text holds any placeholder.
    static bool HasPlaceholders(std::string_view svg);

    friend bool operator==(const Palette& a, const Palette& b) { return a.Key() == b.Key(); }
};

} // namespace Engine
