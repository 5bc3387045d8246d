// The schedule of the HUD's ad slot: which offer shows when, its cooldowns, the daily limit by local
// date, the animal unlocks and the flyovers of a claimed reward; and the logic of the ad buttons.
#include "PluginsFixture.h"

#include "Plugins/AdSlot/AdButtons.h"
#include "Plugins/AdSlot/AdSlotSchedule.h"
#include "Simulation/Data/DataObject.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameUnlocks.h"
#include "support/CountingSaveRequest.h"

#include "engine/Core/Random.h"
#include "engine/Platform/LocalAds.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace PluginsTests;
using Ostrel::Game::AdSlotRealItem;
using Ostrel::Game::AdSlotSchedule;
using Ostrel::Game::Currency;
using Ostrel::Game::CurrencyFlyovers;
using Ostrel::Game::EAdsPlacement;
using Ostrel::Game::GuiAdSlotAnimalUnlock;
using Ostrel::Game::GuiAdSlotDefinition;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Strings = std::vector<std::string>;

namespace
{

// Clocks, unlocks, ads and the reward grant as the test sets them.
class FakeServices final : public Ostrel::Game::IAdSlotServices
{
public:
    DateTime UtcNow() override { return utc; }
    DateTime LocalNow() override { return local; }
    float SceneSeconds() override { return scene; }
    double GameplayTime() override { return gameplay; }
    Ostrel::Game::IGameUnlocks& Unlocks() override { return unlocks; }
    bool SlotUnlocked() override { return slotUnlocked; }
    // Logs the claim as "source:amount", for example "GuiAdSlot:10", and hands the currency back
    // before returning, so flyovers are already in the view once Answer comes back. A reward
    // without currency is still logged, with a zero amount, but never reaches onCurrency.
    void ClaimReward(const Ostrel::Game::GeneralRewardDefinition& reward, std::string_view source,
                     CurrencyClaimed onCurrency) override
    {
        claims.push_back(std::string(source) + ":" + reward.Currency.Amount().ToString());
        if (!reward.Currency.Amount().IsZero())
            onCurrency(0, reward.Currency);
    }
    bool IsRewardedVideoAvailable() override
    {
        ++availabilityChecks;
        return available;
    }
    bool IsRewardedVideoReady() override { return ready; }
    // Only keeps the callback; nothing is answered until the test calls Answer. Frames can
    // therefore run while the ad counts as playing. A second show before the answer overwrites the
    // first callback.
    void ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished) override
    {
        shows.push_back(placement);
        pending = std::move(onFinished);
    }
    bool PlayerHasAdsRemoved() override { return adsRemoved; }

    // Both clocks and the scene clock move on.
    void Advance(double seconds)
    {
        utc = utc.AddSeconds(seconds);
        local = local.AddSeconds(seconds);
        // The gameplay time stays where the test put it, so one-time offers do not become due just
        // because frames run.
        scene += static_cast<float>(seconds);
    }
    // The slot is emptied before the call, so a callback that asks for another ad keeps its new
    // callback. Without a show beforehand the function is empty and the call throws
    // std::bad_function_call.
    void Answer(bool result) { std::exchange(pending, nullptr)(result); }

    DateTime utc{2024, 5, 1, 10, 0, 0, DateTimeKind::Utc};
    // Two hours ahead of UTC, so local midnight and UTC midnight fall at different moments and a
    // test can tell which date the daily limit follows.
    DateTime local{2024, 5, 1, 12, 0, 0, DateTimeKind::Local};
    float scene = 100.0f;
    double gameplay = 0.0;
    Ostrel::Game::GameUnlocks unlocks;
    bool slotUnlocked = true;
    bool available = true;
    bool ready = true;
    bool adsRemoved = false;
    // Counts the queries, which lets a test see when the schedule makes a choice even if no offer
    // comes out of it.
    int availabilityChecks = 0;
    std::vector<EAdsPlacement> shows;
    std::function<void(bool)> pending;
    Strings claims;
};

