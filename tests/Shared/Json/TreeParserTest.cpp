// Data::FromJson reads most texts straight into the tree; every text must give what the token
// reader gives (the same tree, or the same error), whichever way it is read.
#include "Shared/Json/TreeParser.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Reader.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <string>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Reader;
using Ostrel::Shared::Json::TreeParser;

// What one way of reading made of a text. A null Tree with an empty Error means that the text
// holds no document, which is not a failure.
struct Outcome
{
    std::unique_ptr<Data> Tree;
    std::string Error; // the message, when reading failed
};

// The first document of the text read token by token.
Outcome ByTokens(std::string_view text)
{
    try
    {
        Reader reader(text);
        // A first Read that gives false found no document, so the empty outcome is returned and
        // later described as "absent".
        if (!reader.Read())
            return {};
        // Data::Read starts from the token already read above and takes one document. What follows
        // it matters only if the reader trips over it while finishing that document.
        return {Data::Read(reader), {}};
    }
    catch (const Exception& error)
    {
        // The leading mark keeps Error from being empty on a failure, and no description of a tree
        // starts with it, so an error can never equal a tree.
        return {nullptr, "!" + error.Message()};
    }
}

Outcome ByFromJson(std::string_view text)
{
    try
    {
        // Only the JSON exception is turned into an outcome; any other type escapes and fails the
        // test.
        return {Data::FromJson(text), {}};
    }
    catch (const Exception& error)
    {
        return {nullptr, "!" + error.Message()};
    }
}

// A short form of a tree that tells every kind and value apart (doubles by their bits).
std::string Describe(Data* data)
{
    // Has to come before the first call on the pointer, and gives an absent node another word than
    // a node of kind None.
    if (data == nullptr)
        return "absent";
    switch (data->JsonType())
    {
    case EType::None:
        return "null";
    case EType::Bool:
        return data->AsBool() ? "true" : "false";
    case EType::Int:
        return "I" + std::to_string(data->AsInt());
    case EType::Long:
        return "L" + std::to_string(data->AsLong());
    case EType::ULong:
        return "U" + std::to_string(data->AsULong());
    case EType::Double:
    {
        uint64_t bits;
        const double value = data->AsDouble();
        // Comparing values would take 0.0 and -0.0 as equal; their bits give D0 and
        // D9223372036854775808. Copying the bytes is the defined way to get at them.
        std::memcpy(&bits, &value, sizeof bits);
        return "D" + std::to_string(bits);
    }
    case EType::String:
        // The length in front makes the form unambiguous, since a string may itself hold commas,
        // brackets or text that looks like another value: "a,b" becomes S3:a,b.
        return "S" + std::to_string(data->AsString().size()) + ":" + data->AsString();
    case EType::Object:
    {
        std::string text = "{";
        // Members appear in the order in which the tree yields them, so two objects with the same
        // members in another order count as different.
        for (auto& member : *data)
            text += std::to_string(member.Key.size()) + ":" + member.Key + "=" +
                    Describe(member.Value.get()) + ",";
        return text + "}";
    }
    case EType::Array:
    {
        std::string text = "[";
        for (auto& element : data->EnsureArray())
            text += Describe(element.get()) + ",";
        return text + "]";
    }
    }
    // Reached only for a kind that has no case above.
    return "?";
}

std::string Describe(const Outcome& outcome)
{
    // An error wins over the tree, which is null in that case.
    return outcome.Error.empty() ? Describe(outcome.Tree.get()) : outcome.Error;
}

// FromJson gives what the tokens give; where the direct reading takes the text, it gives that
// tree too. Returns whether it took the text.
bool ExpectSameAsTokens(std::string_view text)
{
    // The token reader sets the standard here; both other ways are measured against it.
    const std::string expected = Describe(ByTokens(text));
    EXPECT_EQ(Describe(ByFromJson(text)), expected) << text;
    std::unique_ptr<Data> direct;
    // False means that the parser leaves the text to the token reader, not that the text is wrong:
    // "{}{}" is refused although its first document reads well. The tree is not looked at then.
    if (!TreeParser::Parse(text, direct))
        return false;
    // If the parser takes a text on which the tokens fail, expected is a message starting with "!"
    // and this comparison fails.
    EXPECT_EQ(Describe(direct.get()), expected) << text;
    return true;
}

