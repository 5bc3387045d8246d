// The shop's rules without its screens: availability in order, the gem pack that covers a
// shortfall, what each kind grants, the flyovers and the VIP pass's days.
#include "ShopFixture.h"

#include "Features/Shop/ShopRules.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Utils/CachedDateTime.h"

#include <gtest/gtest.h>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;

// The rules are called directly on the settings and the player's data, so these tests start
// neither a store nor a catalogue.
class ShopRulesTest : public ShopFixture
{
protected:
    // Reads the same settings object that Product hands out by reference, so a test's edits to a
    // product take effect at the next call.
    bool Available(std::string_view id) { return ShopRules::IsAvailable(Product(id), Data()); }
    // Builds a gem pack with a single hard-currency reward. The vector owns it through a
    // unique_ptr, so the returned reference stays valid when later packs make the vector grow; it
    // must not outlive the vector.
    static const IAPSettings& Pack(double gems, std::vector<std::unique_ptr<IAPSettings>>& kept)
    {
        auto pack = std::make_unique<IAPSettings>();
        pack->Category = IAPSettings::ECategory::Gem;
        GeneralRewardDefinition reward;
        reward.Currency = Currency::Hard(LargeNumber(gems));
        pack->Rewards.push_back(reward);
        kept.push_back(std::move(pack));
        return *kept.back();
    }
    static GeneralRewardDefinition Coins(double amount)
    {
        GeneralRewardDefinition reward;
        reward.Currency = Currency::Soft(LargeNumber(amount));
        return reward;
    }
};

TEST_F(ShopRulesTest, AvailabilityIsDecidedInOrder)
{
    IAPSettings& bundle = Product("IAP.StarterBundle");
    EXPECT_TRUE(Available("IAP.StarterBundle"));
    // A forbidden country hides it; an empty country hides nothing.
    bundle.ForbiddenCountries = "DE,AT";
    // The list is set but the player has no country yet, so nothing can match it.
    EXPECT_TRUE(Available("IAP.StarterBundle")) << "no country";
    Ostrel::Shared::MemoryStorage saved;
    // The country is brought in by loading a save that holds just this field.
    saved.Write(UserData::FILE_NAME, R"({"m_CountryCode": "AT"})");
    Data().Load(saved);
    ASSERT_EQ(Data().CountryCode(), "AT");
    EXPECT_FALSE(Available("IAP.StarterBundle"));
    // Cleared so that the next refusal can come from the recorded purchase and not from the
    // country.
    bundle.ForbiddenCountries.clear();
    // Only once: gone after the first purchase.
    Data().Shop().AddPurchase("IAP.StarterBundle");
    EXPECT_FALSE(Available("IAP.StarterBundle"));
    // A limited offer only while its run lasts.
    EXPECT_FALSE(Available("IAP.LimitedOffer_01")) << "no run";
    auto* offer = dynamic_cast<IAPSettings_LimitedOffer*>(&Product("IAP.LimitedOffer_01"));
    // Adding the offer starts its run and returns the player's own record of it, which the test
    // then changes in place.
    UserShopData::LimitedOffer* run = Data().Shop().AddLimitedOffer(offer, true);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(Available("IAP.LimitedOffer_01"));
    // An end at the current time is enough to close the offer; it need not lie further in the
    // past.
    run->End = CachedDateTime::Now();
    EXPECT_FALSE(Available("IAP.LimitedOffer_01")) << "ended";
    EXPECT_TRUE(Available("IAP.Gems_01"));
}

TEST_F(ShopRulesTest, TheFirstPackAboveTheShortfallCoversIt)
{
    std::vector<std::unique_ptr<IAPSettings>> kept;
    const IAPSettings& hundred = Pack(100, kept);
    const IAPSettings& more = Pack(250, kept);
    // The pack must be larger than the shortfall, not equal to it. With 100 missing, the pack of
    // 100 is passed over and index 1, the pack of 250, is returned.
    EXPECT_EQ(ShopRules::FirstSufficientGemPack({&hundred, &more}, LargeNumber(100.0)),
              std::optional<size_t>(1));
    // When no pack is large enough the result is empty, so a caller must check it before using it
    // as an index.
    EXPECT_EQ(ShopRules::FirstSufficientGemPack({&hundred}, LargeNumber(100.0)), std::nullopt);
    // One gem less missing and the pack of 100 is enough, giving index 0.
    EXPECT_EQ(ShopRules::FirstSufficientGemPack({&hundred, &more}, LargeNumber(99.0)),
              std::optional<size_t>(0));
}

