/*
 * Checks that the ring queue keeps its order while it wraps and grows, and that it lets go of
 * elements once they are popped.
 */
#include "engine/Core/RingQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{

std::vector<int> Contents(const Engine::RingQueue<int>& queue)
{
    std::vector<int> out;
    queue.ForEach([&](int value) { out.push_back(value); });
    return out;
}

// Six pushes and five pops leave just the value 5, away from the start of the ring. Fourteen more
// pushes give 6 - 5 + 14 = 15 elements, 5 to 19, which must come out in order although the storage
// wrapped and was moved.
TEST(RingQueueTest, KeepsFirstInFirstOutAcrossTheRingsEndAndWhileGrowing)
{
    Engine::RingQueue<int> queue;
    for (int i = 0; i < 6; ++i)
        queue.push_back(i);
    for (int i = 0; i < 5; ++i)
        queue.pop_front();
    for (int i = 6; i < 20; ++i) // wraps around the first ring of 8, then grows twice
        queue.push_back(i);
    EXPECT_EQ(queue.size(), 15u);
    EXPECT_EQ(queue.front(), 5);
    std::vector<int> expected;
    for (int i = 5; i < 20; ++i)
        expected.push_back(i);
    EXPECT_EQ(Contents(queue), expected);
    // A cleared queue must remain usable, with the next push becoming the front.
    queue.clear();
    EXPECT_TRUE(queue.empty());
    queue.push_back(42);
    EXPECT_EQ(queue.front(), 42);
}

TEST(RingQueueTest, ATakenElementIsReleasedFromItsSlot)
{
    Engine::RingQueue<std::shared_ptr<int>> queue;
    auto value = std::make_shared<int>(1);
    queue.push_back(value);
    queue.pop_front();
    // A count of 1 means the local variable is the sole owner left. If pop_front just moved the
    // head index, the old slot would still hold a reference and the count would be 2.
    EXPECT_EQ(value.use_count(), 1);
}

} // namespace
