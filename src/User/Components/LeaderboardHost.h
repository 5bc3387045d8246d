#pragma once

#include "Shared/DateTime.h"

#include <cstdint>

namespace Ostrel::Game
{

// What the weekly league reads of the game above the player data: the local clock, whether the
// device is online, the fame boost of the player's docks, a uniform random source and the
// league's analytics events. The game root hands the real one to UserLeaderboard::GameInit; tests
// hand in a clock and a seeded source of their own, so that a week plays in a test.
class ILeaderboardHost
{
public:
    virtual ~ILeaderboardHost() = default;

    // The local time now (league weeks run on the device's wall clock).
    virtual Shared::DateTime Now() const = 0;
    virtual bool IsOnline() const = 0;
    // The average fame boost over the docks of every available town that are active or
    // rebuilding; 0 when there is none.
    virtual float AverageFameBoost() const = 0;
    // A uniform float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // A uniform integer in [minInclusive, maxExclusive).
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // "league_started" with the tier and the league's length in seconds.
    virtual void LeagueStarted(int32_t /*league*/, double /*durationSeconds*/) {}
    // "league_finished" with the tier, the player's place and league score.
    virtual void LeagueFinished(int32_t /*league*/, int32_t /*position*/, int64_t /*value*/) {}
};

} // namespace Ostrel::Game
