#pragma once

#include "engine/Core/Vector2.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine
{

enum class TextAnchor : int32_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How a text looks. Sizes are in the text's local units (world units for a world-space text,
// canvas units for a GUI text); the drawing turns them into pixels through its camera and scale.
struct TextStyle
{
    float fontSize = 0.3f;    // the em size
    float lineSpacing = 1.0f; // times the font's line height
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false; // break lines at spaces to fit the rectangle's width
    // Best fit: instead of fontSize, the largest size from minSize to maxSize at which the text
    // fits its rectangle (minSize when none does).
    bool bestFit = false;
    float minSize = 0.1f;
    float maxSize = 0.3f;
    float outlineWidth = 0.0f; // 0: no outline
    Color outlineColor = Color::Black();
    Vector2 shadowOffset{0.0f, 0.0f};   // right and down, local units
    Color shadowColor = Color::Clear(); // alpha 0: no shadow
};

// The game's fonts: font names resolved to font files, and open fonts by file and pixel size.
//
// A name is a resource path or a file name without extension ("Fonts/DejaVuSans",
// "Quicksand-Bold"); its last element is looked up in data/Fonts and in the system font folders of
// the chosen family and of DejaVu. An empty or unknown name gives the default family; when a text
// has a character the chosen font lacks, the line is drawn with the DejaVu fallback.
class FontLibrary
{
public:
    static constexpr std::string_view DefaultFontName = "Quicksand-Bold";
    static constexpr std::string_view FallbackFontName = "DejaVuSans";
    static constexpr int32_t MaxPixelSize = 512;
    static constexpr size_t MaxOpenFonts = 48;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file index of a name, or -1 when no font can be found at all.
    int32_t Resolve(std::string_view name);
    // The fallback's index, or -1.
    int32_t FallbackIndex();
    // fontIndex, or the fallback when fontIndex lacks a character of the text. A character that
    // neither has is counted and, the first time, logged as a warning.
    int32_t FontFor(int32_t fontIndex, std::string_view utf8);
    // How many characters texts have been laid out with although no font has their glyph.
    int64_t CharactersWithoutGlyph() const { return m_WithoutGlyph; }
    // The open font of a file at a pixel size (clamped to 1..MaxPixelSize), or nullptr. With an
    // outline, a font of its own that draws the glyphs' outlines that many pixels wide (changing a
    // font's outline would throw its glyph cache away).
    TTF_Font* Get(int32_t fontIndex, int32_t pixelSize, int32_t outlinePixels = 0);
    const std::filesystem::path& FilePath(int32_t fontIndex) const;
    // Closes every open font (kept files stay known).
    void CloseAll();

    static std::vector<std::filesystem::path> SearchFolders();

private:
    struct File
    {
        std::string name;
        std::filesystem::path path;
    };
    struct Open
    {
        int32_t fontIndex;
        int32_t pixelSize;
        int32_t outlinePixels;
        TTF_Font* font;
        uint64_t lastUse;
    };
    int32_t FindFile(std::string_view stem);
    void CountWithoutGlyph(uint32_t codePoint, int32_t fontIndex);

    std::vector<File> m_Files;
    std::vector<std::pair<std::string, int32_t>> m_Resolved;
    std::vector<Open> m_Open;
    uint64_t m_UseClock = 0;
    int32_t m_Default = -2; // -2: not looked up yet
    int32_t m_Fallback = -2;
    int64_t m_WithoutGlyph = 0;
    std::vector<uint32_t> m_Reported;
};

// The lines of a text laid out for one pixel size, kept by its owner and redone only when the
// text, the style, the font or the pixel scale change.
class TextLayout
{
public:
    struct Line
    {
        uint32_t begin = 0;
        uint32_t length = 0;
        int32_t width = 0; // pixels
        int32_t fontIndex = -1;
    };

    // Lays the text out for a rectangle of rectPixels (width 0: unbounded), pixelsPerUnit being
    // the pixels per local unit; returns false when nothing can be drawn (no font, empty text).
    bool Update(FontLibrary& fonts, std::string_view fontName, std::string_view text, const TextStyle& style,
                Vector2 rectPixels, float pixelsPerUnit, uint64_t version);
    // Forget the layout (the font library went away).
    void Invalidate()
    {
        m_Valid = false;
        m_Measured.clear();
        m_NextMeasured = 0;
    }

    const std::vector<Line>& Lines() const { return m_Lines; }
    int32_t PixelSize() const { return m_PixelSize; }
    int32_t LineSkip() const { return m_LineSkip; }
    int32_t OutlinePixels() const { return m_OutlinePixels; }
    int32_t Height() const;

private:
    bool Fits(FontLibrary& fonts, std::string_view text, int32_t pixelSize, Vector2 rectPixels, bool wrap,
              float lineSpacing);
    void Break(FontLibrary& fonts, std::string_view text, int32_t pixelSize, float maxWidth, bool wrap);
    // The width in pixels of utf8 in a font at a pixel size; the last few widths are kept, so
    // that laying a text out again at the sizes it had (a best fit in a pulsing panel, whose
    // rectangle changes every frame) measures nothing anew.
    int32_t Measure(FontLibrary& fonts, int32_t fontIndex, int32_t pixelSize, std::string_view utf8);
    // The outline's width in whole pixels (0 without one).
    static int32_t OutlineFor(const TextStyle& style, float pixelsPerUnit);

    struct Measured
    {
        int32_t fontIndex = -1;
        int32_t pixelSize = 0;
        int32_t width = 0;
        std::string utf8;
    };
    static constexpr size_t MeasuredKept = 24;

    std::vector<Line> m_Lines;
    std::string m_Scratch;
    std::vector<Measured> m_Measured;
    size_t m_NextMeasured = 0;
    int32_t m_FontIndex = -1;
    int32_t m_PixelSize = 0;
    int32_t m_LineSkip = 0;
    int32_t m_OutlinePixels = 0;
    // What the layout was made for.
    bool m_Valid = false;
    uint64_t m_Version = 0;
    Vector2 m_RectPixels;
    float m_PixelsPerUnit = 0.0f;
};

} // namespace Engine
