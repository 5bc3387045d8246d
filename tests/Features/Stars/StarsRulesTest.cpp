// The star milestone rules without drawing: the gain in steps of ten percent, the next upgrade
// level, the workers, the captions by unit kind, the dock's currency icon and the flyover timings.
#include "Features/Stars/StarsRules.h"

#include "Shared/CapturedLog.h"
#include "Simulation/SimData.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/TextDatabase.h"

#include <gtest/gtest.h>

namespace
{

using namespace Ostrel::Game;

struct GainCase
{
    double Previous;
    double Next;
    std::string Shown;
};

TEST(StarsRulesTest, TheGainIsShownInStepsOfTenHalvesToTheEvenOne)
{
    const GainCase cases[] = {
        {100.0, 150.0, "+50%"},
        {100.0, 125.0, "+20%"},
        {100.0, 175.0, "+80%"},
        {100.0, 200.0, "+100%"},
        {100.0, 100.0, "+0%"},
        {10.0, 1010.0, "+10,000%"},
        {100.0, 135.0, "+40%"},
        // Nothing to compare with: no percentage instead of a division by zero.
        {0.0, 50.0, ""},
    };
    for (const GainCase& c : cases)
        EXPECT_EQ(StarMilestone::GainText(LargeNumber(c.Previous), LargeNumber(c.Next)), c.Shown)
            << c.Previous << " -> " << c.Next;
    EXPECT_FALSE(StarMilestone::GainPercent(LargeNumber(0.0), LargeNumber(1.0)).has_value());
}

struct LevelCase
{
    int32_t NewStarLevel, UnitLevel, UnitMaxLevel, Shown;
};

TEST(StarsRulesTest, TheUpgradesRowShowsTheNextStarLevelOrTheMaximum)
{
    const LevelCase cases[] = {
        {50, 25, 300, 50},   // the next big star
        {400, 25, 300, 300}, // a next big star beyond the maximum shows the maximum
        {25, 25, 300, 300},  // a star level not above the unit's level
        {300, 300, 300, 0},  // at the maximum: no further level
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(StarMilestone::UpgradesLevel(c.NewStarLevel, c.UnitLevel, c.UnitMaxLevel), c.Shown)
            << c.NewStarLevel << " " << c.UnitLevel << " " << c.UnitMaxLevel;
    Ostrel::Shared::TextDatabase::Reset();
    EXPECT_EQ(StarMilestone::UpgradesText(300, 300, 300),
              Ostrel::Shared::TextDatabase::Localize(StarMilestone::TEXT_NO_FURTHER_LEVEL));
    EXPECT_EQ(StarMilestone::UpgradesText(1500, 25, 3000), "1,500");
}

TEST(StarsRulesTest, WorkersGainedAndCaptionsByKind)
{
    SimData before;
    before.Workers = 3;
    SimData after;
    after.Workers = 5;
    EXPECT_EQ(StarMilestone::WorkersText(before, after), "+2");
    EXPECT_EQ(StarMilestone::Caption(StarUnitKind::Production, false), 20100020);
    EXPECT_EQ(StarMilestone::Caption(StarUnitKind::Stable, true), 20100024);
    EXPECT_EQ(StarMilestone::Caption(StarUnitKind::Dock, false), 20100010);
    EXPECT_EQ(StarMilestone::Caption(StarUnitKind::Dock, true), 10041012);
    EXPECT_EQ(StarMilestone::Caption(StarUnitKind::Other, false), 0);
}

TEST(StarsRulesTest, ADockOfAnotherCurrencyLogsAndShowsCoins)
{
    using Ostrel::Shared::LogType;
    TestSupport::CapturedLog log;
    const Sprite coins = GuiUtils::GetImage(E_Currency::Soft);
    EXPECT_EQ(StarMilestone::DockCurrencyIcon(E_Currency::Coal), GuiUtils::GetImage(E_Currency::Coal));
    EXPECT_EQ(StarMilestone::DockCurrencyIcon(E_Currency::Soft), coins);
    EXPECT_EQ(log.Count(LogType::Error, "Unexpected currency"), 0);
    EXPECT_EQ(StarMilestone::DockCurrencyIcon(E_Currency::Hard), coins);
    EXPECT_EQ(log.Count(LogType::Error, "Unexpected currency Hard"), 1);
}

TEST(StarsRulesTest, StarFlyoversShrinkAndTheTimingsFollowTheStarCount)
{
    const float scales[] = {1.0f, 0.9f, 0.9f, 0.75f, 0.75f};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(StarMilestone::StarFlyoverScale(i), scales[i]) << i;
    EXPECT_FLOAT_EQ(StarMilestone::PiggyDelay(1), 0.75f);
    EXPECT_FLOAT_EQ(StarMilestone::PiggyDelay(3), 0.55f);
    EXPECT_FLOAT_EQ(StarMilestone::WaitAfterStars(1), 0.7f);
    EXPECT_FLOAT_EQ(StarMilestone::WaitAfterStars(2), 0.5f);
}

} // namespace