// Writes what the widget is told as short texts.
class FakeView final : public Ostrel::Game::IAdSlotView
{
public:
    void SetPanelVisible(bool visible) override { log.push_back(visible ? "panel" : "hide"); }
    void ShowOffer(const AdSlotRealItem& offer, float sliderValue) override
    {
        log.push_back("show:" + offer.Definition.UID + "@" + std::to_string(sliderValue).substr(0, 4));
    }
    // Kept out of the log, so the exact log comparisons do not depend on how many frames moved the
    // slider. The initial -1 stands for never set.
    void SetSliderValue(float value) override { slider = value; }
    void HideAdsButtonAndSlider() override { log.push_back("pressed"); }
    // Opening the popup starts no ad. The test plays the player's part by calling popupAds, and
    // only then may a show appear in the service.
    void OpenUnlockAnimalPopup(bool isBird, std::function<void()> onAds) override
    {
        log.push_back(isBird ? "popup:bird" : "popup:dolphin");
        popupAds = std::move(onAds);
    }
    void SendCurrencyFlyovers(const CurrencyFlyovers& flyovers) override
    {
        this->flyovers.push_back(flyovers);
    }

    // Hands over the log and leaves it empty, so the next comparison sees just what was written
    // since.
    Strings Take() { return std::exchange(log, {}); }

    Strings log;
    float slider = -1.0f;
    std::function<void()> popupAds;
    std::vector<CurrencyFlyovers> flyovers;
};

// The global cooldown (60 s) is shorter than the offer's own (120 s). Between the two, another
// ordinary offer can come while the watched one is still blocked. The default daily limit of 1
// ends an offer for the day; tests about cooldowns raise it to 5.
GuiAdSlotDefinition Ordinary(std::string uid, int32_t gems = 10, int32_t dailyLimit = 1)
{
    GuiAdSlotDefinition definition;
    definition.UID = std::move(uid);
    definition.DailyLimit = dailyLimit;
    definition.ShowDuration = 10.0f;
    definition.GlobalRealtimeCooldown = 60.0;
    definition.ItemCooldown = 120.0;
    definition.Reward.Currency = Currency::Hard(gems);
    return definition;
}

// Keeps the ordinary cooldowns and reward; only the one-time flag and the gameplay time in seconds
// from which the offer is due are added.
GuiAdSlotDefinition OneTime(std::string uid, double gameTime)
{
    GuiAdSlotDefinition definition = Ordinary(std::move(uid));
    definition.OneTimeReward = true;
    definition.OneTimeRewardGameTime = gameTime;
    return definition;
}

// The gems that Ordinary puts in are cleared, so the unlock is the offer's whole effect and a
// claim in the log would be an error.
GuiAdSlotDefinition Animal(std::string uid, GuiAdSlotAnimalUnlock animal)
{
    GuiAdSlotDefinition definition = Ordinary(std::move(uid));
    definition.AnimalUnlock = animal;
    definition.Reward = {};
    return definition;
}

constexpr double SHOW_COOLDOWN = 30.0;

class AdSlotScheduleTest : public PluginsFixture
{
protected:
    // The world needs its save request before a schedule writes to it. The fixed seed makes random
    // choices repeatable, yet tests with several equal candidates still accept either one.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        m_World.Init(nullptr, &m_Saves);
        Engine::Random::InitState(3);
    }

    // The schedule was given the services, the view and the world, so it goes first, while they
    // are all alive. Its place as the last member gives the same order should the destructor do
    // it.
    void TearDown() override
    {
        m_Schedule.reset();
        PluginsFixture::TearDown();
    }

    // A second call replaces the schedule but keeps m_World, which is how tests play the next run
    // of the game on the same save. GameStart already makes the first choice, so Prepared is
    // meaningful right afterwards.
    void Start(std::vector<GuiAdSlotDefinition> definitions)
    {
        m_Schedule =
            std::make_unique<AdSlotSchedule>(std::move(definitions), SHOW_COOLDOWN, m_Services, m_View);
        m_Schedule->GameStart(m_World);
    }

    // An empty text means no offer is prepared, so definitions used with it need a UID that is not
    // empty.
    std::string Prepared() const
    {
        return m_Schedule->PreparedItem() ? m_Schedule->PreparedItem()->Definition.UID : "";
    }

    // Watches the prepared offer's ad to the end.
    void Watch(bool result = true)
    {
        // OnAds leaves its callback in the fake service and Answer runs it at once. No clock moves
        // in between, so cooldowns can be checked against the current m_Services.utc exactly.
        m_Schedule->OnAds();
        m_Services.Answer(result);
    }

    // Frames of the widget, each after the clocks moved on.
    void Run(double seconds, double step = 0.25)
    {
        // A step of 0.25 is exact in binary, so Run(2.75) makes exactly 11 frames. A step such as
        // 0.1 could round into one frame too many and shift the timing checks.
        for (double t = 0.0; t < seconds; t += step)
        {
            m_Services.Advance(step);
            m_Schedule->GameUpdate(static_cast<float>(step));
        }
    }

    // The index follows the order of the definitions given to Start. The reference belongs to the
    // current schedule and dangles after the next Start.
    const AdSlotRealItem& Item(size_t index) const { return m_Schedule->Items()[index]; }

    FakeServices m_Services;
    FakeView m_View;
    TestSupport::CountingSaveRequest m_Saves;
    Ostrel::Game::DataWorld m_World;
    std::unique_ptr<AdSlotSchedule> m_Schedule;
};

