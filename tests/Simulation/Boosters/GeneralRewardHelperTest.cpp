// Granting, refreshing and multiplying lists of rewards.
#include "RewardFixture.h"

#include "Simulation/Meta/BasicArtifactManager.h"

#include <gtest/gtest.h>
#include <string>

namespace RewardTest
{
namespace
{

using RewardList = GeneralRewardHelper::RewardList;

// The tests hand rewards to the helper and then read what the host, the callback and the analytics
// wrote down. They also look at the rewards themselves afterwards, because refreshing and
// multiplying change the objects in the list.
class GeneralRewardHelperTest : public RewardFixture
{
protected:
    void SetUp() override
    {
        RewardFixture::SetUp();
        // These feed the fame formula and have to follow the base SetUp, which resets the
        // settings. At rank 1 of 10 with a top factor of 3, fame is scaled by 1 + 2 x 0.1 = 1.2.
        Generic().PrestigeRewardMaxRank = 10;
        Generic().PrestigeRewardMaxRankMultiplier = 3.0f;
    }

    std::unique_ptr<RewardBooster> MakeBooster(int32_t count = 1) const
    {
        auto reward = RewardBooster::Create(std::make_unique<::Booster>(BoosterOf("Booster.Time2")));
        reward->SetCount(count);
        return reward;
    }

    // The claim's currency callback, written down.
    GeneralRewardHelper::CurrencyClaim Record()
    {
        return [this](int32_t index, const Currency& currency) { Called.emplace_back(index, currency); };
    }

    std::vector<std::pair<int32_t, Currency>> Called;
};

TEST_F(GeneralRewardHelperTest, AMultiplierCardDoublesTheOthersAndStaysInTheList)
{
    RewardList rewards;
    rewards.push_back(RewardMultiplier::Create(2));
    rewards.push_back(RewardCurrency::Create(Currency::Hard(LargeNumber(100))));
    rewards.push_back(MakeBooster());
    rewards.push_back(RewardFame::Create(10, Host.Rank));

    GeneralRewardHelper::Claim(&rewards, "Chest.Test", Record(), nullptr, Host);

    ASSERT_EQ(Called.size(), 1u);
    EXPECT_EQ(Called[0].first, 1);
    EXPECT_EQ(Called[0].second, Currency::Hard(LargeNumber(200)));
    EXPECT_EQ(Host.Credited, std::vector<Currency>{Currency::Hard(LargeNumber(200))});
    // A count of 2 means two calls to the host, one for each booster.
    EXPECT_EQ(Host.Boosted, (std::vector<std::string>{"Booster.Time2", "Booster.Time2"}));
    // The authored 10 is doubled before the rank scaling: 20 x 1.2 = 24, shown as 25. Doubling the
    // shown value instead would turn 12 into 15 and then into 30.
    EXPECT_EQ(Host.Prestige, std::vector<int64_t>{RewardFame::RecomputePublicValue(20, Host.Rank)});
    ASSERT_EQ(rewards.size(), 4u);
    ASSERT_NE(dynamic_cast<RewardMultiplier*>(rewards[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<RewardMultiplier*>(rewards[0].get())->Value(), 2);
    // One scope around the claim, and the booster reported once with its count.
    const auto boosters = Analytics->EventsNamed("NewBooster");
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0].Number, 2);
    EXPECT_EQ(boosters[0].Text2, "Chest.Test");
    EXPECT_EQ(Analytics->EventsNamed("MultiEventStart").size(), 1u);
    EXPECT_EQ(Analytics->EventsNamed("MultiEventEnd").size(), 1u);
}

TEST_F(GeneralRewardHelperTest, TwoCardsMultiplyTogether)
{
    RewardList rewards;
    rewards.push_back(RewardMultiplier::Create(2));
    rewards.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(10))));
    rewards.push_back(RewardMultiplier::Create(3));
    // Cards work on entries before and after them, 2 x 3 x 10 = 60, so their product has to be
    // known before the first grant. An empty callback is allowed; the host is credited all the
    // same.
    GeneralRewardHelper::Claim(&rewards, "Test", {}, nullptr, Host);
    EXPECT_EQ(Host.Credited, std::vector<Currency>{Currency::Soft(LargeNumber(60))});
}

TEST_F(GeneralRewardHelperTest, TheCallbackIndexCountsNullEntriesAndCards)
{
    RewardList rewards;
    rewards.push_back(nullptr);
    // A card of 1 changes no amount, which leaves only the index to look at: null at 0, card at 1,
    // currency at 2.
    rewards.push_back(RewardMultiplier::Create(1));
    rewards.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(10))));
    GeneralRewardHelper::Claim(&rewards, "Test", Record(), nullptr, Host);
    ASSERT_EQ(Called.size(), 1u);
    EXPECT_EQ(Called[0].first, 2);
    EXPECT_EQ(Called[0].second, Currency::Soft(LargeNumber(10)));
}

