#include "Shared/Json/NodePool.h"
#include "Shared/Json/Data.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::NodePool;

class NodePoolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!NodePool::POOLED)
            GTEST_SKIP() << "blocks come from the heap one by one under the address sanitizer";
    }
};

// A block given back is the next one handed out on the same thread; blocks are distinct, aligned
// and of the whole size.
TEST_F(NodePoolTest, ReusesBlocksOnTheSameThread)
{
    std::vector<void*> blocks;
    for (int32_t i = 0; i < 1000; ++i)
    {
        blocks.push_back(NodePool::Allocate());
        std::memset(blocks.back(), 0xAB, NodePool::BLOCK_SIZE);
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    const size_t before = NodePool::LocalFreeCount();
    void* last = blocks.back();
    NodePool::Free(last);
    EXPECT_EQ(NodePool::LocalFreeCount(), before + 1);
    EXPECT_EQ(NodePool::Allocate(), last);
    for (void* block : blocks)
        NodePool::Free(block);
    NodePool::Free(nullptr);
}

// A thread keeps at most its limit; the rest goes to the shared stack, where other threads find it.
TEST_F(NodePoolTest, ThreadsShareWhatOneGivesBack)
{
    const size_t count = NodePool::LOCAL_LIMIT + 3 * NodePool::BATCH;
    std::vector<void*> blocks;
    for (size_t i = 0; i < count; ++i)
        blocks.push_back(NodePool::Allocate());
    const size_t sharedBefore = NodePool::SharedFreeCount();
    for (void* block : blocks)
        NodePool::Free(block);
    EXPECT_LE(NodePool::LocalFreeCount(), NodePool::LOCAL_LIMIT);
    EXPECT_GE(NodePool::SharedFreeCount(), sharedBefore + 2 * NodePool::BATCH);

    // Another thread draws from the shared stack before it asks the heap.
    std::set<void*> given(blocks.begin(), blocks.end());
    size_t reused = 0;
    std::thread other(
        [&]
        {
            for (size_t i = 0; i < NodePool::BATCH; ++i)
            {
                void* block = NodePool::Allocate();
                reused += given.count(block);
                NodePool::Free(block);
            }
        });
    other.join();
    EXPECT_EQ(reused, NodePool::BATCH);
}

// What a thread holds when it ends goes to the shared stack: nothing is lost with the thread.
TEST_F(NodePoolTest, EndingThreadGivesItsBlocksBack)
{
    const size_t sharedBefore = NodePool::SharedFreeCount();
    size_t held = 0;
    std::thread worker(
        [&held]
        {
            std::vector<void*> blocks;
            for (int32_t i = 0; i < 700; ++i)
                blocks.push_back(NodePool::Allocate());
            for (void* block : blocks)
                NodePool::Free(block);
            held = NodePool::LocalFreeCount();
        });
    worker.join();
    EXPECT_GE(held, 700u);
    EXPECT_GE(NodePool::SharedFreeCount(), sharedBefore);
    EXPECT_GE(NodePool::SharedFreeCount(), held);
}

// A value made on one thread may be destroyed on another, trees included (pooled or not).
TEST(NodePoolValuesTest, CrossThreads)
{
    std::vector<std::unique_ptr<Data>> made(8);
    std::vector<std::thread> makers;
    for (auto& tree : made)
    {
        makers.emplace_back(
            [&tree]
            {
                tree = Data::FromJson("{\"a\":[1,2,3,{\"b\":\"text\"}],\"c\":2.5}");
                for (int32_t i = 0; i < 2000; ++i)
                    tree->Set("k" + std::to_string(i), std::make_unique<Data>(i));
            });
    }
    for (auto& maker : makers)
        maker.join();
    std::thread destroyer([&made] { made.clear(); });
    destroyer.join();
    EXPECT_TRUE(made.empty());
    auto again = Data::FromJson("[true]");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->EnsureArray()[0]->AsBool());
}

} // namespace
