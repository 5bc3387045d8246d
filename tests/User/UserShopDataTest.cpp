/*
 * Drives a shop record directly, without a whole user, against the game's purchase settings and a
 * clock that the tests move. Purchases raise counts and ask for a save through a hook that the
 * fixture replaces with a counter. Offers take their end time from their settings when they start,
 * so a test edits those settings first, then adds the offer and advances the clock. The daily item
 * and the free chest depend on local midnight instead of a duration.
 */
#include "User/Components/UserShopData.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::UserShopData;
using Ostrel::Shared::SettingsID;
using testing::ElementsAre;

class UserShopDataTest : public UserTest::PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // Replaces the immediate save with a counter, so a test can see how often the shop asked
        // for one without writing anything.
        Ostrel::Game::UserComponentIO::SetSaveNow([this] { ++m_Saves; });
    }

    // Returns the shared settings object, so changes made through it are what AddLimitedOffer
    // sees. The cast gives null for a purchase of another kind.
    static IAPSettings_LimitedOffer& Offer(std::string_view id = "IAP.LimitedOffer_01")
    {
        auto* offer = dynamic_cast<IAPSettings_LimitedOffer*>(
            GameSettings::Instance()->IAP->Get(SettingsID(std::string(id))));
        EXPECT_NE(offer, nullptr) << id;
        return *offer;
    }

    int32_t m_Saves = 0;
    UserShopData m_Shop;
};

TEST_F(UserShopDataTest, PurchasesAreCountedAndThoseWithoutAGamePriceAreRealMoney)
{
    m_Shop.AddPurchase("IAP.Coins_01"); // 20 gems
    m_Shop.AddPurchase("IAP.Coins_01");
    m_Shop.AddPurchase("IAP.Gems_01");     // real money
    m_Shop.AddPurchase("IAP.FreeChest");   // a zero price counts as no game price
    m_Shop.AddPurchase("IAP.NoSuchThing"); // no settings: counted, never real money
    EXPECT_EQ(m_Shop.GetPurchasesCount("IAP.Coins_01"), 2);
    EXPECT_EQ(m_Shop.GetPurchasesCount("IAP.NoSuchThing"), 1);
    EXPECT_EQ(m_Shop.GetPurchasesCount("IAP.Gems_02"), 0);
    // Gems_01 and FreeChest make up the two. Coins_01 has a price in gems, and the unknown id is
    // counted as a purchase but not as real money.
    EXPECT_EQ(m_Shop.RealMoneyPurchases(), 2);
    EXPECT_FALSE(m_Shop.OfflineMoneyBoosted());
    // One save per purchase, including the repeated one and the one without settings.
    EXPECT_EQ(m_Saves, 5);

    m_Shop.AddPurchase("IAP.OfflineSuperBoost");
    EXPECT_TRUE(m_Shop.OfflineMoneyBoosted());
    EXPECT_EQ(m_Shop.RealMoneyPurchases(), 3);
}

TEST_F(UserShopDataTest, AnOfferThatEndsWithItsFirstPurchaseEndsAtOnce)
{
    Offer().EndsWith1stBuy = true;
    ASSERT_NE(m_Shop.AddLimitedOffer(&Offer(), false), nullptr);
    m_Shop.AddPurchase("IAP.LimitedOffer_01");
    // The record is not removed; its end is moved to the present, so it can still be looked up but
    // no longer runs.
    EXPECT_EQ(m_Shop.GetLimitedOffer("IAP.LimitedOffer_01")->End, LocalNow());
}

TEST_F(UserShopDataTest, OffersRunRestAndRestartByTheirRules)
{
    IAPSettings_LimitedOffer& offer = Offer();
    offer.OfferDuration = 7200;
    offer.OfferBreak = 3600;
    offer.OnlyOnce = false;

    UserShopData::LimitedOffer* started = m_Shop.AddLimitedOffer(&offer, false);
    ASSERT_NE(started, nullptr);
    // Taken as a copy, because restarting the offer may change the record that started points to.
    const auto end = started->End;
    EXPECT_EQ(end, LocalNow().AddSeconds(7200));

    Advance(3600); // still running: unchanged
    EXPECT_EQ(m_Shop.AddLimitedOffer(&offer, false)->End, end);

    // The clock is now at 9000 s and the offer ended at 7200, so only 1800 of the 3600 s of rest
    // have passed. A plain call is refused; a forced one skips the rest.
    Advance(3600 + 1800); // 30 minutes after its end: resting
    EXPECT_EQ(m_Shop.AddLimitedOffer(&offer, false), nullptr);
    UserShopData::LimitedOffer* forced = m_Shop.AddLimitedOffer(&offer, true);
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->End, LocalNow().AddSeconds(7200));
    // The restart renews the existing record, so an offer never has two entries here.
    EXPECT_EQ(m_Shop.LimitedOffers().size(), 1u);

    // Counted from the forced start: 7200 s of running and 3600 of rest, plus one second to be
    // clearly past the limit.
    Advance(7200 + 3601); // after the break it may run again
    EXPECT_NE(m_Shop.AddLimitedOffer(&offer, false), nullptr);
}

