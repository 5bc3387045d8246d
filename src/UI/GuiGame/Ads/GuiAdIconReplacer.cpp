/*
 * Swaps an icon and its captions in a single pass once the state object accepts the ads-removed
 * status, which comes from an injected query or, without one, from GuiAdsServices.
 */
#include "UI/GuiGame/Ads/GuiAdIconReplacer.h"

#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

void GuiAdIconReplacer::SetParts(Engine::Image* icon, Shared::LocalizedText* text,
                                 Shared::LocalizedMeshText* textUI)
{
    m_Icon = icon;
    m_Text = text;
    m_TextUI = textUI;
}

void GuiAdIconReplacer::UpdateStatus()
{
    const bool adsRemoved = m_AdsRemoved ? m_AdsRemoved() : GuiAdsServices::PlayerHasAdsRemoved();
    if (!m_State.UpdateStatus(adsRemoved))
        return;
    // Each part is a weak reference resolved on use, so one that was not set or is already
    // destroyed is skipped.
    if (Engine::Image* icon = m_Icon.Get())
        icon->SetSpritePath(GenericSettingsAccess::Current().IconRemovedAds);
    if (Shared::LocalizedText* text = m_Text.Get())
        text->SetID(AdIconReplacerState::ADS_REMOVED_TEXT_ID);
    if (Shared::LocalizedMeshText* textUI = m_TextUI.Get())
        textUI->SetID(AdIconReplacerState::ADS_REMOVED_TEXT_ID);
}

} // namespace Ostrel::Game