TEST_F(AdSlotScheduleTest, ALockedSlotOrNoAvailableVideoKeepsThePanelHidden)
{
    // Each pass takes away one condition: pass 0 the slot's unlock, pass 1 the available video,
    // pass 2 the ready video. The other two hold, so each one alone must keep the offer back.
    for (int blocked = 0; blocked < 3; ++blocked)
    {
        m_Services.slotUnlocked = blocked != 0;
        m_Services.available = blocked != 1;
        m_Services.ready = blocked != 2;
        Start({Ordinary("A")});
        EXPECT_EQ(Prepared(), "");
        // The first "hide" comes from the start itself and the second from the choice that found
        // nothing; a successful start logs "hide" and then "show".
        EXPECT_EQ(m_View.Take(), (Strings{"hide", "hide"}));
    }
    // The last pass left just this condition false, so setting it makes all three hold.
    m_Services.ready = true;
    Start({Ordinary("A")});
    EXPECT_EQ(Prepared(), "A");
    EXPECT_EQ(m_View.Take(), (Strings{"hide", "show:A@1.00"}));
    EXPECT_EQ(Item(0).ShowCoolldownStart, 100.0f);
}

TEST_F(AdSlotScheduleTest, TheFirstOneTimeOfferWithTheSmallestGameTimeComesFirstAndOrdinaryOnesWait)
{
    // At 500 s Late (300), Early and EarlyToo (both 100) are due, while NotYet (1000) is not. The
    // smallest time is shared by two, and the one earlier in the list wins.
    m_Services.gameplay = 500.0;
    Start({Ordinary("Plain"), OneTime("Late", 300.0), OneTime("Early", 100.0), OneTime("EarlyToo", 100.0),
           OneTime("NotYet", 1000.0)});
    EXPECT_EQ(Prepared(), "Early");
    EXPECT_TRUE(m_Schedule->FirstOneTimeAdShown());
    Watch();
    EXPECT_EQ(Item(2).UseCount, 1);
    EXPECT_FALSE(Item(2).IsReady(m_Services.utc, m_Services.gameplay));
    // Later in the run one-time offers are ordinary candidates, without the ordinary block.
    m_Schedule->UpdateAds();
    // Early is used, NotYet is not due, and Plain waits for the global cooldown, since no clock
    // has moved since the ad was watched. Two candidates remain, and the choice between them is
    // random.
    EXPECT_TRUE(Prepared() == "Late" || Prepared() == "EarlyToo") << Prepared();
}

TEST_F(AdSlotScheduleTest, AnOfferUsedUpForTodayComesBackOnTheNextLocalDay)
{
    Start({Ordinary("Daily", 10, 1)});
    ASSERT_EQ(Prepared(), "Daily");
    Watch();
    EXPECT_EQ(Item(0).UseCount, 1);
    // LastUsed holds the local time, unlike BlockedUntil, which is kept in UTC. The daily limit
    // compares dates with it.
    EXPECT_EQ(Item(0).LastUsed, m_Services.local);
    // Long past every cooldown, but still the same local day.
    m_Services.Advance(3600.0);
    // One hour is well past the 60 s and 120 s blocks, so only the daily limit of 1 can still hold
    // the offer back.
    m_Schedule->UpdateAds();
    EXPECT_EQ(Prepared(), "");
    // The UTC date stays while the local date moves on: the local date decides.
    m_Services.local = DateTime(2024, 5, 2, 0, 0, 1, DateTimeKind::Local);
    m_Schedule->UpdateAds();
    EXPECT_EQ(Prepared(), "Daily");
    // The count goes back to zero when the offer is chosen on the new day, not when it is next
    // watched.
    EXPECT_EQ(Item(0).UseCount, 0);
}

