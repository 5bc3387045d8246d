/*
 * Checks a JSON tree whose nodes hold null, a bool, a number, a string, an array or an object.
 * Trees are either parsed from text or built with Set and the Ensure calls, then compared,
 * searched or written back as JSON. A node without a value turns into a container on first use as
 * one, while a node of another kind raises. A node also caches the text it last wrote and does not
 * notice later changes, so the order of changing and writing matters.
 */
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Writer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Writer;

std::unique_ptr<Data> Parse(std::string_view json)
{
    auto data = Data::FromJson(json);
    EXPECT_NE(data, nullptr) << json;
    return data;
}

// Gives the message of a JSON exception, or a fixed text when nothing is thrown, so that a missing
// exception shows up as an ordinary mismatch. Exceptions of other types pass through and fail the
// test.
template <typename F>
std::string ErrorOf(F&& action)
{
    try
    {
        action();
    }
    catch (const Exception& error)
    {
        return error.Message();
    }
    return "no error";
}

TEST(DataTest, AbsentEqualsOnlyNone)
{
    EXPECT_TRUE(Data().Equals(nullptr));
    Data object;
    object.EnsureObject();
    EXPECT_FALSE(object.Equals(nullptr));
    // Each element is the zero, false or empty value of its kind, and none of them may pass for an
    // absent one.
    for (const char* json : {"[0]", "[false]", "[\"\"]", "[[]]"})
        EXPECT_FALSE(Parse(json)->EnsureArray()[0]->Equals(nullptr)) << json;
}

