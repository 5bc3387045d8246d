/*
 * Keeps a value inside a range and shows it through the anchors of a fill and a handle. Value
 * changes go through Set, which limits the value, stops if nothing changed, lays out the
 * rectangles and then notifies. A pointer position becomes a fraction of the track in UpdateDrag
 * and a value in SetNormalizedValue. OnPointerDown sets the m_Offset that later drags subtract, so
 * a press has to come before its drags.
 */
#include "engine/Gui/Slider.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Axis.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Slider::Slider(const Slider& other)
    : Selectable(other), m_MinValue(other.m_MinValue), m_MaxValue(other.m_MaxValue),
      m_WholeNumbers(other.m_WholeNumbers), m_Value(other.m_Value), m_Direction(other.m_Direction),
      m_FillRect(other.m_FillRect), m_HandleRect(other.m_HandleRect)
{
}

// Until this runs a copy refers to the source's fill and handle and would move those.
void Slider::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    if (RectTransform* fill = m_FillRect.Get())
        m_FillRect = map.Map(fill);
    if (RectTransform* handle = m_HandleRect.Get())
        m_HandleRect = map.Map(handle);
}

float Slider::Clamp(float value) const
{
    // The bounds are sorted because std::clamp needs low before high. A range from 10 to 0
    // therefore works: NormalizedValue gives (7 - 10) / (0 - 10) = 0.3 for 7.
    value = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    return m_WholeNumbers ? std::round(value) : value;
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    Set(m_Value, true);
    // Set returns early when the value still fits, yet its place may have moved: 5 is halfway in
    // 0..10 but a quarter of the way in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamp(value);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    // Value and layout are finished before listeners run, so they see the new state, and one that
    // sets the same value again ends at the test above.
    UpdateVisuals();
    if (notify)
        OnValueChanged.Invoke(m_Value);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero.
    if (m_MaxValue == m_MinValue)
        return 0.0f;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetDirection(SlideDirection direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int32_t axis = Axis();
    const float value = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get())
    {
        Vector2 min = fill->AnchorMin();
        Vector2 max = fill->AnchorMax();
        // A value of 0.3 fills 0 to 0.3, or 0.7 to 1 when reversed. The anchors of the other axis
        // stay as they were.
        AxisOf(min, axis) = Reversed() ? 1.0f - value : 0.0f;
        AxisOf(max, axis) = Reversed() ? 1.0f : value;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.Get())
    {
        Vector2 min = handle->AnchorMin();
        Vector2 max = handle->AnchorMax();
        const float at = Reversed() ? 1.0f - value : value;
        // Both anchors meet at one point, so the handle moves with the value and is not stretched
        // by it.
        AxisOf(min, axis) = at;
        AxisOf(max, axis) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Applies the limits without telling listeners. The layout call after it is needed because Set
    // skips it for an unchanged value.
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The area the value maps onto: the handle's parent, else the fill's parent.
    RectTransform* handle = m_HandleRect.Get();
    RectTransform* fill = m_FillRect.Get();
    RectTransform* area = handle != nullptr ? handle->ParentRectTransform() : nullptr;
    if (area == nullptr && fill != nullptr)
        area = fill->ParentRectTransform();
    if (area == nullptr)
        return;
    const Rect rect = area->GetRect();
    const int32_t axis = Axis();
    const float extent = AxisOf(rect.Size(), axis);
    // A track without length has no fraction to offer and would divide by zero below.
    if (extent <= 0.0f)
        return;
    const Vector2 local =
        area->ScreenPointToLocalPoint(eventData.position, BaseRaycaster::PressEventCamera(eventData)) -
        m_Offset;
    // With a track starting at -100 and 200 long, a local 50 gives (50 + 100) / 200 = 0.75, which
    // becomes 0.25 when reversed.
    const float value =
        std::clamp((AxisOf(local, axis) - AxisOf(rect.Position(), axis)) / extent, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - value : value);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable())
        return;
    // Clears the offset of an earlier grab; otherwise a press on the track would land beside the
    // pointer.
    m_Offset = {};
    RectTransform* handle = m_HandleRect.Get();
    if (handle != nullptr &&
        handle->ContainsScreenPoint(eventData.position, BaseRaycaster::PressEventCamera(eventData)))
    {
        // Taken by the handle: it keeps its place under the pointer.
        m_Offset =
            handle->ScreenPointToLocalPoint(eventData.position, BaseRaycaster::PressEventCamera(eventData)) -
            Vector2{handle->GetRect().x + handle->GetRect().width * 0.5f,
                    handle->GetRect().y + handle->GetRect().height * 0.5f};
        // The value stays as it is on a grab; the first drag moves it.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    // Asked at each drag, so a control blocked halfway stops following the pointer.
    if (IsInteractable())
        UpdateDrag(eventData);
}

} // namespace Engine