TEST_F(GeneralRewardHelperTest, WithoutCardsProductionCoinsAreGrantedAsMadeUntilRefreshed)
{
    Town& town = AddTown();
    GeneralRewardDefinition definition;
    definition.PortProduction = 60.0f;
    RewardList rewards;
    rewards.push_back(GeneralReward::Create(definition, town.Port.get(), Host));
    // The reward was sized at creation with the host's default rate, 5 x 60 = 300, and the first
    // claim still pays that. The new rate reaches it through Refresh, so the second claim pays 10
    // x 60 = 600. A claim does not use the rewards up.
    Host.PortRate = LargeNumber(10);
    GeneralRewardHelper::Claim(&rewards, "Test", {}, town.Port.get(), Host);
    GeneralRewardHelper::Refresh(rewards, town.Port.get(), Host);
    GeneralRewardHelper::Claim(&rewards, "Test", {}, town.Port.get(), Host);
    EXPECT_EQ(Host.Credited,
              (std::vector<Currency>{Currency::Soft(LargeNumber(300)), Currency::Soft(LargeNumber(600))}));
}

struct MultiplyCase
{
    const char* name;
    float multiplier;
    // The amounts are scaled (by the float factor as it stands), the counts by this.
    bool scaled;
    int32_t count;
};

class MultiplyTest : public GeneralRewardHelperTest, public testing::WithParamInterface<MultiplyCase>
{
};

TEST_P(MultiplyTest, CurrenciesTakeTheFactorAndCountsItsNearestEvenInteger)
{
    const MultiplyCase& test = GetParam();
    Town& town = AddTown();
    // Declared before the list so that it outlives the reward that points to it.
    CountedArtifact artifact;
    artifact.Pieces = 3;
    RewardList rewards;
    rewards.push_back(RewardCurrency::Create(Currency::Hard(LargeNumber(100))));
    // The amount starts at zero, so the coins found later must come from the refresh: 5 a second x
    // 20 s = 100 before the factor.
    rewards.push_back(RewardCurrencyPort::Create(LargeNumber(0), E_Currency::Soft, 20.0f));
    rewards.push_back(MakeBooster(3));
    rewards.push_back(RewardArtifact::Create(&artifact));
    rewards.push_back(RewardBlueprint::Create(Ostrel::Shared::SettingsID("Ship.Gold"), 3));
    rewards.push_back(RewardFame::Create(3, Host.Rank));
    rewards.push_back(RewardMultiplier::Create(4));
    Host.PortRate = LargeNumber(5);

    GeneralRewardHelper::RefreshAndApplyMultiplier(rewards, test.multiplier, town.Port.get(), Host);

    const LargeNumber factor = test.scaled ? LargeNumber(test.multiplier) : LargeNumber(1);
    EXPECT_EQ(dynamic_cast<RewardCurrency&>(*rewards[0]).Currency().Amount(), LargeNumber(100) * factor);
    EXPECT_EQ(dynamic_cast<RewardCurrencyPort&>(*rewards[1]).Currency().Amount(),
              LargeNumber(5) * LargeNumber(20.0f) * factor);
    EXPECT_EQ(dynamic_cast<RewardBooster&>(*rewards[2]).Count(), 3 * test.count);
    // The multiplication reaches through the reward to the artifact's own pieces, which go from 3
    // to 6 for a factor of 1.5.
    EXPECT_EQ(artifact.Pieces, 3 * test.count);
    EXPECT_EQ(dynamic_cast<RewardBlueprint&>(*rewards[4]).Count(), 3 * test.count);
    EXPECT_EQ(dynamic_cast<RewardFame&>(*rewards[5]).InternalValue(), 3 * test.count);
    // The card in the list is neither multiplied nor used: it stays at 4, and the amounts above
    // took only the factor passed in.
    EXPECT_EQ(dynamic_cast<RewardMultiplier&>(*rewards[6]).Value(), 4);
    // A later refresh keeps the multiplied size of the production coins.
    GeneralRewardHelper::Refresh(rewards, town.Port.get(), Host);
    // Refresh works the coins out again from rate and seconds, so the factor has to live in the
    // seconds: 20 x 1.5 = 30 s, and 5 x 30 = 150 again. Were only the amount multiplied, this
    // refresh would drop it back to 100.
    const float seconds = test.scaled ? 20.0f * test.multiplier : 20.0f;
    EXPECT_FLOAT_EQ(dynamic_cast<RewardCurrencyPort&>(*rewards[1]).Multiplier(), seconds);
    EXPECT_EQ(dynamic_cast<RewardCurrencyPort&>(*rewards[1]).Currency().Amount(),
              LargeNumber(5) * LargeNumber(seconds));
}

