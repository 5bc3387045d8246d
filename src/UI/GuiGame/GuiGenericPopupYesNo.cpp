/*
 * Shows a question and passes the answer to a callback held for one opening. SetData stores the
 * callback, the yes and cancel buttons lead to Answer, and OnClosed drops it together with the
 * button handlers.
 */
#include "UI/GuiGame/GuiGenericPopupYesNo.h"

#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"

namespace Ostrel::Game
{

void GuiGenericPopupYesNo::SetData(std::string_view caption, std::string_view text,
                                   std::function<void(bool)> onConfirmation)
{
    if (m_Parts.Caption != nullptr)
        m_Parts.Caption->SetText(caption);
    if (m_Parts.Text != nullptr)
        m_Parts.Text->SetText(text);
    m_OnConfirmation = std::move(onConfirmation);
    if (m_Parts.CloseButton != nullptr)
        m_Parts.CloseButton->GetGameObject().SetActive(false);
}

void GuiGenericPopupYesNo::Answer(bool yes)
{
    // The copy keeps the callable alive while it runs, even if it replaces or clears
    // m_OnConfirmation, as SetData and OnClosed do.
    if (std::function<void(bool)> answer = m_OnConfirmation)
        answer(yes);
    Close();
}

void GuiGenericPopupYesNo::OnPreopen()
{
    m_OnYes.Bind(m_Parts.Yes, [this] { Answer(true); });
    m_OnCancel.Bind(m_Parts.Cancel, [this] { Answer(false); });
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Close(); });
}

void GuiGenericPopupYesNo::OnClosed()
{
    m_OnYes.Unbind();
    m_OnCancel.Unbind();
    m_OnClose.Unbind();
    m_OnConfirmation = nullptr;
}

} // namespace Ostrel::Game
