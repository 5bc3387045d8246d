// Documents as the platform services exchange them: any value at the top, one value per text,
// limits, flat objects of plain values, and text that reads back exactly.
#include "Shared/Json/Document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace Ostrel::Shared::Json;
using Document::Kind;
using Entries = std::vector<Document::Entry>;
using testing::ElementsAre;
using testing::Pair;

// Reads text under the default limits and passes ownership to the caller. A failed parse is
// recorded with its error text but does not end the test, and null still comes back; the longer
// tests therefore assert the result before they use it.
std::unique_ptr<Data> Parsed(std::string_view text)
{
    std::string error;
    std::unique_ptr<Data> value = Document::Parse(text, error);
    EXPECT_TRUE(value) << error;
    return value;
}

TEST(DocumentTest, ReadsEveryKindAndWritesItBackCompactly)
{
    const auto value = Parsed(
        R"( {"n": null, "t": true, "i": -9223372036854775808, "big": 18446744073709551615,
             "d": 1.5e3, "s": "a\"\u00e9\ud83d\ude00", "o": {"x": [1, {"y": false}]}, "e": []} )");
    ASSERT_TRUE(value);
    EXPECT_EQ(Document::KindOf(value->Find("n")), Kind::Null);
    EXPECT_TRUE(value->Find("t")->AsBool());
    EXPECT_EQ(Document::KindOf(value->Find("i")), Kind::Integer);
    EXPECT_EQ(Document::AsInteger(*value->Find("i")), INT64_MIN);
    // Beyond the signed 64 bits a whole number is a double.
    EXPECT_EQ(Document::KindOf(value->Find("big")), Kind::Double);
    // The nearest double to this number is 2^64, one more than the text says, so the numeric view
    // loses the last digit here.
    EXPECT_DOUBLE_EQ(Document::AsNumber(*value->Find("big")), 18446744073709551615.0);
    EXPECT_DOUBLE_EQ(Document::AsNumber(*value->Find("d")), 1500.0);
    EXPECT_EQ(value->Find("s")->AsString(), "a\"\xC3\xA9\xF0\x9F\x98\x80");
    // The digits of "big" end in 615 in the written text although the nearest double ends in 616,
    // so the writer does not go through the value AsNumber gives. "d" does lose its spelling:
    // 1.5e3 is written as 1500.
    const std::string text = Document::ToJson(value.get());
    EXPECT_EQ(text, "{\"n\":null,\"t\":true,\"i\":-9223372036854775808,\"big\":18446744073709551615,"
                    "\"d\":1500,\"s\":\"a\\\"\xC3\xA9\xF0\x9F\x98\x80\",\"o\":{\"x\":[1,{\"y\":false}]},"
                    "\"e\":[]}");
    // Compact text is a fixed point: parsing it and writing it again must give the same bytes.
    EXPECT_EQ(Document::ToJson(Parsed(text).get()), text);
}

// Any value may stand at the top of a document.
TEST(DocumentTest, AScalarIsADocument)
{
    // The temporary that Parsed returns lives until the whole expression ends, so the reference
    // taken from it is still valid while the values are compared.
    EXPECT_EQ(Document::AsInteger(*Parsed(" 12 ")), 12);
    EXPECT_EQ(Parsed("\"text\"")->AsString(), "text");
    EXPECT_EQ(Document::KindOf(Parsed("null").get()), Kind::Null);
    EXPECT_TRUE(Parsed("true")->AsBool());
    EXPECT_DOUBLE_EQ(Document::AsNumber(*Parsed("-0.25")), -0.25);
}

TEST(DocumentTest, ObjectsKeepTheirOrderAndLoseRemovedMembers)
{
    Data a = Data::Object();
    a.Set("z", std::make_unique<Data>(int64_t(1)));
    a.Set("a", std::make_unique<Data>("x"));
    // Setting a key that is already present replaces the value but keeps its place, so "z" stays
    // before "a". The new value is a double, and 2.0 is written without a fraction.
    a.Set("z", std::make_unique<Data>(2.0));
    EXPECT_EQ(Document::ToJson(&a), R"({"z":2,"a":"x"})");
    EXPECT_TRUE(a.Remove("z"));
    // The second removal finds nothing and says so by its result; it is not an error.
    EXPECT_FALSE(a.Remove("z"));
    EXPECT_EQ(Document::ToJson(&a), R"({"a":"x"})");
    EXPECT_TRUE(a.Equals(*Parsed(R"({"a":"x"})")));
}

