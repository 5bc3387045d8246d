/*
 * Runs the JSON reader over short texts and checks the tokens, values and errors it gives. Trace
 * reads a text to its end or its first error and flattens what it saw into one string, so a table
 * row needs just a text and an expected string; the nesting tests send built-up texts down the
 * same path. The remaining tests drive a Reader by hand because they look at what a trace cannot
 * show, such as the state after an error or Close, the end marks and the lifetime of values.
 */
#include "Shared/Json/Reader.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace
{

using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Reader;
using Token = Reader::EToken;

// The tokens of a whole text in a short form ("{ P:a I:1 }"); an error ends the list with "!"
// and its message.
std::string Trace(std::string_view json)
{
    Reader reader{json};
    std::string trace;
    // The blank goes in front of an item only when something is already there, so a text without
    // tokens traces as "" and no trace starts with a blank.
    auto add = [&](const std::string& item) { trace += (trace.empty() ? "" : " ") + item; };
    // The try surrounds the whole loop, so the tokens read before an error stay in the trace:
    // "[1,]" gives "[ I:1" and then the message.
    try
    {
        while (reader.Read())
        {
            // std::get throws std::bad_variant_access when the value holds another type than the
            // token promises. The handler below does not take that exception, so such a mismatch
            // fails the test instead of landing in the trace.
            const Reader::TokenValue& value = reader.Value();
            switch (reader.Token())
            {
            case Token::ObjectStart:
                add("{");
                break;
            case Token::ObjectEnd:
                add("}");
                break;
            case Token::ArrayStart:
                add("[");
                break;
            case Token::ArrayEnd:
                add("]");
                break;
            case Token::PropertyName:
                add("P:" + std::string(std::get<std::string_view>(value)));
                break;
            case Token::String:
                add("S:" + std::string(std::get<std::string_view>(value)));
                break;
            case Token::Int:
                add("I:" + std::to_string(std::get<int32_t>(value)));
                break;
            case Token::Long:
                add("L:" + std::to_string(std::get<int64_t>(value)));
                break;
            case Token::ULong:
                add("U:" + std::to_string(std::get<uint64_t>(value)));
                break;
            case Token::Double:
                // The expected texts carry the six decimals of std::to_string, so 2.5E-1 shows as
                // D:0.250000, and a tiny value cannot be told from zero here.
                add("D:" + std::to_string(std::get<double>(value)));
                break;
            case Token::Bool:
                add(std::get<bool>(value) ? "true" : "false");
                break;
            case Token::Null:
                add("null");
                break;
            // No row expects "None", so a Read that returns true without a token shows up as a
            // mismatch.
            case Token::None:
                add("None");
                break;
            }
        }
    }
    catch (const Exception& error)
    {
        add("!" + error.Message());
    }
    return trace;
}

struct ReadCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* Name;
    std::string Json;
    std::string Expected;
};

// A fixture that already has a test base takes WithParamInterface; TestWithParam would bring in
// testing::Test a second time.
class ReaderCases : public TestSupport::GlobalsFixture, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ReaderCases, GiveTheTokensOrTheError)
{
    EXPECT_EQ(Trace(GetParam().Json), GetParam().Expected);
}

