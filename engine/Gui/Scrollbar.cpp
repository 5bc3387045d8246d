/*
 * Places a handle within its parent, the track, by turning a value and a size between 0 and 1 into
 * anchors, and turns presses and drags back into a value. Value changes go through Set, which
 * clamps, snaps and drops repeats before moving the handle and notifying. Pointer positions are
 * compared in the track's local space, and a drag relies on the grip offset stored when it began.
 */
#include "engine/Gui/Scrollbar.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Axis.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
Vector2 Centre(Rect r)
{
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
} // namespace

Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other), m_Value(other.m_Value), m_Size(other.m_Size), m_Steps(other.m_Steps),
      m_Direction(other.m_Direction), m_HandleRect(other.m_HandleRect)
{
}

void Scrollbar::OnCloned(const CloneMap& map)
{
    // The base class has references of its own to handle, so its part runs before the handle is
    // mapped.
    Selectable::OnCloned(map);
    if (RectTransform* handle = m_HandleRect.Get())
        m_HandleRect = map.Map(handle);
}

void Scrollbar::SetValue(float value)
{
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify)
{
    value = std::clamp(value, 0.0f, 1.0f);
    // Snaps to evenly spaced stops that include both ends: with 5 steps, 0.6 becomes round(2.4) /
    // 4 = 0.5. Zero or one step leaves the value continuous, and the test also prevents a division
    // by zero.
    if (m_Steps > 1)
        value = std::round(value * static_cast<float>(m_Steps - 1)) / static_cast<float>(m_Steps - 1);
    // Returning on an unchanged value spares listeners repeats and ends loops in which a listener
    // sets the same value again.
    if (value == m_Value)
        return;
    m_Value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged.Invoke(m_Value);
}

void Scrollbar::SetSize(float size)
{
    m_Size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int32_t steps)
{
    m_Steps = std::max(steps, 0);
    // Setting the present value again moves it onto the new grid and notifies only if that changed
    // it.
    Set(m_Value, true);
}

void Scrollbar::SetDirection(SlideDirection direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = rect;
    UpdateVisuals();
}

RectTransform* Scrollbar::Track() const
{
    RectTransform* handle = m_HandleRect.Get();
    return handle != nullptr ? handle->ParentRectTransform() : nullptr;
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = m_HandleRect.Get();
    if (handle == nullptr)
        return;
    const int32_t axis = Axis();
    // The handle travels only over the track it does not cover. Value 0.5 with size 0.2 starts at
    // 0.4 and spans 0.4 to 0.6; value 1 spans 0.8 to 1. Reversed measures the same span from the
    // other end, and the anchors across the axis stay as they are.
    const float start = m_Value * (1.0f - m_Size);
    Vector2 min = handle->AnchorMin();
    Vector2 max = handle->AnchorMax();
    AxisOf(min, axis) = Reversed() ? 1.0f - start - m_Size : start;
    AxisOf(max, axis) = Reversed() ? 1.0f - start : start + m_Size;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = m_HandleRect.Get();
    RectTransform* track = Track();
    if (!IsInteractable() || handle == nullptr || track == nullptr)
        return;
    const Camera* camera = BaseRaycaster::PressEventCamera(eventData);
    // A press on the handle itself must not page; it may be the start of a drag.
    if (handle->ContainsScreenPoint(eventData.position, camera))
        return;
    // A press on the track pages towards the pointer.
    const int32_t axis = Axis();
    const Vector2 local = track->ScreenPointToLocalPoint(eventData.position, camera);
    const Rect handleRect = handle->GetRect();
    // The handle's centre passes through world space into the track's space, where it can be
    // compared with the pointer.
    const Vector2 handleCentre = track->WorldToLocalPoint(
        handle->GetTransform().TransformPoint({Centre(handleRect).x, Centre(handleRect).y, 0.0f}));
    const float towards = AxisOf(local, axis) < AxisOf(handleCentre, axis) ? -1.0f : 1.0f;
    // Pages by the handle's size but at least 0.1, so a tiny handle still moves noticeably.
    // Reversed flips the sign because the value then grows against the axis; Set clamps the
    // result.
    SetValue(m_Value + towards * (Reversed() ? -1.0f : 1.0f) * std::max(m_Size, 0.1f));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    // Cleared first so that a drag refused below cannot carry on with the state of an earlier one.
    m_Dragging = false;
    RectTransform* handle = m_HandleRect.Get();
    RectTransform* track = Track();
    if (!IsInteractable() || handle == nullptr || track == nullptr)
        return;
    m_Dragging = true;
    const Camera* camera = BaseRaycaster::PressEventCamera(eventData);
    const Vector2 local = track->ScreenPointToLocalPoint(eventData.pressPosition, camera);
    const Rect handleRect = handle->GetRect();
    const Vector3 centre =
        handle->GetTransform().TransformPoint({Centre(handleRect).x, Centre(handleRect).y, 0.0f});
    // Remembers where the handle was gripped, so it does not jump to centre itself under the
    // pointer. A drag begun beside the handle has no grip offset and does centre it.
    m_Offset = handle->ContainsScreenPoint(eventData.pressPosition, camera)
                   ? local - track->WorldToLocalPoint(centre)
                   : Vector2{};
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    RectTransform* handle = m_HandleRect.Get();
    RectTransform* track = Track();
    if (!m_Dragging || !IsInteractable() || handle == nullptr || track == nullptr)
        return;
    const int32_t axis = Axis();
    const Rect trackRect = track->GetRect();
    const float extent = AxisOf(trackRect.Size(), axis);
    const float handleExtent = extent * m_Size;
    const float remaining = extent - handleExtent;
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // range.
    if (remaining <= 0.0f)
        return;
    const Vector2 local =
        track->ScreenPointToLocalPoint(eventData.position, BaseRaycaster::PressEventCamera(eventData)) -
        m_Offset;
    // Where the handle's lower edge would be, from the track's start.
    const float corner = AxisOf(local, axis) - AxisOf(trackRect.Position(), axis) - handleExtent * 0.5f;
    // On a track of 200 with size 0.25 the handle takes 50 and leaves 150; a point 100 along the
    // track puts the lower edge at 75, which gives 0.5.
    const float value = std::clamp(corner / remaining, 0.0f, 1.0f);
    SetValue(Reversed() ? 1.0f - value : value);
}

} // namespace Engine
