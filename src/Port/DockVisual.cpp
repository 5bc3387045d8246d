/*
 * Switches a dock between its site group and its quay group by polling the simulated dock.
 * GameUpdate compares the polled state with m_ShowsQuay, and only a change swaps the groups and
 * asks the port to restack. GetSize works from the same polled state, so the layout box and the
 * shore piece follow the simulation.
 */
#include "Port/DockVisual.h"

#include "Port/Port.h"
#include "Simulation/Units/SimDock.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{

void DockVisual::Initialize(const DockSetting& dockSetup, const std::vector<std::string>& workerTemplateNames,
                            ::SimPort&, ::Ostrel::Game::Port& port, ::SimDock& simDock)
{
    DockSetup = dockSetup;
    m_WorkerTemplateNames = workerTemplateNames;
    Port = &port;
    SimUnit = &simDock;
}

void DockVisual::SetMinMaxPortCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages)
{
    m_MinCargo = min;
    m_MaxCargo = max;
    m_MaxCargoStages = maxStages;
}

void DockVisual::OnActivate()
{
    ShowState(IsActive());
}

// m_ShowsQuay keeps its value here, so an unchanged dock gets its group back from OnActivate and
// not from GameUpdate.
void DockVisual::OnDeactivate()
{
    if (m_SiteGroup != nullptr)
        m_SiteGroup->SetActive(false);
    if (m_QuayGroup != nullptr)
        m_QuayGroup->SetActive(false);
}

void DockVisual::GameUpdate(float, float)
{
    const bool quay = IsActive();
    if (quay == m_ShowsQuay)
        return;
    ShowState(quay);
    // A dock that was built (or lost its ship) changed its height: the port restacks its docks.
    if (Port != nullptr)
        Port->ResizeDocks();
}

void DockVisual::ShowState(bool quay)
{
    m_ShowsQuay = quay;
    if (m_SiteGroup != nullptr)
        m_SiteGroup->SetActive(!quay);
    if (m_QuayGroup != nullptr)
        m_QuayGroup->SetActive(quay);
}

std::pair<Engine::Vector2, Engine::Vector2> DockVisual::GetSize(const DockSetting&) const
{
    return {IsActive() ? QUAY_SIZE : UNBUILT_SIZE, Engine::Vector2()};
}

void DockVisual::OnDockRepositioned()
{
    if (m_Shore == nullptr || m_ShoreHeight <= 0.0f)
        return;
    const auto [size, offset] = GetSize(DockSetup);
    // The shore piece hangs from the top of the dock's box down to its bottom.
    const Engine::Vector3 local = m_Shore->LocalPosition();
    // The box is centred on its offset: with a zero offset an unbuilt dock puts the shore's top at
    // 1100 / 2 = 550.
    m_Shore->SetLocalPosition({local.x, offset.y + size.y * 0.5f, local.z});
    const Engine::Vector3 scale = m_Shore->LocalScale();
    m_Shore->SetLocalScale({scale.x, size.y / m_ShoreHeight, scale.z});
}

Engine::Vector3 DockVisual::DockUIPos() const
{
    return m_DockUIPos != nullptr ? m_DockUIPos->Position() : GetTransform().Position();
}

bool DockVisual::IsActive() const
{
    return SimUnit != nullptr && SimUnit->IsActiveOrRebuilding();
}

void DockVisual::OnCloned(const Engine::CloneMap& map)
{
    // A copy starts with the template's pointers; unmapped, it would switch the template's groups
    // instead of its own.
    m_DockUIPos = map.Map(m_DockUIPos);
    m_ShipPosition = map.Map(m_ShipPosition);
    m_SiteGroup = map.Map(m_SiteGroup);
    m_QuayGroup = map.Map(m_QuayGroup);
    m_Shore = map.Map(m_Shore);
}

} // namespace Ostrel::Game