// Numbers in the expected messages are character codes: 34 is a double quote, 93 is ']' and 125 is
// '}'. An invalid character outside a string is reported in the Read of the token before it, and
// that token is lost: "{} x" gives "{" but no "}", and "[1x]" does not even give "[". Errors
// inside a string come later, when the string itself is read, so "[" is still in those traces.
const ReadCase READ_CASES[] = {
    // documents
    {"EmptyObject", "{}", "{ }"},
    {"EmptyArray", "[]", "[ ]"},
    {"EmptyText", "", ""},
    {"BlankText", " \t\r\n ", ""},
    {"OnlyComments", "// line\n/* block */", ""},
    {"Members", "{\"a\":1, 'b' : [true,false,null]}", "{ P:a I:1 P:b [ true false null ] }"},
    {"TwoDocuments", "{}{}", "{ } { }"},
    {"TrailingCharacterFailsInTheReadOfTheEnd", "{} x", "{ !Invalid character 'x'!"},
    {"SecondDocumentMustBeAContainer", "[1]]", "[ I:1 ] !Invalid token '93'!"},
    {"TopLevelString", "\"a\"", "!Invalid token '34'!"},
    {"TopLevelTrue", "true", "!Invalid token 'True'!"},
    {"TopLevelNumberFollowedByBlank", "5 ", "!Invalid token 'Number'!"},
    {"TopLevelNumberEndingTheTextIsLost", "5", ""},
    {"TrailingCommaInArray", "[1,]", "[ I:1 !Invalid token '93'!"},
    {"TrailingCommaInObject", "{\"a\":1,}", "{ P:a I:1 !Invalid token '125'!"},
    {"MissingComma", "[1 2]", "[ I:1 !Invalid token 'Number'!"},
    {"MissingColon", "{\"a\" 1}", "{ P:a !Invalid token 'Number'!"},
    {"NumberAsName", "{1 :2}", "{ !Invalid token 'Number'!"},
    {"NumberNotEndedProperly", "[1x]", "!Invalid character 'x'!"},
    {"NumberBeforeColon", "{1:2}", "!Invalid character ':'!"},
    {"CutAfterCompleteToken", "[1,2", "[ I:1 !Not proper JSON text!"},
    {"CutInsideLiteral", "[tru", "!Invalid character '\xEF\xBF\xBF'!"},
    {"CutInsideString", "[\"abc", "[ !Not proper JSON text!"},
    // numbers
    {"LeadingZero", "[01]", "!Invalid character '1'!"},
    {"LeadingPlus", "[+1]", "!Invalid character '+'!"},
    {"LeadingPoint", "[.5]", "!Invalid character '.'!"},
    {"TrailingPoint", "[1.]", "!Invalid character ']'!"},
    {"ExponentWithoutDigits", "[1e]", "!Invalid character ']'!"},
    {"ExponentSignWithoutDigits", "[1e+]", "[ !Not proper JSON text!"},
    {"MinusZero", "[-0]", "[ I:0 ]"},
    {"Exponent", "[1e3, 2.5E-1, -1.5e+2]", "[ D:1000.000000 D:0.250000 D:-150.000000 ]"},
    {"IntRange", "[2147483647, -2147483648]", "[ I:2147483647 I:-2147483648 ]"},
    {"AboveInt", "[2147483648, -2147483649]", "[ L:2147483648 L:-2147483649 ]"},
    {"AboveLong", "[9223372036854775808, 18446744073709551615]",
     "[ U:9223372036854775808 U:18446744073709551615 ]"},
    {"AboveULong", "[18446744073709551616]", "[ !Not proper JSON text!"},
    {"BelowLong", "[-9223372036854775809]", "[ !Not proper JSON text!"},
    {"DoubleOverflow", "[1e400]", "[ !Not proper JSON text!"},
    {"DoubleUnderflowIsZero",
     "[1e-400, 0.000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "00000000000000000000000000000000000000000000000000000000000000000000000000000000000001]",
     "[ D:0.000000 D:0.000000 ]"},
    {"NaN", "[NaN]", "!Invalid character 'N'!"},
    {"NaNWithPointZero", "[NaN.0]", "!Invalid character 'N'!"},
    {"Infinity", "[Infinity.0]", "!Invalid character 'I'!"},
    {"MinusInfinity", "[-Infinity.0]", "!Invalid character 'I'!"},
    // strings
    {"EmptyString", "[\"\"]", "[ S: ]"},
    {"SingleQuotedLikeDoubleQuoted", "['x', \"x\"]", "[ S:x S:x ]"},
    {"EscapedSingleQuote", "['a\\'b']", "[ S:a'b ]"},
    {"DoubleQuoteInsideSingleQuotes", "['a\"b']", "[ S:a\"b ]"},
    {"SimpleEscapes", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"]", "[ S:\"\\/\b\f\n\r\t ]"},
    {"RawLineBreakStays", "[\"a\nb\"]", "[ S:a\nb ]"},
    {"UnicodeEscapeLowerCase", "[\"\\u00e9\"]", "[ S:\xC3\xA9 ]"},
    {"UnicodeEscapeUpperCase", "[\"\\u00E9\"]", "[ S:\xC3\xA9 ]"},
    {"UnicodeEscapeTooShort", "[\"\\u00\"]", "[ !Invalid character '\"'!"},
    {"UnknownEscape", "[\"\\x\"]", "[ !Invalid character 'x'!"},
    {"EscapedSurrogatePairJoins", "[\"\\uD83D\\uDE00\"]", "[ S:\xF0\x9F\x98\x80 ]"},
    {"LoneSurrogateKeepsItsUnit", "[\"\\uD800x\"]", "[ S:\xED\xA0\x80x ]"},
    {"RawUtf8Stays", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]",
     "[ S:\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 ]"},
    {"MalformedUtf8IsReplaced",
     "[\"a\xFF"
     "b\xE2\x82\"]",
     "[ S:a\xEF\xBF\xBD"
     "b\xEF\xBF\xBD ]"},
    {"EncodedSurrogateIsMalformed", "[\"\xED\xA0\x80\"]", "[ S:\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ]"},
    {"NonAsciiOutsideString", "[\xC3\xA9]", "!Invalid character '\xC3\xA9'!"},
    {"EscapeThenRawText", "{\"k\\n1\":\"v\\t2\", \"plain\":\"x\"}", "{ P:k\n1 S:v\t2 P:plain S:x }"},
    // comments
    {"CommentsBetweenValues", "[// c\n1, /* a ** b */ 2 /**/]", "[ I:1 I:2 ]"},
    {"SlashWithoutComment", "[/x]", "!Invalid character 'x'!"},
    {"UnclosedBlockComment", "[1 /* open", "[ !Not proper JSON text!"},
};

