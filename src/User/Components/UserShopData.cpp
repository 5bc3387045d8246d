/*
 * Keeps the player's shop records and answers questions about them with the help of the item
 * settings and the clock. The purchase counts are the source for two derived values: AddPurchase
 * rebuilds both after counting, while TransferBoughtItems only changes the counts, so
 * UpdateRealMoneyPurchases has to follow it. Limited offers and daily items sit in vectors that
 * are searched from the back, and adding an id that is already there reuses its record. Offers and
 * daily items take the time from CachedDateTime, the free chest from DateTime::Now.
 */
#include "User/Components/UserShopData.h"

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "User/Save/UserComponentIO.h"
#include "User/UserTime.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Game
{

using Shared::DateTime;
using Shared::SettingsID;

namespace
{
// Null while the game settings or their IAP table are absent, so callers test the result before
// using it.
IAPSettings* ShopItem(std::string_view id)
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->IAP ? settings->IAP->Get(SettingsID(std::string(id))) : nullptr;
}

ShipSettings* ShipOf(const SettingsID& id)
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Ships ? settings->Ships->Get(id) : nullptr;
}

template <class Record>
Record* FindLast(std::vector<Record>& records, std::string_view id)
{
    // Searching backwards makes the newest of several records with one id win: for the ids A, B, A
    // the third record is returned. The pointer leads into the vector itself, so writes through it
    // change the stored record.
    const auto found = std::find_if(records.rbegin(), records.rend(),
                                    [id](const Record& record) { return record.ID == id; });
    return found == records.rend() ? nullptr : &*found;
}
} // namespace

int32_t UserShopData::GetPurchasesCount(std::string_view itemID) const
{
    const int32_t* count = m_BoughtItems.Find(std::string(itemID));
    return count != nullptr ? *count : 0;
}

void UserShopData::AddPurchase(std::string_view itemID)
{
    int32_t& count = m_BoughtItems[std::string(itemID)];
    // The count stops at the largest int32_t instead of overflowing.
    if (count < std::numeric_limits<int32_t>::max())
        ++count;
    UpdateRealMoneyPurchases();
    if (LimitedOffer* offer = GetLimitedOffer(itemID))
    {
        // The cast gives null both for an id without settings and for an item that is not a
        // limited offer, so one test covers both. An offer runs only while End is later than now,
        // so setting End to now stops it at once.
        const auto* settings = dynamic_cast<const IAPSettings_LimitedOffer*>(ShopItem(itemID));
        if (settings != nullptr && settings->EndsWith1stBuy)
            offer->End = CachedDateTime::Now();
    }
    // Saving comes last so that the new count and the ended offer are both in place by then.
    UserComponentIO::SaveNow();
}

