/*
 * Fills the details popup from one medal at each SetData and ties the close button to Close
 * between OnInitialize and OnDeinitialize. A part left null is skipped, so a popup with only some
 * of its widgets still shows the rest.
 */
#include "Features/Medals/GuiMedalInfoPopup.h"

#include "Features/Medals/MedalsGui.h"
#include "Features/Medals/MedalsView.h"
#include "UI/GuiGame/GuiButton.h"

namespace Ostrel::Game
{

void GuiMedalInfoPopup::OnInitialize()
{
    // A handle of 0 stands for no listener, so initializing twice adds just one.
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiMedalInfoPopup::OnDeinitialize()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_CloseHandle = 0;
}

void GuiMedalInfoPopup::SetData(const IMedal& medal)
{
    MedalsGui::ShowSetBackground(m_Parts.BackgroundBronze, m_Parts.BackgroundSilver, m_Parts.BackgroundGold,
                                 medal.Set());
    if (m_Parts.Title != nullptr)
        m_Parts.Title->SetID(medal.Name());
    MedalsGui::ShowSprite(m_Parts.Image, medal.Icon());
    if (m_Parts.Description != nullptr)
        m_Parts.Description->SetText(MedalsView::Description(medal));
    MedalsGui::ShowProgress(m_Parts.Progress, m_Parts.ProgressText, medal.Progress(), medal.ProgressValue());
    // An empty count text hides the label.
    MedalsGui::ShowText(m_Parts.Count, MedalsView::CountText(medal, 2));
}

} // namespace Ostrel::Game
