#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{

// Keeps its RectTransform within the part of the screen that display cut-outs leave free: on the
// axes it covers, its anchors become the screen's safe area in fractions of the screen (the parent
// is meant to cover the screen, as a screen canvas does); on the others they span the parent. It
// refits when it is enabled and whenever the safe area or the screen size changes.
class SafeArea : public Component
{
public:
    enum Axes : int32_t
    {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Both = 3,
    };

    explicit SafeArea(int32_t axes = Both) : m_Axes(axes) {}
    SafeArea(const SafeArea& other) : Component(other), m_Axes(other.m_Axes) {}

    int32_t GetAxes() const { return m_Axes; }
    void SetAxes(int32_t axes);

    // Fits the anchors to the screen's safe area now; false when the area was already applied.
    bool Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override { Apply(); }

private:
    int32_t m_Axes;
    bool m_Applied = false;
    Rect m_LastArea;
    Vector2 m_LastScreen;
    int32_t m_LastAxes = -1;
};

} // namespace Engine