// Halves go to the even neighbour, so 1.5 and 2.5 both give a count factor of 2. The same rounding
// would turn 0.5 into 0 and wipe out the counts; that case expects amounts and counts to stay
// unmultiplied. The case names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Factors, MultiplyTest,
                         testing::Values(MultiplyCase{"OneAndAHalfDoublesCounts", 1.5f, true, 2},
                                         MultiplyCase{"TwoAndAHalfRoundsToTwo", 2.5f, true, 2},
                                         MultiplyCase{"OnePointFourLeavesCounts", 1.4f, true, 1},
                                         MultiplyCase{"AHalfOnlyRefreshes", 0.5f, false, 1}),
                         [](const testing::TestParamInfo<MultiplyCase>& info)
                         { return std::string(info.param.name); });

TEST_F(GeneralRewardHelperTest, ARefreshSizesPortCoinsOnTheTownOrZeroWithoutOne)
{
    Town& town = AddTown();
    auto coins = RewardCurrencyPort::Create(LargeNumber(1), E_Currency::Soft, 60.0f);
    Host.PortRate = LargeNumber(5);
    GeneralRewardHelper::Refresh(coins.get(), town.Port.get(), Host);
    EXPECT_EQ(coins->Currency(), Currency::Soft(LargeNumber(300)));
    // Without a town the amount falls to zero but the 60 seconds stay, so a later refresh with a
    // town can size the coins again.
    GeneralRewardHelper::Refresh(coins.get(), nullptr, Host);
    EXPECT_TRUE(coins->Currency().Amount().IsZero());
    EXPECT_FLOAT_EQ(coins->Multiplier(), 60.0f);
}

TEST_F(GeneralRewardHelperTest, EmbeddedCardsLeaveTheListAndMultiplyTheRest)
{
    RewardList rewards;
    rewards.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(10))));
    rewards.push_back(RewardMultiplier::Create(2));
    rewards.push_back(RewardCurrency::Create(Currency::Hard(LargeNumber(1))));
    rewards.push_back(RewardMultiplier::Create(3));
    rewards.push_back(RewardFame::Create(5, Host.Rank));
    // Both cards go, and their product 6 reaches the rest: 10 becomes 60, the fame 5 becomes 30
    // and the 1 becomes 6. The order is not kept: the fame moves from place 4 to place 1, so
    // indexes noted before this call no longer hold.
    GeneralRewardHelper::ApplyAndRemoveEmbeddedBonus(rewards, nullptr, Host);
    // The last entry takes each card's place.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(dynamic_cast<RewardCurrency&>(*rewards[0]).Currency(), Currency::Soft(LargeNumber(60)));
    EXPECT_EQ(dynamic_cast<RewardFame&>(*rewards[1]).InternalValue(), 30);
    EXPECT_EQ(dynamic_cast<RewardCurrency&>(*rewards[2]).Currency(), Currency::Hard(LargeNumber(6)));
}

TEST_F(GeneralRewardHelperTest, ArtifactsJoinTheInventoryAndBlueprintsTheStorage)
{
    BasicArtifactManager inventory;
    Host.ArtifactManager = &inventory;
    CountedArtifact artifact;
    artifact.Pieces = 2;
    RewardList rewards;
    rewards.push_back(RewardArtifact::Create(&artifact));
    rewards.push_back(RewardBlueprint::Create(Ostrel::Shared::SettingsID("Ship.Gold"), 4));
    GeneralRewardHelper::Claim(&rewards, "Shop", {}, nullptr, Host);
    ASSERT_EQ(inventory.AvailableArtifacts().size(), 1u);
    // The inventory gets the reward's artifact itself, not a copy, and its two pieces show up as
    // the event's number.
    EXPECT_EQ(inventory.AvailableArtifacts()[0], &artifact);
    EXPECT_EQ(Host.Blueprints, (std::vector<std::pair<std::string, int32_t>>{{"Ship.Gold", 4}}));
    const auto artifacts = Analytics->EventsNamed("NewArtefact");
    ASSERT_EQ(artifacts.size(), 1u);
    EXPECT_EQ(artifacts[0].Number, 2);
    EXPECT_EQ(Analytics->EventsNamed("NewBlueprint").size(), 1u);
}

