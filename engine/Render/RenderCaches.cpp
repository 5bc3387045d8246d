/*
 * Turns sprites and lines of text into textures and keeps them for reuse. A sprite request is
 * reduced to a key; on a miss the picture is rasterised, turned, tinted, measured for opaque
 * pixels and uploaded, unless a raster of a nearby size can stand in for it. Text is found by a
 * hash and a full comparison, and a full text cache recycles its oldest entry. Both caches date
 * their entries with the current frame number, which drives eviction, and count textures made and
 * destroyed in the shared RenderStats. Textures are raw SDL handles, so they must be destroyed
 * before their entry is erased.
 */
#include "engine/Render/RenderCaches.h"

#include "engine/Core/Debug.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Engine
{

namespace
{
// Folds one more value into a hash. The result depends on the order of the calls, so equal keys
// must be mixed in the same order.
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
    // Rows are found through the pitch, in bytes, because a row may be padded past its last pixel.
    const auto row = [&](int32_t y)
    { return reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * surface->pitch); };
    if (flags & SpriteTextureCache::FlipX)
    {
        for (int32_t y = 0; y < h; ++y)
            std::reverse(row(y), row(y) + w);
    }
    if (flags & SpriteTextureCache::FlipY)
    {
        // Half the rows are enough: with 5 rows, 0 and 4 then 1 and 3 are swapped, and row 2
        // stays.
        for (int32_t y = 0; y < h / 2; ++y)
            std::swap_ranges(row(y), row(y) + w, row(h - 1 - y));
    }
    if (flags & SpriteTextureCache::WhiteSilhouette)
    {
        for (int32_t y = 0; y < h; ++y)
        {
            uint32_t* p = row(y);
            // Sets the three colour bytes to 255 and keeps alpha, so the shape and its soft edges
            // survive.
            for (int32_t x = 0; x < w; ++x)
                p[x] |= 0x00ffffffu;
        }
    }
}

// A raster without a texture counts as 0 bytes, so a failed one adds nothing to the total and
// takes nothing off it.
size_t RasterBytes(const RasterTexture& raster)
{
    return raster.texture != nullptr ? size_t(raster.width) * size_t(raster.height) * 4 : 0;
}

// Clearing the pointer makes a second call harmless to the texture and to the count. RasterBytes
// reads 0 afterwards, so any byte accounting has to come first.
void Destroy(RasterTexture& raster, RenderStats& stats)
{
    if (raster.texture != nullptr)
    {
        SDL_DestroyTexture(raster.texture);
        ++stats.texturesDestroyed;
        raster.texture = nullptr;
    }
}

// The largest rectangle of a 32-bit surface with an alpha channel whose pixels all fully cover
// (empty for none): row by row, each column's run of covering pixels ending on the row is a bar,
// and the widest-by-tallest rectangle under the bars is found with a stack.
PixelBox OpaqueCover(SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_LockSurface(surface) != 0)
        return {};
    const int32_t width = surface->w;
    // The extra last element is the sentinel column; the loop over the pixels stops before it, so
    // it stays 0.
    std::vector<int32_t> heights(static_cast<size_t>(width) + 1, 0);
    std::vector<int32_t> stack;
    PixelBox best;
    for (int32_t y = 0; y < surface->h; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            ptrdiff_t(y) * surface->pitch);
        // The number of fully opaque pixels in a row going up from this one; a single pixel that
        // is not opaque resets the column.
        for (int32_t x = 0; x < width; ++x)
            heights[x] = (row[x] & format->Amask) == format->Amask ? heights[x] + 1 : 0;
        stack.clear();
        // The sentinel bar of height 0 past the last column closes every open rectangle.
        for (int32_t x = 0; x <= width; ++x)
        {
            // The stack holds columns of strictly rising height. With heights 2, 2, 1, the second
            // column first closes a 1 by 2 box, then the third closes a 2 by 2 box of area 4, and
            // the sentinel closes a 3 by 1 box of area 3, so the 2 by 2 one wins.
            while (!stack.empty() && heights[stack.back()] >= heights[x])
            {
                const int32_t height = heights[stack.back()];
                stack.pop_back();
                // The columns between the one now on top and the popped one were at least as tall,
                // so the rectangle reaches back to just past the top.
                const int32_t left = stack.empty() ? 0 : stack.back() + 1;
                const PixelBox box{left, y + 1 - height, x, y + 1};
                if (box.Area() > best.Area())
                    best = box;
            }
            stack.push_back(x);
        }
    }
    SDL_UnlockSurface(surface);
    return best;
}

