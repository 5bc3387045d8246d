/*
 * Exercises a decimal number held as a 96-bit whole coefficient, a sign and a scale of 0 to 28
 * decimal places. Inputs are mostly written as text, parsed, put through one operation and
 * compared as text again, because the text shows the scale while equality ignores it. Tables of
 * cases cover parsing, printing, arithmetic and conversion from double; separate checks cover
 * comparison, integer conversion, the stored words and the exceptions raised. Rounding to nearest
 * with ties to even, and the limit of 2^96 - 1 on the coefficient, run through nearly all of it.
 */
#include "Shared/Decimal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{

using Ostrel::Decimal;
using Styles = Decimal::Styles;

// Float is the style that lets the tables write an exponent such as 1.0E-2; it refuses thousands
// separators, so a stray comma in a case raises an exception instead of being skipped.
Decimal D(const char* text)
{
    return Decimal::Parse(text, Styles::Float);
}

TEST(DecimalTest, TextKeepsTheScale)
{
    // An exponent moves the scale and not the digits: 1.0E-2 has the digits 10 and scale 1 + 2 =
    // 3, so it prints 0.010, while 12.5e1 has scale 1 - 1 = 0 and prints 125. A negative zero
    // loses its sign in print but keeps its decimal places.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.500", "1.500"},
        {"-0.25", "-0.25"},
        {"0.05", "0.05"},
        {"0.000", "0.000"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {"007", "7"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"1.0E-2", "0.010"},
        {"12.5e1", "125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.in).ToString(), c.out) << c.in;
}

TEST(DecimalTest, ArithmeticFollowsTheScaleRules)
{
    // Sums take the larger scale of the two operands, and products add the scales: 1.500 * 0.001
    // has 3 + 3 = 6 places, hence 0.001500. A quotient starts from the difference of the scales,
    // never below 0, and gains places only as needed: 1.500 / 1 keeps three, 10 / 4 grows to one.
    // When a coefficient passes 2^96 - 1, decimal places are given up: 0.1 +
    // 7922816251426433759354395033.5 would need the coefficient 2^96, so one place goes and the
    // result ends in 5034.
    const struct
    {
        const char* a;
        char op;
        const char* b;
        const char* result;
    } cases[] = {
        {"1.5", '+', "1.500", "3.000"},
        {"1", '-', "1.00", "0.00"},
        {"0.5", '*', "1000", "500.0"},
        {"1.500", '*', "0.001", "0.001500"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        {"10", '/', "4", "2.5"},
        {"1.500", '/', "1", "1.500"},
        {"3", '/', "1.5", "2"},
        {"500", '/', "0.001", "500000"},
        {"-7", '/', "2", "-3.5"},
        // Results that do not fit are rounded to nearest, ties to even.
        {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
        {"1.0000000000000000000000000001", '*', "1.0000000000000000000000000001",
         "1.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", '*', "0.5", "0"},
        {"0.0000000000000000000000000003", '*', "0.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", '*', "1.5", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", '*', "2.5", "0.0000000000000000000000000002"},
        {"7922816251426433759354395033.5", '+', "0.00", "7922816251426433759354395033.5"},
        {"0.1", '+', "7922816251426433759354395033.5", "7922816251426433759354395034"},
        {"1", '/', "0.0000000000000000000000000001", "10000000000000000000000000000"},
        // Exactly at the limits of rounding into 96 bits: 2^96, (2^96 - 1) * 10 + 5 and a product of
        // (2^96 - 1/2) * 10^11 (both halves of 2^97 - 1 = 11447 * 13842607235828485645766393).
        {"7922816251426433759354395.0335", '+', "0.0001", "7922816251426433759354395.034"},
        {"79228162514264337593543950.335", '+', "0.0005", "79228162514264337593543950.34"},
        {"79228162514264337593543950.335", '+', "0.0004", "79228162514264337593543950.335"},
        {"1384260723582848564576639.3", '*', "5723.50000000000", "7922816251426433759354395034"},
        {"1384260723582848564576639.3", '*', "5723.49999999999", "7922816251426419916747159205.1"},
    };
    // In the row that adds 0.0005, dropping one digit leaves a tie at 2^96 - 1/2. The even
    // neighbour is 2^96, which does not fit, so a second digit has to go. That rounding must start
    // again from the exact sum, 950.3355 at its end, to give 950.34.
    for (const auto& c : cases)
    {
        const Decimal a = D(c.a), b = D(c.b);
        const Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        // Compared as text, since == on two decimals would accept 3 where 3.000 is due.
        EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(DecimalTest, OverflowAndDivisionByZeroRaise)
{
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), Ostrel::Shared::OverflowException);
    // The sum lies halfway between 2^96 - 1 and 2^96; the tie goes to the even 2^96, and at scale
    // 0 there is no decimal place left to give up. Adding 0.4 instead, as in the arithmetic table,
    // rounds back down to the maximum.
    EXPECT_THROW(Decimal::MaxValue() + D("0.5"), Ostrel::Shared::OverflowException);
    EXPECT_THROW(Decimal::MaxValue() * Decimal(2), Ostrel::Shared::OverflowException);
    // The quotient is 10^29, above the maximum of about 7.9 * 10^28; with 1 as the dividend it is
    // 10^28 and still fits.
    EXPECT_THROW(Decimal(10) / D("0.0000000000000000000000000001"), Ostrel::Shared::OverflowException);
    EXPECT_THROW(Decimal(1) / D("0.00"), Ostrel::Shared::DivideByZeroException);
}

TEST(DecimalTest, EqualityAndOrderCompareValues)
{
    EXPECT_EQ(D("1.5"), D("1.500"));
    // 1.5 is stored as 15 with scale 1 and 1.500 as 1500 with scale 3, yet equal values need equal
    // hashes, or a hashed container would treat them as two keys.
    EXPECT_EQ(D("1.5").GetHashCode(), D("1.500").GetHashCode());
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_EQ(D("0").GetHashCode(), D("-0.000").GetHashCode());
    EXPECT_NE(D("1.5").GetHashCode(), D("-1.5").GetHashCode());
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_LT(D("-0.0001"), D("0"));
    // Both sides have the same coefficient and differ only in scale. Bringing them to a common
    // scale multiplies the maximum by 10^28, far beyond 96 bits, so the comparison needs wider
    // arithmetic.
    EXPECT_GT(Decimal::MaxValue(), D("7.9228162514264337593543950335"));
    EXPECT_LT(D("7.9228162514264337593543950335"), D("7.9228162514264337593543950336"));
    EXPECT_GT(D("1000"), D("999.9999999999999999999999999"));
    EXPECT_LT(Decimal::MinValue(), D("-0.0000000000000000000000000001"));
}

TEST(DecimalTest, FromDoubleKeepsFifteenSignificantDigits)
{
    // The double is rounded to 15 significant digits and trailing zeros are not kept as scale.
    // Sixteen nines therefore become 1000, and 123456789012345678 becomes 123456789012346 followed
    // by three zeros. Below the smallest step of 10^-28 the value is rounded again: 6e-29 is 0.6
    // of a step and goes up, 1e-30 goes to 0.
    const struct
    {
        double in;
        const char* out;
    } cases[] = {
        {0.1, "0.1"},
        {1.5, "1.5"},
        {1500.0, "1500"},
        {-0.25, "-0.25"},
        {2.147483647, "2.147483647"},
        {999.9999999999999, "1000"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {1.2345e-20, "0.000000000000000000012345"},
        {6e-29, "0.0000000000000000000000000001"},
        {1e-30, "0"},
        {0.0, "0"},
        {7.9e28, "79000000000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::FromDouble(c.in).ToString(), c.out) << c.in;
    // 8e28 is just past the maximum of about 7.92e28, while 7.9e28 in the table fits. NaN and the
    // infinities raise the same exception as a value that is too large.
    EXPECT_THROW(Decimal::FromDouble(8e28), Ostrel::Shared::OverflowException);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()),
                 Ostrel::Shared::OverflowException);
    EXPECT_THROW(Decimal::FromDouble(-std::numeric_limits<double>::infinity()),
                 Ostrel::Shared::OverflowException);
}

TEST(DecimalTest, ConversionsTruncateTowardZero)
{
    EXPECT_EQ(D("-7.9").ToInt32(), -7);
    // The fraction is cut off before the range is checked, so a value up to one unit beyond the
    // integer's limit still converts. For the same reason -0.5 becomes an unsigned 0, while -1
    // raises.
    EXPECT_EQ(D("2147483647.99").ToInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.5").ToInt32(), INT32_MIN);
    EXPECT_THROW(D("2147483648").ToInt32(), Ostrel::Shared::OverflowException);
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), Ostrel::Shared::OverflowException);
    EXPECT_EQ(D("-0.5").ToUInt64(), 0u);
    EXPECT_THROW(D("-1").ToUInt64(), Ostrel::Shared::OverflowException);
    EXPECT_EQ(D("18446744073709551615.9").ToUInt64(), UINT64_MAX);
    // An exact comparison: the conversion has to arrive at the very double the compiler makes of
    // the literal.
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-1.500").ToDouble(), -1.5);
    EXPECT_EQ(Decimal::MaxValue().ToDouble(), 7.922816251426434e28);
    EXPECT_EQ(Decimal(int64_t(-5)).ToString(), "-5");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    // The magnitude of INT32_MIN is 2147483648, which no int32_t can hold, so the constructor
    // cannot simply negate the argument in its own type.
    EXPECT_EQ(Decimal(INT32_MIN).ToString(), "-2147483648");
}

TEST(DecimalTest, StoredWordsRoundTrip)
{
    const std::array<int32_t, 4> bits = D("-1.500").GetBits();
    // The first three words are the coefficient, lowest word first. The fourth holds the scale
    // from bit 16 upwards and the sign in bit 31, so 0x80030000 means negative with three decimal
    // places.
    EXPECT_EQ(bits, (std::array<int32_t, 4>{1500, 0, 0, int32_t(0x80030000u)}));
    EXPECT_EQ(Decimal::MaxValue().GetBits(), (std::array<int32_t, 4>{-1, -1, -1, 0}));
    EXPECT_EQ(Decimal::FromBits(bits).ToString(), "-1.500");
    // Each array breaks one rule of the layout: a scale above 28, a bit set outside the scale and
    // the sign, and a length other than four words. The constructor that takes the scale as an
    // argument reports 29 with a different exception type.
    const int32_t badScale[] = {1, 0, 0, 29 << 16};
    const int32_t badFlags[] = {1, 0, 0, 1};
    const int32_t three[] = {1, 0, 0};
    EXPECT_THROW(Decimal::FromBits(badScale), Ostrel::Shared::ArgumentException);
    EXPECT_THROW(Decimal::FromBits(badFlags), Ostrel::Shared::ArgumentException);
    EXPECT_THROW(Decimal::FromBits(three), Ostrel::Shared::ArgumentException);
    EXPECT_THROW(Decimal(1u, 0u, 0u, false, 29), Ostrel::Shared::ArgumentOutOfRangeException);
}

TEST(DecimalTest, ParseHonoursTheStyles)
{
    // Separators may stand anywhere after the first digit, even doubled, but not before it. A sign
    // may lead or trail, though not both, and no blank may separate it from the digits. In the
    // rounding rows the 29th decimal place is dropped: ...6785 is a tie and stays at the even
    // ...678, but any nonzero digit further on breaks the tie, so ...67850001 goes up to ...679.
    const struct
    {
        const char* text;
        Styles styles;
        const char* value; // nullptr: malformed
    } cases[] = {
        {" 1,234.5 ", Styles::Number, "1234.5"},
        {"5-", Styles::Number, "-5"},
        {"+5", Styles::Number, "5"},
        {"1,,2", Styles::Number, "12"},
        {".5", Styles::Number, "0.5"},
        {"5.", Styles::Number, "5"},
        {"(5)", Styles(uint32_t(Styles::Number) | uint32_t(Styles::AllowParentheses)), "-5"},
        {"1e3", Styles::Number, nullptr},
        {"1e3", Styles::Float, "1000"},
        {"1.5E+2", Styles::NumberWithExponent, "150"},
        {"1e", Styles::Float, nullptr},
        {"1,5", Styles::Float, nullptr},
        {",5", Styles::Number, nullptr},
        {"- 5", Styles::Number, nullptr},
        {"5--", Styles::Number, nullptr},
        {"-5-", Styles::Number, nullptr},
        {"1.5", Styles::Integer, nullptr},
        {" 12 ", Styles::Integer, "12"},
        {"", Styles::Number, nullptr},
        {".", Styles::Number, nullptr},
        {"abc", Styles::Number, nullptr},
        // Digits beyond the coefficient round to nearest, ties to even.
        {"0.12345678901234567890123456785", Styles::Number, "0.1234567890123456789012345678"},
        {"0.123456789012345678901234567850001", Styles::Number, "0.1234567890123456789012345679"},
        {"0.12345678901234567890123456775", Styles::Number, "0.1234567890123456789012345678"},
        {"79228162514264337593543950335.4", Styles::Number, "79228162514264337593543950335"},
        {"0.00000000000000000000000000000001", Styles::Number, "0.0000000000000000000000000000"},
    };
    for (const auto& c : cases)
    {
        Decimal value;
        const bool ok = Decimal::TryParse(c.text, value, c.styles);
        EXPECT_EQ(ok, c.value != nullptr) << c.text;
        // Comparing a string with a null pointer is undefined, so the value is looked at only when
        // one is expected.
        if (ok && c.value)
        {
            EXPECT_EQ(value.ToString(), c.value) << c.text;
        }
    }
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), Ostrel::Shared::OverflowException);
    // The text is well formed but rounds up to 2^96, so this is an overflow and not a format
    // error.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335.5"), Ostrel::Shared::OverflowException);
    EXPECT_THROW(Decimal::Parse("1x"), Ostrel::Shared::FormatException);
}

TEST(DecimalTest, DoublesParseWithTheSameRules)
{
    double value = 0;
    EXPECT_TRUE(Ostrel::TryParseDouble(" 2.5 ", value, Styles::NumberWithExponent));
    EXPECT_EQ(value, 2.5);
    EXPECT_TRUE(Ostrel::TryParseDouble("1,000.25-", value, Styles::NumberWithExponent));
    EXPECT_EQ(value, -1000.25);
    // A magnitude outside the range of double is no parse failure: too large gives infinity, too
    // small gives 0, and both return true.
    EXPECT_TRUE(Ostrel::TryParseDouble("1e400", value, Styles::NumberWithExponent));
    EXPECT_TRUE(std::isinf(value));
    EXPECT_TRUE(Ostrel::TryParseDouble("1e-400", value, Styles::NumberWithExponent));
    EXPECT_EQ(value, 0.0);
    // This is the exact decimal expansion of the double nearest to 0.1, so reading it must give
    // that same double back, however many digits there are.
    EXPECT_TRUE(Ostrel::TryParseDouble("0.1000000000000000055511151231257827021181583404541015625", value,
                                       Styles::NumberWithExponent));
    EXPECT_EQ(value, 0.1);
    EXPECT_FALSE(Ostrel::TryParseDouble("x", value, Styles::NumberWithExponent));
}

TEST(DecimalTest, FloorLog10AndPowersOfTen)
{
    // The result equals the number of coefficient digits, less one, less the scale: 1000.0 is
    // 10000 with scale 1, so 5 - 1 - 1 = 3, and 0.5 gives 1 - 1 - 1 = -1.
    EXPECT_EQ(D("1").FloorLog10(), 0);
    EXPECT_EQ(D("999.999").FloorLog10(), 2);
    EXPECT_EQ(D("1000.0").FloorLog10(), 3);
    EXPECT_EQ(D("0.5").FloorLog10(), -1);
    EXPECT_EQ(D("0.0000000000000000000000000001").FloorLog10(), -28);
    EXPECT_EQ(Decimal::MaxValue().FloorLog10(), 28);
    EXPECT_EQ(Decimal::PowerOfTen(27).ToString(), "1000000000000000000000000000");
    EXPECT_EQ(Decimal::PowerOfTen(-3).ToString(), "0.001");
}

} // namespace
