/*
 * Fills the popup's labels and ties both buttons to Close from OnPreopen until OnClosed, skipping
 * parts that were not set.
 */
#include "UI/GuiGame/GuiGenericPopup.h"

#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"

namespace Ostrel::Game
{

void GuiGenericPopup::SetData(std::string_view caption, std::string_view text, bool showCloseButton)
{
    if (m_Parts.Caption != nullptr)
        m_Parts.Caption->SetText(caption);
    if (m_Parts.Text != nullptr)
        m_Parts.Text->SetText(text);
    if (m_Parts.CloseButton != nullptr)
        m_Parts.CloseButton->GetGameObject().SetActive(showCloseButton);
}

void GuiGenericPopup::OnPreopen()
{
    m_OnOk.Bind(m_Parts.Ok, [this] { Close(); });
    // Bound even when SetData hides the button, so SetData may run before or after OnPreopen.
    m_OnClose.Bind(m_Parts.CloseButton, [this] { Close(); });
}

void GuiGenericPopup::OnClosed()
{
    m_OnOk.Unbind();
    m_OnClose.Unbind();
}

} // namespace Ostrel::Game
