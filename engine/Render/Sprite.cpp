/*
 * Turns SVG text or encoded image bytes into shared sprites, and rewrites a sprite's SVG for the
 * size it is drawn at. Load tries a cache of weak references first, then reads the file and passes
 * it to FromSvg or FromImageBytes; a separate queue of strong references keeps recent loads alive.
 * FromSvg depends on ParseSvgRoot, which reads the root's start tag and also finds the offset
 * where SvgForSize later inserts its attributes. The counters are atomic, but the cache and the
 * queue have no lock, so calls to Load must not overlap.
 */
#include "engine/Render/Sprite.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>

namespace Engine
{

namespace
{
// Incremented before it is read, so the first sprite gets id 1.
std::atomic<uint32_t> g_LastId{0};
std::atomic<uint64_t> g_Released{0};
std::atomic<size_t> g_Live{0};

// Loaded sprites by resource path; an entry outlives its sprite only until the next load.
std::map<std::string, std::weak_ptr<Sprite>, std::less<>>& Cache()
{
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static auto* cache = new std::map<std::string, std::weak_ptr<Sprite>, std::less<>>();
    return *cache;
}

// The last sprites loaded from files stay loaded after their last user lets go, until as many
// others were loaded: a clip that switches pictures, or hides one and shows it again, does not read
// it from disk each time.
constexpr size_t kKeptLoaded = 32;
std::deque<std::shared_ptr<Sprite>>& KeptLoaded()
{
    // Also never deleted, so the sprites still queued at exit are not destroyed by static
    // teardown, when SDL may already have shut down.
    static auto* kept = new std::deque<std::shared_ptr<Sprite>>();
    return *kept;
}

// The root element is looked for in this many leading characters.
constexpr size_t kRootSearchLimit = 64 * 1024;
constexpr size_t kMaxNumbers = 4;
// The largest width or height, in sprite pixels, that UsableSize accepts.
constexpr float kMaxPixels = 16384.0f;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

// Up to kMaxNumbers numbers separated by spaces or commas; a unit after a number ("24px") is
// skipped. Returns how many were read; stops at the first thing that is not a number.
size_t ParseNumbers(std::string_view text, float* out)
{
    // Numbers past the fourth are not read, so a list of five also returns 4. Callers compare the
    // count with the number they need and must not use entries of out beyond it.
    size_t count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (count < kMaxNumbers)
    {
        while (p < end && IsSpace(*p))
            ++p;
        if (p >= end)
            break;
        float value = 0.0f;
        const auto result = std::from_chars(p, end, value);
        // from_chars also accepts "inf" and "nan", which would spoil the size arithmetic, so they
        // end the list like any other text.
        if (result.ec != std::errc() || !std::isfinite(value))
            break;
        out[count++] = value;
        p = result.ptr;
        // The unit is dropped without converting the number: "24px" and "24pt" both give 24.
        while (p < end && std::isalpha(static_cast<unsigned char>(*p)))
            ++p;
    }
    return count;
}

std::optional<Color> ParseHexColor(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    uint32_t value = 0;
    const auto result = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // The whole text must be hex digits: from_chars stops at the first other character, as in
    // "#12x456", and the end check then refuses it.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits carry no alpha, so an opaque one is appended: "#c0392b" becomes 0xc0392bff, which
    // splits into c0, 39, 2b and ff.
    if (text.size() == 7)
        value = (value << 8) | 0xffu;
    return Color::FromBytes(static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value));
}

// All or nothing: one unreadable colour, too few or too many give nullopt, so a palette is never
// partly filled.
std::optional<Palette> ParsePalette(std::string_view text)
{
    Palette palette;
    size_t slot = 0;
    size_t at = 0;
    while (at < text.size())
    {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        size_t end = at;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        if (end == at)
            break;
        const std::optional<Color> color = ParseHexColor(text.substr(at, end - at));
        // The slot is checked before the write below, which keeps a surplus colour from being
        // stored past the end of the array.
        if (!color || slot >= Palette::Slots)
            return std::nullopt;
        palette.colors[slot++] = *color;
        at = end;
    }
    if (slot != Palette::Slots)
        return std::nullopt;
    return palette;
}

// Calls visit(name, value) for each attribute of the element whose attributes start at text[0]
// and end at the first unquoted '>'; returns the offset of that '>' (or of "/>"), or npos.
template <class Visit>
size_t ForEachAttribute(std::string_view text, Visit&& visit)
{
    size_t at = 0;
    while (at < text.size())
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at >= text.size())
            return std::string_view::npos;
        if (text[at] == '>' || (text[at] == '/' && at + 1 < text.size() && text[at + 1] == '>'))
            return at;
        const size_t nameBegin = at;
        while (at < text.size() && text[at] != '=' && text[at] != '>' &&
               !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const std::string_view name = text.substr(nameBegin, at - nameBegin);
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at >= text.size() || text[at] != '=')
        {
            if (name.empty())
                return std::string_view::npos;
            continue; // an attribute without a value
        }
        ++at;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return std::string_view::npos;
        const char quote = text[at++];
        // Only the same kind of quote closes the value, so a '>' or the other quote inside it does
        // not end the tag or the attribute.
        const size_t close = text.find(quote, at);
        if (close == std::string_view::npos)
            return std::string_view::npos;
        // Both views point into text, so a visitor that keeps them must copy them or make sure
        // that text outlives them.
        visit(name, text.substr(at, close - at));
        at = close + 1;
    }
    return std::string_view::npos;
}

