/*
 * Scrolls a content rectangle by changing its anchored position, after measuring content and
 * viewport as boxes in the viewport's local space. UpdateBounds fills those cached boxes and
 * CalculateOffset reads them, so the boxes have to be refreshed after the content moves and before
 * an offset is taken. Drag events place the content directly; the per-frame step adds glide and
 * spring, then compares with the previous state to refresh the scrollbars and notify listeners.
 * Enabled views register in a shared list, which StepAll walks.
 */
#include "engine/Gui/ScrollRect.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Axis.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{
// The list is allocated once and never freed, so a view that is disabled during program shutdown
// still finds it.
std::vector<ScrollRect*>& ScrollRects()
{
    static auto* all = new std::vector<ScrollRect*>();
    return *all;
}

} // namespace

// Subscription handles, velocity, drag state and history keep their defaults. A copied non-zero
// handle would make Listen believe that the clone is already subscribed.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), m_Content(other.m_Content), m_Viewport(other.m_Viewport),
      m_Horizontal(other.m_Horizontal), m_Vertical(other.m_Vertical), m_Movement(other.m_Movement),
      m_Elasticity(other.m_Elasticity), m_Inertia(other.m_Inertia),
      m_DecelerationRate(other.m_DecelerationRate), m_HorizontalBar(other.m_HorizontalBar),
      m_VerticalBar(other.m_VerticalBar)
{
}

// The copy constructor leaves the references on the original's objects; here those that are still
// alive are passed through the clone map.
void ScrollRect::OnCloned(const CloneMap& map)
{
    if (RectTransform* content = m_Content.Get())
        m_Content = map.Map(content);
    if (RectTransform* viewport = m_Viewport.Get())
        m_Viewport = map.Map(viewport);
    if (Scrollbar* bar = m_HorizontalBar.Get())
        m_HorizontalBar = map.Map(bar);
    if (Scrollbar* bar = m_VerticalBar.Get())
        m_VerticalBar = map.Map(bar);
}

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = m_Viewport.Get())
        return viewport;
    return RectTransform::Of(GetGameObject());
}

void ScrollRect::Awake()
{
    RectTransform::Ensure(GetGameObject());
}

// A non-zero handle means already subscribed, so a repeated call cannot add a second listener. The
// closure holds this, which is why OnDisable has to unsubscribe it.
void ScrollRect::Listen(Scrollbar* scrollbar, int32_t& handle, int32_t axis)
{
    if (scrollbar == nullptr || handle != 0)
        return;
    handle = scrollbar->OnValueChanged.Subscribe([this, axis](float value)
                                                 { SetNormalizedPosition(value, axis); });
}

