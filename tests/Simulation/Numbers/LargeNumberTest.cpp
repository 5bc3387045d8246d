/*
 * Checks the large number type, a decimal mantissa times 1000 to the power of an exponent. Results
 * are brought to a normal form where the mantissa's magnitude is at least 1 and below 1000, except
 * that at exponent 0 it may be a fraction or zero. The tables compare the exact mantissa text as
 * well as the value, because the same value can carry different trailing zeros. Invalid input
 * gives zero and an error line rather than an exception, so the fixture's log is checked next to
 * the results.
 */
#include "Simulation/Numbers/LargeNumber.h"

#include "ErrorLog.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using Ostrel::Decimal;
using Strings = std::vector<std::string>;

// Takes the mantissa as decimal text so that its scale survives: N("1500") holds 1.500, while
// LargeNumber(1500) holds 1.5.
LargeNumber N(const char* mantissa, int32_t exponent = 0)
{
    return LargeNumber(Decimal::Parse(mantissa, Decimal::Styles::Float), exponent);
}

// Exact form: mantissa text (with its scale) and exponent.
void ExpectForm(const LargeNumber& x, const char* mantissa, int32_t exponent, const std::string& what)
{
    // Compared as text because equality of the numbers would accept 1.5 for 1.500.
    EXPECT_EQ(x.Mantissa().ToString(), mantissa) << what;
    EXPECT_EQ(x.Exponent(), exponent) << what;
}

class LargeNumberTest : public TestSupport::GlobalsFixture
{
protected:
    NumbersTest::ErrorLog m_Errors;
};

