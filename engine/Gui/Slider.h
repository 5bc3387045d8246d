#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Object.h"
#include "engine/Gui/Selectable.h"

namespace Engine
{

class RectTransform;

// Which way a slider or scrollbar grows: its value runs from the first named side to the second.
enum class SlideDirection : int32_t
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

// The axis a direction runs along (0 horizontal, 1 vertical), and whether it runs against it.
inline int32_t AxisOf(SlideDirection direction)
{
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

inline bool IsReversed(SlideDirection direction)
{
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// A value between MinValue and MaxValue set by dragging (a press jumps to the pointer, or grabs the
// handle where it was taken). The fill rectangle stretches from the start to the value, the handle
// sits at the value; both are laid out through their anchors, in their parents' rectangles (the
// fill area and the handle area). OnValueChanged tells every change.
class Slider : public Selectable, public IDragHandler
{
public:
    Slider() = default;
    // A copy has the same value and look and no listeners.
    Slider(const Slider& other);

    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_Value; }
    // Clamped to the range (and rounded with whole numbers); raises OnValueChanged on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SlideDirection Direction() const { return m_Direction; }
    void SetDirection(SlideDirection direction);

    RectTransform* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    int32_t Axis() const { return AxisOf(m_Direction); }
    bool Reversed() const { return IsReversed(m_Direction); }
    void UpdateVisuals();
    // Moves the value to the pointer.
    void UpdateDrag(const PointerEventData& eventData);

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    SlideDirection m_Direction = SlideDirection::LeftToRight;
    WeakRef<RectTransform> m_FillRect;
    WeakRef<RectTransform> m_HandleRect;
    // Where the handle was taken, from its centre (local units of the handle area).
    Vector2 m_Offset;
};

} // namespace Engine
