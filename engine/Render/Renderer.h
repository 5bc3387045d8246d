#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Render/Material.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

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
    };

    Kind NodeKind() const { return m_Kind; }

protected:
    explicit RenderComponent(Kind kind) : m_Kind(kind) {}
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

} // namespace Engine
