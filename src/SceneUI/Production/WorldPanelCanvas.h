#pragma once

#include "engine/Core/Vector2.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Canvas;
class RectTransform;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The world-space canvas every unit panel of the port is drawn on: a rectangle of the given size in
// world units (one canvas unit is one world unit) centred at position in its parent, taking taps
// through the main camera, drawn on the foreground layer, above the port's pictures and ships.
class WorldPanelCanvas
{
public:
    static constexpr const char* SORTING_LAYER = "Foreground";
    static constexpr int32_t SORTING_ORDER = 10;

    static Engine::RectTransform* Create(std::string name, Engine::Transform* parent,
                                         Engine::Vector2 position, Engine::Vector2 size);
};

} // namespace Ostrel::Game
