#pragma once

#include "Simulation/Data/DataMapRewards.h"
#include "Simulation/Settings/GenericSettings.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// The rules of the world map's pick-ups, apart from any drawing: how many bubbles a run of the
// game offers and how many of them hold a gem, where and when they pop up, and the day's count of
// claims. Draws use the engine's seeded random source.
class MapRewardsRules
{
public:
    using Setup = GenericSettings::MapRewardsSetup;

    // One bubble to spawn: its anchor (an index into the anchors), its kind and its delay in
    // seconds of world-map time.
    struct Bubble
    {
        int32_t Anchor = 0;
        bool Diamond = false;
        float Delay = 0.0f;
    };

    // Starts a new day's counters when now falls on another local day than the record's.
    static void StartDay(DataMapRewards& data, const Shared::DateTime& now);
    // The bubbles of this run: a draw between the per-run bounds, at most the claims left today
    // (counters of a past day are reset first).
    static int32_t RewardsNum(DataMapRewards& data, const Setup& setup, const Shared::DateTime& now);
    // Of max bubbles, those that hold a gem: each with DiamondProbability, at most the gems left today.
    static int32_t DiamondsNum(int32_t max, const DataMapRewards& data, const Setup& setup);
    // The bubbles on anchorCount spots: each on its own spot (never more bubbles than spots), the
    // gems first, the first after SpawnDelay1st and each next one a drawn gap later.
    static std::vector<Bubble> Plan(int32_t anchorCount, int32_t rewards, int32_t diamonds,
                                    const Setup& setup);
    // A claimed bubble counts today, a gem also among the gems.
    static void CountClaim(DataMapRewards& data, bool coins);
};

} // namespace Ostrel::Game
