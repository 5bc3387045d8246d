// The shop's screens and the spend flow over the real shop: the gem confirmation (its default text,
// a decline, the back key), a game-currency product bought, a real-money gem pack bought with its
// flyovers and the done popup, the not-enough offer (the pack it chooses, a closed offer, a pack
// smaller than what is missing by the time it arrives) and the shop without a store.
#include "ShopFixture.h"

#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Application.h"
#include "engine/Gui/Button.h"

#include <gtest/gtest.h>
#include <optional>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

class ShopScreensTest : public ShopFixture
{
protected:
    // Starts a spend; the result lands in Result.
    void Spend(double gems, std::string_view text = {})
    {
        // Cleared first so that the result of an earlier spend cannot pass for the answer to this
        // one.
        Result.reset();
        TradeUtils::TryBuy(Currency::Hard(LargeNumber(gems)), text, "Test.Spend",
                           [this](EPurchaseResult result) { Result = result; });
    }
    // Looks at the top screen alone, so it is null when there is no confirmation or when another
    // screen covers it.
    SpendGemConfirmPopup* Confirmation() const { return dynamic_cast<SpendGemConfirmPopup*>(Main->Top()); }
    // The key press is followed by one frame so that the screens have handled it before the test
    // goes on.
    void PressBack()
    {
        Engine::Application::PressBackKey();
        Frame();
    }
    // The most flyovers in the air at once over the frames.
    int32_t MostFlyovers(int32_t frames)
    {
        // Flyovers disappear when they land, so the count is taken after every frame and the peak
        // is kept; a single look at the end could miss them all.
        int32_t most = 0;
        for (int32_t i = 0; i < frames; ++i)
        {
            Frame();
            most = std::max(most, Main->Flyovers()->ActiveCount());
        }
        return most;
    }
    // Counts the recorded earn events whose first text is the source. It tells how often currency
    // was credited from there, not how much.
    int32_t EarnedFrom(std::string_view source) const
    {
        int32_t count = 0;
        for (const auto& event : Recorded->EventsNamed("EarnCurrency"))
            count += event.Text1 == source ? 1 : 0;
        return count;
    }

    // Empty while the spend is still open. Comparing it with a result fails on an empty value, so
    // such a check also proves that the callback ran.
    std::optional<EPurchaseResult> Result;
};

TEST_F(ShopScreensTest, TheGemConfirmationAsksWithItsDefaultTextAndADeclineSpendsNothing)
{
    StartShop();
    SetGems(50);
    Spend(10);
    ASSERT_NE(Confirmation(), nullptr);
    // No text was given, so the popup falls back to its own localized text, checked by id. The
    // second spend passes a text and that one is shown instead.
    EXPECT_EQ(Confirmation()->GetParts().PopupText->ID(), 20400304);
    EXPECT_EQ(Confirmation()->GetParts().GemAmount->Text(), "10");
    // The question is still open: neither an answer nor a payment may happen before a button is
    // pressed.
    EXPECT_FALSE(Result);
    Confirmation()->GetParts().CloseButton->OnClick.Invoke();
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotConfirmed);
    EXPECT_EQ(Gems(), 50);
    Spend(10, "Really?");
    EXPECT_EQ(Confirmation()->GetParts().PopupText->Text(), "Really?");
    Confirmation()->GetParts().ConfirmButton->OnClick.Invoke();
    EXPECT_EQ(Result, EPurchaseResult::Success);
    EXPECT_EQ(Gems(), 40);
}

TEST_F(ShopScreensTest, TheBackKeyOnAConfirmationIsADecline)
{
    StartShop();
    SetGems(50);
    Spend(10);
    ASSERT_NE(Confirmation(), nullptr);
    PressBack();
    // The confirmation must close as well as answer; otherwise it would stay open over a spend
    // that has already ended.
    EXPECT_EQ(Main->Top(), nullptr);
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotConfirmed);
    EXPECT_EQ(Gems(), 50);
}

TEST_F(ShopScreensTest, CoinsBoughtWithGemsAfterTheConfirmation)
{
    StartShop();
    SetGems(50);
    GuiIAPShopScreen& shop = OpenShop();
    GuiShopItem* coins = Item(shop, "IAP.Coins_01");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->GetParts().BuyButton->Interactable());
    // Pressing the button opens the confirmation first; the coins and the gem payment wait for its
    // answer.
    coins->OnBuyButton();
    ASSERT_NE(Confirmation(), nullptr);
    // The shop supplies its own question here in place of the default text of a plain spend.
    EXPECT_EQ(Confirmation()->GetParts().PopupText->Text(), Ostrel::Shared::TextDatabase::Localize(10103001));
    Confirmation()->GetParts().ConfirmButton->OnClick.Invoke();
    // The product costs 20 gems: 50 before, 30 after.
    EXPECT_EQ(Gems(), 30);
    EXPECT_EQ(Bought("IAP.Coins_01"), 1);
    EXPECT_EQ(EarnedFrom("GuiIAPShopScreen"), 1);
    EXPECT_NE(dynamic_cast<GuiPurchaseDonePopup*>(Main->Top()), nullptr);
}

