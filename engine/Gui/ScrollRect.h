#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/PointerEvents.h"

#include <cstdint>

namespace Engine
{

class RectTransform;
class Scrollbar;

// A scroll view: a content rectangle (a child of the viewport) dragged around inside a viewport
// (put a Mask on it to clip the content), horizontally, vertically or both. Past the content's ends
// the movement is free (Unrestricted), held at the ends (Clamped), or let out with a rubber-band
// pull and springing back within about Elasticity seconds (Elastic). Released while moving, the
// content glides on with its velocity, which falls to DecelerationRate of itself each second
// (Inertia). The normalised position runs from 0 (content at its left or bottom end) to 1 (right
// or top end); scrollbars follow it and move it. It moves on unscaled time once a frame, right
// after the canvases are laid out (so it always sees the content's size of this frame).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    enum class MovementType : int32_t
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    ScrollRect() = default;
    // A copy scrolls the copied content and viewport, with no listeners.
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The visible area; its own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType Movement() const { return m_Movement; }
    void SetMovement(MovementType type) { m_Movement = type; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    Scrollbar* HorizontalScrollbar() const { return m_HorizontalBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const { return m_VerticalBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Canvas units per second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }
    // Moves the content at once so that a rectangle inside it starts at the viewport's start (its
    // top and left edges on the viewport's), as far as the content's ends allow; stops a glide.
    void ScrollTo(const RectTransform& target);

    // The normalised position, whenever the content moved or the bounds changed.
    Event<Vector2> OnValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The rubber-band pull: how far content dragged overStretching past an end shows.
    static float RubberDelta(float overStretching, float viewSize);
    // A spring step towards a target (critically damped), the one the elastic ends use.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    // One step of every enabled scroll view (the canvas update calls it after laying out).
    static void StepAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    // Glides, springs back and tells the new position (once a frame).
    void Step();
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int32_t axis) const;
    void SetNormalizedPosition(float value, int32_t axis);
    void UpdateScrollbars(Vector2 offset);
    void Listen(Scrollbar* scrollbar, int32_t& handle, int32_t axis);
    void StopListening(Scrollbar* scrollbar, int32_t& handle);
    Vector2 PointerInViewport(const PointerEventData& eventData) const;

    WeakRef<RectTransform> m_Content;
    WeakRef<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    WeakRef<Scrollbar> m_HorizontalBar;
    WeakRef<Scrollbar> m_VerticalBar;
    int32_t m_HorizontalHandle = 0;
    int32_t m_VerticalHandle = 0;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    mutable Bounds m_ViewBounds;
    mutable Bounds m_ContentBounds;
    Bounds m_PrevViewBounds;
    Bounds m_PrevContentBounds;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
    int64_t m_SteppedFrame = -1;
};

} // namespace Engine
