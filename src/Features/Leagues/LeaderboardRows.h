#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "User/Components/UserLeaderboard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Game
{

// One entry of the league table: a row (Record set) or a separator (no record), with the reward
// of the row's place and whether the row or the separator marks promotion or demotion.
struct LeaderboardItemWrapper
{
    I_LeaderboardRecord* Record = nullptr;
    std::shared_ptr<const GeneralReward> Reward;
    bool ReadyForPromotion = false;
    bool ReadyForDemotion = false;

    friend bool operator==(const LeaderboardItemWrapper&, const LeaderboardItemWrapper&) = default;
};

// The table's rules as plain functions: the rows and separators of the player's tier, and where
// the list scrolls to on opening.
class LeaderboardRows
{
public:
    // The first place that is demoted: past the table in tier 0, which demotes nobody.
    static int32_t DemotionStart(const GenericSettings::LeaguesSetup& settings, int32_t tier);

    // The entries of the player's tier: a separator before the first row (unless the tier is the
    // last one: nobody is promoted out of it), before place TopPlayersCount and before the first
    // demoted place; every row with the reward of its place. Empty while no tier is set.
    static void Build(const UserLeaderboard& leaderboard, std::vector<LeaderboardItemWrapper>& entries);

    // The scroll bar's value on opening for the player's place among count rows: 1 (the top) near
    // the top, 0 (the bottom) near the bottom, in between 0.5 in the upper half and 0 in the lower
    // half, so that the player's row is in view.
    static float ScrollValue(int32_t place, int32_t count);
};

} // namespace Ostrel::Game
