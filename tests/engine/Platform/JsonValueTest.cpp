/*
 * Checks a JSON tree through three steps: parsing a text, looking into or changing the value, and
 * writing it out again. A refused text gives an empty optional and a message, while limits on
 * depth and size bound what the parser takes on. Comparison is what ties the steps together, since
 * it lets a written value be read back and held against the first one.
 */
#include "engine/Platform/JsonValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::JsonValue;

TEST(JsonValue, ReadsEveryKindAndWritesItBackCompactly)
{
    std::string error;
    const auto value = JsonValue::Parse(
        R"( {"n": null, "t": true, "i": -9223372036854775808, "big": 18446744073709551616,
             "d": 1.5e3, "s": "a\"\u00e9\ud83d\ude00", "o": {"x": [1, {"y": false}]}, "e": []} )",
        error);
    ASSERT_TRUE(value) << error;
    EXPECT_TRUE(value->Find("n")->IsNull());
    EXPECT_TRUE(value->Find("t")->AsBool());
    EXPECT_EQ(value->Find("i")->GetKind(), JsonValue::Kind::Integer);
    EXPECT_EQ(value->Find("i")->AsInteger(), INT64_MIN);
    // Beyond 64 bits a whole number is a double.
    EXPECT_EQ(value->Find("big")->GetKind(), JsonValue::Kind::Double);
    EXPECT_DOUBLE_EQ(value->Find("d")->AsDouble(), 1500.0);
    EXPECT_EQ(value->Find("s")->AsString(), "a\"\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(value->ToJson(),
              "{\"n\":null,\"t\":true,\"i\":-9223372036854775808,\"big\":18446744073709551616,"
              "\"d\":1500,\"s\":\"a\\\"\xC3\xA9\xF0\x9F\x98\x80\",\"o\":{\"x\":[1,{\"y\":false}]},"
              "\"e\":[]}");
    // The double 1500 is written as 1500 and reads back as a whole number, so the comparison has
    // to go by the numeric value and not by the kind.
    const auto again = JsonValue::Parse(value->ToJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *value);
}

TEST(JsonValue, ObjectsKeepTheirOrderAndCompareWithoutIt)
{
    JsonValue a = JsonValue::Object();
    a.Set("z", JsonValue(int64_t(1)));
    a.Set("a", JsonValue("x"));
    // Setting an existing key replaces the value in its place, so z stays ahead of a.
    a.Set("z", JsonValue(2.0));
    EXPECT_EQ(a.ToJson(), R"({"z":2,"a":"x"})");
    std::string error;
    EXPECT_EQ(a, *JsonValue::Parse(R"({"a":"x","z":2})", error));
    EXPECT_FALSE(a == *JsonValue::Parse(R"({"a":"x","z":3})", error));
    EXPECT_TRUE(a.Remove("z"));
    EXPECT_FALSE(a.Remove("z"));
    EXPECT_EQ(a.ToJson(), R"({"a":"x"})");
}

struct BadCase
{
    const char* Label;
    // Owns its characters, since the TooDeep text is put together at run time and a pointer into
    // it would dangle.
    std::string Text;
    const char* Error;
};

class JsonValueBad : public testing::TestWithParam<BadCase>
{
};

TEST_P(JsonValueBad, IsRefusedWithWhatAndWhere)
{
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(GetParam().Text, error).has_value());
    EXPECT_THAT(error, testing::HasSubstr(GetParam().Error));
}

// TooDeep opens 65 arrays, one more than the default limit of 64.
INSTANTIATE_TEST_SUITE_P(Texts, JsonValueBad,
                         testing::Values(BadCase{"Empty", "", "a value expected at offset 0"},
                                         BadCase{"Trailing", "{} {}", "text after the value at offset 3"},
                                         BadCase{"UnclosedObject", R"({"a": 1)", "'}' expected"},
                                         BadCase{"UnclosedArray", "[1, 2", "']' expected"},
                                         BadCase{"TrailingComma", "[1,]", "a value expected"},
                                         BadCase{"UnquotedKey", "{a: 1}", "a key in quotes expected"},
                                         BadCase{"BadWord", "nul", "a value expected"},
                                         BadCase{"TooDeep", std::string(65, '[') + std::string(65, ']'),
                                                 "nesting deeper than 64"},
                                         BadCase{"ControlChar", "\"a\nb\"", "a control character"}),
                         [](const testing::TestParamInfo<BadCase>& info)
                         { return std::string(info.param.Label); });

TEST(JsonValue, TheDepthAndSizeLimitsAreTheCallers)
{
    JsonValue::Limits limits;
    limits.MaxDepth = 2;
    limits.MaxBytes = 16;
    std::string error;
    // Only containers count towards the depth: the number inside two arrays is accepted at a limit
    // of 2. The third array fails on depth alone, as its seven bytes are under the size limit.
    EXPECT_TRUE(JsonValue::Parse("[[1]]", error, limits));
    EXPECT_FALSE(JsonValue::Parse("[[[1]]]", error, limits));
    // These 18 bytes are a valid value after leading spaces, so only the size limit can refuse
    // them.
    EXPECT_FALSE(JsonValue::Parse(std::string(17, ' ') + "1", error, limits));
    EXPECT_THAT(error, testing::HasSubstr("larger than 16 bytes"));
}

} // namespace