bool UsableSize(Vector2 size)
{
    return size.x > 0.0f && size.y > 0.0f && size.x <= kMaxPixels && size.y <= kMaxPixels;
}
} // namespace

// The result may hold a pivot, border or palette even when found is false, so callers must test
// found before they use the rest.
SvgRootInfo ParseSvgRoot(std::string_view svg)
{
    SvgRootInfo info;
    const std::string_view head = svg.substr(0, kRootSearchLimit);
    size_t at = head.find("<svg");
    // Passes over longer element names that merely begin with "<svg": the next character must be
    // white space or '>'.
    while (at != std::string_view::npos && at + 4 < head.size() &&
           !std::isspace(static_cast<unsigned char>(head[at + 4])) && head[at + 4] != '>')
        at = head.find("<svg", at + 4);
    if (at == std::string_view::npos || at + 4 >= head.size())
        return info;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Vector2> viewBox;
    // The attributes get a search limit of their own, counted from the tag name, so a root that
    // starts late in the head is still read in full. Offsets returned here are relative to at + 4.
    const size_t end = ForEachAttribute(svg.substr(at + 4, kRootSearchLimit),
                                        [&](std::string_view name, std::string_view value)
                                        {
                                            float n[kMaxNumbers] = {};
                                            const size_t count = ParseNumbers(value, n);
                                            // An attribute with the wrong count of numbers is
                                            // ignored as if absent. When a usable one is repeated,
                                            // the last wins.
                                            if (name == "width" && count == 1)
                                                width = n[0];
                                            else if (name == "height" && count == 1)
                                                height = n[0];
                                            else if (name == "viewBox" && count == 4)
                                                viewBox = Vector2(n[2], n[3]);
                                            else if (name == "data-pivot" && count == 2)
                                                info.pivot = Vector2(n[0], n[1]);
                                            else if (name == "data-border" && count == 4)
                                                info.border =
                                                    SpriteBorder{std::max(0.0f, n[0]), std::max(0.0f, n[1]),
                                                                 std::max(0.0f, n[2]), std::max(0.0f, n[3])};
                                            else if (name == "data-ppu" && count == 1 && n[0] > 0.0f)
                                                info.pixelsPerUnit = n[0];
                                            else if (name == "data-palette")
                                                info.palette = ParsePalette(value);
                                        });
    if (end == std::string_view::npos || svg[at + 4 + end] == '/')
        return info; // no complete start tag, or an empty picture
    info.rootEnd = at + 4 + end;
    Vector2 size;
    // The root's own width and height win. With only one of them, the viewBox supplies the aspect:
    // width 200 and a viewBox of 100 by 50 give 200 by 100. The tests for a positive viewBox side
    // keep the division from being by zero.
    if (width && height)
        size = Vector2(*width, *height);
    else if (viewBox && width && viewBox->x > 0.0f)
        size = Vector2(*width, *width * viewBox->y / viewBox->x);
    else if (viewBox && height && viewBox->y > 0.0f)
        size = Vector2(*height * viewBox->x / viewBox->y, *height);
    else if (viewBox)
        size = *viewBox;
    info.size = size;
    info.found = UsableSize(size);
    return info;
}

Sprite::Sprite(std::string name, Kind kind) : m_Id(++g_LastId), m_Name(std::move(name)), m_Kind(kind)
{
    ++g_Live;
}

Sprite::~Sprite()
{
    // The sprite owns its surface, so a pointer taken from Bitmap() is valid only while the sprite
    // lives.
    if (m_Bitmap != nullptr)
        SDL_FreeSurface(m_Bitmap);
    --g_Live;
    ++g_Released;
}

void Sprite::SetPixelsPerUnit(float ppu)
{
    // Zero, negative, infinite and NaN values leave the old one in place, because Size() divides
    // by it. Sprites are shared, so a change shows for every holder.
    if (ppu > 0.0f && std::isfinite(ppu))
        m_PixelsPerUnit = ppu;
}

