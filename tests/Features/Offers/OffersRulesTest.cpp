/*
 * Runs the shop's offer rules as plain functions of their arguments, with no world, clock or
 * screen behind them. They turn values into the texts shown, decide whether a product takes a
 * slot, and choose what appears when there are too many products or bundle contents. Facts()
 * builds the input for both slot rules: TakesSlot() judges one product, and Select() goes through
 * a list in order and returns indices into it. The current culture is the one shared state,
 * changed and put back by the pass-length test.
 */
#include "Features/Offers/OffersRules.h"

#include "Shared/Culture.h"

#include <gtest/gtest.h>

namespace
{
using Ostrel::Game::OffersRules;
using Kind = OffersRules::ContentKind;

// The defaults describe a product with no chest wait, for a player who is no VIP, with no play
// time needed and no run. An empty remaining time means that the offer has never run, which
// differs from 0, a run just at its end.
OffersRules::SlotFacts Facts(std::string id, bool limited, int32_t freeChestWait = 0, bool vip = false,
                             double playTime = 0.0, int32_t unlock = 0, std::optional<double> remaining = {})
{
    return {std::move(id), limited, freeChestWait, vip, playTime, unlock, remaining};
}

TEST(OffersRulesTest, ThePurchaseValueShowsTheSaving)
{
    struct Case
    {
        int32_t Value;
        const char* Percent;
    };
    // The saving is 1 - 1/value, cut to a whole percent: 3 gives 66.67 and shows 66%. A value of 1
    // saves nothing, and 0 or less also shows 0% instead of dividing.
    for (const Case& c :
         {Case{2, "50%"}, Case{3, "66%"}, Case{4, "75%"}, Case{1, "0%"}, Case{0, "0%"}, Case{-3, "0%"}})
        EXPECT_EQ(OffersRules::PurchaseValuePercent(c.Value), c.Percent) << c.Value;
    EXPECT_EQ(OffersRules::PurchaseValueTimes(4), "4x");
}

TEST(OffersRulesTest, ThePassLengthIsShownInDaysToOneDecimal)
{
    struct Case
    {
        double Seconds;
        const char* Days;
    };
    // Seconds are divided by 86400 and cut, not rounded, to one decimal: 129600 gives 1.5, 1.99
    // days show as 1.9, and an hour, about 0.04 days, as 0. A whole number drops its decimal and a
    // negative length shows 0.
    for (const Case& c : {Case{604800.0, "7"}, Case{129600.0, "1.5"}, Case{2592000.0, "30"},
                          Case{3600.0, "0"}, Case{86400.0 * 1.99, "1.9"}, Case{-5.0, "0"}})
        EXPECT_EQ(OffersRules::PassDays(c.Seconds), c.Days) << c.Seconds;
    // The decimal sign comes from the current culture, here a comma. It is shared by the whole
    // process, so it is reset afterwards or later tests would format with it.
    Ostrel::Shared::Culture::SetCurrent(Ostrel::Shared::Culture("de-DE", ",", ".", "-"));
    EXPECT_EQ(OffersRules::PassDays(129600.0), "1,5");
    Ostrel::Shared::Culture::ResetCurrent();
}

TEST(OffersRulesTest, EachProductTakesASlotByItsOwnRule)
{
    struct Case
    {
        const char* Name;
        OffersRules::SlotFacts Product;
        bool Taken;
        bool Countdown;
    };
    // The limits are inclusive: a VIP offer appears at exactly 1800 s of play, and a bundle with 0
    // s left still holds its slot while -1 does not. The offline boost and remove ads take a slot
    // while running but show no countdown.
    const Case cases[] = {
        {"free chest ready", Facts("IAP.FreeChest", false, 0), true, false},
        {"free chest taken today", Facts("IAP.FreeChest", false, 3600), false, false},
        {"VIP for a new player", Facts("IAP.VIP", true, 0, false, 1800.0, 1800), true, false},
        {"VIP before its play time", Facts("IAP.VIP", true, 0, false, 1799.0, 1800), false, false},
        {"VIP for a VIP", Facts("IAP.VIP", true, 0, true, 1e6, 1800), false, false},
        {"a plain product", Facts("IAP.StarterBundle", false), true, false},
        {"a bundle running", Facts("IAP.LimitedOffer_01", true, 0, false, 0.0, 0, 120.0), true, true},
        {"a bundle just over", Facts("IAP.LimitedOffer_01", true, 0, false, 0.0, 0, 0.0), true, true},
        {"a bundle ended", Facts("IAP.LimitedOffer_01", true, 0, false, 0.0, 0, -1.0), false, false},
        {"a bundle never run", Facts("IAP.LimitedOffer_01", true), false, false},
        {"the offline boost running", Facts("IAP.OfflineSuperBoost", true, 0, false, 0.0, 0, 50.0), true,
         false},
        {"remove ads running", Facts("IAP.RemoveAds", true, 0, false, 0.0, 0, 50.0), true, false},
    };
    for (const Case& c : cases)
    {
        const OffersRules::SlotView view = OffersRules::TakesSlot(c.Product);
        EXPECT_EQ(view.Taken, c.Taken) << c.Name;
        EXPECT_EQ(view.Countdown, c.Countdown) << c.Name;
    }
}

TEST(OffersRulesTest, MoreProductsThanSlotsShowTheFirstInSettingsOrder)
{
    const std::vector<OffersRules::SlotFacts> products = {
        Facts("IAP.FreeChest", false, 100),    Facts("IAP.StarterBundle", false),
        Facts("IAP.LimitedOffer_01", true),    Facts("IAP.Gems_01", false),
        Facts("IAP.VIP", true, 0, false, 1e6), Facts("IAP.Coins_01", false)};
    // The chest still waits and the bundle has never run, so indices 0 and 2 drop out. Of the
    // remaining 1, 3, 4 and 5 the first three fill the slots; products that drop out use none up.
    EXPECT_EQ(OffersRules::Select(products, 3), (std::vector<size_t>{1, 3, 4}));
    EXPECT_EQ(OffersRules::Select(products, 1), (std::vector<size_t>{1}));
    EXPECT_TRUE(OffersRules::Select(products, 0).empty());
}

TEST(OffersRulesTest, TheFirstBundleShowsOneOfEachKindTheLastDefinitionWinning)
{
    struct Case
    {
        const char* Name;
        std::vector<OffersRules::Content> Definitions;
        std::vector<bool> Shown;
        std::vector<std::string> Errors;
    };
    // Shown runs parallel to Definitions. Of two definitions of one kind the later is shown and
    // the earlier is an error. The errors come as if the list were walked from its end: in the
    // third case the booster at index 1 is reported before the gems at index 0. Another currency
    // is hidden without an error, while an unsupported reward is named in one.
    const Case cases[] = {
        {"gems, coins and a booster",
         {{Kind::Gems, "RewardCurrency"},
          {Kind::Coins, "RewardCurrencyWorld"},
          {Kind::Booster, "RewardBooster"}},
         {true, true, true},
         {}},
        {"two coin rewards",
         {{Kind::Coins, "RewardCurrency"}, {Kind::Gems, "RewardCurrency"}, {Kind::Coins, "RewardCurrency"}},
         {false, true, true},
         {"Only one soft-currency reward is supported!"}},
        {"two gem and two booster rewards",
         {{Kind::Gems, "a"}, {Kind::Booster, "b"}, {Kind::Gems, "c"}, {Kind::Booster, "d"}},
         {false, false, true, true},
         {"Only one booster reward is supported!", "Only one hard-currency reward is supported!"}},
        {"an artifact and coal",
         {{Kind::Unsupported, "RewardArtifact"}, {Kind::OtherCurrency, "RewardCurrency"}, {Kind::Gems, "x"}},
         {false, false, true},
         {"'RewardArtifact' is not supported!"}},
    };
    for (const Case& c : cases)
    {
        const OffersRules::ContentPick pick = OffersRules::PickSailorContents(c.Definitions);
        EXPECT_EQ(pick.Shown, c.Shown) << c.Name;
        EXPECT_EQ(pick.Errors, c.Errors) << c.Name;
    }
}

} // namespace