// An ARGB8888 surface's colours multiplied by a colour (0xRRGGBB), as the renderer's colour
// modulation would.
void BakeTint(SDL_Surface* surface, uint32_t tint)
{
    // Each product is divided by 255 and truncated: 200 under a tint of 128 gives 25600 / 255 =
    // 100. A tint channel of 255 leaves its colour as it was, and alpha is not touched.
    const uint32_t tr = (tint >> 16) & 0xff;
    const uint32_t tg = (tint >> 8) & 0xff;
    const uint32_t tb = tint & 0xff;
    for (int32_t y = 0; y < surface->h; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int32_t x = 0; x < surface->w; ++x)
        {
            const uint32_t p = row[x];
            const uint32_t r = (((p >> 16) & 0xff) * tr) / 255;
            const uint32_t g = (((p >> 8) & 0xff) * tg) / 255;
            const uint32_t b = ((p & 0xff) * tb) / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

// Rounded down, without a call to floor (the places a turned picture reads fit an int).
int32_t Floor(float value)
{
    // The cast rounds towards zero, so -0.25 becomes 0, which is above the value and is lowered to
    // -1; -2.0 stays -2.
    const auto truncated = static_cast<int32_t>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

// The picture of an ARGB8888 surface turned by turn steps clockwise (screen rows run down), on the
// bounding box of the turned picture with a pixel of margin, sampled bilinearly with the colours
// weighted by their alpha (so edges keep their colour).
SDL_Surface* Turned(SDL_Surface* source, int32_t turn)
{
    // Works backwards, finding for each output pixel the place in the source it came from, so no
    // holes appear. The source is only read, and the caller must free the new surface.
    const double angle = 2.0 * std::numbers::pi * turn / SpriteTextureCache::TurnSteps;
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    const int32_t w = source->w;
    const int32_t h = source->h;
    const int32_t padding = SpriteTextureCache::TurnPadding;
    // With c = 0.8 and s = 0.6, a 100 by 50 picture spans 80 + 30 = 110 columns and 60 + 40 = 100
    // rows, before rounding up and padding.
    const int32_t outW = static_cast<int32_t>(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + padding;
    const int32_t outH = static_cast<int32_t>(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + padding;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr)
        return nullptr;
    const auto* in = static_cast<const uint8_t*>(source->pixels);
    // Places outside the picture read as clear, so its border fades out instead of repeating the
    // edge pixels.
    const auto texel = [&](int32_t x, int32_t y) -> uint32_t
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return reinterpret_cast<const uint32_t*>(in + static_cast<ptrdiff_t>(y) * source->pitch)[x];
    };
    const float halfInW = 0.5f * static_cast<float>(w);
    const float halfInH = 0.5f * static_cast<float>(h);
    const float halfOutW = 0.5f * static_cast<float>(outW);
    const float halfOutH = 0.5f * static_cast<float>(outH);
    for (int32_t y = 0; y < outH; ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                static_cast<ptrdiff_t>(y) * out->pitch);
        // Measured from the centre of the output to the centre of the pixel, hence the half; the
        // half is taken off again in the source so that whole numbers fall on texel centres.
        const float dy = static_cast<float>(y) + 0.5f - halfOutH;
        for (int32_t x = 0; x < outW; ++x)
        {
            const float dx = static_cast<float>(x) + 0.5f - halfOutW;
            // Back to the upright picture: the inverse turn.
            const float sx = dx * c + dy * s + halfInW - 0.5f;
            const float sy = -dx * s + dy * c + halfInH - 0.5f;
            const int32_t x0 = Floor(sx);
            const int32_t y0 = Floor(sy);
            // At -1 the neighbour at 0 still contributes, so only places beyond that are skipped.
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h)
            {
                row[x] = 0;
                continue;
            }
            const uint32_t p[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1),
                                   texel(x0 + 1, y0 + 1)};
            // Clear all round: clear (most of a turned picture's corners).
            if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0)
            {
                row[x] = 0;
                continue;
            }
            const float fx = sx - static_cast<float>(x0);
            const float fy = sy - static_cast<float>(y0);
            // In the order of p; the four sum to 1. With fx = 0.25 and fy = 0.5 they are 0.375,
            // 0.125, 0.375 and 0.125.
            const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float a = 0, r = 0, g = 0, b = 0;
            for (int32_t i = 0; i < 4; ++i)
            {
                const float wa = weight[i] * static_cast<float>(p[i] >> 24);
                a += wa;
                r += wa * static_cast<float>((p[i] >> 16) & 0xff);
                g += wa * static_cast<float>((p[i] >> 8) & 0xff);
                b += wa * static_cast<float>(p[i] & 0xff);
            }
            // Such an alpha would round to 0, and leaving here also keeps the divisions below away
            // from zero.
            if (a < 0.5f)
            {
                row[x] = 0;
                continue;
            }
            const auto channel = [](float v)
            { return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
            // Dividing by the summed alpha takes the weighting out again. Half opaque white and
            // half clear gives a = 127.5 and r / a = 255: still white, at alpha 128 and not
            // darkened.
            row[x] = (channel(a) << 24) | (channel(r / a) << 16) | (channel(g / a) << 8) | channel(b / a);
        }
    }
    return out;
}