TEST_F(UserShopDataTest, OnceOnlySwitchedOffAndMissingOffersDoNotStart)
{
    IAPSettings_LimitedOffer& offer = Offer();
    offer.OnlyOnce = true;
    offer.OfferDuration = 60;
    // With no rest between runs, only the once-only rule can refuse the second start.
    offer.OfferBreak = 0;
    ASSERT_NE(m_Shop.AddLimitedOffer(&offer, false), nullptr);
    Advance(120);
    EXPECT_EQ(m_Shop.AddLimitedOffer(&offer, false), nullptr);
    EXPECT_NE(m_Shop.AddLimitedOffer(&offer, true), nullptr);

    // Forcing gets past the once-only rule and the rest, but not past a missing offer or one that
    // is switched off.
    EXPECT_EQ(m_Shop.AddLimitedOffer(nullptr, true), nullptr);
    Offer("IAP.LimitedOffer_02").m_Disabled = true;
    EXPECT_EQ(m_Shop.AddLimitedOffer(&Offer("IAP.LimitedOffer_02"), true), nullptr);
}

TEST_F(UserShopDataTest, ShipsOnDiscountAreTheWholeShipsOfRunningOffers)
{
    const ShipSettings& cutter = *GameSettings::Instance()->Ships->Get(SettingsID("Ship.201_Small_Cutter"));
    const ShipSettings& brig = *GameSettings::Instance()->Ships->Get(SettingsID("Ship.301_Medium_Brig"));
    const auto blueprint = [](const ShipSettings& ship, int32_t parts)
    {
        Ostrel::Game::GeneralRewardDefinition reward;
        reward.BlueprintID = ship.ID;
        reward.BlueprintParts = parts;
        return reward;
    };
    // The last reward is one part short of a whole brig, so it must not add the brig a second
    // time.
    Offer().Rewards = {blueprint(cutter, cutter.BlueprintCount), blueprint(brig, brig.BlueprintCount),
                       blueprint(brig, brig.BlueprintCount - 1)};
    Offer("IAP.LimitedOffer_02").Rewards = {blueprint(cutter, cutter.BlueprintCount)};
    Offer("IAP.LimitedOffer_02").OfferDuration = 60;
    Offer().OfferDuration = 7200;
    m_Shop.AddLimitedOffer(&Offer(), false);
    m_Shop.AddLimitedOffer(&Offer("IAP.LimitedOffer_02"), false);

    // The newest offer comes first, and the rewards within an offer are read from last to first:
    // the cutter of the second offer, then brig and cutter of the first. A ship in two offers is
    // listed twice.
    EXPECT_THAT(m_Shop.GetShipsInDiscount(), ElementsAre(cutter.ID, brig.ID, cutter.ID));
    Advance(120); // the second offer ended
    EXPECT_THAT(m_Shop.GetShipsInDiscount(), ElementsAre(brig.ID, cutter.ID));
    // An offer that has ended stays in this list and keeps its place at the front; only the
    // discount list drops it.
    EXPECT_EQ(m_Shop.GetLimitedOffers().front()->ID, "IAP.LimitedOffer_02");
}

TEST_F(UserShopDataTest, ADailyItemKeepsOneRecordPerIdForTodayNotBought)
{
    SetLocalNow(2024, 5, 1, 15, 30, 0);
    UserShopData::DailyItem& item = m_Shop.AddDailyItem("IAP.DailyItem", "Artifact.A", 4, 2, 1);
    item.Bought = true;
    // The same id with other content replaces the earlier item, and its bought mark is cleared
    // with it.
    UserShopData::DailyItem& again = m_Shop.AddDailyItem("IAP.DailyItem", "Artifact.B", 5, 3, 2);
    EXPECT_EQ(m_Shop.DailyItems().size(), 1u);
    EXPECT_FALSE(again.Bought);
    EXPECT_EQ(again.ArtefactSettingsID, "Artifact.B");
    EXPECT_EQ(again.ArtefactCount, 2);
    // The end is the next local midnight, whatever the time of day: added at 15:30 on 1 May, it
    // ends as 2 May begins.
    EXPECT_EQ(again.End, Ostrel::Shared::DateTime(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(m_Shop.GetDailyItem("IAP.DailyItem"), &again);
}

TEST_F(UserShopDataTest, TheFreeChestWaitsForLocalMidnight)
{
    EXPECT_EQ(m_Shop.TimeToFreeChestAvailability(), 0);
    // Thirty seconds before midnight, so the wait is 30 and not a full day from the claim.
    SetLocalNow(2024, 5, 1, 23, 59, 30);
    m_Shop.OnFreeChestClaim();
    EXPECT_EQ(m_Shop.TimeToFreeChestAvailability(), 30);
    Advance(31);
    EXPECT_EQ(m_Shop.TimeToFreeChestAvailability(), 0);
    // A claim a year ago on the same day of the year does not count.
    SetLocalNow(2025, 5, 2, 12, 0, 0);
    m_Shop.SetLastFreeChestClaim(Ostrel::Shared::DateTime(2024, 5, 1, 12, 0, 0));
    // Makes sure the case is the one intended. 2024 is a leap year, so 1 May 2024 and 2 May 2025
    // are both day 122, and comparing the day alone would take the old claim for one of today.
    ASSERT_EQ(m_Shop.LastFreeChestClaim().DayOfYear(), LocalNow().DayOfYear());
    EXPECT_EQ(m_Shop.TimeToFreeChestAvailability(), 0);
}

} // namespace
