#include "UI/GuiGame/Units/GuiUnitServices.h"

#include "Plugins/Ads/AdsManager.h"
#include "engine/Core/Prefs.h"

namespace Ostrel::Game
{

namespace
{
std::shared_ptr<IGuiUnitScreenServices>& Installed()
{
    static std::shared_ptr<IGuiUnitScreenServices> services = std::make_shared<IGuiUnitScreenServices>();
    return services;
}
} // namespace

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

IGuiUnitScreenServices& GuiUnitServices::Screens()
{
    return *Installed();
}

void GuiUnitServices::Install(std::shared_ptr<IGuiUnitScreenServices> services)
{
    Installed() = services ? std::move(services) : std::make_shared<IGuiUnitScreenServices>();
}

} // namespace Ostrel::Game