struct TextCase
{
    const char* Name;
    // A std::string, so that a text can contain a NUL byte; such rows pass the length themselves,
    // as a plain literal would end at the NUL.
    std::string Json;
    bool Direct; // read straight into the tree (else left to the token reader)
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter in
// its messages, so it must stay in the namespace of TextCase.
void PrintTo(const TextCase& textCase, std::ostream* out)
{
    *out << textCase.Name;
}

class TreeParserCases : public testing::TestWithParam<TextCase>
{
};

TEST_P(TreeParserCases, GiveWhatTheTokensGive)
{
    // The flag is checked in both directions: a text that the parser newly takes fails its case
    // just like one that it newly refuses.
    EXPECT_EQ(ExpectSameAsTokens(GetParam().Json), GetParam().Direct);
}

// Nested(2, "{\"a\":", "}", "{}") gives {"a":{"a":{}}}. An inner text that is itself a container
// adds one level, so depth 100 makes 101 nested objects here.
std::string Nested(int32_t depth, const char* open, const char* close, const char* inner)
{
    std::string text;
    for (int32_t i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int32_t i = 0; i < depth; ++i)
        text += close;
    return text;
}

// Member i is named k and its number, except that the one at index repeated is named k0 again:
// ManyMembers(3, 2) gives {"k0":0,"k1":1,"k0":2}. With -1 all names differ.
std::string ManyMembers(int32_t count, int32_t repeated)
{
    std::string text = "{";
    for (int32_t i = 0; i < count; ++i)
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i == repeated ? 0 : i) + "\":" + std::to_string(i);
    return text + "}";
}

