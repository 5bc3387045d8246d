/*
 * Checks the text the Json Writer produces and the errors it raises for calls in a wrong order.
 * Most tests hand a sequence of writes to Written, directly or through InArray, and compare one
 * string that holds either the document or the error. The writer tracks the open objects and
 * arrays, so the same call can be right or refused depending on what came before it. With
 * validation off, some sequences pass that are otherwise refused. The last tests use a Writer
 * directly, for its reset, buffer, construction and closing rules.
 */
#include "Shared/Json/Writer.h"
#include "Shared/CapturedLog.h"
#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "Shared/NumberFormatter.h"
#include "support/Globals.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{

using Ostrel::Decimal;
using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Writer;

// The text a sequence of writes gives, or "!" and the message of the error it fails with.
std::string Written(const std::function<void(Writer&)>& writes, bool pretty = false, bool validate = true)
{
    Writer writer(16);
    // Both settings are made before the first write, so they hold for the whole document.
    writer.SetPrettyPrint(pretty);
    writer.SetValidate(validate);
    try
    {
        writes(writer);
    }
    catch (const Exception& error)
    {
        // No expected document begins with an exclamation mark, so an error can't be mistaken for
        // output. Text written before the error is dropped. Only the Json Exception is turned into
        // text here.
        return "!" + error.Message();
    }
    return writer.ToString();
}

// The example document: b = 1, list = [2, 3], o = {}.
void WriteExample(Writer& w)
{
    // The three names differ in length, which is what makes the alignment in the pretty form
    // visible.
    w.WriteObjectStart();
    w.WritePropertyName("b");
    w.Write(1);
    w.WritePropertyName("list");
    w.WriteArrayStart();
    w.Write(2);
    w.Write(3);
    w.WriteArrayEnd();
    w.WritePropertyName("o");
    w.WriteObjectStart();
    w.WriteObjectEnd();
    w.WriteObjectEnd();
}

// One value inside an array, the array's brackets stripped.
template <typename T>
std::string InArray(T value)
{
    const std::string text = Written(
        [&](Writer& w)
        {
            // The array is needed because a validating writer refuses a value at the top level.
            w.WriteArrayStart();
            w.Write(value);
            w.WriteArrayEnd();
        });
    // An error text starts with "!" and not with a bracket, so it comes back whole and shows up in
    // the failed comparison. The size is tested first because front() must not be called on an
    // empty string.
    return text.size() >= 2 && text.front() == '[' ? text.substr(1, text.size() - 2) : text;
}

TEST(WriterTest, ExampleCompact)
{
    EXPECT_EQ(Written(WriteExample), "{\"b\":1,\"list\":[2,3],\"o\":{}}");
}

// Padding follows the longest name met so far in the object. "b" comes before "list" and gets
// none, while "o" comes after it and gets 4 - 1 = 3 extra spaces. Lines already written are not
// realigned.
TEST(WriterTest, ExamplePretty)
{
    EXPECT_EQ(Written(WriteExample, true), "{\n"
                                           "    \"b\" : 1,\n"
                                           "    \"list\" : [\n"
                                           "        2,\n"
                                           "        3\n"
                                           "    ],\n"
                                           "    \"o\"    : {\n"
                                           "    }\n"
                                           "}");
}

struct WriteCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    std::function<void(Writer&)> Writes;
    bool Pretty;
    bool Validate;
    // Holds the finished text, or "!" and the message when the writes are to be refused.
    std::string Expected;
};

class WriterCases : public TestSupport::GlobalsFixture, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(WriterCases, GiveTheTextOrTheError)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(Written(c.Writes, c.Pretty, c.Validate), c.Expected);
}

