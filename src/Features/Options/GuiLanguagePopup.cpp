/*
 * Uses the name of each toggle's game object as the key to its language. The toggles are collected
 * once at initialization; each opening binds them and switches the current one on, which runs the
 * same handler as a player's choice.
 */
#include "Features/Options/GuiLanguagePopup.h"

#include "Features/Options/OptionsRules.h"
#include "Utils/GameOptions.h"
#include "Utils/GuiToggle.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Toggle.h"

namespace Ostrel::Game
{

void GuiLanguagePopup::OnInitialize()
{
    m_Toggles = m_Parts.Group != nullptr ? m_Parts.Group->GetComponentsInChildren<GuiToggle>(true)
                                         : std::vector<GuiToggle*>{};
    for (GuiToggle* toggle : m_Toggles)
    {
        if (!OptionsRules::LanguageOfName(toggle->GetGameObject().Name()))
            toggle->GetGameObject().SetActive(false);
    }
    // One binding per toggle, hidden ones included, because OnPreopen uses the same index for both
    // lists.
    m_OnToggles.resize(m_Toggles.size());
}

void GuiLanguagePopup::OnPreopen()
{
    m_OnClose.Bind(m_Parts.Close, [this] { Close(); });
    GuiToggle* current = m_Toggles.empty() ? nullptr : m_Toggles.front();
    const std::string_view stored = OptionsRules::NameOf(GameOptions::Language);
    for (size_t i = 0; i < m_Toggles.size(); ++i)
    {
        GuiToggle* toggle = m_Toggles[i];
        // Switched off before the handler is bound, so that switching the current toggle on below
        // is a real change and reaches OnToggle, even if it was on at the last closing.
        toggle->SetIsOn(false);
        m_OnToggles[i].Bind(toggle, [this, toggle](bool on) { OnToggle(*toggle, on); });
        if (!stored.empty() && toggle->GetGameObject().Name() == stored)
            current = toggle;
    }
    if (current != nullptr)
        current->SetIsOn(true);
}

void GuiLanguagePopup::OnClosed()
{
    m_OnClose.Unbind();
    for (auto& binding : m_OnToggles)
        binding.Unbind();
}

void GuiLanguagePopup::OnToggle(const GuiToggle& toggle, bool on)
{
    // Choosing a language also turns the previous toggle off; that event is ignored, so only the
    // new choice is applied and saved.
    if (!on || toggle.Group() == nullptr)
        return;
    const auto language = OptionsRules::LanguageOfName(toggle.GetGameObject().Name());
    if (!language)
        return;
    Shared::TextDatabase::SetLanguage(*language);
    GameOptions::Language = *language;
    GameOptions::Save();
}

} // namespace Ostrel::Game
