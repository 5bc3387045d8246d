#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Render/Palette.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Engine
{

// The nine-slice border of a sprite, in sprite pixels from each edge.
struct SpriteBorder
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A picture to draw: vector art (SVG, rasterised at the size it is drawn) or a bitmap (PNG).
// Sprites are shared: loading the same resource path again gives the same sprite while anyone
// still holds it, and the textures made of it are released when the last holder lets it go.
//
// Vector art describes itself with attributes on its root element (all optional):
//   data-pivot="0.5 0"          the pivot, in fractions of the size from the bottom left (default
//                               the centre);
//   data-border="12 12 12 12"   the nine-slice border left, bottom, right, top, in sprite pixels;
//   data-ppu="100"              sprite pixels per world unit (default 100);
//   data-palette="#c0392b #ecf0f1 #2c3e50"  the colours the three palette placeholders take when
//                               the renderer's material carries no palette.
// The sprite's size in pixels is the root's width and height (or its viewBox).
class Sprite : public std::enable_shared_from_this<Sprite>
{
public:
    enum class Kind
    {
        Vector,
        Bitmap,
    };

    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // By resource path ("Art/Demo/Ship" finds data/Art/Demo/Ship.svg or .png); nullptr (with an
    // error line) when there is no such file or it cannot be read as a picture.
    static std::shared_ptr<Sprite> Load(std::string_view resourcePath);
    // Vector art from SVG text; nullptr (with an error line) when it has no usable size.
    static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svg);
    // A bitmap from encoded image bytes (PNG); nullptr when they cannot be decoded.
    static std::shared_ptr<Sprite> FromImageBytes(std::string name, const std::vector<uint8_t>& bytes);

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Unique among the sprites made in this run (never reused).
    uint32_t Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }
    Kind GetKind() const { return m_Kind; }

    Vector2 PixelSize() const { return m_PixelSize; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    // The size in world units.
    Vector2 Size() const { return m_PixelSize / m_PixelsPerUnit; }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    const SpriteBorder& Border() const { return m_Border; }
    void SetBorder(SpriteBorder border) { m_Border = border; }

    // Vector art: its text, whether it marks palette fills, and its own palette if it names one.
    const std::string& SvgText() const { return m_Svg; }
    bool IsRecolourable() const { return m_Recolourable; }
    const std::optional<Palette>& DefaultPalette() const { return m_DefaultPalette; }
    // Vector art rewritten to be drawn at exactly width x height pixels (stretched when the
    // aspect differs), with the palette's colours in place of the placeholders when given.
    std::string SvgForSize(int32_t width, int32_t height, const Palette* palette) const;
    // Bitmaps: the decoded pixels.
    SDL_Surface* Bitmap() const { return m_Bitmap; }

    // How many sprites were released so far; the texture caches compare it to know when to
    // sweep.
    static uint64_t ReleaseCount();
    // Sprites alive now.
    static size_t LiveCount();

private:
    Sprite(std::string name, Kind kind);

    uint32_t m_Id;
    std::string m_Name;
    Kind m_Kind;
    Vector2 m_PixelSize;
    float m_PixelsPerUnit = DefaultPixelsPerUnit;
    Vector2 m_Pivot{0.5f, 0.5f};
    SpriteBorder m_Border;
    std::string m_Svg;
    size_t m_RootEnd = 0; // where the root element's attributes end
    bool m_Recolourable = false;
    std::optional<Palette> m_DefaultPalette;
    SDL_Surface* m_Bitmap = nullptr;
};

using SpritePtr = std::shared_ptr<Sprite>;

// What the root element of SVG text says of its size and sprite attributes (tested on its own).
struct SvgRootInfo
{
    Vector2 size;
    std::optional<Vector2> pivot;
    std::optional<SpriteBorder> border;
    std::optional<float> pixelsPerUnit;
    std::optional<Palette> palette;
    size_t rootEnd = 0; // offset of the '>' (or "/>") that ends the root's start tag
    bool found = false; // a root element with a usable size
};
SvgRootInfo ParseSvgRoot(std::string_view svg);

} // namespace Engine
