// The offer scheduler over a stand-in game: its clock (the local time the test sets), its play
// time, the shop's unlock, the open screens and the popups it opens.
#include "Features/Offers/Offers.h"

#include "Shared/DateTime.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Utils/CachedDateTime.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
using namespace Ostrel::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Ostrel::Shared::SettingsID;

// A world whose answers are public fields. It also behaves like the screen stack in one respect: a
// popup that opens leaves ScreenOpen set until the test clears it.
class FakeWorld final : public IOffersWorld
{
public:
    bool ShopUnlocked() const override { return Unlocked; }
    // True while a screen is open, which makes the scheduler skip its check.
    bool Quiet() const override { return ScreenOpen; }
    double PlayTime() const override { return Play; }
    bool IsVIP() const override { return VIP; }
    // The scheduler writes its runs through this pointer. Records is mutable so that a const
    // method can hand it out for writing.
    UserShopData* Shop() const override { return &Records; }
    const IAPSettings* Product(const SettingsID& id) const override
    {
        const auto found = Products.find(id.ToString());
        // Null stands for a product without settings; tests get that case by erasing the entry.
        return found != Products.end() ? found->second.get() : nullptr;
    }
    bool OpenPopup(EOfferPopup kind, const UserShopData::LimitedOffer& offer,
                   const IAPSettings_LimitedOffer&) override
    {
        // A refused popup leaves no trace here, neither in Opened nor in ScreenOpen.
        if (!PopupsOpen)
            return false;
        Opened.push_back({kind, offer.ID});
        ScreenOpen = true;
        return true;
    }
    void OffersChanged() override { ++Changes; }

    bool Unlocked = true;
    bool ScreenOpen = false;
    bool PopupsOpen = true;
    double Play = 0.0;
    bool VIP = false;
    int32_t Changes = 0;
    mutable UserShopData Records;
    std::map<std::string, std::unique_ptr<IAPSettings>> Products;
    std::vector<std::pair<EOfferPopup, std::string>> Opened;
};

// Adds an offer under its ID, replacing one already there, and returns it so that the caller can
// set fields such as Exclusive.
template <class Kind = IAPSettings_LimitedOffer>
Kind& AddOffer(FakeWorld& world, const SettingsID& id, int32_t unlock, int32_t duration = 7200,
               int32_t rest = 86400)
{
    auto offer = std::make_unique<Kind>();
    offer->ID = id;
    offer->m_Name = id.ToString();
    offer->GameplayTimeUnlock = unlock;
    offer->OfferDuration = duration;
    offer->OfferBreak = rest;
    // Taken before the pointer is moved into the map. The move hands over ownership but leaves the
    // object in place, so the reference holds until the entry is erased or replaced.
    Kind& ref = *offer;
    world.Products[id.ToString()] = std::move(offer);
    return ref;
}

class OffersSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock reads the member Now, and the cached time is dropped so that nothing from an
        // earlier test is left in it.
        DateTime::SetUtcNowSource([this] { return Now; });
        CachedDateTime::Reset();
        AddOffer<IAPSettings_VIP>(World, IAPSettings::VIP_PASS, 1800, 0, 0);
        AddOffer(World, IAPSettings::LIMITED_OFFER_O1, 600);
        // Offers 2 to 4 need no play time in these settings, so what holds them back is the record
        // of an earlier offer and the gap after its end.
        AddOffer(World, IAPSettings::LIMITED_OFFER_O2, 0);
        AddOffer(World, IAPSettings::LIMITED_OFFER_O3, 0);
        AddOffer(World, IAPSettings::LIMITED_OFFER_O4, 0);
        AddOffer<IAPSettings_ArtisanBundle>(World, IAPSettings::LIMITED_OFFER_O5, 28800).Exclusive = true;
        AddOffer<IAPSettings_OfflineSuperboost>(World, IAPSettings::OFFLINE_SUPERBOOST, 7200).Exclusive =
            true;
        AddOffer<IAPSettings_RemoveAds>(World, IAPSettings::REMOVE_ADS, 3600, 604800, 0);
    }
    void TearDown() override
    {
        // The source captured this fixture, so it must be removed before the fixture is destroyed.
        DateTime::SetUtcNowSource(nullptr);
        CachedDateTime::Reset();
    }
    void Advance(double seconds)
    {
        Now = Now.AddSeconds(seconds);
        CachedDateTime::Reset();
    }
    // Runs a due check (the scheduler's first one comes 6 s after its start).
    void Check()
    {
        // Closes the popup left by the previous check; with it open the tick would be lost. A full
        // period is longer than the first wait, so one call is enough for a new scheduler as well
        // as a running one.
        World.ScreenOpen = false;
        Scheduler.GameUpdate(Offers::UPDATE_PERIOD);
    }
    // Null until the offer has started for the first time.
    const UserShopData::LimitedOffer* Run(const SettingsID& id) const
    {
        return World.Records.GetLimitedOffer(id.ToString());
    }
    bool Running(const SettingsID& id) const
    {
        const UserShopData::LimitedOffer* run = Run(id);
        // A run that ends exactly now no longer counts as running.
        return run != nullptr && run->End > CachedDateTime::Now();
    }
    std::vector<EOfferPopup> Kinds() const
    {
        std::vector<EOfferPopup> kinds;
        for (const auto& opened : World.Opened)
            kinds.push_back(opened.first);
        return kinds;
    }
    void EndRun(const SettingsID& id, double secondsAgo)
    {
        // Moves the end in the stored record itself, so the scheduler sees it. The offer must have
        // started before, because its record is used without a check.
        const_cast<UserShopData::LimitedOffer*>(Run(id))->End = CachedDateTime::Now().AddSeconds(-secondsAgo);
    }

    DateTime Now{2024, 5, 6, 8, 0, 0, DateTimeKind::Utc};
    // Declared before the scheduler, which keeps using it and is therefore destroyed first. The
    // products are added later, in SetUp().
    FakeWorld World;
    Offers Scheduler{World};
};