const WriteCase WRITE_CASES[] = {
    {"TopLevelValueRefused", [](Writer& w) { w.Write(5); }, false, true, "!Value not allowed!"},
    {"TopLevelValueWithoutValidation", [](Writer& w) { w.Write(5); }, false, false, "5"},
    {"TopLevelValuesSeparatedByCommas",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WriteObjectEnd();
         // Without validation a second top-level value is accepted and joined with a comma, so the
         // result is no longer a single Json document.
         w.Write(true);
     },
     false, false, "{},true"},
    {"EmptyObjectCompact",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WriteObjectEnd();
     },
     false, true, "{}"},
    {"EmptyObjectPretty",
     [](Writer& w)
     {
         // In pretty form even an empty object puts its closing brace on a new line.
         w.WriteObjectStart();
         w.WriteObjectEnd();
     },
     true, true, "{\n}"},
    {"ArrayOfObjectsPretty",
     [](Writer& w)
     {
         w.WriteArrayStart();
         w.WriteObjectStart();
         w.WritePropertyName("a");
         w.Write("x");
         w.WriteObjectEnd();
         w.WriteArrayStart();
         w.WriteArrayEnd();
         w.WriteArrayEnd();
     },
     true, true, "[\n    {\n        \"a\" : \"x\"\n    },\n    [\n    ]\n]"},
    {"NamesAlignInUtf16Units",
     [](Writer& w)
     {
         w.WriteObjectStart();
         // Two accented letters take 4 bytes in UTF-8, 2 units in UTF-16 and 12 characters once
         // escaped. The shorter name "a" gets 2 - 1 = 1 extra space, so the units are what counts.
         w.WritePropertyName("\xC3\xA9\xC3\xA9");
         w.Write(1);
         w.WritePropertyName("a");
         w.Write(2);
         w.WriteObjectEnd();
     },
     true, true, "{\n    \"\\u00E9\\u00E9\" : 1,\n    \"a\"  : 2\n}"},
    {"WriteJsonUnindented",
     [](Writer& w)
     {
         w.WriteArrayStart();
         // Ready-made Json is copied as it stands, with its inner space and without indentation,
         // though the comma after it is still added. The null pointer on the next line becomes an
         // ordinary, indented null.
         w.WriteJson("{\"a\": 1}");
         w.WriteJson(static_cast<const char*>(nullptr));
         w.WriteArrayEnd();
     },
     true, true, "[\n{\"a\": 1},\n    null\n]"},
    {"AbsentStringIsNull",
     [](Writer& w)
     {
         w.WriteArrayStart();
         w.Write(static_cast<const char*>(nullptr));
         w.WriteArrayEnd();
     },
     false, true, "[null]"},
    {"WriteAfterCloseRefused",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WriteObjectEnd();
         // Closing the outermost object ends the document, so with validation on nothing more can
         // be opened.
         w.WriteObjectStart();
     },
     false, true, "!Json string already closed!"},
    {"NameInArray",
     [](Writer& w)
     {
         w.WriteArrayStart();
         w.WritePropertyName("a");
     },
     false, true, "!Not in property!"},
    {"ObjectEndInArray",
     [](Writer& w)
     {
         w.WriteArrayStart();
         w.WriteObjectEnd();
     },
     false, true, "!Not in object or value!"},
    {"ObjectEndAfterName",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WritePropertyName("a");
         // A name leaves a value due, and the object can't be closed until it is written. The
         // message is the same as for closing an object inside an array.
         w.WriteObjectEnd();
     },
     false, true, "!Not in object or value!"},
    {"NameAfterName",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WritePropertyName("a");
         w.WritePropertyName("b");
     },
     false, true, "!Not in property!"},
    {"ArrayWhereNameIsDue",
     [](Writer& w)
     {
         w.WriteObjectStart();
         // An array without a name is refused with another message than a plain value in the same
         // place, which the next case shows.
         w.WriteArrayStart();
     },
     false, true, "!Property expected!"},
    {"ValueWhereNameIsDue",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.Write(1);
     },
     false, true, "!Value not allowed!"},
    {"ArrayEndInObject",
     [](Writer& w)
     {
         w.WriteObjectStart();
         w.WriteArrayEnd();
     },
     false, true, "!Not in array!"},
    {"ArrayEndAtTopLevel", [](Writer& w) { w.WriteArrayEnd(); }, false, true, "!Not in array!"},
    {"NameAtTopLevel", [](Writer& w) { w.WritePropertyName("a"); }, false, true, "!Not in property!"},
};

// The lambda names each instance after its table row, so a failure points to the row and not to an
// index.
INSTANTIATE_TEST_SUITE_P(Writer, WriterCases, testing::ValuesIn(WRITE_CASES),
                         [](const testing::TestParamInfo<WriteCase>& info)
                         { return std::string(info.param.Name); });

