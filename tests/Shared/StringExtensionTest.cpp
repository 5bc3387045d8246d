#include "Shared/StringExtension.h"
#include "Shared/Exceptions.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

#include <cstdint>
#include <string>
#include <string_view>

namespace
{

using Ostrel::Shared::StringExtension;
using namespace std::string_literals;

// U+1F600, two UTF-16 code units.
constexpr std::string_view kGrin = "\xF0\x9F\x98\x80";

struct SubStringCase
{
    std::string str;
    int32_t start;
    int32_t length;
    std::string expected;
};

TEST(StringExtensionTest, SafeSubStringCutsAtTheEnd)
{
    const SubStringCase cases[] = {
        {"abcde", 3, 10, "de"},
        {"abcde", 5, 1, ""},
        {"abcde", 9, 1, ""},
        {"abcde", 1, 2, "bc"},
        {"abcde", 0, 0, ""},
        {"", 0, 3, ""},
        {"\xC3\xA9t\xC3\xA9", 1, 2, "t\xC3\xA9"}, // one unit per character of the basic plane
        {"a"s + std::string(kGrin) + "b", 1, 2, std::string(kGrin)}, // a pair is two units
        {"a"s + std::string(kGrin) + "b", 1, 1, ""},                 // never half a pair
        {"a"s + std::string(kGrin) + "b", 2, 2, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::SafeSubString(c.str, c.start, c.length), c.expected)
            << c.str << " " << c.start;
}

TEST(StringExtensionTest, SafeSubStringRefusesNegativeArguments)
{
    EXPECT_THROW(StringExtension::SafeSubString("abc", -1, 2), Ostrel::Shared::ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtension::SafeSubString("abc", 0, -2), Ostrel::Shared::ArgumentOutOfRangeException);
}

TEST(StringExtensionTest, SafeLengthCountsUtf16Units)
{
    EXPECT_EQ(StringExtension::SafeLength(""), 0);
    EXPECT_EQ(StringExtension::SafeLength("abc"), 3);
    EXPECT_EQ(StringExtension::SafeLength("\xC3\xA9\xE2\x82\xAC"), 2); // e-acute, euro sign
    EXPECT_EQ(StringExtension::SafeLength(kGrin), 2);
    EXPECT_FALSE(StringExtension::HasValue(""));
    EXPECT_TRUE(StringExtension::HasValue(" "));
}

struct UnescapeCase
{
    std::string escaped;
    std::string expected;
};

TEST(StringExtensionTest, ParseInt32ReadsOnlyWholeNumbers)
{
    const struct
    {
        const char* Text;
        std::optional<int32_t> Value;
    } cases[] = {
        {"7", 7},
        {" +7\t", 7},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"3-beta", {}},
        {"x", {}},
        {"", {}},
        {"-", {}},
        {"+-5", {}},
        {"- 5", {}},
        {"1 2", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::ParseInt32(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(StringExtensionTest, UnescapeReplacesTheEscapeTable)
{
    const UnescapeCase cases[] = {
        {"\\0", "\0"s},
        {"\\a\\b\\f\\n\\r\\t\\v", "\a\b\f\n\r\t\v"},
        {"a\\\\b", "a\\b"},
        {"\\u0023 not a comment", "# not a comment"},
        {"\\u00e9\\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {"\\ud83d\\ude00", std::string(kGrin)}, // a surrogate pair gives its character
        {"\\ud83dx", "\xEF\xBF\xBDx"},          // a lone surrogate gives U+FFFD
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::Unescape(c.escaped), c.expected) << c.escaped;
    // Before another character the backslash stays and that character is read normally.
    EXPECT_EQ(StringExtension::Unescape("\\q\\n"), "\\q\n");
    EXPECT_EQ(StringExtension::Unescape("\\\\n"), "\\n");
}

TEST(StringExtensionTest, UnescapeRefusesATrailingBackslashAndAShortCodeUnit)
{
    for (const char* bad : {"ends with \\", "\\u12", "\\u12G4", "\\u"})
        EXPECT_THROW(StringExtension::Unescape(bad), Ostrel::Shared::FormatException) << bad;
}

TEST(StringExtensionTest, TextFastFormatReplacesOnlyPlainItems)
{
    EXPECT_EQ(StringExtension::FastFormat("{0} and {0}", "x"), "x and x");
    EXPECT_EQ(StringExtension::FastFormat("[{0}]", ""), "[]");
    EXPECT_EQ(StringExtension::FastFormat("{0:N2} {0}", "7"), "{0:N2} 7");
    // A "{1}" brought in by the first argument is replaced too.
    EXPECT_EQ(StringExtension::FastFormat("{0}-{1}", "a{1}", "b"), "ab-b");
}

TEST(StringExtensionTest, ValueFastFormatAppliesFormatStrings)
{
    EXPECT_EQ(StringExtension::FastFormat("{0:N2}", 1234.5), "1,234.50");
    EXPECT_EQ(StringExtension::FastFormat("{0}/{1}", 3, 4), "3/4");
    EXPECT_EQ(StringExtension::FastFormat("{0}{1}{2}", "a", "b", "c"), "abc");
    EXPECT_EQ(StringExtension::FastFormat("{{{0}}}", 5), "{5}");
    EXPECT_THROW(StringExtension::FastFormat("{0", 5), Ostrel::Shared::FormatException);
}

TEST(StringExtensionTest, StartsAndEndsWith)
{
    EXPECT_TRUE(StringExtension::FastStartsWith("abc", ""));
    EXPECT_TRUE(StringExtension::FastStartsWith("abc", "ab"));
    EXPECT_FALSE(StringExtension::FastStartsWith("abc", "b"));
    EXPECT_FALSE(StringExtension::FastStartsWith("a", "ab"));
    EXPECT_TRUE(StringExtension::FastEndsWith("abc", ""));
    EXPECT_TRUE(StringExtension::FastEndsWith("abc", "bc"));
    EXPECT_FALSE(StringExtension::FastEndsWith("a", "ba"));
    EXPECT_TRUE(StringExtension::FastEquals("Chest", "Chest"));
    EXPECT_FALSE(StringExtension::FastEquals("Chest", "chest"));
}

} // namespace
