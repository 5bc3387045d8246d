/*
 * Shows what an enhancement will bring and, on OK, buys it. The screen is opened first and gets
 * its unit through SetData, which stores the inputs and draws them; later activations redraw from
 * the same fields. OnOk locks the screen and starts Finish, a coroutine that upgrades the unit,
 * waits for the purchase and then closes all screens. m_DataReady and m_Pressed guard this path:
 * the first is set by SetData and cleared on closing, the second lets one press through per
 * SetData.
 */
#include "Features/Stars/GuiStartEnhanceScreen.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/SimData.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiStartEnhanceScreen::OnInitialize()
{
    m_StableProductionSprite = GuiStarRows::IconOf(m_Parts.GroupOverallProduction);
}

void GuiStartEnhanceScreen::OnPreopen()
{
    // Handle 0 means not registered. The check keeps a repeated OnPreopen from adding a second
    // listener, and OnClosed sets the handle back to 0 so that the next opening registers again.
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { OnOk(); });
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiStartEnhanceScreen::OnActivated()
{
    // The screen can be activated before its first SetData, when there is nothing to draw yet.
    if (m_SimPort != nullptr)
        Fill();
}

void GuiStartEnhanceScreen::OnClosed()
{
    // Also ends a Finish that is still waiting, in which case its count and its CloseAll do not
    // run.
    StopAllCoroutines();
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_OkHandle = 0;
    m_CloseHandle = 0;
    // The port and unit pointers keep their old values, so this flag is what stops Fill and OnOk
    // from using the former unit before the next SetData.
    m_DataReady = false;
}

void GuiStartEnhanceScreen::SetData(SimPort& port, SimUnit& simUnit, std::shared_ptr<SimData> origData,
                                    std::shared_ptr<SimData> newData, int32_t unitLevel, int32_t newMaxLevel,
                                    int32_t totalMaxLevel)
{
    m_SimPort = &port;
    m_SimUnit = &simUnit;
    m_UnitType = StarMilestone::KindOf(simUnit);
    m_OrigData = std::move(origData);
    m_NewData = std::move(newData);
    m_UnitLevel = unitLevel;
    m_NewMaxLevel = newMaxLevel;
    m_TotalMaxLevel = totalMaxLevel;
    m_DataReady = true;
    m_Pressed = false;
    SetAsInteractable(true);
    Fill();
}

void GuiStartEnhanceScreen::Fill()
{
    if (!m_DataReady || m_SimUnit == nullptr)
        return;
    if (m_Parts.OkButton != nullptr)
        m_Parts.OkButton->SetInteractable(true);
    const SimData previous = m_OrigData != nullptr ? *m_OrigData : SimData{};
    // Without new data the rows compare previous with itself, and the duration is taken from it
    // too.
    const SimData next = m_NewData != nullptr ? *m_NewData : previous;
    if (m_Parts.Duration != nullptr)
        m_Parts.Duration->SetText(Shared::DateTimeLocalization::ToTimeString(next.StarTimer, true));

    // GuiStarGroups holds references, so the temporary built here refers to the rows in m_Parts
    // and is needed only during the call.
    GuiStarRows::Fill({m_Parts.GroupOverallProduction, m_Parts.GroupWorkers, m_Parts.GroupUpgrades,
                       m_Parts.GroupOverallProductionStable, m_Parts.GroupUpgradesStable},
                      *m_SimUnit, m_SimPort, m_StableProductionSprite, previous, next, m_NewMaxLevel,
                      m_UnitLevel, m_TotalMaxLevel);
}

void GuiStartEnhanceScreen::OnOk()
{
    if (m_Pressed || !m_DataReady || m_SimUnit == nullptr)
        return;
    // The flag is needed besides the lock, since Fill makes the OK button interactable again on
    // each activation.
    m_Pressed = true;
    SetAsInteractable(false);
    StartCoroutine(Finish());
}

Engine::Routine GuiStartEnhanceScreen::Finish()
{
    SimUnit& unit = *m_SimUnit;
    // The higher of the two levels also covers a level that is bought but not yet applied. With
    // level and request at 24, a purchase that raises only the request to 25 gives 25 > 24 and
    // counts; a refused one stays at 24 and does not.
    const int32_t before = std::max(unit.Level(), unit.RequestedLevel());
    unit.Upgrade();
    while (unit.PurchaseInFlight())
        co_yield nullptr;
    // Counted only when the level was bought. The unit counts the level itself in Upgrades when
    // it applies it, so the enhancement adds only its own counter.
    if (std::max(unit.Level(), unit.RequestedLevel()) > before)
        GameServices::ActiveTownStatistics().DocksEnhanced.Inc();
    for (int32_t i = 0; i < CLOSE_FRAMES; ++i)
        co_yield Shared::WaitFor::EndOfFrame();
    if (GuiGame* gui = GetGuiGame())
        gui->CloseAll();
}

} // namespace Ostrel::Game
