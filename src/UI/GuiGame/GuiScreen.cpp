/*
 * Closes a screen through its manager and switches its input through its root group.
 */
#include "UI/GuiGame/GuiScreen.h"

#include "UI/GuiGame/GuiGame.h"
#include "engine/Gui/CanvasGroup.h"

#include <typeindex>
#include <utility>

namespace Ostrel::Game
{

void GuiScreen::Close()
{
    if (m_GuiGame != nullptr)
        m_GuiGame->CloseScreen(std::type_index(typeid(*this)));
    // Emptied before the call, so a callback may set HasClosed anew.
    if (std::function<void()> closed = std::exchange(HasClosed, nullptr))
        closed();
}

void GuiScreen::SetAsInteractable(bool set)
{
    if (m_Frame != nullptr)
        m_Frame->SetInteractable(set);
}

} // namespace Ostrel::Game
