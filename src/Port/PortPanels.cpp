/*
 * Binds a dock panel to its dock through unowned pointers and, on each update, asks the camera of
 * the port's town whether the panel is near the view.
 */
#include "Port/PortPanels.h"

#include "Port/Docks/DockVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Simulation/Units/SimDock.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void DockPanel::Initialize(::SimPort& simPort, Port& port, ::SimDock& simDock, ::SimDock* prevSimDock,
                           DockVisual& dockVisual)
{
    m_SimPort = &simPort;
    m_Port = &port;
    m_SimDock = &simDock;
    m_PrevSimDock = prevSimDock;
    m_DockVisual = &dockVisual;
    m_DockNumber = simDock.UnitIndex() + 1;
}

void DockPanel::Activate()
{
    GetGameObject().SetActive(true);
}

void DockPanel::Deactivate()
{
    StopAllCoroutines();
    // Cleared here so that a hidden panel does not keep a true from its last update.
    m_CanvasIsVisible = false;
    GetGameObject().SetActive(false);
}

void DockPanel::GameUpdate(float)
{
    const Town* town = m_Port != nullptr ? m_Port->ParentTown : nullptr;
    const GameCamera* camera = town != nullptr ? town->Camera() : nullptr;
    // Without a port, town or camera the panel counts as off screen.
    m_CanvasIsVisible = camera != nullptr && camera->IsVisibleOrCloseToVisible(GetTransform().Position());
}

} // namespace Ostrel::Game
