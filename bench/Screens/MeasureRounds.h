#pragma once

// A round of a screen benchmark (an open and close, a refresh) run once to warm up, then timed,
// with the heap allocations per round reported under the counter's name.

#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace Bench
{

template <class Round>
void MeasureRounds(benchmark::State& state, Round&& round, const char* counter = "allocs/round")
{
    round();
    const int64_t allocations = AllocationCount();
    for (auto _ : state)
        round();
    state.counters[counter] =
        benchmark::Counter(double(AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
}

} // namespace Bench
