/*
 * Forwards each request of the port's figures to a replaceable function in one shared slot set,
 * and answers by itself when that slot is empty. With no visibility function each point counts as
 * visible, with no text function the text is dropped, and with no dock function the point comes
 * from the dock. The setters replace a slot for later calls, and Reset empties them all.
 */
#include "Port/Units/UnitVisualServices.h"

#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Units/VisualRandom.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <utility>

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

UnitVisualServices::SlotSet& UnitVisualServices::Slots()
{
    // Built on the first call, so a setter may run before this file's other statics exist.
    static SlotSet slots;
    return slots;
}

bool UnitVisualServices::IsVisibleOrCloseToVisible(Engine::Vector3 position)
{
    return !Slots().Visible || Slots().Visible(position);
}

void UnitVisualServices::SetVisibility(Visibility visibility)
{
    Slots().Visible = std::move(visibility);
}

void UnitVisualServices::ShowFlyoverInfo(const FlyoverInfo& info)
{
    if (Slots().Text)
        Slots().Text(info);
}

void UnitVisualServices::SetFlyover(Flyover flyover)
{
    Slots().Text = std::move(flyover);
}

Engine::Vector3 UnitVisualServices::DockWaggonWaypoint(const DockVisual& dock)
{
    return Slots().Waypoint ? Slots().Waypoint(dock)
                            : PointOr(dock, dock.WaggonWaypoint(), DEFAULT_WAYPOINT_OFFSET);
}

Engine::Vector3 UnitVisualServices::DockCargoPos(const DockVisual& dock)
{
    if (Slots().Cargo)
        return Slots().Cargo(dock);
    const Engine::Transform* pile =
        dock.m_CargoVisuals != nullptr ? &dock.m_CargoVisuals->GetTransform() : nullptr;
    // A dock at (1000, 500) without a pile gives (800, 620).
    return PointOr(dock, pile, DEFAULT_CARGO_OFFSET);
}

void UnitVisualServices::SetDockPoints(DockPoint waypoint, DockPoint cargo)
{
    Slots().Waypoint = std::move(waypoint);
    Slots().Cargo = std::move(cargo);
}

void UnitVisualServices::Reset()
{
    Slots() = {};
    VisualRandom::InitState(VisualRandom::DEFAULT_SEED);
}

} // namespace Ostrel::Game
