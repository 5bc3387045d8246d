/*
 * Checks the race panel's rules as plain functions, with no engine or scene: a table of race
 * states goes through StatusOf, and fixed clock times go through SecondsToMidnight.
 */
#include "SceneUI/WorldMap/RaceUIRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace SceneUITests
{
namespace
{

using SceneUI::RaceUIRules;
using SceneUI::RaceUIState;

struct StatusCase
{
    std::string name;
    int32_t races;
    int32_t charges;
    double toMidnight;
    RaceUIState state;
    std::string progress;
    float next;
};

TEST(RaceUIRulesTest, RacesLeftThenChargeThenUnavailableWithTheirLooks)
{
    // Infinity equals itself, so the exact comparison of NextCheck works for rows that ask for no
    // further check.
    constexpr float never = INFINITY;
    const std::vector<StatusCase> cases = {
        {"fresh charge", 0, 0, 50000.0, RaceUIState::Unlocked, "3 / 3", never},
        {"one race left", 2, 1, 50000.0, RaceUIState::Unlocked, "1 / 3", never},
        {"charge possible", 3, 1, 50000.0, RaceUIState::Charge, "", 1.0f},
        {"nothing left, hours to go", 3, 2, 7200.0, RaceUIState::Unavailable, "", 30.0f},
        {"nothing left, last hour", 3, 2, 3600.0, RaceUIState::Unavailable, "", 1.0f},
        {"nothing left, 10 min", 3, 2, 600.0, RaceUIState::Unavailable, "", 1.0f},
    };
    for (const StatusCase& c : cases)
    {
        // The limits stay at 3 races and 2 charges, so 2 races with 1 charge leaves 3 - 2 = 1,
        // written "1 / 3".
        const auto status = RaceUIRules::StatusOf(c.races, 3, c.charges, 2, c.toMidnight);
        EXPECT_EQ(status.State, c.state) << c.name;
        EXPECT_EQ(status.Progress, c.progress) << c.name;
        EXPECT_EQ(status.NextCheck, c.next) << c.name;
    }
}

TEST(RaceUIRulesTest, SecondsToLocalMidnight)
{
    // Midnight itself counts as a whole day ahead, 24 x 3600 = 86400, and not as 0.
    EXPECT_DOUBLE_EQ(RaceUIRules::SecondsToMidnight(0, 0, 0), 86400.0);
    EXPECT_DOUBLE_EQ(RaceUIRules::SecondsToMidnight(23, 0, 0), 3600.0);
    EXPECT_DOUBLE_EQ(RaceUIRules::SecondsToMidnight(23, 59, 59), 1.0);
}

} // namespace
} // namespace SceneUITests
