/*
 * Binds the OK button to Close for one opening; the two unlock popups also record their news as
 * seen.
 */
#include "UI/GuiGame/GuiOkPopups.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiButton.h"

namespace Ostrel::Game
{

void GuiOkPopup::OnPreopen()
{
    m_OnOk.Bind(m_OkButton, [this] { Close(); });
}

void GuiOkPopup::OnClosed()
{
    m_OnOk.Unbind();
}

void GuiShipChangeUnlockedPopup::OnPreopen()
{
    // Recorded on opening rather than on OK, so closing the popup another way counts as seen too.
    GameServices::BlackBoard().SetChangeShipUnlockSeen(true);
    GuiOkPopup::OnPreopen();
}

void GuiRepaintUnlockedPopup::OnPreopen()
{
    GameServices::BlackBoard().SetShipRepaintUnlockSeen(true);
    GuiOkPopup::OnPreopen();
}

} // namespace Ostrel::Game
