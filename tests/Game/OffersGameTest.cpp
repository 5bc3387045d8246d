// The limited offers over the running first town on the local store, played by taps through the
// real input and drawn headless through the window's drawing path on a 540 x 960 screen: the first
// bundle starting on its schedule with its popup and countdown, dismissed, shown again once after
// a restart, bought, and expiring from the HUD's column; the other popup kinds; a refused purchase
// and the offline price. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS
// set (to the source folder's docs/screens), there too.
#include "ScriptedPlayer.h"

#include "Features/Offers/GuiOfferButton.h"
#include "Features/Offers/GuiOfferPopup.h"
#include "Features/Offers/GuiOffers.h"
#include "Features/Offers/Offers.h"
#include "Features/Race/RacePart.h"
#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/IAPManager.h"
#include "Features/Shop/ShopPopups.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/LocalStore.h"
#include "engine/Platform/Network.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

// Looked for in the drawn frames: the green in the popup's buy button, the cream in the column of
// offer buttons.
constexpr uint32_t GREEN_BUTTON = 0x7cc26b;
constexpr uint32_t BUTTON_CREAM = 0xfff4dc;

// A test calls Play first, waits for a popup with Until, then taps and compares gems, purchase
// counts and the offer's run with what they were before.
class OffersGameTest : public ScriptedPlayerFixture
{
protected:
    void SetUp() override
    {
        ScriptedPlayerFixture::SetUp();
        // The lambda is kept and applied to the subsystems of a game built later, so it has to be
        // set before Play starts one.
        AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"Offers"}); };
        SkipIntro();
    }
    static void Network(bool online)
    {
        Engine::Network::Install(std::make_shared<Engine::DesktopNetwork>(Engine::DesktopNetwork::Options{
            online ? Engine::ConnectivityMode::Online : Engine::ConnectivityMode::Offline}));
    }
    // The game running with the shop unlocked after playTime seconds of play, its store ready.
    void Play(double playTime, const Engine::LocalStore::Options& store = {}, bool online = true)
    {
        // Network and store are installed before the game starts, so it finds both from its first
        // frame.
        Network(online);
        Engine::StoreService::Install(std::make_shared<Engine::LocalStore>(store));
        StartAndRun();
        GameServices::Unlocks().SetShopUnlocked(true);
        ::Statistics& global = Ostrel::Game::Game::User()->Get<UserStatistics>()->Global();
        // The counter is moved by the difference: at 5 s, a playTime of 700 adds 695. After a
        // restart this also takes in whatever time the save already holds.
        global.GameplayTime.Add(playTime - global.GameplayTime.Value());
        // Waits at most 300 frames for the connection and the store. Offline the loop is skipped,
        // as the wait could not be met.
        for (int32_t i = 0; i < 300 && online && !(OnlineStatus::Value() && IAPManager::IsAvailable()); ++i)
            Frame();
    }
    // Frames (a tenth of a second each) until a screen of the class is on top, at most seconds.
    template <class Screen>
    Screen* Until(double seconds)
    {
        // 8 seconds make at most 80 frames, and none run if the screen is already on top. A
        // timeout gives null, so callers check the result.
        for (int32_t i = 0; i < int32_t(seconds * 10.0) && Top<Screen>() == nullptr; ++i)
            Frame(0.1);
        return Top<Screen>();
    }
    template <class Screen>
    static Screen* Top()
    {
        // Null both when no screen is open and when the top one is of another class.
        return dynamic_cast<Screen*>(Main().Top());
    }
    static UserData& Data() { return *Ostrel::Game::Game::User()->Get<UserData>(); }
    // Converted to a whole number so that tests can compare balances exactly.
    static int64_t Gems() { return static_cast<int64_t>(Data().HardCurrency().Amount().ToDouble()); }
    static const UserShopData::LimitedOffer* Run(const Ostrel::Shared::SettingsID& id)
    {
        // Points into the current user's shop data, so it is fetched anew after a restart instead
        // of being kept.
        return Data().Shop().GetLimitedOffer(id.ToString());
    }
    static GuiOffers& Column()
    {
        auto* column =
            Main().Hud().ActionBar->GetParts().OffersObject->GetComponentInChildren<GuiOffers>(true);
        EXPECT_NE(column, nullptr);
        return *column;
    }
    // Counts from 0, while the names used for taps count from 1: Slot(1) is the button tapped as
    // "Offer 2". An index past the end throws.
    static GuiOfferButton& Slot(size_t index) { return *Column().Slots().at(index); }
    static std::vector<std::string> Shown()
    {
        // Keeps the column's order, so a comparison with a list checks the order of the offers
        // too.
        std::vector<std::string> ids;
        for (const IAPSettings* product : Column().Selection())
            ids.push_back(product->ID.ToString());
        return ids;
    }
};

