#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Gui/Selectable.h"
#include "engine/Gui/Slider.h"

namespace Engine
{

class RectTransform;

// A handle that slides along a track: Value (0..1) is where it is, Size (0..1) how much of the
// track it covers (a scroll view sets it to the visible share of its content). Dragging the handle
// moves it; a press on the track beside it pages one handle's length towards the pointer. With
// NumberOfSteps above 1 the value snaps to that many steps. OnValueChanged tells every change.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler
{
public:
    Scrollbar() = default;
    // A copy has the same value and look and no listeners.
    Scrollbar(const Scrollbar& other);

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return m_Size; }
    void SetSize(float size);
    int32_t NumberOfSteps() const { return m_Steps; }
    void SetNumberOfSteps(int32_t steps);
    SlideDirection Direction() const { return m_Direction; }
    void SetDirection(SlideDirection direction);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    int32_t Axis() const { return AxisOf(m_Direction); }
    bool Reversed() const { return IsReversed(m_Direction); }
    void UpdateVisuals();
    RectTransform* Track() const;

    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int32_t m_Steps = 0;
    SlideDirection m_Direction = SlideDirection::LeftToRight;
    WeakRef<RectTransform> m_HandleRect;
    // Where the handle was taken, from its centre (track units).
    Vector2 m_Offset;
    bool m_Dragging = false;
};

} // namespace Engine
