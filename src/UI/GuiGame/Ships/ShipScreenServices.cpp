#include "UI/GuiGame/Ships/ShipScreenServices.h"

#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Settings/ShipSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"

#include <utility>

namespace Ostrel::Game
{

struct MemoryShipScreenServices::Parts
{
    UserData Data;
    UserStorage Storage;
};

MemoryShipScreenServices::MemoryShipScreenServices() : MemoryShipScreenServices(std::make_unique<Parts>()) {}

MemoryShipScreenServices::~MemoryShipScreenServices() = default;

MemoryShipScreenServices::MemoryShipScreenServices(std::unique_ptr<Parts> parts)
    : PlayerShipScreenServices(parts->Data, parts->Storage), m_Parts(std::move(parts))
{
}

void IShipScreenServices::PresentExclusiveShipGift(GuiGame& /*gui*/, ShipSettings& gift,
                                                   int32_t /*forcedName*/, GiftClaimed claimed)
{
    if (claimed)
        claimed(gift, gift.BlueprintCount);
}

bool IShipScreenServices::IsRewardedVideoAvailable() const
{
    return AdsManager::IsRewardedVideoAvailable();
}

bool IShipScreenServices::IsRewardedVideoReady() const
{
    return AdsManager::IsRewardedVideoReady();
}

void IShipScreenServices::ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished)
{
    AdsManager::ShowRewardedVideo(placement, std::move(onFinished));
}

bool PlayerShipScreenServices::IsVIP() const
{
    return m_Data.IsVIP();
}

bool PlayerShipScreenServices::FreeRepaintUsed() const
{
    return m_Data.FreeRepaintUsed();
}

void PlayerShipScreenServices::SetFreeRepaintUsed()
{
    m_Data.SetFreeRepaintUsed(true);
}

std::vector<Shared::SettingsID> PlayerShipScreenServices::ShipsInDiscount() const
{
    return m_Data.Shop().GetShipsInDiscount();
}

uint32_t PlayerShipScreenServices::NextShipUID(const Shared::SettingsID& ship)
{
    return m_Storage.GetItemUniqueID(ship).Index();
}

void PlayerShipScreenServices::AddBlueprint(const Shared::SettingsID& ship, int32_t count)
{
    m_Storage.AddBlueprint(ship, count);
}

} // namespace Ostrel::Game