// Null is no error here: Upload then takes SDL's own path, as it also does when the renderer is
// not the software one.
SDL_Texture* StreamingCopy(SDL_Renderer* renderer, SDL_Surface* surface)
{
    // A surface that must be locked (run-length encoded) is left to SDL's own upload.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface))
        return nullptr;
    return ReadableTexture(renderer, surface->pixels, surface->pitch, surface->w, surface->h);
}

// The surface stays the caller's to free. Blending and linear scaling are set on both paths, so a
// texture draws alike whichever way it was made.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface, RenderStats& stats)
{
    SDL_Texture* texture = StreamingCopy(renderer, surface);
    if (texture == nullptr)
        texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr)
        return nullptr;
    ++stats.texturesCreated;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
} // namespace

// A failed query counts as not software, and the name is then not read.
bool IsSoftwareRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

// Expects ARGB8888 pixels with pitch bytes to a row and copies them into a streaming texture that
// the caller must destroy. Null when the renderer is not the software one or when SDL fails; a
// half-made texture is destroyed first. It does not touch the statistics, which Upload keeps.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, const void* pixels, int32_t pitch, int32_t width,
                             int32_t height)
{
    if (!IsSoftwareRenderer(renderer))
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0)
    {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Counts from 1. A serial tells two rasters apart even when SDL reuses the address of a destroyed
// texture. The counter is not atomic, so calls must not overlap between threads.
uint64_t NextRasterSerial()
{
    static uint64_t serial = 0;
    return ++serial;
}

size_t SpriteTextureCache::KeyHash::operator()(const Key& key) const
{
    uint64_t hash = key.sprite;
    for (const uint32_t color : key.palette)
        hash = Mix(hash, color);
    // The flags move up one bit to leave the lowest for recoloured: flags 3 with recolouring gives
    // 7.
    hash = Mix(hash, (uint64_t{key.flags} << 1) | (key.recoloured ? 1u : 0u));
    hash = Mix(hash, (static_cast<uint64_t>(static_cast<uint32_t>(key.stepX)) << 32) |
                         static_cast<uint32_t>(key.stepY));
    hash = Mix(hash, (static_cast<uint64_t>(key.tint) << 32) | static_cast<uint32_t>(key.turn));
    return static_cast<size_t>(hash);
}

// Starts from the current release count, so sprites released before the cache existed do not set
// off a sweep.
SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, RenderStats& stats, int32_t maxTextureSize)
    : m_Renderer(renderer), m_Stats(stats), m_MaxTextureSize(std::max(64, maxTextureSize)),
      m_SeenReleases(Sprite::ReleaseCount())
{
}

