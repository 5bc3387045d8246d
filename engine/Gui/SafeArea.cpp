/*
 * Turns the screen's safe area into anchor fractions for the component's own rectangle. Apply
 * remembers the area, screen size and axes it last used, so the call on each late update costs
 * only a comparison until one of them changes.
 */
#include "engine/Gui/SafeArea.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/RectTransform.h"

namespace Engine
{

void SafeArea::Awake()
{
    RectTransform::Ensure(GetGameObject());
}

void SafeArea::OnEnable()
{
    // Forgetting the last fit makes Apply set the anchors again even if nothing changed while
    // disabled.
    m_Applied = false;
    Apply();
}

void SafeArea::SetAxes(int32_t axes)
{
    m_Axes = axes;
    Apply();
}

bool SafeArea::Apply()
{
    const Rect area = Screen::SafeArea();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (m_Applied && area == m_LastArea && screen == m_LastScreen && m_Axes == m_LastAxes)
        return false;
    m_Applied = true;
    m_LastArea = area;
    m_LastScreen = screen;
    m_LastAxes = m_Axes;
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    // An axis that is not covered, or a screen without extent, keeps 0 to 1, which also avoids
    // dividing by zero. On a screen 2000 wide, an area from 100 to 1900 gives 0.05 and 0.95.
    if ((m_Axes & Horizontal) != 0 && screen.x > 0.0f)
    {
        min.x = area.x / screen.x;
        max.x = area.XMax() / screen.x;
    }
    if ((m_Axes & Vertical) != 0 && screen.y > 0.0f)
    {
        min.y = area.y / screen.y;
        max.y = area.YMax() / screen.y;
    }
    RectTransform::Ensure(GetGameObject()).SetAnchors(min, max);
    return true;
}

} // namespace Engine
