/*
 * Exercises the pools behind PooledList and PooledArray through their handles: which pooled buffer
 * a request takes, how it goes back, and what a repeated return does. The pools are static and
 * shared per element type, so both fixtures empty theirs before and after each test. Reuse is
 * proved by address: a test notes data() while it holds a collection and compares it with what a
 * later Get hands out. The double-return tests exist in two forms, because with NDEBUG the mistake
 * is logged and ignored, while without it the process ends.
 */
#include "Shared/CapturedLog.h"
#include "Shared/Exceptions.h"
#include "Utils/PooledArray.h"
#include "Utils/PooledList.h"
#include "engine/Core/Debug.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ostrel::Shared::PooledArray;
using Ostrel::Shared::PooledList;

class PooledListTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        PooledList<int32_t>::ResetPool();
    }
    void TearDown() override
    {
        PooledList<int32_t>::ResetPool();
        GlobalsFixture::TearDown();
    }

    // Fills the empty pool with lists of these rooms (4 or more), in this order; their buffers.
    static std::vector<const int32_t*> Seed(const std::vector<int32_t>& rooms)
    {
        // All handles stay held until the last list is made. If each were returned at once, the
        // next Get would find it in the pool and reuse or grow it instead of making a new list.
        std::vector<PooledList<int32_t>> held;
        std::vector<const int32_t*> buffers;
        for (const int32_t room : rooms)
        {
            held.push_back(PooledList<int32_t>::Get(room));
            // This is the address of the list's heap storage, so it stays the same when held
            // reallocates and moves its handles.
            buffers.push_back(held.back()->data());
        }
        // Returning in creation order makes an index into rooms also the index into the pool,
        // which is what takenIndex relies on.
        for (auto& list : held)
            list.Return();
        return buffers;
    }

    // The buffers of the lists in the pool (taken out and given back).
    static std::set<const int32_t*> PooledBuffers()
    {
        // The handles must outlive the loop: a handle dropped inside it would put its list back,
        // and PoolCount would never reach 0. They give their lists back when this vector is
        // destroyed.
        std::vector<PooledList<int32_t>> taken;
        std::set<const int32_t*> buffers;
        while (PooledList<int32_t>::PoolCount() > 0)
        {
            // A request for 0 fits every pooled list, so nothing is grown and the addresses stay
            // those the pool held.
            taken.push_back(PooledList<int32_t>::Get(0));
            buffers.insert(taken.back()->data());
        }
        return buffers;
    }
};

struct SelectionCase
{
    std::vector<int32_t> pooled; // rooms, in pool order
    int32_t requested;
    size_t expectedRoom;
    int32_t takenIndex; // which pooled list is taken (-1: a new one)
};

TEST_F(PooledListTest, GetChoosesTheListTheSelectionRuleNames)
{
    const SelectionCase cases[] = {
        {{}, 10, 10, -1},        // empty pool: exactly the room asked for
        {{}, 2, 4, -1},          // ... but never less than 4
        {{4, 16, 8}, 6, 16, 1},  // the first list with enough room, not the best fitting one
        {{4, 16, 8}, 20, 20, 1}, // none is enough: the largest, grown
        {{4, 4}, 6, 6, 1},       // equal rooms: the later one is grown
        {{8, 4}, 2, 8, 0},       // the first fitting list even when larger
    };
    for (const auto& c : cases)
    {
        // Needed for each row, because the previous row's handle gave its list back to the pool
        // when the iteration ended.
        PooledList<int32_t>::ResetPool();
        const auto seeded = Seed(c.pooled);
        // For the row {4, 16, 8} with request 6, the 4 is too small and the 16 comes next, so it
        // is taken although 8 would do. The pool is left with the buffers of 4 and 8.
        auto list = PooledList<int32_t>::Get(c.requested);
        EXPECT_EQ(list->capacity(), c.expectedRoom) << "request " << c.requested;
        EXPECT_TRUE(list->empty());
        std::set<const int32_t*> expectedLeft(seeded.begin(), seeded.end());
        if (c.takenIndex >= 0)
            expectedLeft.erase(seeded[static_cast<size_t>(c.takenIndex)]);
        // The list must still be held here, or its buffer would count among those left in the
        // pool.
        EXPECT_EQ(PooledBuffers(), expectedLeft) << "request " << c.requested;
    }
}

TEST_F(PooledListTest, AWarmPoolHandsBackTheSameBufferEmptied)
{
    auto list = PooledList<int32_t>::Get(32);
    list->assign({1, 2, 3});
    const int32_t* buffer = list->data();
    list.Return();
    auto again = PooledList<int32_t>::Get(32);
    EXPECT_EQ(again->data(), buffer); // no allocation: the pooled buffer moved back out
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), 32u);
}

TEST_F(PooledListTest, GetCopyHoldsTheItemsInOrder)
{
    const std::vector<int32_t> content = {5, 3, 9, 1, 7, 2};
    auto copy = PooledList<int32_t>::GetCopy(content);
    EXPECT_EQ(*copy, content);
    EXPECT_GE(copy->capacity(), content.size());
}