// The renderer must still exist here, because the textures belong to it.
SpriteTextureCache::~SpriteTextureCache()
{
    Clear();
}

// Eight steps to each doubling, so sizes within about 9 percent share a raster: 64 pixels is step
// 48, 65 to 69 are step 49, and 70 is step 50. The negated test also sends NaN to step 0.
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

// The result points into m_Entries and holds until its entry is dropped, which a later Get may do.
// Null means that the picture could not be made. A caller has to compare the raster's tint with
// the one it asked for, since a white raster may come back for a coloured request.
const RasterTexture* SpriteTextureCache::Get(const Sprite& sprite, const Palette* palette, uint8_t flags,
                                             float width, float height, int32_t turn, uint32_t tint,
                                             bool* standIn)
{
    if (standIn != nullptr)
        *standIn = false;
    // Recorded before the screen limit shrinks them, so the statistics show the sizes asked for.
    m_Stats.largestRasterWidth = std::max(m_Stats.largestRasterWidth, width);
    m_Stats.largestRasterHeight = std::max(m_Stats.largestRasterHeight, height);
    if (m_ScreenLimit > 0)
    {
        // Past the limit the picture is made smaller, in proportion, and stretched when copied.
        const float over = std::max(width, height) / static_cast<float>(m_ScreenLimit);
        // With a limit of 2000, a 4000 by 1000 request gives over = 2 and becomes 2000 by 500.
        if (over > 1.0f)
        {
            width /= over;
            height /= over;
        }
    }
    const bool vector = sprite.GetKind() == Sprite::Kind::Vector;
    // A palette that cannot change the picture is left out of the key, so it does not cause a
    // duplicate raster.
    const bool recolour = vector && palette != nullptr && sprite.IsRecolourable();
    // The remainder of a negative number is negative in C++, so a turn of -1 is brought round to
    // TurnSteps - 1.
    turn = ((turn % TurnSteps) + TurnSteps) % TurnSteps;
    tint &= WhiteTint;
    Key key{sprite.Id(), {}, flags, recolour, 0, 0, turn, tint};
    if (recolour)
        key.palette = palette->Key();
    // Bitmaps keep step 0 on both axes: Rasterise copies them at their own size, so one raster
    // serves every size.
    if (vector)
    {
        key.stepX = SizeStep(width);
        key.stepY = SizeStep(height);
    }
    const auto found = m_Entries.find(key);
    if (found != m_Entries.end())
    {
        found->second.lastUse = m_Frame;
        // A failed raster is kept as an entry too, so the failure is not repeated and logged on
        // every call.
        return found->second.raster.texture ? &found->second.raster : nullptr;
    }
    if (tint != WhiteTint)
    {
        // A look shown in many colours (a colour tween) is modulated past its first few.
        size_t tints = 0;
        for (const auto& [other, entry] : m_Entries)
            tints += other.SameLook(key) && other.tint != WhiteTint ? 1 : 0;
        // Asks again for the white raster, which leaves the colour to the caller. With WhiteTint
        // this branch is skipped, so the call goes no deeper.
        if (tints >= MaxTintsPerLook)
            return Get(sprite, palette, flags, width, height, turn, WhiteTint, standIn);
    }
    Entry* other = vector && standIn != nullptr ? StandIn(key) : nullptr;
    const bool steady = other != nullptr && other->standInFrame + 1 == m_Frame &&
                        other->standInX == key.stepX && other->standInY == key.stepY;
    if (other != nullptr && !steady)
    {
        other->lastUse = m_Frame;
        other->standInX = key.stepX;
        other->standInY = key.stepY;
        other->standInFrame = m_Frame;
        if (standIn != nullptr)
            *standIn = true;
        return other->raster.texture ? &other->raster : nullptr;
    }
    const auto clampSize = [this](float pixels)
    { return std::clamp(static_cast<int32_t>(std::lround(pixels)), 1, m_MaxTextureSize); };
    Entry entry;
    // Drawn at the size asked for, not at a size derived from the step; later requests in the same
    // step reuse it as it is.
    entry.raster = Make(key, sprite, recolour ? palette : nullptr, clampSize(width), clampSize(height));
    // A weak reference does not keep the sprite alive and lets BeginFrame see that it has gone.
    entry.sprite = sprite.weak_from_this();
    entry.lastUse = m_Frame;
    entry.made = m_Frame;
    m_Bytes += RasterBytes(entry.raster);
    // LimitSteps passes over this key, so the entry just added is not its victim.
    auto inserted = m_Entries.emplace(key, std::move(entry)).first;
    LimitSteps(key);
    LimitBytes();
    return inserted->second.raster.texture ? &inserted->second.raster : nullptr;
}

