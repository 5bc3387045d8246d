/*
 * Finds and opens fonts, and breaks text into measured lines for drawing. TextLayout::Update
 * drives the work: it resolves the font name, lets the library switch to the fallback for missing
 * glyphs, settles a pixel size and then breaks the text. Best fit searches for that size by laying
 * the text out repeatedly, with a small cache of widths to make this cheap. Lines are byte ranges
 * into the caller's text, not copies, so they mean something only beside that same text. The font
 * index must be chosen before any breaking or measuring, since both use it.
 */
#include "engine/Render/Text.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace Engine
{

namespace
{
// The next code point of UTF-8 text at at (advancing it); U+FFFD for a broken sequence.
uint32_t NextCodePoint(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The caller must pass at below text.size(). At least one byte is consumed even when the text
    // is broken, so loops over the text end.
    const uint8_t first = byte(at++);
    if (first < 0x80)
        return first;
    size_t extra = 0;
    uint32_t cp = 0;
    if ((first & 0xe0) == 0xc0)
    {
        extra = 1;
        cp = first & 0x1f;
    }
    else if ((first & 0xf0) == 0xe0)
    {
        extra = 2;
        cp = first & 0x0f;
    }
    else if ((first & 0xf8) == 0xf0)
    {
        extra = 3;
        cp = first & 0x07;
    }
    else
        return 0xfffd;
    for (size_t i = 0; i < extra; ++i)
    {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if (at >= text.size() || (byte(at) & 0xc0) != 0x80)
            return 0xfffd;
        // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        cp = (cp << 6) | (byte(at++) & 0x3f);
    }
    return cp;
}

int32_t ClampPixels(float pixels)
{
    // Written as a negation so that NaN also gives 1. Otherwise 12.5 rounds to 13 and 9000 is cut
    // to 512.
    if (!(pixels >= 1.0f))
        return 1;
    return static_cast<int32_t>(std::min(std::lround(pixels), static_cast<long>(FontLibrary::MaxPixelSize)));
}
} // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary()
{
    CloseAll();
}

// The order is the priority: the first folder holding the file wins, so the game's own data comes
// before the system fonts.
std::vector<std::filesystem::path> FontLibrary::SearchFolders()
{
    return {Resources::DataDir() / "Fonts", "/usr/share/fonts/truetype/quicksand",
            "/usr/share/fonts/truetype/dejavu"};
}

// Returns a position in m_Files. That list only grows, so an index once given stays valid, even
// after CloseAll.
int32_t FontLibrary::FindFile(std::string_view stem)
{
    for (size_t i = 0; i < m_Files.size(); ++i)
    {
        if (m_Files[i].name == stem)
            return static_cast<int32_t>(i);
    }
    // The stem must be a plain file name, so that the lookup cannot leave the search folders.
    if (stem.empty() || stem.find_first_of("/\\") != std::string_view::npos || stem == "." || stem == "..")
        return -1;
    for (const std::filesystem::path& folder : SearchFolders())
    {
        for (const char* extension : {".ttf", ".otf"})
        {
            std::filesystem::path candidate = folder / (std::string(stem) + extension);
            // With an error code, a missing or unreadable folder counts as not found instead of
            // throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error))
            {
                m_Files.push_back({std::string(stem), std::move(candidate)});
                return static_cast<int32_t>(m_Files.size() - 1);
            }
        }
    }
    return -1;
}

int32_t FontLibrary::FallbackIndex()
{
    // A failed lookup is stored as -1, which differs from -2, so the folders are searched only
    // once.
    if (m_Fallback == -2)
        m_Fallback = FindFile(FallbackFontName);
    return m_Fallback;
}

int32_t FontLibrary::Resolve(std::string_view name)
{
    // Results are kept under the full name, failures included, so a name is searched for, and its
    // error logged, only once.
    for (const auto& [known, index] : m_Resolved)
    {
        if (known == name)
            return index;
    }
    // "Fonts/Quicksand-Bold.ttf" becomes "Quicksand-Bold.ttf" and then "Quicksand-Bold". A leading
    // dot is not taken for an extension, and "Fonts/" leaves nothing, which leads to the default
    // font.
    std::string_view stem =
        name.substr(name.find_last_of('/') == std::string_view::npos ? 0 : name.find_last_of('/') + 1);
    const size_t dot = stem.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        stem = stem.substr(0, dot);
    int32_t index = stem.empty() ? -1 : FindFile(stem);
    if (index < 0)
    {
        if (m_Default == -2)
            m_Default = FindFile(DefaultFontName);
        index = m_Default >= 0 ? m_Default : FallbackIndex();
        if (index < 0)
            Debug::LogError("No font found for '" + std::string(name) + "': neither " +
                            std::string(DefaultFontName) + " nor " + std::string(FallbackFontName) +
                            " is installed");
    }
    m_Resolved.emplace_back(std::string(name), index);
    return index;
}

// The reference points into m_Files, so use it before another lookup can add a file and move the
// elements. An index out of range gives a shared empty path.
const std::filesystem::path& FontLibrary::FilePath(int32_t fontIndex) const
{
    static const std::filesystem::path none;
    return fontIndex >= 0 && static_cast<size_t>(fontIndex) < m_Files.size()
               ? m_Files[static_cast<size_t>(fontIndex)].path
               : none;
}

// The library keeps ownership of the font returned. A later call may close it to make room, so
// fetch it again for each use instead of storing it.
TTF_Font* FontLibrary::Get(int32_t fontIndex, int32_t pixelSize, int32_t outlinePixels)
{
    if (fontIndex < 0 || static_cast<size_t>(fontIndex) >= m_Files.size())
        return nullptr;
    // Clamped before the search, so that sizes 0 and 1 share one open font.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    outlinePixels = std::clamp(outlinePixels, 0, MaxPixelSize / 4);
    // A counter of calls, not of frames, so two fonts used in the same frame still have an order.
    ++m_UseClock;
    for (Open& open : m_Open)
    {
        if (open.fontIndex == fontIndex && open.pixelSize == pixelSize && open.outlinePixels == outlinePixels)
        {
            open.lastUse = m_UseClock;
            return open.font;
        }
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        return nullptr;
    TTF_Font* font = TTF_OpenFont(m_Files[static_cast<size_t>(fontIndex)].path.c_str(), pixelSize);
    if (font == nullptr)
    {
        Debug::LogError("Cannot open font " + m_Files[static_cast<size_t>(fontIndex)].path.string() + ": " +
                        TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outlinePixels > 0)
        TTF_SetFontOutline(font, outlinePixels);
    // Room is made only after the new font has opened, so a failed open closes nothing. The new
    // font is not in the list yet and cannot be the one closed.
    if (m_Open.size() >= MaxOpenFonts)
    {
        auto oldest = std::min_element(m_Open.begin(), m_Open.end(),
                                       [](const Open& a, const Open& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        m_Open.erase(oldest);
    }
    m_Open.push_back({fontIndex, pixelSize, outlinePixels, font, m_UseClock});
    return font;
}

int32_t FontLibrary::FontFor(int32_t fontIndex, std::string_view utf8)
{
    int32_t chosen = fontIndex;
    // The size is used only to ask which glyphs exist, and that does not depend on it.
    TTF_Font* font = Get(fontIndex, 16);
    if (font == nullptr)
        return fontIndex;
    for (size_t at = 0; at < utf8.size();)
    {
        const uint32_t cp = NextCodePoint(utf8, at);
        // Control characters such as line breaks need no glyph and are not counted as missing.
        if (cp < 0x20 || TTF_GlyphIsProvided32(font, cp))
            continue;
        // The first character the font lacks moves the whole line to the fallback, if it has it.
        const int32_t fallback = FallbackIndex();
        // Opening the fallback cannot close font: it was the one used last, and the least recently
        // used goes first. After the switch chosen differs from fontIndex, so no second switch is
        // tried.
        TTF_Font* other =
            chosen == fontIndex && fallback >= 0 && fallback != fontIndex ? Get(fallback, 16) : nullptr;
        if (other != nullptr && TTF_GlyphIsProvided32(other, cp))
        {
            chosen = fallback;
            font = other;
            continue;
        }
        CountWithoutGlyph(cp, chosen);
    }
    return chosen;
}

void FontLibrary::CountWithoutGlyph(uint32_t codePoint, int32_t fontIndex)
{
    ++m_WithoutGlyph;
    // Every occurrence is counted, but a code point is logged once, whichever font lacked it.
    if (std::find(m_Reported.begin(), m_Reported.end(), codePoint) != m_Reported.end())
        return;
    m_Reported.push_back(codePoint);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", codePoint);
    Debug::LogWarning(std::string("Text: ") + hex + " has no glyph in " +
                      FilePath(fontIndex).filename().string() + " or the fallback; it is drawn as a box");
}

// Pointers handed out by Get are dead after this. The next Get opens the file again.
void FontLibrary::CloseAll()
{
    for (const Open& open : m_Open)
        TTF_CloseFont(open.font);
    m_Open.clear();
}

// A wanted outline never rounds away: 0.01 units at 40 pixels per unit is 0.4, which becomes 1
// pixel.
int32_t TextLayout::OutlineFor(const TextStyle& style, float pixelsPerUnit)
{
    return style.outlineWidth > 0.0f
               ? std::max(1, static_cast<int32_t>(std::lround(style.outlineWidth * pixelsPerUnit)))
               : 0;
}

int32_t TextLayout::Height() const
{
    return static_cast<int32_t>(m_Lines.size()) * m_LineSkip;
}

int32_t TextLayout::Measure(FontLibrary& fonts, int32_t fontIndex, int32_t pixelSize, std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    for (const Measured& kept : m_Measured)
    {
        if (kept.fontIndex == fontIndex && kept.pixelSize == pixelSize && kept.utf8 == utf8)
            return kept.width;
    }
    TTF_Font* font = fonts.Get(fontIndex, pixelSize);
    if (font == nullptr)
        return 0;
    // SDL_ttf needs a terminated string, which a view into a longer text is not. The member buffer
    // saves an allocation per call.
    m_Scratch.assign(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, m_Scratch.c_str(), &width, &height) != 0)
        return 0;
    // The list grows by one slot until it is full, and m_NextMeasured then points at the slot just
    // added. After that the oldest is overwritten. Both have to be reset together, as Invalidate
    // does.
    if (m_Measured.size() < MeasuredKept)
        m_Measured.emplace_back();
    Measured& kept = m_Measured[m_NextMeasured];
    m_NextMeasured = (m_NextMeasured + 1) % MeasuredKept;
    kept.fontIndex = fontIndex;
    kept.pixelSize = pixelSize;
    kept.width = width;
    kept.utf8.assign(utf8);
    return width;
}

void TextLayout::Break(FontLibrary& fonts, std::string_view text, int32_t pixelSize, float maxWidth,
                       bool wrap)
{
    m_Lines.clear();
    const auto addLine = [&](size_t begin, size_t end)
    {
        // Trailing spaces would count in the width and shift centred or right-aligned lines. The
        // '\r' comes from "\r\n" line ends.
        while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\r'))
            --end;
        const std::string_view line = text.substr(begin, end - begin);
        m_Lines.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin),
                           Measure(fonts, m_FontIndex, pixelSize, line), m_FontIndex});
    };
    size_t paragraph = 0;
    // The comparison includes the end, so text ending in a line break gets a last empty line, and
    // "a\n" gives two lines.
    while (paragraph <= text.size())
    {
        size_t paragraphEnd = text.find('\n', paragraph);
        if (paragraphEnd == std::string_view::npos)
            paragraphEnd = text.size();
        if (!wrap || maxWidth <= 0.0f)
            addLine(paragraph, paragraphEnd);
        else
        {
            size_t lineBegin = paragraph;
            size_t lastFit = std::string_view::npos; // end of the last word that fitted
            size_t at = paragraph;
            while (at <= paragraphEnd)
            {
                size_t wordEnd = at;
                while (wordEnd < paragraphEnd && text[wordEnd] != ' ')
                    ++wordEnd;
                // Measures the line from its start instead of adding up words, so spaces and
                // kerning are included.
                const int32_t width =
                    Measure(fonts, m_FontIndex, pixelSize, text.substr(lineBegin, wordEnd - lineBegin));
                // If each character is 10 pixels wide and maxWidth is 55, "aa bb cc" fits up to
                // "aa bb" (50) but not whole (80), so "cc" starts a new line. A single word that
                // is too wide has no lastFit and stays whole, sticking out.
                if (static_cast<float>(width) > maxWidth && lastFit != std::string_view::npos)
                {
                    addLine(lineBegin, lastFit);
                    lineBegin = at;
                    lastFit = std::string_view::npos;
                    continue; // measure this word again on the new line
                }
                lastFit = wordEnd;
                at = wordEnd;
                while (at < paragraphEnd && text[at] == ' ')
                    ++at;
                // Needed to end the loop, since at stays at paragraphEnd from here on.
                if (wordEnd >= paragraphEnd)
                    break;
            }
            addLine(lineBegin, paragraphEnd);
        }
        if (paragraphEnd >= text.size())
            break;
        paragraph = paragraphEnd + 1;
    }
}

// Replaces m_Lines with the layout for the size tried, whether it fits or not. A rectangle side of
// zero or less sets no limit on that axis.
bool TextLayout::Fits(FontLibrary& fonts, std::string_view text, int32_t pixelSize, Vector2 rectPixels,
                      bool wrap, float lineSpacing)
{
    Break(fonts, text, pixelSize, rectPixels.x, wrap);
    TTF_Font* font = fonts.Get(m_FontIndex, pixelSize);
    if (font == nullptr)
        return false;
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
    // Half a pixel of tolerance absorbs fractional rectangles: 60 pixels of lines fit a height of
    // 59.6 but not 59.4.
    if (rectPixels.y > 0.0f && skip * static_cast<float>(m_Lines.size()) > rectPixels.y + 0.5f)
        return false;
    if (rectPixels.x > 0.0f)
    {
        for (const Line& line : m_Lines)
        {
            // Wrapping alone does not guarantee the width, because an overlong word is left whole.
            if (static_cast<float>(line.width) > rectPixels.x + 0.5f)
                return false;
        }
    }
    return true;
}

bool TextLayout::Update(FontLibrary& fonts, std::string_view fontName, std::string_view text,
                        const TextStyle& style, Vector2 rectPixels, float pixelsPerUnit, uint64_t version)
{
    // Text, style and font name are not compared here, so the caller must pass a new version when
    // one of them changes. The pixel size is checked too, because a failed best fit can leave
    // lines behind.
    if (m_Valid && version == m_Version && rectPixels == m_RectPixels && pixelsPerUnit == m_PixelsPerUnit)
        return !m_Lines.empty() && m_PixelSize > 0;
    // Only the scale moved a little (a panel pulsing): the lines stand while their pixel size does,
    // and, wrapped, their width.
    if (m_Valid && version == m_Version && !style.bestFit && m_PixelSize > 0 &&
        ClampPixels(style.fontSize * pixelsPerUnit) == m_PixelSize &&
        (!style.wrap || rectPixels.x == m_RectPixels.x))
    {
        m_RectPixels = rectPixels;
        m_PixelsPerUnit = pixelsPerUnit;
        m_OutlinePixels = OutlineFor(style, pixelsPerUnit);
        return !m_Lines.empty();
    }
    // Recorded before the work starts, so a failed layout is remembered too and not tried again
    // every frame with the same input.
    m_Valid = true;
    m_Version = version;
    m_RectPixels = rectPixels;
    m_PixelsPerUnit = pixelsPerUnit;
    m_Lines.clear();
    m_PixelSize = 0;
    if (text.empty() || !(pixelsPerUnit > 0.0f))
        return false;
    const int32_t resolved = fonts.Resolve(fontName);
    if (resolved < 0)
        return false;
    // Fits and Break read m_FontIndex, so it has to be set before either runs.
    m_FontIndex = fonts.FontFor(resolved, text);
    const float spacing = style.lineSpacing > 0.0f ? style.lineSpacing : 1.0f;
    int32_t pixelSize = ClampPixels(style.fontSize * pixelsPerUnit);
    if (style.bestFit)
    {
        int32_t low = ClampPixels(std::min(style.minSize, style.maxSize) * pixelsPerUnit);
        int32_t high = ClampPixels(std::max(style.minSize, style.maxSize) * pixelsPerUnit);
        // The result when no size fits.
        pixelSize = low;
        // A binary search, which relies on larger sizes not fitting once a smaller one fails. From
        // 10 to 30 with 23 the largest that fits, it tries 20, 25, 22, 23 and 24 and keeps 23.
        while (low <= high)
        {
            const int32_t middle = low + (high - low) / 2;
            if (Fits(fonts, text, middle, rectPixels, style.wrap, spacing))
            {
                pixelSize = middle;
                low = middle + 1;
            }
            else
                high = middle - 1;
        }
    }
    TTF_Font* font = fonts.Get(m_FontIndex, pixelSize);
    if (font == nullptr)
        return false;
    // Needed even after best fit, because the last size tried may not be the one chosen.
    Break(fonts, text, pixelSize, rectPixels.x, style.wrap);
    // Set only once the lines are complete, so zero marks a layout that failed.
    m_PixelSize = pixelSize;
    m_LineSkip = std::max(1, static_cast<int32_t>(std::lround(TTF_FontLineSkip(font) * spacing)));
    m_OutlinePixels = OutlineFor(style, pixelsPerUnit);
    return !m_Lines.empty();
}

} // namespace Engine
