#include "engine/Render/RenderCaches.h"

#include "engine/Core/Debug.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
uint64_t Mix(uint64_t hash, uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

// Mirrors and whitens an ARGB8888 surface in place.
void ApplyFlags(SDL_Surface* surface, uint8_t flags)
{
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    const int32_t w = surface->w;
    const int32_t h = surface->h;
    const auto row = [&](int32_t y)
    { return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch); };
    if (flags & SpriteTextureCache::FlipX)
    {
        for (int32_t y = 0; y < h; ++y)
            std::reverse(row(y), row(y) + w);
    }
    if (flags & SpriteTextureCache::FlipY)
    {
        for (int32_t y = 0; y < h / 2; ++y)
            std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
    }
    if (flags & SpriteTextureCache::WhiteSilhouette)
    {
        for (int32_t y = 0; y < h; ++y)
        {
            uint32_t* p = row(y);
            for (int32_t x = 0; x < w; ++x)
                p[x] |= 0x00ffffffu;
        }
    }
}

void Destroy(RasterTexture& raster, RenderStats& stats)
{
    if (raster.texture != nullptr)
    {
        SDL_DestroyTexture(raster.texture);
        ++stats.texturesDestroyed;
        raster.texture = nullptr;
    }
}

// True when no pixel of a 32-bit surface with an alpha channel lets anything through.
bool IsOpaque(SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for (int32_t y = 0; y < surface->h && opaque; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            ptrdiff_t(y) * surface->pitch);
        for (int32_t x = 0; x < surface->w; ++x)
        {
            if ((row[x] & format->Amask) != format->Amask)
            {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface, RenderStats& stats)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr)
        return nullptr;
    ++stats.texturesCreated;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
} // namespace

size_t SpriteTextureCache::KeyHash::operator()(const Key& key) const
{
    uint64_t hash = key.sprite;
    for (const uint32_t color : key.palette)
        hash = Mix(hash, color);
    hash = Mix(hash, (uint64_t{key.flags} << 1) | (key.recoloured ? 1u : 0u));
    hash = Mix(hash, (static_cast<uint64_t>(static_cast<uint32_t>(key.stepX)) << 32) |
                         static_cast<uint32_t>(key.stepY));
    return static_cast<size_t>(hash);
}

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, RenderStats& stats, int32_t maxTextureSize)
    : m_Renderer(renderer), m_Stats(stats), m_MaxTextureSize(std::max(64, maxTextureSize)),
      m_SeenReleases(Sprite::ReleaseCount())
{
}

SpriteTextureCache::~SpriteTextureCache()
{
    Clear();
}

int32_t SpriteTextureCache::SizeStep(float pixels)
{
    if (!(pixels > 1.0f))
        return 0;
    return static_cast<int32_t>(std::ceil(8.0f * std::log2(pixels)));
}

size_t SpriteTextureCache::CountFor(const Sprite& sprite) const
{
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                             [&](const auto& entry)
                                             { return entry.first.sprite == sprite.Id(); }));
}

const RasterTexture* SpriteTextureCache::Get(const Sprite& sprite, const Palette* palette, uint8_t flags,
                                             float width, float height)
{
    const bool vector = sprite.GetKind() == Sprite::Kind::Vector;
    const bool recolour = vector && palette != nullptr && sprite.IsRecolourable();
    Key key{sprite.Id(), {}, flags, recolour, 0, 0};
    if (recolour)
        key.palette = palette->Key();
    if (vector)
    {
        key.stepX = SizeStep(width);
        key.stepY = SizeStep(height);
    }
    const auto found = m_Entries.find(key);
    if (found != m_Entries.end())
    {
        found->second.lastUse = m_Frame;
        return found->second.raster.texture ? &found->second.raster : nullptr;
    }
    const auto clampSize = [this](float pixels)
    { return std::clamp(static_cast<int32_t>(std::lround(pixels)), 1, m_MaxTextureSize); };
    Entry entry;
    entry.raster = Make(sprite, recolour ? palette : nullptr, flags, clampSize(width), clampSize(height));
    entry.sprite = sprite.weak_from_this();
    entry.lastUse = m_Frame;
    auto inserted = m_Entries.emplace(key, std::move(entry)).first;
    LimitSteps(key);
    return inserted->second.raster.texture ? &inserted->second.raster : nullptr;
}