// A false flag covers both broken texts and readable ones that the parser leaves alone, such as a
// number directly followed by a comment. Literals with bytes like \xC0\x80 are split before a
// letter from a to f, because a hex escape swallows every hex digit after it. ExactLimit stands
// around 9007199254740992 (2 to the 53rd), above which a double no longer holds every whole
// number, and around 1e22, the largest power of ten that a double holds exactly.
const TextCase TEXT_CASES[] = {
    // documents and what follows them
    {"EmptyObject", "{}", true},
    {"EmptyArray", " [ ] ", true},
    {"NoDocument", "", false},
    {"OnlyBlanks", " \t\r\n", false},
    {"OnlyComment", "// nothing", false},
    {"TopLevelString", "\"x\"", false},
    {"TopLevelNumberAtEnd", "5", false},
    {"TopLevelNumberThenBlank", "5 ", false},
    {"TopLevelLiteral", "true", false},
    {"TwoDocuments", "{}{}", false},
    {"TrailingLetter", "{} x", false},
    {"TrailingBracket", "{}]", false},
    {"TrailingNumber", "[1] 5", false},
    {"TrailingComment", "{} // done", false},
    {"TrailingCommentLine", "{} // done\n", true},
    {"CutOff", "[1,2", false},
    {"CutOffInString", "[\"ab", false},
    {"CutOffLiteral", "[tru", false},
    {"CutOffAfterName", "{\"a\":", false},
    // grammar
    {"CommaBeforeEnd", "[1,]", false},
    {"MissingComma", "[1 2]", false},
    {"MissingColon", "{\"a\" 1}", false},
    {"NameNotString", "{a:1}", false},
    {"NumberName", "{1:1}", false},
    {"CommaInEmptyObject", "{,}", false},
    {"ObjectEndInArray", "[1}", false},
    {"ColonInArray", "[1:2]", false},
    {"Literals", "[true,false,null]", true},
    {"LiteralThenString", "[true\"x\"]", false},
    {"LiteralTypo", "[nul]", false},
    {"Members", "{\"a\":1,\"b\":[{},[]],\"c\":{\"d\":null}}", true},
    {"BlanksEverywhere", "\n{ \"a\" :\t[ 1 , 2 ] ,\r\n \"b\" : { } }\n", true},
    // comments
    {"Comments", "/*a*/{/*b*/\"a\"/*c*/:/*d*/1 /**/,//e\n\"b\":2}//f\n", true},
    {"CommentWithStars", "[/***x**/1]", true},
    {"CommentAfterNumber", "[1/**/]", false},
    {"SlashAlone", "[/1]", false},
    {"BlockCommentOpen", "[/* 1]", false},
    {"LineCommentOpen", "[1, // 2]", false},
    // numbers
    {"Zero", "[0,-0,0.0,-0.0,0e0]", true},
    {"IntEdges", "[2147483647,-2147483648,2147483648,-2147483649]", true},
    {"LongEdges", "[9223372036854775807,-9223372036854775808,9223372036854775808]", true},
    {"ULongEdge", "[18446744073709551615]", true},
    {"AboveULong", "[18446744073709551616]", false},
    {"BelowLong", "[-9223372036854775809]", false},
    {"TwentyDigits", "[99999999999999999999]", false},
    {"Exponents", "[1e5,1E5,1e+5,1e-5,1.5e300,-2.5E-300]", true},
    {"ExponentWithoutDigits", "[1e+]", false},
    {"ExponentMark", "[1e]", false},
    {"PointWithoutDigits", "[1.]", false},
    {"LeadingPoint", "[.5]", false},
    {"LeadingZero", "[01]", false},
    {"LeadingPlus", "[+1]", false},
    {"MinusAlone", "[-]", false},
    {"LetterAfterNumber", "[1x]", false},
    {"ColonAfterNumber", "{\"a\":1:}", false},
    {"Underflow", "[1e-400,-1e-400,0.0000000000000000000000000000001e-350]", true},
    {"Overflow", "[1e400]", false},
    {"LongExponent", "[1e0000000000000000000005,1e-0000000000000000000003]", true},
    {"ManyDigits", "[123456789012345678901234567890.5,0.10000000000000000555111512312578270211815834]", true},
    {"ExactLimit", "[9007199254740992,9007199254740993.0,9007199254740993e0,1e22,1e23,1e-22,1e-23]", true},
    {"Subnormal", "[4.9e-324,2.2250738585072014e-308,1.7976931348623157e308]", true},
    {"InfinityAndNaN", "[Infinity]", false},
    {"NaNWithPoint", "[NaN.0]", false},
    // strings
    {"Escapes", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\'\"]", true},
    {"UnicodeEscapes", "[\"\\u00e9\\u00E9\\u20AC\\uD83D\\uDE00\\uD83D\\uDC00x\"]", true},
    {"LoneSurrogates", "[\"\\uD83D\",\"\\uDE00\",\"\\uD83Dx\\uDE00\",\"\\uDE00\\uD83D\"]", true},
    {"ShortUnicodeEscape", "[\"\\u00\"]", false},
    {"BadUnicodeEscape", "[\"\\u00g0\"]", false},
    {"UnknownEscape", "[\"\\x\"]", false},
    {"RawUtf8", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \xD0\xBF\xD1\x80\xD0\xB8\"]", true},
    {"MalformedUtf8",
     "[\"a\xC0\x80"
     "b\xED\xA0\x80"
     "c\xF4\x90\x80\x80"
     "d\xE2\x82"
     "e\xFF\"]",
     true},
    {"MalformedThenEscape", "[\"\xE2\x82\\n\xC3\"]", true},
    {"MalformedAtEnd", "[\"\xE2\x82", false},
    {"RawControls", std::string("[\"a\x01\n\tb\x7F\0c\"]", 12), true},
    {"SingleQuotes", "{'a':'b\\'c\"d'}", true},
    {"MixedQuotes", "['a\"]", false},
    {"LongStrings", "{\"" + std::string(300, 'k') + "\":\"" + std::string(1000, 'v') + "\"}", true},
    {"NonAsciiOutside", "[\xC3\xA9]", false},
    {"NulOutside", std::string("[\0]", 3), false},
    // duplicate names: a later value takes the earlier one's place
    {"DuplicateInSmallObject", "{\"a\":1,\"b\":2,\"a\":3}", true},
    {"DuplicateInLargeObject", ManyMembers(20, 17), true},
    {"DuplicateAtNinth", ManyMembers(9, 8), true},
    {"LargeObject", ManyMembers(40, -1), true},
    {"DuplicateEscapedName", "{\"\\u0061\":1,\"a\":2,\"\\u0062\":3}", true},
    // nesting: 101 containers may stand inside one another, not 102
    {"DeepestArrays", Nested(101, "[", "]", "1"), true},
    {"TooDeepArrays", Nested(102, "[", "]", "1"), false},
    {"DeepestObjects", Nested(100, "{\"a\":", "}", "{}"), true},
    {"TooDeepObjects", Nested(101, "{\"a\":", "}", "{}"), false},
};

INSTANTIATE_TEST_SUITE_P(Texts, TreeParserCases, testing::ValuesIn(TEXT_CASES),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.Name; });

