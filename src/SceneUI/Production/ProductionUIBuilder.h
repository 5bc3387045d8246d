#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// Builds the farm's panel: the cargo counter on top, the upgrade button with the captain slot below
// it, the send and boost buttons at its right, the captain bubble, the ad-boost badge and the
// low-production warning under it.
class ProductionUIBuilder
{
public:
    static constexpr Engine::Vector2 SIZE{600.0f, 420.0f};
    // The level caption of the upgrade button and its maxed text.
    static constexpr int32_t LEVEL_CAPTION_ID = 20208500;
    static constexpr int32_t MAXED_TEXT_ID = 20202003;
    // The low-production warning's width, plate and sign.
    static constexpr float WARNING_WIDTH = 400.0f;
    static constexpr const char* ART_WARNING_PLATE = "Art/Gui/Button_Red";
    static constexpr const char* ART_WARNING_SIGN = "Art/Hud/LowProduction";

    // The panel centred at position (world units) under parent.
    static Engine::GameObject* Build(Engine::Transform* parent, Engine::Vector2 position);
    // The warning plate with its text, hidden (shared with the stable's panel).
    static Engine::GameObject* BuildWarning(Engine::Transform& parent, Engine::Vector2 position,
                                            Shared::LocalizedText*& text);
};

} // namespace Ostrel::Game
