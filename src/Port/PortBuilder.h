#pragma once

#include "Port/Town.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <utility>

class DockSetting;
class PortSettings;
class SimPort;

namespace Engine
{
class GameObject;
}

namespace Ostrel::Game
{

class Port;

// Assembles a town's port scene from its settings, when the town is prepared and after every
// promotion: the town's base picture from the scene cache at (PORT_X_POS, 0) with its layout box
// for the screen's shape, one pooled dock object per simulated dock stacked downward below the
// base, then Port::Initialize binds them to the economy. A missing base or dock template is logged
// with its path and the town is shown without it. Main thread only.
class PortBuilder
{
public:
    static constexpr size_t DOCK_CAPACITY = 50;
    // The first placement of each dock: half a dock's pitch above its centre and below it.
    static constexpr float INITIAL_DOCK_HALF_PITCH = 350.0f;

    static Port* Initialize(Port& port, PortSettings& portSettings, ::SimPort& simPort,
                            Town::TutorialContext& tutorialData);
    // The base's layout size (z = 0) and offset: its resizer's box for the screen's aspect ratio,
    // else its box collider, else zero.
    static std::pair<Engine::Vector3, Engine::Vector2> GetBaseObjectSize(const Engine::GameObject& object);
    // The size and offset of the object's box collider; zero without one.
    static std::pair<Engine::Vector2, Engine::Vector2> GetSize(const Engine::GameObject& object);
    // Restacks every dock: each dock's box starts where the one above ends.
    static void RebuildDocks(Port& port, int32_t activeDockCount = 0);
    // Entry index of the port's visual dock settings; an empty setting when there is none.
    static const DockSetting& VisualDockSetting(const PortSettings& portSettings, size_t index);
};

} // namespace Ostrel::Game
