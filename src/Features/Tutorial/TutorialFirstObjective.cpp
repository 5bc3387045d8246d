#include "Features/Tutorial/TutorialFirstObjective.h"

#include "Port/Town.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiObjective.h"
#include "UI/GuiGame/Hud/GuiStatusBar.h"

namespace Ostrel::Game
{

void FirstObjective::TownsBuilt()
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic || settings->Generic->PortsInGame.empty())
        return;
    for (Town* town : m_Towns)
    {
        if (town != nullptr && town->ID() == settings->Generic->PortsInGame.front())
            m_FirstTown = town;
    }
}

void FirstObjective::GameUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/)
{
    const ::SimPort* port = m_FirstTown != nullptr ? m_FirstTown->SimPort() : nullptr;
    if (m_Done || port == nullptr || port->Docks().empty())
        return;
    GuiGameMain* main = GuiGameMain::Instance();
    if (port->Docks().front()->IsActiveOrRebuilding())
    {
        m_Done = true;
        if (m_Shown && main != nullptr)
            main->ObjectiveFinished();
        return;
    }
    const GuiStatusBar* bar = main != nullptr ? main->Hud().StatusBar : nullptr;
    const GuiObjective* panel = bar != nullptr ? bar->GetParts().Objective : nullptr;
    // The panel keeps the objective while the town is not shown and shows it again when it is; it
    // is told again only while it shows nothing (it may not have started yet).
    if (panel == nullptr || (panel->IsObjectiveActive() && panel->TextID() == BUILD_FIRST_DOCK_TEXT))
        return;
    main->ShowObjective(BUILD_FIRST_DOCK_TEXT, m_FirstTown->ID());
    m_Shown = true;
}

} // namespace Ostrel::Game