INSTANTIATE_TEST_SUITE_P(Reader, ReaderCases, testing::ValuesIn(READ_CASES),
                         [](const testing::TestParamInfo<ReadCase>& info)
                         { return std::string(info.param.Name); });

// Nested(2, "1") gives "[[1]]". The depth must not be negative, since the cast would turn it into
// a huge length.
std::string Nested(int32_t depth, std::string_view inner = "")
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(inner) +
           std::string(static_cast<size_t>(depth), ']');
}

// The top-level container stands at depth 0, so 101 nested containers are the deepest text that
// the mapper writes; one more is refused before the reader goes any deeper.
TEST(ReaderTest, NestingUpToTheLimitReads)
{
    // An exclamation mark can come only from the error branch of Trace, as the text holds nothing
    // but brackets and a 1.
    const std::string trace = Trace(Nested(Reader::MAX_NESTING_DEPTH + 1, "1"));
    EXPECT_EQ(trace.find('!'), std::string::npos) << trace;
}

TEST(ReaderTest, NestingBeyondTheLimitFails)
{
    // The first depth is one container too many; the second shows that a very deep text ends with
    // the same error.
    for (int32_t depth : {Reader::MAX_NESTING_DEPTH + 2, 100000})
    {
        const std::string trace = Trace(Nested(depth));
        // When the trace holds no error, find gives npos and substr throws std::out_of_range, so a
        // missing error fails the test too.
        EXPECT_EQ(trace.substr(trace.find('!')), "!Passed max nesting depth limit!") << depth;
    }
    // The second '{' (code 123) stands where a name must come, so this text fails on its grammar
    // long before it reaches the nesting limit.
    const std::string objects = Trace(std::string(200, '{'));
    EXPECT_NE(objects.find("!Invalid token '123'!"), std::string::npos) << "objects need names";
    std::string named;
    // With names in place the objects do nest. 102 of them are one more than may stand inside one
    // another; the text needs no closing braces because the limit is hit first.
    for (int32_t i = 0; i < 102; ++i)
        named += "{\"a\":";
    EXPECT_EQ(Trace(named).substr(Trace(named).find('!')), "!Passed max nesting depth limit!");
}

TEST(ReaderTest, ClosedAfterAnError)
{
    Reader reader{"[1,]"};
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    // The bracket after the comma is the error. The two Reads above took "[" and 1.
    EXPECT_THROW(reader.Read(), Exception);
    // A second Read after the error returns false and does not throw again, so a loop that
    // swallows the exception still ends.
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.EndOfInput());
}

TEST(ReaderTest, CloseEndsReading)
{
    Reader reader{"[1]"};
    ASSERT_TRUE(reader.Read());
    // Closes while "1]" is still unread; the next Read must not go on with it.
    reader.Close();
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader.Token(), Token::ArrayStart) << "a false Read leaves the token";
}

TEST(ReaderTest, RefusesAnAbsentText)
{
    try
    {
        Reader reader{static_cast<const char*>(nullptr)};
        // Reached only when the constructor accepts the null pointer. An exception of another type
        // is not caught below and fails the test as well.
        FAIL() << "no error";
    }
    catch (const Ostrel::Shared::ArgumentNullException& error)
    {
        EXPECT_STREQ(error.what(), "m_Reader");
    }
}

TEST(ReaderTest, EmptyTextGivesNoneAtOnce)
{
    Reader reader{"  "};
    EXPECT_FALSE(reader.Read());
    // No token was ever read, so the reader still shows its starting value.
    EXPECT_EQ(reader.Token(), Token::None);
}

TEST(ReaderTest, MarksTheEndOfEachDocument)
{
    Reader reader{"[]{}"};
    ASSERT_TRUE(reader.Read());
    // The mark belongs to the current document: false inside the first one, true once its bracket
    // closes, and false again as soon as the second one opens.
    EXPECT_FALSE(reader.EndOfJson());
    ASSERT_TRUE(reader.Read());
    EXPECT_TRUE(reader.EndOfJson());
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Token(), Token::ObjectStart);
    EXPECT_FALSE(reader.EndOfJson());
}

// A value stays valid until the next Read, also when escapes made the lexer build it.
TEST(ReaderTest, OwnedTextAndValueLifetime)
{
    // The escapes stand for "m" and "l", so neither the name nor the value appears in the text as
    // it is and the lexer has to build both.
    std::string json = "{\"na\\u006De\":\"va\\u006Cue\"}";
    Reader reader{std::move(json)};
    // Overwrites the caller's string after the move. A reader that merely pointed into it would
    // now find x's.
    json.assign(64, 'x');
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    const auto name = std::get<std::string_view>(reader.Value());
    // Compared before the next Read, because the view may point to nothing valid after it.
    EXPECT_EQ(name, "name");
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(std::get<std::string_view>(reader.Value()), "value");
}

} // namespace
