/*
 * Compares the texts GuiStringBuilder makes of large numbers, whole numbers, currencies and
 * templates with tables of expected strings. The builder works through static calls that share one
 * buffer and one set of separators, so a culture set in one test would still hold in the next. The
 * fixture therefore sets the invariant culture on both sides of a test. Most tests walk a table
 * and print the expected text on failure, while the last ones fill templates past the buffer size
 * and swap the culture.
 */
#include "UI/GuiGame/GuiStringBuilder.h"
#include "support/Globals.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::GuiStringBuilder;
using Ostrel::Shared::Culture;

// "." for decimals, "," for groups, "-" for minus.
class GuiStringBuilderTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        GuiStringBuilder::SetupLocalization(&Culture::Invariant());
    }
    // The culture test ends with its own local Culture set, and that object is gone by the time
    // this runs. Setting the invariant one here keeps its separators out of later tests.
    void TearDown() override
    {
        GuiStringBuilder::SetupLocalization(&Culture::Invariant());
        GlobalsFixture::TearDown();
    }
};

TEST_F(GuiStringBuilderTest, LargeNumbersShowThreeDigitsCutWithTheUnit)
{
    // Digits past the third are cut, not rounded: 1999 is 1.99 K. The exponent counts powers of a
    // thousand, K being 1 and B 3. AA is 5, and 26 letters later 31 gives BA. Below a thousand
    // there is no fraction, whatever the flags. In the last case the fourth word holds the scale
    // from bit 16 up, so 5 with scale 2 is 0.05, and exponent 1 makes it 0.05 K.
    const struct
    {
        LargeNumber value;
        bool decimals, trailingZeroes;
        const char* text;
    } cases[] = {
        {LargeNumber(1234), true, false, "1.23 K"},
        {LargeNumber(12345), true, false, "12.3 K"},
        {LargeNumber(123456), true, false, "123 K"},
        {LargeNumber(1200), true, false, "1.2 K"},
        {LargeNumber(1000), true, false, "1 K"},
        {LargeNumber(2000000), true, false, "2 M"},
        {LargeNumber(1999), true, false, "1.99 K"},
        {LargeNumber(1000), true, true, "1.00 K"},
        {LargeNumber(12000), true, true, "12.0 K"},
        {LargeNumber(123000), true, true, "123 K"},
        {LargeNumber(1050), true, false, "1.05 K"},
        {LargeNumber(1234), false, false, "1 K"},
        {LargeNumber(12345), false, false, "12 K"},
        {LargeNumber(999), true, false, "999"},
        {LargeNumber(12.75), true, false, "12"},
        {LargeNumber(999.9), true, true, "999"},
        {LargeNumber(0.5), true, false, "0"},
        {LargeNumber(-0.5), true, false, "0"},
        {LargeNumber::ZERO, true, false, "0"},
        {LargeNumber(-1234), true, false, "-1.23 K"},
        {LargeNumber(-12000), true, true, "-12.0 K"},
        {LargeNumber(1.5, 5), true, false, "1.5 AA"},
        {LargeNumber(2.0, 31), true, false, "2 BA"},
        // Stored values may stand outside the normal form.
        {LargeNumber::FromStoredWords(std::array<int32_t, 4>{5, 0, 0, 2 << 16}, 1), true, false, "0.05 K"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GuiStringBuilder::Get(c.value, c.decimals, c.trailingZeroes), c.text) << c.text;
        // The shown value is the number the text stands for (in the normal form).
        if (GuiStringBuilder::ShownValue(c.value, c.decimals).Exponent() != c.value.Exponent())
            continue;
        // Formatting the shown value again must give the same text, so cutting twice loses nothing
        // more. The check above leaves out values whose exponent changes on the way: 0.05 K
        // becomes 50 in the normal form, which has no unit and so another text.
        EXPECT_EQ(GuiStringBuilder::Get(GuiStringBuilder::ShownValue(c.value, c.decimals), c.decimals,
                                        c.trailingZeroes),
                  c.text)
            << c.text;
    }
    EXPECT_EQ(LargeNumber(1234).ToString(), "1.23 K");
}

TEST_F(GuiStringBuilderTest, TheShownValueIsTheNumberCutAsItsTextIs)
{
    // The cut goes toward zero, so -1234 becomes -1230 and not -1240. Without decimals the whole
    // fraction of the unit goes: 1999 is shown as 1 K and counts as 1000.
    const struct
    {
        LargeNumber value;
        bool decimals;
        LargeNumber shown;
    } cases[] = {
        {LargeNumber(12.75), true, LargeNumber(12)},    {LargeNumber(6.6), true, LargeNumber(6)},
        {LargeNumber(1999), true, LargeNumber(1990)},   {LargeNumber(1999), false, LargeNumber(1000)},
        {LargeNumber(12345), true, LargeNumber(12300)}, {LargeNumber(-1234), true, LargeNumber(-1230)},
        {LargeNumber(0.5), true, LargeNumber::ZERO},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuiStringBuilder::ShownValue(c.value, c.decimals), c.shown) << c.value.ToDouble();
}

