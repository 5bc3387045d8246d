/*
 * Keeps the ads and preference headers out of the interface's header by defining here the defaults
 * that forward straight to AdsManager and the device's Prefs store.
 */
#include "UI/GuiGame/Units/GuiUnitServices.h"

#include "Plugins/Ads/AdsManager.h"
#include "engine/Core/Prefs.h"

namespace Ostrel::Game
{

void IGuiUnitScreenServices::ShowInterstitial(EAdsPlacement placement)
{
    AdsManager::ShowInterstitial(placement, {});
}

int32_t IGuiUnitScreenServices::GetUserPref(std::string_view key, int32_t defaultValue) const
{
    return Engine::Prefs::GetInt(key, defaultValue);
}

void IGuiUnitScreenServices::SetUserPref(std::string_view key, int32_t value)
{
    Engine::Prefs::SetInt(key, value);
}

} // namespace Ostrel::Game
