/*
 * Checks the rules behind the farm's and the stable's panels: which buttons and bars show, how
 * fast the cargo icons flow, and which level the low-production help recommends. The rules are
 * called as plain functions with flags, phases and numbers, so no panel has to exist. Larger sets
 * of cases run as parameterized suites, where a row becomes a test named after its first field. In
 * the level suite, the result of Recommend is passed on to Warn and HighlightOf, so those two are
 * checked against the level and low flag that were really computed.
 */
#include "Port/Units/RecommendedLevel.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/ProductionRules.h"
#include "SceneUI/Stable/StableRules.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{

using Ostrel::Game::LowProductionRules;
using Ostrel::Game::ProductionRules;
using Ostrel::Game::StableRules;
using Phase = StableRules::Phase;

// Builds the test name from the case's own name field, and as a template it serves both button
// suites. GoogleTest needs names that are unique within a suite and free of spaces and
// punctuation, hence the run-together words in the rows.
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
    // The parentheses around the expected value are needed, because the preprocessor would
    // otherwise split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(ProductionRules::Evaluate(c.canActivate, c.idle, c.sendUnlocked, c.boostUnlocked),
              (ProductionRules::Buttons{c.send, c.boost}));
}

// While the workers are idle, both buttons need canActivate and the send unlock, and the boost
// unlock plays no part: IdleOnlyBoostUnlocked shows neither. While they work, send is hidden and
// boost follows its own unlock. The last row is idle but cannot be activated, so both stay hidden
// although both unlocks are there.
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
    // One boost button has two effects, and the flag picks which of them a press has.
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

// With neither a captain nor a manual start, send and boost follow the waiting waggon, and the
// hint also needs cargo. Cargo without a waggon, as in NoWaggonWaiting, shows nothing. Once the
// stable is automated or manually active, send and hint disappear and boost follows loading alone,
// which is why CaptainNothingLoading shows nothing although a waggon waits with cargo.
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
    // The two columns are not opposites. The bar covers the four phases from WaitingForLoading to
    // Unloading, while the boost is missing just in the two at the loading point, so MovingToDock
    // and Unloading show both.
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
    // The scale is pulled toward 1 from both sides: doubled time counts as 1.46 and halved time as
    // 0.74, while normal speed stays 1.
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(2.0f), 1.46f);
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(StableRules::ReducedTimeScale(0.5f), 0.74f);
    // The base interval of 0.15 is divided by the softened scale: 0.15 / 1.46 is about 0.1027,
    // inside the tolerance around 0.103.
    EXPECT_NEAR(StableRules::IconInterval(StableRules::ReducedTimeScale(2.0f)), 0.103f, 0.0005f);
    EXPECT_FLOAT_EQ(StableRules::IconInterval(1.0f), 0.15f);
    // A scale of 0 cannot be used as a divisor, so the base interval is returned.
    EXPECT_FLOAT_EQ(StableRules::IconInterval(0.0f), 0.15f) << "a stopped world keeps the base cadence";
}

TEST(StableRules, UnloadingIconsStopNearTheEndUnlessThePhaseIsShort)
{
    // The second argument is the time left and the third the length of the phase. With a length of
    // 1.0, icons run down to 0.2 left and stop at 0.19, but a phase of 0.3 keeps them even at
    // 0.01. Phases other than unloading give none, as MovingToDock shows.
    EXPECT_TRUE(StableRules::UnloadIcon(Phase::Unloading, 0.2, 1.0));
    EXPECT_FALSE(StableRules::UnloadIcon(Phase::Unloading, 0.19, 1.0));
    EXPECT_TRUE(StableRules::UnloadIcon(Phase::Unloading, 0.01, 0.3)) << "a short phase to its end";
    EXPECT_FALSE(StableRules::UnloadIcon(Phase::MovingToDock, 1.0, 1.0));
    // Here the second argument is the time since the last load and the third the time left in the
    // phase. The two rows after this one spoil one of them at a time, and the last row keeps good
    // times but has the wrong phase.
    EXPECT_TRUE(StableRules::LoadIcon(Phase::Loading, 0.1f, 0.5));
    EXPECT_FALSE(StableRules::LoadIcon(Phase::Loading, 0.2f, 0.5)) << "the last load is too old";
    EXPECT_FALSE(StableRules::LoadIcon(Phase::Loading, 0.1f, 0.1)) << "too little of the phase left";
    EXPECT_FALSE(StableRules::LoadIcon(Phase::WaitingForLoading, 0.0f, 0.5));
}

// ---- the low-production help ----

// A unit whose level n makes 10 x n per second.
LargeNumber Linear(int32_t level)
{
    // Being linear, it lets the expected levels be worked out by hand: a target of 110 needs level
    // 11.
    return LargeNumber(10.0 * level);
}