std::string Sprite::SvgForSize(int32_t width, int32_t height, const Palette* palette) const
{
    // Attributes added at the end of the root's start tag win over the art's own (the rasteriser
    // takes the last value); the art's viewBox, or one of its own size, maps it onto the new size.
    char attributes[160];
    std::snprintf(attributes, sizeof(attributes), " width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"",
                  width, height);
    std::string resized;
    resized.reserve(m_Svg.size() + 128);
    resized.append(m_Svg, 0, m_RootEnd);
    resized.append(attributes);
    // Only the root's start tag is searched, since a viewBox on a nested element does not scale
    // the whole picture. Without one on the root, a new width and height would change the canvas
    // but not the art's scale.
    if (m_Svg.substr(0, m_RootEnd).find("viewBox") == std::string::npos)
    {
        char viewBox[96];
        std::snprintf(viewBox, sizeof(viewBox), " viewBox=\"0 0 %g %g\"", m_PixelSize.x, m_PixelSize.y);
        resized.append(viewBox);
    }
    resized.append(m_Svg, m_RootEnd, std::string::npos);
    // Colours are replaced last, because m_RootEnd counts characters in the unchanged m_Svg. The
    // stored text keeps its placeholders, so each call can use another palette.
    if (palette != nullptr && m_Recolourable)
        return Palette::Apply(resized, *palette);
    return resized;
}

uint64_t Sprite::ReleaseCount()
{
    return g_Released.load();
}

size_t Sprite::LiveCount()
{
    return g_Live.load();
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svg)
{
    const SvgRootInfo info = ParseSvgRoot(svg);
    if (!info.found)
    {
        Debug::LogError("Sprite '" + name + "': the SVG has no root element with a usable width and height");
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it and the sprite is created with
    // new.
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), Kind::Vector));
    sprite->m_PixelSize = info.size;
    sprite->m_Pivot = info.pivot.value_or(Vector2(0.5f, 0.5f));
    sprite->m_Border = info.border.value_or(SpriteBorder{});
    sprite->m_PixelsPerUnit = info.pixelsPerUnit.value_or(DefaultPixelsPerUnit);
    sprite->m_DefaultPalette = info.palette;
    sprite->m_RootEnd = info.rootEnd;
    // Must come before the move below, which empties svg. The root offset stays right because the
    // moved text is the same.
    sprite->m_Recolourable = Palette::HasPlaceholders(svg);
    sprite->m_Svg = std::move(svg);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromImageBytes(std::string name, const std::vector<uint8_t>& bytes)
{
    // SDL reads straight from the caller's buffer without a copy, which is enough because decoding
    // ends before this method returns. Empty input gives no stream and ends in the error below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    // Every bitmap is brought to one pixel format, whatever the file held, so users of Bitmap()
    // meet only ARGB8888.
    SDL_Surface* surface = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (decoded)
        SDL_FreeSurface(decoded);
    if (surface == nullptr)
    {
        Debug::LogError("Sprite '" + name + "': cannot decode the image (" + SDL_GetError() + ")");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite(std::move(name), Kind::Bitmap));
    sprite->m_Bitmap = surface;
    sprite->m_PixelSize = Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view resourcePath)
{
    auto& cache = Cache();
    const auto found = cache.find(resourcePath);
    if (found != cache.end())
    {
        // Locking takes a strong reference in one step, so the sprite cannot vanish between the
        // test and the return. An expired entry falls through to a fresh load.
        if (std::shared_ptr<Sprite> alive = found->second.lock())
            return alive;
    }
    // Dead entries are swept only on a miss, which keeps the map from growing with every path ever
    // loaded. This may erase the entry found points to, so found must not be used afterwards.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    const std::optional<std::filesystem::path> file = Resources::FindFile(resourcePath);
    if (!file)
    {
        Debug::LogError("Sprite '" + std::string(resourcePath) + "' not found");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite;
    // Only the exact extension ".svg" is parsed as vector art; any other file goes to the image
    // decoder.
    if (file->extension() == ".svg")
    {
        std::optional<std::string> text = Resources::LoadText(resourcePath);
        if (text)
            sprite = FromSvg(std::string(resourcePath), std::move(*text));
    }
    else
    {
        const std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(resourcePath);
        if (bytes)
            sprite = FromImageBytes(std::string(resourcePath), *bytes);
    }
    // A failed load is not remembered, so the next call for the path tries the file again.
    if (sprite)
    {
        cache[std::string(resourcePath)] = sprite;
        std::deque<std::shared_ptr<Sprite>>& kept = KeptLoaded();
        kept.push_back(sprite);
        // The 33rd load drops the first from the queue, and that sprite is freed if nobody else
        // holds it. The order is that of loading: a cache hit returns earlier and does not move a
        // sprite to the back.
        if (kept.size() > kKeptLoaded)
            kept.pop_front();
    }
    return sprite;
}

} // namespace Engine
