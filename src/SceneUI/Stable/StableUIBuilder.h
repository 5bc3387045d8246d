#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Engine
{
class GameObject;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class StableUI;

// Builds the stable's panel: the upgrade button with the captain slot, the send and general boost
// buttons at its right, the captain bubble, the ad-boost badge, the low-production warning, and the
// hidden templates of the per-waggon cargo bar and boost button, whose copies follow the waggons
// across the scene.
class StableUIBuilder
{
public:
    static constexpr Engine::Vector2 SIZE{600.0f, 360.0f};
    // The send button's picture: a waggon under the secondary commodity.
    static constexpr const char* ART_SEND = "Art/SceneUI/StableWaggon";

    // The panel centred at position (world units) under parent.
    static Engine::GameObject* Build(Engine::Transform* parent, Engine::Vector2 position);

private:
    static void BuildButtons(StableUI& panel, Engine::Transform& at);
    static void BuildWaggonTemplates(StableUI& panel, Engine::Transform& at);
};

} // namespace Ostrel::Game
