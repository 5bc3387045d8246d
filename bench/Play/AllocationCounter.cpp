// The allocation counter of bench_play: this program's replacements of the global allocation
// functions (see bench/AllocationCounter.h).
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "bench/AllocationCounter.h"
