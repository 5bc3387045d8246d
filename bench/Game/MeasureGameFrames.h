#pragma once

// A frame step of the running game measured the way the game benchmarks report it: the timed
// iterations with their heap allocations and save passes, then, untimed, the allocations of the
// frames in which no save pass ran (a pass, about once a second while records change, writes
// files), with the town's size and the drawing's caches.

#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderDevice.h"

#include <benchmark/benchmark.h>

namespace Bench
{

// Frames checked for allocations after the timed ones (fewer for the drawn frames, which cost more).
inline constexpr int32_t CHECKED_FRAMES = 20000;
inline constexpr int32_t CHECKED_DRAWN_FRAMES = 1800;

template <typename Step>
void Measure(benchmark::State& state, RunningGame& game, Step step, int32_t checkedFrames = CHECKED_FRAMES)
{
    const int64_t before = AllocationCount();
    const uint64_t saves = game.Saves();
    for (auto _ : state)
        step();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["save passes"] = double(game.Saves() - saves);
    int64_t quiet = 0;
    int64_t allocating = 0;
    for (int32_t i = 0; i < checkedFrames; ++i)
    {
        const int64_t allocations = AllocationCount();
        const uint64_t counter = game.Saves();
        step();
        if (game.Saves() == counter)
        {
            quiet += AllocationCount() - allocations;
            allocating += AllocationCount() > allocations ? 1 : 0;
        }
    }
    state.counters["allocs in frames without save"] = double(quiet);
    state.counters["frames without save that allocate"] = double(allocating);
    state.counters["frames checked"] = double(checkedFrames);
    state.counters["ships"] = double(game.Port().GetNumberOfShips());
    state.counters["docks"] = double(game.Port().Docks().size());
    if (const Engine::RenderDevice* device = Engine::RenderDevice::Current())
    {
        state.counters["backdrop bands drawn"] = double(device->Stats().backdropBandsDrawn);
        state.counters["sprite raster MiB"] = double(device->SpriteTextures().Bytes()) / double(1 << 20);
        state.counters["subtrees skipped"] = double(device->Stats().subtreesSkipped);
    }
}

} // namespace Bench