// A large object looks its members up by an index, which a removal keeps right.
TEST(DocumentTest, RemovingFromALargeObjectKeepsEveryOtherMember)
{
    Data object = Data::Object();
    for (int32_t i = 0; i < 20; ++i)
        object.Set("k" + std::to_string(i), std::make_unique<Data>(i));
    // With k3 gone, k4 to k19 each stand one place earlier. An index still holding the old
    // positions would lead to a neighbour or past the end, which the loop below detects by
    // comparing each value with the number in its key.
    EXPECT_TRUE(object.Remove("k3"));
    EXPECT_EQ(object.Count(), 19u);
    EXPECT_EQ(object.Find("k3"), nullptr);
    for (int32_t i = 0; i < 20; ++i)
    {
        if (i == 3)
            continue;
        const Data* member = object.Find("k" + std::to_string(i));
        ASSERT_NE(member, nullptr) << i;
        EXPECT_EQ(member->AsInt(), i);
    }
    // The copy is taken after the removal, so it must have the same nineteen members and find the
    // last of them by key.
    const std::unique_ptr<Data> copy = object.Clone();
    EXPECT_TRUE(copy->Equals(object));
    EXPECT_EQ(copy->Find("k19")->AsInt(), 19);
}

TEST(DocumentTest, DoublesReadBackExactly)
{
    struct NumberCase
    {
        double Value;
        const char* Text;
    };
    // Each text is the shortest form that still gives the same double, and a whole value such as
    // 3.0 drops its fraction. -9.3e18 lies just below the lowest signed 64-bit integer, about
    // -9.22e18, so it takes the exponent form too. JSON has no spelling for infinity or NaN, so
    // both become null.
    const NumberCase cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {3.0, "3"},
        {1e20, "1e+20"},
        // Digits alone beyond 64 bits would not read back: the exponent form is written.
        {123456789012345680000.0, "1.2345678901234568e+20"},
        {-9.3e18, "-9.3e+18"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const NumberCase& c : cases)
    {
        std::string out;
        Document::AppendDouble(out, c.Value);
        EXPECT_EQ(out, c.Text) << c.Value;
        // The two null rows hold no number to read back, so the round trip is checked for finite
        // values only.
        if (!std::isfinite(c.Value))
            continue;
        // EXPECT_EQ demands the very same double, where EXPECT_DOUBLE_EQ would let a last-digit
        // rounding difference pass.
        EXPECT_EQ(Document::AsNumber(*Parsed(out)), c.Value) << out;
    }
}

// One refused text, used by both parameterized suites below. Label becomes part of the test's
// name, so it may hold only letters and digits and must be unique within its suite.
struct BadCase
{
    const char* Label;
    // An owning string, because the TooDeep row joins its text at run time.
    std::string Text;
    // Only a part of the message is given here; the tests look for it with HasSubstr.
    const char* Error;
};

class DocumentBad : public testing::TestWithParam<BadCase>
{
};

