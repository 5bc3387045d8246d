/*
 * Turns the leaderboard into the flat list of rows and separators that the league screen shows,
 * and picks its opening scroll position.
 */
#include "Features/Leagues/LeaderboardRows.h"

#include "Simulation/Boosters/RewardKinds.h"

namespace Ostrel::Game
{
namespace
{
// Places this close to an end of the table scroll to that end.
constexpr int32_t END_ROWS = 7;
} // namespace

// With 50 players and 10 demoted, tier 2 gives 40, while tier 0 gives 51, which no row of a 50-row
// table reaches.
int32_t LeaderboardRows::DemotionStart(const GenericSettings::LeaguesSetup& settings, int32_t tier)
{
    return tier == 0 ? settings.PlayersPerLeague + 1
                     : settings.PlayersPerLeague - settings.BottomPlayersCount;
}

void LeaderboardRows::Build(const UserLeaderboard& leaderboard, std::vector<LeaderboardItemWrapper>& entries)
{
    entries.clear();
    const GenericSettings::LeaguesSetup* settings = leaderboard.Settings();
    const GenericSettings::LeagueSetup* tier = leaderboard.LeagueSetup();
    if (settings == nullptr || tier == nullptr)
        return;
    const int32_t index = leaderboard.LeagueIndex();
    const bool lastTier = index == static_cast<int32_t>(settings->LeaguesSetups.size()) - 1;
    const std::vector<Currency>& rewards = tier->GetRewards();
    const int32_t demotion = DemotionStart(*settings, index);
    for (int32_t i = 0; i < leaderboard.Count(); ++i)
    {
        // With 10 promoted and 10 demoted out of 50, a middle tier gets separators before places
        // 0, 10 and 40, making 53 entries.
        if (i == settings->TopPlayersCount || i == demotion || (i == 0 && !lastTier))
            entries.push_back({nullptr, nullptr, i == 0, i == demotion});
        LeaderboardItemWrapper row;
        // Points into the leaderboard without owning the record, so the entries must not outlive
        // it.
        row.Record = &leaderboard[i];
        if (i < static_cast<int32_t>(rewards.size()))
            row.Reward = std::make_shared<RewardCurrency>(rewards[size_t(i)]);
        row.ReadyForPromotion = i < settings->TopPlayersCount;
        row.ReadyForDemotion = i >= demotion && index > 0;
        entries.push_back(std::move(row));
    }
}

// Places count from 0. Among 50 rows, 0 to 6 give 1, 7 to 25 give 0.5, and the rest 0. The top
// test comes first, so place 5 of 10 still gives 1.
float LeaderboardRows::ScrollValue(int32_t place, int32_t count)
{
    if (place < END_ROWS)
        return 1.0f;
    if (place > count - END_ROWS)
        return 0.0f;
    return place > count / 2 ? 0.0f : 0.5f;
}

} // namespace Ostrel::Game
