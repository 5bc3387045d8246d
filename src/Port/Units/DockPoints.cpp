#include "Port/Units/DockPoints.h"

#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockVisual.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{
namespace
{

// The dock's own point when its template has one, else a fixed offset from the dock.
Engine::Vector3 PointOr(const DockVisual& dock, const Engine::Transform* point, Engine::Vector3 offset)
{
    return point != nullptr ? point->Position() : dock.GetTransform().Position() + offset;
}

} // namespace

Engine::Vector3 DockWaggonWaypoint(const DockVisual& dock)
{
    return PointOr(dock, dock.WaggonWaypoint(), DEFAULT_WAYPOINT_OFFSET);
}

Engine::Vector3 DockCargoPos(const DockVisual& dock)
{
    const Engine::Transform* pile =
        dock.m_CargoVisuals != nullptr ? &dock.m_CargoVisuals->GetTransform() : nullptr;
    return PointOr(dock, pile, DEFAULT_CARGO_OFFSET);
}

} // namespace Ostrel::Game