TEST_P(DocumentBad, IsRefusedWithWhat)
{
    std::string error;
    EXPECT_EQ(Document::Parse(GetParam().Text, error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr(GetParam().Error));
}

// The message depends on where reading stops. In "1, 2" a complete value is followed by a valid
// token, giving "text after the value", while in "[1] x" the character x itself cannot be read.
// Texts that break off inside a container give "Not proper JSON text!". TooDeep opens 65 arrays,
// one more than the default limit of 64.
INSTANTIATE_TEST_SUITE_P(Texts, DocumentBad,
                         testing::Values(BadCase{"Empty", "", "no value"},
                                         BadCase{"OnlySpace", " \n ", "no value"},
                                         BadCase{"Trailing", "{} {}", "text after the value"},
                                         BadCase{"TwoScalars", "1, 2", "text after the value"},
                                         BadCase{"ScalarThenArray", "1] [2", "text after the value"},
                                         BadCase{"TrailingWord", "[1] x", "Invalid character 'x'!"},
                                         BadCase{"UnclosedObject", R"({"a": 1)", "Not proper JSON text!"},
                                         BadCase{"UnclosedArray", "[1, 2", "Not proper JSON text!"},
                                         BadCase{"TrailingComma", "[1,]", "Invalid token"},
                                         BadCase{"UnquotedKey", "{a: 1}", "Invalid character 'a'!"},
                                         BadCase{"BadWord", "nul", "Invalid character"},
                                         BadCase{"TooDeep", std::string(65, '[') + std::string(65, ']'),
                                                 "nesting deeper than 64"}),
                         [](const testing::TestParamInfo<BadCase>& info)
                         { return std::string(info.param.Label); });

TEST(DocumentTest, TheDepthAndSizeLimitsAreTheCallers)
{
    Document::Limits limits;
    limits.MaxDepth = 2;
    limits.MaxBytes = 16;
    std::string error;
    // Only containers count towards the depth: the number inside two arrays passes a limit of 2,
    // and a third array exceeds it.
    EXPECT_TRUE(Document::Parse("[[1]]", error, limits));
    EXPECT_FALSE(Document::Parse("[[[1]]]", error, limits));
    EXPECT_THAT(error, testing::HasSubstr("nesting deeper than 2"));
    // The text is 18 bytes long, 17 of them blanks. The size limit counts the whole text and not
    // just the value in it.
    EXPECT_FALSE(Document::Parse(std::string(17, ' ') + "1", error, limits));
    EXPECT_THAT(error, testing::HasSubstr("larger than 16 bytes"));
}

// A lone surrogate escape is no character: its place holds U+FFFD, in keys and texts alike.
TEST(DocumentTest, ALoneSurrogateBecomesTheReplacementCharacter)
{
    // The key ends after a high half with no low half, and the array's text has a low half with no
    // high one before it. "pair" shows that two matching halves still join into one character.
    const auto value = Parsed(R"({"\ud83d": ["x\udc00y"], "pair": "\ud83d\ude00"})");
    ASSERT_TRUE(value);
    ASSERT_EQ(value->ObjectMembers().size(), 2u);
    EXPECT_EQ(value->ObjectMembers()[0].Key, "\xEF\xBF\xBD");
    EXPECT_EQ(value->ObjectMembers()[0].Value->ArrayElements()[0]->AsString(), "x\xEF\xBF\xBDy");
    EXPECT_EQ(value->Find("pair")->AsString(), "\xF0\x9F\x98\x80");
}

TEST(DocumentTest, FlatObjectsGiveThePlainValuesAsTheirTextsInOrder)
{
    std::string error;
    // Values come back as text. Numbers keep their source spelling, so -1.5e3 is not turned into
    // -1500, and 4294968296 passes through although it needs more than 32 bits. Strings are
    // unescaped. "show_banner" occurs twice: the later value wins but stays in the first one's
    // place. "unset" is null and gives no entry.
    const auto entries = Document::ParseFlatObject(
        R"( { "show_banner": false, "anr_checker_interval": 4294968296, "ratio": -1.5e3,
              "name": "Caf\u00e9 \"A\"\n", "unset": null, "show_banner": true } )",
        error);
    ASSERT_TRUE(entries) << error;
    EXPECT_THAT(*entries, ElementsAre(Pair("show_banner", "true"), Pair("anr_checker_interval", "4294968296"),
                                      Pair("ratio", "-1.5e3"), Pair("name", "Caf\xC3\xA9 \"A\"\n")));
}

TEST(DocumentTest, AnEmptyFlatObjectHasNoEntriesAndNullRemovesAKey)
{
    std::string error;
    // An empty list is a success, distinct from the empty optional that reports a refusal.
    EXPECT_TRUE(Document::ParseFlatObject("{}", error)->empty());
    // A later null takes away the entry an earlier value made, so nothing is left of "a".
    EXPECT_TRUE(Document::ParseFlatObject(R"({"a": 1, "a": null})", error)->empty());
    const auto pair = Document::ParseFlatObject(R"({"s": "\ud83d\ude00", "lone": "\ud83d"})", error);
    ASSERT_TRUE(pair) << error;
    EXPECT_EQ((*pair)[0].second, "\xF0\x9F\x98\x80");
    EXPECT_EQ((*pair)[1].second, "\xEF\xBF\xBD");
}