void UserShopData::TransferBoughtItems(const Shared::OrderedMap<std::string, int32_t>& items)
{
    for (const auto& [id, count] : items)
    {
        int32_t& total = m_BoughtItems[id];
        // The sum is made in 64 bits, where two int32_t values cannot overflow, and then clamped:
        // 2147483647 + 5 stays 2147483647.
        total = int32_t(std::clamp<int64_t>(int64_t(total) + count, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    }
}

void UserShopData::UpdateRealMoneyPurchases()
{
    // Both values are rebuilt from nothing, so repeated calls do not count a purchase twice.
    m_RealMoneyPurchases = 0;
    m_OfflineMoneyBoosted = false;
    for (const auto& [id, count] : m_BoughtItems)
    {
        // Tested before the settings lookup, so the boost holds even when the item has no
        // settings. The entry alone decides; its count is not looked at.
        if (id == IAPSettings::OFFLINE_SUPERBOOST.ToString())
            m_OfflineMoneyBoosted = true;
        const IAPSettings* settings = ShopItem(id);
        if (settings == nullptr)
            continue;
        const Currency& price = settings->InGamePrice;
        // An item counts as a real-money one when its in-game price is not above zero or has no
        // valid currency. Three purchases of an item priced 0 add 3; two of an item priced 50 in a
        // valid currency add nothing.
        if (!(price.Amount() > LargeNumber::ZERO) || price.Type() == E_Currency::Invalid)
            m_RealMoneyPurchases = int32_t(std::min<int64_t>(int64_t(m_RealMoneyPurchases) + count,
                                                             std::numeric_limits<int32_t>::max()));
    }
}

UserShopData::LimitedOffer* UserShopData::GetLimitedOffer(std::string_view offerID)
{
    return FindLast(m_LimitedOffers, offerID);
}

std::vector<const UserShopData::LimitedOffer*> UserShopData::GetLimitedOffers() const
{
    std::vector<const LimitedOffer*> offers;
    offers.reserve(m_LimitedOffers.size());
    for (auto offer = m_LimitedOffers.rbegin(); offer != m_LimitedOffers.rend(); ++offer)
        offers.push_back(&*offer);
    return offers;
}

UserShopData::LimitedOffer* UserShopData::AddLimitedOffer(const IAPSettings_LimitedOffer* settings,
                                                          bool forced)
{
    // Switched-off settings give null even when forced is set or a record of the offer is still
    // running.
    if (settings == nullptr || settings->Disabled())
        return nullptr;
    const DateTime now = CachedDateTime::Now();
    LimitedOffer* offer = GetLimitedOffer(settings->ID.ToString());
    if (offer != nullptr)
    {
        if (offer->End > now)
            return offer;
        // Forcing skips both the once-only rule and the rest period. With End at 12:00 and an
        // OfferBreak of 3600 seconds, an unforced restart is refused at 12:59 and allowed from
        // 13:00:00 on.
        if (!forced && (settings->OnlyOnce || AddSecondsClamped(offer->End, settings->OfferBreak) > now))
            return nullptr;
    }
    else
        offer = &m_LimitedOffers.emplace_back(LimitedOffer{settings->ID.ToString(), {}});
    // The new run is measured from now, not from the old End, and a restarted offer keeps its
    // single record.
    offer->End = AddSecondsClamped(now, settings->OfferDuration);
    return offer;
}

std::vector<SettingsID> UserShopData::GetShipsInDiscount() const
{
    std::vector<SettingsID> ships;
    const DateTime now = CachedDateTime::Now();
    for (auto offer = m_LimitedOffers.rbegin(); offer != m_LimitedOffers.rend(); ++offer)
    {
        if (!(offer->End > now))
            continue;
        const IAPSettings* settings = ShopItem(offer->ID);
        if (settings == nullptr)
            continue;
        for (auto reward = settings->Rewards.rbegin(); reward != settings->Rewards.rend(); ++reward)
        {
            const ShipSettings* ship = ShipOf(reward->BlueprintID);
            // Only an exact match counts as a whole ship: for a ship that needs 50 parts, a reward
            // of 20 is passed over. Rewards whose BlueprintID has no ship settings are passed over
            // too.
            if (ship != nullptr && reward->BlueprintParts == ship->BlueprintCount)
                ships.push_back(ship->ID);
        }
    }
    return ships;
}

UserShopData::DailyItem* UserShopData::GetDailyItem(std::string_view itemID)
{
    return FindLast(m_DailyItems, itemID);
}

UserShopData::DailyItem& UserShopData::AddDailyItem(std::string_view itemID,
                                                    std::string_view artefactSettingsID,
                                                    int32_t artefactInstanceID, int32_t artefactLevel,
                                                    int32_t artefactCount)
{
    DailyItem* item = GetDailyItem(itemID);
    if (item == nullptr)
        item = &m_DailyItems.emplace_back();
    item->ID = std::string(itemID);
    // Dropping the time of day before adding a day gives midnight: 15 March 18:30 becomes 16 March
    // 00:00.
    item->End = CachedDateTime::Now().Date().AddDays(1);
    item->ArtefactSettingsID = std::string(artefactSettingsID);
    item->ArtefactInstanceID = artefactInstanceID;
    item->ArtefactLevel = artefactLevel;
    item->ArtefactCount = artefactCount;
    // A reused record may still carry the mark of an earlier purchase, so it is cleared here.
    item->Bought = false;
    return *item;
}

int32_t UserShopData::TimeToFreeChestAvailability() const
{
    const DateTime now = DateTime::Now();
    // The year is compared as well because the same day number comes back every year.
    if (m_LastFreeChestClaim.DayOfYear() != now.DayOfYear() || m_LastFreeChestClaim.Year() != now.Year())
        return 0;
    // At 18:30:15 this is 86400 - 64800 - 1800 - 15 = 19785. The result runs from 86400 at
    // midnight down to 1 at 23:59:59, so on the day of the claim it is never 0.
    return 86400 - now.Hour() * 3600 - now.Minute() * 60 - now.Second();
}

void UserShopData::OnFreeChestClaim()
{
    m_LastFreeChestClaim = DateTime::Now();
}

void UserShopData::LimitedOffer::DescribeType(Shared::Json::TypeBuilder<LimitedOffer>& t)
{
    t.Name("Ostrel.Game.UserShopData+LimitedOffer")
        .Field("ID", &LimitedOffer::ID)
        .Field("End", &LimitedOffer::End);
}

void UserShopData::DailyItem::DescribeType(Shared::Json::TypeBuilder<DailyItem>& t)
{
    t.Name("Ostrel.Game.UserShopData+DailyItem")
        .Field("ID", &DailyItem::ID)
        .Field("End", &DailyItem::End)
        .Field("ArtefactSettingsID", &DailyItem::ArtefactSettingsID)
        .Field("ArtefactInstanceID", &DailyItem::ArtefactInstanceID)
        .Field("ArtefactLevel", &DailyItem::ArtefactLevel)
        .Field("ArtefactCount", &DailyItem::ArtefactCount)
        .Field("Bought", &DailyItem::Bought);
}

void UserShopData::DescribeType(Shared::Json::TypeBuilder<UserShopData>& t)
{
    // The real-money total and the boost flag are not described here, so they have to be
    // recomputed from m_BoughtItems after a load.
    t.Name("Ostrel.Game.UserShopData")
        .Property("LastFreeChestClaim", &UserShopData::LastFreeChestClaim,
                  &UserShopData::SetLastFreeChestClaim)
        .Field("m_LimitedOffers", &UserShopData::m_LimitedOffers)
        .Private()
        .SerializeField()
        .Field("m_DailyItems", &UserShopData::m_DailyItems)
        .Private()
        .SerializeField()
        .Field("m_BoughtItems", &UserShopData::m_BoughtItems)
        .Private()
        .SerializeField();
}

} // namespace Ostrel::Game