// Follows one run of the offer through two runs of the game. Its end time, saved across the
// restart, is what ties the two halves together.
TEST_F(OffersGameTest, TheFirstBundleStartsShowsItsPopupReturnsAfterARestartAndIsBoughtOnce)
{
    Play(700.0);
    auto* popup = Until<GuiOfferPopup_SailorBundle>(8.0);
    ASSERT_NE(popup, nullptr) << "the first check 6 s after the start opens offer 1";
    const UserShopData::LimitedOffer* run = Run(IAPSettings::LIMITED_OFFER_O1);
    ASSERT_NE(run, nullptr);
    // Copied by value, because the user data that run points into does not outlast the restart.
    const Ostrel::Shared::DateTime end = run->End;
    const GuiOfferPopup::Parts& parts = popup->GetParts();
    EXPECT_EQ(parts.OfferPurchaseValue->Text(), "4x");
    EXPECT_EQ(parts.Price->Text(), "$1.99");
    EXPECT_TRUE(parts.HardCurrency->ActiveSelf());
    EXPECT_TRUE(parts.SoftCurrency->ActiveSelf());
    EXPECT_TRUE(parts.Booster->ActiveSelf());
    EXPECT_EQ(parts.HardCurrencyAmount->Text(), "300");
    EXPECT_EQ(popup->Rewards().size(), 3u);
    // The remaining time is rounded down to whole seconds as the label shows it: 7199.6 s left
    // reads as 7199.
    EXPECT_EQ(parts.OfferTimer->Text(), Ostrel::Shared::DateTimeLocalization::ToTimeString(
                                            std::floor((end - CachedDateTime::Now()).TotalSeconds()), false));
    Frames(5);
    const Engine::PixelImage picture = Draw("offer-sailor-bundle");
    EXPECT_GT(Count(picture, 100, 700, 440, 900, GREEN_BUTTON), 4000) << "the buy button";

    ASSERT_TRUE(TapShown("Close", 1.0 / 30.0, "GuiOfferPopup_SailorBundle")) << Describe();
    Frames(5);
    EXPECT_EQ(Main().Top(), nullptr);
    // The column refreshes within its period: offer 1 with its countdown (the free chest first).
    Frames(110, 0.1);
    // Eleven seconds of frames have passed since the popup closed, enough for the column to
    // refresh.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"IAP.FreeChest", "IAP.LimitedOffer_01"}));
    // 7000 s is 1 h 56 min 40 s, so the countdown must still contain hours, which the next check
    // looks for.
    EXPECT_GT(Slot(1).RemainingTime(), 7000.0);
    EXPECT_NE(Slot(1).GetParts().Text->Text().find("h"), std::string::npos)
        << Slot(1).GetParts().Text->Text();
    const Engine::PixelImage column = Draw("offers-column");
    EXPECT_GT(Count(column, 0, 620, 240, 960, BUTTON_CREAM, 10), 3000) << "two offer buttons";
    // Twelve more seconds, longer than the wait that brought the popup up the first time.
    Frames(120, 0.1);
    EXPECT_EQ(Top<GuiOfferPopup_SailorBundle>(), nullptr) << "a popup shows once per run of the game";

    // A tap on the offer's button opens the shop.
    ASSERT_TRUE(TapShown("Offer 2")) << Describe();
    Frames(10);
    EXPECT_NE(Top<GuiIAPShopScreen>(), nullptr);
    Main().Top()->Close();
    Frames(10);

    Quit();
    Restart();
    // The parts and the shipped screens are chosen again for the new game, as SetUp did for the
    // first.
    AdjustParts = [](GameSubsystems& subsystems) { UseShipped(subsystems, {"Offers"}); };
    PlayWithShippedScreens(Parts);
    // Later than the first run can have reached from its 700 s, so the play time is not set back.
    Play(760.0);
    popup = Until<GuiOfferPopup_SailorBundle>(8.0);
    ASSERT_NE(popup, nullptr) << "the running offer shows again once after a restart";
    // A new run would have a later end. The second of tolerance leaves room for rounding in the
    // save.
    EXPECT_NEAR((Run(IAPSettings::LIMITED_OFFER_O1)->End - end).TotalSeconds(), 0.0, 1.0) << "the same run";

    const int64_t gems = Gems();
    ASSERT_TRUE(TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_SailorBundle")) << Describe();
    // A second tap straight after the first must not buy again. Its result is ignored, because the
    // popup may already be gone.
    TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_SailorBundle");
    Frames(10);
    EXPECT_EQ(Gems(), gems + 300) << "granted once";
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.LimitedOffer_01"), 1);
    EXPECT_NE(Top<GuiPurchaseDonePopup>(), nullptr);
    // A purchase closes the run early: its end is no longer in the future, although the countdown
    // had almost two hours left.
    EXPECT_FALSE(Run(IAPSettings::LIMITED_OFFER_O1)->End > CachedDateTime::Now())
        << "ends with its first buy";
}

// Shortens the run by hand instead of playing through two hours, then watches the button between
// two refreshes of the column.
TEST_F(OffersGameTest, AnOfferThatRunsOutLeavesTheColumn)
{
    Play(700.0);
    ASSERT_NE(Until<GuiOfferPopup_SailorBundle>(8.0), nullptr);
    Main().Top()->Close();
    Frames(110, 0.1);
    ASSERT_EQ(Shown().size(), 2u);
    // Three seconds left at a refresh: the countdown shows zero until the next refresh removes it.
    const_cast<UserShopData::LimitedOffer*>(Run(IAPSettings::LIMITED_OFFER_O1))->End =
        CachedDateTime::Now().AddSeconds(3.0);
    for (int32_t i = 0; i < 12; ++i)
        GuiOffers::ForceUpdate();
    Frames(2, 0.1);
    EXPECT_LE(Slot(1).RemainingTime(), 3.0);
    // Four seconds pass with at most three left, so the end is behind the clock and the remaining
    // time must stop at zero instead of going negative.
    Frames(40, 0.1);
    EXPECT_EQ(Slot(1).RemainingTime(), 0.0);
    EXPECT_TRUE(Slot(1).GetGameObject().ActiveSelf()) << "until the refresh";
    // Ten seconds, enough to reach the column's next refresh.
    Frames(100, 0.1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"IAP.FreeChest"});
    // The slot object stays in the list and is only switched off, so it can still be read here.
    EXPECT_FALSE(Slot(1).GetGameObject().ActiveSelf());
}

