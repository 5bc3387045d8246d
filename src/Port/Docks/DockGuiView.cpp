/*
 * Answers the unit and ship screens by forwarding to the live visuals. Nothing is cached here, so
 * an answer is as current as the visual behind it. The views and the scene hold plain references
 * and must not outlive the visual or port they were built on.
 */
#include "Port/Docks/DockGuiView.h"

#include "Port/BaseVisual.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/Port.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

int32_t UnitGuiView::NameID() const
{
    return m_Visual.NameID;
}

Engine::GameObject* UnitGuiView::VisualUI() const
{
    return m_Visual.VisualUI;
}

bool UnitGuiView::BetterCaptainAvailable() const
{
    return m_Visual.BetterCaptainAvailable();
}

bool UnitGuiView::BetterArtifactsAvailable() const
{
    return m_Visual.BetterArtifactsAvailable();
}

bool UnitGuiView::BetterArtifactAvailable(int32_t slot) const
{
    return m_Visual.BetterArtifactAvailable(slot);
}

void UnitGuiView::ForceRefresh()
{
    m_Visual.ForceNotificationRefresh();
}

// The base keeps the dock as a const visual; m_Dock keeps it mutable, because repainting and
// changing the ship alter it.
DockGuiView::DockGuiView(DockVisual& dock) : UnitGuiView(dock), m_Dock(dock) {}

Engine::GameObject* DockGuiView::ActiveShipVisual() const
{
    return m_Dock.ActiveShip != nullptr ? &m_Dock.ActiveShip->GetGameObject() : nullptr;
}

int32_t DockGuiView::RepaintCount() const
{
    return m_Dock.RepaintCount();
}

ShipSettings* DockGuiView::CurrentShipSettings() const
{
    return m_Dock.ShipSettings();
}

ShipBuilder::ShipVariant DockGuiView::ActiveShipVariant() const
{
    // A dock without a simulation unit has no record to read, so the caller gets a default
    // variant.
    if (m_Dock.SimUnit == nullptr)
        return {};
    // The record holds the name and colours the model shows.
    return DockShipRecord(*m_Dock.SimUnit, m_Dock.DockSetup.Ship).ActiveShipVariant();
}

void DockGuiView::RepaintShip(const ShipBuilder::ShipVariant& ship)
{
    m_Dock.RepaintShip(ship);
}

void DockGuiView::ChangeShip(const ShipBuilder::ShipVariant& newShip)
{
    m_Dock.ChangeShip(newShip);
}

int32_t PortGuiScene::DockVisualCount() const
{
    return static_cast<int32_t>(m_Port.DockVisuals.size());
}

IGuiUnitVisual* PortGuiScene::DockVisual(int32_t index) const
{
    // The range is checked before the cast, which would turn -1 into a huge index. With three
    // docks, index 3 gives null, as does an empty slot.
    if (index < 0 || index >= DockVisualCount() || m_Port.DockVisuals[size_t(index)] == nullptr)
        return nullptr;
    return &m_Port.DockVisuals[size_t(index)]->GuiView();
}

} // namespace Ostrel::Game