TEST_F(AdSlotScheduleTest, AWatchedOfferIsBlockedForItsCooldownAndOrdinaryOffersForTheGlobalOne)
{
    // The limit of 5 keeps the daily rule out of the way, and the different amounts, 10 and 20,
    // show in the claims which offer was paid.
    Start({Ordinary("A", 10, 5), Ordinary("B", 20, 5)});
    const std::string first = Prepared();
    Watch();
    const DateTime now = m_Services.utc;
    const AdSlotRealItem& used = Item(first == "A" ? 0 : 1);
    EXPECT_EQ(used.BlockedUntil, now.AddSeconds(120.0));
    EXPECT_EQ(m_Schedule->GenericBlockedUntil(), now.AddSeconds(60.0));
    // With the watched offer gone nothing counts down, and the timer reports -1 instead of a
    // remaining share.
    EXPECT_EQ(m_Schedule->UpdateTimer(), -1.0f);
    EXPECT_EQ(m_Services.claims, (Strings{"GuiAdSlot:" + std::string(first == "A" ? "10" : "20")}));
    // Next frame: chosen again, but every ordinary offer waits for the global cooldown.
    Run(0.25);
    EXPECT_EQ(Prepared(), "");
    // Now 60.25 s after the watch: the global cooldown of 60 s is over, but the used offer's 120 s
    // are not, so only the other one can come.
    m_Services.Advance(60.0);
    m_Schedule->UpdateAds();
    EXPECT_EQ(Prepared(), first == "A" ? "B" : "A");
}

TEST_F(AdSlotScheduleTest, AnExpiredOfferIsBlockedForTheShowCooldownPlusFifteenSeconds)
{
    Start({Ordinary("A", 10, 5)});
    ASSERT_EQ(Prepared(), "A");
    Run(5.0);
    // Half of the 10 s show time has passed, so the slider stands at about 1 - 5/10 = 0.5. The
    // choice due after 3 s did not restart the offer.
    EXPECT_NEAR(m_View.slider, 0.5f, 0.05f);
    Run(5.5);
    EXPECT_EQ(Prepared(), "");
    EXPECT_EQ(m_Schedule->VisibleItem(), nullptr);
    EXPECT_EQ(Item(0).UseCount, 0);
    EXPECT_FALSE(Item(0).HasShowStart());
    // Expired at the first visibility check past the show time.
    const DateTime expiredAt = Item(0).BlockedUntil.AddSeconds(-(SHOW_COOLDOWN + 15.0));
    // The moment of expiry is derived from the offer's block: 30 + 15 = 45 s are taken off again.
    // Ordinary offers as a whole wait only the 30 s, so another one could come 15 s before this
    // one.
    EXPECT_EQ(m_Schedule->GenericBlockedUntil(), expiredAt.AddSeconds(SHOW_COOLDOWN));
    EXPECT_GE(expiredAt, DateTime(2024, 5, 1, 10, 0, 10, DateTimeKind::Utc));
    EXPECT_TRUE(m_Services.claims.empty());
    // Nobody called Save here: the expiry itself writes the record to the world and requests a
    // save, so a restart cannot lift the block.
    EXPECT_EQ(m_World.AdSlotItems.size(), 1u);
    EXPECT_EQ(m_World.AdSlotItems[0].BlockedUntil, Item(0).BlockedUntil);
    EXPECT_GT(m_Saves.Requests, 0);
}

TEST_F(AdSlotScheduleTest, AnAdWatchedPastTheShowTimePaysAndBlocksOnlyForTheItemCooldown)
{
    Start({Ordinary("A", 10, 5)});
    ASSERT_EQ(Prepared(), "A");
    Run(8.0);
    m_Schedule->OnAds();
    // The ad plays on past the offer's show time (10 s) and past the next choice.
    Run(12.0);
    // By now 20 s have passed, beyond the show time of 10 s and the choice at 13 s. The pending ad
    // holds the offer, otherwise the answer would find nothing to pay.
    EXPECT_EQ(Prepared(), "A");
    EXPECT_TRUE(m_Services.claims.empty());
    m_Services.Answer(true);
    EXPECT_EQ(m_Services.claims, (Strings{"GuiAdSlot:10"}));
    EXPECT_EQ(Item(0).UseCount, 1);
    // The cooldown runs from the answer, not from the press or the end of the show time, and the
    // 45 s block for an expired offer does not apply.
    EXPECT_EQ(Item(0).BlockedUntil, m_Services.utc.AddSeconds(120.0));
    EXPECT_EQ(m_Schedule->GenericBlockedUntil(), m_Services.utc.AddSeconds(60.0));
}