TEST_F(PooledListTest, DestroyingAHandleGivesTheListBack)
{
    {
        // The handle ends with this block and without a call to Return, so the count of 1 comes
        // from its destructor.
        auto list = PooledList<int32_t>::Get(8);
        list->push_back(1);
    }
    EXPECT_EQ(PooledList<int32_t>::PoolCount(), 1);
}

TEST_F(PooledListTest, AnEmptyOrMovedFromHandleGivesNothingBack)
{
    TestSupport::CapturedLog log;
    PooledList<int32_t> none;
    none.Return();
    auto list = PooledList<int32_t>::Get(8);
    PooledList<int32_t> moved = std::move(list);
    // After the move this handle holds nothing, so the count stays 0 while moved still has the
    // list. Unlike a second return of the same list, this is not an error and logs nothing.
    list.Return();
    EXPECT_EQ(PooledList<int32_t>::PoolCount(), 0);
    moved.Return();
    EXPECT_EQ(PooledList<int32_t>::PoolCount(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PooledListTest, AssigningOverAHeldHandleGivesItsListBack)
{
    auto target = PooledList<int32_t>::Get(8);
    // The right side runs first, while the room-8 list is still held and the pool is empty, so a
    // new list of 16 is made. Were the old list given back earlier, Get would grow it and the pool
    // would end up empty.
    target = PooledList<int32_t>::Get(16);
    EXPECT_EQ(PooledList<int32_t>::PoolCount(), 1);
    EXPECT_EQ(target->capacity(), 16u);
}

class PooledArrayTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        PooledArray<std::string>::ResetPool();
    }
    void TearDown() override
    {
        PooledArray<std::string>::ResetPool();
        GlobalsFixture::TearDown();
    }
};

TEST_F(PooledArrayTest, GetGivesExactlyTheLengthAskedFor)
{
    // Puts a longer array in the pool as bait. A list request would accept spare room, but an
    // array's length is visible to its holder and has to match exactly.
    PooledArray<std::string>::Get(4).Return();
    auto three = PooledArray<std::string>::Get(3);
    EXPECT_EQ(three->size(), 3u);
    EXPECT_EQ(PooledArray<std::string>::PoolCount(), 1); // the length-4 array stays pooled
}

TEST_F(PooledArrayTest, ANegativeLengthIsRefused)
{
    EXPECT_THROW(PooledArray<std::string>::Get(-1), Ostrel::Shared::ArgumentOutOfRangeException);
}

TEST_F(PooledArrayTest, AReturnedArrayComesBackResetInTheSameBuffer)
{
    auto array = PooledArray<std::string>::Get(2);
    array[0] = "dock";
    array[1] = "ship";
    const std::string* buffer = array->data();
    array.Return();
    auto again = PooledArray<std::string>::Get(2);
    EXPECT_EQ(again->data(), buffer);
    // Both strings are blank again, so a new holder does not see what the previous one wrote.
    EXPECT_EQ(*again, (std::vector<std::string>{"", ""}));
}

TEST_F(PooledArrayTest, TakingAnArrayMovesThePoolsLastEntryIntoItsPlace)
{
    auto a = PooledArray<std::string>::Get(1);
    auto b = PooledArray<std::string>::Get(2);
    auto c = PooledArray<std::string>::Get(3);
    const std::string* bufferOfC = c->data();
    a.Return();
    b.Return();
    c.Return();
    // The pool is (1, 2, 3) before this. Taking slot 0 moves the length-3 array there, and the
    // temporary handle gives the length-1 array back when the statement ends.
    EXPECT_EQ(PooledArray<std::string>::Get(1)->size(), 1u);
    // Pool now (3, 2): a length-3 request finds the moved entry first.
    auto three = PooledArray<std::string>::Get(3);
    EXPECT_EQ(three->data(), bufferOfC);
}

// A second return must never put a buffer in the pool twice (two holders would share it).
#ifdef NDEBUG
TEST_F(PooledListTest, ASecondReturnIsLoggedAndIgnored)
{
    TestSupport::CapturedLog log;
    auto list = PooledList<int32_t>::Get(8);
    list.Return();
    list.Return();
    EXPECT_EQ(PooledList<int32_t>::PoolCount(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "given back twice"), 1);
    // Had the list been entered twice, these two requests would both receive it and the addresses
    // would match.
    auto a = PooledList<int32_t>::Get(8);
    auto b = PooledList<int32_t>::Get(8);
    EXPECT_NE(a->data(), b->data());
}

TEST_F(PooledArrayTest, ASecondReturnIsLoggedAndIgnored)
{
    TestSupport::CapturedLog log;
    auto array = PooledArray<std::string>::Get(3);
    array.Return();
    array.Return();
    EXPECT_EQ(PooledArray<std::string>::PoolCount(), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "given back twice"), 1);
}
#else
TEST_F(PooledListTest, ASecondReturnAsserts)
{
    // In this style the child process runs the test again from its start up to the death
    // statement, so it makes its own first Return before the one that ends it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto list = PooledList<int32_t>::Get(8);
    list.Return();
    EXPECT_DEATH(list.Return(), "given back twice");
}

TEST_F(PooledArrayTest, ASecondReturnAsserts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto array = PooledArray<std::string>::Get(3);
    array.Return();
    EXPECT_DEATH(array.Return(), "given back twice");
}
#endif

} // namespace