// The popups are asked for directly, so the play time need not reach the start of any offer.
TEST_F(OffersGameTest, TheOtherPopupKindsShowTheirContents)
{
    Play(100.0);
    Frames(5);
    Offers* offers = Offers::Instance();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(offers->ShowVIP(true));
    Frames(10);
    auto* vip = Top<GuiOfferPopup_VIP>();
    ASSERT_NE(vip, nullptr);
    EXPECT_NE(vip->GetParts().OfferDescription->Text().find("30 days"), std::string::npos)
        << vip->GetParts().OfferDescription->Text();
    Draw("offer-vip");
    // Each popup is closed before the next is asked for, so that Top finds the new one and not a
    // leftover.
    Main().Top()->Close();
    Frames(5);

    ASSERT_TRUE(offers->ShowHMSVictory(true));
    Frames(10);
    auto* ship = Top<GuiOfferPopup_HMSVictory>();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetParts().OfferPurchaseValue->Text(), "80%");
    EXPECT_TRUE(ship->GetParts().BonusMoney->ActiveSelf()) << "the ship's income bonus";
    EXPECT_TRUE(ship->GetParts().BonusFame->ActiveSelf());
    // rfind with position 0 only matches at the very start, so this checks that the text begins
    // with a plus sign.
    EXPECT_EQ(ship->GetParts().BonusMoneyValue->Text().rfind("+", 0), 0u)
        << ship->GetParts().BonusMoneyValue->Text();
    Draw("offer-ship-bundle");
    Main().Top()->Close();
    Frames(5);

    ASSERT_TRUE(offers->ShowExplorationPack(true));
    Frames(10);
    auto* pack = Top<GuiOfferPopup_ExplorationPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetParts().OfferPurchaseValue->Text(), "83%");
    EXPECT_TRUE(pack->GetParts().BonusMoney->ActiveSelf()) << "the average of its three ships";
    Draw("offer-exploration-pack");
}