TEST_F(LargeNumberTest, ArithmeticNormalises)
{
    // The trailing zeros follow from the decimal steps. For 1000 - 1, the 1 is aligned to 0.001,
    // the difference 0.999 lies below 1, and multiplying it by 1000 gives 999.000 at exponent 0.
    // An operand more than nine steps below the other is dropped, so 1 + 10^30 stays exactly 1 at
    // exponent 10. The exponent never ends below 0: 5 at exponent -2 becomes 0.000005.
    const struct
    {
        LargeNumber result;
        const char* mantissa;
        int32_t exponent;
        const char* what;
    } cases[] = {
        {LargeNumber(999) + LargeNumber(1), "1.000", 1, "999 + 1"},
        {LargeNumber(1.0, 1) - LargeNumber(1), "999.000", 0, "1000 - 1"},
        {LargeNumber(0.5), "0.5", 0, "0.5 from a double"},
        {LargeNumber(0.5) * LargeNumber(1.0, 2), "500.0", 1, "0.5 * 1000^2"},
        {LargeNumber(7.25) - LargeNumber(7.25), "0.00", 0, "x - x"},
        {N("1500"), "1.500", 1, "decimal 1500"},
        {N("-1500"), "-1.500", 1, "decimal -1500"},
        {LargeNumber(1) / LargeNumber(3), "0.3333333333333333333333333333", 0, "1 / 3"},
        {LargeNumber(1) + LargeNumber(1.0, 10), "1", 10, "1 + 10^30"},
        {LargeNumber(1.0, 10) + LargeNumber(1), "1", 10, "10^30 + 1"},
        {LargeNumber(500) / LargeNumber(1.0, 11), "0.0000000000000000000000000005", 0, "500 / 1000^11"},
        {-LargeNumber(1500), "-1.5", 1, "-1500"},
        {LargeNumber(2.0, 1) * LargeNumber(3.0, 2), "6", 3, "2 K * 3 M"},
        {LargeNumber(0.001) * LargeNumber(0.001), "0.000001", 0, "fractions stay at exponent 0"},
        {N("0.0005", 2), "500.0000", 0, "a fraction at an exponent moves down"},
        {N("5", -2), "0.000005", 0, "negative exponents fold into the mantissa"},
        {LargeNumber(4.0, 3) / LargeNumber(2.0, 1), "2", 2, "4 B / 2 K"},
    };
    for (const auto& c : cases)
        ExpectForm(c.result, c.mantissa, c.exponent, c.what);
    EXPECT_EQ(LargeNumber(7.25) - LargeNumber(7.25), LargeNumber::ZERO);
    EXPECT_TRUE((LargeNumber(7.25) - LargeNumber(7.25)).IsZero());
    EXPECT_EQ(N("1500"), LargeNumber(1500));
    // Equal numbers must hash alike for hashed containers to work, so the hash has to ignore the
    // trailing zeros that tell 1.500 from 1.5.
    EXPECT_EQ(N("1500").GetHashCode(), LargeNumber(1500).GetHashCode());
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(LargeNumberTest, DoublesAreNormalisedToFifteenDigits)
{
    // Unlike decimals, doubles end without trailing zeros, so 1e9 gives 1 and not 1.000. The
    // exponent passed in takes part: 0.25 at exponent 1 is 250 at exponent 0. At exponent 0 a
    // value such as 1e-40 is below the 28 decimal places and becomes zero.
    const struct
    {
        double value;
        int32_t exponent;
        const char* mantissa;
        int32_t normalExponent;
    } cases[] = {
        {2147483647.0, 0, "2.147483647", 3},
        {-2147483648.0, 0, "-2.147483648", 3},
        {1e9, 0, "1", 3},
        {1e6, 0, "1", 2},
        {1e300, 0, "1", 100},
        {123.456, 1, "123.456", 1},
        {0.25, 1, "250", 0},
        {1e-40, 0, "0", 0},
        // The 15-digit rounding reaches 1000: one step up.
        {999.9999999999999, 0, "1", 1},
        {-999999.9999999999, 0, "-1", 2},
    };
    for (const auto& c : cases)
        ExpectForm(LargeNumber(c.value, c.exponent), c.mantissa, c.normalExponent, std::to_string(c.value));
    EXPECT_EQ(LargeNumber::INT_MAX_VALUE, LargeNumber(2147483647));
    EXPECT_EQ(LargeNumber::INT_MIN_VALUE, LargeNumber(INT32_MIN));
    EXPECT_EQ(LargeNumber(999.9999999999999), LargeNumber(1000));
    // The rounding happens on construction, so the order sees two equal numbers here.
    EXPECT_FALSE(LargeNumber(999.9999999999999) < LargeNumber(1000));
    // A subnormal mantissa at a high exponent needs a power of 1000 beyond the double range.
    const LargeNumber tiny(5e-324, 200);
    // The double nearest to 5e-324 is about 4.94 * 10^-324, which is 108 steps of 1000 below 1,
    // and 200 - 108 = 92.
    EXPECT_EQ(tiny.Exponent(), 92);
    EXPECT_NEAR(tiny.Mantissa().ToDouble(), 4.94065645841247, 1e-12);
}

TEST_F(LargeNumberTest, NanInfinityAndDivisionByZeroGiveZeroWithAnError)
{
    const struct
    {
        // A function rather than a finished value: building the numbers inside the table would log
        // every error before the loop could match it to its case.
        LargeNumber (*make)();
        const char* message;
    } cases[] = {
        {[] { return LargeNumber(std::numeric_limits<double>::quiet_NaN()); },
         "LargeNumber: replacing incomming 'NaN' by zero!"},
        {[] { return LargeNumber(std::numeric_limits<double>::infinity(), 3); },
         "LargeNumber: replacing incomming 'Inf' by zero!"},
        {[] { return LargeNumber(-std::numeric_limits<double>::infinity()); },
         "LargeNumber: replacing incomming 'Inf' by zero!"},
        {[] { return LargeNumber(std::numeric_limits<float>::quiet_NaN()); },
         "LargeNumber: replacing incomming 'NaN' by zero!"},
        {[] { return LargeNumber(5) / LargeNumber::ZERO; }, "LargeNumber: division by zero!"},
        {[] { return LargeNumber(5.0, 3) / N("0.000"); }, "LargeNumber: division by zero!"},
    };
    for (const auto& c : cases)
    {
        const LargeNumber result = c.make();
        EXPECT_EQ(result, LargeNumber::ZERO) << c.message;
        // The exponent passed in is dropped too, as for infinity at exponent 3; zero is kept at
        // exponent 0.
        EXPECT_EQ(result.Exponent(), 0) << c.message;
        EXPECT_EQ(m_Errors.Take(), Strings{c.message});
    }
}

TEST_F(LargeNumberTest, OrderLooksAtSignThenExponentThenMantissa)
{
    // The sign comes first, so -5 at exponent 4 is below 3. Then the exponent outweighs the
    // mantissa: 999 at exponent 0 is below 2 at exponent 1. Between negative numbers this turns
    // round, so -2000 is below -5.
    const struct
    {
        LargeNumber a, b;
    } ascending[] = {
        {LargeNumber(-2000), LargeNumber(-5)},  {LargeNumber(-5), LargeNumber(3)},
        {LargeNumber(-5.0, 4), LargeNumber(3)}, {LargeNumber(-5), LargeNumber(3.0, 2)},
        {LargeNumber(999), LargeNumber(2000)},  {LargeNumber::ZERO, LargeNumber(0.001)},
        {LargeNumber(-0.5), LargeNumber::ZERO}, {LargeNumber(1.5, 3), LargeNumber(1.6, 3)},
    };
    for (const auto& c : ascending)
    {
        const std::string what = c.a.Mantissa().ToString() + " < " + c.b.Mantissa().ToString();
        EXPECT_TRUE(c.a < c.b) << what;
        EXPECT_TRUE(c.a <= c.b) << what;
        EXPECT_TRUE(c.b > c.a) << what;
        EXPECT_TRUE(c.b >= c.a) << what;
        EXPECT_FALSE(c.b < c.a) << what;
        EXPECT_FALSE(c.a >= c.b) << what;
        EXPECT_FALSE(c.a == c.b) << what;
        EXPECT_EQ(c.a.CompareTo(c.b), -1) << what;
        EXPECT_EQ(c.b.CompareTo(c.a), 1) << what;
    }
    EXPECT_TRUE(LargeNumber(1500) <= N("1500"));
    // The mantissas are 1.5 and 1.500 here; the order ignores the scale just as equality does.
    EXPECT_EQ(LargeNumber(1500).CompareTo(N("1500")), 0);
    EXPECT_TRUE(LargeNumber(5).Equals(LargeNumber(5.0f)));
}

TEST_F(LargeNumberTest, ToIntegerTruncatesInsideTheIntRange)
{
    // The fraction is cut towards zero, so -7.9 gives -7. The limits of int32_t still convert, and
    // one beyond either of them gives 0 with an error.
    const struct
    {
        LargeNumber value;
        int32_t result;
        bool error;
    } cases[] = {
        {LargeNumber(2147483647), 2147483647, false},
        {LargeNumber(INT32_MIN), INT32_MIN, false},
        {LargeNumber(-7.9), -7, false},
        {LargeNumber(1234.9), 1234, false},
        {LargeNumber(2147483648.0), 0, true},
        {LargeNumber(-2147483649.0), 0, true},
        {LargeNumber(1.0, 40), 0, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.value.ToInteger(), c.result) << c.result;
        const Strings expected =
            c.error ? Strings{"LargeNumber: too small or huge for conversion to int!"} : Strings{};
        // A result of 0 alone does not tell a failure from a small number; only the error line
        // does.
        EXPECT_EQ(m_Errors.Take(), expected) << c.result;
    }
}

TEST_F(LargeNumberTest, UnitSuffixes)
{
    // From exponent 5 on the suffix has two letters, counted from e = exponent - 5: the first is
    // 'A' + e / 26, the second 'A' + e % 26. Exponent 31 gives e = 26 and so BA. After ZZ the
    // first letter simply runs on through the character codes, which makes exponent 681 start with
    // '['.
    const struct
    {
        int32_t exponent;
        const char* units;
    } cases[] = {
        {0, ""},    {1, "K"},   {2, "M"},   {3, "B"},    {4, "T"},    {5, "AA"}, {30, "AZ"},
        {31, "BA"}, {56, "BZ"}, {57, "CA"}, {680, "ZZ"}, {681, "[A"}, {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargeNumber::GetUnits(c.exponent), c.units) << c.exponent;
    // Far beyond the table: made on request, never a table of that size.
    EXPECT_EQ(LargeNumber::GetUnits(5 + 26 * (0x20AC - 'A') + 7), "\u20ACH");
    EXPECT_EQ(LargeNumber::GetUnits(std::numeric_limits<int32_t>::max()).size(), 4u);
}

TEST_F(LargeNumberTest, ConversionsAndPredicates)
{
    EXPECT_EQ(LargeNumber(1500).ToDouble(), 1500.0);
    EXPECT_EQ(double(LargeNumber(-2.5, 2)), -2500000.0);
    // 1000^200 is 10^600, beyond the range of a double, so the conversion gives infinity.
    EXPECT_TRUE(std::isinf(LargeNumber(1.0, 200).ToDouble()));
    // True where the magnitude is below 1, whatever the sign, so no whole digit other than 0 would
    // be shown.
    EXPECT_TRUE(LargeNumber(-0.5).IsZeroAsString());
    EXPECT_TRUE(LargeNumber(0.999).IsZeroAsString());
    EXPECT_FALSE(LargeNumber(1).IsZeroAsString());
    EXPECT_FALSE(LargeNumber(1.0, 1).IsZeroAsString());
    EXPECT_TRUE(LargeNumber(-0.5).IsNeg());
    EXPECT_FALSE(LargeNumber::ZERO.IsNeg());
    // A decimal zero can carry a sign bit, and a negated zero must still not count as negative.
    EXPECT_FALSE((-LargeNumber::ZERO).IsNeg());
    EXPECT_EQ(-LargeNumber::ZERO, LargeNumber::ZERO);
    EXPECT_EQ(LargeNumber::ONE, LargeNumber(1));
}

TEST_F(LargeNumberTest, ExtremesNeverRaise)
{
    // The highest exponent there is: adding another one in 32 bits would overflow, so the sum has
    // to be limited to the maximum instead.
    const LargeNumber huge(Decimal(5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ((huge * huge).Exponent(), std::numeric_limits<int32_t>::max());
    // 5000 is 5 at exponent 1, so even this single step would pass the maximum.
    EXPECT_EQ((N("5000") * huge).Exponent(), std::numeric_limits<int32_t>::max());
    // A negative exponent is folded into the mantissa, which has far too few decimal places for
    // this one and becomes zero.
    EXPECT_EQ(LargeNumber(5.0, std::numeric_limits<int32_t>::min()), LargeNumber::ZERO);
    // A divisor far below 1 moves into the exponent instead of overflowing the mantissa.
    const LargeNumber quotient = LargeNumber(999) / N("0.0000000000000000000000000001");
    // 999 / 10^-28 is 9.99 * 10^30, which is ten steps of 1000.
    ExpectForm(quotient, "9.99", 10, "999 / 10^-28");
    EXPECT_EQ((LargeNumber(1) / N("0.5")), LargeNumber(2));
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(LargeNumberTest, StoredWordsKeepTheStoredValue)
{
    const LargeNumber value = N("-1.500", 1);
    const std::array<int32_t, 4> words = value.StoredWords();
    // Three coefficient words, lowest first, then a word with the scale from bit 16 and the sign
    // in the top bit. 0x80030000 therefore means negative with three decimals, which turns 1500
    // into -1.500.
    EXPECT_EQ(words, (std::array<int32_t, 4>{1500, 0, 0, int32_t(0x80030000u)}));
    ExpectForm(LargeNumber::FromStoredWords(words, 1), "-1.500", 1, "round trip");
    // Kept as stored, outside the normal form.
    const int32_t half[] = {5, 0, 0, 1 << 16};
    ExpectForm(LargeNumber::FromStoredWords(half, 2), "0.5", 2, "0.5 at exponent 2");
    // Adding zero changes the form but not the value. The zero is aligned over two steps and
    // brings six decimals, so the sum is 0.500000 at exponent 2, and one step down makes it
    // 500.000000 at exponent 1.
    ExpectForm(LargeNumber::FromStoredWords(half, 2) + LargeNumber::ZERO, "500.000000", 1,
               "renormalised by +");
    // What arithmetic could not handle is normalised.
    const int32_t big[] = {1500, 0, 0, 0};
    // A mantissa of 1000 or more is not kept as stored, unlike the fraction above.
    ExpectForm(LargeNumber::FromStoredWords(big, 0), "1.500", 1, "1500 at exponent 0");
    const int32_t zero[] = {0, 0, 0, 0};
    ExpectForm(LargeNumber::FromStoredWords(zero, 4), "0", 0, "zero at exponent 4");
    // Missing or wrong words read as zero; invalid ones with an error.
    const int32_t three[] = {1, 0, 0};
    EXPECT_EQ(LargeNumber::FromStoredWords(three, 1), LargeNumber::ZERO);
    EXPECT_EQ(LargeNumber::FromStoredWords({}, 1), LargeNumber::ZERO);
    // Checked before the next case so that words missing from the array are shown to be silent.
    EXPECT_TRUE(m_Errors.Take().empty());
    // The scale of 30 exceeds the 28 decimal places a decimal can have.
    const int32_t badScale[] = {1, 0, 0, 30 << 16};
    EXPECT_EQ(LargeNumber::FromStoredWords(badScale, 1), LargeNumber::ZERO);
    EXPECT_EQ(m_Errors.Take(), Strings{"LargeNumber: invalid stored mantissa words, reading zero!"});
}

// The brackets here and the hash sign below show in the text which of the two installed functions
// made it.
std::string Bracketed(const LargeNumber& value)
{
    return "[" + value.Mantissa().ToString() + "]";
}
std::string Hashed(int64_t value)
{
    return "#" + std::to_string(value);
}

TEST_F(LargeNumberTest, DisplayTextGoesThroughTheInstalledFormatter)
{
    // Starts from the default formatters, whatever was installed before.
    LargeNumberDisplay::Reset();
    EXPECT_EQ(LargeNumber(1500).ToString(), "1.5 K");
    EXPECT_EQ(LargeNumber(12.75).ToString(), "12.75");
    EXPECT_EQ(LargeNumber(1234567).ToString(true), "1234567");
    LargeNumberDisplay::Install(&Bracketed, &Hashed);
    EXPECT_EQ(LargeNumber(1500).ToString(), "[1.5]");
    // The second function receives a 64-bit integer, so the fraction of 1234.5 is already cut off
    // when it is called.
    EXPECT_EQ(LargeNumber(1234.5).ToString(true), "#1234");
    EXPECT_EQ(LargeNumber(1234.5).ToString(false), "[1.2345]");
    // The installed functions are shared by all numbers, so the defaults are put back. A failed
    // expectation does not leave the test early, so this line is still reached.
    LargeNumberDisplay::Reset();
}

} // namespace
