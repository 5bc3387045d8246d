/*
 * Hands out stretched copies of raster textures, so that the drawing code only has to copy pixels
 * 1:1. Get first looks among the kept pictures, then in a ring of recent one-off requests. A
 * request missing from both goes through the shared scratch picture, and one found in the ring
 * gets a texture of its own. Drawing onto either redirects the renderer, so a scope object
 * restores the target and clip afterwards. The byte total has to follow each texture stored or
 * released, because eviction relies on it.
 */
#include "engine/Render/StretchCache.h"

#include "engine/Core/Debug.h"
#include "engine/Render/ContentHash.h"
#include "engine/Render/RenderDevice.h"

#include <algorithm>
#include <string>

namespace Engine
{

// Hashes the same eight fields that equality compares. A field left out here would only cost
// collisions, not wrong matches.
size_t StretchCache::KeyHash::operator()(const Key& key) const
{
    ContentHash hash;
    hash.Add(key.serial).Add(key.srcX).Add(key.srcY).Add(key.srcW).Add(key.srcH);
    return static_cast<size_t>(hash.Add(key.width).Add(key.height).Add(key.nearest).Value());
}

StretchCache::StretchCache(SDL_Renderer* renderer, RenderStats& stats) : m_Renderer(renderer), m_Stats(stats)
{
}

// The textures belong to the renderer, so it has to outlive this object.
StretchCache::~StretchCache()
{
    Clear();
}

size_t StretchCache::Count() const
{
    return m_Entries.size();
}

SDL_Texture* StretchCache::MakeTarget(int32_t width, int32_t height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr)
    {
        Debug::LogError(std::string("Cannot make a stretched picture: ") + SDL_GetError());
        return nullptr;
    }
    // Counts textures created, not stretches drawn: a stretch into a scratch picture that is
    // already large enough leaves it unchanged.
    ++m_Stats.stretchesMade;
    return texture;
}

namespace
{
// Draws on another target for its lifetime, then gives the renderer back its target and clip.
class TargetScope
{
public:
    explicit TargetScope(SDL_Renderer* renderer)
        : m_Renderer(renderer), m_Previous(SDL_GetRenderTarget(renderer))
    {
        SDL_RenderGetClipRect(m_Renderer, &m_Clip);
        m_Clipped = SDL_RenderIsClipEnabled(m_Renderer) == SDL_TRUE;
    }
    ~TargetScope()
    {
        // The target goes back first, because switching targets changes the clip that SDL applies.
        // A clip set before the switch would be lost.
        SDL_SetRenderTarget(m_Renderer, m_Previous);
        SDL_RenderSetClipRect(m_Renderer, m_Clipped ? &m_Clip : nullptr);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    SDL_Renderer* m_Renderer;
    SDL_Texture* m_Previous;
    SDL_Rect m_Clip{};
    bool m_Clipped = false;
};
} // namespace

// Takes over target and returns the texture to keep, which is target itself when no replacement
// could be made.
SDL_Texture* StretchCache::Readable(SDL_Texture* target, int32_t width, int32_t height)
{
    if (!IsSoftwareRenderer(m_Renderer))
        return target;
    m_ReadBack.resize(size_t(width) * size_t(height));
    bool read = false;
    {
        // This scope ends before target can be destroyed below, so the renderer is not left
        // drawing on a destroyed texture.
        TargetScope scope(m_Renderer);
        read = SDL_SetRenderTarget(m_Renderer, target) == 0 &&
               SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_ReadBack.data(),
                                    width * 4) == 0;
    }
    SDL_Texture* readable =
        read ? ReadableTexture(m_Renderer, m_ReadBack.data(), width * 4, width, height) : nullptr;
    if (readable == nullptr)
        return target;
    SDL_DestroyTexture(target);
    return readable;
}

