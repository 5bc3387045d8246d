#include "Shared/StringFormat.h"
#include "Shared/DateTime.h"
#include "Shared/Exceptions.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

using namespace Ostrel::Shared;

namespace
{
struct Named
{
    std::string ToString() const { return "named"; }
};

// Restores the invariant culture after a test that changes the current one.
class StringFormatCulture : public TestSupport::GlobalsFixture
{
protected:
};
} // namespace

TEST(StringFormat, ItemsFormatsAndBraces)
{
    EXPECT_EQ(Format("{0}", 5), "5");
    EXPECT_EQ(Format("[ {0:D2}:{1:D2}:{2:00.000} ]   ", 1, 2, 5.5f), "[ 01:02:05.500 ]   ");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("{{}}"), "{}");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0:}", 5), "5");
    EXPECT_EQ(Format("{0 }|{0 ,3}|{0, 3 :D2}", 7), "7|  7| 07");
    EXPECT_EQ(Format("x{0:F0}%", 12.5), "x12%");
}

TEST(StringFormat, Alignment)
{
    EXPECT_EQ(Format("{0,5}|", 42), "   42|");
    EXPECT_EQ(Format("{0,-5}|", 42), "42   |");
    EXPECT_EQ(Format("{0,8:F2}", 3.14159), "    3.14");
    EXPECT_EQ(Format("{0,2}", "long"), "long");
    // Width counts characters, not bytes.
    EXPECT_EQ(Format("{0,3}", "\xC3\xA9"), "  \xC3\xA9");
}

TEST(StringFormat, ArgumentKinds)
{
    const std::string text = "text";
    const char* none = nullptr;
    const Named named;
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}|{4}", text, std::string_view("view"), none, nullptr, 'c'),
              "text|view|||c");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0} {1} {2}", 1.5f, 2.25, uint64_t{18446744073709551615u}),
              "1.5 2.25 18446744073709551615");
    EXPECT_EQ(Format("{0:X}", named), "named");
    EXPECT_EQ(Format("{0}", DateTime(2024, 2, 29, 13, 5, 9)), "02/29/2024 13:05:09");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
}

TEST_F(StringFormatCulture, NumbersUseTheCurrentCulture)
{
    Culture::SetCurrent(Culture("de", ",", ".", "-"));
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1.234,50");
    EXPECT_EQ(Format(Culture::Invariant(), "{0:N2}", 1234.5), "1,234.50");
    std::string out = "a";
    AppendFormat(out, "{0:F1}", 0.25);
    EXPECT_EQ(out, "a0,2");
    Culture::ResetCurrent();
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");
}

TEST(StringFormat, MalformedFormatsRaiseFormatException)
{
    const char* malformed[] = {"{",    "}",     "a}b",      "{0",    "{a}",       "{-1}",       "{ 0}",
                               "{0,}", "{0,x}", "{0:D{1}}", "{0:D2", "{1000000}", "{0,1000000}"};
    for (const char* format : malformed)
        EXPECT_THROW(Format(format, 1), FormatException) << format;
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
    EXPECT_THROW(Format("{0:Q}", 1), FormatException);
}
