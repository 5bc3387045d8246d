#pragma once

// Engine-internal: the texture caches of the render device (game code does not use this header).

#include "engine/Render/Palette.h"
#include "engine/Render/PixelBox.h"
#include "engine/Render/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

class FontLibrary;
struct RenderStats;

// A texture and its size in pixels.
struct RasterTexture
{
    SDL_Texture* texture = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    // Every pixel fully covers: drawn untinted at full opacity, it is copied without blending,
    // which the software renderer does several times faster.
    bool opaque = false;
    // The colour (0xRRGGBB) its pixels were made in: drawn in that colour it needs no colour
    // modulation, which the software renderer does about ten times slower than a plain blend.
    uint32_t bakedTint = 0xffffff;
    // Tells this picture apart from every other one the device made (never reused, unlike the
    // texture's address), so that a frame can tell it draws the same as the last one.
    uint64_t serial = 0;
    // The largest rectangle of its pixels that all fully cover (the whole picture when opaque):
    // a copy of a part within it at full opacity hides whatever was under it.
    PixelBox cover;
};

// A new picture's serial.
uint64_t NextRasterSerial();

// Whether SDL's software renderer draws for renderer.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

// On the software renderer, a streaming texture holding these ARGB8888 pixels: its pixels are the
// very ones the renderer copies from, and the device can read them to blend the picture onto the
// screen itself (see RenderDevice::CopyOntoScreen), which a static or target texture would keep
// out of reach. nullptr on other renderers (a streaming texture there is a second copy) or when
// it cannot be made.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, const void* pixels, int32_t pitch, int32_t width,
                             int32_t height);

