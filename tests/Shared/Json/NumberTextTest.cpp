// The short paths of the JSON number texts give exactly what the general ones give.
#include "Shared/Json/NumberText.h"
#include "Shared/NumberFormatter.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace NumberText = Ostrel::Shared::Json::NumberText;
using Ostrel::Shared::AppendFormatted;

// The short path's text, or "" when it leaves the value to the general format.
std::string Short(double value, int32_t precision)
{
    char text[NumberText::GENERAL_ROOM];
    // The result points one past the last character written, so the length comes from end - text
    // and no terminator is relied on.
    const char* end = NumberText::FormatGeneral(text, value, precision);
    return end == nullptr ? std::string() : std::string(text, static_cast<size_t>(end - text));
}

std::string General(double value)
{
    // AppendFormatted adds to the string it is given, so each call starts with an empty one.
    std::string text;
    AppendFormatted(text, value, "G15");
    return text;
}

// A separate overload keeps the value a float all the way to the formatter, with 7 digits in place
// of 15.
std::string General(float value)
{
    std::string text;
    AppendFormatted(text, value, "G7");
    return text;
}

// Values that test the rounding: powers of ten and their neighbours, values that round up to the
// next power, exact halves between two 15-digit (or 7-digit) decimals, and the range's ends.
std::vector<double> EdgeValues()
{
    // The pair 562949953421312.5 and 562949953421313.5 are exact halves after an even and an odd
    // digit. Rounding halves away from zero gives endings 313 and 314, rounding to even gives 312
    // and 314, so the pair tells the two rules apart.
    std::vector<double> values = {1e-8,
                                  9.99999999999999e-9,
                                  1e38,
                                  9.99999999999999e37,
                                  0.1,
                                  0.3,
                                  2.0 / 3.0,
                                  123.456,
                                  999999999999999.5,
                                  999999999999999.4,
                                  99999999999999.95,
                                  562949953421312.5,
                                  562949953421313.5,
                                  1125899906842624.5,
                                  0.00001,
                                  0.0001,
                                  1e15,
                                  1e14,
                                  9999999.5,
                                  8388608.5,
                                  16777216.0,
                                  0.000123456789012345678};
    for (int32_t exponent = -8; exponent <= 38; ++exponent)
    {
        const double power = std::pow(10.0, exponent);
        values.push_back(power);
        // The doubles directly below and above the power, where a wrongly estimated exponent would
        // show as a wrong number of digits.
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, 1e300));
        // These factors have 16 and 8 digits ending in 5, so they lie near the point where
        // rounding to 15 or 7 digits carries into the next power of ten.
        values.push_back(power * 9.999999999999995);
        values.push_back(power * 9.9999995);
        values.push_back(power * 1.5);
    }
    // Halves: a whole number and a half, exact in a double, whose halves lie at the 15th digit.
    for (uint64_t whole = 100000000000000; whole < 100000000000000 + 50; ++whole)
        values.push_back(static_cast<double>(whole) + 0.5);
    return values;
}

TEST(NumberTextTest, DoublesAsTheGeneralFormat)
{
    std::vector<double> values = EdgeValues();
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(15);
    for (int32_t i = 0; i < 100000; ++i)
    {
        // Any bit pattern, and decimals of a few digits as documents hold them.
        values.push_back(std::bit_cast<double>(random()));
        // A whole number from -1000000000 to 999999999 divided by a power of ten up to 10^11; for
        // example 123456789 over 10^4 gives 12345.6789.
        values.push_back(static_cast<double>(static_cast<int64_t>(random() % 2000000000) - 1000000000) /
                         std::pow(10.0, static_cast<int32_t>(random() % 12)));
    }
    int32_t shortCount = 0;
    for (double value : values)
    {
        for (double signedValue : {value, -value})
        {
            const std::string text = Short(signedValue, 15);
            const double magnitude = std::fabs(signedValue);
            // Both comparisons are false for a NaN, so the random bit patterns that form one count
            // as out of range. The lower end belongs to the range, the upper end does not.
            const bool inRange = magnitude >= 1e-8 && magnitude < 1e38;
            // Checks both directions: a value in range must get a short text, and a value outside
            // must not.
            EXPECT_EQ(!text.empty(), inRange) << signedValue;
            if (!text.empty())
            {
                EXPECT_EQ(text, General(signedValue)) << signedValue;
                ++shortCount;
            }
        }
    }
    // Keeps the comparison from passing on too few values. The 100000 decimals, each with both
    // signs, give nearly 200000 short texts, and the edge values and in-range bit patterns bring
    // the count above that.
    EXPECT_GT(shortCount, 200000);
}

TEST(NumberTextTest, FloatsAsTheGeneralFormat)
{
    std::vector<float> values;
    for (double value : EdgeValues())
        values.push_back(static_cast<float>(value));
    std::mt19937 random(7);
    for (int32_t i = 0; i < 100000; ++i)
    {
        values.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
        values.push_back(static_cast<float>(static_cast<int32_t>(random() % 20000000) - 10000000) /
                         static_cast<float>(std::pow(10.0, static_cast<int32_t>(random() % 8))));
    }
    for (float value : values)
    {
        // Widening a float to double is exact, so the short path sees the same value as the float
        // overload of General.
        const std::string text = Short(static_cast<double>(value), 7);
        // An empty text is passed over here; which values the short path must take is checked in
        // the test for doubles.
        if (!text.empty())
        {
            EXPECT_EQ(text, General(value)) << value;
        }
    }
}

