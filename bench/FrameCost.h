#pragma once

// The cost of a frame's step in a benchmark: its time as a share of a 60 fps frame and its heap
// allocations (counted by the program's replaced operator new, see AllocationCounter.h).

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <chrono>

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

} // namespace Bench
