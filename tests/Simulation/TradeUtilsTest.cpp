/*
 * Runs TradeUtils::TryBuy against scripted purchase screens and checks the answer, the balance and
 * the recorded balance changes. A zero price succeeds at once, and coins and coal are settled
 * without a screen. Gems may pass through the shop when too few are held, then through a
 * confirmation, and the balance and the still-wanted check are looked at again just before the
 * removal. Tests set the balance and the script first, then buy; with AnswerLater on, the result
 * arrives only once AnswerPending is called.
 */
#include "Simulation/TradeUtils.h"

#include "SimFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace Ostrel::Game;

namespace
{

// Buy records the answer in the two members below, so a test can tell no answer, one answer and a
// repeated answer apart. The callback captures this, so pending answers must be delivered while
// the fixture is alive.
class TradeUtilsTest : public SimTests::SimFixture
{
protected:
    // Buys price for "Upgrade:DOCK.3"; the result once it came.
    void Buy(const Currency& price, std::string_view text = "", TradeUtils::StillWanted stillWanted = {})
    {
        TradeUtils::TryBuy(
            price, text, "Upgrade:DOCK.3",
            [this](EPurchaseResult result)
            {
                ++m_Answers;
                m_Result = result;
            },
            std::move(stillWanted));
    }

    // Empty until an answer came. It keeps the last answer across purchases, so a test that buys
    // several times resets it, or an old result could pass for the new one.
    std::optional<EPurchaseResult> m_Result;
    // Counts callback calls, since a second answer with the same result would not show in
    // m_Result.
    int32_t m_Answers = 0;
};

TEST_F(TradeUtilsTest, AZeroPriceOfAnyKindSucceedsWithoutConfirmation)
{
    // Even the Invalid kind succeeds at zero, while the same kind with an amount of 1 fails in the
    // test for missing coins. The price is therefore tested for zero before its kind matters.
    for (E_Currency kind : {E_Currency::Soft, E_Currency::Hard, E_Currency::Invalid, E_Currency::Coal})
    {
        SCOPED_TRACE(int32_t(kind));
        m_Result.reset();
        Buy(Currency(kind, LargeNumber::ZERO));
        EXPECT_EQ(m_Result, EPurchaseResult::Success);
    }
    EXPECT_TRUE(m_Purchases->ConfirmRequests.empty());
    EXPECT_TRUE(m_User->Changes().empty());
}

TEST_F(TradeUtilsTest, AnAffordablePriceIsRemovedNamingWhatWasBought)
{
    SetBalance(E_Currency::Soft, 500);
    Buy(Currency::Soft(LargeNumber(200)));
    EXPECT_EQ(m_Result, EPurchaseResult::Success);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(300));
    ASSERT_EQ(m_User->Changes().size(), 1u);
    EXPECT_EQ(m_User->Changes()[0].Text, "Upgrade:DOCK.3");
    EXPECT_TRUE(m_User->Changes()[0].Removed);
}

TEST_F(TradeUtilsTest, MissingCoinsCoalOrAnInvalidKindFailAtOnceWithoutTheShop)
{
    // One short of the price of 11 in both kinds.
    SetBalance(E_Currency::Soft, 10);
    SetBalance(E_Currency::Coal, 10);
    for (const Currency& price : {Currency::Soft(LargeNumber(11)), Currency::Coal(LargeNumber(11)),
                                  Currency(E_Currency::Invalid, LargeNumber(1))})
    {
        m_Result.reset();
        Buy(price);
        EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    }
    EXPECT_TRUE(m_Purchases->ShopRequests.empty());
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(10));
}

TEST_F(TradeUtilsTest, GemsAreAskedForWhenTheOptionIsOn)
{
    SetBalance(E_Currency::Hard, 50);
    // With the option off, the first 10 gems go without a question: 50 becomes 40. The second
    // purchase asks and leaves 30.
    m_Purchases->GemConfirmOption = false;
    Buy(Currency::Hard(LargeNumber(10)));
    EXPECT_EQ(m_Result, EPurchaseResult::Success);
    EXPECT_TRUE(m_Purchases->ConfirmRequests.empty());

    m_Purchases->GemConfirmOption = true;
    Buy(Currency::Hard(LargeNumber(10)), "Hire?");
    EXPECT_EQ(m_Result, EPurchaseResult::Success);
    ASSERT_EQ(m_Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(m_Purchases->ConfirmRequests[0].ConfirmationText, "Hire?");
    EXPECT_EQ(m_Purchases->ConfirmRequests[0].GemAmount, LargeNumber(10));
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(30));
}