TEST(NumberTextTest, OutsideTheRangeLeftToTheGeneralFormat)
{
    // Zeros of both signs, magnitudes below 1e-8 down to the smallest subnormal, magnitudes above
    // 1e38, infinity and NaN must all give an empty text.
    for (double value : {0.0, -0.0, 1e-9, 4.9e-324, 1e38 * 10, std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(Short(value, 15), "") << value;
}

// What the general reading gives: from_chars, a value too small reading as zero of its sign.
bool ReferenceDouble(const std::string& text, double& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so a text counts as read only when it
    // was consumed to its end.
    if (result.ptr != text.data() + text.size())
        return false;
    // from_chars reports overflow and underflow with the same error and leaves value unchanged, so
    // the sign of the exponent in the text tells them apart. "-1e-400" gives -0.0 and counts as
    // read, while "1e400" is refused.
    if (result.ec == std::errc::result_out_of_range)
    {
        const bool small = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
        value = small ? (text[0] == '-' ? -0.0 : 0.0) : value;
        return small;
    }
    return result.ec == std::errc() && std::isfinite(value);
}

TEST(NumberTextTest, ParseDoubleAsTheGeneralReading)
{
    // Chosen around the limits of exact conversion: 1e22 is the largest power of ten a double
    // holds exactly, and 9007199254740992 is 2^53, after which 9007199254740993 can no longer be
    // represented. The entries near 1.79e308 lie on either side of the largest double, and 2e-324
    // rounds to zero.
    std::vector<std::string> texts = {"0.0",
                                      "-0.0",
                                      "0e5",
                                      "-0e-5",
                                      "1e22",
                                      "1e23",
                                      "1e-22",
                                      "1e-23",
                                      "9007199254740992.0",
                                      "9007199254740993.0",
                                      "9007199254740993e0",
                                      "1234567890123456789e3",
                                      "12345678901234567890e3",
                                      "0.1",
                                      "0.30000000000000004",
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "4.9e-324",
                                      "2e-324",
                                      "1e-400",
                                      "-1e-400",
                                      "1e400",
                                      "1e00005",
                                      "1e0000000000000000000005",
                                      "0.000000000000000000000000000000000000000001e50",
                                      "123456.7890123e-3"};
    std::mt19937_64 random(3);
    for (int32_t i = 0; i < 50000; ++i)
    {
        std::string text = random() % 2 ? "-" : "";
        const int32_t whole = static_cast<int32_t>(random() % 20);
        // The first digit is 1 to 9, so no text has a leading zero; up to 19 more digits follow
        // it.
        text += std::to_string(1 + random() % 9);
        for (int32_t d = 0; d < whole; ++d)
            text += static_cast<char>('0' + random() % 10);
        const int32_t fraction = static_cast<int32_t>(random() % 20);
        if (fraction > 0 || random() % 2)
        {
            text += '.';
            // The loop runs fraction + 1 times, so at least one digit follows the point even when
            // fraction is 0.
            for (int32_t d = 0; d <= fraction; ++d)
                text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2)
            text += "e" + std::to_string(static_cast<int32_t>(random() % 80) - 40);
        texts.push_back(text);
    }
    for (const std::string& text : texts)
    {
        double expected = 0;
        double actual = 0;
        const bool expectedRead = ReferenceDouble(text, expected);
        // Agreement on refusal counts as well: where the reference does not read a text,
        // ParseDouble must return false.
        ASSERT_EQ(NumberText::ParseDouble(text, actual), expectedRead) << text;
        if (expectedRead)
        {
            // Comparing bits tells -0.0 from 0.0, which compare equal as doubles, and shows a
            // difference in the last binary digit.
            EXPECT_EQ(std::bit_cast<uint64_t>(actual), std::bit_cast<uint64_t>(expected)) << text;
        }
    }
}

// The scan takes the characters the lexer takes as a number, and its short conversion answers
// only where it is exact.
TEST(NumberTextTest, ScanStopsWhereTheLexerStops)
{
    // "01" ends after the 0 and "1.5.5" before the second point, since what follows is left to the
    // caller. "1e" is refused but "1e+" is taken with length 3, as a sign after the exponent
    // letter is enough for the scan.
    const struct
    {
        const char* Text;
        size_t Length; // of the number; 0 when the text breaks the lexer's rules
        bool Floating;
    } cases[] = {
        {"0,", 1, false},   {"-0]", 2, false},  {"01", 1, false},   {"12.5e+3 ", 7, true},
        {"1.", 0, true},    {"1.e5", 0, true},  {"-", 0, false},    {"-a", 0, false},
        {"1e", 0, true},    {"1e+", 3, true},   {"1E-7}", 4, true}, {"123456789012345678901234", 24, false},
        {"1.5.5", 3, true}, {"1e5e5", 3, true},
    };
    for (const auto& c : cases)
    {
        const char* end = c.Text + std::strlen(c.Text);
        const NumberText::ScannedNumber number = NumberText::Scan(c.Text, end);
        // A refused text has a null End and counts as length 0, to match the table.
        EXPECT_EQ(number.End == nullptr ? 0 : static_cast<size_t>(number.End - c.Text), c.Length) << c.Text;
        // Floating is compared only for accepted numbers, so the table's value for a refused text
        // has no effect.
        if (number.End != nullptr)
        {
            EXPECT_EQ(number.Floating, c.Floating) << c.Text;
        }
    }
    // The scan accepts this text, as the table above shows, so the conversion is what must refuse
    // it for having no exponent digits. The named view lets both pointers refer to the same
    // characters.
    const std::string_view noExponentDigit = "1e+";
    double value = 0;
    EXPECT_FALSE(NumberText::ToDouble(
        NumberText::Scan(noExponentDigit.data(), noExponentDigit.data() + noExponentDigit.size()), value));
}

} // namespace