TEST_F(AdSlotScheduleTest, AnAdRefusedPastTheShowTimeSpendsAndBlocksNothing)
{
    Start({Ordinary("A", 10, 5)});
    Run(8.0);
    m_Schedule->OnAds();
    Run(12.0);
    // No frame follows, so the callback itself has to let go of the offer that was held past its
    // time.
    m_Services.Answer(false);
    EXPECT_EQ(Prepared(), "");
    EXPECT_EQ(Item(0).UseCount, 0);
    EXPECT_TRUE(Item(0).IsReady(m_Services.utc, m_Services.gameplay));
    // Checks only that no block reaches into the future, so any earlier value will do.
    EXPECT_LE(m_Schedule->GenericBlockedUntil(), m_Services.utc);
    EXPECT_TRUE(m_Services.claims.empty());
}

TEST_F(AdSlotScheduleTest, ARefusedAdSpendsNothingAndTheOfferMayComeAgain)
{
    Start({Ordinary("A")});
    m_View.Take();
    Watch(false);
    // "pressed" belongs to the start of the ad and "hide" to the refusal. The panel goes away
    // although the offer stays usable.
    EXPECT_EQ(m_View.Take(), (Strings{"pressed", "hide"}));
    EXPECT_EQ(Prepared(), "");
    EXPECT_EQ(Item(0).UseCount, 0);
    EXPECT_TRUE(m_Services.claims.empty());
    m_Schedule->UpdateAds();
    EXPECT_EQ(Prepared(), "A");
}

// Only the kind and the count differ between cases; the spread, scale and interval are the same
// for each and are checked in the test body. A count of 0 means that the view must receive
// nothing.
struct FlyoverCase
{
    std::string name;
    Currency currency;
    CurrencyFlyovers expected;
};

class AdSlotFlyoverTest : public AdSlotScheduleTest, public testing::WithParamInterface<FlyoverCase>
{
};

// Checks the calculation on its own first, then the whole way through a watched offer: the claim
// returns the currency, and the schedule turns it into flyovers for the view.
TEST_P(AdSlotFlyoverTest, AClaimedCurrencyFliesAsItsIcons)
{
    const CurrencyFlyovers flyovers = AdSlotSchedule::FlyoversFor(GetParam().currency);
    EXPECT_EQ(flyovers.Kind, GetParam().expected.Kind);
    EXPECT_EQ(flyovers.Count, GetParam().expected.Count);
    EXPECT_EQ(flyovers.SpreadX, 20.0f);
    EXPECT_EQ(flyovers.SpreadY, 20.0f);
    EXPECT_EQ(flyovers.Scale, 1.0f);
    EXPECT_EQ(flyovers.Interval, 0.04f);
    GuiAdSlotDefinition offer = Ordinary("A");
    offer.Reward.Currency = GetParam().currency;
    Start({offer});
    Watch();
    const std::vector<CurrencyFlyovers> expected = GetParam().expected.Count > 0
                                                       ? std::vector<CurrencyFlyovers>{flyovers}
                                                       : std::vector<CurrencyFlyovers>{};
    EXPECT_EQ(m_View.flyovers, expected);
}

using Kind = CurrencyFlyovers::EKind;
// The icon count does not grow in step with the amount: 50 gems give 4 icons, 250 give 6, and both
// 499 and 1000 give 8. Coins fly as their own kind, and coal has no flyover. The names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdSlotFlyoverTest,
    testing::Values(FlyoverCase{"Gems250", Currency::Hard(250), {Kind::HardCurrency, 6}},
                    FlyoverCase{"Gems1000", Currency::Hard(1000), {Kind::HardCurrency, 8}},
                    FlyoverCase{"Gems50", Currency::Hard(50), {Kind::HardCurrency, 4}},
                    FlyoverCase{"Gems499", Currency::Hard(499), {Kind::HardCurrency, 8}},
                    FlyoverCase{"Coins", Currency::Soft(12345), {Kind::MultiSoftCurrency, 10}},
                    FlyoverCase{"Coal", Currency::Coal(7), {Kind::None, 0}}),
    [](const testing::TestParamInfo<FlyoverCase>& info) { return info.param.name; });

