/*
 * Turns card presses into calls with the card's index and reduces the enemy zone to flat corner
 * points.
 */
#include "Features/Race/GuiMiniGameBattle.h"

#include "UI/GuiGame/GuiButton.h"
#include "engine/Gui/RectTransform.h"

#include <utility>

namespace Ostrel::Game
{

void GuiBattleCard::Init(int32_t index, std::function<void(int32_t)> callback)
{
    m_Index = index;
    m_Callback = std::move(callback);
    // Call Init once per card: each call adds a listener, so a second one would run the callback
    // twice per press.
    if (m_Button != nullptr)
        m_Button->AddListener(
            [this]
            {
                if (m_Callback)
                    m_Callback(m_Index);
            });
}

std::array<Engine::Vector2, 4> GuiMiniGameBattle::ZoneCorners() const
{
    std::array<Engine::Vector2, 4> corners{};
    // Without a zone all four corners are zero.
    if (EnemyZone == nullptr)
        return corners;
    const std::array<Engine::Vector3, 4> world = EnemyZone->WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {world[i].x, world[i].y};
    return corners;
}

} // namespace Ostrel::Game
