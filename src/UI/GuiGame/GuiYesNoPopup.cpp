/*
 * Shows a question given as texts or text ids and reports the answer through one callback. SetData
 * stores it, Answer runs it and then closes, and OnClosed drops it together with whatever it
 * captured.
 */
#include "UI/GuiGame/GuiYesNoPopup.h"

#include "Utils/LocalizedText.h"

namespace Ostrel::Game
{

void GuiYesNoPopup::SetParts(const Parts& parts)
{
    m_Caption = parts.Caption;
    m_Text = parts.Text;
    m_YesButton = parts.Yes;
    m_NoButton = parts.No;
}

void GuiYesNoPopup::OnInitialize()
{
    // Acts on the copies SetParts made, so the parts have to be set before this runs.
    m_YesButton.Init();
    m_NoButton.Init();
}

void GuiYesNoPopup::SetData(std::string_view caption, std::string_view text,
                            std::function<void(bool)> callback, std::string_view yesText,
                            std::string_view noText)
{
    if (m_Caption != nullptr)
        m_Caption->SetText(caption);
    if (m_Text != nullptr)
        m_Text->SetText(text);
    m_Callback = std::move(callback);
    m_YesButton.SetText(yesText);
    m_NoButton.SetText(noText);
}

void GuiYesNoPopup::SetData(int32_t captionID, int32_t textID, std::function<void(bool)> callback,
                            int32_t yesTextID, int32_t noTextID)
{
    if (m_Caption != nullptr)
        m_Caption->SetID(captionID);
    if (m_Text != nullptr)
        m_Text->SetID(textID);
    m_Callback = std::move(callback);
    m_YesButton.SetText(yesTextID);
    m_NoButton.SetText(noTextID);
}

void GuiYesNoPopup::Answer(bool yes)
{
    // Runs a copy, because a callback that leads to SetData or OnClosed would otherwise replace or
    // clear the function while it executes.
    if (std::function<void(bool)> callback = m_Callback)
        callback(yes);
    Close();
}

void GuiYesNoPopup::OnClosed()
{
    m_Callback = nullptr;
}

} // namespace Ostrel::Game
