#pragma once

// Engine-internal: the frame's drawing behind RenderDevice (game code does not use this header).

#include "engine/Core/Rect.h"
#include "engine/Render/Affine2D.h"
#include "engine/Render/DirtyTiles.h"
#include "engine/Render/DrawContext.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Camera;
class GameObject;
struct PixelImage;
class ParticleSystem;
class RenderDevice;
class SpriteMask;
class SubtreeCulling;
class TileTrace;

// A frame is drawn in two passes. The plan walks the scenes, culls and sorts as the frame's
// drawing does, and measures each item it would draw (a fill, a backdrop band, a renderer, a
// masked batch) without drawing it: the pixels it may change and a key of everything they depend
// on. The screen's tiles fold those keys; then only the rectangles of the tiles whose key changed
// since the last frame are drawn again, each step clipped to each rectangle it touches, and the
// rest of the screen keeps the last frame's pixels. Every copy that is cut by a clip lands on the
// pixels the uncut copy would (see StretchCache), so the picture is the same as drawn whole.
class RenderPipeline
{
public:
    explicit RenderPipeline(RenderDevice& device);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // Draws the frame: where it changed, or everything when whole.
    void Render(bool whole);
    // Draws the frame just drawn again whole into a picture of its own and reads it back into
    // image; false when it cannot.
    bool DrawWhole(PixelImage& image);
    // The screen no longer holds the last frame drawn (a new surface): the next is drawn whole.
    void ForgetFrame() { m_Tiles.Forget(); }
    // The screen rectangles the last frame drew (the whole screen when it was drawn whole).
    const std::vector<SDL_Rect>& DrawnRects() const { return m_Tiles.Rects(); }
    // Drops the mask layer's textures (the output size changed).
    void ReleaseTargets();

    // The number of the last frame drawn by any device (0 before the first).
    static uint64_t LastFrame();

    // Scratch space of the draw calls, kept across frames.
    std::vector<SDL_Vertex>& Vertices() { return m_Vertices; }
    std::vector<Vector2>& Points() { return m_Points; }
    std::vector<Vector2>& InnerPoints() { return m_InnerPoints; }

    // An SDL rectangle of the screen for a world rectangle seen by the camera being drawn.
    SDL_Rect ToScreen(Rect world) const;

private:
    static constexpr size_t MaxLevels = 4;
    struct SortLevel
    {
        int32_t layer = 0;
        int32_t order = 0;
        int32_t hierarchy = 0;
    };
    struct SortKey
    {
        std::array<SortLevel, MaxLevels> levels{};
        uint32_t depth = 0;
        uint32_t slot = 0; // place among the renderers of its object
    };
    struct Matrix34
    {
        float m[3][4];
    };
    // Which cameras draw a node: every camera that sees it, only the overlay pass (after all
    // cameras, in screen pixels), or only one camera.
    enum class Route : uint8_t
    {
        AnyCamera,
        Overlay,
        OneCamera,
    };
    struct Node
    {
        Renderer* renderer; // nullptr for a particle effect
        const ParticleSystem* particles;
        Affine2D world;
        int32_t objectLayer;
        int32_t clip;
        SortKey key;
        Rect bounds;
        Route route;
        const Camera* camera; // the one camera of Route::OneCamera
    };
    struct Clip
    {
        Rect world;
    };
    struct Mask
    {
        SpriteMask* mask;
        Affine2D world;
        int32_t objectLayer;
        Rect bounds;
    };
    // One camera's drawing (or the overlay's), as the plan set it up.
    struct Pass
    {
        const Camera* camera;
        Affine2D worldToPixels;
        SDL_Rect viewport;
        uint32_t firstMask;
        uint32_t maskCount;
    };
    enum class StepKind : uint8_t
    {
        Fill,   // rect in colour, unblended
        Band,   // a backdrop band copied to rect
        Item,   // the node first
        Masked, // the nodes m_StepItems[first, last) through the pass's masks
    };
    struct Step
    {
        StepKind kind;
        SpriteMaskInteraction interaction;
        uint8_t band;
        uint32_t pass;
        uint32_t first;
        uint32_t last;
        SDL_Rect area; // the screen pixels it may change
        SDL_Rect rect;
        Color color;
    };
    struct Pending
    {
        const GameObject* object;
        Matrix34 parent;
        SortKey key;
        uint32_t depth;
        int32_t clip;
        Route route;
        const Camera* camera;
        bool inCanvas;
    };