// ---- what a claim does with what it cannot grant ----------------------------------------------

TEST_F(GeneralRewardHelperTest, AMissingListGrantsNothingAndSaysSo)
{
    // Claim also takes a pointer to a single reward, so the cast picks the list version.
    GeneralRewardHelper::Claim(static_cast<const RewardList*>(nullptr), "Test", Record(), nullptr, Host);
    EXPECT_TRUE(Host.Credited.empty());
    EXPECT_EQ(m_Errors.Take().size(), 1u);
}

TEST_F(GeneralRewardHelperTest, ARewardWithoutItsBoosterOrArtifactIsSkippedAndTheRestGranted)
{
    RewardList rewards;
    rewards.push_back(std::make_unique<RewardBooster>(nullptr, 1));
    rewards.push_back(RewardArtifact::Create(nullptr));
    rewards.push_back(RewardCurrency::Create(Currency::Soft(LargeNumber(10))));
    rewards.push_back(MakeBooster());
    GeneralRewardHelper::Claim(&rewards, "Test", {}, nullptr, Host);
    EXPECT_EQ(Host.Credited, std::vector<Currency>{Currency::Soft(LargeNumber(10))});
    EXPECT_EQ(Host.Boosted, std::vector<std::string>{"Booster.Time2"});
    // One error for each skipped entry. The scope still ends once, so a skipped reward does not
    // leave the analytics group open.
    EXPECT_EQ(m_Errors.Take().size(), 2u);
    EXPECT_EQ(Analytics->EventsNamed("MultiEventEnd").size(), 1u);
}

TEST_F(GeneralRewardHelperTest, MoneyOfNoKindIsNeitherPaidNorFlown)
{
    RewardList rewards;
    rewards.push_back(RewardCurrency::Create(Currency(E_Currency::Invalid, LargeNumber(50))));
    rewards.push_back(RewardCurrency::Create(Currency::Hard(LargeNumber(3))));
    GeneralRewardHelper::Claim(&rewards, "Test", Record(), nullptr, Host);
    EXPECT_EQ(Host.Credited, std::vector<Currency>{Currency::Hard(LargeNumber(3))});
    ASSERT_EQ(Called.size(), 1u);
    // The invalid money at 0 gives no callback but still takes up its place, so the valid one
    // reports 1.
    EXPECT_EQ(Called[0].first, 1);
}

TEST_F(GeneralRewardHelperTest, ACallbackMayClaimAnotherSingleReward)
{
    auto outer = RewardCurrency::Create(Currency::Soft(LargeNumber(10)));
    auto inner = RewardCurrency::Create(Currency::Hard(LargeNumber(2)));
    auto fame = RewardFame::Create(5, Host.Rank);
    bool claimedInner = false;
    // The callback claims two more rewards while the outer claim is still running. Giving them an
    // empty callback and setting the flag first keeps the nesting to one level.
    GeneralRewardHelper::Claim(
        outer.get(), "Outer",
        [&](int32_t index, const Currency&)
        {
            EXPECT_EQ(index, 0);
            if (claimedInner)
                return;
            claimedInner = true;
            GeneralRewardHelper::Claim(inner.get(), "Inner", {}, nullptr, Host);
            GeneralRewardHelper::Claim(fame.get(), "Inner", {}, nullptr, Host);
        },
        nullptr, Host);
    // The outer money comes first, so the host is credited before the callback runs.
    EXPECT_EQ(Host.Credited,
              (std::vector<Currency>{Currency::Soft(LargeNumber(10)), Currency::Hard(LargeNumber(2))}));
    EXPECT_EQ(Host.Prestige.size(), 1u);
    // Each claim closed its own scope.
    EXPECT_EQ(Analytics->EventsNamed("MultiEventStart").size(), 3u);
    EXPECT_EQ(Analytics->EventsNamed("MultiEventEnd").size(), 3u);
    EXPECT_EQ(Analytics->Events().back().Name, "MultiEventEnd");
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(GeneralRewardHelperTest, WithoutABoosterManagerABoosterIsNotGranted)
{
    // The host now refuses the booster. The event must follow a grant, not an attempt, so one
    // error and no NewBooster are expected.
    Host.NoBoosters = true;
    auto booster = MakeBooster();
    GeneralRewardHelper::Claim(booster.get(), "Test", {}, nullptr, Host);
    EXPECT_TRUE(Analytics->EventsNamed("NewBooster").empty());
    EXPECT_EQ(m_Errors.Take().size(), 1u);
}

} // namespace
} // namespace RewardTest
