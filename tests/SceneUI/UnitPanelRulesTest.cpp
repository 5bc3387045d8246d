#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/ProductionRules.h"
#include "SceneUI/Stable/StableRules.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Ostrel::Game::LowProductionRules;
using Ostrel::Game::ProductionRules;
using Ostrel::Game::StableRules;
using Phase = StableRules::Phase;

struct Named
{
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// ---- the farm's send and boost buttons ----

struct FarmCase
{
    std::string name;
    bool canActivate;
    bool idle;
    bool sendUnlocked;
    bool boostUnlocked;
    bool send;
    bool boost;
};

class FarmButtonsTest : public ::testing::TestWithParam<FarmCase>
{
};

TEST_P(FarmButtonsTest, SendAndBoostFollowTheWorkersAndTheUnlocks)
{
    const FarmCase& c = GetParam();
    EXPECT_EQ(ProductionRules::Evaluate(c.canActivate, c.idle, c.sendUnlocked, c.boostUnlocked),
              (ProductionRules::Buttons{c.send, c.boost}));
}

INSTANTIATE_TEST_SUITE_P(
    Production, FarmButtonsTest,
    ::testing::Values(FarmCase{"IdleSendUnlocked", true, true, true, false, true, true},
                      FarmCase{"IdleNothingUnlocked", true, true, false, false, false, false},
                      FarmCase{"IdleOnlyBoostUnlocked", true, true, false, true, false, false},
                      FarmCase{"WorkingBoostLocked", false, false, true, false, false, false},
                      FarmCase{"WorkingBoostUnlocked", false, false, true, true, false, true},
                      FarmCase{"QueuedButIdleBoostUnlocked", false, true, true, true, false, false}),
    Named());

TEST(ProductionRules, BoostStartsIdleWorkersElseTapsCargo)
{
    EXPECT_EQ(ProductionRules::OnBoost(true), ProductionRules::BoostAction::StartWorkers);
    EXPECT_EQ(ProductionRules::OnBoost(false), ProductionRules::BoostAction::CargoTap);
}

// ---- the stable's buttons ----

struct StableCase
{
    std::string name;
    bool automated;
    bool manuallyActive;
    bool waiting;
    bool cargo;
    bool loading;
    bool send;
    bool hint;
    bool boost;
};

class StableButtonsTest : public ::testing::TestWithParam<StableCase>
{
};

TEST_P(StableButtonsTest, SendHintAndBoostFollowTheWaggons)
{
    const StableCase& c = GetParam();
    EXPECT_EQ(StableRules::Evaluate(c.automated, c.manuallyActive, c.waiting, c.cargo, c.loading),
              (StableRules::Buttons{c.send, c.hint, c.boost}));
}

INSTANTIATE_TEST_SUITE_P(
    Stable, StableButtonsTest,
    ::testing::Values(StableCase{"WaitingWithCargo", false, false, true, true, false, true, true, true},
                      StableCase{"WaitingAtAnEmptyFarm", false, false, true, false, false, true, false, true},
                      StableCase{"NoWaggonWaiting", false, false, false, true, false, false, false, false},
                      StableCase{"CaptainWaggonLoading", true, false, true, true, true, false, false, true},
                      StableCase{"CaptainNothingLoading", true, false, true, true, false, false, false,
                                 false},
                      StableCase{"SentAndLoading", false, true, true, true, true, false, false, true}),
    Named());

TEST(StableRules, BarsShowFromTheLoadingPointToTheEndOfUnloadingAndBoostsAwayFromIt)
{
    struct Row
    {
        Phase phase;
        bool bar;
        bool boost;
    };
    const Row rows[] = {{Phase::Idle, false, true},
                        {Phase::TravelingToLoadPoint1, false, true},
                        {Phase::TravelingToLoadPoint2, false, true},
                        {Phase::WaitingForLoading, true, false},
                        {Phase::Loading, true, false},
                        {Phase::MovingToDock, true, true},
                        {Phase::Unloading, true, true},
                        {Phase::TravelingOutOfScreen, false, true}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(StableRules::BarEnabled(row.phase), row.bar) << int(row.phase);
        EXPECT_EQ(StableRules::WaggonBoostVisible(row.phase), row.boost) << int(row.phase);
    }
}

TEST(StableRules, TheIconStreamSpeedsUpWithTheSoftenedTimeScale)
{
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(2.0f), 1.46f);
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(0.5f), 0.74f);
    EXPECT_NEAR(StableRules::IconInterval(StableRules::ReducedTimeScale(2.0f)), 0.103f, 0.0005f);
    EXPECT_FLOAT_EQ(StableRules::IconInterval(1.0f), 0.15f);
    EXPECT_FLOAT_EQ(StableRules::IconInterval(0.0f), 0.15f) << "a stopped world keeps the base cadence";
}

