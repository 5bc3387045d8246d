#pragma once

#include "Simulation/Settings/Sprite.h"
#include "engine/Core/Component.h"

#include <cstdint>

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

// Base of the unit visuals of the port (dock, ship, production, stable): what the screens show
// for a unit: its picture, its name's text id and the model that stands for it.
class BaseVisual : public Engine::Component
{
public:
    Sprite SpriteUI;
    int32_t NameID = 0;
    Engine::GameObject* VisualUI = nullptr;

protected:
    BaseVisual() = default;
    BaseVisual(const BaseVisual& other) = default;
};

} // namespace Ostrel::Game