class FlatObjectBad : public testing::TestWithParam<BadCase>
{
};

TEST_P(FlatObjectBad, IsRefusedWithWhat)
{
    std::string error;
    EXPECT_FALSE(Document::ParseFlatObject(GetParam().Text, error).has_value());
    EXPECT_THAT(error, testing::HasSubstr(GetParam().Error));
}

// Only an object with plain values is accepted; nested objects and lists are refused rather than
// flattened. Empty text is "an object expected" here, where Document::Parse says "no value". The
// rows NoColon to Unclosed break the syntax at different points, inside the object and after it.
INSTANTIATE_TEST_SUITE_P(Texts, FlatObjectBad,
                         testing::Values(BadCase{"Empty", "", "an object expected"},
                                         BadCase{"Array", "[1]", "an object expected"},
                                         BadCase{"Nested", R"({"a": {"b": 1}})", "only plain values"},
                                         BadCase{"List", R"({"a": [1]})", "only plain values"},
                                         BadCase{"Unquoted", "{a: 1}", "Invalid character 'a'!"},
                                         BadCase{"NoColon", R"({"a" 1})", "Invalid token"},
                                         BadCase{"Trailing", R"({"a": 1} x)", "Invalid character 'x'!"},
                                         BadCase{"SecondObject", R"({"a": 1} {})", "text after the object"},
                                         BadCase{"OpenText", R"({"a": "b)", "Not proper JSON text!"},
                                         BadCase{"BadEscape", R"({"a": "\q"})", "Invalid character 'q'!"},
                                         BadCase{"Word", R"({"a": yes})", "Invalid character 'y'!"},
                                         BadCase{"BadNumber", R"({"a": 1.})", "Invalid character"},
                                         BadCase{"Unclosed", R"({"a": 1)", "Not proper JSON text!"}),
                         [](const testing::TestParamInfo<BadCase>& info)
                         { return std::string(info.param.Label); });

TEST(DocumentTest, AnOversizeFlatObjectIsRefusedBeforeReading)
{
    std::string error;
    // Blanks alone hold no object either, so getting the size message shows that the length is
    // checked before the content.
    EXPECT_FALSE(Document::ParseFlatObject(std::string(Document::MAX_FLAT_BYTES + 1, ' '), error));
    EXPECT_THAT(error, testing::HasSubstr("larger than"));
}

TEST(DocumentTest, WritesValidStringsForAnyBytes)
{
    std::string out;
    Document::AppendString(out, std::string("a\"b\\c\n\x01\x7F", 8) + "\xC3\xA9" + "\xFF" + "\xE2\x82");
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001\\u007f\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");

    // The Append functions add to the end of out without clearing it, so one buffer can collect
    // several values. INT64_MIN is the edge case for integers: it has no positive counterpart in
    // 64 bits.
    out.clear();
    Document::AppendDouble(out, 0.1);
    out.push_back(' ');
    Document::AppendDouble(out, std::numeric_limits<double>::infinity());
    out.push_back(' ');
    Document::AppendInteger(out, INT64_MIN);
    EXPECT_EQ(out, "0.1 null -9223372036854775808");
}

TEST(DocumentTest, AWrittenFlatObjectReadsBack)
{
    // The quote and the line break need escaping on the way out and unescaping on the way in. The
    // empty value must stay an entry, unlike null, which would drop its key.
    const Entries entries = {{"a", "1"}, {"quote\"", "line\nbreak"}, {"empty", ""}};
    std::string error;
    const auto read = Document::ParseFlatObject(Document::WriteFlatObject(entries), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, entries);
    // The written text ends with a line break, which ParseFlatObject accepts as blank space after
    // the object.
    EXPECT_EQ(Document::WriteFlatObject({}), "{}\n");
}

} // namespace