// Every prefix of some documents, and each with one byte replaced: whatever the text, both ways
// agree.
TEST(TreeParserTest, EveryCutAndChangeAgrees)
{
    const std::string documents[] = {
        "{\"name\":\"Port \\u00e9 1\",\"list\":[1,-2.5e3,true,null,{\"k\":'v'}],// c\n\"x\":{}}",
        "[0,-0.0,12345678901234567890,1E-7,\"\xC3\xA9\\\"\",[[]],{\"a\":1,\"a\":2} /* end */]",
    };
    // Mostly characters with a meaning in the grammar, so that one change can open a string, a
    // comment or a container. The last is the first byte of a two-byte UTF-8 sequence, usually
    // left without its second.
    const char replacements[] = {'"', '\\', '{', ']', ',', ':', '0', '-', 'e', '.', ' ', '/', '*', '\xC3'};
    for (const std::string& document : documents)
    {
        // The unchanged documents must be read directly. Otherwise the changes below would hardly
        // exercise the parser.
        ASSERT_TRUE(ExpectSameAsTokens(document));
        // The views share the buffer of the whole document, so the byte after a cut is the
        // document's next one and not a NUL; reading must stop at the length. Cuts also fall
        // inside escapes, numbers and UTF-8 sequences.
        for (size_t length = 0; length < document.size(); ++length)
            ExpectSameAsTokens(std::string_view(document).substr(0, length));
        for (size_t i = 0; i < document.size(); ++i)
        {
            for (char replacement : replacements)
            {
                std::string changed = document;
                changed[i] = replacement;
                // The result is ignored, because a changed text may be taken or refused; only the
                // agreement counts. A replacement equal to the old byte just repeats the unchanged
                // document.
                ExpectSameAsTokens(changed);
            }
        }
    }
}

// Random texts of the shapes the reader meets, with blanks, comments, escapes and numbers of every
// kind.
class TextGenerator
{
public:
    explicit TextGenerator(uint64_t seed) : m_Random(seed) {}

    std::string Document()
    {
        std::string text;
        Container(text, 0);
        return text;
    }

private:
    int32_t Pick(int32_t low, int32_t high)
    {
        return std::uniform_int_distribution<int32_t>(low, high)(m_Random);
    }

    // A comment right after a number is an error; the blank before it keeps the text readable.
    void Space(std::string& text)
    {
        // Three of the eight entries are empty, so tokens often touch. The index below is written
        // out as 7 and must follow the size of this table.
        static const char* const SPACES[] = {"", "", "", " ", "\n  ", "\t", " /*c*/", " //l\n"};
        text += SPACES[Pick(0, 7)];
    }