// Returns a new surface that the caller must free, or null after logging. Width and height matter
// only to vector art.
SDL_Surface* SpriteTextureCache::Rasterise(const Sprite& sprite, const Palette* palette, uint8_t flags,
                                           int32_t width, int32_t height)
{
    ++m_Stats.picturesRasterised;
    SDL_Surface* surface = nullptr;
    if (sprite.GetKind() == Sprite::Kind::Vector)
    {
        // The stream reads straight from this string, so the string has to outlive it. The loader
        // does not close the stream, which is why it is closed here.
        const std::string svg = sprite.SvgForSize(width, height, palette);
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw)
            SDL_RWclose(rw);
    }
    else if (sprite.Bitmap() != nullptr)
        surface = SDL_DuplicateSurface(sprite.Bitmap());
    // Converted to the screen's format: the software renderer blends a copy between equal
    // formats several times faster.
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        sprite.GetKind() == Sprite::Kind::Vector)
    {
        // If the conversion fails, surface becomes null and the error branch below reports it.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface == nullptr)
    {
        Debug::LogError("Cannot rasterise sprite '" + sprite.Name() + "': " + SDL_GetError());
        return nullptr;
    }
    if (flags != 0)
        ApplyFlags(surface, flags);
    return surface;
}

// The surface stays owned by m_Uprights, so the caller must not free it, and a later call may
// evict it.
SDL_Surface* SpriteTextureCache::UprightFor(const Key& key, const Sprite& sprite, const Palette* palette,
                                            int32_t width, int32_t height)
{
    // With turn and tint neutral, all the angles and tints of one picture and size share a single
    // upright raster.
    Key upright = key;
    upright.turn = 0;
    upright.tint = WhiteTint;
    for (Upright& kept : m_Uprights)
    {
        if (kept.key == upright)
        {
            kept.lastUse = m_Frame;
            return kept.surface;
        }
    }
    SDL_Surface* surface = Rasterise(sprite, palette, key.flags, width, height);
    // Bitmaps may come in another format, while Turned reads its source as ARGB8888 words.
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface == nullptr)
        return nullptr;
    // The least recently used go first past the count or the bytes allowed.
    const auto bytes = [](const SDL_Surface* kept) { return static_cast<size_t>(kept->h) * kept->pitch; };
    // The new surface is counted before room is made but added to the list after, so it cannot
    // evict itself. One larger than the whole budget empties the list and is kept alone.
    m_UprightBytes += bytes(surface);
    while (!m_Uprights.empty() && (m_Uprights.size() >= MaxUprights || m_UprightBytes > UprightByteBudget))
    {
        const auto oldest =
            std::min_element(m_Uprights.begin(), m_Uprights.end(),
                             [](const Upright& a, const Upright& b) { return a.lastUse < b.lastUse; });
        m_UprightBytes -= bytes(oldest->surface);
        SDL_FreeSurface(oldest->surface);
        m_Uprights.erase(oldest);
    }
    m_Uprights.push_back({upright, surface, sprite.weak_from_this(), m_Frame});
    return surface;
}

