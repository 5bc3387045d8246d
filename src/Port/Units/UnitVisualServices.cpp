#include "Port/Units/UnitVisualServices.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Units/VisualRandom.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{

Engine::Vector3 NamedPointOr(const DockVisual& dock, std::string_view name, Engine::Vector3 offset)
{
    const Engine::Transform& transform = dock.GetTransform();
    if (const Engine::Transform* point = transform.Find(name))
        return point->Position();
    return transform.Position() + offset;
}

} // namespace

UnitVisualServices::SlotSet& UnitVisualServices::Slots()
{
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
                            : NamedPointOr(dock, "WaggonWaypoint", DEFAULT_WAYPOINT_OFFSET);
}

Engine::Vector3 UnitVisualServices::DockCargoPos(const DockVisual& dock)
{
    return Slots().Cargo ? Slots().Cargo(dock) : NamedPointOr(dock, "CargoPos", DEFAULT_CARGO_OFFSET);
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
