// The insertion-ordered dictionary the mapper writes dictionaries from.
#include "Shared/OrderedMap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::OrderedMap;

std::vector<std::string> Keys(const OrderedMap<std::string, int32_t>& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, WalksInInsertionOrderAndKeepsPlacesOnReplace)
{
    OrderedMap<std::string, int32_t> map;
    map.Add("c", 1);
    map.Add("a", 2);
    map["b"] = 3;
    map.InsertOrAssign("c", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.At("c"), 4);
    EXPECT_THROW(map.Add("a", 5), Ostrel::Shared::ArgumentException);
    EXPECT_EQ(map.At("a"), 2);
}

TEST(OrderedMapTest, RemoveKeepsTheOrderOfTheOthers)
{
    OrderedMap<std::string, int32_t> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(*map.Find(std::string_view("d")), 4);
    map.Add("b", 5);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_THROW(map.At("x"), Ostrel::Shared::KeyNotFoundException);
    int32_t value = 0;
    EXPECT_TRUE(map.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find("a"), nullptr);
}

} // namespace