// Frees the least recently used entries of a cache (none used in this frame) while its bytes are
// over the budget: release frees an entry's picture, which lowers bytes.
template <typename Map, typename Release>
void EvictLeastRecentlyUsed(Map& entries, const size_t& bytes, size_t budget, uint64_t frame, Release release)
{
    while (bytes > budget)
    {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it)
        {
            if (it->second.lastUse < frame &&
                (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == entries.end())
            return;
        release(oldest->second);
        entries.erase(oldest);
    }
}

// The colour a raster is asked for in, 0xRRGGBB.
constexpr uint32_t WhiteTint = 0xffffff;

// Rasters of sprites, made at the size they are drawn: one per sprite, palette, mirroring and size
// step. A raster is made at the size of its first draw and serves every draw whose size falls in
// the same step (about 9 % per step), so a zoom rasterises once per step, not every frame. A sprite
// keeps at most MaxStepsPerLook rasters per palette and mirroring (the least recently used goes);
// the rasters of a released sprite are freed at the next frame, and those unused for
// IdleFramesBeforeRelease frames (a minute) are freed too. Past ByteBudget bytes of pixels the
// least recently used rasters go first, so a port whose sights come back every few seconds (a
// waggon turning, a flyover popping in) draws them again without making them again.
//
// A look whose size changes from frame to frame (a pop-in, a figure turning round by squashing)
// gets at most one new raster per ResizeThrottleFrames: in between, a size it has no raster for is
// drawn from its nearest raster, stretched (for the callers that can, see Get's standIn), so that an
// animation through many size steps costs one raster, not one per step. A size asked for in two
// frames running has stopped changing and gets its own raster at once.
//
// A turned picture has rasters of its own, turned in steps of 360 / TurnSteps degrees (a ship
// rocking or a figure leaning), so that it is copied like an upright one instead of drawn as
// textured triangles, which the software renderer does many times slower; a look keeps at most
// MaxTurnsPerLook of them. A tinted picture is made in its colour (at most MaxTintsPerLook colours
// per look; past them the white picture is modulated).
class SpriteTextureCache
{
public:
    static constexpr size_t MaxStepsPerLook = 4;
    static constexpr size_t MaxTurnsPerLook = 128;
    static constexpr size_t MaxTintsPerLook = 8;
    static constexpr int32_t TurnSteps = 360;
    // Pixels a turned raster is wider and taller than the turned picture's bounding box.
    static constexpr int32_t TurnPadding = 2;
    static constexpr uint64_t IdleFramesBeforeRelease = 3600;
    static constexpr uint64_t ResizeThrottleFrames = 30;
    static constexpr size_t ByteBudget = size_t(64) << 20;

    enum Flags : uint8_t
    {
        FlipX = 1,
        FlipY = 2,
        WhiteSilhouette = 4, // every pixel white, alpha kept (sprite masks)
    };

    SpriteTextureCache(SDL_Renderer* renderer, RenderStats& stats, int32_t maxTextureSize);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // The raster for drawing at width x height pixels, turned by turn steps clockwise on the screen
    // (0 to TurnSteps - 1; a turned raster is the bounding box of the turned picture, its centre
    // the picture's); nullptr when it cannot be made. A caller that can stretch another size's
    // raster passes standIn, which is set to whether the raster is one.
    const RasterTexture* Get(const Sprite& sprite, const Palette* palette, uint8_t flags, float width,
                             float height, int32_t turn = 0, uint32_t tint = WhiteTint,
                             bool* standIn = nullptr);
    // Called once per frame: frees what belongs to released sprites and what stayed unused.
    void BeginFrame(uint64_t frame);
    void Clear();

    size_t Count() const { return m_Entries.size(); }
    size_t CountFor(const Sprite& sprite) const;
    // Bytes of pixels the rasters hold, and the most they may hold (ByteBudget unless set).
    size_t Bytes() const { return m_Bytes; }
    void SetByteBudget(size_t bytes) { m_ByteBudget = bytes; }
    // The largest raster side made, whatever is asked: a few times the screen's larger side (the
    // device sets it from its output), never more than the renderer's texture limit.
    void SetScreenLimit(int32_t pixels) { m_ScreenLimit = pixels; }
    static constexpr int32_t ScreenLimitFactor = 2;

    // The step a pixel extent falls in (exposed for tests).
    static int32_t SizeStep(float pixels);

private:
    struct Key
    {
        uint32_t sprite;
        std::array<uint32_t, Palette::Slots> palette;
        uint8_t flags;
        bool recoloured;
        int32_t stepX;
        int32_t stepY;
        int32_t turn;
        uint32_t tint;
        friend bool operator==(const Key&, const Key&) = default;
        bool SameLook(const Key& other) const
        {
            return sprite == other.sprite && palette == other.palette && flags == other.flags &&
                   recoloured == other.recoloured;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Entry
    {
        RasterTexture raster;
        std::weak_ptr<const Sprite> sprite;
        uint64_t lastUse = 0;
        uint64_t made = 0;
        // The size steps this raster last stood in for, and in which frame.
        int32_t standInX = 0;
        int32_t standInY = 0;
        uint64_t standInFrame = 0;
    };

    // An upright picture kept for turning: a look that turns (a walker's sway, a ship coming
    // about) is turned from it at each new angle instead of being rasterised again.
    struct Upright
    {
        Key key; // its look and size steps (turn 0, white)
        SDL_Surface* surface = nullptr;
        std::weak_ptr<const Sprite> sprite;
        uint64_t lastUse = 0;
    };
    static constexpr size_t MaxUprights = 64;
    static constexpr size_t UprightByteBudget = size_t(8) << 20;

    RasterTexture Make(const Key& key, const Sprite& sprite, const Palette* palette, int32_t width,
                       int32_t height);
    // The sprite rasterised upright at width x height, mirrored or whitened by flags, in ARGB8888
    // (the caller frees it); nullptr when it cannot be made.
    SDL_Surface* Rasterise(const Sprite& sprite, const Palette* palette, uint8_t flags, int32_t width,
                           int32_t height);
    // The kept upright picture of key's look and size steps, made at width x height when there is
    // none (nullptr when it cannot be made).
    SDL_Surface* UprightFor(const Key& key, const Sprite& sprite, const Palette* palette, int32_t width,
                            int32_t height);
    void ReleaseUprights(bool all);
    void Release(Entry& entry);
    void LimitSteps(const Key& key);
    // The raster of another size step to draw key's look from while it was given a new raster in
    // one of the last ResizeThrottleFrames frames (the nearest step, a larger one before a
    // smaller), or nullptr.
    Entry* StandIn(const Key& key);
    // Frees the least recently used rasters (none drawn in this frame) while over the budget.
    void LimitBytes();

    SDL_Renderer* m_Renderer;
    RenderStats& m_Stats;
    int32_t m_MaxTextureSize;
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    std::vector<Upright> m_Uprights;
    size_t m_UprightBytes = 0;
    uint64_t m_Frame = 0;
    uint64_t m_SeenReleases = 0;
    size_t m_Bytes = 0;
    size_t m_ByteBudget = ByteBudget;
    int32_t m_ScreenLimit = 0;
};

// Rendered text lines, white (the colour is applied when drawing), by font, pixel size, outline
// and text. Bounded: past Capacity entries the least recently used line goes, so a counter that
// shows a new value every frame keeps a fixed number of textures.
class TextTextureCache
{
public:
    static constexpr size_t DefaultCapacity = 512;

    TextTextureCache(SDL_Renderer* renderer, RenderStats& stats, FontLibrary& fonts);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The line made in colour (0xRRGGBB); nullptr when it cannot be rendered (no font, empty text).
    const RasterTexture* Get(int32_t fontIndex, int32_t pixelSize, int32_t outlinePixels,
                             std::string_view text, uint32_t colour = WhiteTint);
    void BeginFrame(uint64_t frame) { m_Frame = frame; }
    void Clear();

    size_t Count() const { return m_Entries.size(); }
    size_t Capacity() const { return m_Capacity; }
    void SetCapacity(size_t capacity);

private:
    struct Entry
    {
        RasterTexture raster;
        int32_t fontIndex;
        int32_t pixelSize;
        int32_t outlinePixels;
        uint32_t colour;
        std::string text;
        uint64_t lastUse;
    };

    void EvictOne();

    SDL_Renderer* m_Renderer;
    RenderStats& m_Stats;
    FontLibrary& m_Fonts;
    size_t m_Capacity = DefaultCapacity;
    // By hash of the key; equal hashes are told apart by the stored key.
    std::unordered_multimap<uint64_t, Entry> m_Entries;
    std::string m_Scratch;
    uint64_t m_Frame = 0;
};

} // namespace Engine