void SpriteTextureCache::ReleaseUprights(bool all)
{
    std::erase_if(m_Uprights,
                  [&](Upright& kept)
                  {
                      // A surface last used on frame 100 is kept up to and including frame 100 +
                      // IdleFramesBeforeRelease, unless its sprite has gone.
                      if (!all && !kept.sprite.expired() && m_Frame <= kept.lastUse + IdleFramesBeforeRelease)
                          return false;
                      m_UprightBytes -= static_cast<size_t>(kept.surface->h) * kept.surface->pitch;
                      SDL_FreeSurface(kept.surface);
                      return true;
                  });
}

// On failure the result has no texture, and Get stores it like any other.
RasterTexture SpriteTextureCache::Make(const Key& key, const Sprite& sprite, const Palette* palette,
                                       int32_t width, int32_t height)
{
    SDL_Surface* surface = nullptr;
    if (key.turn != 0)
    {
        SDL_Surface* upright = UprightFor(key, sprite, palette, width, height);
        // Turned builds a surface of its own, so the one freed at the end is not the cached
        // upright.
        surface = upright != nullptr ? Turned(upright, key.turn) : nullptr;
        if (upright != nullptr && surface == nullptr)
            Debug::LogError("Cannot turn sprite '" + sprite.Name() + "': " + SDL_GetError());
    }
    else
        surface = Rasterise(sprite, palette, key.flags, width, height);
    if (surface == nullptr)
        return {};
    // The raster records the tint really present in its pixels. In another format nothing is
    // baked, and WhiteTint says that the colour is still to be applied.
    uint32_t tint = key.tint;
    if (tint != WhiteTint && surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        BakeTint(surface, tint);
    else
        tint = WhiteTint;
    const PixelBox cover = OpaqueCover(surface);
    // It counts as opaque only when the covered box is the whole surface: 64 by 32 needs an area
    // of 2048.
    RasterTexture raster{Upload(m_Renderer, surface, m_Stats),
                         surface->w,
                         surface->h,
                         cover.Area() == int64_t{surface->w} * surface->h,
                         tint,
                         NextRasterSerial(),
                         cover};
    SDL_FreeSurface(surface);
    if (raster.texture == nullptr)
        Debug::LogError("Cannot make a texture for sprite '" + sprite.Name() + "': " + SDL_GetError());
    return raster;
}

// The bytes come off first, because Destroy clears the texture that RasterBytes looks at. Erasing
// the entry is left to the caller.
void SpriteTextureCache::Release(Entry& entry)
{
    m_Bytes -= RasterBytes(entry.raster);
    Destroy(entry.raster, m_Stats);
}

// Returns the raster of the same look, turn and tint nearest in size steps, or null when a new one
// may be made now.
SpriteTextureCache::Entry* SpriteTextureCache::StandIn(const Key& key)
{
    Entry* nearest = nullptr;
    int32_t nearestDistance = 0;
    bool nearestLarger = false;
    uint64_t lastMade = 0;
    for (auto& [other, entry] : m_Entries)
    {
        if (!other.SameLook(key) || other.turn != key.turn || other.tint != key.tint)
            continue;
        lastMade = std::max(lastMade, entry.made);
        const int32_t distance = std::abs(other.stepX - key.stepX) + std::abs(other.stepY - key.stepY);
        const bool larger = other.stepX >= key.stepX && other.stepY >= key.stepY;
        // On equal distance the larger wins, so it is shrunk rather than stretched: for steps (50,
        // 50), (52, 50) is preferred to (48, 50).
        if (nearest == nullptr || distance < nearestDistance ||
            (distance == nearestDistance && larger && !nearestLarger))
        {
            nearest = &entry;
            nearestDistance = distance;
            nearestLarger = larger;
        }
    }
    // Sizes first seen in the same frame all get rasters: only a size that changes over frames waits.
    const bool throttled = m_Frame > lastMade && m_Frame < lastMade + ResizeThrottleFrames;
    return nearest != nullptr && throttled ? nearest : nullptr;
}

void SpriteTextureCache::LimitBytes()
{
    // Release lowers m_Bytes as each entry goes.
    EvictLeastRecentlyUsed(m_Entries, m_Bytes, m_ByteBudget, m_Frame,
                           [this](Entry& entry) { Release(entry); });
}

void SpriteTextureCache::LimitSteps(const Key& key)
{
    // The size steps of one look (sprite, palette, mirroring) at one turn compete; so do the turns
    // of a look.
    size_t steps = 0;
    size_t turns = 0;
    auto oldestStep = m_Entries.end();
    auto oldestTurn = m_Entries.end();
    const auto older = [this](auto it, auto than)
    { return than == m_Entries.end() || it->second.lastUse < than->second.lastUse; };
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
    {
        const Key& other = it->first;
        if (!other.SameLook(key))
            continue;
        // The entry just added counts towards the limits but is not a candidate, since Get still
        // holds an iterator to it.
        const bool mine = other == key;
        if (other.turn == key.turn && other.tint == key.tint)
        {
            ++steps;
            if (!mine && older(it, oldestStep))
                oldestStep = it;
        }
        // Turned rasters are counted together, whatever their size or tint.
        if (other.turn != 0)
        {
            ++turns;
            if (!mine && older(it, oldestTurn))
                oldestTurn = it;
        }
    }
    // One drop per call keeps pace, because Get adds one entry before each call.
    auto drop = m_Entries.end();
    if (steps > MaxStepsPerLook)
        drop = oldestStep;
    else if (turns > MaxTurnsPerLook)
        drop = oldestTurn;
    if (drop != m_Entries.end())
    {
        Release(drop->second);
        m_Entries.erase(drop);
    }
}

// Call this before the frame's Get calls, since they stamp entries with the number set here.
void SpriteTextureCache::BeginFrame(uint64_t frame)
{
    m_Frame = frame;
    // A changed count means that some sprite has been released, so the sweep runs at once instead
    // of waiting for the periodic check.
    const uint64_t releases = Sprite::ReleaseCount();
    const bool spritesWent = releases != m_SeenReleases;
    m_SeenReleases = releases;
    // The idle check runs once a second at 60 frames per second.
    if (!spritesWent && frame % 60 != 0)
        return;
    ReleaseUprights(false);
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
    {
        Entry& entry = it->second;
        if (entry.sprite.expired() || frame > entry.lastUse + IdleFramesBeforeRelease)
        {
            // Erasing alone would leak the texture and leave its bytes in the total.
            Release(entry);
            it = m_Entries.erase(it);
        }
        else
            ++it;
    }
}

// The cache stays usable afterwards and fills again on demand.
void SpriteTextureCache::Clear()
{
    for (auto& [key, entry] : m_Entries)
        Release(entry);
    m_Entries.clear();
    ReleaseUprights(true);
}

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, RenderStats& stats, FontLibrary& fonts)
    : m_Renderer(renderer), m_Stats(stats), m_Fonts(fonts)
{
}