TEST(WriterTest, StringEscapes)
{
    // Text is a std::string so that it can hold a zero byte. One literal is split after \xFF
    // because the following "b" would otherwise be read as part of the hex escape. Characters
    // beyond U+FFFF become two escapes: U+1F600 less 0x10000 is 0xF600, whose upper ten bits give
    // D83D and lower ten DE00. A cut-off sequence such as E2 82 yields one FFFD, not one for each
    // byte.
    const struct
    {
        std::string Text;
        std::string Written;
    } cases[] = {
        {"a\"b", "\"a\\\"b\""},
        {"\\", "\"\\\\\""},
        {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {"\x1F", "\"\\u001F\""},
        {std::string(1, '\0'), "\"\\u0000\""},
        {"\x7F", "\"\\u007F\""},
        {"/ ~", "\"/ ~\""},
        {"\xC3\xA9", "\"\\u00E9\""},
        {"\xE2\x82\xAC", "\"\\u20AC\""},
        {"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},
        {"\xED\xA0\x80", "\"\\uD800\""},
        {"a\xFF"
         "b\xE2\x82",
         "\"a\\uFFFDb\\uFFFD\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InArray(std::string_view(c.Text)), c.Written) << c.Written;
}

// Strings are scanned eight bytes at a time: every byte value at every position of strings of
// several lengths comes out as a plain character-by-character escaper writes it.
TEST(WriterTest, EveryByteAtEveryPosition)
{
    auto escaped = [](uint8_t b) -> std::string
    {
        static const char* const SHORT[] = {"\\b", "\\t", "\\n", nullptr, "\\f", "\\r"};
        if (b >= 8 && b <= 13 && SHORT[b - 8] != nullptr)
            return SHORT[b - 8];
        if (b == '"' || b == '\\')
            return std::string("\\") + char(b);
        if (b >= 0x20 && b < 0x7F)
            return std::string(1, char(b));
        // Six characters and the closing zero need 7 bytes. A byte from 0x80 up stands alone
        // between letters here, which is not valid UTF-8, so it becomes FFFD.
        char unit[8];
        std::snprintf(unit, sizeof unit, "\\u%04X", b < 0x80 ? b : 0xFFFD);
        return unit;
    };
    // Lengths up to 19 give strings with no full block of eight, with one, and with two and three
    // bytes left over, so the changed byte falls inside blocks, at their edges and in the
    // remainder.
    for (size_t length = 1; length <= 19; ++length)
    {
        for (size_t position = 0; position < length; ++position)
        {
            // The counter is wider than a byte because a uint8_t would wrap to 0 before reaching
            // 256 and the loop would not end.
            for (int32_t b = 0; b < 256; ++b)
            {
                std::string text(length, 'a');
                text[position] = static_cast<char>(b);
                const std::string expected = "\"" + std::string(position, 'a') + escaped(uint8_t(b)) +
                                             std::string(length - position - 1, 'a') + "\"";
                // ASSERT stops at the first mismatch, which avoids thousands of repeated failures.
                ASSERT_EQ(InArray(std::string_view(text)), expected) << "byte " << b << " at " << position;
            }
        }
    }
}

TEST(WriterTest, Numbers)
{
    // The lowest int32_t is built by subtraction because 2147483648 without its sign doesn't fit
    // the type.
    EXPECT_EQ(InArray(int32_t(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(InArray(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(InArray(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(InArray(true), "true");
    EXPECT_EQ(InArray(false), "false");
    EXPECT_EQ(InArray(Decimal(int32_t(3))), "3");
    // A Decimal keeps its scale, so the trailing zero has to survive.
    EXPECT_EQ(InArray(Decimal::Parse("1.50")), "1.50");
    EXPECT_EQ(InArray(Decimal::Parse("-0.001")), "-0.001");
}

TEST(WriterTest, FloatingPointFormats)
{
    // Floats keep 7 significant digits and doubles 15. Rounding comes before the choice of
    // notation: 999999999999999.9 rounds up to 1E+15 and so gets an exponent, while 1e14 is still
    // written out. The float nearest to 8.6e9 is 8600000512, which rounds to 8.600001E+09.
    // Exponents also start below 0.0001, and whole numbers written out end in ".0".
    const struct
    {
        double Value;
        bool Single;
        const char* Written;
    } cases[] = {
        {3, true, "3.0"},
        {-2.5, true, "-2.5"},
        {100000, true, "100000.0"},
        {0.0001, true, "0.0001"},
        {0.00001, true, "1E-05"},
        {1e8, true, "1E+08"},
        {0.1, true, "0.1"},
        {1234567.0, true, "1234567.0"},
        {12345678.0, true, "1.234568E+07"},
        {3, false, "3.0"},
        {0, false, "0.0"},
        {1e-7, false, "1E-07"},
        {1e15, false, "1E+15"},
        {1e14, false, "100000000000000.0"},
        {0.1, false, "0.1"},
        {1.0 / 3.0, false, "0.333333333333333"},
        {2.0 / 3.0, false, "0.666666666666667"},
        {0.1 + 0.2, false, "0.3"},
        {0.9999999999999999, false, "1.0"},
        {999999999999999.9, false, "1E+15"},
        {1.0000000000000025, false, "1.0"},
        {-123456789012345678.0, false, "-1.23456789012346E+17"},
        {std::numeric_limits<double>::max(), false, "1.79769313486231E+308"},
        {-std::numeric_limits<double>::max(), false, "-1.79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), false, "4.94065645841247E-324"},
        {-0.0, false, "-0.0"},
        {-0.0, true, "-0.0"},
        {8.6e9, true, "8.600001E+09"},
        {std::numeric_limits<float>::denorm_min(), true, "1.401298E-45"},
    };
    for (const auto& c : cases)
    {
        // The cast picks the float overload, and the value is rounded to float before it is
        // formatted.
        const std::string text = c.Single ? InArray(static_cast<float>(c.Value)) : InArray(c.Value);
        EXPECT_EQ(text, c.Written) << c.Value << (c.Single ? " as float" : " as double");
    }
}

// A non-finite number would make the whole document unreadable: it is written as a finite one,
// with an error in the log.
TEST(WriterTest, NonFiniteNumbersWrittenFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double Value;
        bool Single;
        const char* Written;
    } cases[] = {
        {std::nan(""), false, "0.0"},
        {inf, false, "1.79769313486231E+308"},
        {-inf, false, "-1.79769313486231E+308"},
        {std::nan(""), true, "0.0"},
        {inf, true, "3.402823E+38"},
        {-inf, true, "-3.402823E+38"},
    };
    for (const auto& c : cases)
    {
        // A new log for each case makes the count of exactly one error belong to that case alone.
        TestSupport::CapturedLog log;
        // NaN becomes zero, and an infinity becomes the largest finite value of its own type with
        // the sign kept, so float and double differ.
        const std::string text = c.Single ? InArray(static_cast<float>(c.Value)) : InArray(c.Value);
        EXPECT_EQ(text, c.Written) << c.Value;
        EXPECT_EQ(log.Count(Ostrel::Shared::LogType::Error, "Json Writer"), 1) << c.Value;
    }
}

TEST(WriterTest, ResetAfterAFailedDocumentStartsAfresh)
{
    Writer writer(0);
    writer.SetPrettyPrint(true);
    writer.WriteObjectStart();
    writer.WritePropertyName("a");
    writer.WriteArrayStart();
    // The name is refused inside the array, which leaves an object and an array open. Reset has to
    // forget both, or the next array would be nested or refused.
    EXPECT_THROW(writer.WritePropertyName("b"), Exception);
    writer.Reset();
    writer.WriteArrayStart();
    writer.Write(1);
    writer.WriteArrayEnd();
    // The indentation shows that Reset keeps the pretty-print setting.
    EXPECT_EQ(writer.ToString(), "[\n    1\n]");
    EXPECT_THROW(writer.Write(2), Exception) << "closed again after the document";
}

TEST(WriterTest, WritesIntoTheCallersBuffer)
{
    // The writer works on this buffer through a pointer, so the buffer is declared first and
    // outlives it.
    Ostrel::Shared::Json::TextBuffer buffer;
    buffer.Append("kept:");
    Writer writer(&buffer);
    writer.WriteArrayStart();
    writer.Write(std::string(100, 'x'));
    writer.WriteArrayEnd();
    EXPECT_EQ(buffer.View(), "kept:[\"" + std::string(100, 'x') + "\"]");
    // Equal addresses prove that Text() is a view of the caller's buffer and not a copy.
    EXPECT_EQ(writer.Text().data(), buffer.View().data());
}

TEST(WriterTest, RefusesBadConstructionArguments)
{
    // A try block is used because the message is checked as well as the type. FAIL catches a
    // constructor that returns normally.
    try
    {
        Writer writer(static_cast<Ostrel::Shared::Json::TextBuffer*>(nullptr));
        FAIL() << "no error";
    }
    catch (const Ostrel::Shared::ArgumentNullException& error)
    {
        EXPECT_STREQ(error.what(), "string builder");
    }
    EXPECT_THROW(Writer(-1), Ostrel::Shared::ArgumentOutOfRangeException);
}

TEST(WriterTest, ClosingBeyondTheTopLevelWithoutValidationFails)
{
    Writer writer(0);
    writer.SetValidate(false);
    // Even with validation off there must be an open level to leave. The error is of another type
    // than the validation errors, and the empty text below shows that no brace was written first.
    EXPECT_THROW(writer.WriteObjectEnd(), Ostrel::Shared::InvalidOperationException);
    EXPECT_EQ(writer.ToString(), "");
}

} // namespace
