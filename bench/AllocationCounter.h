#pragma once

// Counts the heap allocations made through the global operator new, so that a benchmark can report
// allocations per operation.
//
// Every file of a benchmark program may include this header for AllocationCount(). Exactly one of
// them defines MARIGOLD_DEFINE_ALLOCATION_COUNTER before including it: that file then holds the
// program's replacements of the global allocation functions, which must not be inline and must
// exist once per program.

#include <atomic>
#include <cstdint>

namespace Bench
{

inline std::atomic<int64_t> g_Allocations{0};

// The number of allocations so far.
inline int64_t AllocationCount()
{
    return g_Allocations.load(std::memory_order_relaxed);
}

} // namespace Bench

#ifdef MARIGOLD_DEFINE_ALLOCATION_COUNTER

#include <cstddef>
#include <cstdlib>
#include <new>

// GCC cannot see that these new and delete (malloc and free underneath) are a matching pair, and
// warns about every use of them that it inlines in this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size)
{
    Bench::g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

#endif
