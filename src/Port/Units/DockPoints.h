#pragma once

#include "engine/Core/Vector3.h"

namespace Ostrel::Game
{

class DockVisual;

// Where the waggons stop beside a dock, relative to the dock, when the dock names no point.
inline constexpr Engine::Vector3 DEFAULT_WAYPOINT_OFFSET{-330.0f, 120.0f, 0.0f};
inline constexpr Engine::Vector3 DEFAULT_CARGO_OFFSET{-200.0f, 120.0f, 0.0f};

// The two points of a dock that the waggons use: the dock's waggon waypoint and its cargo pile,
// else fixed offsets from the dock.
Engine::Vector3 DockWaggonWaypoint(const DockVisual& dock);
Engine::Vector3 DockCargoPos(const DockVisual& dock);

} // namespace Ostrel::Game
