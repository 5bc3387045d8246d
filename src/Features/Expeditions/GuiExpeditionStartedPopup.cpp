/*
 * Fills the notice with the expedition's duration and closes it when OK is tapped.
 */
#include "Features/Expeditions/GuiExpeditionStartedPopup.h"

#include "Features/Expeditions/ExpeditionsGui.h"
#include "Features/Expeditions/ExpeditionsTextIds.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "UI/GuiGame/GuiButton.h"

namespace Ostrel::Game
{

void GuiExpeditionStartedPopup::OnInitialize()
{
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { Close(); });
}

void GuiExpeditionStartedPopup::OnDeinitialize()
{
    // The handle is cleared even without a button, so a later OnInitialize can register again.
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
}

// Uses the full duration from the settings, not the remaining time, so the text is not tied to
// when the popup opens.
void GuiExpeditionStartedPopup::SetData(const I_Expedition& expedition)
{
    ExpeditionsGui::SetText(
        m_Parts.Message, ExpeditionsGui::Format(ExpeditionsTextIds::Sent,
                                                ExpeditionsGui::ShortTime(expedition.Settings().Duration)));
}

} // namespace Ostrel::Game
