/*
 * Turns the device's safe rectangle from pixels into anchor fractions of the panel, and skips the
 * work while that rectangle is unchanged.
 */
#include "UI/GuiGame/GuiSafeArea.h"

#include "engine/Core/Screen.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiSafeArea::UpdateSafeArea()
{
    if (m_ScaleSafeArea == ESafeArea::None)
        return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    if (safe == m_LastSafeArea)
        return;
    // At least 1, so the divisions below never divide by zero.
    const float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    Engine::Vector2 anchorMin{0.0f, 0.0f};
    Engine::Vector2 anchorMax{1.0f, 1.0f};
    if (HasFlag(m_ScaleSafeArea, ESafeArea::Horizontal))
    {
        // With a width of 2000, safe.x 100 and safe.width 1800, the anchors become 0.05 and 0.95.
        // An axis without its flag keeps 0 to 1.
        anchorMin.x = safe.x / width;
        anchorMax.x = (safe.x + safe.width) / width;
    }
    if (HasFlag(m_ScaleSafeArea, ESafeArea::Vertical))
    {
        anchorMin.y = safe.y / height;
        anchorMax.y = (safe.y + safe.height) / height;
    }
    if (Engine::RectTransform* rect = RectTransform())
        rect->SetAnchors(anchorMin, anchorMax);
    m_LastSafeArea = safe;
}

} // namespace Ostrel::Game
