#pragma once

#include "Shared/DateTime.h"
#include "Shared/OrderedMap.h"
#include "Shared/SettingsID.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IAPSettings_LimitedOffer;

namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

namespace Ostrel::Game
{

// What the shop and the limited-time offers remember of the player: how often each shop item was
// bought, every limited offer ever started, the daily items and the last free-chest claim. Saved
// inside the player profile (UserData). Records handed out by pointer stay valid until the next
// offer or daily item is added.
class UserShopData
{
public:
    // One limited offer: it runs while End (local) is later than now.
    class LimitedOffer
    {
    public:
        std::string ID;
        Shared::DateTime End;

        static void DescribeType(Shared::Json::TypeBuilder<LimitedOffer>& t);
    };

    // One daily shop item: its artifact and whether it was bought on the day that ends at End
    // (local midnight).
    class DailyItem
    {
    public:
        std::string ID;
        Shared::DateTime End;
        std::string ArtefactSettingsID;
        int32_t ArtefactInstanceID = 0;
        int32_t ArtefactLevel = 0;
        int32_t ArtefactCount = 0;
        bool Bought = false;

        static void DescribeType(Shared::Json::TypeBuilder<DailyItem>& t);
    };

    // Times the item was bought; 0 when never.
    int32_t GetPurchasesCount(std::string_view itemID) const;
    // Counts one purchase, recomputes the derived values, ends an offer of that id that ends with
    // its first purchase, and saves the player at once.
    void AddPurchase(std::string_view itemID);
    // Adds each count to the purchase counts (the older profile layout).
    void TransferBoughtItems(const Shared::OrderedMap<std::string, int32_t>& items);
    // RealMoneyPurchases and OfflineMoneyBoosted from the purchase counts.
    void UpdateRealMoneyPurchases();

    // The last record of the offer id, or null.
    LimitedOffer* GetLimitedOffer(std::string_view offerID);
    // Every offer record, last added first, running or not.
    std::vector<const LimitedOffer*> GetLimitedOffers() const;
    // Starts the offer (or restarts it when it has run out and may run again): null without
    // settings, for switched-off settings, for an offer that ran and may run only once, and for
    // one resting between runs, unless forced. A running offer is returned unchanged.
    LimitedOffer* AddLimitedOffer(const IAPSettings_LimitedOffer* settings, bool forced);
    // The ships that a running offer gives whole (a blueprint reward of the ship's full part
    // count), offers from the last to the first, rewards from the last to the first; a ship may
    // appear more than once.
    std::vector<Shared::SettingsID> GetShipsInDiscount() const;

    // The last record of the item id, or null.
    DailyItem* GetDailyItem(std::string_view itemID);
    // The item's record (reused, or appended) for today: ending at the next local midnight, not
    // bought, with that artifact.
    DailyItem& AddDailyItem(std::string_view itemID, std::string_view artefactSettingsID,
                            int32_t artefactInstanceID, int32_t artefactLevel, int32_t artefactCount);

    // Seconds until the free chest can be claimed again: 0 unless it was claimed today (local
    // time), else the seconds left until local midnight.
    int32_t TimeToFreeChestAvailability() const;
    void OnFreeChestClaim();

    const Shared::DateTime& LastFreeChestClaim() const { return m_LastFreeChestClaim; }
    void SetLastFreeChestClaim(Shared::DateTime claim) { m_LastFreeChestClaim = claim; }
    // Purchases of items without a price in game currency.
    int32_t RealMoneyPurchases() const { return m_RealMoneyPurchases; }
    // The offline super boost was bought.
    bool OfflineMoneyBoosted() const { return m_OfflineMoneyBoosted; }
    const std::vector<LimitedOffer>& LimitedOffers() const { return m_LimitedOffers; }
    const std::vector<DailyItem>& DailyItems() const { return m_DailyItems; }
    const Shared::OrderedMap<std::string, int32_t>& BoughtItems() const { return m_BoughtItems; }

    static void DescribeType(Shared::Json::TypeBuilder<UserShopData>& t);

private:
    Shared::DateTime m_LastFreeChestClaim;
    std::vector<LimitedOffer> m_LimitedOffers;
    std::vector<DailyItem> m_DailyItems;
    Shared::OrderedMap<std::string, int32_t> m_BoughtItems;
    int32_t m_RealMoneyPurchases = 0;
    bool m_OfflineMoneyBoosted = false;
};

} // namespace Ostrel::Game