TEST_F(OffersSchedulerTest, TheFirstCheckComesAfterSixSecondsAndTheNextEveryTen)
{
    // Enough for offer 1, which needs 600 s, and too little for the VIP popup at 1800 s, so
    // exactly one popup is due.
    World.Play = 700.0;
    Scheduler.GameUpdate(5.9f);
    EXPECT_TRUE(World.Opened.empty());
    Scheduler.GameUpdate(0.2f);
    ASSERT_EQ(World.Opened.size(), 1u);
    EXPECT_EQ(World.Opened[0].second, IAPSettings::LIMITED_OFFER_O1.ToString());
    // The two steps add up to 6.1 s, but the 0.1 s too much is not carried over: the timer is set
    // to a full period.
    EXPECT_FLOAT_EQ(Scheduler.Time2Update(), Offers::UPDATE_PERIOD);
}

TEST_F(OffersSchedulerTest, WithTheShopLockedNothingStartsEvenForced)
{
    World.Unlocked = false;
    World.Play = 1e6;
    Check();
    EXPECT_TRUE(World.Opened.empty());
    EXPECT_FALSE(Scheduler.ShowVIP(true));
    EXPECT_FALSE(Scheduler.ShowSailorBundle(true));
    EXPECT_FALSE(Scheduler.AddRemoveAds(true));
    // Not even a record may be left, or an offer would count as having run before the shop was
    // unlocked.
    EXPECT_TRUE(World.Records.LimitedOffers().empty());
}

TEST_F(OffersSchedulerTest, ATickWhileAScreenIsOpenIsLost)
{
    World.Play = 700.0;
    World.ScreenOpen = true;
    Scheduler.GameUpdate(Offers::FIRST_CHECK);
    EXPECT_TRUE(World.Opened.empty());
    // The whole check is skipped, not just the popup, so no run starts behind the open screen.
    EXPECT_TRUE(World.Records.LimitedOffers().empty());
    EXPECT_FLOAT_EQ(Scheduler.Time2Update(), Offers::UPDATE_PERIOD) << "the next check waits its full period";
}

TEST_F(OffersSchedulerTest, PopupsComeInTheirOrderOnePerTickAndEachOncePerRun)
{
    World.Play = 1e6;
    // Without these two, remove ads is the one offer left that starts without a popup, and the
    // ticks show just the order of the others.
    World.Products.erase(IAPSettings::LIMITED_OFFER_O5.ToString());
    World.Products.erase(IAPSettings::OFFLINE_SUPERBOOST.ToString());
    // More ticks than popups: the first two open one each, and the rest must open nothing, since
    // both have been shown in this run.
    for (int i = 0; i < 4; ++i)
        Check();
    // VIP first, then offer 1; offer 2 waits for offer 1's end and a day.
    EXPECT_EQ(Kinds(), (std::vector<EOfferPopup>{EOfferPopup::VIP, EOfferPopup::SailorBundle}));
    EXPECT_TRUE(Running(IAPSettings::REMOVE_ADS)) << "the silent offer started beside them";
}

