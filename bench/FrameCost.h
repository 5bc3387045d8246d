#pragma once

// The cost of a frame's step in a benchmark: its time as a share of a 60 fps frame and its heap
// allocations (counted by the program's replaced operator new, see AllocationCounter.h).

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

namespace Bench
{

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Runs step once per iteration and reports per iteration the heap allocations made
// ("allocs/frame") and the time taken as a share of a 60 fps frame ("frame_share_%").
template <class Step>
void MeasureFrames(benchmark::State& state, Step&& step)
{
    const int64_t before = AllocationCount();
    double seconds = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["frame_share_%"] =
        benchmark::Counter(100.0 * seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}

// After the timed iterations, untimed: runs step frames more times and reports the heap
// allocations made in them ("allocs in checked frames"), how many of those frames allocate at all
// ("frames that allocate") and the frames checked, so that a warm frame's allocations are told
// apart from the first-time filling of caches during the timed ones.
template <class Step>
void CountWarmAllocations(benchmark::State& state, Step&& step, int32_t frames)
{
    int64_t made = 0;
    int64_t allocating = 0;
    for (int32_t i = 0; i < frames; ++i)
    {
        const int64_t before = AllocationCount();
        step();
        made += AllocationCount() - before;
        allocating += AllocationCount() > before ? 1 : 0;
    }
    state.counters["allocs in checked frames"] = double(made);
    state.counters["frames that allocate"] = double(allocating);
    state.counters["frames checked"] = double(frames);
}

} // namespace Bench