TEST_F(TradeUtilsTest, DecliningTheConfirmationSpendsNothing)
{
    SetBalance(E_Currency::Hard, 50);
    m_Purchases->Confirm = false;
    Buy(Currency::Hard(LargeNumber(10)));
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotConfirmed);
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(50));
}

TEST_F(TradeUtilsTest, TheAnswerWaitsForTheScreen)
{
    SetBalance(E_Currency::Hard, 50);
    m_Purchases->AnswerLater = true;
    Buy(Currency::Hard(LargeNumber(10)));
    // Nothing may be reported while the popup is open; AnswerPending returns how many answers it
    // delivered, here the single confirmation.
    EXPECT_FALSE(m_Result.has_value());
    EXPECT_EQ(m_Purchases->AnswerPending(), 1u);
    EXPECT_EQ(m_Result, EPurchaseResult::Success);
}

TEST_F(TradeUtilsTest, MissingGemsOpenTheShopAndTheBoughtGemsAreStillConfirmed)
{
    SetBalance(E_Currency::Hard, 5);
    m_Purchases->GemPack = LargeNumber(100);
    Buy(Currency::Hard(LargeNumber(30)));
    ASSERT_EQ(m_Purchases->ShopRequests.size(), 1u);
    // The shop is told the whole price of 30, not the 25 gems that are missing.
    EXPECT_TRUE(m_Purchases->ShopRequests[0].Equals(Currency::Hard(LargeNumber(30))));
    EXPECT_EQ(m_Purchases->ConfirmRequests.size(), 1u);
    EXPECT_EQ(m_Result, EPurchaseResult::Success);
    // 5 held + 100 from the pack - 30 for the price = 75.
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(75));
}

TEST_F(TradeUtilsTest, TheShopPathFailsWhenDeclinedOfflineOrWithoutStore)
{
    SetBalance(E_Currency::Hard, 5);
    m_Purchases->GemPack = LargeNumber(100);
    // The shop opens but the player leaves without the pack, which makes the single shop request
    // counted at the end.
    m_Purchases->BuyGemPack = false;
    Buy(Currency::Hard(LargeNumber(30)));
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);

    m_Purchases->BuyGemPack = true;
    // Offline, and below without a store, the purchase fails before the shop is asked, so the
    // request count stays at 1.
    m_Purchases->Online = false;
    m_Result.reset();
    Buy(Currency::Hard(LargeNumber(30)));
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);

    m_Purchases->Online = true;
    m_Purchases->StoreAvailable = false;
    m_Result.reset();
    Buy(Currency::Hard(LargeNumber(30)));
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(m_Purchases->ShopRequests.size(), 1u);
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(5));
}

TEST_F(TradeUtilsTest, AShopWithNothingToOfferStillAnswers)
{
    SetBalance(E_Currency::Hard, 5);
    // An empty pack means the shop has nothing to sell. The request must still be answered, or the
    // caller would wait forever.
    m_Purchases->GemPack = LargeNumber::ZERO;
    Buy(Currency::Hard(LargeNumber(30)));
    EXPECT_EQ(m_Purchases->ShopRequests.size(), 1u);
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(m_Answers, 1);
}

TEST_F(TradeUtilsTest, TheBalanceIsCheckedAgainRightBeforeTheRemoval)
{
    SetBalance(E_Currency::Hard, 50);
    m_Purchases->AnswerLater = true;
    Buy(Currency::Hard(LargeNumber(40)));
    // The first check saw 50 for a price of 40 and let the popup open. Only a second check after
    // the answer notices that 20 is too little.
    SetBalance(E_Currency::Hard, 20); // spent elsewhere while the popup was open
    m_Purchases->AnswerPending();
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(20));
    EXPECT_TRUE(m_User->Changes().empty());
}

TEST_F(TradeUtilsTest, TwoPendingPurchasesNeverTakeTheBalanceBelowZero)
{
    SetBalance(E_Currency::Hard, 50);
    m_Purchases->AnswerLater = true;
    // Both purchases pass the first check because nothing is removed while the popups wait. The
    // first answer takes 50 down to 10, and the second then finds 10 < 40 and fails.
    Buy(Currency::Hard(LargeNumber(40)));
    Buy(Currency::Hard(LargeNumber(40)));
    m_Purchases->AnswerPending();
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(10));
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(m_Answers, 2);
}

