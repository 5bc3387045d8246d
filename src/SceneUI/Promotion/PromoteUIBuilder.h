#pragma once

#include "engine/Core/Vector2.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// Builds the promotion marker of a town's port: a round crown button and, in its place once the
// town was promoted, a pennant with the tier. Both stand hidden until the marker is shown.
class PromoteUIBuilder
{
public:
    static constexpr Engine::Vector2 SIZE{200.0f, 220.0f};
    static constexpr Engine::Vector2 BUTTON_SIZE{150.0f, 150.0f};
    static constexpr Engine::Vector2 TIER_SIZE{130.0f, 150.0f};

    // The marker centred at position (world units) under parent.
    static Engine::GameObject* Build(Engine::Transform* parent, Engine::Vector2 position);
};

} // namespace Ostrel::Game