void ScrollRect::StopListening(Scrollbar* scrollbar, int32_t& handle)
{
    if (scrollbar != nullptr && handle != 0)
        scrollbar->OnValueChanged.Unsubscribe(handle);
    // Cleared even when the bar no longer exists, or Listen would refuse to subscribe to the next
    // one.
    handle = 0;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar)
{
    // Has to come before the member is replaced, because the handle belongs to the old bar.
    StopListening(m_HorizontalBar.Get(), m_HorizontalHandle);
    m_HorizontalBar = scrollbar;
    m_HasPrev = false; // the new bar takes the position at the next step
    if (IsActiveAndEnabled())
        Listen(scrollbar, m_HorizontalHandle, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar)
{
    StopListening(m_VerticalBar.Get(), m_VerticalHandle);
    m_VerticalBar = scrollbar;
    // Without history the next step refreshes the bars, but sends no OnValueChanged.
    m_HasPrev = false;
    if (IsActiveAndEnabled())
        Listen(scrollbar, m_VerticalHandle, 1);
}

void ScrollRect::StepAll()
{
    // By index: a listener may enable or disable scroll views.
    std::vector<ScrollRect*>& all = ScrollRects();
    // The size is read again on each turn, so a view that a listener enables is stepped in the
    // same pass, and growth of the vector cannot invalidate the loop.
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->Step();
}

void ScrollRect::OnEnable()
{
    ScrollRects().push_back(this);
    Listen(m_HorizontalBar.Get(), m_HorizontalHandle, 0);
    Listen(m_VerticalBar.Get(), m_VerticalHandle, 1);
}

void ScrollRect::OnDisable()
{
    std::erase(ScrollRects(), this);
    StopListening(m_HorizontalBar.Get(), m_HorizontalHandle);
    StopListening(m_VerticalBar.Get(), m_VerticalHandle);
    // Drag, velocity and history are dropped so that a view enabled again neither resumes an old
    // glide nor compares itself with outdated bounds.
    m_Dragging = false;
    m_Velocity = {};
    m_HasPrev = false;
}

// Const because it changes only the mutable caches. Without a viewport it leaves them as they
// were.
void ScrollRect::UpdateBounds() const
{
    const RectTransform* view = Viewport();
    const RectTransform* content = m_Content.Get();
    if (view == nullptr)
        return;
    const Rect viewRect = view->GetRect();
    m_ViewBounds = {{viewRect.x, viewRect.y}, {viewRect.XMax(), viewRect.YMax()}};
    if (content == nullptr)
    {
        // Equal boxes mean nothing is hidden, so offsets and normalised positions come out as
        // zero.
        m_ContentBounds = m_ViewBounds;
        return;
    }
    const Transform& from = content->GetTransform();
    const Transform& to = view->GetTransform();
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : content->LocalCorners())
    {
        // Going through world space takes in the content's own scale and rotation; the result is
        // the axis-aligned box around the four corners.
        const Vector3 local = to.InverseTransformPoint(from.TransformPoint(corner));
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = max - min;
    Vector2 centre = (min + max) * 0.5f;
    const Vector2 viewSize = m_ViewBounds.Size();
    const Vector2 pivot = content->Pivot();
    for (int32_t axis = 0; axis < 2; ++axis)
    {
        const float excess = AxisOf(viewSize, axis) - AxisOf(size, axis);
        if (excess > 0.0f)
        {
            // The pivot decides which side the padding goes to. With a view 200 wide and content
            // from -100 to 0, the excess is 100; pivot 0 moves the centre from -50 to 0, so the
            // box becomes -100 to 100 and the left edge stays put.
            AxisOf(centre, axis) -= excess * (AxisOf(pivot, axis) - 0.5f);
            AxisOf(size, axis) = AxisOf(viewSize, axis);
        }
    }
    m_ContentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that brings the content, once moved by delta, back over the view; zero if no
// gap opens. With a view of 0 to 100 and content of 0 to 300, a delta of 20 gives -20, and a delta
// of -250 puts the right end at 50 and gives 50. UpdateBounds pads the content to at least the
// view's size, so the two ends of an axis do not both open. The small tolerance ignores rounding
// noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_Movement == MovementType::Unrestricted)
        return offset;
    const Vector2 min = m_ContentBounds.min + delta;
    const Vector2 max = m_ContentBounds.max + delta;
    if (m_Horizontal)
    {
        const float minOffset = m_ViewBounds.min.x - min.x;
        const float maxOffset = m_ViewBounds.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_Vertical)
    {
        const float minOffset = m_ViewBounds.min.y - min.y;
        const float maxOffset = m_ViewBounds.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis with scrolling turned off keeps its present coordinate. Bounds are measured again only
// after a real move, so they match the content when this returns.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
        return;
    const Vector2 current = content->AnchoredPosition();
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    if (position != current)
    {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    // The pull grows ever more slowly and stays below the view's size: for a view of 100,
    // overstretching by 20 shows about 9.9 and by 100 about 35.5.
    const float pull = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -pull : pull;
}

float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps the division below finite for a zero smooth time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any non-negative step, so a long frame
    // cannot make the spring blow up. A smooth time of 0.1 and a step of 0.02 give x = 0.4 and a
    // decay of about 0.67.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target))
    {
        // Going from 10 to 0, the left test is false: an output of 3 makes the right one true and
        // is kept, while -1 makes it false as well and snaps to 0.
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

Vector2 ScrollRect::PointerInViewport(const PointerEventData& eventData) const
{
    const RectTransform* view = Viewport();
    return view != nullptr
               ? view->ScreenPointToLocalPoint(eventData.position, BaseRaycaster::PressEventCamera(eventData))
               : Vector2{};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* content = m_Content.Get();
    if (!IsActiveAndEnabled() || content == nullptr)
        return;
    UpdateBounds();
    // Pointer and content are recorded together, and OnDrag works from this pair instead of adding
    // up small moves, so the rubber band's shortening does not accumulate.
    m_PointerStart = PointerInViewport(eventData);
    m_ContentStart = content->AnchoredPosition();
    m_Dragging = true;
    m_Velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* content = m_Content.Get();
    if (!m_Dragging || !IsActiveAndEnabled() || content == nullptr)
        return;
    UpdateBounds();
    Vector2 position = m_ContentStart + (PointerInViewport(eventData) - m_PointerStart);
    // The boxes were measured at the current anchored position, so the proposed move is passed
    // relative to it.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This puts the content exactly at its end, which is where Clamped leaves it. Elastic then
    // lets part of the stretch out again: 20 past the left end of a view of 100 gives an offset of
    // -20, and subtracting the pull of -9.9 leaves the content 9.9 past the end.
    position += offset;
    if (m_Movement == MovementType::Elastic)
    {
        for (int32_t axis = 0; axis < 2; ++axis)
        {
            if (AxisOf(offset, axis) != 0.0f)
                AxisOf(position, axis) -=
                    RubberDelta(AxisOf(offset, axis), AxisOf(m_ViewBounds.Size(), axis));
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/)
{
    // The velocity gathered during the drag is kept, and the next step starts the glide or spring
    // from it.
    m_Dragging = false;
}

void ScrollRect::Step()
{
    RectTransform* content = m_Content.Get();
    // A view that a listener disables and enables again moves to the end of the list and could be
    // reached twice in a pass; the frame number stops a second step.
    if (content == nullptr || m_SteppedFrame == Time::FrameCount())
        return;
    m_SteppedFrame = Time::FrameCount();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // With no time passed there is no movement and no division by dt, yet the change check below
    // still runs.
    if (dt > 0.0f)
    {
        if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{}))
        {
            const Vector2 current = content->AnchoredPosition();
            Vector2 position = current;
            for (int32_t axis = 0; axis < 2; ++axis)
            {
                // On an axis past its end the spring replaces the glide and takes over its
                // velocity, so a fast release runs smoothly into the pull back.
                if (m_Movement == MovementType::Elastic && AxisOf(offset, axis) != 0.0f)
                {
                    float speed = AxisOf(m_Velocity, axis);
                    AxisOf(position, axis) =
                        SmoothDamp(AxisOf(current, axis), AxisOf(current, axis) + AxisOf(offset, axis), speed,
                                   m_Elasticity, dt);
                    // Speeds under one unit per second become zero; otherwise the tail of the
                    // movement would keep changing the position by invisible amounts.
                    AxisOf(m_Velocity, axis) = std::fabs(speed) < 1.0f ? 0.0f : speed;
                }
                else if (m_Inertia)
                {
                    float& speed = AxisOf(m_Velocity, axis);
                    // The power makes the slowdown independent of the frame rate: at a rate of
                    // 0.135, two steps of half a second each multiply by about 0.367, which
                    // together is 0.135 again.
                    speed *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(speed) < 1.0f)
                        speed = 0.0f;
                    AxisOf(position, axis) += speed * dt;
                }
                else
                    AxisOf(m_Velocity, axis) = 0.0f;
            }
            // The glide may have gone past an end; the correction is taken relative to current,
            // where the boxes were measured.
            if (m_Movement == MovementType::Clamped)
                position += CalculateOffset(position - current);
            SetContentAnchoredPosition(position);
        }
        // Needs history, since the previous position means nothing before the first recorded step.
        if (m_Dragging && m_Inertia && m_HasPrev)
        {
            const Vector2 moved = (content->AnchoredPosition() - m_PrevPosition) / dt;
            // Blending evens out jerky pointer input: a frame of 0.02 seconds moves the velocity
            // 20% towards the latest speed, and frames of 0.1 or longer replace it. Holding the
            // pointer still before release lets the velocity fade.
            const float blend = std::min(dt * 10.0f, 1.0f);
            m_Velocity = m_Velocity + (moved - m_Velocity) * blend;
        }
    }
    const Vector2 position = content->AnchoredPosition();
    // Comparing the boxes as well as the position catches a resized view or content that did not
    // itself move.
    if (!m_HasPrev || !(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        position != m_PrevPosition)
    {
        // The earlier offset dates from before the glide or spring moved the content.
        offset = CalculateOffset({});
        UpdateScrollbars(offset);
        // The first pass after enabling only sets the baseline, so listeners hear of changes and
        // not of the initial state.
        if (m_HasPrev)
            OnValueChanged.Invoke(NormalizedPosition());
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        // This position was read before the listeners ran, so content that one of them moved
        // differs from it and is reported at the next step.
        m_PrevPosition = position;
        m_HasPrev = true;
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset)
{
    const auto update = [&](Scrollbar* bar, int32_t axis)
    {
        if (bar == nullptr)
            return;
        const float content = AxisOf(m_ContentBounds.Size(), axis);
        const float view = AxisOf(m_ViewBounds.Size(), axis);
        // The handle shows the visible share and shrinks while overstretched: a view of 100 on
        // content of 400 gives 0.25, and 0.2 when pulled 20 past an end.
        bar->SetSize(content > 0.0f
                         ? std::clamp((view - std::fabs(AxisOf(offset, axis))) / content, 0.0f, 1.0f)
                         : 1.0f);
        // A notifying call would come back through Listen into SetNormalizedPosition, which can
        // clear the velocity and end the glide.
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    };
    update(m_HorizontalBar.Get(), 0);
    update(m_VerticalBar.Get(), 1);
}

// Gives the hidden part before the view's start as a share of all that is hidden: a view of 0 to
// 100 over content of -50 to 250 gives 50 / 200 = 0.25. Overstretched content yields values below
// 0 or above 1.
float ScrollRect::NormalizedPosition(int32_t axis) const
{
    UpdateBounds();
    const float content = AxisOf(m_ContentBounds.Size(), axis);
    const float view = AxisOf(m_ViewBounds.Size(), axis);
    const float viewMin = AxisOf(m_ViewBounds.min, axis);
    const float contentMin = AxisOf(m_ContentBounds.min, axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (content <= view)
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (content - view);
}

Vector2 ScrollRect::NormalizedPosition() const
{
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(position.x, 0);
    // Each call measures the bounds again, so the second axis starts from the result of the first.
    SetNormalizedPosition(position.y, 1);
}

// Inverse of NormalizedPosition: with 200 hidden and a view starting at 0, a value of 0.25 wants
// the content to start at -50, and the anchored position shifts by the difference. The value is
// not clamped, and the position is written directly, so this also moves an axis whose dragging is
// turned off.
void ScrollRect::SetNormalizedPosition(float value, int32_t axis)
{
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
        return;
    UpdateBounds();
    const float hidden = AxisOf(m_ContentBounds.Size(), axis) - AxisOf(m_ViewBounds.Size(), axis);
    const float contentMin = AxisOf(m_ViewBounds.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    const float target = AxisOf(position, axis) + contentMin - AxisOf(m_ContentBounds.min, axis);
    // Ignoring tiny differences keeps an echoed value from stopping a glide.
    if (std::fabs(AxisOf(position, axis) - target) > 0.01f)
    {
        AxisOf(position, axis) = target;
        content->SetAnchoredPosition(position);
        AxisOf(m_Velocity, axis) = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::ScrollTo(const RectTransform& target)
{
    RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr)
        return;
    UpdateBounds();
    const Transform& from = target.GetTransform();
    const Transform& to = view->GetTransform();
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : target.LocalCorners())
    {
        const Vector3 local = to.InverseTransformPoint(from.TransformPoint(corner));
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    Vector2 delta;
    if (m_Horizontal)
        delta.x = m_ViewBounds.min.x - min.x;
    // The vertical axis points up, so the top edges are matched through the maxima.
    if (m_Vertical)
        delta.y = m_ViewBounds.max.y - max.y;
    // Trims the move at the content's ends. With a view of 0 to 100, content of 0 to 300 and a
    // target at 250, the delta of -250 gets 50 back and ends at -200. Unrestricted movement is not
    // trimmed.
    delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content->AnchoredPosition() + delta);
    StopMovement();
}

} // namespace Engine