TEST_F(OffersGameTest, TheVIPPassBoughtFromItsPopupExtendsTheStatusOnceAndGrantsItsGemsOnce)
{
    Play(2000.0);
    auto* popup = Until<GuiOfferPopup_VIP>(8.0);
    ASSERT_NE(popup, nullptr) << "the automatic VIP popup of a player who is not VIP";
    const int64_t gems = Gems();
    ASSERT_TRUE(TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_VIP")) << Describe();
    Frames(10);
    EXPECT_TRUE(Data().IsVIP());
    // 86400 seconds make a day. The tolerance of 0.01 day is about 14 minutes, far more than the
    // frames take, while a second pass would give 60 days.
    const double days = (Data().VIPEndDate() - CachedDateTime::Now()).TotalSeconds() / 86400.0;
    EXPECT_NEAR(days, 30.0, 0.01) << "one pass, not two";
    EXPECT_EQ(Gems(), gems + 100);
    // The purchase popup is closed first; left on top, it would hide a returning VIP popup from
    // the check below.
    ASSERT_TRUE(TapShown("Ok", 1.0 / 30.0, "GuiPurchaseDonePopup")) << Describe();
    // Later checks leave a VIP player alone; the column drops the pass.
    Frames(250, 0.1);
    // 25 seconds of frames, against the 8 allowed for the first popup.
    EXPECT_EQ(Top<GuiOfferPopup_VIP>(), nullptr);
    for (const std::string& id : Shown())
        EXPECT_NE(id, "IAP.VIP");
}

// The store is told to fail before the game starts; the purchase then has to leave gems, count and
// run as they were.
TEST_F(OffersGameTest, ARefusedPurchaseGrantsNothingAndShowsTheFailure)
{
    Engine::LocalStore::Options store;
    store.Fail = true;
    Play(700.0, store);
    ASSERT_NE(Until<GuiOfferPopup_SailorBundle>(8.0), nullptr);
    const int64_t gems = Gems();
    ASSERT_TRUE(TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_SailorBundle")) << Describe();
    Frames(10);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.LimitedOffer_01"), 0);
    EXPECT_NE(Top<GuiGenericPopup>(), nullptr);
    // Unlike a successful purchase, a refused one must not end the run.
    EXPECT_TRUE(Run(IAPSettings::LIMITED_OFFER_O1)->End > CachedDateTime::Now()) << "the offer goes on";
}

// Goes through the same popup twice, first closing the confirmation and then accepting it, so the
// second pass also shows that declining left the offer usable.
TEST_F(OffersGameTest, AGemPricedOfferDeclinedGrantsNothingAndConfirmedIsPaidAndGrantedOnce)
{
    // The settings are loaded afresh for every test.
    GameSettings::Instance()->IAP->Get(IAPSettings::LIMITED_OFFER_O1)->InGamePrice =
        Currency::Hard(LargeNumber(20.0));
    // The price is replaced before the game starts, so the popup shows 20 where the store's price
    // would stand.
    Play(700.0);
    auto* popup = Until<GuiOfferPopup_SailorBundle>(8.0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetParts().Price->Text(), "20");
    const int64_t gems = Gems();
    ASSERT_TRUE(TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_SailorBundle")) << Describe();
    Frames(5);
    // A price in gems asks for confirmation first; nothing is spent by the tap on Buy alone.
    ASSERT_NE(Top<SpendGemConfirmPopup>(), nullptr);
    Main().Top()->Close();
    Frames(5);
    EXPECT_EQ(Gems(), gems) << "declined: nothing spent, nothing granted";
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.LimitedOffer_01"), 0);
    EXPECT_NE(Top<GuiOfferPopup_SailorBundle>(), nullptr) << "the popup stays open";

    ASSERT_TRUE(TapShown("Buy", 1.0 / 30.0, "GuiOfferPopup_SailorBundle")) << Describe();
    Frames(5);
    ASSERT_TRUE(TapShown("Confirm")) << Describe();
    Frames(5);
    // Paid once and granted once: 500 gems become 780. Paying twice would leave 760, granting
    // twice 1080.
    EXPECT_EQ(Gems(), gems - 20 + 300);
    EXPECT_EQ(Data().Shop().GetPurchasesCount("IAP.LimitedOffer_01"), 1);
    EXPECT_EQ(Top<GuiOfferPopup_SailorBundle>(), nullptr);
}

// A mini-game that owns the screen throughout.
class RunningMiniGame final : public IMiniGames
{
public:
    // Never turns false, so the offers get no free moment during the test.
    bool Running() const override { return true; }
};

TEST_F(OffersGameTest, NoOfferStartsWhileAMiniGameOwnsTheScreen)
{
    // Replaces the lambda from SetUp entirely, so the shipped offers have to be named again beside
    // the mini-game's replacement.
    AdjustParts = [](GameSubsystems& subsystems)
    {
        UseShipped(subsystems, {"Offers"});
        subsystems.Replace("MiniGames",
                           [](const GamePartContext&) { return std::make_unique<RunningMiniGame>(); });
    };
    PlayWithShippedScreens(Parts);
    Play(700.0);
    // 30 seconds, well past the 8 in which the other tests see the popup with the same play time.
    Frames(300, 0.1);
    EXPECT_EQ(Main().Top(), nullptr);
    // Not even a run may be recorded; a run started without its popup would use up its time
    // unseen.
    EXPECT_TRUE(Data().Shop().LimitedOffers().empty());
}

// The popup still opens without a connection; only buying is blocked.
TEST_F(OffersGameTest, OfflineTheBuyButtonIsDisabled)
{
    Play(700.0, {}, false);
    auto* popup = Until<GuiOfferPopup_SailorBundle>(8.0);
    ASSERT_NE(popup, nullptr);
    // Compared by text ID, not by wording, so the check does not depend on the language.
    EXPECT_EQ(popup->GetParts().Price->ID(), 20700012);
    EXPECT_FALSE(popup->GetParts().BuyButton->Interactable());
}

} // namespace
} // namespace GameTests
