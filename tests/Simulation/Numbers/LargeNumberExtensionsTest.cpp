/*
 * Checks the text form of large numbers, the tolerant comparisons, and Abs and Log10. ToJson
 * writes the mantissa and exponent, while FromJson reads that form and an older one with the keys
 * value and units. The fixture's log collects error lines, which separates text that is merely odd
 * from text that is rejected. Take empties that log, so a check on it covers what was logged since
 * the previous one.
 */
#include "Simulation/Numbers/LargeNumberExtensions.h"

#include "ErrorLog.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Ostrel::Decimal;
using Strings = std::vector<std::string>;
using X = LargeNumberExtensions;

// Parsing the mantissa as a decimal keeps its trailing zeros and up to 28 decimal places, which a
// trip through a double would lose.
LargeNumber N(const char* mantissa, int32_t exponent = 0)
{
    return LargeNumber(Decimal::Parse(mantissa, Decimal::Styles::Float), exponent);
}

class LargeNumberExtensionsTest : public TestSupport::GlobalsFixture
{
protected:
    // Declared in the derived fixture, so it starts listening after the base fixture is built and
    // stops before that is torn down.
    NumbersTest::ErrorLog m_Errors;
};

TEST_F(LargeNumberExtensionsTest, TextFormKeepsTheMantissaScale)
{
    // Normalising the decimal 1500 multiplies it by 0.001, which leaves the scale of three visible
    // as 1.500; the double 1.5 brings no such zeros. A zero is written as plain 0 whatever its
    // scale.
    const struct
    {
        LargeNumber value;
        const char* text;
    } cases[] = {
        {N("1500"), "mantissa: 1.500, exponent: 1"},
        {N("-0.25"), "mantissa: -0.25, exponent: 0"},
        {N("0.000"), "mantissa: 0, exponent: 0"},
        {LargeNumber(7.25) - LargeNumber(7.25), "mantissa: 0, exponent: 0"},
        {LargeNumber(1.5, 2), "mantissa: 1.5, exponent: 2"},
        {LargeNumber(2.0, 40), "mantissa: 2, exponent: 40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X::ToJson(c.value), c.text);
}

TEST_F(LargeNumberExtensionsTest, ReadsBothForms)
{
    // An unreadable mantissa gives zero and drops the exponent, while an unreadable or overflowing
    // exponent counts as 0 and keeps the mantissa. The value read is normalised: 1,234.5 at
    // exponent 1 becomes 1.2345 at exponent 2. In the older form 2500 ends as 2.5 without trailing
    // zeros, because it passes through a double.
    const struct
    {
        const char* text;
        const char* mantissa;
        int32_t exponent;
    } cases[] = {
        {"mantissa: 1.5, exponent: 1", "1.5", 1},
        {"mantissa: 1500, exponent: 0", "1.500", 1},
        {"mantissa: x, exponent: 2", "0", 0},
        {"mantissa: 5, exponent: x", "5", 0},
        {"mantissa: -2.5e1, exponent:3", "-25", 3},
        // The two characters before the second key are the separator, whatever they are.
        {"mantissa: 12,exponent: 0", "1", 0},
        {"mantissa:  1,234.5 , exponent: 1", "1.2345", 2},
        {"mantissa: 7, exponent: 99999999999", "7", 0},
        {"value: 2.5, units: 2", "2.5", 2},
        {"value: 2500, units: 1", "2.5", 2},
        {"value: nonsense, units: 1", "0", 0},
    };
    for (const auto& c : cases)
    {
        const LargeNumber value = X::FromJson(c.text);
        EXPECT_EQ(value.Mantissa().ToString(), c.mantissa) << c.text;
        EXPECT_EQ(value.Exponent(), c.exponent) << c.text;
    }
    EXPECT_EQ(X::FromJson("mantissa: 1.5, exponent: 1"), LargeNumber(1500));
    EXPECT_EQ(X::FromJson("value: 2.5, units: 2"), LargeNumber(2500000));
    // Unreadable numbers behind the right keys are not reported; only text of the wrong shape is.
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(LargeNumberExtensionsTest, MalformedTextReadsAsZeroWithAnError)
{
    // The keys must both be there, in this order, with room for the two separator characters
    // between them, which "mantissa:exponent: 3" lacks.
    const char* const cases[] = {
        "",
        "12345",
        "exponent: 1, mantissa: 5",
        "units: 2, value: 2.5",
        "mantissa:exponent: 3",
        "mantissa: 5",
        "value:units: 3",
    };
    for (const char* text : cases)
    {
        EXPECT_EQ(X::FromJson(text), LargeNumber::ZERO) << text;
        const Strings errors = m_Errors.Take();
        // An assertion rather than an expectation, since errors[0] below must not be read from an
        // empty list.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0], "LargeNumber: malformed text form '" + std::string(text) + "' read as zero!");
    }
    // The message quotes at most 64 characters of the text, then marks the cut with dots.
    const std::string longText(200, 'z');
    X::FromJson(longText);
    EXPECT_EQ(m_Errors.Take(),
              Strings{"LargeNumber: malformed text form '" + longText.substr(0, 64) + "...' read as zero!"});
}

TEST_F(LargeNumberExtensionsTest, OlderFormGoesThroughTheDoubleChecks)
{
    // 1e400 is beyond the range of a double and becomes infinity, which the constructor from a
    // double replaces by zero.
    EXPECT_EQ(X::FromJson("value: 1e400, units: 1"), LargeNumber::ZERO);
    EXPECT_EQ(m_Errors.Take(), Strings{"LargeNumber: replacing incomming 'Inf' by zero!"});
}

TEST_F(LargeNumberExtensionsTest, WritingAndReadingBackGivesTheSameValue)
{
    // These stress the digits: a 28-digit quotient, the smallest decimal step, a mantissa just
    // under 1000 and the trailing zeros of 999 + 1.
    const LargeNumber values[] = {
        LargeNumber(1) / LargeNumber(3),           LargeNumber(-123.456, 7),
        N("0.0000000000000000000000000001"),       LargeNumber(999) + LargeNumber(1),
        LargeNumber(0.1f) * LargeNumber(1.0, 300), N("-999.9999999999999999999999999"),
    };
    for (const LargeNumber& value : values)
    {
        const std::string text = X::ToJson(value);
        const LargeNumber back = X::FromJson(text);
        EXPECT_EQ(back, value) << text;
        // Equality ignores trailing zeros, so 1.000 read back as 1 would pass the check above;
        // comparing the texts catches it.
        EXPECT_EQ(X::ToJson(back), text);
    }
}

TEST_F(LargeNumberExtensionsTest, TolerantComparisons)
{
    // The tolerance is relative: at 0.001, numbers near 1000 may differ by about 1, so 1000.9
    // counts as equal and 1002 does not.
    const struct
    {
        LargeNumber x, y;
        bool equal, less;
    } cases[] = {
        {LargeNumber(1000), LargeNumber(1000.9), true, false},
        {LargeNumber(1000), LargeNumber(1002), false, true},
        {LargeNumber(0), LargeNumber(0), true, false},
        {LargeNumber(1000), LargeNumber(1000.5), true, false},
        {LargeNumber(1002), LargeNumber(1000), false, false},
        {LargeNumber(-1000), LargeNumber(-1000.9), true, false},
        {LargeNumber(1.0, 5), LargeNumber(1.0009, 5), true, false},
        {LargeNumber(1.0, 5), LargeNumber(1.0, 6), false, true},
    };
    for (const auto& c : cases)
    {
        const std::string what = X::ToJson(c.x) + " vs " + X::ToJson(c.y);
        EXPECT_EQ(X::IsEqual(c.x, c.y, 0.001f), c.equal) << what;
        // Numbers that count as equal are never less, even where the exact order says so, as for
        // 1000 and 1000.9.
        EXPECT_EQ(X::IsLess(c.x, c.y, 0.001f), c.less) << what;
    }
}

TEST_F(LargeNumberExtensionsTest, AbsAndLog10)
{
    EXPECT_EQ(X::Abs(LargeNumber(-2.5, 3)), LargeNumber(2.5, 3));
    EXPECT_EQ(X::Abs(LargeNumber(2.5)), LargeNumber(2.5));
    // One exponent step is a factor of 1000 and adds 3 to the logarithm: 1500 is 1.5 at exponent
    // 1, so about 0.176 + 3.
    EXPECT_NEAR(X::Log10(LargeNumber(1500)), std::log10(1.5) + 3, 1e-12);
    EXPECT_NEAR(X::Log10(LargeNumber(1.0, 100)), 300.0, 1e-12);
    // Zero and negative numbers have no real logarithm and give 0 instead of an infinity or NaN.
    EXPECT_EQ(X::Log10(LargeNumber::ZERO), 0.0);
    EXPECT_EQ(X::Log10(LargeNumber(-1500)), 0.0);
}

} // namespace
