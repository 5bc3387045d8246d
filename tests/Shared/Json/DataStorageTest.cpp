// A value holds one kind at a time: asking it for another kind gives that kind's empty value, and
// moving it carries its kind and value along.
#include "Shared/Json/Data.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;

// The value of every kind as text, so that one comparison checks them all.
std::string AllKinds(const Data& data)
{
    return std::to_string(data.AsBool()) + "|" + std::to_string(data.AsInt()) + "|" +
           std::to_string(data.AsLong()) + "|" + std::to_string(data.AsULong()) + "|" +
           std::to_string(data.AsDouble()) + "|" + data.AsString();
}

TEST(DataStorageTest, OtherKindsReadEmpty)
{
    const struct
    {
        Data Value;
        const char* Expected;
    } cases[] = {
        {Data(), "0|0|0|0|0.000000|"},
        {Data(true), "1|0|0|0|0.000000|"},
        {Data(int32_t(-7)), "0|-7|0|0|0.000000|"},
        {Data(int64_t(1) << 40), "0|0|1099511627776|0|0.000000|"},
        {Data(uint64_t(1) << 63), "0|0|0|9223372036854775808|0.000000|"},
        {Data(2.5), "0|0|0|0|2.500000|"},
        {Data("text"), "0|0|0|0|0.000000|text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllKinds(c.Value), c.Expected) << static_cast<int32_t>(c.Value.JsonType());
    Data object;
    object.EnsureObject();
    EXPECT_EQ(AllKinds(object), "0|0|0|0|0.000000|");
    EXPECT_EQ(object.Find("x"), nullptr);
    EXPECT_EQ(Data(1).Find("x"), nullptr);
}

TEST(DataStorageTest, MovingCarriesKindAndValue)
{
    auto large = std::make_unique<Data>();
    for (int32_t i = 0; i < 20; ++i)
        large->Set("k" + std::to_string(i), std::make_unique<Data>(i));
    Data array;
    array.EnsureArray().push_back(std::make_unique<Data>("element"));

    Data movedObject(std::move(*large));
    ASSERT_EQ(movedObject.JsonType(), EType::Object);
    ASSERT_NE(movedObject.Find("k17"), nullptr);
    EXPECT_EQ(movedObject.Find("k17")->AsInt(), 17);

    Data target("old");
    target = std::move(array);
    ASSERT_EQ(target.JsonType(), EType::Array);
    EXPECT_EQ(target.EnsureArray()[0]->AsString(), "element");

    Data text(std::string(100, 'x'));
    Data& self = text;
    text = std::move(self);
    EXPECT_EQ(text.AsString(), std::string(100, 'x'));

    target = Data(3.5);
    EXPECT_EQ(target.JsonType(), EType::Double);
    EXPECT_EQ(target.AsDouble(), 3.5);
    EXPECT_EQ(target.ToJson(), "3.5");
}

} // namespace