// The recommended level (the one rule of the farm's and the stable's visuals and panels) of a unit
// making 10 x level per second, and what the panel shows for it.
struct RecommendCase
{
    std::string name;
    int32_t level;
    int32_t maxLevel;
    double output; // the unit's current output per second
    // What the docks handle per second, which the unit should keep up with; 0 stands for no docks.
    double reference;
    bool canStep;
    int32_t recommended;
    bool low;
    bool warn;                               // the warning with its hint
    LowProductionRules::Highlight highlight; // the level text
};

// GoogleTest finds this overload through the argument's type and prints the case by name, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const RecommendCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecommendedLevelTest : public ::testing::TestWithParam<RecommendCase>
{
};

TEST_P(RecommendedLevelTest, TheLevelClimbsInStepsOfTwoToTenPercentAboveTheDocks)
{
    const RecommendCase& c = GetParam();
    // Linear is passed as the function from level to output, which Recommend uses to try higher
    // levels. The current output is a separate argument because a boost can lift it above what the
    // level alone would give.
    const auto [level, low] = Ostrel::Game::RecommendedLevel::Recommend(
        c.level, c.maxLevel, LargeNumber(c.output), LargeNumber(c.reference), c.canStep, Linear);
    EXPECT_EQ(level, c.recommended);
    EXPECT_EQ(low, c.low);
    // A low output alone does not warn. In WithoutSetup the unit is low, but the recommended level
    // equals its own 4, so there is nothing to advise.
    EXPECT_EQ(LowProductionRules::Warn(low, c.level, level), c.warn);
    EXPECT_EQ(LowProductionRules::HighlightOf(c.level, level, low), c.highlight);
}

// Once the output is below the reference, the target is 1.1 times the reference, here 110. From
// level 4 the steps are 6, 8, 10 (100, too little) and 12 (120), and from level 5 they are 7, 9
// and 11, which makes 110. An output equal to the reference needs no climb, so EnoughAlready stays
// at 10 without the extra tenth. Low means under half of the reference: 40 is low, 50 is not. The
// last level caps the result, so steps from 2 toward 8 end at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecommendedLevelTest,
    ::testing::Values(
        // 60 of the docks' 100: below (level text highlighted, small mark), no warning.
        RecommendCase{"SixtyPercentIsBelowNotLow", 6, 100, 60, 100, true, 12, false, false, {true, true}},
        // 40: low (warning and hint), highlighted without the small mark.
        RecommendCase{"FortyPercentIsLow", 4, 100, 40, 100, true, 12, true, true, {true, false}},
        RecommendCase{"HalfIsNotLow", 5, 100, 50, 100, true, 11, false, false, {true, true}},
        // No docks: reference 0, the current level.
        RecommendCase{"NoDocks", 3, 100, 30, 0, true, 3, false, false, {}},
        RecommendCase{"EnoughAlready", 10, 100, 100, 100, true, 10, false, false, {}},
        // A boosted output that covers the docks needs nothing more.
        RecommendCase{"BoostedEnough", 2, 100, 100, 100, true, 2, false, false, {}},
        // 10 short of 1.1 x 100 at level 10; the step of two lands on 12.
        RecommendCase{"TenPercentAbove", 2, 100, 20, 100, true, 12, true, true, {true, false}},
        RecommendCase{"NeverPastTheLastLevel", 2, 7, 20, 100, true, 7, true, true, {true, false}},
        RecommendCase{"AtTheLastLevel", 7, 7, 70, 100, true, 7, false, false, {}},
        // A unit without its level setup keeps its level, low or not.
        RecommendCase{"WithoutSetup", 4, 100, 40, 100, false, 4, true, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(LowProductionRules, TheAdOfferNeedsACaptainNoBubbleNoHintAndAUsableBooster)
{
    // This row meets every condition, and each row below changes a single argument, so a failure
    // points at one condition.
    EXPECT_TRUE(LowProductionRules::OfferAd(true, false, 4, 12, false, true));
    EXPECT_FALSE(LowProductionRules::OfferAd(false, false, 4, 12, false, true)) << "no captain";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, true, 4, 12, false, true)) << "the bubble";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 12, 12, false, true)) << "not below";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 4, 12, true, true)) << "the hint shows";
    EXPECT_FALSE(LowProductionRules::OfferAd(true, false, 4, 12, false, false)) << "booster not usable";
}

TEST(LowProductionRules, TheBadgeSliderRunsFromFullToEmptyOverTheBoosterDuration)
{
    // The value is the time left divided by the duration, 150 / 600 = 0.25, held between 0 and 1.
    // An inactive booster and a duration of 0 both give an empty slider, the latter without
    // dividing.
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 600.0, 600.0), 1.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 150.0, 600.0), 0.25f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, -5.0, 600.0), 0.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 900.0, 600.0), 1.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(false, 300.0, 600.0), 0.0f);
    EXPECT_FLOAT_EQ(LowProductionRules::BadgeProgress(true, 300.0, 0.0), 0.0f);
}

} // namespace
