/*
 * Shows the stored device options each time the popup opens and writes a changed switch straight
 * back to GameOptions. OnPreopen sets the toggles, connects the handlers and calls UpdateTexts,
 * and OnClosed disconnects them again. The language listener has a longer life, from OnInitialize
 * to OnDeinitialize, so the texts also follow a language picked in another popup. Both switch
 * handlers take the same path: store the option, save, then rewrite the texts from the stored
 * state.
 */
#include "Features/Options/GuiOptionsPopup.h"

#include "Features/Options/GuiLanguagePopup.h"
#include "Features/Options/OptionsRules.h"
#include "Shared/StringExtension.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiGame.h"
#include "Utils/BuildInfo.h"
#include "Utils/GameOptions.h"
#include "Utils/GuiToggle.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Button.h"
#include "engine/Platform/UrlOpener.h"

namespace Ostrel::Game
{

void GuiOptionsPopup::OnInitialize()
{
    m_LanguageHandle = Shared::TextDatabase::AddLanguageChanged(
        [this]
        {
            // The listener can fire while the popup is closed, and a popup built without its parts
            // has no texts to refresh.
            if (m_Parts.LanguageText != nullptr)
                UpdateTexts();
        });
}

void GuiOptionsPopup::OnDeinitialize()
{
    // The exchange zeroes the handle before the removal, so a second call finds 0 and does
    // nothing.
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(std::exchange(m_LanguageHandle, 0));
}

void GuiOptionsPopup::OnPreopen()
{
    // The toggles take their state silently and before their handlers are bound, so opening the
    // popup does not run OnGemToggle or OnLowBatteryToggle and saves nothing.
    if (m_Parts.GemToggle != nullptr)
        m_Parts.GemToggle->SetIsOnWithoutNotify(OptionsRules::ToggleShowsOn(GameOptions::GemConfirm));
    if (m_Parts.LowBatteryToggle != nullptr)
        m_Parts.LowBatteryToggle->SetIsOnWithoutNotify(
            OptionsRules::ToggleShowsOn(GameOptions::LowBattery()));
    m_OnClose.Bind(m_Parts.Close, [this] { Close(); });
    m_OnLanguage.Bind(m_Parts.Language,
                      [this]
                      {
                          if (GetGuiGame() != nullptr)
                              GetGuiGame()->OpenScreen<GuiLanguagePopup>(false);
                      });
    m_OnGem.Bind(m_Parts.GemToggle, [this](bool value) { OnGemToggle(value); });
    m_OnLowBattery.Bind(m_Parts.LowBatteryToggle, [this](bool value) { OnLowBatteryToggle(value); });
    for (size_t i = 0; i < LINK_COUNT; ++i)
    {
        // Each handler captures its own copy of the link, not the loop counter, and looks the
        // address up again at the click.
        const Link link = static_cast<Link>(i);
        m_OnLinks[i].Bind(m_Parts.Links[i], [link] { OpenLink(LinkOf(link)); });
        // A page the game has no link for gets no button.
        if (m_Parts.Links[i] != nullptr)
            m_Parts.Links[i]->GetGameObject().SetActive(!LinkOf(link).empty());
    }
    UpdateTexts();
}

void GuiOptionsPopup::OnClosed()
{
    m_OnClose.Unbind();
    m_OnLanguage.Unbind();
    m_OnGem.Unbind();
    m_OnLowBattery.Unbind();
    for (ClickBinding& binding : m_OnLinks)
        binding.Unbind();
}

void GuiOptionsPopup::UpdateTexts()
{
    if (m_Parts.LanguageText != nullptr)
        m_Parts.LanguageText->SetID(OptionsRules::LanguageTextId(Shared::TextDatabase::Language()));
    ShowSwitch(m_Parts.GemText, GameOptions::GemConfirm);
    ShowSwitch(m_Parts.LowBatteryText, GameOptions::LowBattery());
    if (m_Parts.AppVersion != nullptr && Shared::BuildInfo::GetInstance() != nullptr)
        m_Parts.AppVersion->SetText(
            OptionsRules::VersionText(Shared::TextDatabase::Localize(OptionsRules::VERSION_TEXT_ID),
                                      Shared::BuildInfo::Version(), Shared::BuildInfo::Revision()));
    // Calling an empty std::function throws, so without a user id source the text is formatted
    // with an empty string.
    if (m_Parts.UserID != nullptr)
        m_Parts.UserID->SetText(
            Shared::StringExtension::FastFormat(Shared::TextDatabase::Localize(OptionsRules::USER_ID_TEXT_ID),
                                                m_UserID ? m_UserID() : std::string()));
}

void GuiOptionsPopup::ShowSwitch(Shared::LocalizedText* text, bool on) const
{
    if (text == nullptr)
        return;
    text->SetID(OptionsRules::SwitchTextId(on));
    text->SetColor(on ? ColorOn : ColorOff);
}

void GuiOptionsPopup::OnGemToggle(bool value)
{
    // OptionOfToggle must stay the counterpart of ToggleShowsOn in OnPreopen, or a switch would
    // come back in the other position at the next opening.
    GameOptions::GemConfirm = OptionsRules::OptionOfToggle(value);
    GameOptions::Save();
    UpdateTexts();
}

void GuiOptionsPopup::OnLowBatteryToggle(bool value)
{
    GameOptions::SetLowBattery(OptionsRules::OptionOfToggle(value));
    GameOptions::Save();
    UpdateTexts();
}

std::string GuiOptionsPopup::LinkOf(Link link)
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || settings->Generic == nullptr || !settings->Generic->GameLinks)
        return {};
    const GenericSettings::WebLinks& links = *settings->Generic->GameLinks;
    switch (link)
    {
    case Privacy:
        return links.PrivacyPolicy;
    case Terms:
        return links.TermsOfService;
    case Twitter:
        return links.Twitter;
    case Facebook:
        return links.Facebook;
    case Instagram:
        return links.Instagram;
    case Youtube:
        return links.Youtube;
    // LINK_COUNT is a count and not a page, so it falls through to the empty link.
    case LINK_COUNT:
        break;
    }
    return {};
}

bool GuiOptionsPopup::OpenLink(const std::string& url)
{
    return !url.empty() && Engine::UrlOpener::Open(url);
}

} // namespace Ostrel::Game
