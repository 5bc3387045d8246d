/*
 * Checks that Randomizer deals its items in cycles, each item once per cycle, and that
 * WeightedRandomizer stores running totals. Most tests draw part of a cycle, change the item set,
 * and then look at what the rest of the cycle yields. Where a seed is set, it goes into the
 * engine's global generator, so a test must seed before it draws. Results are mostly sorted before
 * comparison, because the order within a cycle is random.
 */
#include "Utils/Randomizer.h"
#include "Utils/WeightedRandomizer.h"
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Ostrel::Randomizer;
using Ostrel::WeightedRandomizer;

// Takes the randomizer by reference, so successive calls go on within the same cycle instead of
// starting a new one.
std::vector<std::string> Draw(Randomizer<std::string>& randomizer, int32_t count)
{
    std::vector<std::string> drawn;
    for (int32_t i = 0; i < count; ++i)
        drawn.push_back(randomizer.RandomOrDefault());
    return drawn;
}

std::vector<std::string> Sorted(std::vector<std::string> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

TEST(RandomizerTest, EachCycleDrawsEveryItemOnce)
{
    Engine::Random::InitState(1234);
    Randomizer<std::string> randomizer(std::vector<std::string>{"a", "b", "c"});
    for (int32_t cycle = 0; cycle < 20; ++cycle)
        EXPECT_EQ(Sorted(Draw(randomizer, 3)), (std::vector<std::string>{"a", "b", "c"}))
            << "cycle " << cycle;
}

TEST(RandomizerTest, OneItemAlwaysAndNoItemsTheDefault)
{
    Randomizer<std::string> one;
    one.Add("only");
    EXPECT_EQ(Draw(one, 4), std::vector<std::string>(4, "only"));
    Randomizer<int32_t> none;
    // With no items there is nothing to draw, and the result is the value-initialised T, which is
    // 0 for an integer.
    EXPECT_EQ(none.RandomOrDefault(), 0);
    EXPECT_EQ(none.Count(), 0);
}

TEST(RandomizerTest, AnItemAddedInACycleWaitsForTheNextCycle)
{
    Engine::Random::InitState(7);
    Randomizer<std::string> randomizer(std::vector<std::string>{"a", "b", "c"});
    std::vector<std::string> cycle = Draw(randomizer, 1);
    randomizer.Add("new");
    const auto rest = Draw(randomizer, 2);
    cycle.insert(cycle.end(), rest.begin(), rest.end());
    EXPECT_EQ(Sorted(cycle), (std::vector<std::string>{"a", "b", "c"}));
    // The first cycle ended after three draws without "new", so the next one has four items and
    // includes it.
    EXPECT_EQ(Sorted(Draw(randomizer, 4)), (std::vector<std::string>{"a", "b", "c", "new"}));
}

TEST(RandomizerTest, RemovingAnUndrawnItemShortensTheCycle)
{
    Engine::Random::InitState(11);
    Randomizer<std::string> randomizer(std::vector<std::string>{"a", "b", "c", "d"});
    const std::string first = randomizer.RandomOrDefault();
    // One item has been drawn, so "a" is undrawn unless it was that item. If "c" came first, "a"
    // is removed, the two remaining draws give "b" and "d", and with "c" added they match {b, c,
    // d}.
    const std::string undrawn = first == "a" ? "b" : "a";
    randomizer.Remove(undrawn);
    std::vector<std::string> cycle = Draw(randomizer, 2);
    cycle.push_back(first);
    std::vector<std::string> expected = {"a", "b", "c", "d"};
    std::erase(expected, undrawn);
    EXPECT_EQ(Sorted(cycle), expected);
    EXPECT_EQ(randomizer.Count(), 3);
}

TEST(RandomizerTest, RemovingADrawnItemLeavesTheRemainingDrawsUnchanged)
{
    const std::vector<std::string> items = {"a", "b", "c", "d", "e"};
    Engine::Random::InitState(3);
    Randomizer<std::string> twin(items);
    // The twin has to finish its draws before the generator is seeded again, since both
    // randomizers take their numbers from the same sequence.
    const std::vector<std::string> twinDraws = Draw(twin, 5);

    Engine::Random::InitState(3);
    Randomizer<std::string> randomizer(items);
    const std::vector<std::string> firstTwo = Draw(randomizer, 2);
    randomizer.Remove(firstTwo[0]);
    // Equal seeds give equal cycles, so the twin's draws 3 to 5 are the reference. The order is
    // compared unsorted: removing an item that was already drawn must not reshuffle or skip any
    // that are left.
    EXPECT_EQ(Draw(randomizer, 3), std::vector<std::string>(twinDraws.begin() + 2, twinDraws.end()));
    EXPECT_EQ(randomizer.Count(), 4);
}

TEST(RandomizerTest, RemovingAnAbsentItemChangesNothing)
{
    Randomizer<std::string> randomizer(std::vector<std::string>{"a"});
    randomizer.Remove("zzz");
    EXPECT_EQ(randomizer.Count(), 1);
}

TEST(WeightedRandomizerTest, KeepsRunningTotals)
{
    WeightedRandomizer<std::string> weighted;
    weighted.Add("small", 1.0f);
    weighted.Add("medium", 2.0f);
    weighted.Add("large", 3.0f);
    // Each entry stores the sum up to and including itself: 1, then 1 + 2 = 3, then 3 + 3 = 6.
    // These values are exact in a float, so comparing with == is sound.
    const std::vector<std::pair<std::string, float>> expected = {
        {"small", 1.0f}, {"medium", 3.0f}, {"large", 6.0f}};
    EXPECT_EQ(weighted.Items(), expected);
    EXPECT_EQ(weighted.WeightsSum(), 6.0f);
}

} // namespace
