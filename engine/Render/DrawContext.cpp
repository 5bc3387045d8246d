/*
 * Turns sprites, text and shapes in local units into pixel copies, fills and triangles. Sprites
 * and text fetch a cached raster and end in Copy, or in SubmitGeometry as textured triangles;
 * upright rectangles end in Fill, and other shapes build vertices for SubmitGeometry. Those three
 * ends draw on the device or, with a measure set, only fold what they would draw into its key and
 * area, so measuring and drawing share one path. The point and vertex lists belong to the pipeline
 * and are refilled by each shape, so a shape must be submitted before the next begins.
 */
#include "engine/Render/DrawContext.h"

#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/RenderPipeline.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/StretchCache.h"
#include "engine/Render/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Engine
{

namespace
{
// The off-axis term, in pixels per local unit, below which a transform counts as upright. It does
// not grow with the scale: a rectangle 1000 units wide drifts by less than 0.1 pixel from one end
// to the other.
constexpr float kAxisEpsilon = 1e-4f;
// A measure keys triangle corners by their bytes: they must have no padding.
static_assert(sizeof(SDL_Vertex) == 5 * sizeof(float));

// Holds for mirrored and unevenly scaled transforms too. A quarter turn also maps rectangles to
// rectangles, but it swaps the axes (a and d near 0, b and c not), so it counts as turned.
bool AxisAligned(const Affine2D& m)
{
    return std::fabs(m.b) < kAxisEpsilon && std::fabs(m.c) < kAxisEpsilon;
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. Rounding them away from zero
// would change a shape's width as it crosses the left or top edge of the screen.
int Round(float value)
{
    return static_cast<int>(std::floor(value + 0.5f));
}

SDL_Color ToSdl(Color color)
{
    return {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
}

// The screen rectangle of an axis-aligned local one, its edges on whole pixels.
SDL_Rect SnappedRect(const Affine2D& toPixels, Rect local)
{
    // Two opposite corners are enough while the axes stay apart. The minimum and maximum below put
    // them in order again when an axis is mirrored, as local y is when up means a smaller screen
    // row.
    const Vector2 p0 = toPixels.Apply({local.x, local.y});
    const Vector2 p1 = toPixels.Apply({local.XMax(), local.YMax()});
    const int x0 = Round(std::min(p0.x, p1.x));
    const int y0 = Round(std::min(p0.y, p1.y));
    // The edges are rounded, not the size, so neighbours keep touching: spans of 0.4 to 1.9 and
    // 1.9 to 3.4 become 0 to 2 and 2 to 3. Equal spans can therefore differ by a pixel, and a thin
    // one can end up 0 wide.
    return {x0, y0, Round(std::max(p0.x, p1.x)) - x0, Round(std::max(p0.y, p1.y)) - y0};
}

// An untextured corner.
SDL_Vertex Plain(Vector2 p, SDL_Color c)
{
    return SDL_Vertex{{p.x, p.y}, c, {0.0f, 0.0f}};
}

// Gives the zero vector for a length near zero instead of dividing by it. Coinciding outline
// points do occur: a rounded rectangle of radius 0 puts the points of one corner in one place, and
// a NaN from them would spread into the vertices.
Vector2 Normalized(Vector2 v)
{
    const float length = v.Magnitude();
    return length > 1e-6f ? v / length : Vector2{};
}

// Picks and snaps the pixel edges of a nine-slice column or row: the borders keep their size
// unless the whole is smaller than both, then they shrink in proportion.
void SliceEdges(float from, float to, float first, float second, int edges[4])
{
    const float extent = to - from;
    const float borders = first + second;
    // Unshrunk borders would cross. Borders of 10 and 30 in an extent of 20 become 5 and 15, so
    // both inner edges land on the same place and the middle piece is empty.
    if (borders > extent && borders > 0.0f)
    {
        first *= extent / borders;
        second *= extent / borders;
    }
    edges[0] = Round(from);
    edges[1] = Round(from + first);
    edges[2] = Round(to - second);
    edges[3] = Round(to);
}

} // namespace

// The lengths in pixels of one local unit along x and along y. They are not negative, and a turn
// or a mirror leaves them as they are, so they serve for sizes but say nothing of direction.
Vector2 DrawContext::PixelScale() const
{
    return {std::hypot(m_ToPixels.a, m_ToPixels.b), std::hypot(m_ToPixels.c, m_ToPixels.d)};
}

uint8_t DrawContext::MirrorFlags(const Affine2D& toPixels, bool flipX, bool flipY) const
{
    // Screen pixels run y down: an unmirrored local space maps up to -y (d < 0). A turned picture
    // is drawn as a quad whose corners mirror it as needed.
    bool x = flipX;
    bool y = flipY;
    if (AxisAligned(toPixels))
    {
        // Two mirrors cancel out: flipX under a negative a leaves the picture as it was made,
        // hence the comparison instead of an or.
        x = x != (toPixels.a < 0.0f);
        y = y != (toPixels.d > 0.0f);
    }
    return static_cast<uint8_t>((x ? SpriteTextureCache::FlipX : 0) | (y ? SpriteTextureCache::FlipY : 0));
}

// Notes a copy or fill for the device's recorder, if it has one. The colour is the one asked for,
// taken through DrawColor, and not the modulation Copy sets, so the entry is the same whether or
// not the raster was made in that colour.
void DrawContext::Record(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Color tint,
                         bool fill) const
{
    std::vector<RecordedDraw>* recorder = m_Device->Recorder();
    if (recorder == nullptr)
        return;
    const SDL_Color c = DrawColor(tint);
    RecordedDraw draw;
    draw.texture = texture;
    draw.fill = fill;
    draw.srcX = src.x;
    draw.srcY = src.y;
    draw.srcW = src.w;
    draw.srcH = src.h;
    draw.dstX = static_cast<float>(dst.x);
    draw.dstY = static_cast<float>(dst.y);
    draw.dstW = static_cast<float>(dst.w);
    draw.dstH = static_cast<float>(dst.h);
    draw.r = c.r;
    draw.g = c.g;
    draw.b = c.b;
    draw.a = c.a;
    recorder->push_back(std::move(draw));
}

PixelBox DrawContext::Hidden(const RasterTexture& raster, const PixelBox& part, const SDL_Rect& dst,
                             bool covers, bool stretched)
{
    const PixelBox to{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h};
    if (covers)
        return to;
    // Stretched, a covering pixel may be blended with its neighbours: only a wholly covering
    // part is known to cover. At its own size, the part of it within the raster's cover does.
    if (stretched)
        return {};
    // The raster's cover is in raster pixels, and the move takes it to the screen. For a part of
    // columns 4 to 12, a cover of 6 to 20 and a dst.x of 100, the shift is 96 and the result is
    // columns 102 to 108.
    return part.Within(raster.cover).Moved(dst.x - part.x0, dst.y - part.y0);
}

SDL_Color DrawContext::DrawColor(Color color) const
{
    SDL_Color c = ToSdl(color);
    // A silhouette keeps its opacity and loses its colour. The drawing methods and TintKey all
    // take their colours from here, so rasters are asked for in black as well and fades still
    // work.
    if (m_Silhouette)
        c.r = c.g = c.b = 0;
    return c;
}

// Copies a part of a raster (all of it when src is null) to dst. It settles colour and blending
// first, then either measures and returns, or swaps in a raster already stretched to dst, tries
// the device's own blending and falls back to SDL. An empty dst or a raster without a texture is
// neither drawn nor measured.
void DrawContext::Copy(const RasterTexture& raster, const SDL_Rect* src, const SDL_Rect& dst, Color tint,
                       int flip, bool nearest)
{
    if (dst.w <= 0 || dst.h <= 0 || raster.texture == nullptr)
        return;
    const SDL_Color c = DrawColor(tint);
    // A raster made in the colour asked for is copied unmodulated.
    const uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    // Tinting a second time would darken the picture: a channel at half would end at a quarter.
    // The baked colour has no opacity in it, so that stays in the modulation either way.
    const SDL_Color mod = raster.bakedTint == rgb ? SDL_Color{255, 255, 255, c.a} : c;
    const SDL_Rect whole{0, 0, raster.width, raster.height};
    const SDL_Rect& from = src != nullptr ? *src : whole;
    const PixelBox piece{from.x, from.y, from.x + from.w, from.y + from.h};
    // A part whose every pixel fully covers, copied at full opacity, replaces what is under it:
    // copied without blending, which the software renderer does several times faster.
    const bool covers = c.a == 255 && raster.cover.Contains(piece);
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // A flipped copy does not count as stretched even when the sizes differ: it goes to
    // SDL_RenderCopyEx below, which scales it while flipping.
    const bool stretched = flip == SDL_FLIP_NONE && (from.w != dst.w || from.h != dst.h);
    // Measuring stops before the device is touched or anything is recorded. The key takes in what
    // the look of the copy depends on (raster, part, place, modulation, blending, flip and
    // sampling), so a new input to the drawing below must be added here too, or a change in it
    // would go unnoticed.
    if (m_Measure != nullptr)
    {
        m_Measure->key.Add('c').Add(raster.serial).Add(from).Add(dst).Add(mod).Add(blend).Add(flip);
        m_Measure->key.Add(stretched && nearest);
        m_Measure->Cover(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
        if (flip == SDL_FLIP_NONE)
            m_Measure->Hide(Hidden(raster, piece, dst, covers, stretched));
        return;
    }
    const RasterTexture* drawn = &raster;
    SDL_Rect part = from;
    if (stretched)
    {
        // The cached picture already has the size of dst, so from here on the copy is one to one,
        // and the part to take is the whole of that picture instead of the asked part of the
        // raster.
        drawn = m_Device->Stretches().Get(raster, from, dst.w, dst.h, nearest);
        if (drawn == nullptr)
            return;
        part = {0, 0, dst.w, dst.h};
    }
    // A plain blended copy the device can blend itself, several times faster than SDL.
    const bool plain = flip == SDL_FLIP_NONE && blend == SDL_BLENDMODE_BLEND && mod.r == 255 &&
                       mod.g == 255 && mod.b == 255 && mod.a == 255;
    // A false answer leads to SDL's own copy below. Covering parts do not come this way, because
    // they are copied without blending.
    if (plain && m_Device->CopyOntoScreen(drawn->texture, part, dst))
    {
        // What was asked for is recorded, not how it was done: the source raster and its part,
        // even when a stretched picture was copied in their place.
        Record(raster.texture, from, dst, tint);
        return;
    }
    // SDL keeps modulation and blend mode on the texture between copies, and the same raster may
    // last have been drawn in another tint, so all three are set again before the copy.
    SDL_SetTextureColorMod(drawn->texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(drawn->texture, mod.a);
    SDL_SetTextureBlendMode(drawn->texture, blend);
    SDL_Renderer* sdl = m_Device->Sdl();
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(sdl, drawn->texture, &part, &dst);
    else
        SDL_RenderCopyEx(sdl, drawn->texture, &part, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    Record(raster.texture, from, dst, tint);
}

void DrawContext::Fill(const SDL_Rect& rect, Color color)
{
    if (rect.w <= 0 || rect.h <= 0)
        return;
    // The rounded byte decides what counts as opaque below, not the float: an opacity of 0.999
    // becomes 255 and is filled without blending.
    const SDL_Color c = DrawColor(color);
    // An opaque colour covers what is under it: filled without blending, which is faster.
    const SDL_BlendMode blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (m_Measure != nullptr)
    {
        m_Measure->key.Add('f').Add(rect).Add(c).Add(blend);
        m_Measure->Cover(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
        // A blended fill claims to hide nothing, because a change under it still shows through.
        if (blend == SDL_BLENDMODE_NONE)
            m_Measure->Hide({rect.x, rect.y, rect.x + rect.w, rect.y + rect.h});
        return;
    }
    // SDL's software renderer blends a fill pixel by pixel in the slowest way; the device blends
    // it to the same bytes itself where it can.
    if (blend == SDL_BLENDMODE_NONE || !m_Device->BlendOntoScreen(rect, c))
    {
        SDL_Renderer* sdl = m_Device->Sdl();
        SDL_SetRenderDrawBlendMode(sdl, blend);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl, &rect);
    }
    Record(nullptr, {}, rect, color, true);
}

// Packed in the same order as the colour Copy compares with bakedTint, so the two can match.
// Opacity is left out: a fading sprite goes on asking for the same raster and only its modulation
// changes. In a silhouette the key is 0 for any tint.
uint32_t DrawContext::TintKey(Color tint) const
{
    const SDL_Color c = DrawColor(tint);
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// Answers true when the copy has been dealt with, even if none of it is on the screen, and false
// when the caller must copy the raster whole. Flipped copies are turned down, since the part is
// worked out below for an unflipped raster.
bool DrawContext::CopyVisiblePart(const RasterTexture& raster, const SDL_Rect& dst, int flip, Color tint)
{
    // SDL's software renderer stretches a copy that reaches past the screen through a scratch
    // picture of the whole destination: a sprite drawn at many times the screen's size would take
    // gigabytes. Such a copy takes only the part of the raster the screen shows.
    const int32_t width = m_Device->Width();
    const int32_t height = m_Device->Height();
    const int32_t limit = SpriteTextureCache::ScreenLimitFactor * std::max(width, height);
    if (flip != SDL_FLIP_NONE || (dst.w <= limit && dst.h <= limit))
        return false;
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&dst, &screen, &visible))
        return true;
    // Raster pixels per screen pixel. A raster 100 wide drawn from -1050 at a width of 10000, on a
    // screen 800 wide, gives sx 0.01: x0 is 10.5 rounded down to 10, x1 is 18.5 rounded up to 19,
    // and these nine columns go to a rectangle from -50 to 850.
    const double sx = static_cast<double>(raster.width) / dst.w;
    const double sy = static_cast<double>(raster.height) / dst.h;
    const int x0 = static_cast<int>(std::floor((visible.x - dst.x) * sx));
    const int y0 = static_cast<int>(std::floor((visible.y - dst.y) * sy));
    const int x1 = std::min(raster.width, static_cast<int>(std::ceil((visible.x + visible.w - dst.x) * sx)));
    const int y1 = std::min(raster.height, static_cast<int>(std::ceil((visible.y + visible.h - dst.y) * sy)));
    const SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // The source's whole pixels land a little outside the visible part; the clip keeps the rest.
    const SDL_Rect to{static_cast<int>(dst.x + x0 / sx), static_cast<int>(dst.y + y0 / sy),
                      static_cast<int>(src.w / sx), static_cast<int>(src.h / sy)};
    Copy(raster, &src, to, tint);
    return true;
}

// mirrorBaked tells that the raster already holds the mirroring of an upright transform, as one
// made with MirrorFlags does; otherwise, as for text, the signs of a and d choose the flip. The
// turned path does not look at it: there MirrorFlags bakes only the sprite's own flips, and the
// quad's corners carry the transform's.
void DrawContext::DrawRaster(const RasterTexture& raster, const Affine2D& toPixels, Rect localRect,
                             Color tint, bool mirrorBaked, bool nearest)
{
    if (AxisAligned(toPixels))
    {
        const SDL_Rect dst = SnappedRect(toPixels, localRect);
        if (dst.w <= 0 || dst.h <= 0)
            return;
        const int flip = mirrorBaked ? SDL_FLIP_NONE
                                     : ((toPixels.a < 0.0f ? SDL_FLIP_HORIZONTAL : 0) |
                                        (toPixels.d > 0.0f ? SDL_FLIP_VERTICAL : 0));
        if (!CopyVisiblePart(raster, dst, flip, tint))
            Copy(raster, nullptr, dst, tint, flip, nearest);
        return;
    }
    // Turned: a textured quad, whose corners carry the mapping (and any mirroring) exactly. It is
    // four triangles around its centre: SDL's software renderer takes two triangles forming a
    // rectangle for a plain copy and loses a quarter turn.
    const Vector2 corners[5] = {
        toPixels.Apply({localRect.x, localRect.y}), toPixels.Apply({localRect.XMax(), localRect.y}),
        toPixels.Apply({localRect.XMax(), localRect.YMax()}), toPixels.Apply({localRect.x, localRect.YMax()}),
        toPixels.Apply({localRect.x + localRect.width * 0.5f, localRect.y + localRect.height * 0.5f})};
    // Local y runs up while the rows of a raster run down, so the corners at the bottom of the
    // local rectangle take v 1 and those at its top take 0. The fifth entry is the centre.
    const SDL_FPoint uvs[5] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}};
    const SDL_Color color = DrawColor(tint);
    std::vector<SDL_Vertex>& vertices = m_Device->m_Pipeline->Vertices();
    vertices.clear();
    // Each group of three is one side of the rectangle and the centre, which makes 12 vertices.
    for (const int corner : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4})
        vertices.push_back(SDL_Vertex{{corners[corner].x, corners[corner].y}, color, uvs[corner]});
    SubmitGeometry(&raster);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                             bool flipX, bool flipY)
{
    if (tint.a <= 0.0f || localRect.width <= 0.0f || localRect.height <= 0.0f)
        return;
    // DrawTurned refuses only a sheared transform or one with a collapsed axis. Those go to the
    // general overload, which draws the sheared sprite as a quad and drops the collapsed one for
    // its size.
    if (AxisAligned(m_ToPixels) || !DrawTurned(sprite, palette, localRect, tint, flipX, flipY))
        DrawSprite(sprite, palette, localRect, tint, flipX, flipY, Affine2D{});
}

bool DrawContext::DrawTurned(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                             bool flipX, bool flipY)
{
    // A turn with a scale along each local axis (no shear): the upright picture at that scale,
    // turned by the angle of the local x axis on the screen, rounded to the cache's turn steps.
    const Affine2D& m = m_ToPixels;
    const float lengthX = std::hypot(m.a, m.b);
    const float lengthY = std::hypot(m.c, m.d);
    // The dot product of the two axes, set against their lengths, lets through about 0.06 degrees
    // of shear. The lengths are tested in negated form so that a NaN is refused as well.
    if (!(lengthX > 0.0f) || !(lengthY > 0.0f) ||
        std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * lengthX * lengthY)
        return false;
    // Rows run down the screen, so a positive angle is a clockwise turn to the eye. A quarter turn
    // clockwise becomes a quarter of TurnSteps, and one the other way the same number below zero.
    const float angle = std::atan2(m.b, m.a);
    const int32_t turn = static_cast<int32_t>(std::lround(
        angle / (2.0f * std::numbers::pi_v<float>)*static_cast<float>(SpriteTextureCache::TurnSteps)));
    // The local y axis with the turn taken back: down the screen when the picture is mirrored.
    const float upY = -std::sin(angle) * m.c + std::cos(angle) * m.d;
    const Affine2D upright{lengthX, 0.0f, 0.0f, upY, 0.0f, 0.0f};
    const float width = lengthX * localRect.width;
    const float height = lengthY * localRect.height;
    // True here means handled, not drawn. A false would send a sprite too small to see on to the
    // quad path.
    if (width < 0.5f || height < 0.5f)
        return true;
    const uint8_t flags = MirrorFlags(upright, flipX, flipY);
    bool standIn = false;
    // The size asked for is that of the upright picture. The raster that comes back holds the
    // turned one, so its width and height are those of the box around it, and dst is built from
    // them.
    const RasterTexture* raster =
        m_Device->SpriteTextures().Get(sprite, palette, flags, width, height, turn, TintKey(tint), &standIn);
    if (raster == nullptr)
        return true;
    // A raster made for this size is copied at its own size; another size's is stretched to the
    // bounding box this size turns into.
    float boxWidth = static_cast<float>(raster->width);
    float boxHeight = static_cast<float>(raster->height);
    if (standIn)
    {
        // The picture in the stand-in scaled to this size's box, its padding with it.
        const float radians = static_cast<float>(turn) * 2.0f * std::numbers::pi_v<float> /
                              static_cast<float>(SpriteTextureCache::TurnSteps);
        const float c = std::fabs(std::cos(radians));
        const float s = std::fabs(std::sin(radians));
        const float padding = turn != 0 ? static_cast<float>(SpriteTextureCache::TurnPadding) : 0.0f;
        boxWidth *= (width * c + height * s) / std::max(1.0f, boxWidth - padding);
        boxHeight *= (width * s + height * c) / std::max(1.0f, boxHeight - padding);
        boxWidth = std::round(boxWidth);
        boxHeight = std::round(boxHeight);
    }
    // The box is placed by its centre, the one point that a turn of the picture leaves where it
    // is. Its corners do not match those of the local rectangle.
    const Vector2 centre =
        m.Apply({localRect.x + localRect.width * 0.5f, localRect.y + localRect.height * 0.5f});
    const SDL_Rect dst{Round(centre.x - boxWidth * 0.5f), Round(centre.y - boxHeight * 0.5f),
                       static_cast<int>(boxWidth), static_cast<int>(boxHeight)};
    Copy(*raster, nullptr, dst, tint, SDL_FLIP_NONE, standIn);
    return true;
}

void DrawContext::DrawSprite(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                             bool flipX, bool flipY, const Affine2D& transform)
{
    if (tint.a <= 0.0f || localRect.width <= 0.0f || localRect.height <= 0.0f)
        return;
    // The given transform acts first, inside the local space, and the context's own second. Size
    // and mirroring are taken from the product, so the raster has the resolution at which it is
    // seen even when the result is a turned or sheared quad.
    const Affine2D toPixels = m_ToPixels * transform;
    const float width = std::hypot(toPixels.a, toPixels.b) * localRect.width;
    const float height = std::hypot(toPixels.c, toPixels.d) * localRect.height;
    if (width < 0.5f || height < 0.5f)
        return;
    const uint8_t flags = MirrorFlags(toPixels, flipX, flipY);
    bool standIn = false;
    const RasterTexture* raster =
        m_Device->SpriteTextures().Get(sprite, palette, flags, width, height, 0, TintKey(tint), &standIn);
    if (raster == nullptr)
        return;
    // A stand-in of another size shows for a moment only: stretched at the nearest pixel, faster.
    DrawRaster(*raster, toPixels, localRect, tint, true, standIn);
}

void DrawContext::DrawSpriteSliced(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                                   bool flipX, bool flipY, float borderScale)
{
    if (tint.a <= 0.0f || localRect.width <= 0.0f || localRect.height <= 0.0f)
        return;
    SpriteBorder border = sprite.Border();
    // The nine pieces are copied as upright rectangles, so a turned sprite is drawn in one piece
    // instead, with its borders stretched along with the rest.
    if (border.IsZero() || !AxisAligned(m_ToPixels))
    {
        DrawSprite(sprite, palette, localRect, tint, flipX, flipY);
        return;
    }
    const uint8_t flags = MirrorFlags(m_ToPixels, flipX, flipY);
    // The raster comes back mirrored already, so the border made for the left side now lies on its
    // right. The borders must trade places before the cuts are measured, or they would run through
    // the wrong part of the picture.
    if (flags & SpriteTextureCache::FlipX)
        std::swap(border.left, border.right);
    if (flags & SpriteTextureCache::FlipY)
        std::swap(border.top, border.bottom);
    // The whole sprite is rasterised at the scale its border is drawn at.
    const Vector2 scale = PixelScale() * (borderScale > 0.0f ? borderScale : 1.0f);
    const float ppu = sprite.PixelsPerUnit();
    const Vector2 spritePixels = sprite.PixelSize();
    // Screen pixels per sprite pixel. At 200 screen pixels per unit, a sprite of 100 pixels per
    // unit gives 2, so a border of 8 sprite pixels is drawn 16 thick whatever the size of
    // localRect.
    const float rasterX = scale.x / ppu;
    const float rasterY = scale.y / ppu;
    const RasterTexture* raster = m_Device->SpriteTextures().Get(
        sprite, palette, flags, spritePixels.x * rasterX, spritePixels.y * rasterY, 0, TintKey(tint));
    if (raster == nullptr)
        return;
    const Vector2 p0 = m_ToPixels.Apply({localRect.x, localRect.y});
    const Vector2 p1 = m_ToPixels.Apply({localRect.XMax(), localRect.YMax()});
    int dx[4];
    int dy[4];
    SliceEdges(std::min(p0.x, p1.x), std::max(p0.x, p1.x), border.left * rasterX, border.right * rasterX, dx);
    // The smallest y is the top of the screen, so the first row of pieces goes with border.top, as
    // the first row of the raster does.
    SliceEdges(std::min(p0.y, p1.y), std::max(p0.y, p1.y), border.top * rasterY, border.bottom * rasterY, dy);
    // The cuts in the source are measured from the width and height the raster really has, so they
    // fit it even when these are not the ones asked for. They do not shrink with the borders on
    // the screen: a squeezed corner shows its whole picture, only smaller.
    const float sourceX = static_cast<float>(raster->width) / spritePixels.x;
    const float sourceY = static_cast<float>(raster->height) / spritePixels.y;
    const int sx[4] = {0, Round(border.left * sourceX), raster->width - Round(border.right * sourceX),
                       raster->width};
    const int sy[4] = {0, Round(border.top * sourceY), raster->height - Round(border.bottom * sourceY),
                       raster->height};
    // The stretched pieces (edges and centre, even along their length) are sampled at the nearest
    // pixel: a stretched piece looks the same either way, and it is faster.
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            const SDL_Rect src{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const SDL_Rect dst{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // A sprite with borders on the left and right only has empty top and bottom rows,
            // which leaves three pieces. Neighbouring pieces share their edge in dx and dy, so
            // skipping the empty ones opens no gap.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0)
                continue;
            Copy(*raster, &src, dst, tint, SDL_FLIP_NONE, true);
        }
    }
}

// Draws or measures the pipeline's Vertices, already in pixels, each three in a row being one
// triangle. Callers clear and fill that list first. A null raster means plain colour.
void DrawContext::SubmitGeometry(const RasterTexture* raster)
{
    std::vector<SDL_Vertex>& vertices = m_Device->m_Pipeline->Vertices();
    if (vertices.empty())
        return;
    if (m_Measure != nullptr)
    {
        // The corners, and a pixel around them for the soft edges' rounding.
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        // std::min and std::max keep their first argument when the second is NaN, so a coordinate
        // that is NaN does not move the bounds.
        for (const SDL_Vertex& v : vertices)
        {
            x0 = std::min(x0, v.position.x);
            y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x);
            y1 = std::max(y1, v.position.y);
        }
        // The bounds are still inverted when no coordinate was a number, and an infinite corner
        // makes the sum infinite or NaN. Neither has a pixel area, so such geometry is measured as
        // nothing.
        if (!(x1 >= x0 && y1 >= y0) || !std::isfinite(x0 + y0 + x1 + y1))
            return;
        constexpr float Limit = 1e8f;
        // The letter keeps the kinds of drawing apart (Copy folds 'c' and Fill 'f'), and 0 takes
        // the place of the serial without a texture. Nothing is reported as hidden, since
        // triangles are blended and their edges may be soft.
        m_Measure->key.Add('g').Add(raster != nullptr ? raster->serial : 0).Add(vertices.size());
        m_Measure->key.AddBytes(vertices.data(), vertices.size() * sizeof(SDL_Vertex));
        m_Measure->Cover(static_cast<int32_t>(std::floor(std::max(x0, -Limit))) - 1,
                         static_cast<int32_t>(std::floor(std::max(y0, -Limit))) - 1,
                         static_cast<int32_t>(std::ceil(std::min(x1, Limit))) + 1,
                         static_cast<int32_t>(std::ceil(std::min(y1, Limit))) + 1);
        return;
    }
    SDL_Renderer* sdl = m_Device->Sdl();
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    if (raster != nullptr)
    {
        // Copy may have left a tint on this texture. The corners already carry the colour here, so
        // the modulation goes back to white, or the tint would be applied twice.
        SDL_SetTextureColorMod(raster->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(raster->texture, 255);
        // The corners' colours may carry any opacity.
        SDL_SetTextureBlendMode(raster->texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(sdl, raster ? raster->texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), nullptr, 0);
    if (std::vector<RecordedDraw>* recorder = m_Device->Recorder())
    {
        RecordedDraw draw;
        draw.geometry = true;
        draw.texture = raster ? raster->texture : nullptr;
        // Eight floats for each corner: position in pixels, colour from 0 to 1, then the place in
        // the texture.
        for (const SDL_Vertex& v : vertices)
            draw.vertices.insert(draw.vertices.end(),
                                 {v.position.x, v.position.y, v.color.r / 255.0f, v.color.g / 255.0f,
                                  v.color.b / 255.0f, v.color.a / 255.0f, v.tex_coord.x, v.tex_coord.y});
        recorder->push_back(std::move(draw));
    }
}

void DrawContext::DrawTriangles(std::span<const Vertex2D> vertices, Color tint, const Sprite* sprite,
                                const Palette* palette, Vector2 drawnSize)
{
    std::vector<SDL_Vertex>& out = m_Device->m_Pipeline->Vertices();
    out.clear();
    const RasterTexture* raster = nullptr;
    if (sprite != nullptr)
    {
        const Vector2 scale = PixelScale();
        // The size only chooses the resolution of the raster; the corners' uv decide which part
        // lands where. A drawnSize with a side that is not above zero falls back to the sprite's
        // own size.
        const Vector2 size = drawnSize.x > 0.0f && drawnSize.y > 0.0f ? drawnSize : sprite->Size();
        raster = m_Device->SpriteTextures().Get(*sprite, palette, 0, size.x * scale.x, size.y * scale.y);
        if (raster == nullptr)
            return;
    }
    // Leftover corners that make no whole triangle are dropped: of 8 vertices, 6 are used.
    const size_t count = vertices.size() - vertices.size() % 3;
    for (size_t i = 0; i < count; ++i)
    {
        const Vertex2D& v = vertices[i];
        const Vector2 p = m_ToPixels.Apply(v.position);
        // The uv of a Vertex2D counts up from the bottom and a raster's rows from the top, hence 1
        // - v. The tint goes into the corner's colour because the raster above was asked for
        // without one.
        out.push_back(SDL_Vertex{{p.x, p.y}, DrawColor(v.color * tint), {v.uv.x, 1.0f - v.uv.y}});
    }
    SubmitGeometry(raster);
}

void DrawContext::FillOutline(std::span<const Vector2> outline, Color color)
{
    const size_t n = outline.size();
    if (n < 3 || color.a <= 0.0f)
        return;
    std::vector<SDL_Vertex>& out = m_Device->m_Pipeline->Vertices();
    out.clear();
    const SDL_Color solid = DrawColor(color);
    SDL_Color clear = solid;
    clear.a = 0;
    // Pixel positions, the winding, and a soft edge half a pixel inside and outside.
    float area = 0.0f;
    Vector2 centre;
    for (size_t i = 0; i < n; ++i)
    {
        const Vector2 a = m_ToPixels.Apply(outline[i]);
        const Vector2 b = m_ToPixels.Apply(outline[(i + 1) % n]);
        area += a.x * b.y - b.x * a.y;
        centre += a;
    }
    centre = centre / static_cast<float>(n);
    const float outward = area > 0.0f ? -1.0f : 1.0f;
    // Wraps around, so the side after the last corner leads back to the first and callers need not
    // repeat a point to close the outline.
    const auto pixel = [&](size_t i) { return m_ToPixels.Apply(outline[(i + n) % n]); };
    // Stands across the line between the two neighbouring corners, not across one side. Both sides
    // that meet at a corner therefore move it by the same offset, and their triangles join there
    // without a gap.
    const auto normal = [&](size_t i)
    {
        const Vector2 d = pixel(i + 1) - pixel(i + n - 1);
        return Normalized(Vector2{d.y, -d.x}) * outward;
    };
    for (size_t i = 0; i < n; ++i)
    {
        const Vector2 a = pixel(i);
        const Vector2 b = pixel(i + 1);
        const Vector2 na = normal(i) * 0.5f;
        const Vector2 nb = normal(i + 1) * 0.5f;
        // Three triangles for each side: one of a fan around the centre, then two that fade from
        // solid to clear across the edge. The fan fits an outline only if its corners can all be
        // seen straight from their average point, as in the convex shapes sent from here.
        out.push_back(Plain(centre, solid));
        out.push_back(Plain(a - na, solid));
        out.push_back(Plain(b - nb, solid));
        out.push_back(Plain(a - na, solid));
        out.push_back(Plain(a + na, clear));
        out.push_back(Plain(b + nb, clear));
        out.push_back(Plain(a - na, solid));
        out.push_back(Plain(b + nb, clear));
        out.push_back(Plain(b - nb, solid));
    }
    SubmitGeometry(nullptr);
}

void DrawContext::StrokeOutline(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color)
{
    const size_t n = outer.size();
    // Points are paired by index to form the band, so both outlines must have the same number of
    // them and start and run alike. Lists that differ in length draw nothing.
    if (n < 3 || inner.size() != n || color.a <= 0.0f)
        return;
    std::vector<SDL_Vertex>& out = m_Device->m_Pipeline->Vertices();
    out.clear();
    const SDL_Color solid = DrawColor(color);
    SDL_Color clear = solid;
    clear.a = 0;
    // Two triangles between the line a0-a1 in colour ca and the line b0-b1 in colour cb. When one
    // of the two is clear, the colour fades from one line to the other.
    const auto quad = [&](Vector2 a0, Vector2 a1, Vector2 b0, Vector2 b1, SDL_Color ca, SDL_Color cb)
    {
        out.push_back(Plain(a0, ca));
        out.push_back(Plain(a1, ca));
        out.push_back(Plain(b1, cb));
        out.push_back(Plain(a0, ca));
        out.push_back(Plain(b1, cb));
        out.push_back(Plain(b0, cb));
    };
    for (size_t i = 0; i < n; ++i)
    {
        const size_t j = (i + 1) % n;
        const Vector2 o0 = m_ToPixels.Apply(outer[i]);
        const Vector2 o1 = m_ToPixels.Apply(outer[j]);
        const Vector2 i0 = m_ToPixels.Apply(inner[i]);
        const Vector2 i1 = m_ToPixels.Apply(inner[j]);
        // Half a pixel of soft edge on each side of the band.
        const Vector2 d0 = Normalized(o0 - i0) * 0.5f;
        const Vector2 d1 = Normalized(o1 - i1) * 0.5f;
        // Three strips that meet without overlapping, so a translucent colour is not blended
        // twice. With the outer line at 10 and the inner at 6, the band is solid from 6.5 to 9.5
        // and fades out towards 10.5 and 5.5.
        quad(o0 - d0, o1 - d1, i0 + d0, i1 + d1, solid, solid);
        quad(o0 + d0, o1 + d1, o0 - d0, o1 - d1, clear, solid);
        quad(i0 + d0, i1 + d1, i0 - d0, i1 - d1, solid, clear);
    }
    SubmitGeometry(nullptr);
}

size_t DrawContext::ArcSegments(float radiusPixels) const
{
    // Segments for a quarter circle, about one for every 3 pixels of radius: a radius of 10 gives
    // 4, and one of 100 is held at 16. The lower bound of 2 also keeps RoundedOutline from
    // dividing by zero segments.
    return static_cast<size_t>(std::clamp(std::ceil(radiusPixels / 3.0f), 2.0f, 16.0f));
}

void DrawContext::RoundedOutline(Rect local, float radius, std::span<Vector2> out, size_t& count) const
{
    // Larger radii would make the corners overlap: on a rectangle of 40 by 20, a radius of 15 is
    // cut to 10 and the short sides become half circles.
    radius = std::clamp(radius, 0.0f, std::min(local.width, local.height) * 0.5f);
    // The caller chooses the segments through the size of out, which must be 4 * (segments + 1)
    // with at least one segment. The loops below then fill it exactly.
    const size_t segments = (out.size() / 4) - 1;
    const Vector2 centres[4] = {{local.XMax() - radius, local.y + radius},
                                {local.XMax() - radius, local.YMax() - radius},
                                {local.x + radius, local.YMax() - radius},
                                {local.x + radius, local.y + radius}};
    count = 0;
    for (size_t corner = 0; corner < 4; ++corner)
    {
        // The corners go from bottom right through top right and top left to bottom left, so each
        // arc starts a quarter turn after the one before: -90, 0, 90 and 180 degrees.
        const float start =
            static_cast<float>(corner) * 0.5f * std::numbers::pi_v<float> - 0.5f * std::numbers::pi_v<float>;
        // Both ends of the arc are written. The straight sides are nowhere stored: they are the
        // steps from the last point of one corner to the first of the next.
        for (size_t i = 0; i <= segments; ++i)
        {
            const float angle = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                            static_cast<float>(segments);
            out[count++] = centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius;
        }
    }
}

void DrawContext::FillRect(Rect local, Color color)
{
    if (color.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f)
        return;
    // Fill takes only upright rectangles on whole pixels, so a turned one is drawn as an outline
    // of four corners.
    if (!AxisAligned(m_ToPixels))
    {
        const Vector2 corners[4] = {{local.x, local.y},
                                    {local.XMax(), local.y},
                                    {local.XMax(), local.YMax()},
                                    {local.x, local.YMax()}};
        FillOutline(corners, color);
        return;
    }
    Fill(SnappedRect(m_ToPixels, local), color);
}

void DrawContext::StrokeRect(Rect local, float width, Color color)
{
    // A line wider than half the shorter side would run past the opposite one. At exactly half,
    // the four pieces fill the rectangle.
    width = std::min({width, local.width * 0.5f, local.height * 0.5f});
    if (width <= 0.0f)
        return;
    if (AxisAligned(m_ToPixels))
    {
        FillRect({local.x, local.y, local.width, width}, color);
        FillRect({local.x, local.YMax() - width, local.width, width}, color);
        // The sides leave out the corners, which the two pieces above have already covered, so a
        // translucent colour is not blended twice there. A rectangle 6 high with a line of 1 gets
        // sides 4 high; with a line of 3 they are empty and FillRect skips them.
        FillRect({local.x, local.y + width, width, local.height - 2.0f * width}, color);
        FillRect({local.XMax() - width, local.y + width, width, local.height - 2.0f * width}, color);
        return;
    }
    const Vector2 outer[4] = {
        {local.x, local.y}, {local.XMax(), local.y}, {local.XMax(), local.YMax()}, {local.x, local.YMax()}};
    const Vector2 inner[4] = {{local.x + width, local.y + width},
                              {local.XMax() - width, local.y + width},
                              {local.XMax() - width, local.YMax() - width},
                              {local.x + width, local.YMax() - width}};
    StrokeOutline(outer, inner, color);
}

void DrawContext::FillRoundedRect(Rect local, float radius, Color color)
{
    if (local.width <= 0.0f || local.height <= 0.0f)
        return;
    const Vector2 scale = PixelScale();
    // The larger scale decides, so the arc is fine enough along the axis on which it is stretched
    // most.
    const size_t segments = ArcSegments(radius * std::max(scale.x, scale.y));
    // These points are still being read while FillOutline refills the pipeline's other list,
    // Vertices. The two must stay separate lists.
    std::vector<Vector2>& points = m_Device->m_Pipeline->Points();
    points.resize(4 * (segments + 1));
    size_t count = 0;
    RoundedOutline(local, radius, points, count);
    FillOutline(std::span<const Vector2>(points.data(), count), color);
}

void DrawContext::StrokeRoundedRect(Rect local, float radius, float width, Color color)
{
    width = std::min({width, local.width * 0.5f, local.height * 0.5f});
    if (width <= 0.0f)
        return;
    const Vector2 scale = PixelScale();
    const size_t segments = ArcSegments(radius * std::max(scale.x, scale.y));
    std::vector<Vector2>& outer = m_Device->m_Pipeline->Points();
    std::vector<Vector2>& inner = m_Device->m_Pipeline->InnerPoints();
    outer.resize(4 * (segments + 1));
    inner.resize(4 * (segments + 1));
    size_t outerCount = 0;
    size_t innerCount = 0;
    RoundedOutline(local, radius, outer, outerCount);
    // The inner arcs are smaller by the line's width and so share their centres with the outer
    // ones: a radius of 10 with a line of 3 gives 7, and the band keeps its thickness around the
    // corner. Where the line is wider than the radius, the inner corner is sharp, but it still
    // gets its full number of points, as StrokeOutline needs pairs.
    RoundedOutline(
        {local.x + width, local.y + width, local.width - 2.0f * width, local.height - 2.0f * width},
        std::max(0.0f, radius - width), inner, innerCount);
    StrokeOutline(std::span<const Vector2>(outer.data(), outerCount),
                  std::span<const Vector2>(inner.data(), innerCount), color);
}

namespace
{
// Starts at the right end and goes towards local up. The first point is not repeated at the end,
// as the outline methods join the last to it themselves.
void EllipsePoints(Rect local, std::vector<Vector2>& points, size_t segments)
{
    points.resize(segments);
    const Vector2 centre{local.x + local.width * 0.5f, local.y + local.height * 0.5f};
    for (size_t i = 0; i < segments; ++i)
    {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points[i] =
            centre + Vector2{std::cos(angle) * local.width * 0.5f, std::sin(angle) * local.height * 0.5f};
    }
}
} // namespace

void DrawContext::FillEllipse(Rect local, Color color)
{
    if (local.width <= 0.0f || local.height <= 0.0f)
        return;
    const Vector2 scale = PixelScale();
    // Half the longer side in pixels serves as the radius for the whole ellipse. ArcSegments
    // counts for a quarter, so the full turn gets from 8 to 64 points.
    const size_t segments = 4 * ArcSegments(0.5f * std::max(local.width * scale.x, local.height * scale.y));
    std::vector<Vector2>& points = m_Device->m_Pipeline->Points();
    EllipsePoints(local, points, segments);
    FillOutline(points, color);
}

void DrawContext::StrokeEllipse(Rect local, float width, Color color)
{
    width = std::min({width, local.width * 0.5f, local.height * 0.5f});
    if (width <= 0.0f)
        return;
    const Vector2 scale = PixelScale();
    const size_t segments = 4 * ArcSegments(0.5f * std::max(local.width * scale.x, local.height * scale.y));
    EllipsePoints(local, m_Device->m_Pipeline->Points(), segments);
    // Made with the same segments as the outer ellipse, so points of equal index lie at the same
    // angle and can be paired.
    EllipsePoints({local.x + width, local.y + width, local.width - 2.0f * width, local.height - 2.0f * width},
                  m_Device->m_Pipeline->InnerPoints(), segments);
    StrokeOutline(m_Device->m_Pipeline->Points(), m_Device->m_Pipeline->InnerPoints(), color);
}

void DrawContext::DrawText(TextLayout& layout, std::string_view fontName, std::string_view text,
                           const TextStyle& style, Rect localRect, Color color, uint64_t version)
{
    if (color.a <= 0.0f)
        return;
    const Vector2 scale = PixelScale();
    // The scale is divided by below to bring text sizes in pixels back to local units, so a
    // collapsed axis ends here; the negated test also catches NaN.
    if (!(scale.x > 0.0f) || !(scale.y > 0.0f))
        return;
    const Vector2 rectPixels{localRect.width * scale.x, localRect.height * scale.y};
    if (!layout.Update(m_Device->Fonts(), fontName, text, style, rectPixels, scale.y, version))
        return;
    TextTextureCache& cache = m_Device->TextTextures();
    // The nine alignments count along the rows: 5 gives column 2 and row 1, the right end of the
    // middle row.
    const int32_t anchor = static_cast<int32_t>(style.alignment);
    const int32_t column = anchor % 3; // left, centre, right
    const int32_t row = anchor / 3;    // upper, middle, lower
    const float blockHeight = static_cast<float>(layout.Height()) / scale.y;
    // The top of the block of lines in local units, where y runs up. For a block 20 high in a
    // rectangle from 0 to 100, it is 100, 60 or 20 for upper, middle and lower.
    float top = localRect.YMax();
    if (row == 1)
        top = localRect.y + localRect.height * 0.5f + blockHeight * 0.5f;
    else if (row == 2)
        top = localRect.y + blockHeight;
    const bool upright = AxisAligned(m_ToPixels) && m_ToPixels.a > 0.0f && m_ToPixels.d < 0.0f;
    const int32_t outline = layout.OutlinePixels();
    const bool shadow = style.shadowColor.a > 0.0f;

    // Puts one raster at a local top left corner. pixelOffset is in screen pixels with y down, so
    // it is added as it is on the upright path and turned into local units, with y negated, on the
    // other.
    const auto place = [&](const RasterTexture& raster, Vector2 topLeft, Vector2 pixelOffset, Color tint)
    {
        if (upright)
        {
            // Snapped to whole pixels at the texture's own size, so text stays sharp.
            const Vector2 p = m_ToPixels.Apply(topLeft) + pixelOffset;
            Copy(raster, nullptr, {Round(p.x), Round(p.y), raster.width, raster.height}, tint);
            return;
        }
        const Vector2 offset{pixelOffset.x / scale.x, -pixelOffset.y / scale.y};
        // A Rect is held by its lower edge, so the height of the raster is taken off the top.
        const Rect rect{
            topLeft.x + offset.x, topLeft.y + offset.y - static_cast<float>(raster.height) / scale.y,
            static_cast<float>(raster.width) / scale.x, static_cast<float>(raster.height) / scale.y};
        // Text rasters are asked for without mirror flags, so DrawRaster has to apply the
        // transform's mirroring itself.
        DrawRaster(raster, m_ToPixels, rect, tint, false);
    };

    const std::vector<TextLayout::Line>& lines = layout.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const TextLayout::Line& line = lines[i];
        const std::string_view lineText = text.substr(line.begin, line.length);
        // Each pass of a line is made in its own colour; each raster is drawn before the next is
        // asked for (asking may free the least recently used).
        const auto raster = [&](int32_t outlinePixels, Color tint)
        { return cache.Get(line.fontIndex, layout.PixelSize(), outlinePixels, lineText, TintKey(tint)); };
        const RasterTexture* main = raster(0, color);
        // A line without a raster is skipped but still takes up its row, because the rows are
        // placed by their index.
        if (main == nullptr)
            continue;
        // The width is read now, while main is still valid: the shadow and outline rasters asked
        // for below may free it.
        const float width = static_cast<float>(main->width) / scale.x;
        float left = localRect.x;
        if (column == 1)
            left = localRect.x + localRect.width * 0.5f - width * 0.5f;
        else if (column == 2)
            left = localRect.XMax() - width;
        // LineSkip is in pixels: with a skip of 30 at 2 pixels per unit, the third line starts 30
        // units below the top.
        const Vector2 topLeft{left, top - static_cast<float>(layout.LineSkip() * static_cast<int32_t>(i)) /
                                              scale.y};
        if (shadow)
        {
            Color tint = style.shadowColor;
            // The shadow, and the outline below, fade along with the text: at a text opacity of
            // 0.5, a shadow of 0.5 is drawn at 0.25.
            tint.a *= color.a;
            if (const RasterTexture* shadowed = raster(0, tint))
                place(*shadowed, topLeft, {style.shadowOffset.x * scale.x, style.shadowOffset.y * scale.y},
                      tint);
        }
        if (outline > 0)
        {
            Color tint = style.outlineColor;
            tint.a *= color.a;
            if (const RasterTexture* outlined = raster(outline, tint))
                place(*outlined, topLeft, {static_cast<float>(-outline), static_cast<float>(-outline)}, tint);
        }
        // The line's own raster is asked again only after others were (they may have freed it).
        if (const RasterTexture* drawn = shadow || outline > 0 ? raster(0, color) : main)
            place(*drawn, topLeft, {0.0f, 0.0f}, color);
    }
}

} // namespace Engine
