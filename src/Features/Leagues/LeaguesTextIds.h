#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the league screens (data/Texts/Leagues.*.txt).
struct LeaguesTextIds
{
    static constexpr int32_t TableCaption = 20900001;
    static constexpr int32_t StartCaption = 20900002;
    static constexpr int32_t FinishedCaption = 20900003;
    // "{0}" is the number of places promoted, respectively demoted.
    static constexpr int32_t PromotionHint = 20900005;
    static constexpr int32_t DemotionHint = 20900007;
    static constexpr int32_t Offline = 20900010;
    static constexpr int32_t Promoted = 20900011;
    static constexpr int32_t Stay = 20900012;
    static constexpr int32_t Demoted = 20900013;
    static constexpr int32_t SeparatorPromote = 20900020;
    static constexpr int32_t SeparatorNormal = 20900021;
    static constexpr int32_t SeparatorDemote = 20900022;
    static constexpr int32_t Locked = 20900030;
    static constexpr int32_t Completed = 20900031;
    static constexpr int32_t NoReward = 20900032;
    static constexpr int32_t Rewards = 20900033;
    static constexpr int32_t StartPromoted = 20900040;
    static constexpr int32_t StartSame = 20900041;
    static constexpr int32_t StartDemoted = 20900042;
    static constexpr int32_t EndsIn = 20900043;
    // Shown instead of the time left while no league runs.
    static constexpr int32_t NoLeague = 20900100;
};

} // namespace Ostrel::Game
