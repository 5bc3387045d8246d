/*
 * Binds both buttons each time the popup is about to open and unbinds them once it has closed, so
 * the handlers capturing this last for one opening.
 */
#include "UI/GuiGame/GuiExitGamePopup.h"

#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/IScreenHost.h"
#include "engine/Gui/Button.h"

namespace Ostrel::Game
{

void GuiExitGamePopup::OnPreopen()
{
    m_OnOk.Bind(m_Parts.Ok,
                [this]
                {
                    Close();
                    GuiGame::HostOf(*this).Quit();
                });
    m_OnCancel.Bind(m_Parts.Cancel, [this] { Close(); });
}

void GuiExitGamePopup::OnClosed()
{
    m_OnOk.Unbind();
    m_OnCancel.Unbind();
}

} // namespace Ostrel::Game