    static bool Less(const SortKey& a, const SortKey& b);
    void Collect();
    void Visit(const Pending& pending);
    // Whether a culled subtree is far from every camera now (by the bounds it learnt).
    bool Skips(const SubtreeCulling& culling, Vector2 origin) const;
    // Teaches a culled subtree where it drew: the nodes added since firstNode.
    void Learn(SubtreeCulling& culling, size_t firstNode, Vector2 origin) const;
    // Nodes for the particles of the effects playing now.
    void CollectParticles();
    void PushSortLevel(SortKey& key, uint32_t& depth, int32_t layerId, int32_t order, int32_t hierarchy);
    // Whether a node shows in a view: its bounds and its clip overlap it, and each other.
    bool Visible(const Node& node, Rect view) const;
    // The plan: the steps of a camera's drawing, of the overlay canvases' (after every camera, in
    // screen pixels), and of the nodes of the current pass (m_Items, sorted) from the first one on.
    void PlanCamera(const Camera& camera);
    void PlanOverlay();
    void BeginPass();
    void SortItems();
    void PlanItems(size_t first = 0);
    // The camera's backdrop from its bands (made or remade as needed): the number of the sorted
    // items it stands for, 0 when it cannot be used (the items are drawn as usual then).
    size_t PlanBackdrop(const Camera& camera, Rect view, float sx, float sy);
    void AddFill(const SDL_Rect& rect, Color color);
    // A step of the plan, its key folded into the tiles it touches; the tiles wholly within hides
    // (pixels it covers whole) forget what was drawn under them.
    void AddStep(const Step& step, uint64_t key, const PixelCover& hides = {});
    // A node's step, measured; and the masked batch of the items m_Items[first, last).
    void AddItem(uint32_t node);
    void AddMasked(size_t first, size_t last, SpriteMaskInteraction interaction);
    // Measures a node's drawing within a clip rectangle into measure (false when it draws nothing).
    bool MeasureNode(const Node& node, const SDL_Rect& limit, DrawMeasure& measure);
    // Counts a node as drawn in its place of the frame's order.
    void CountDrawn(const Node& node);
    // The drawing: every step within each rectangle it touches.
    void DrawSteps(const std::vector<SDL_Rect>& rects);
    void UsePass(uint32_t pass);
    void DrawStep(const Step& step, const SDL_Rect& limit);
    void DrawNode(const Node& node);
    void DrawParticles(const ParticleSystem& system);
    // The sprite of a particle effect by resource path, kept while effects use it (nullptr for none).
    const Sprite* ParticleSprite(const std::string& path);
    void DrawMasked(const Step& step, const SDL_Rect& limit);
    // The clip rectangle of a mask (or the limit for none) within the limit; false when nothing
    // can be drawn through it.
    bool ClipRect(int32_t clip, const SDL_Rect& limit, SDL_Rect& rect) const;
    // Sets the clip rectangle of a mask (or the viewport) within the limit; false when nothing can
    // be drawn through it.
    bool SetClip(int32_t clip, const SDL_Rect* within = nullptr);
    bool EnsureTargets();
    void ReleaseMaskTargets();
    void ReleaseTexture(SDL_Texture*& texture);
    void FillScreenRect(const SDL_Rect& rect, uint8_t value);
    void Composite(SDL_Texture* source, SDL_BlendMode mode, const SDL_Rect& rect);
    void DrawMasks(bool blackOnWhite);

    RenderDevice& m_Device;
    DrawContext m_Context;
    std::vector<Node> m_Nodes;
    std::vector<Clip> m_Clips;
    std::vector<Mask> m_Masks;
    std::vector<RenderComponent*> m_Local;
    std::vector<uint32_t> m_Items;
    std::vector<uint32_t> m_CameraMasks;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<Vector2> m_Points;
    std::vector<Vector2> m_InnerPoints;
    std::vector<std::pair<std::string, SpritePtr>> m_ParticleSprites;
    std::vector<Pass> m_Passes;
    std::vector<uint32_t> m_PassMasks;
    std::vector<Step> m_Steps;
    std::vector<uint32_t> m_StepItems;
    DirtyTiles m_Tiles;
    // Only with MARIGOLD_TILE_TRACE set: what each frame draws anew, by renderer.
    std::unique_ptr<TileTrace> m_Trace;
    bool m_AnyOverlay = false;
    int32_t m_Hierarchy = 0;
    int64_t m_DrawCounter = 0;
    uint64_t m_Frame = 0;
    bool m_WarnedDepth = false;

    // The camera being drawn, and the one whose background the frame was cleared with.
    const Camera* m_Camera = nullptr;
    const Camera* m_ClearedBy = nullptr;
    SDL_Rect m_Viewport{};
    int32_t m_CurrentClip = -2;
    SDL_Rect m_CurrentClipWithin{};
    bool m_CurrentClipOpen = true;
    std::vector<Camera*> m_Cameras;

    // The backdrop's bands: opaque textures of the viewport's size in the screen's format, each the backdrop
    // of one band of the world, the least recently used remade when a band is needed that none holds.
    struct Band
    {
        SDL_Texture* texture = nullptr;
        int32_t width = 0;
        int32_t height = 0;
        uint32_t format = 0; // the screen's pixel format it was made in
        uint64_t key = 0;
        uint64_t lastUse = 0;
    };
    static constexpr size_t BandCount = 4;
    std::array<Band, BandCount> m_Bands{};
    std::vector<uint32_t> m_Backdrop;
    // The first camera clears the screen with its backdrop: no clear before it.
    bool m_ClearWithBackdrop = false;

    // The mask layer: content, eraser, coverage and inverse coverage.
    std::array<SDL_Texture*, 4> m_Targets{};
    // What the frame is drawn on: the screen (nullptr), or the picture DrawWhole draws.
    SDL_Texture* m_Screen = nullptr;
    SDL_Texture* m_WholeTarget = nullptr;
    int32_t m_TargetWidth = 0;
    int32_t m_TargetHeight = 0;
};

} // namespace Engine