TEST_F(AdSlotScheduleTest, AWatchedDolphinOfferUnlocksAtOnceIsSavedAndRestoredAtTheNextStart)
{
    Start({Animal("Dolphin", GuiAdSlotAnimalUnlock::DOLPHIN)});
    ASSERT_EQ(Prepared(), "Dolphin");
    EXPECT_EQ(AdSlotSchedule::PlacementFor(m_Schedule->PreparedItem()), EAdsPlacement::AdSlotFeatureUnlock);
    // For a player who still sees ads the button only opens the popup; the show waits for the
    // popup's own button.
    m_Schedule->OnUnlock();
    EXPECT_EQ(m_View.log.back(), "popup:dolphin");
    EXPECT_TRUE(m_Services.shows.empty());
    m_View.popupAds();
    m_Services.Answer(true);
    EXPECT_TRUE(m_Services.unlocks.SeaAnimalUnlocked());
    // The world's flag is set by the answer itself, before any explicit Save, so the unlock
    // survives if the game ends right away.
    EXPECT_TRUE(m_World.SeaAnimalUnlocked);
    EXPECT_FALSE(m_World.BirdUnlocked);
    EXPECT_TRUE(m_Services.claims.empty());
    ASSERT_EQ(m_World.AdSlotItems.size(), 1u);
    EXPECT_EQ(m_World.AdSlotItems[0].UID, "Dolphin");
    EXPECT_EQ(m_World.AdSlotItems[0].UseCount, 1);

    // Later runs, days later: the unlock starts false and comes back from the world record, and
    // the animal is not offered again.
    for (int run = 0; run < 2; ++run)
    {
        m_Services.unlocks = Ostrel::Game::GameUnlocks();
        // Two days would reset the count of an ordinary offer. An animal keeps its count of 1, or
        // it would be offered again.
        m_Services.Advance(86400.0 * 2);
        Start({Animal("Dolphin", GuiAdSlotAnimalUnlock::DOLPHIN)});
        EXPECT_TRUE(m_Services.unlocks.SeaAnimalUnlocked());
        EXPECT_EQ(Item(0).UseCount, 1);
        EXPECT_EQ(Prepared(), "");
        // Saving after a restore must write the unlock back as true; a schedule that saved before
        // restoring would erase it.
        m_Schedule->Save();
        EXPECT_TRUE(m_World.SeaAnimalUnlocked);
    }
}

TEST_F(AdSlotScheduleTest, AnAnimalTheGameAlreadyHasCountsAsUsedOnce)
{
    // The world has the flag but no record for the offer, so the use count of 1 must come from the
    // flag alone.
    m_World.BirdUnlocked = true;
    Start({Animal("Gull", GuiAdSlotAnimalUnlock::SEAGULL)});
    EXPECT_TRUE(m_Services.unlocks.BirdUnlocked());
    EXPECT_EQ(Item(0).UseCount, 1);
    EXPECT_EQ(Prepared(), "");
}

TEST_F(AdSlotScheduleTest, TheUnlockButtonOfAnAdFreePlayerGoesStraightToTheAd)
{
    m_Services.adsRemoved = true;
    Start({Animal("Gull", GuiAdSlotAnimalUnlock::SEAGULL)});
    m_View.Take();
    m_Schedule->OnUnlock();
    // No popup entry: with ads removed, the popup is skipped. The request still goes through
    // ShowRewardedVideo, and the unlock waits for its answer as usual.
    EXPECT_EQ(m_View.Take(), (Strings{"pressed"}));
    EXPECT_EQ(m_Services.shows, (std::vector<EAdsPlacement>{EAdsPlacement::AdSlotFeatureUnlock}));
    m_Services.Answer(true);
    EXPECT_TRUE(m_Services.unlocks.BirdUnlocked());
    EXPECT_TRUE(m_World.BirdUnlocked);
}

TEST_F(AdSlotScheduleTest, TheBirdOfferOpensTheBirdPopup)
{
    Start({Animal("Gull", GuiAdSlotAnimalUnlock::SEAGULL)});
    m_Schedule->OnUnlock();
    EXPECT_EQ(m_View.log.back(), "popup:bird");
    EXPECT_EQ(AdSlotSchedule::AnimalLabelTextID(GuiAdSlotAnimalUnlock::SEAGULL), 20000030);
    EXPECT_EQ(AdSlotSchedule::AnimalLabelTextID(GuiAdSlotAnimalUnlock::DOLPHIN), 20000025);
}