TEST_F(ShopRulesTest, EachKindGrantsItsRewards)
{
    const ShopRules::RewardList gems = ShopRules::Rewards(Product("IAP.Gems_02"));
    // The size is asserted first because the next line indexes the list and casts without a check.
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(static_cast<const RewardCurrency&>(*gems[0]).Currency(), Currency::Hard(LargeNumber(500.0)));
    const ShopRules::RewardList coins = ShopRules::Rewards(Product("IAP.Coins_01"));
    ASSERT_EQ(coins.size(), 1u);
    // Coins come as a different reward type from gems, and their size is given as a time: 3600
    // seconds, one hour, for this pack.
    EXPECT_NE(dynamic_cast<const RewardCurrencyWorld*>(coins[0].get()), nullptr);
    EXPECT_FLOAT_EQ(ShopRules::CoinSeconds(Product("IAP.Coins_01")), 3600.0f);
    EXPECT_EQ(ShopRules::Rewards(Product("IAP.Booster_01")).size(), 1u);
    // An empty list is a normal result for these kinds, so a caller cannot take it alone as a sign
    // of a broken product.
    for (const char* none : {"IAP.VIP", "IAP.RemoveAds", "IAP.DailyItem", "IAP.FreeChest",
                             "IAP.OfflineSuperBoost", "IAP.ArtisanSuperBundle"})
        EXPECT_TRUE(ShopRules::Rewards(Product(none)).empty()) << none;
    // A gem pack with a second reward is not a gem pack: it grants nothing.
    IAPSettings& broken = Product("IAP.Gems_03");
    // Changes the shared product itself: the pack now lists its gems twice, and the rule refuses
    // the whole pack instead of granting the first entry.
    broken.Rewards.push_back(broken.Rewards.front());
    EXPECT_TRUE(ShopRules::Rewards(broken).empty());
}

TEST_F(ShopRulesTest, ABundleGrantsOnlyItsLargestCoinsAlsoWhenItHidesItsRewards)
{
    IAPSettings& bundle = Product("IAP.StarterBundle");
    // A copy, not a reference, because the bundle's reward list is replaced inside the loop.
    const GeneralRewardDefinition gems = bundle.Rewards.front();
    for (const bool hidden : {false, true})
    {
        bundle.HideRewards = hidden;
        // Of the coin entries 1000, 5000 and 2000 just the 5000 survives, and the gems stay, so
        // four entries become two. The coins are expected at index 1, after the gems.
        bundle.Rewards = {Coins(1000), gems, Coins(5000), Coins(2000)};
        const ShopRules::RewardList rewards = ShopRules::Rewards(bundle);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(static_cast<const RewardCurrency&>(*rewards[1]).Currency(),
                  Currency::Soft(LargeNumber(5000.0)))
            << "hidden " << hidden;
    }
}

TEST_F(ShopRulesTest, FlyoversAndTheVipPassLength)
{
    struct Case
    {
        Currency Credited;
        int32_t Flyovers;
    };
    // Soft currency gives 10 even for an amount of 7, while hard currency grows with the amount:
    // 80 gives 6, 250 gives 8 and 14000 gives 10. Coal gives none.
    const Case cases[] = {{Currency::Soft(LargeNumber(7.0)), 10},
                          {Currency::Hard(LargeNumber(80.0)), 6},
                          {Currency::Hard(LargeNumber(250.0)), 8},
                          {Currency::Hard(LargeNumber(14000.0)), 10},
                          {Currency::Coal(LargeNumber(50.0)), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopRules::FlyoverCount(c.Credited), c.Flyovers);
    EXPECT_DOUBLE_EQ(ShopRules::VipDays(7 * 86400.0), 7.0);
    EXPECT_DOUBLE_EQ(ShopRules::VipDays(1.5 * 86400.0), 1.5);
    // Days are cut to one decimal, not rounded: 1.59 days stays at 1.5, where rounding would give
    // 1.6.
    EXPECT_DOUBLE_EQ(ShopRules::VipDays(1.59 * 86400.0), 1.5);
}

} // namespace
} // namespace FeaturesTests
