/*
 * Ties both buttons to Close from just before opening until the popup has closed; a handle of 0
 * marks a button without a listener, so a repeated OnPreopen adds no second one.
 */
#include "Features/PiggyBank/GuiPiggyPopup.h"

#include "UI/GuiGame/GuiButton.h"

namespace Ostrel::Game
{

void GuiPiggyPopup::OnPreopen()
{
    for (int32_t i = 0; i < 2; ++i)
    {
        if (m_Buttons[i] != nullptr && m_Handles[i] == 0)
            m_Handles[i] = m_Buttons[i]->AddListener([this] { Close(); });
    }
}

void GuiPiggyPopup::OnClosed()
{
    for (int32_t i = 0; i < 2; ++i)
    {
        if (m_Buttons[i] != nullptr && m_Handles[i] != 0)
            m_Buttons[i]->RemoveListener(m_Handles[i]);
        m_Handles[i] = 0;
    }
}

} // namespace Ostrel::Game
