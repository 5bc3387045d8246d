/*
 * Ties the OK button to Close while the screen is open; closing sets the flag first, then starts
 * the permission request as a coroutine on the GUI, if there is one.
 */
#include "Features/OfflineMoney/GuiOfflineMoneyTutorialScreen.h"

#include "Plugins/Notifications/MobileNotifications.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"

namespace Ostrel::Game
{

void GuiOfflineMoneyTutorialScreen::OnPreopen()
{
    // A nonzero handle means the listener is already added, so a repeated call adds no second one.
    if (m_OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_OkButton->AddListener([this] { Close(); });
}

void GuiOfflineMoneyTutorialScreen::OnClosed()
{
    if (m_OkButton != nullptr && m_OkHandle != 0)
        m_OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
    GameServices::BlackBoard().SetOfflineMoneyPresented(true);
    if (GuiGame* gui = GetGuiGame())
        gui->StartCoroutine(MobileNotifications::RequestPermissions());
}

} // namespace Ostrel::Game
