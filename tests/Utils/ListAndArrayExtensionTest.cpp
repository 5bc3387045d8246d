/*
 * Checks helpers for vectors and arrays: removal, lookup, sorting, clearing and random picks. The
 * random tests seed Engine::Random, make the expected draws by hand, then seed it again with the
 * same number and let the helper draw. The generator is shared static state, so they pass only if
 * the helper makes the same draws in the same order.
 */
#include "Utils/ArrayExtension.h"
#include "Utils/ListExtension.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::ArrayExtension;
using Ostrel::Shared::ListExtension;

struct RemoveCase
{
    std::vector<std::string> list;
    int32_t index;
    std::vector<std::string> expected;
};

TEST(ListExtensionTest, RemoveAtWithSwapMovesTheLastItemIntoTheGap)
{
    const RemoveCase cases[] = {
        {{"a", "b", "c"}, 0, {"c", "b"}},
        {{"a", "b", "c"}, 1, {"a", "c"}},
        {{"a", "b", "c"}, 2, {"a", "b"}},
        {{"a"}, 0, {}},
    };
    // Taken by value because the helper changes the list in place and the cases are const.
    for (auto c : cases)
    {
        // Order is given up for a cheap removal: taking index 0 from a, b, c moves c to the front
        // and leaves c, b. At index 2 the removed item is itself the last, so nothing moves.
        ListExtension::RemoveAtWithSwap(c.list, c.index);
        EXPECT_EQ(c.list, c.expected) << "index " << c.index;
    }
}

TEST(ListExtensionTest, PopLastTakesTheLastItemAndFailsOnAnEmptyList)
{
    std::vector<std::string> list = {"only"};
    EXPECT_EQ(ListExtension::PopLast(list), "only");
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(ListExtension::PopLast(list), std::out_of_range);
}

TEST(ListExtensionTest, AddUniqueSkipsEqualItems)
{
    std::vector<int32_t> list = {1, 2};
    ListExtension::AddUnique(list, 2);
    ListExtension::AddUnique(list, 3);
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3}));
}

TEST(ListExtensionTest, SafeCountAndSwap)
{
    std::vector<int32_t> list = {1, 2, 3};
    // The type is spelled out because nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(ListExtension::SafeCount<int32_t>(nullptr), 0);
    EXPECT_EQ(ListExtension::SafeCount(&list), 3);
    ListExtension::Swap(list, 0, 2);
    // Swapping an index with itself must leave the item intact.
    ListExtension::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int32_t>{3, 2, 1}));
}

// The draw order is part of the contract: seeded games must shuffle identically.
TEST(ListExtensionTest, ShuffleSwapsEachPositionFromTheEndWithARandomIndexBelowIt)
{
    const std::vector<int32_t> original = {10, 11, 12, 13, 14, 15, 16};
    Engine::Random::InitState(99);
    std::vector<int32_t> expected = original;
    // With seven items n runs from 7 down to 2, which makes six draws. Range leaves out its upper
    // bound, so the index lies in 0 to n - 1 and a position may be swapped with itself.
    for (int32_t n = static_cast<int32_t>(expected.size()); n >= 2; --n)
        std::swap(expected[static_cast<size_t>(Engine::Random::Range(0, n))],
                  expected[static_cast<size_t>(n - 1)]);

    Engine::Random::InitState(99);
    std::vector<int32_t> list = original;
    ListExtension::Shuffle(list);
    EXPECT_EQ(list, expected);

    // The array version has to consume the same draws as the list version, so one expected result
    // serves both.
    Engine::Random::InitState(99);
    std::array<int32_t, 7> array{10, 11, 12, 13, 14, 15, 16};
    ArrayExtension::Shuffle(array);
    EXPECT_TRUE(std::equal(array.begin(), array.end(), expected.begin()));
}

TEST(ListExtensionTest, RandomOrDefaultDrawsOneIndexBelowTheCount)
{
    EXPECT_EQ(ListExtension::RandomOrDefault(std::vector<std::string>()), "");
    const std::vector<std::string> list = {"a", "b", "c", "d"};
    Engine::Random::InitState(5);
    // A single draw with the list's size as upper bound. A helper that drew more often or used
    // another bound could pick a different item.
    const int32_t index = Engine::Random::Range(0, 4);
    Engine::Random::InitState(5);
    EXPECT_EQ(ListExtension::RandomOrDefault(list), list[static_cast<size_t>(index)]);
}

TEST(ArrayExtensionTest, ClearResetsEveryElementOfShortAndLongArrays)
{
    // Clearing resets the elements but keeps the length, which is checked for a short and a long
    // array.
    for (const size_t length : {3u, 40u})
    {
        std::vector<std::string> array(length, "x");
        ArrayExtension::Clear(array);
        EXPECT_EQ(array, std::vector<std::string>(length)) << length;
    }
}

TEST(ArrayExtensionTest, LookupsAndSort)
{
    std::vector<int32_t> array = {4, 9, 2, 9};
    const std::vector<int32_t>* none = nullptr;
    EXPECT_EQ(ArrayExtension::SafeLength(none), 0);
    EXPECT_EQ(ArrayExtension::SafeLength(&array), 4);
    EXPECT_TRUE(ArrayExtension::Contains(array, 2));
    EXPECT_FALSE(ArrayExtension::Contains(array, 5));
    // The value 9 stands at 1 and at 3, and the first match counts.
    EXPECT_EQ(ArrayExtension::FindIndexOf(array, [](int32_t v) { return v > 5; }), 1);
    EXPECT_EQ(ArrayExtension::FindIndexOf(array, [](int32_t v) { return v > 50; }), -1);
    EXPECT_EQ(ArrayExtension::FindIndexOf(std::vector<int32_t>(), [](int32_t) { return true; }), -1);
    // The comparison returns a signed number, and a positive one places a after b. For 4 and 9, b
    // - a is 5, so 4 goes behind 9 and the order is descending. The subtraction would overflow for
    // values far apart, which these are not.
    ArrayExtension::Sort(array, [](int32_t a, int32_t b) { return b - a; });
    EXPECT_EQ(array, (std::vector<int32_t>{9, 9, 4, 2}));
    EXPECT_EQ(ArrayExtension::RandomOrDefault(std::vector<int32_t>()), 0);
}

} // namespace
