/*
 * Checks the pool that hands out memory blocks by size class, and that coroutine frames come from
 * it. A block freed with its size waits in a free list and serves the next request of its class on
 * that thread, and FreeBlocks counts the waiting ones. Reuse is checked only where the pool is in
 * use.
 */
#include "engine/Core/BlockPool.h"
#include "engine/Core/Routine.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using Engine::BlockPool::Allocate;
using Engine::BlockPool::Free;
using Engine::BlockPool::FreeBlocks;

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer nothing is reused, so tests that expect a block back are skipped or
// leave out that check.
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif

TEST(BlockPoolTest, AGivenBackBlockServesTheNextRequestOfItsSizeClass)
{
    if (!Pooled)
        GTEST_SKIP() << "every request goes to the heap under the address sanitizer";
    void* first = Allocate(100);
    Free(first, 100);
    EXPECT_EQ(Allocate(120), first) << "100 and 120 bytes share the 128-byte class";
    void* other = Allocate(100);
    EXPECT_NE(other, first);
    Free(other, 100);
    // Given back with the size of its latest request; 100 would name the same class.
    Free(first, 120);
}

TEST(BlockPoolTest, BlocksOfEverySizeAreUsableAndLargeOnesBypassThePool)
{
    // Both sides of two limits, 64/65 and 2048/2049, and a request of 0 bytes, which must still
    // return a block.
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(64), std::size_t(65),
                                   std::size_t(2048), std::size_t(2049), std::size_t(100000)})
    {
        SCOPED_TRACE(size);
        const std::size_t before = FreeBlocks();
        auto* block = static_cast<unsigned char*>(Allocate(size));
        ASSERT_NE(block, nullptr);
        for (std::size_t i = 0; i < size; ++i)
            block[i] = static_cast<unsigned char>(i);
        Free(block, size);
        if (size > 2048)
        {
            EXPECT_EQ(FreeBlocks(), before) << "a large block goes back to the heap";
        }
    }
}

TEST(BlockPoolTest, ABlockGivenBackOnAnotherThreadServesThatThread)
{
    void* block = Allocate(200);
    void* reused = nullptr;
    std::thread other(
        [&]
        {
            Free(block, 200);
            reused = Allocate(200);
            Free(reused, 200);
        });
    // Joining first makes it safe to read what the thread wrote to reused.
    other.join();
    if (Pooled)
    {
        EXPECT_EQ(reused, block);
    }
}

// Counts its three stretches of code, one for each MoveNext; the condition is already true, so the
// wait holds nothing up. The counter is held by reference and must outlive the routine.
Engine::Routine WaitTwice(int32_t& steps)
{
    ++steps;
    co_yield Engine::WaitUntil([] { return true; });
    ++steps;
    co_yield nullptr;
    ++steps;
}

TEST(BlockPoolTest, RoutinesThatEndGiveTheirFramesBackForTheNextStarts)
{
    if (!Pooled)
        GTEST_SKIP() << "every request goes to the heap under the address sanitizer";
    int32_t steps = 0;
    // The first routine takes its blocks from the heap; once it ended, a second start reuses them.
    Engine::Routine first = WaitTwice(steps);
    first.MoveNext();
    first.MoveNext();
    first.MoveNext();
    // Assigning an empty routine destroys the finished one, and with it the frame.
    first = Engine::Routine();
    const std::size_t given = FreeBlocks();
    EXPECT_GT(given, 0u);
    Engine::Routine second = WaitTwice(steps);
    second.MoveNext();
    EXPECT_LT(FreeBlocks(), given) << "the frame and the wait came from the free lists";
    second.MoveNext();
    second.MoveNext();
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(steps, 6);
}

} // namespace
