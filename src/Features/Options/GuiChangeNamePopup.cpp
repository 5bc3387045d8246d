/*
 * One rule, OptionsRules::NicknameFits, decides both whether the confirm button is enabled and
 * whether a confirmed name is stored. Opening loads the limits, fills the field and then binds the
 * handlers; closing unbinds them.
 */
#include "Features/Options/GuiChangeNamePopup.h"

#include "Features/Options/OptionsRules.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "User/Components/UserData.h"
#include "engine/Gui/InputField.h"

namespace Ostrel::Game
{

void GuiChangeNamePopup::OnPreopen()
{
    // Without settings the limits keep their values, 3 and 20 in a new popup.
    if (const GameSettings* settings = GameSettings::Instance(); settings != nullptr && settings->Generic)
    {
        m_MaxLength = settings->Generic->MaxNicknameLength;
        m_MinLength = settings->Generic->MinNicknameLength;
    }
    if (m_Parts.Field != nullptr)
    {
        m_Parts.Field->SetCharacterLimit(m_MaxLength);
        m_Parts.Field->SetTextWithoutNotify(m_UserData != nullptr ? m_UserData->Nickname() : std::string());
        // The text was set without a notification, so the confirm button's state for the initial
        // name has to be worked out by a direct call.
        OnTextChanged(m_Parts.Field->Text());
    }
    m_OnClose.Bind(m_Parts.Close, [this] { Close(); });
    m_OnConfirm.Bind(m_Parts.Confirm, [this] { OnConfirm(); });
    m_OnText.Bind(m_Parts.Field, [this](const std::string& text) { OnTextChanged(text); });
}

void GuiChangeNamePopup::OnClosed()
{
    m_OnClose.Unbind();
    m_OnConfirm.Unbind();
    m_OnText.Unbind();
}

void GuiChangeNamePopup::OnTextChanged(const std::string& text)
{
    if (m_Parts.Confirm != nullptr)
        m_Parts.Confirm->SetInteractable(OptionsRules::NicknameFits(text, m_MinLength, m_MaxLength));
}

void GuiChangeNamePopup::OnConfirm()
{
    // Tests the field's present text again instead of relying on the button's state.
    if (m_Parts.Field == nullptr ||
        !OptionsRules::NicknameFits(m_Parts.Field->Text(), m_MinLength, m_MaxLength))
        return;
    if (m_UserData != nullptr)
        m_UserData->SetNickname(m_Parts.Field->Text());
    Close();
}

} // namespace Ostrel::Game