    void String(std::string& text)
    {
        // These pieces are JSON source, not characters: the escapes go into the text as they
        // stand. The two surrogate escapes form a pair when they happen to meet in this order and
        // are lone otherwise, and \xC0 is malformed UTF-8.
        static const char* const PIECES[] = {"a",
                                             "Zz",
                                             " ",
                                             "\\\"",
                                             "\\\\",
                                             "\\/",
                                             "\\n",
                                             "\\u00e9",
                                             "\\uD83D",
                                             "\\uDE00",
                                             "\xC3\xA9",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xC0",
                                             "'",
                                             "\x01"};
        text += '"';
        // The number of pieces is drawn once, before the loop; 0 gives an empty string.
        for (int32_t i = Pick(0, 5); i > 0; --i)
            text += PIECES[Pick(0, std::size(PIECES) - 1)];
        text += '"';
    }

    void Number(std::string& text)
    {
        if (Pick(0, 1) == 0)
            text += '-';
        // Now and then more digits than any whole number holds, which fails the whole text.
        const int32_t digits = Pick(0, 40) == 0 ? 21 : Pick(1, 18);
        // Starts with 1 to 9, as a leading zero is an error. Up to 18 digits fit a long, while 21
        // exceed 18446744073709551615, which has 20. With a point or an exponent added below, even
        // 21 digits are read as a double.
        text += static_cast<char>('1' + Pick(0, 8));
        for (int32_t i = 1; i < digits; ++i)
            text += static_cast<char>('0' + Pick(0, 9));
        if (Pick(0, 2) == 0)
        {
            text += '.';
            // At least one digit must follow the point, since "1." is an error.
            for (int32_t i = Pick(1, 12); i > 0; --i)
                text += static_cast<char>('0' + Pick(0, 9));
        }
        // An exponent near +300 on a number of many digits passes the largest double (18 digits
        // with e+300 come to at least 1e317), so some texts also fail through overflow.
        if (Pick(0, 3) == 0)
            text +=
                (Pick(0, 1) ? "e" : "E") + std::string(Pick(0, 1) ? "-" : "+") + std::to_string(Pick(0, 300));
    }

    void Value(std::string& text, int32_t depth)
    {
        // Choices 6 and 7 make containers and are open only below depth 5, so at most six
        // containers nest. That cap is what keeps the texts finite in practice: a container has 6
        // children on average and a quarter of them are containers, which would otherwise
        // multiply.
        switch (Pick(0, depth < 5 ? 7 : 5))
        {
        case 0:
            text += Pick(0, 1) ? "true" : "null";
            break;
        case 1:
        case 2:
            Number(text);
            break;
        case 3:
        case 4:
        case 5:
            String(text);
            break;
        default:
            Container(text, depth + 1);
        }
    }

    void Container(std::string& text, int32_t depth)
    {
        const bool object = Pick(0, 1) == 0;
        text += object ? '{' : '[';
        // Up to 12 members, so that objects both small and larger come up; compare the rows above
        // with a duplicate at the ninth member.
        const int32_t count = Pick(0, 12);
        for (int32_t i = 0; i < count; ++i)
        {
            Space(text);
            // The comma comes before every element but the first, so none is left before the
            // closing bracket, where it would be an error.
            if (i > 0)
            {
                text += ',';
                Space(text);
            }
            if (object)
            {
                // A quarter of the names come from just ten, k0 to k9, so that duplicate names
                // turn up regularly.
                if (Pick(0, 3) == 0)
                    text += "\"k" + std::to_string(Pick(0, 9)) + "\"";
                else
                    String(text);
                Space(text);
                text += ':';
                Space(text);
            }
            Value(text, depth);
        }
        // With no elements this puts the blank or comment inside the empty container.
        Space(text);
        text += object ? '}' : ']';
    }

    std::mt19937_64 m_Random;
};

TEST(TreeParserTest, GeneratedTextsAgree)
{
    int32_t direct = 0;
    // Each document has its own generator, so a failing one can be made again from its seed alone,
    // without the documents before it.
    for (uint64_t seed = 1; seed <= 400; ++seed)
        direct += ExpectSameAsTokens(TextGenerator(seed).Document()) ? 1 : 0;
    // Numbers beyond every range make some texts fail, which the token reader then reads.
    EXPECT_GT(direct, 250);
}

} // namespace