TEST_F(OffersSchedulerTest, TheBundlesFollowOneAnotherAfterTheirGaps)
{
    // A VIP player gets no automatic VIP popup, which leaves the ticks to the bundles.
    World.VIP = true;
    World.Play = 700.0;
    Check();
    ASSERT_EQ(World.Opened.size(), 1u);
    EXPECT_TRUE(Running(IAPSettings::LIMITED_OFFER_O1));
    // Each ended less than its gap ago opens nothing; at the gap the next one opens.
    EndRun(IAPSettings::LIMITED_OFFER_O1, double(Offers::OFFER2_GAP) - 60.0);
    Check();
    EXPECT_EQ(World.Opened.size(), 1u) << "offer 2 waits a full day after offer 1";
    // The gap is inclusive: 60 s short of it nothing opened, and at exactly the gap offer 2 does.
    EndRun(IAPSettings::LIMITED_OFFER_O1, double(Offers::OFFER2_GAP));
    Check();
    ASSERT_EQ(World.Opened.size(), 2u);
    EXPECT_EQ(World.Opened[1].second, IAPSettings::LIMITED_OFFER_O2.ToString());
    EXPECT_EQ(World.Opened[1].first, EOfferPopup::HMSVictory);
    // Offer 4 counts from offer 2, whatever offer 3 did.
    EndRun(IAPSettings::LIMITED_OFFER_O2, double(Offers::OFFER4_GAP));
    // With offer 3 gone, offer 4 can open only if its gap is counted from the end of offer 2.
    World.Products.erase(IAPSettings::LIMITED_OFFER_O3.ToString());
    Check();
    ASSERT_EQ(World.Opened.size(), 3u);
    EXPECT_EQ(World.Opened[2].second, IAPSettings::LIMITED_OFFER_O4.ToString());
}

TEST_F(OffersSchedulerTest, OfferTwoNeedsOfferOnesRecordUnlessForced)
{
    World.VIP = true;
    World.Products.erase(IAPSettings::LIMITED_OFFER_O1.ToString());
    World.Play = 1e6;
    Check();
    Check();
    EXPECT_TRUE(World.Opened.empty()) << "no offer-1 record, no offer 2";
    // Forcing skips the need for the earlier offer's record.
    EXPECT_TRUE(Scheduler.ShowHMSVictory(true));
    EXPECT_EQ(World.Opened.size(), 1u);
}

TEST_F(OffersSchedulerTest, TheShippedPlayTimesUnlockTheLaterBundlesByThemselves)
{
    World.VIP = true;
    // A play time above zero lets an offer open without the record of the one before it, whereas
    // with zero, as in the test above, offer 2 kept waiting. The cast to a reference throws if the
    // product is of another kind.
    dynamic_cast<IAPSettings_LimitedOffer&>(*World.Products[IAPSettings::LIMITED_OFFER_O2.ToString()])
        .GameplayTimeUnlock = 3600;
    dynamic_cast<IAPSettings_LimitedOffer&>(*World.Products[IAPSettings::LIMITED_OFFER_O4.ToString()])
        .GameplayTimeUnlock = 43200;
    World.Products.erase(IAPSettings::LIMITED_OFFER_O1.ToString());
    World.Products.erase(IAPSettings::LIMITED_OFFER_O3.ToString());
    struct Case
    {
        double Play;
        size_t Popups;
    };
    // One scheduler serves all four rows, so the counts add up. Both times are inclusive: 3599
    // opens nothing and 3600 opens offer 2; 43199 adds nothing and 43200 brings offer 4.
    for (const Case& c : {Case{3599.0, 0}, Case{3600.0, 1}, Case{43199.0, 1}, Case{43200.0, 2}})
    {
        World.Play = c.Play;
        Check();
        EXPECT_EQ(World.Opened.size(), c.Popups) << c.Play;
    }
}

TEST_F(OffersSchedulerTest, TwoExclusiveOffersNeverRunTogetherWhileANonExclusiveOneRunsBeside)
{
    World.VIP = true;
    World.Play = 1e6;
    // A single check starts them all. The artisan bundle comes first, and its run already blocks
    // the other exclusive offer within the same tick.
    Check();
    EXPECT_TRUE(Running(IAPSettings::LIMITED_OFFER_O5));
    EXPECT_FALSE(Running(IAPSettings::OFFLINE_SUPERBOOST)) << "blocked by the artisan bundle";
    EXPECT_TRUE(Running(IAPSettings::REMOVE_ADS));
    EXPECT_TRUE(Running(IAPSettings::LIMITED_OFFER_O1));
    EXPECT_TRUE(Scheduler.AddOfflineBoostBundle(true)) << "forced skips the block";
}