RasterTexture SpriteTextureCache::Make(const Sprite& sprite, const Palette* palette, uint8_t flags,
                                       int32_t width, int32_t height)
{
    SDL_Surface* surface = nullptr;
    if (sprite.GetKind() == Sprite::Kind::Vector)
    {
        const std::string svg = sprite.SvgForSize(width, height, palette);
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* raster = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw)
            SDL_RWclose(rw);
        if (raster != nullptr && flags != 0)
        {
            surface = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raster);
        }
        else
            surface = raster;
    }
    else if (sprite.Bitmap() != nullptr)
        surface = SDL_DuplicateSurface(sprite.Bitmap());
    if (surface == nullptr)
    {
        Debug::LogError("Cannot rasterise sprite '" + sprite.Name() + "': " + SDL_GetError());
        return {};
    }
    if (flags != 0)
        ApplyFlags(surface, flags);
    RasterTexture raster{Upload(m_Renderer, surface, m_Stats), surface->w, surface->h, IsOpaque(surface)};
    SDL_FreeSurface(surface);
    if (raster.texture == nullptr)
        Debug::LogError("Cannot make a texture for sprite '" + sprite.Name() + "': " + SDL_GetError());
    return raster;
}

void SpriteTextureCache::Release(Entry& entry)
{
    Destroy(entry.raster, m_Stats);
}

void SpriteTextureCache::LimitSteps(const Key& key)
{
    // Only the size steps of one look (sprite, palette, mirroring) compete.
    size_t count = 0;
    auto oldest = m_Entries.end();
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
    {
        const Key& other = it->first;
        if (other.sprite != key.sprite || other.palette != key.palette || other.flags != key.flags ||
            other.recoloured != key.recoloured)
            continue;
        ++count;
        if (!(other == key) && (oldest == m_Entries.end() || it->second.lastUse < oldest->second.lastUse))
            oldest = it;
    }
    if (count > MaxStepsPerLook && oldest != m_Entries.end())
    {
        Release(oldest->second);
        m_Entries.erase(oldest);
    }
}

void SpriteTextureCache::BeginFrame(uint64_t frame)
{
    m_Frame = frame;
    const uint64_t releases = Sprite::ReleaseCount();
    const bool spritesWent = releases != m_SeenReleases;
    m_SeenReleases = releases;
    // The idle check runs once a second at 60 frames per second.
    if (!spritesWent && frame % 60 != 0)
        return;
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        Entry& entry = it->second;
        if (entry.sprite.expired() || frame > entry.lastUse + IdleFramesBeforeRelease)
        {
            Release(entry);
            it = m_Entries.erase(it);
        }
        else
            ++it;
    }
}

void SpriteTextureCache::Clear()
{
    for (auto& [key, entry] : m_Entries)
        Release(entry);
    m_Entries.clear();
}

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, RenderStats& stats, FontLibrary& fonts)
    : m_Renderer(renderer), m_Stats(stats), m_Fonts(fonts)
{
}

TextTextureCache::~TextTextureCache()
{
    Clear();
}

void TextTextureCache::SetCapacity(size_t capacity)
{
    m_Capacity = std::max<size_t>(1, capacity);
    while (m_Entries.size() > m_Capacity)
        EvictOne();
}

void TextTextureCache::EvictOne()
{
    auto oldest = m_Entries.end();
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
    {
        if (oldest == m_Entries.end() || it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    }
    if (oldest != m_Entries.end())
    {
        Destroy(oldest->second.raster, m_Stats);
        m_Entries.erase(oldest);
    }
}

const RasterTexture* TextTextureCache::Get(int32_t fontIndex, int32_t pixelSize, int32_t outlinePixels,
                                           std::string_view text)
{
    if (text.empty())
        return nullptr;
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    hash = Mix(hash, (static_cast<uint64_t>(static_cast<uint32_t>(fontIndex)) << 32) |
                         (static_cast<uint64_t>(static_cast<uint16_t>(pixelSize)) << 16) |
                         static_cast<uint16_t>(outlinePixels));
    const auto [first, last] = m_Entries.equal_range(hash);
    for (auto it = first; it != last; ++it)
    {
        Entry& entry = it->second;
        if (entry.fontIndex == fontIndex && entry.pixelSize == pixelSize &&
            entry.outlinePixels == outlinePixels && entry.text == text)
        {
            entry.lastUse = m_Frame;
            return entry.raster.texture ? &entry.raster : nullptr;
        }
    }
    TTF_Font* font = m_Fonts.Get(fontIndex, pixelSize, outlinePixels);
    if (font == nullptr)
        return nullptr;
    while (m_Entries.size() >= m_Capacity)
        EvictOne();
    m_Scratch.assign(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, m_Scratch.c_str(), SDL_Color{255, 255, 255, 255});
    Entry entry{{}, fontIndex, pixelSize, outlinePixels, std::string(text), m_Frame};
    if (surface != nullptr)
    {
        entry.raster = {Upload(m_Renderer, surface, m_Stats), surface->w, surface->h};
        SDL_FreeSurface(surface);
    }
    auto inserted = m_Entries.emplace(hash, std::move(entry));
    return inserted->second.raster.texture ? &inserted->second.raster : nullptr;
}

void TextTextureCache::Clear()
{
    for (auto& [hash, entry] : m_Entries)
        Destroy(entry.raster, m_Stats);
    m_Entries.clear();
}

} // namespace Engine
