#pragma once

// Engine-internal: the frame's drawing behind RenderDevice (game code does not use this header).

#include "engine/Core/Rect.h"
#include "engine/Render/Affine2D.h"
#include "engine/Render/DrawContext.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Camera;
class GameObject;
class ParticleSystem;
class RenderDevice;
class SpriteMask;
class SubtreeCulling;

class RenderPipeline
{
public:
    explicit RenderPipeline(RenderDevice& device);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    void Render();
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
    bool Skips(const SubtreeCulling& culling) const;
    // Teaches a culled subtree where it drew: the nodes added since firstNode.
    void Learn(SubtreeCulling& culling, size_t firstNode) const;
    // Nodes for the particles of the effects playing now.
    void CollectParticles();
    void PushSortLevel(SortKey& key, uint32_t& depth, int32_t layerId, int32_t order, int32_t hierarchy);
    // Whether a node shows in a view: its bounds and its clip overlap it, and each other.
    bool Visible(const Node& node, Rect view) const;
    void DrawCamera(const Camera& camera);
    // The overlay canvases, after every camera: local space of the canvases in screen pixels.
    void DrawOverlay();
    // The nodes the current pass draws (m_Items), sorted, then drawn from the first one on.
    void SortItems();
    void DrawItems(size_t first = 0);
    // The camera's backdrop from its bands (made or remade as needed): the number of the sorted
    // items it stands for, 0 when it cannot be used (the items are drawn as usual then).
    size_t DrawBackdrop(const Camera& camera, Rect view, float sx, float sy);
    void FillViewport(const Camera& camera);
    void DrawNode(const Node& node);
    void DrawParticles(const ParticleSystem& system);
    // The sprite of a particle effect by resource path, kept while effects use it (nullptr for none).
    const Sprite* ParticleSprite(const std::string& path);
    void DrawMasked(size_t first, size_t last, SpriteMaskInteraction interaction);
    // Sets the clip rectangle of a mask (or the viewport) within the limit; false when nothing can
    // be drawn through it.
    bool SetClip(int32_t clip, const SDL_Rect* within = nullptr);
    bool EnsureTargets();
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

    // The backdrop's bands: opaque textures of the viewport's size, each the backdrop of one band of
    // the world, the least recently used remade when a band is needed that none holds.
    struct Band
    {
        SDL_Texture* texture = nullptr;
        int32_t width = 0;
        int32_t height = 0;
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
    int32_t m_TargetWidth = 0;
    int32_t m_TargetHeight = 0;
};

} // namespace Engine