TEST(DataTest, EqualityByKindAndValue)
{
    // Members of an object match in any order, elements of an array only in the same order. The
    // kind counts as well: 1 is an integer and 1.0 a double, so they differ although the numbers
    // are equal.
    const struct
    {
        const char* A;
        const char* B;
        bool Equal;
    } cases[] = {
        {"{\"a\":1,\"b\":[2]}", "{\"b\":[2],\"a\":1}", true},
        {"[1,2]", "[2,1]", false},
        {"[1]", "[1.0]", false},
        {"[1]", "[2147483648]", false},
        {"[null]", "[null]", true},
        {"{\"a\":null}", "{\"a\":null}", true},
        {"{\"a\":1}", "{\"b\":1}", false},
        {"{\"a\":1}", "{\"a\":1,\"b\":1}", false},
        {"[\"x\"]", "[\"X\"]", false},
        {"[true]", "[false]", false},
        {"[9223372036854775808]", "[9223372036854775808]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.A)->Equals(Parse(c.B).get()), c.Equal) << c.A << " vs " << c.B;
    Data nan(std::nan(""));
    // Unlike == on doubles, Equals treats two NaNs as equal, so a value always equals a copy of
    // itself.
    EXPECT_TRUE(nan.Equals(Data(std::nan(""))));
    EXPECT_TRUE(Data(0.0).Equals(Data(-0.0)));
}

TEST(DataTest, AbsentMemberEqualsNoneMember)
{
    Data a;
    // One side holds a null pointer and the other a node of kind None. Both directions are checked
    // because either operand can be the one with the null.
    a.Set("k", nullptr);
    Data b;
    b.Set("k", std::make_unique<Data>());
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(b.Equals(a));
}

TEST(DataTest, EnsureContainers)
{
    Data value;
    EXPECT_TRUE(value.EnsureObject().empty());
    EXPECT_EQ(value.JsonType(), EType::Object);
    EXPECT_EQ(value.ToJson(), "{}");
    // The first Ensure call fixes the kind; from then on asking for the other container raises,
    // even while the object has no members.
    EXPECT_EQ(ErrorOf([&] { value.EnsureArray(); }), "Not initialized as array!");
    Data array;
    array.EnsureArray();
    EXPECT_EQ(array.ToJson(), "[]");
    EXPECT_EQ(ErrorOf([&] { array.EnsureObject(); }), "Not initialized as object!");
    Data number(5);
    EXPECT_EQ(ErrorOf([&] { number.EnsureObject(); }), "Not initialized as object!");
    EXPECT_EQ(ErrorOf([&] { number.EnsureArray(); }), "Not initialized as array!");
}

TEST(DataTest, EnumerationMakesAnObjectOfNone)
{
    Data none;
    // Merely starting a loop over a node of kind None changes it into an empty object, so
    // enumeration is not a read-only act here.
    for (auto& member : none)
        ADD_FAILURE() << member.Key;
    EXPECT_EQ(none.JsonType(), EType::Object);
    Data text("x");
    EXPECT_EQ(ErrorOf([&] { (void)text.begin(); }), "Not initialized as object!");
}

TEST(DataTest, MembersKeepInsertionOrder)
{
    Data object;
    object.Set("z", std::make_unique<Data>(1));
    object.Set("a", std::make_unique<Data>(2));
    // Setting an existing name replaces the value in place, which is why z stays ahead of a in the
    // output.
    object.Set("z", std::make_unique<Data>(3));
    EXPECT_EQ(object.ToJson(), "{\"z\":3,\"a\":2}");
    ASSERT_NE(object.Find("z"), nullptr);
    EXPECT_EQ(object.Find("z")->AsInt(), 3);
    EXPECT_EQ(object.Find("missing"), nullptr);
    std::string keys;
    for (const auto& member : object)
        keys += member.Key;
    EXPECT_EQ(keys, "za");
}

// Past a few members an object looks names up through an index; both ways give the same answers.
TEST(DataTest, LargeObjectsBehaveAlike)
{
    for (int32_t count : {3, 40})
    {
        Data forward;
        Data backward;
        for (int32_t i = 0; i < count; ++i)
        {
            forward.Set("k" + std::to_string(i), std::make_unique<Data>(i));
            // The same members go in from the last to the first, so the two objects agree in
            // content but not in order. With a count of 3 the names arrive as k2, k1, k0.
            backward.Set("k" + std::to_string(count - 1 - i), std::make_unique<Data>(count - 1 - i));
        }
        forward.Set("k1", std::make_unique<Data>(-1));
        // Only one of the objects has had k1 replaced so far; this fails if the comparison still
        // sees the old value of 1.
        EXPECT_FALSE(forward.Equals(backward)) << count;
        backward.Set("k1", std::make_unique<Data>(-1));
        EXPECT_TRUE(forward.Equals(backward)) << count;
        ASSERT_EQ(forward.EnsureObject().size(), static_cast<size_t>(count));
        EXPECT_EQ(forward.EnsureObject()[1].Key, "k1") << "a replaced member keeps its place";
        for (int32_t i = 0; i < count; ++i)
        {
            const Data* member = forward.Find("k" + std::to_string(i));
            ASSERT_NE(member, nullptr) << i;
            EXPECT_EQ(member->AsInt(), i == 1 ? -1 : i);
        }
        EXPECT_EQ(forward.Find("k" + std::to_string(count)), nullptr);
    }
}

TEST(DataTest, ToJsonCache)
{
    Data object;
    object.Set("a", std::make_unique<Data>(1));
    const std::string& first = object.ToJson(false, false);
    object.Set("b", std::make_unique<Data>(2));
    EXPECT_EQ(&object.ToJson(false, false), &first);
    // Set does not clear the cache. A caller that changes a node and wants the same layout again
    // must pass true as the second argument, or it gets the earlier text.
    EXPECT_EQ(object.ToJson(false, false), "{\"a\":1}") << "the cache is kept until regenerated";
    EXPECT_EQ(object.ToJson(true, false), "{\n    \"a\" : 1,\n    \"b\" : 2\n}")
        << "other layout: written anew";
    EXPECT_EQ(object.ToJson(true, false), "{\n    \"a\" : 1,\n    \"b\" : 2\n}");
    // The cache remembers one layout at a time, so switching back to compact writes again and now
    // picks up b.
    EXPECT_EQ(object.ToJson(false, false), "{\"a\":1,\"b\":2}");
    object.Set("c", std::make_unique<Data>(3));
    EXPECT_EQ(object.ToJson(false, true), "{\"a\":1,\"b\":2,\"c\":3}");
}

TEST(DataTest, NoneAndAbsentAreNull)
{
    EXPECT_EQ(Data().ToJson(), "null");
    // The cast gives the null a type, so that the constructor for text is the one chosen.
    EXPECT_EQ(Data(static_cast<const char*>(nullptr)).JsonType(), EType::None);
    EXPECT_EQ(Data("x").ToJson(), "\"x\"");
    Data array;
    array.EnsureArray().push_back(nullptr);
    array.EnsureArray().push_back(std::make_unique<Data>());
    EXPECT_EQ(array.ToJson(), "[null,null]");
}

TEST(DataTest, WritesEveryKind)
{
    // Each number needs a different kind: 4294967296 is 2^32 and too large for an int,
    // 18446744073709551615 is 2^64 - 1 and fits only the unsigned long. Comparing with the input
    // also fixes the order of the members and the form of the escapes.
    const char* json = "{\"b\":true,\"i\":-1,\"l\":4294967296,\"u\":18446744073709551615,\"d\":2.5,"
                       "\"s\":\"\\u00E9\\n\",\"a\":[{},[]],\"n\":null}";
    EXPECT_EQ(Parse(json)->ToJson(), json);
}

TEST(DataTest, PairTextForm)
{
    Data::Pair pair{"key", std::make_unique<Data>(1)};
    // The pair shows the type name of its value and not the JSON; with a null value nothing
    // follows the comma.
    EXPECT_EQ(pair.ToString(), "[key,Ostrel.Shared.Json.Data]");
    Data::Pair absent{"k", nullptr};
    EXPECT_EQ(absent.ToString(), "[k,]");
}

// Inside the caller's writer validation is off (a bare value may stand at the top level) and
// restored afterwards.
TEST(DataTest, WritesIntoACallersWriter)
{
    Writer writer(0);
    Data(7).ToJson(writer);
    EXPECT_EQ(writer.ToString(), "7");
    EXPECT_TRUE(writer.Validate());
    writer.Reset();
    // The second half starts with validation off, since code that simply switched it on at the
    // end, without restoring the earlier setting, would pass the first half.
    writer.SetValidate(false);
    Data(8).ToJson(writer);
    EXPECT_FALSE(writer.Validate());
}

TEST(DataTest, FromJsonOfNoDocument)
{
    // Text that holds nothing but blanks and a comment is no error; it gives a null pointer, which
    // callers have to check for.
    EXPECT_EQ(Data::FromJson(" // nothing"), nullptr);
}

TEST(DataTest, ReadErrorsAreJsonExceptions)
{
    // The message gives the character code of the offending token: 125 is the closing brace that
    // follows the comma. The second text simply ends where a value is due and gets a different
    // message.
    EXPECT_EQ(ErrorOf([] { Data::FromJson("{\"a\":[1,}"); }), "Invalid token '125'!");
    EXPECT_EQ(ErrorOf([] { Data::FromJson("{\"a\":"); }), "Not proper JSON text!");
}

} // namespace