TEST_F(GuiStringBuilderTest, WholeNumbersAreGroupedByThree)
{
    // 999 and 1000 stand on both sides of the first separator, and 100000 must not get one in
    // front. INT64_MIN is here because its magnitude does not fit in int64_t, so it cannot be
    // formatted by negating it first.
    const struct
    {
        int64_t value;
        bool separator;
        const char* text;
    } cases[] = {
        {1234567, true, "1,234,567"},
        {1234567, false, "1234567"},
        {-1000, true, "-1,000"},
        {999, true, "999"},
        {1000, true, "1,000"},
        {100000, true, "100,000"},
        {0, true, "0"},
        {INT64_MIN, true, "-9,223,372,036,854,775,808"},
        {INT64_MAX, false, "9223372036854775807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuiStringBuilder::Get(c.value, c.separator), c.text) << c.text;
    EXPECT_EQ(LargeNumber(1234567).ToString(true), "1,234,567");
}

TEST_F(GuiStringBuilderTest, GemsAreWholeNumbersOtherKindsTheLargeForm)
{
    EXPECT_EQ(GuiStringBuilder::Get(Currency::Hard(1500)), "1500");
    // The lowest int32_t value still comes out as a whole number. Three billion in the next gem
    // case is above the int32_t maximum of 2147483647 and takes the large form instead.
    EXPECT_EQ(GuiStringBuilder::Get(Currency::Hard(-2147483648.0)), "-2147483648");
    EXPECT_EQ(GuiStringBuilder::Get(Currency::Soft(1500)), "1.5 K");
    EXPECT_EQ(GuiStringBuilder::Get(Currency::Hard(LargeNumber(3.0, 3))), "3 B");
    // Currency's own ToString uses the large form for gems too and adds the kind, unlike the
    // builder.
    EXPECT_EQ(Currency::Hard(1500).ToString(), "1.5 K Hard");
}

TEST_F(GuiStringBuilderTest, TemplatesReplaceTheFirstPlaceholders)
{
    // A template that lacks a placeholder it has a value for gives an empty text, not the bare
    // template. With two values both {0} and {1} must be there, in either order. A repeated
    // placeholder is filled once and its second copy stays as written.
    const struct
    {
        std::string text, expected;
    } cases[] = {
        {GuiStringBuilder::Get("x{0}", 3, true), "x3"},
        {GuiStringBuilder::Get("+{0}%", 25, true), "+25%"},
        {GuiStringBuilder::Get("-{0}%", 1500, true), "-1,500%"},
        {GuiStringBuilder::Get("{0}", -7, false), "-7"},
        {GuiStringBuilder::Get("no placeholder", 3, true), ""},
        {GuiStringBuilder::Get("{0} and {0}", 3, true), "3 and {0}"},
        {GuiStringBuilder::Get("Earn {0} now", LargeNumber(12345), true, false), "Earn 12.3 K now"},
        {GuiStringBuilder::Get("{1}", LargeNumber(1), true, false), ""},
        {GuiStringBuilder::Get("{1} of {0}", 3, 10, true), "10 of 3"},
        {GuiStringBuilder::Get("{0}/{1}", 1000, 20000, true), "1,000/20,000"},
        {GuiStringBuilder::Get("{0}{1}", 1, 2, false), "12"},
        {GuiStringBuilder::Get("only {0}", 3, 10, true), ""},
        {GuiStringBuilder::Get("only {1}", 3, 10, true), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST_F(GuiStringBuilderTest, TextsLongerThanTheBufferComeOutWhole)
{
    const std::string head(200, 'a'), tail(150, 'b');
    EXPECT_EQ(GuiStringBuilder::Get(head + "{0}" + tail, 1234567, true), head + "1,234,567" + tail);
    EXPECT_EQ(GuiStringBuilder::Get(head + "{1}-{0}" + tail, 1, 2, false), head + "2-1" + tail);
    EXPECT_EQ(GuiStringBuilder::Get(tail + "{0}", LargeNumber(1500), true, true), tail + "1.50 K");
    // One character short of BufferSize, so a single digit brings the text to exactly BufferSize
    // and two digits take it one past. These are the lengths where an off-by-one in the switch to
    // a longer text would show.
    const std::string exact(GuiStringBuilder::BufferSize - 1, 'c');
    EXPECT_EQ(GuiStringBuilder::Get(exact + "{0}", 7, false), exact + "7");
    EXPECT_EQ(GuiStringBuilder::Get(exact + "{0}", 70, false), exact + "70");
    // The shared buffer is still sound afterwards.
    EXPECT_EQ(GuiStringBuilder::Get("x{0}", 3, true), "x3");
}

TEST_F(GuiStringBuilderTest, SeparatorsComeFromTheCulture)
{
    const Culture german("de-DE", ",", ".", "-");
    GuiStringBuilder::SetupLocalization(&german);
    EXPECT_EQ(GuiStringBuilder::Get(LargeNumber(1234), true, false), "1,23 K");
    EXPECT_EQ(GuiStringBuilder::Get(1234567, true), "1.234.567");
    // A null culture changes nothing: the decimal separator is still the German comma, not the
    // invariant point.
    GuiStringBuilder::SetupLocalization(nullptr);
    EXPECT_EQ(GuiStringBuilder::DEC_SEPARATOR(), ",");
    // Separators are strings, not single characters. These take two or three bytes each, so the
    // grouping has to count digits and not bytes.
    const Culture wide("xx", "\xC2\xB7", "\xE2\x80\xAF", "\xE2\x88\x92");
    GuiStringBuilder::SetupLocalization(&wide);
    // The expected text is split into pieces because a hex escape takes in every hex digit after
    // it: the 1 following \x92 would otherwise become part of the escape.
    EXPECT_EQ(GuiStringBuilder::Get(-1234567, true), "\xE2\x88\x92"
                                                     "1\xE2\x80\xAF"
                                                     "234\xE2\x80\xAF"
                                                     "567");
    EXPECT_EQ(GuiStringBuilder::Get(LargeNumber(-1234), true, false), "\xE2\x88\x92"
                                                                      "1\xC2\xB7"
                                                                      "23 K");
}

} // namespace
