/*
 * Fills the message either from strings or from text ids, with the button's own caption as
 * fallback. SetParts must come before OnInitialize, because it replaces m_OkButton along with the
 * defaults remembered there.
 */
#include "UI/GuiGame/GuiInfoPopup.h"

#include "Utils/LocalizedText.h"

namespace Ostrel::Game
{

void GuiInfoPopup::SetParts(const Parts& parts)
{
    m_Caption = parts.Caption;
    m_Text = parts.Text;
    m_OkButton = parts.Ok;
}

void GuiInfoPopup::OnInitialize()
{
    m_OkButton.Init();
}

void GuiInfoPopup::SetData(std::string_view caption, std::string_view text,
                           std::optional<std::string_view> buttonText)
{
    if (m_Caption != nullptr)
        m_Caption->SetText(caption);
    if (m_Text != nullptr)
        m_Text->SetText(text);
    // Set on the caption directly, so a given but empty string is shown as empty;
    // ButtonWithDefault::SetText would fall back to the default.
    if (buttonText.has_value() && m_OkButton.Caption() != nullptr)
        m_OkButton.Caption()->SetText(*buttonText);
    else
        m_OkButton.SetText(-1, {});
}

void GuiInfoPopup::SetData(int32_t captionID, int32_t textID, int32_t buttonTextID)
{
    if (m_Caption != nullptr)
        m_Caption->SetID(captionID);
    if (m_Text != nullptr)
        m_Text->SetID(textID);
    m_OkButton.SetText(buttonTextID);
}

} // namespace Ostrel::Game
