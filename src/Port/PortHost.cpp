/*
 * Supplies the host's defaults that need real code and finds the host for a scene object. Attach
 * puts a weak reference to a host on an object. Of climbs from a component through such links
 * until one still locks, and falls back to the shared None host.
 */
#include "Port/PortHost.h"

#include "Port/Docks/DockVisual.h"
#include "Simulation/Data/DataWorld.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Ships/DockShipVisual.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "engine/Core/GameObject.h"

#include <string>
#include <utility>

namespace Ostrel::Game
{

// Defined here, where DataWorld is complete: the header only forward-declares it, and the
// unique_ptr member needs the full type to destroy it.
IPortHost::IPortHost() = default;
IPortHost::~IPortHost() = default;

DataWorld& IPortHost::World()
{
    if (!m_OwnWorld)
        m_OwnWorld = std::make_unique<DataWorld>();
    return *m_OwnWorld;
}

bool IPortHost::OpenShipChoice(::SimDock& dock, DockVisual& visual)
{
    GuiGameMain* gui = GuiGameMain::Instance();
    if (gui == nullptr)
        return false;
    // The dock visual offers the ship screens its ship once it speaks their interface.
    auto* shipVisual = dynamic_cast<IDockShipVisual*>(&visual);
    return GuiUnlockDockScreenNew::Show(*gui, dock, shipVisual, false, true) != nullptr;
}

bool IPortHost::AnyNotification(const DockVisual& visual)
{
    IUnitNotifications* checker = visual.Notifications();
    return checker != nullptr && checker->AnyNotification();
}

bool IPortHost::BetterArtifactsAvailable(const DockVisual& visual)
{
    IUnitNotifications* checker = visual.Notifications();
    return checker != nullptr && checker->BetterArtifactsAvailable();
}

IDockHints& IPortHost::Hints()
{
    return m_NoHints;
}

IPortHost& IPortHost::Of(const Engine::Component& component)
{
    for (const Engine::GameObject* object = &component.GetGameObject(); object != nullptr;)
    {
        const PortHostLink* link = object->GetComponentInParent<PortHostLink>();
        if (link == nullptr)
            break;
        // A link whose host has expired does not end the search; the next link further up is
        // tried.
        if (std::shared_ptr<IPortHost> host = link->Host())
            return *host;
        // Going on from the link's parent keeps the same link from being found again.
        const Engine::Transform* parent = link->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return None();
}

IPortHost& IPortHost::None()
{
    // One instance serves every object without a live host, so its release flag and world record
    // are shared between them.
    static IPortHost none;
    return none;
}

void PortHostLink::Attach(Engine::GameObject& object, std::weak_ptr<IPortHost> host)
{
    PortHostLink* link = object.GetComponent<PortHostLink>();
    if (link == nullptr)
        link = object.AddComponent<PortHostLink>();
    link->SetHost(std::move(host));
}

} // namespace Ostrel::Game