TEST_F(TradeUtilsTest, PlayerDataReplacedWhileThePopupWasOpenSpendsNothing)
{
    SetBalance(E_Currency::Hard, 50);
    m_Purchases->AnswerLater = true;
    Buy(Currency::Hard(LargeNumber(10)));
    // The new balances could pay the 10 gems as well, yet the purchase fails: it belongs to the
    // balances it was started with and must not charge a different set.
    auto loaded = std::make_shared<UserBalances>();
    loaded->SetBalance(E_Currency::Hard, LargeNumber(50));
    GameServices::SetUser(loaded);
    m_Purchases->AnswerPending();
    EXPECT_EQ(m_Result, EPurchaseResult::Failed_NotEnoughCurrency);
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(50));
    EXPECT_EQ(loaded->Balance(E_Currency::Hard), LargeNumber(50));
}

// The still-wanted check is asked right before the removal on every path (coins at once, gems after
// the confirmation, gems after the shop); a "no" there removes nothing and reports NotConfirmed.
TEST_F(TradeUtilsTest, ThePurchaseIsDroppedWhenNoLongerWantedAtTheRemoval)
{
    // Balance is what the player holds before the purchase, and Wanted is what the check answers
    // at the moment of removal.
    struct Case
    {
        const char* Name;
        Currency Price;
        double Balance;
        bool Wanted;
        EPurchaseResult Expected;
        double BalanceAfter;
    };
    // A drop after the shop keeps the bought pack: 5 + 100 = 105 stays. The wanted purchase then
    // takes 30 off and ends at 75.
    const Case cases[] = {
        {"coins, wanted", Currency::Soft(LargeNumber(10)), 50, true, EPurchaseResult::Success, 40},
        {"coins, dropped", Currency::Soft(LargeNumber(10)), 50, false, EPurchaseResult::Failed_NotConfirmed,
         50},
        {"gems, dropped while confirming", Currency::Hard(LargeNumber(10)), 50, false,
         EPurchaseResult::Failed_NotConfirmed, 50},
        {"gems, dropped while in the shop", Currency::Hard(LargeNumber(30)), 5, false,
         EPurchaseResult::Failed_NotConfirmed, 105},
        {"gems via the shop, wanted", Currency::Hard(LargeNumber(30)), 5, true, EPurchaseResult::Success, 75},
    };
    m_Purchases->GemPack = LargeNumber(100);
    m_Purchases->AnswerLater = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const E_Currency kind = c.Price.Type();
        SetBalance(kind, c.Balance);
        m_Result.reset();
        // Coins are removed at once; for gems the answer changes while the screens wait.
        const bool screens = kind == E_Currency::Hard;
        // For gems it starts as true whatever the case says and gets the case's value only after
        // Buy returned. A check asked too early would see true and buy something the case drops.
        bool wanted = screens || c.Wanted;
        int32_t asked = 0;
        Buy(c.Price, "",
            [&]
            {
                ++asked;
                return wanted;
            });
        if (screens)
        {
            EXPECT_EQ(asked, 0) << "not asked before the screens answered";
            wanted = c.Wanted;
        }
        // One round may not be enough: the shop's answer can lead to a confirmation that waits in
        // turn. The loop runs until nothing is pending, which also has to happen before the locals
        // captured by reference go out of scope.
        while (m_Purchases->AnswerPending() > 0)
        {
        }
        EXPECT_EQ(m_Result, c.Expected);
        EXPECT_EQ(asked, 1) << "asked once, right before the removal";
        EXPECT_EQ(Balance(kind), LargeNumber(c.BalanceAfter));
    }
}

// A screen that answers twice.
class StammeringScreens final : public IPurchaseServices
{
public:
    bool IsOnline() const override { return true; }
    bool IsStoreAvailable() const override { return true; }
    // Sends the gem purchase through ConfirmGemSpend, where the double answer happens.
    bool GemConfirm() const override { return true; }
    bool NotEnoughHardCurrency(const Currency&, Answer) override { return false; }
    void ConfirmGemSpend(const LargeNumber&, std::string_view, Answer answer) override
    {
        // Both answers arrive inside the call, before TryBuy has returned.
        answer(true);
        answer(true);
    }
};

TEST_F(TradeUtilsTest, AScreenAnsweringTwiceChargesAndReportsOnce)
{
    GameServices::SetPurchases(std::make_shared<StammeringScreens>());
    SetBalance(E_Currency::Hard, 50);
    Buy(Currency::Hard(LargeNumber(10)));
    EXPECT_EQ(m_Answers, 1);
    // 50 - 10 = 40; a second charge would have left 30.
    EXPECT_EQ(Balance(E_Currency::Hard), LargeNumber(40));
}

TEST_F(TradeUtilsTest, NoCallbackIsFine)
{
    SetBalance(E_Currency::Soft, 10);
    // The price is taken as usual; only the report is left out.
    TradeUtils::TryBuy(Currency::Soft(LargeNumber(5)), "", "x", nullptr);
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(5));
}

} // namespace
