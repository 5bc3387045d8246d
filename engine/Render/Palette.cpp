/*
 * Converts a palette between three forms: colours, the float properties of a material, and the
 * text of an SVG. FromMaterial and WriteToMaterial are inverse mappings over one table of property
 * ids, so a change to a formula in one needs its counterpart in the other. HasPlaceholders and
 * Apply share one matcher for the placeholder colours, so they agree on what counts as one. Apply
 * works in a single pass, copying the text between matches and looking backwards from a match to
 * see which attribute it belongs to.
 */
#include "engine/Render/Palette.h"

#include "engine/Render/Material.h"

#include <cctype>
#include <cstdio>

namespace Engine
{

namespace
{
// The ids are filled by position in kSlotIds, so the order of these fields matters.
struct SlotIds
{
    int32_t fade;
    int32_t hue;
    int32_t saturation;
    int32_t brightness;
};

// Indexed from 0, while the property names count from 1: slot 0 holds the ids of the "_1" names.
// The hashes are computed at compile time.
constexpr std::array<SlotIds, Palette::Slots> kSlotIds = {{
    {Shader::PropertyToID("_MaskChannel_Fade_1"), Shader::PropertyToID("_ColorHSV_Hue_1"),
     Shader::PropertyToID("_ColorHSV_Saturation_1"), Shader::PropertyToID("_ColorHSV_Brightness_1")},
    {Shader::PropertyToID("_MaskChannel_Fade_2"), Shader::PropertyToID("_ColorHSV_Hue_2"),
     Shader::PropertyToID("_ColorHSV_Saturation_2"), Shader::PropertyToID("_ColorHSV_Brightness_2")},
    {Shader::PropertyToID("_MaskChannel_Fade_3"), Shader::PropertyToID("_ColorHSV_Hue_3"),
     Shader::PropertyToID("_ColorHSV_Saturation_3"), Shader::PropertyToID("_ColorHSV_Brightness_3")},
}};

// Only text is lowered, so word must already be lower case. The length test keeps the loop inside
// text.
bool EqualsNoCase(std::string_view text, size_t at, std::string_view word)
{
    if (at + word.size() > text.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
    {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    }
    return true;
}

// The placeholder slot starting at text[at], or -1. A longer hex run ("#ff00ff80") is no match.
int PlaceholderAt(std::string_view text, size_t at)
{
    for (size_t slot = 0; slot < Palette::Slots; ++slot)
    {
        const std::string_view word = Palette::Placeholders[slot];
        if (EqualsNoCase(text, at, word))
        {
            const size_t end = at + word.size();
            if (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end])))
                return -1;
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// The presentation attribute whose quoted value starts at text[valueAt] ("fill", "stroke",
// "stop-color"), as the name of its opacity attribute; empty when it is none of them.
std::string_view OpacityAttributeFor(std::string_view text, size_t valueAt)
{
    // A value needs at least an equals sign and a quote before it. In style="fill:#ff00ff" the
    // character before the colour is a colon, so the result is empty.
    if (valueAt < 2 || (text[valueAt - 1] != '"' && text[valueAt - 1] != '\''))
        return {};
    size_t end = valueAt - 1;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end == 0 || text[end - 1] != '=')
        return {};
    --end;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '-'))
        --begin;
    // The whole run of letters, digits and hyphens is compared, so "data-fill" is not taken for
    // "fill".
    const std::string_view name = text.substr(begin, end - begin);
    if (name == "fill")
        return "fill-opacity";
    if (name == "stroke")
        return "stroke-opacity";
    if (name == "stop-color")
        return "stop-opacity";
    return {};
}
} // namespace

std::array<uint32_t, Palette::Slots> Palette::Key() const
{
    return {colors[0].ToRGBA32(), colors[1].ToRGBA32(), colors[2].ToRGBA32()};
}