TEST_F(AdSlotScheduleTest, EachOfferKindAsksForItsPlacement)
{
    GuiAdSlotDefinition booster = Ordinary("Booster");
    // The gems from Ordinary must go first, or the offer would carry a currency as well and no
    // longer test the booster alone. The production and fame offers are cleared for the same
    // reason.
    booster.Reward = {};
    booster.Reward.Booster = Ostrel::Shared::SettingsID("Booster.Speed");
    GuiAdSlotDefinition production = Ordinary("Production");
    production.Reward = {};
    production.Reward.PortProduction = 300.0f;
    GuiAdSlotDefinition fame = Ordinary("Fame");
    fame.Reward = {};
    fame.Reward.Fame = 5;
    const std::vector<std::pair<GuiAdSlotDefinition, EAdsPlacement>> cases = {
        {Ordinary("Gems"), EAdsPlacement::AdSlotDiamonds},
        {production, EAdsPlacement::AdSlotDiamonds},
        {booster, EAdsPlacement::AdSlotBooster},
        {fame, EAdsPlacement::AdSlot},
        {Animal("Dolphin", GuiAdSlotAnimalUnlock::DOLPHIN), EAdsPlacement::AdSlotFeatureUnlock},
    };
    for (const auto& [definition, placement] : cases)
    {
        const AdSlotRealItem item(definition);
        EXPECT_EQ(AdSlotSchedule::PlacementFor(&item), placement) << definition.UID;
    }
    // A null item is allowed and gives the general placement, the same as a reward without a
    // placement of its own, such as fame.
    EXPECT_EQ(AdSlotSchedule::PlacementFor(nullptr), EAdsPlacement::AdSlot);
}

TEST_F(AdSlotScheduleTest, SavedUsesAreFoundByUidAndWrittenBackInDefinitionOrder)
{
    Ostrel::Game::AdSlotItem saved;
    saved.UID = "B";
    saved.UseCount = 2;
    saved.LastUsed = m_Services.local;
    saved.BlockedUntil = m_Services.utc.AddSeconds(500.0);
    Ostrel::Game::AdSlotItem stale;
    stale.UID = "Gone";
    Ostrel::Game::AdSlotItem second = saved;
    second.UseCount = 9;
    // The list holds a record without a definition and two for "B". The first match wins, so the
    // count becomes 2 and not 9.
    m_World.AdSlotItems = {stale, saved, second};
    m_World.AdSlotBlockedUntil = m_Services.utc.AddSeconds(40.0);
    Start({Ordinary("A", 10, 5), Ordinary("B", 10, 5)});
    EXPECT_EQ(Item(1).UseCount, 2);
    EXPECT_EQ(Item(1).BlockedUntil, saved.BlockedUntil);
    EXPECT_EQ(m_Schedule->GenericBlockedUntil(), m_World.AdSlotBlockedUntil);
    // The ordinary block holds: nothing is chosen yet.
    EXPECT_EQ(Prepared(), "");
    // Saving rebuilds the list from the definitions: "Gone" and the duplicate disappear, and A
    // gets a record although it was never used.
    m_Schedule->Save();
    ASSERT_EQ(m_World.AdSlotItems.size(), 2u);
    EXPECT_EQ(m_World.AdSlotItems[0].UID, "A");
    EXPECT_EQ(m_World.AdSlotItems[1].UID, "B");
    EXPECT_EQ(m_World.AdSlotItems[1].UseCount, 2);
    EXPECT_EQ(m_World.AdSlotItems[1].BlockedUntil, saved.BlockedUntil);
}

TEST_F(AdSlotScheduleTest, OffersAreChosenAtStartAfterThreeSecondsThenEveryTenSeconds)
{
    m_Services.available = false;
    Start({Ordinary("A")});
    EXPECT_EQ(m_Services.availabilityChecks, 1);
    // 11 frames make 2.75 s, one short of the first interval. The next choice comes at 3 s and the
    // one after it at 13 s, so the ten seconds count from the previous choice.
    Run(2.75);
    EXPECT_EQ(m_Services.availabilityChecks, 1);
    Run(0.25);
    EXPECT_EQ(m_Services.availabilityChecks, 2);
    Run(9.75);
    EXPECT_EQ(m_Services.availabilityChecks, 2);
    Run(0.25);
    EXPECT_EQ(m_Services.availabilityChecks, 3);
}

TEST_F(AdSlotScheduleTest, AnAnswerAfterTheGameIsDoneChangesNothing)
{
    Start({Ordinary("A")});
    m_Schedule->OnAds();
    m_Schedule->GameDone();
    // The ad service still holds the callback after the end of the game, so the callback must
    // notice this and neither count nor pay.
    m_Services.Answer(true);
    EXPECT_EQ(Item(0).UseCount, 0);
    EXPECT_TRUE(m_Services.claims.empty());
}

