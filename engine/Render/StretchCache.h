#pragma once

// Engine-internal: the stretched pictures of the render device (game code does not use this header).

#include "engine/Render/RenderCaches.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct RenderStats;

// Stretched copies made exact. SDL's software renderer works out the source of a stretched copy
// that its clip rectangle cuts from the cut destination, rounded to whole pixels, so the parts of a
// copy drawn through different clips (the tiles of a frame drawn again where it changed) do not
// sample the picture where the whole copy does. So every stretched copy is first stretched whole
// onto a picture of the destination's size (as SDL itself does for a copy reaching past the
// screen's edge) and that picture copied 1:1, which any clip cuts on the same pixels.
//
// A stretch asked for a second time (in the same frame or a later one, while it is among the last
// SeenCount asked for once) keeps its picture: a panel's nine-slice pieces are stretched once, not
// every frame. One asked for once (a size in motion) is made in a shared scratch picture that the
// next stretch reuses. Pictures unused for IdleFrames
// frames go, and past ByteBudget the least recently used (not drawn in this frame) go first.
class StretchCache
{
public:
    static constexpr size_t ByteBudget = size_t(32) << 20;
    static constexpr uint64_t IdleFrames = 90;

    StretchCache(SDL_Renderer* renderer, RenderStats& stats);
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // The part src of raster stretched to width x height pixels (smoothly, or at the nearest
    // pixel), in the top left corner of the picture returned; nullptr when it cannot be made. The
    // render target and its clip rectangle are as they were.
    const RasterTexture* Get(const RasterTexture& raster, const SDL_Rect& src, int32_t width, int32_t height,
                             bool nearest);
    // Called once per frame: frees the pictures that stayed unused.
    void BeginFrame(uint64_t frame);
    void Clear();

    // The pictures kept (the scratch picture not counted) and their bytes, the scratch's included.
    size_t Count() const;
    size_t Bytes() const { return m_Bytes; }

private:
    struct Key
    {
        uint64_t serial;
        int32_t srcX, srcY, srcW, srcH;
        int32_t width, height;
        bool nearest;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Entry
    {
        RasterTexture picture;
        uint64_t lastUse = 0;
    };
    // The stretches asked for once lately, the oldest replaced first (a ring, so that a size in
    // motion, a new stretch every frame, allocates nothing).
    static constexpr size_t SeenCount = 64;

    // A target texture of at least width x height pixels, or nullptr.
    SDL_Texture* MakeTarget(int32_t width, int32_t height);
    // A kept picture drawn on a target, read back into a texture whose pixels the device can blend
    // itself (see ReadableTexture); the target itself where that cannot be.
    SDL_Texture* Readable(SDL_Texture* target, int32_t width, int32_t height);
    bool Stretch(const RasterTexture& raster, const SDL_Rect& src, SDL_Texture* into, int32_t width,
                 int32_t height, bool nearest);
    const RasterTexture* InScratch(const RasterTexture& raster, const SDL_Rect& src, int32_t width,
                                   int32_t height, bool nearest);
    void Release(RasterTexture& picture);
    void LimitBytes();

    SDL_Renderer* m_Renderer;
    RenderStats& m_Stats;
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::array<Key, SeenCount> m_Seen{};
    size_t m_NextSeen = 0;
    RasterTexture m_Scratch;
    std::vector<uint32_t> m_ReadBack;
    size_t m_Bytes = 0;
    uint64_t m_Frame = 0;
};

} // namespace Engine
