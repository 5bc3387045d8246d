#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Ostrel::Game
{

class GuiButton;

// One card of the battle's HUD: its button hands its index to the callback.
class GuiBattleCard final : public Engine::Component
{
public:
    GuiButton* m_Button = nullptr;
    int32_t m_Index = 0;
    std::function<void(int32_t)> m_Callback;

    void Init(int32_t index, std::function<void(int32_t)> callback);
};

// The battle's HUD: the cards and the rectangle of the enemy's zone. Every life-cycle step of it
// does nothing; the battle never starts.
class GuiMiniGameBattle final : public Engine::Component
{
public:
    struct GuiElements
    {
        std::vector<GuiBattleCard*> Cards;
    };

    GuiElements Elements;
    // The screen-space rectangle in which the enemy ship moves.
    Engine::RectTransform* EnemyZone = nullptr;

    // The zone rectangle's four corners (lower left, upper left, upper right, lower right).
    std::array<Engine::Vector2, 4> ZoneCorners() const;
};

} // namespace Ostrel::Game
