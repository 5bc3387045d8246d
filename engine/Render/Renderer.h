#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"
#include "engine/Core/Rect.h"
#include "engine/Render/ContentHash.h"
#include "engine/Render/Material.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Camera;
class DrawContext;

// Base of the components the frame's drawing looks at (renderers, sorting groups, masks). The
// drawing walks the loaded scenes once per frame and tells them apart by kind, so that it needs
// one type check per component.
class RenderComponent : public Component
{
public:
    enum class Kind : uint8_t
    {
        Renderer,
        SortingGroup,
        RectMask,
        SpriteMask,
        Canvas,
        SubtreeCulling,
    };

    Kind NodeKind() const { return m_Kind; }

protected:
    explicit RenderComponent(Kind kind) : m_Kind(kind) { MarkRenderNode(); }
    RenderComponent(const RenderComponent& other) = default;

private:
    Kind m_Kind;
};

// How a renderer meets the sprite masks its camera sees.
enum class SpriteMaskInteraction : int32_t
{
    None,
    VisibleInsideMask,
    VisibleOutsideMask,
};

// Base of everything that draws: sprites, shapes, texts, particles. Each frame, every enabled
// renderer of an active object is drawn by every enabled camera that sees its object's layer and
// whose view its bounds touch, in order of sorting layer, then sorting order, then hierarchy
// (depth first, parents before children); a sorting group above it makes its whole subtree sort as
// one at the group's place.
//
// A subclass says where it draws (GetLocalBounds, in its object's local space) and draws there
// through the DrawContext, which maps local space to the screen.
class Renderer : public RenderComponent
{
public:
    int32_t SortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int32_t id) { m_SortingLayerId = id; }
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int32_t SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }

    // The materials, shared assets owned elsewhere; the renderer only points at them, one per slot.
    const std::vector<Material*>& SharedMaterials() const { return m_SharedMaterials; }
    void SetSharedMaterials(std::vector<Material*> materials) { m_SharedMaterials = std::move(materials); }
    // The first slot, or nullptr.
    Material* SharedMaterial() const
    {
        return m_SharedMaterials.empty() ? nullptr : m_SharedMaterials.front();
    }
    void SetSharedMaterial(Material* material);

    SpriteMaskInteraction MaskInteraction() const { return m_MaskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_MaskInteraction = interaction; }

    // Whether a camera drew it in the last frame drawn.
    bool IsVisible() const;
    // Its place in the last frame's drawing (later draws over earlier), or -1 when not drawn.
    int64_t LastDrawOrder() const { return IsVisible() ? m_LastDrawOrder : -1; }

    // The local rectangle it draws in; false when it draws nothing now.
    virtual bool GetLocalBounds(Rect& bounds) const = 0;
    virtual void Draw(DrawContext& context) = 0;
    // A key of everything its drawing depends on besides its placement, for pictures kept across
    // frames (a camera's backdrop): equal keys draw the same. 0 when it cannot tell (never kept).
    virtual uint64_t ContentKey() const { return 0; }

protected:
    Renderer() : RenderComponent(Kind::Renderer) {}
    explicit Renderer(std::vector<Material*> materials)
        : RenderComponent(Kind::Renderer), m_SharedMaterials(std::move(materials))
    {
    }
    Renderer(const Renderer& other);

private:
    friend class RenderPipeline;

    std::vector<Material*> m_SharedMaterials;
    int32_t m_SortingLayerId = 0;
    int32_t m_SortingOrder = 0;
    SpriteMaskInteraction m_MaskInteraction = SpriteMaskInteraction::None;
    int64_t m_LastDrawOrder = -1;
    uint64_t m_LastDrawFrame = 0;
};

// Makes its object's subtree sort as one unit, at the group's sorting layer and order, among the
// renderers and groups around it; inside, the subtree sorts as usual.
class SortingGroup : public RenderComponent
{
public:
    SortingGroup() : RenderComponent(Kind::SortingGroup) {}
    SortingGroup(const SortingGroup&) = default;

    int32_t SortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int32_t id) { m_SortingLayerId = id; }
    void SetSortingLayerName(std::string_view name);
    int32_t SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }

private:
    int32_t m_SortingLayerId = 0;
    int32_t m_SortingOrder = 0;
};

// A rectangular mask: the renderers of its object and of its subtree are drawn only inside its
// rectangle (nested masks intersect). The rectangle is in the object's local space; it is
// applied as an axis-aligned screen rectangle (rotations of the mask are not followed).
class RectMask : public RenderComponent
{
public:
    RectMask() : RenderComponent(Kind::RectMask) {}
    explicit RectMask(Rect localRect) : RenderComponent(Kind::RectMask), m_Rect(localRect) {}
    RectMask(const RectMask&) = default;

    virtual Rect LocalRect() const { return m_Rect; }
    void SetLocalRect(Rect rect) { m_Rect = rect; }

private:
    Rect m_Rect{-0.5f, -0.5f, 1.0f, 1.0f};
};

// Where a canvas shows its subtree: over everything, in screen pixels, after every camera drew; in
// front of one camera, drawn by that camera alone; or in the world, like any other renderer.
enum class RenderMode : int32_t
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};

// A GUI canvas as the drawing sees it (the GUI's Canvas derives from it). The first canvas above a
// renderer, its root canvas, decides which camera draws it: an overlay canvas (or a camera canvas
// without a usable camera) is drawn after all cameras with its local space in screen pixels (the
// GUI places the canvas so); a camera canvas only by its camera; a world canvas by every camera that
// sees it. A root canvas sorts its subtree as one unit, as a sorting group does (overlay canvases
// among themselves by sorting order); a nested canvas does so only when it overrides the sorting.
class CanvasNode : public RenderComponent
{
public:
    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    // The camera of a camera canvas; the event camera of a world canvas.
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera);

    int32_t SortingLayerID() const { return m_SortingLayerId; }
    void SetSortingLayerID(int32_t id) { m_SortingLayerId = id; }
    void SetSortingLayerName(std::string_view name);
    int32_t SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int32_t order) { m_SortingOrder = order; }
    // A nested canvas sorts with its own layer and order instead of its parent's.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool override) { m_OverrideSorting = override; }

    // The camera that draws a root canvas of this mode: nullptr for the overlay pass (also a camera
    // canvas whose camera is gone or off) and for world canvases (every camera).
    const Camera* DrawingCamera() const;

protected:
    CanvasNode() : RenderComponent(Kind::Canvas) {}
    CanvasNode(const CanvasNode&) = default;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> m_WorldCamera;
    int32_t m_SortingLayerId = 0;
    int32_t m_SortingOrder = 0;
    bool m_OverrideSorting = false;
};

} // namespace Engine