// ---- the ad buttons -------------------------------------------------------------------------------

using Ostrel::Game::AdsButtonState;
using Caption = AdsButtonState::Caption;

TEST(AdsButtonStateTest, TheCaptionFollowsTheAdsFiveTimesASecond)
{
    bool available = false;
    bool ready = false;
    AdsButtonState button([&] { return available; }, [&] { return ready; });
    button.TakeTemplateCaption(40000001, "");
    button.Update(0.1f);
    // Two steps of 0.1 s are needed to reach the polling interval of 0.2 s, so the first shows no
    // caption yet and the version stays 0.
    EXPECT_EQ(button.CaptionVersion(), 0u);
    button.Update(0.1f);
    EXPECT_EQ(button.ShownCaption(), (Caption{30001000, ""}));
    EXPECT_FALSE(button.Interactable());
    available = true;
    button.Update(0.2f);
    // Available but not ready has a caption of its own; the template's caption returns only once a
    // video is ready.
    EXPECT_EQ(button.ShownCaption(), (Caption{30001010, ""}));
    EXPECT_FALSE(button.AdsReady());
    ready = true;
    button.Update(0.2f);
    EXPECT_EQ(button.ShownCaption(), (Caption{40000001, ""}));
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(button.AdsReady());
    // Polling off: nothing changes any more.
    button.DisableAdsChecking();
    ready = false;
    button.Update(1.0f);
    EXPECT_TRUE(button.AdsReady());
}

TEST(AdsButtonStateTest, ALiteralCaptionWaitsForAReadyAdAndIsCheckedInTheNextFrame)
{
    bool ready = false;
    AdsButtonState button([] { return true; }, [&] { return ready; });
    button.DisableAdsChecking();
    // The text is remembered but not shown while no ad is ready. It forces one check in the next
    // frame, even with polling off and after only 0.016 s.
    button.SetText("Watch");
    EXPECT_EQ(button.CaptionVersion(), 0u);
    ready = true;
    button.Update(0.016f);
    // A literal caption carries the ID -1, which tells it from a caption looked up by text ID.
    EXPECT_EQ(button.ShownCaption(), (Caption{-1, "Watch"}));
    // Ready now: a new caption shows at once.
    button.SetText(40000002);
    EXPECT_EQ(button.ShownCaption(), (Caption{40000002, ""}));
    // A template caption no longer replaces what a caller set.
    button.TakeTemplateCaption(7, "x");
    button.SetOriginalText();
    EXPECT_EQ(button.ShownCaption(), (Caption{40000002, ""}));
}

class AdsButtonWithManagerTest : public PluginsFixture
{
protected:
    // The service must be installed before the manager starts, since Initialize sets up whichever
    // service is installed then.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        auto service = std::make_shared<Engine::LocalAds>();
        Engine::LocalAds::Options options;
        options.Available = false;
        service->SetOptions(options);
        Engine::AdsService::Install(service);
        Ostrel::Game::AdsManager::Initialize();
    }
};

TEST_F(AdsButtonWithManagerTest, InTheGracePeriodWithNothingLoadedTheButtonSaysNotReadyThenNoAd)
{
    // Built without callbacks, the button asks the ads manager. During its grace period the
    // manager reports a video as available though none is ready, hence the "not ready" caption;
    // after 10 s it becomes "no ad".
    AdsButtonState button;
    button.Update(0.2f);
    EXPECT_EQ(button.ShownCaption(), (Caption{30001010, ""}));
    EXPECT_FALSE(button.Interactable());
    Ostrel::Game::AdsManager::Update(10.0f);
    button.Update(0.2f);
    EXPECT_EQ(button.ShownCaption(), (Caption{30001000, ""}));
}

TEST(AdIconReplacerStateTest, TheIconChangesOnceAfterAdRemovalAndNeverBack)
{
    Ostrel::Game::AdIconReplacerState replacer;
    EXPECT_FALSE(replacer.UpdateStatus(false));
    // The result is true only in the call that changes the icon, so a caller can swap the image
    // exactly once. A later false status is ignored.
    EXPECT_TRUE(replacer.UpdateStatus(true));
    EXPECT_FALSE(replacer.UpdateStatus(true));
    EXPECT_FALSE(replacer.UpdateStatus(false));
    EXPECT_EQ(Ostrel::Game::AdIconReplacerState::ADS_REMOVED_TEXT_ID, 20100405);
}

} // namespace