bool StretchCache::Stretch(const RasterTexture& raster, const SDL_Rect& src, SDL_Texture* into, int32_t width,
                           int32_t height, bool nearest)
{
    TargetScope scope(m_Renderer);
    if (SDL_SetRenderTarget(m_Renderer, into) != 0)
        return false;
    // The raster's pixels as they are, alpha included: the tint and blending come with the 1:1 copy.
    SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(raster.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(raster.texture, 255);
    SDL_SetTextureScaleMode(raster.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect dst{0, 0, width, height};
    SDL_RenderCopy(m_Renderer, raster.texture, &src, &dst);
    // The copy runs now: a batching renderer reads the scale mode only when it runs.
    SDL_RenderFlush(m_Renderer);
    // Only the scale mode is put back. Blend mode and modulation stay as set above.
    SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
    return true;
}

const RasterTexture* StretchCache::InScratch(const RasterTexture& raster, const SDL_Rect& src, int32_t width,
                                             int32_t height, bool nearest)
{
    if (m_Scratch.texture == nullptr || m_Scratch.width < width || m_Scratch.height < height)
    {
        // The scratch grows per axis and does not shrink here: 100x20 followed by a request for
        // 40x60 gives 100x60, or 24000 bytes.
        const int32_t w = std::max(width, m_Scratch.width);
        const int32_t h = std::max(height, m_Scratch.height);
        Release(m_Scratch);
        m_Scratch.texture = MakeTarget(w, h);
        if (m_Scratch.texture == nullptr)
            return nullptr;
        m_Scratch.width = w;
        m_Scratch.height = h;
        m_Bytes += size_t(w) * size_t(h) * 4;
    }
    if (!Stretch(raster, src, m_Scratch.texture, width, height, nearest))
        return nullptr;
    // The pixels have changed, so a new serial keeps anything keyed by the old one from matching.
    // The returned picture holds this stretch only until the next one made in the scratch.
    m_Scratch.serial = NextRasterSerial();
    return &m_Scratch;
}

const RasterTexture* StretchCache::Get(const RasterTexture& raster, const SDL_Rect& src, int32_t width,
                                       int32_t height, bool nearest)
{
    if (raster.texture == nullptr || width <= 0 || height <= 0 || src.w <= 0 || src.h <= 0)
        return nullptr;
    // The raster's serial is part of the key, so a raster with a new serial does not find the old
    // stretches.
    const Key key{raster.serial, src.x, src.y, src.w, src.h, width, height, nearest};
    if (const auto found = m_Entries.find(key); found != m_Entries.end())
    {
        found->second.lastUse = m_Frame;
        return &found->second.picture;
    }
    const auto seen = std::find(m_Seen.begin(), m_Seen.end(), key);
    if (seen == m_Seen.end())
    {
        m_Seen[m_NextSeen] = key;
        m_NextSeen = (m_NextSeen + 1) % SeenCount;
        return InScratch(raster, src, width, height, nearest);
    }
    // Asked for again: kept from now on.
    *seen = Key{};
    SDL_Texture* texture = MakeTarget(width, height);
    if (texture == nullptr || !Stretch(raster, src, texture, width, height, nearest))
    {
        // Destroyed directly and not through Release, because its bytes have not been added yet.
        if (texture != nullptr)
            SDL_DestroyTexture(texture);
        return InScratch(raster, src, width, height, nearest);
    }
    texture = Readable(texture, width, height);
    Entry& entry = m_Entries[key];
    entry.picture = {texture,
                     width,
                     height,
                     raster.opaque,
                     raster.bakedTint,
                     NextRasterSerial(),
                     raster.opaque ? PixelBox{0, 0, width, height} : PixelBox{}};
    entry.lastUse = m_Frame;
    m_Bytes += size_t(width) * size_t(height) * 4;
    // Runs after lastUse is set to this frame, which protects the new entry. Erasing other entries
    // leaves the reference to it valid.
    LimitBytes();
    return &entry.picture;
}

void StretchCache::Release(RasterTexture& picture)
{
    if (picture.texture == nullptr)
        return;
    SDL_DestroyTexture(picture.texture);
    // Must subtract exactly what was added on storing, so width and height may not change in
    // between.
    m_Bytes -= size_t(picture.width) * size_t(picture.height) * 4;
    picture = {};
}

void StretchCache::LimitBytes()
{
    EvictLeastRecentlyUsed(m_Entries, m_Bytes, ByteBudget, m_Frame,
                           [this](Entry& entry) { Release(entry.picture); });
}

void StretchCache::BeginFrame(uint64_t frame)
{
    m_Frame = frame;
    // The idle check runs twice a second at 30 frames a second.
    if (frame % 15 != 0)
        return;
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        // Adding to lastUse avoids unsigned underflow in early frames. A picture last used at
        // frame 100 goes at frame 195, the first multiple of 15 past 190.
        if (frame > it->second.lastUse + IdleFrames)
        {
            Release(it->second.picture);
            it = m_Entries.erase(it);
        }
        else
            ++it;
    }
}

void StretchCache::Clear()
{
    for (auto& [key, entry] : m_Entries)
        Release(entry.picture);
    m_Entries.clear();
    m_Seen.fill(Key{});
    Release(m_Scratch);
}

} // namespace Engine
