/*
 * Checks a reader and a writer of one-level JSON objects, where an object becomes an ordered list
 * of key and text pairs. Parsing hands back an optional list and puts the reason for a refusal in
 * the caller's string, so the tests look at both. The writing half appends to a string that the
 * caller owns, which lets one test put several values in a row. The last test joins the halves by
 * reading back what was written.
 */
#include "engine/Platform/FlatJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using Engine::FlatJson;
using Entries = std::vector<FlatJson::Entry>;
using testing::ElementsAre;
using testing::Pair;

// Numbers stay as written, so 4294968296, which is too big for 32 bits, and -1.5e3 come back
// unrounded. A repeated key keeps its first place and takes the last value: show_banner is listed
// first, as true.
TEST(FlatJson, ReadsPlainValuesAsTheirTextsInOrder)
{
    std::string error;
    const auto entries = FlatJson::ParseObject(
        R"( { "show_banner": false, "anr_checker_interval": 4294968296, "ratio": -1.5e3,
              "name": "Caf\u00e9 \"A\"\n", "unset": null, "show_banner": true } )",
        error);
    ASSERT_TRUE(entries) << error;
    EXPECT_THAT(*entries, ElementsAre(Pair("show_banner", "true"), Pair("anr_checker_interval", "4294968296"),
                                      Pair("ratio", "-1.5e3"), Pair("name", "Caf\xC3\xA9 \"A\"\n")));
}

TEST(FlatJson, AnEmptyObjectHasNoEntriesAndNullRemovesAKey)
{
    std::string error;
    EXPECT_TRUE(FlatJson::ParseObject("{}", error)->empty());
    EXPECT_TRUE(FlatJson::ParseObject(R"({"a": 1, "a": null})", error)->empty());
    // The two escapes form one surrogate pair, U+1F600, which is four bytes in UTF-8. A high half
    // alone has no character and becomes U+FFFD, the bytes EF BF BD.
    const auto pair = FlatJson::ParseObject(R"({"s": "\ud83d\ude00", "lone": "\ud83d"})", error);
    ASSERT_TRUE(pair) << error;
    EXPECT_EQ((*pair)[0].second, "\xF0\x9F\x98\x80");
    EXPECT_EQ((*pair)[1].second, "\xEF\xBF\xBD");
}

struct BadCase
{
    const char* Label;
    const char* Text;
    const char* Error;
};

class FlatJsonBad : public testing::TestWithParam<BadCase>
{
};

TEST_P(FlatJsonBad, IsRefusedWithAMessageNamingWhereAndWhat)
{
    std::string error;
    EXPECT_FALSE(FlatJson::ParseObject(GetParam().Text, error).has_value());
    EXPECT_THAT(error, testing::HasSubstr(GetParam().Error));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FlatJsonBad,
    testing::Values(BadCase{"Empty", "", "'{' expected at offset 0"}, BadCase{"Array", "[1]", "'{' expected"},
                    BadCase{"Nested", R"({"a": {"b": 1}})", "only plain values"},
                    BadCase{"List", R"({"a": [1]})", "only plain values"},
                    BadCase{"Unquoted", "{a: 1}", "a key in quotes expected"},
                    BadCase{"NoColon", R"({"a" 1})", "':' expected"},
                    BadCase{"Trailing", R"({"a": 1} x)", "text after the object"},
                    BadCase{"OpenText", R"({"a": "b)", "without its closing quote"},
                    BadCase{"BadEscape", R"({"a": "\q"})", "an unknown escape"},
                    BadCase{"Word", R"({"a": yes})", "a value expected"},
                    BadCase{"BadNumber", R"({"a": 1.})", "digits expected after the point"},
                    BadCase{"ControlChar", "{\"a\": \"x\ty\"}", "a control character"},
                    BadCase{"Unclosed", R"({"a": 1)", "'}' expected"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.Label); });

TEST(FlatJson, AnOversizeTextIsRefusedBeforeReading)
{
    std::string error;
    // Spaces alone would also be refused for lacking a brace, so the message shows that the size
    // check ran first.
    EXPECT_FALSE(FlatJson::ParseObject(std::string(FlatJson::MaxTextBytes + 1, ' '), error));
    EXPECT_THAT(error, testing::HasSubstr("larger than"));
}

TEST(FlatJson, WritesValidStringsForAnyBytes)
{
    std::string out;
    // The byte FF and the cut-off sequence E2 82 are not valid UTF-8, and each bad byte turns into
    // its own U+FFFD, three in all. The valid pair C3 A9 passes unchanged.
    FlatJson::AppendString(out, std::string("a\"b\\c\n\x01\x7F", 8) + "\xC3\xA9" + "\xFF" + "\xE2\x82");
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001\\u007f\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");

    out.clear();
    FlatJson::AppendDouble(out, 0.1);
    out.push_back(' ');
    // JSON has no word for infinity, so null stands in for it.
    FlatJson::AppendDouble(out, std::numeric_limits<double>::infinity());
    out.push_back(' ');
    FlatJson::AppendInteger(out, INT64_MIN);
    EXPECT_EQ(out, "0.1 null -9223372036854775808");
}

TEST(FlatJson, AWrittenObjectReadsBack)
{
    const Entries entries = {{"a", "1"}, {"quote\"", "line\nbreak"}, {"empty", ""}};
    std::string error;
    const auto read = FlatJson::ParseObject(FlatJson::WriteObject(entries), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, entries);
    EXPECT_EQ(FlatJson::WriteObject({}), "{}\n");
}

} // namespace