std::optional<Palette> Palette::FromMaterial(const Material& material)
{
    // One property is enough to make a palette; the others then read as 0, which for a missing
    // fade means full alpha.
    bool any = false;
    for (const SlotIds& ids : kSlotIds)
        any = any || material.HasProperty(ids.hue) || material.HasProperty(ids.saturation) ||
              material.HasProperty(ids.brightness) || material.HasProperty(ids.fade);
    if (!any)
        return std::nullopt;
    Palette palette;
    for (size_t slot = 0; slot < Slots; ++slot)
    {
        const SlotIds& ids = kSlotIds[slot];
        // Undoes WriteToMaterial: a hue of 0.25 is stored as 270 and comes back as 1 - 270 / 360 =
        // 0.25.
        Color color = Color::HSVToRGB(1.0f - material.GetFloat(ids.hue) / 360.0f,
                                      material.GetFloat(ids.saturation) * 0.5f,
                                      material.GetFloat(ids.brightness) * 0.5f);
        // A fade outside 0 to 1 is clamped: -0.5 would give alpha 1.5 and ends as 1.
        const float alpha = 1.0f - material.GetFloat(ids.fade);
        color.a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
        palette.colors[slot] = color;
    }
    return palette;
}

void Palette::WriteToMaterial(Material& material, const Palette& palette)
{
    for (size_t slot = 0; slot < Slots; ++slot)
    {
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        const Color color = palette.colors[slot];
        Color::RGBToHSV(color, h, s, v);
        material.SetFloat(kSlotIds[slot].fade, 1.0f - color.a);
        material.SetFloat(kSlotIds[slot].hue, (1.0f - h) * 360.0f);
        material.SetFloat(kSlotIds[slot].saturation, s * 2.0f);
        material.SetFloat(kSlotIds[slot].brightness, v * 2.0f);
    }
}

bool Palette::HasPlaceholders(std::string_view svg)
{
    for (size_t at = svg.find('#'); at != std::string_view::npos; at = svg.find('#', at + 1))
    {
        if (PlaceholderAt(svg, at) >= 0)
            return true;
    }
    return false;
}

std::string Palette::Apply(std::string_view svg, const Palette& palette)
{
    std::string out;
    // A colour is as long as the placeholder it replaces, so the text grows only by the opacity
    // attributes.
    out.reserve(svg.size() + 64);
    size_t copied = 0;
    for (size_t at = svg.find('#'); at != std::string_view::npos; at = svg.find('#', at + 1))
    {
        const int slot = PlaceholderAt(svg, at);
        if (slot < 0)
            continue;
        // Everything before copied is already dealt with; this adds the untouched text up to the
        // placeholder.
        out.append(svg.substr(copied, at - copied));
        const Color color = palette.colors[static_cast<size_t>(slot)];
        char hex[8];
        std::snprintf(hex, sizeof(hex), "#%02x%02x%02x", Color::ToByte(color.r), Color::ToByte(color.g),
                      Color::ToByte(color.b));
        out.append(hex);
        copied = at + Placeholders[static_cast<size_t>(slot)].size();
        const uint8_t alpha = Color::ToByte(color.a);
        const std::string_view opacity = OpacityAttributeFor(svg, at);
        // With alpha 128, fill="#ff00ff" becomes fill="#rrggbb" fill-opacity="0.5020", the last
        // quote being the one already in the text. Opaque colours add nothing.
        if (alpha < 255 && !opacity.empty() && copied < svg.size())
        {
            // Close the colour's value, add the opacity attribute, and let the original closing
            // quote end it.
            const char quote = svg[at - 1];
            char value[16];
            std::snprintf(value, sizeof(value), "%.4f", alpha / 255.0);
            out.push_back(quote);
            out.push_back(' ');
            out.append(opacity);
            out.push_back('=');
            out.push_back(quote);
            out.append(value);
        }
    }
    // The tail after the last placeholder, or the whole text when there was none.
    out.append(svg.substr(copied));
    return out;
}

} // namespace Engine
