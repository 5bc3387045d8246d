#include "UI/GuiGame/Ships/ShipScreenServices.h"

#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Settings/ShipSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"

#include <utility>

namespace Ostrel::Game
{

namespace
{
// The player used while the game root has installed none: a profile and storage in memory.
class MemoryPlayerServices final : public PlayerShipScreenServices
{
public:
    MemoryPlayerServices() : MemoryPlayerServices(std::make_unique<Parts>()) {}

private:
    struct Parts
    {
        UserData Data;
        UserStorage Storage;
    };
    explicit MemoryPlayerServices(std::unique_ptr<Parts> parts)
        : PlayerShipScreenServices(parts->Data, parts->Storage), m_Parts(std::move(parts))
    {
    }

    std::unique_ptr<Parts> m_Parts;
};

std::shared_ptr<IShipScreenServices>& Installed()
{
    static std::shared_ptr<IShipScreenServices> services;
    return services;
}
} // namespace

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

IShipScreenServices& ShipScreenServices::Get()
{
    std::shared_ptr<IShipScreenServices>& services = Installed();
    if (!services)
        services = std::make_shared<MemoryPlayerServices>();
    return *services;
}

void ShipScreenServices::Set(std::shared_ptr<IShipScreenServices> services)
{
    Installed() = std::move(services);
}

void ShipScreenServices::Reset()
{
    Installed().reset();
}

} // namespace Ostrel::Game