TEST(StableRules, UnloadingIconsStopNearTheEndUnlessThePhaseIsShort)
{
    EXPECT_TRUE(StableRules::UnloadIcon(Phase::Unloading, 0.2, 1.0));
    EXPECT_FALSE(StableRules::UnloadIcon(Phase::Unloading, 0.19, 1.0));
    EXPECT_TRUE(StableRules::UnloadIcon(Phase::Unloading, 0.01, 0.3)) << "a short phase to its end";
    EXPECT_FALSE(StableRules::UnloadIcon(Phase::MovingToDock, 1.0, 1.0));
    EXPECT_TRUE(StableRules::LoadIcon(Phase::Loading, 0.1f, 0.5));
    EXPECT_FALSE(StableRules::LoadIcon(Phase::Loading, 0.2f, 0.5)) << "the last load is too old";
    EXPECT_FALSE(StableRules::LoadIcon(Phase::Loading, 0.1f, 0.1)) << "too little of the phase left";
    EXPECT_FALSE(StableRules::LoadIcon(Phase::WaitingForLoading, 0.0f, 0.5));
}

// ---- the low-production help ----

// A unit whose level n makes 10 x n per second.
LargeNumber Linear(int32_t level)
{
    return LargeNumber(10.0 * level);
}

TEST(LowProductionRules, SixtyPercentIsBelowButNotLowFortyPercentIsLow)
{
    // Level 6 makes 60 of the docks' 100: below (level text highlighted, small mark), no warning.
    const auto sixty = LowProductionRules::Recommend(6, 100, Linear(6), LargeNumber(100), Linear);
    EXPECT_EQ(sixty, (LowProductionRules::Recommendation{12, false}));
    EXPECT_FALSE(LowProductionRules::Warn(sixty.Low, 6, sixty.Level));
    EXPECT_EQ(LowProductionRules::HighlightOf(6, sixty.Level, sixty.Low),
              (LowProductionRules::Highlight{true, true}));
    // Level 4 makes 40: low (warning and hint), highlighted without the small mark.
    const auto forty = LowProductionRules::Recommend(4, 100, Linear(4), LargeNumber(100), Linear);
    EXPECT_EQ(forty, (LowProductionRules::Recommendation{12, true}));
    EXPECT_TRUE(LowProductionRules::Warn(forty.Low, 4, forty.Level));
    EXPECT_EQ(LowProductionRules::HighlightOf(4, forty.Level, forty.Low),
              (LowProductionRules::Highlight{true, false}));
}

TEST(LowProductionRules, NoDocksMeansReferenceZeroAndTheCurrentLevel)
{
    const auto none = LowProductionRules::Recommend(3, 100, Linear(3), LargeNumber(0), Linear);
    EXPECT_EQ(none, (LowProductionRules::Recommendation{3, false}));
    EXPECT_FALSE(LowProductionRules::Warn(none.Low, 3, none.Level));
    EXPECT_EQ(LowProductionRules::HighlightOf(3, none.Level, none.Low), (LowProductionRules::Highlight{}));
}

TEST(LowProductionRules, TheClimbStopsAtTheLastLevelAndAtTenPercentAbove)
{
    // 10 short of 1.1 x 100 at level 10; 11 is past it, the step of two lands on 12.
    EXPECT_EQ(LowProductionRules::Recommend(2, 100, Linear(2), LargeNumber(100), Linear).Level, 12);
    EXPECT_EQ(LowProductionRules::Recommend(2, 7, Linear(2), LargeNumber(100), Linear).Level, 7);
    EXPECT_EQ(LowProductionRules::Recommend(7, 7, Linear(7), LargeNumber(100), Linear).Level, 7);
    // A boosted current output that already covers the docks needs nothing more.
    EXPECT_EQ(LowProductionRules::Recommend(2, 100, LargeNumber(100), LargeNumber(100), Linear),
              (LowProductionRules::Recommendation{2, false}));
}

TEST(LowProductionRules, TheAdOfferNeedsACaptainNoBubbleNoHintAndAUsableBooster)
{
    EXPECT_TRUE(LowProductionRules::OfferAd(true, false, 4, 12, false, true));
    EXPECT_FALSE(LowProductionRules::OfferAd(false, false, 4, 12, false, true)) << "no captain";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, true, 4, 12, false, true)) << "the bubble";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 12, 12, false, true)) << "not below";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 4, 12, true, true)) << "the hint shows";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 4, 12, false, false)) << "booster not usable";
}

TEST(LowProductionRules, TheBadgeSliderRunsFromFullToEmptyOverTheBoosterDuration)
{
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 600.0, 600.0), 1.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 150.0, 600.0), 0.25f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, -5.0, 600.0), 0.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 900.0, 600.0), 1.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(false, 300.0, 600.0), 0.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 300.0, 0.0), 0.0f);
}

} // namespace