TextTextureCache::~TextTextureCache()
{
    Clear();
}

// At least 1, because Get recycles an existing entry when the cache is full and needs one to be
// there.
void TextTextureCache::SetCapacity(size_t capacity)
{
    m_Capacity = std::max<size_t>(1, capacity);
    while (m_Entries.size() > m_Capacity)
        EvictOne();
}

// A linear search for the oldest use; it does nothing on an empty cache.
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
                                           std::string_view text, uint32_t colour)
{
    colour &= WhiteTint;
    // An empty line has no picture and takes up no entry.
    if (text.empty())
        return nullptr;
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    // Sizes are cut to 16 bits here, so different lines can share a hash; the comparison of every
    // field below settles it.
    hash = Mix(hash, (static_cast<uint64_t>(static_cast<uint32_t>(fontIndex)) << 32) |
                         (static_cast<uint64_t>(static_cast<uint16_t>(pixelSize)) << 16) |
                         static_cast<uint16_t>(outlinePixels));
    hash = Mix(hash, colour);
    const auto [first, last] = m_Entries.equal_range(hash);
    for (auto it = first; it != last; ++it)
    {
        Entry& entry = it->second;
        if (entry.fontIndex == fontIndex && entry.pixelSize == pixelSize &&
            entry.outlinePixels == outlinePixels && entry.colour == colour && entry.text == text)
        {
            entry.lastUse = m_Frame;
            return entry.raster.texture ? &entry.raster : nullptr;
        }
    }
    TTF_Font* font = m_Fonts.Get(fontIndex, pixelSize, outlinePixels);
    // Nothing is stored without a font, so the next call asks for it again.
    if (font == nullptr)
        return nullptr;
    while (m_Entries.size() > m_Capacity)
        EvictOne();
    // A string_view need not end in a null character, which the font call requires; the scratch
    // string supplies it and reuses its storage.
    m_Scratch.assign(text);
    // Rendered in its colour: the same pixels as white text modulated, copied faster.
    const SDL_Color ink{static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                        static_cast<uint8_t>(colour), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, m_Scratch.c_str(), ink);
    // Overwrites the raster without destroying it, so an old texture must be gone before this
    // runs. If rendering failed, the entry keeps a null texture and later calls return null.
    const auto fill = [&](Entry& entry)
    {
        entry.raster = {};
        entry.fontIndex = fontIndex;
        entry.pixelSize = pixelSize;
        entry.outlinePixels = outlinePixels;
        entry.colour = colour;
        entry.text.assign(text);
        entry.lastUse = m_Frame;
        if (surface != nullptr)
        {
            // Text is recorded as not opaque, with an empty cover.
            entry.raster = {Upload(m_Renderer, surface, m_Stats),
                            surface->w,
                            surface->h,
                            false,
                            colour,
                            NextRasterSerial(),
                            {}};
            SDL_FreeSurface(surface);
        }
    };
    std::unordered_multimap<uint64_t, Entry>::iterator inserted;
    if (m_Entries.size() >= m_Capacity)
    {
        // A full cache hands its least recently used entry over to the new line, storage and all,
        // so that a counter showing a new value every frame allocates nothing of its own here.
        auto oldest = m_Entries.begin();
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
        {
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        }
        // A key cannot be changed while its node is in the map. Extracting the node allows that
        // and keeps its allocation and the text's storage.
        auto node = m_Entries.extract(oldest);
        Destroy(node.mapped().raster, m_Stats);
        node.key() = hash;
        fill(node.mapped());
        inserted = m_Entries.insert(std::move(node));
    }
    else
    {
        inserted = m_Entries.emplace(hash, Entry{});
        fill(inserted->second);
    }
    return inserted->second.raster.texture ? &inserted->second.raster : nullptr;
}

void TextTextureCache::Clear()
{
    // The entries hold raw handles, so clearing the map alone would leak the textures.
    for (auto& [hash, entry] : m_Entries)
        Destroy(entry.raster, m_Stats);
    m_Entries.clear();
}

} // namespace Engine