TEST_F(OffersSchedulerTest, AVIPPlayerNeverGetsTheAutomaticVIPPopupAndTheButtonForcesIt)
{
    World.VIP = true;
    World.Play = 1e6;
    Check();
    const std::vector<EOfferPopup> kinds = Kinds();
    // Counts the VIP popups and not the popups as such, since a bundle may open in the same tick.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), EOfferPopup::VIP), 0);
    EXPECT_TRUE(Scheduler.ShowVIP(true));
}

TEST_F(OffersSchedulerTest, TheVIPPopupShowsAutomaticallyOnceEver)
{
    World.Play = 2000.0;
    World.Products.erase(IAPSettings::LIMITED_OFFER_O1.ToString());
    Check();
    ASSERT_EQ(Kinds(), std::vector<EOfferPopup>{EOfferPopup::VIP});
    // A new run of the game: the record of the pass stays.
    Offers again(World);
    World.Opened.clear();
    again.GameUpdate(Offers::FIRST_CHECK);
    EXPECT_TRUE(World.Opened.empty());
}

TEST_F(OffersSchedulerTest, ARunningOffersPopupShowsAgainOnceAfterARestart)
{
    World.VIP = true;
    World.Play = 700.0;
    Check();
    // Kept as a copy, to be compared with the record after the second scheduler has worked on it.
    const DateTime end = Run(IAPSettings::LIMITED_OFFER_O1)->End;
    // The same scheduler remembers what it has shown, so the running offer opens no second popup.
    Check();
    EXPECT_EQ(World.Opened.size(), 1u);
    // A new scheduler over the same records stands for a restart: the list of shown offers begins
    // empty while the stored run is still there.
    Offers again(World);
    World.ScreenOpen = false;
    again.GameUpdate(Offers::FIRST_CHECK);
    again.GameUpdate(Offers::UPDATE_PERIOD);
    ASSERT_EQ(World.Opened.size(), 2u);
    EXPECT_EQ(Run(IAPSettings::LIMITED_OFFER_O1)->End, end) << "the run goes on unchanged";
}

TEST_F(OffersSchedulerTest, APopupThatCannotOpenLeavesItsRunAndIsTriedAgain)
{
    World.VIP = true;
    World.Play = 700.0;
    World.PopupsOpen = false;
    Check();
    // The run is recorded even though its popup was refused. The offer joins the shown ones only
    // once a popup opens, which is why the next check tries again.
    EXPECT_TRUE(Running(IAPSettings::LIMITED_OFFER_O1));
    EXPECT_TRUE(Scheduler.ShownOffers().empty());
    World.PopupsOpen = true;
    Check();
    EXPECT_EQ(World.Opened.size(), 1u);
}

TEST_F(OffersSchedulerTest, AMissingOrWrongKindOfferIsLoggedOnceAndTheRestOfTheTickRuns)
{
    TestSupport::LogRecorder log;
    World.Products.erase(IAPSettings::REMOVE_ADS.ToString());
    // The product is found under the VIP's ID but has the plain offer type, so it fails as the
    // wrong kind and not as missing.
    auto plain = std::make_unique<IAPSettings_LimitedOffer>();
    plain->ID = IAPSettings::VIP_PASS;
    World.Products[IAPSettings::VIP_PASS.ToString()] = std::move(plain);
    World.Play = 1e6;
    Check();
    // The second check meets the same two faulty offers again, and the log must still hold one
    // line for each.
    Check();
    EXPECT_EQ(log.Count("'IAP.RemoveAds' has no settings"), 1);
    EXPECT_EQ(log.Count("'IAP.VIP' is not an offer of its kind"), 1);
    EXPECT_TRUE(Running(IAPSettings::LIMITED_OFFER_O5)) << "the silent offer before it started";
    ASSERT_FALSE(World.Opened.empty());
    // The VIP is first in the popups' order, so a bundle in first place proves that its failure
    // did not end the tick.
    EXPECT_EQ(World.Opened[0].first, EOfferPopup::SailorBundle) << "the popups after the VIP were tried";
}

TEST_F(OffersSchedulerTest, AnEndFarInTheFutureIsNoOverflow)
{
    World.VIP = true;
    World.Play = 700.0;
    Check();
    // Adding a gap to the largest date would leave the range of DateTime, so the question must be
    // answered without that sum, and a run that has not ended gives false.
    const_cast<UserShopData::LimitedOffer*>(Run(IAPSettings::LIMITED_OFFER_O1))->End = DateTime::MaxValue;
    EXPECT_FALSE(Scheduler.EndedAgo(IAPSettings::LIMITED_OFFER_O1, Offers::OFFER4_GAP));
}

} // namespace
