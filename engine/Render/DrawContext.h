#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Render/Affine2D.h"
#include "engine/Render/Color.h"
#include "engine/Render/ContentHash.h"
#include "engine/Render/PixelBox.h"

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

struct SDL_Color;
struct SDL_Rect;
struct SDL_Texture;

namespace Engine
{

class Camera;
class RenderDevice;
class Sprite;
class TextLayout;
struct TextStyle;
struct Palette;
struct RasterTexture;

// A corner of a triangle in the drawing object's local space, with its colour and its place in
// the sprite drawn on it (0..1 from the bottom left).
struct Vertex2D
{
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// What one item's drawing issued while it was measured (nothing reaches the screen then): the
// screen pixels it may change and a key of everything those pixels depend on (the pictures by
// serial, their places, colours and blending, the triangles' corners), and the largest rectangles
// its copies and fills cover whole (whatever was drawn under them there no longer shows).
struct DrawMeasure
{
    ContentHash key;
    int32_t x0 = INT_MAX;
    int32_t y0 = INT_MAX;
    int32_t x1 = INT_MIN;
    int32_t y1 = INT_MIN;
    PixelCover hides;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // Grows the pixels covered by [left, right) x [top, bottom).
    void Cover(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        x0 = left < x0 ? left : x0;
        y0 = top < y0 ? top : y0;
        x1 = right > x1 ? right : x1;
        y1 = bottom > y1 ? bottom : y1;
    }
    // Pixels one draw call covers whole.
    void Hide(const PixelBox& box) { hides.Add(box); }
};

// What a renderer draws with: the frame's drawing of one renderer by one camera. Everything is
// given in the renderer's local space (its object's transform maps it to the world, the camera to
// the screen).
class DrawContext
{
public:
    // Local space to world space for the renderer being drawn.
    const Affine2D& World() const { return m_World; }
    // The camera drawing; nullptr in the overlay pass of screen canvases (after every camera).
    const Camera* GetCamera() const { return m_Camera; }
    // Screen pixels per local unit along the local x and y axes.
    Vector2 PixelScale() const;
    // A local point in the screen's pixels (origin at the top left, y down, as drawn).
    Vector2 LocalToPixel(Vector2 local) const { return m_ToPixels.Apply(local); }

    // A sprite filling a local rectangle; palette recolours vector art that marks palette fills.
    void DrawSprite(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                    bool flipX = false, bool flipY = false);
    // The same, the rectangle first mapped by transform (a particle's own placement).
    void DrawSprite(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint, bool flipX,
                    bool flipY, const Affine2D& transform);
    // Nine-slice: the sprite's border keeps its size, the rest stretches over the rectangle. The
    // border is its sprite pixels over the sprite's pixels per unit, times borderScale, in local
    // units (a GUI image, whose local units are canvas units, passes the canvas's pixels per unit).
    void DrawSpriteSliced(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint,
                          bool flipX = false, bool flipY = false, float borderScale = 1.0f);
    // Triangles (three vertices each), colours interpolated, times tint; with a sprite, textured,
    // the whole sprite rasterised at drawnSize local units (zero: its own size).
    void DrawTriangles(std::span<const Vertex2D> vertices, Color tint = Color::White(),
                       const Sprite* sprite = nullptr, const Palette* palette = nullptr,
                       Vector2 drawnSize = {});

    void FillRect(Rect local, Color color);
    void StrokeRect(Rect local, float width, Color color);
    void FillRoundedRect(Rect local, float radius, Color color);
    void StrokeRoundedRect(Rect local, float radius, float width, Color color);
    void FillEllipse(Rect local, Color color);
    void StrokeEllipse(Rect local, float width, Color color);

    // A text laid out in a local rectangle (see TextLayout); version changes whenever the text, its
    // font or its style change.
    void DrawText(TextLayout& layout, std::string_view fontName, std::string_view text,
                  const TextStyle& style, Rect localRect, Color color, uint64_t version);

    RenderDevice& Device() const { return *m_Device; }

private:
    friend class RenderPipeline;

    DrawContext() = default;
    void DrawRaster(const RasterTexture& raster, const Affine2D& toPixels, Rect localRect, Color tint,
                    bool mirrorBaked, bool nearest = false);
    uint8_t MirrorFlags(const Affine2D& toPixels, bool flipX, bool flipY) const;
    // Copies only what the screen shows of a raster whose destination is far larger than the
    // screen (then true); false for any other copy, which goes on as usual.
    bool CopyVisiblePart(const RasterTexture& raster, const SDL_Rect& dst, int flip, Color tint);
    // A turned sprite through the cache's turned rasters, copied like an upright one; false when
    // the mapping shears it (drawn as triangles then).
    bool DrawTurned(const Sprite& sprite, const Palette* palette, Rect localRect, Color tint, bool flipX,
                    bool flipY);
    // The colour as drawn: black in the mask pass, alpha kept.
    SDL_Color DrawColor(Color color) const;
    // Every copy, fill and triangle batch goes through these three: drawn, or while measuring
    // noted in the measure. A copy is tinted (a raster made in the tint's colour is copied
    // unmodulated) and blended unless opaque; a stretched one goes through the device's stretched
    // pictures (see StretchCache), sampled at the nearest pixel when asked.
    void Copy(const RasterTexture& raster, const SDL_Rect* src, const SDL_Rect& dst, Color tint, int flip = 0,
              bool nearest = false);
    void Fill(const SDL_Rect& rect, Color color);
    // The screen pixels a copy of part of raster to dst (flip none) covers whole: all of dst when
    // the part covers, else at its own size the part within the raster's cover.
    static PixelBox Hidden(const RasterTexture& raster, const PixelBox& part, const SDL_Rect& dst,
                           bool covers, bool stretched);
    // The colour a raster is asked for in (0xRRGGBB), as drawn.
    uint32_t TintKey(Color tint) const;
    // Notes a copy or fill for the device's recorder, when one is set.
    void Record(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, Color tint,
                bool fill = false) const;
    // A closed outline in local space: filled with a soft one-pixel edge, or stroked.
    void FillOutline(std::span<const Vector2> outline, Color color);
    void StrokeOutline(std::span<const Vector2> outer, std::span<const Vector2> inner, Color color);
    void RoundedOutline(Rect local, float radius, std::span<Vector2> out, size_t& count) const;
    size_t ArcSegments(float radiusPixels) const;
    void SubmitGeometry(const RasterTexture* raster);

    RenderDevice* m_Device = nullptr;
    const Camera* m_Camera = nullptr;
    Affine2D m_World;
    Affine2D m_WorldToPixels;
    Affine2D m_ToPixels;
    bool m_Silhouette = false;        // draws everything black, alpha kept (the mask pass)
    DrawMeasure* m_Measure = nullptr; // while set, nothing is drawn: the drawing is measured
};

} // namespace Engine
