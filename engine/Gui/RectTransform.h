#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine
{

class Camera;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

enum class RectAxis : int32_t
{
    Horizontal = 0,
    Vertical = 1,
};

enum class RectEdge : int32_t
{
    Left,
    Right,
    Top,
    Bottom,
};

// The layout rectangle of a GUI object, beside its Transform. The rectangle hangs from two anchors,
// points of the parent's rectangle in fractions of its size (AnchorMin bottom left, AnchorMax top
// right; equal anchors pin a point, apart they stretch). SizeDelta is the size beyond the anchors'
// span, AnchoredPosition the place of the pivot from the anchors' reference point (the anchors
// blended by the pivot); OffsetMin and OffsetMax say the same as margins of the corners from the
// anchors. Units are the canvas's (its scaler's reference pixels).
//
// The rectangle places the Transform: the canvas update (Canvas::UpdateCanvases, once a frame before
// drawing) and every setter write the Transform's local x and y from the parent's rectangle. A move
// made on the Transform itself (a tween, SetPosition) is taken into the anchored position the next
// time the rectangle is read or laid out, so both ways of moving a GUI object agree. Rotation and
// scale stay the Transform's.
//
// The parent's rectangle is the one of the last canvas update (or of the last setter call after a
// parent's change): after changing a parent, Canvas::ForceUpdateCanvases brings the children up to
// date at once.
class RectTransform final : public Component
{
public:
    RectTransform() { MarkLayoutRect(); }
    // A copy has the same layout; the GUI components of the copy attach to it when they wake.
    RectTransform(const RectTransform& other);

    // A new active GUI object with its RectTransform (a root of the active scene when parent is
    // nullptr).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's RectTransform, or nullptr.
    static RectTransform* Of(const GameObject& object);
    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_Pivot; }
    // Keeps the rectangle's anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    // The corners' margins from the anchors (bottom left and top right).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Stretches the rectangle over its anchors with margins: left, bottom, right, top.
    void SetStretched(float left, float bottom, float right, float top);

    // The size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Pins the rectangle at an inset from one edge of the parent with a size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in local space: the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // The parent's rectangle as last laid out (zero without a parent rectangle).
    Rect ParentRect() const { return m_ParentRect; }
    // The corners in local or world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    // A screen point (pixels, origin at the bottom left) in this rectangle's local space, seen
    // through camera (nullptr: a screen overlay, whose world space is screen pixels).
    Vector2 ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;
    // A world point in this rectangle's local plane (x, y).
    Vector2 WorldToLocalPoint(Vector3 world) const;

    // What the canvas groups above hand down, as of the last canvas update: the opacity and whether
    // controls may be used and pointers hit graphics. Graphics draw with the alpha.
    float GroupAlpha() const { return m_GroupAlpha; }
    bool GroupInteractable() const { return m_GroupInteractable; }
    bool GroupBlocksRaycasts() const { return m_GroupBlocksRaycasts; }
    // The pixels per unit of the root canvas that laid it out last (sprite pixels per canvas unit of
    // sliced images); 100 outside canvases.
    float CanvasPixelsPerUnit() const { return m_CanvasPixelsPerUnit; }

    // The GUI components of its object that the layout and the ray casts look at; they attach when
    // they wake and detach when destroyed.
    Graphic* GetGraphic() const { return m_Graphic; }
    CanvasGroup* GetCanvasGroup() const { return m_Group; }
    Mask* GetMask() const { return m_Mask; }
    LayoutGroup* GetLayoutGroup() const { return m_Layout; }
    LayoutElement* GetLayoutElement() const { return m_LayoutElement; }
    ContentSizeFitter* GetSizeFitter() const { return m_Fitter; }
    Canvas* GetCanvas() const { return m_Canvas; }
    void Attach(Graphic* graphic) { m_Graphic = graphic; }
    void Attach(CanvasGroup* group) { m_Group = group; }
    void Attach(Mask* mask) { m_Mask = mask; }
    void Attach(LayoutGroup* layout) { m_Layout = layout; }
    void Attach(LayoutElement* element) { m_LayoutElement = element; }
    void Attach(ContentSizeFitter* fitter) { m_Fitter = fitter; }
    void Attach(Canvas* canvas) { m_Canvas = canvas; }
    // For a GUI component waking: attach it to its object's RectTransform (added when missing); and
    // for it being destroyed: detach it again.
    template <class T>
    static void AttachComponent(T& component)
    {
        Ensure(component.GetGameObject()).Attach(&component);
    }
    template <class T>
    static void DetachComponent(const T& component)
    {
        if (RectTransform* rect = Of(component.GetGameObject()))
            rect->Detach(&component);
    }
    void Detach(const Graphic* graphic) { Clear(m_Graphic, graphic); }
    void Detach(const CanvasGroup* group) { Clear(m_Group, group); }
    void Detach(const Mask* mask) { Clear(m_Mask, mask); }
    void Detach(const LayoutGroup* layout) { Clear(m_Layout, layout); }
    void Detach(const LayoutElement* element) { Clear(m_LayoutElement, element); }
    void Detach(const ContentSizeFitter* fitter) { Clear(m_Fitter, fitter); }
    void Detach(const Canvas* canvas) { Clear(m_Canvas, canvas); }

    // The nearest RectTransform above (nullptr at a root or under an object without one).
    RectTransform* ParentRectTransform() const;

protected:
    void Awake() override;

private:
    friend class Canvas;
    friend class CanvasLayout;

    template <class T>
    static void Clear(T*& slot, const T* component)
    {
        if (slot == component)
            slot = nullptr;
    }

    // Takes a move of the Transform made since the last write into the anchored position.
    void SyncFromTransform() const;
    // Writes the Transform's local x and y (unless a canvas drives this rectangle).
    void WritePosition();
    // The anchors' reference point in the parent's space (the anchors blended by the pivot).
    Vector2 AnchorReference() const;
    // The canvas update: the parent's rectangle, then the place.
    void LayOut(Rect parentRect);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    mutable Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Rect m_ParentRect;
    // The local x and y last written to the Transform (to notice moves made on it).
    mutable Vector2 m_Written;
    mutable bool m_HasWritten = false;
    // A root canvas sets the size and the Transform itself.
    bool m_DrivenByCanvas = false;
    Vector2 m_DrivenSize;

    float m_GroupAlpha = 1.0f;
    bool m_GroupInteractable = true;
    bool m_GroupBlocksRaycasts = true;
    float m_CanvasPixelsPerUnit = 100.0f;

    Graphic* m_Graphic = nullptr;
    CanvasGroup* m_Group = nullptr;
    Mask* m_Mask = nullptr;
    LayoutGroup* m_Layout = nullptr;
    LayoutElement* m_LayoutElement = nullptr;
    ContentSizeFitter* m_Fitter = nullptr;
    Canvas* m_Canvas = nullptr;
};

} // namespace Engine