TEST_F(ShopScreensTest, AGemPackBoughtWithRealMoneyFliesItsGemsAndSaysThankYou)
{
    StartShop();
    GuiIAPShopScreen& shop = OpenShop();
    GuiShopItem* pack = Item(shop, "IAP.Gems_03");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetParts().BuyButtonText->Text(), "$9.99");
    pack->OnBuyButton();
    // Checked before a frame has run, since the store's answer ends this state. After the frames
    // below it must be off again, or the shop would stay covered.
    EXPECT_TRUE(shop.GetParts().PurchaseInProgress->ActiveSelf());
    // The frames cover both the store's answer and the flight of the gems. The bounds of 6 and 10
    // are the smallest and largest counts the rules tests expect for gems.
    const int32_t flyovers = MostFlyovers(40);
    EXPECT_GE(flyovers, 6);
    EXPECT_LE(flyovers, 10);
    EXPECT_EQ(Gems(), 1200);
    EXPECT_EQ(EarnedFrom("GuiIAPShopScreen"), 1);
    EXPECT_EQ(Bought("IAP.Gems_03"), 1);
    EXPECT_FALSE(shop.GetParts().PurchaseInProgress->ActiveSelf());
    EXPECT_NE(dynamic_cast<GuiPurchaseDonePopup*>(Main->Top()), nullptr);
}

TEST_F(ShopScreensTest, TheNotEnoughOfferBuysThePackThatCoversTheShortfallThenFinishesTheSpend)
{
    StartShop();
    SetGems(50);
    // With 50 gems in hand, 100 are missing. The pack of 80 is too small, so the offer picks the
    // pack of 500.
    Spend(150);
    auto* offer = dynamic_cast<GuiNotEnoughPopup*>(Main->Top());
    ASSERT_NE(offer, nullptr);
    // The offer opens the shop along with itself, which is why the shop can be found without the
    // test opening it.
    auto* shop = Main->FindScreen<GuiIAPShopScreen>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->FirstSufficientGemPack(), nullptr);
    EXPECT_EQ(shop->FirstSufficientGemPack()->Settings()->ID.ToString(), "IAP.Gems_02")
        << "500 > 100 missing";
    EXPECT_TRUE(shop->FirstSufficientGemPack()->Highlighted());
    offer->GetParts().Ok->OnClick.Invoke();
    // Gives the store time to complete the purchase, after which the waiting spend resumes and
    // asks for its confirmation.
    Frames(3);
    ASSERT_NE(Confirmation(), nullptr) << "the spend asks before it takes the gems";
    Confirmation()->GetParts().ConfirmButton->OnClick.Invoke();
    EXPECT_EQ(Result, EPurchaseResult::Success);
    // 50 gems plus the pack's 500, less the 150 spent.
    EXPECT_EQ(Gems(), 400);
    EXPECT_FALSE(IsOpen<GuiIAPShopScreen>()) << "the shop opened for it closed";
    EXPECT_FALSE(IsOpen<GuiNotEnoughPopup>());
    // Holds in two cases: there is no thank-you popup at all, or there is one and it is on top. It
    // fails when the popup lies hidden under another screen.
    EXPECT_EQ(dynamic_cast<GuiPurchaseDonePopup*>(Main->Top()), Main->FindScreen<GuiPurchaseDonePopup>());
}

TEST_F(ShopScreensTest, ClosingTheOfferReportsNotEnoughAndClosesTheShopOpenedForIt)
{
    StartShop();
    SetGems(50);
    Spend(150);
    auto* offer = dynamic_cast<GuiNotEnoughPopup*>(Main->Top());
    ASSERT_NE(offer, nullptr);
    offer->GetParts().CloseButton->OnClick.Invoke();
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotEnoughCurrency);
    // An empty stack shows that the shop opened for the offer has gone too, not just the popup.
    EXPECT_EQ(Main->Top(), nullptr);
    // The back key ends it the same way.
    Spend(150);
    ASSERT_NE(dynamic_cast<GuiNotEnoughPopup*>(Main->Top()), nullptr);
    PressBack();
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(Main->Top(), nullptr);
    EXPECT_EQ(Gems(), 50);
}

TEST_F(ShopScreensTest, APackSmallerThanTheShortfallByTheTimeItArrivesKeepsItsGemsAndSpendsNothing)
{
    // The delay leaves a gap between pressing the button and the store's answer, in which the
    // player's gems can change.
    StartShop({.DelayFrames = 5});
    SetGems(150);
    // 450 gems are missing at first, so the pack of 500 is chosen. Once the balance drops to 0 the
    // spend needs all 600, and the same pack no longer covers it.
    Spend(600);
    auto* offer = dynamic_cast<GuiNotEnoughPopup*>(Main->Top());
    ASSERT_NE(offer, nullptr);
    offer->GetParts().Ok->OnClick.Invoke();
    SetGems(0); // spent elsewhere while the store answers
    // Eight frames outlast the delay of five, so the purchase has arrived. The spend has to
    // compare the balance with its price again at that point instead of relying on the earlier
    // choice.
    Frames(8);
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(Gems(), 500) << "the pack's gems, nothing taken, never below zero";
}

TEST_F(ShopScreensTest, WithoutTheStoreTheRealMoneyButtonsAreDisabled)
{
    // The steps of StartShop are written out because it asserts that the store is available, which
    // must not be the case here.
    GoOnline();
    StartGame();
    StartStore({.RegistrationFails = true});
    SetGems(100);
    GuiIAPShopScreen& shop = OpenShop();
    GuiShopItem* pack = Item(shop, "IAP.Gems_01");
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->GetParts().BuyButton->Interactable());
    // With no price from the store the button shows a localized text instead.
    EXPECT_EQ(pack->GetParts().BuyButtonText->ID(), 20700012);
    EXPECT_TRUE(Item(shop, "IAP.Coins_01")->GetParts().BuyButton->Interactable()) << "affordable for gems";
    // Not-enough gems without a store: no offer.
    Spend(500);
    // Checked with no frame in between: the spend fails inside the call, since without a store
    // there is no pack to offer for the missing 400 gems.
    EXPECT_EQ(Result, EPurchaseResult::Failed_NotEnoughCurrency);
}

} // namespace
} // namespace FeaturesTests
