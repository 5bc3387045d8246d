#pragma once

// Counts the heap allocations made through the global operator new and the bytes they ask for, so
// that a benchmark can report allocations per operation. Each thread counts its own (a benchmark
// runs on one thread), so counting costs no atomic operation on the measured path.
//
// Every file of a benchmark program may include this header for AllocationCount(). Exactly one of
// them defines MARIGOLD_DEFINE_ALLOCATION_COUNTER before including it: that file then holds the
// program's replacements of the global allocation functions, which must not be inline and must
// exist once per program.

#include <cstdint>

namespace Bench
{

inline thread_local int64_t t_Allocations = 0;
inline thread_local int64_t t_AllocatedBytes = 0;

// The number of allocations so far on this thread.
inline int64_t AllocationCount()
{
    return t_Allocations;
}

// The bytes those allocations asked for.
inline int64_t AllocatedBytes()
{
    return t_AllocatedBytes;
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
    ++Bench::t_Allocations;
    Bench::t_AllocatedBytes += static_cast<int64_t>(size);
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
