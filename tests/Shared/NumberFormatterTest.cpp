#include "Shared/NumberFormatter.h"
#include "Shared/Exceptions.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace Ostrel::Shared;

namespace
{
template <class T>
struct Case
{
    T Value;
    const char* Format;
    const char* Expected;
};

template <class T, std::size_t N>
void ExpectAll(const Case<T> (&cases)[N], const Culture& culture = Culture::Invariant())
{
    for (const Case<T>& c : cases)
        EXPECT_EQ(ToString(c.Value, c.Format, culture), c.Expected) << c.Value << " \"" << c.Format << '"';
}

const Culture& German()
{
    static const Culture culture("de", ",", ".", "-");
    return culture;
}
} // namespace

TEST(NumberFormatter, Int32StandardFormats)
{
    const Case<int32_t> cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {0, "D", "0"},
        {123, "D0", "123"},
        {123, "d5", "00123"},
        {INT32_MIN, "D", "-2147483648"},
        {INT32_MIN, "", "-2147483648"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {1234567, "N0", "1,234,567"},
        {1234567, "N", "1,234,567.00"},
        {-1234, "N1", "-1,234.0"},
        {999, "N0", "999"},
        {12, "F", "12.00"},
        {12, "F0", "12"},
        {-12, "F1", "-12.0"},
        {12345, "G", "12345"},
        {12345, "G3", "1.23E+04"},
        {12355, "G3", "1.24E+04"},
        {12345, "g2", "1.2e+04"},
        {12345, "G5", "12345"},
    };
    ExpectAll(cases);
}

TEST(NumberFormatter, WideIntegers)
{
    EXPECT_EQ(ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(ToString(uint32_t{4000000000u}, "D12"), "004000000000");
    EXPECT_EQ(ToString(static_cast<short>(-7), "D2"), "-07");
    EXPECT_EQ(ToString(static_cast<unsigned char>(200)), "200");
    EXPECT_EQ(ToString(1234567890123LL, "N0"), "1,234,567,890,123");
}

TEST(NumberFormatter, IntegerCustomPatterns)
{
    const Case<int32_t> cases[] = {
        {5, "00.000", "05.000"},
        {1234567, "#,##0", "1,234,567"},
        {12, "#,##0", "12"},
        {0, "#", ""},
        {0, "0", "0"},
        {-7, "0", "-7"},
        {7, "0;(0);zero", "7"},
        {-7, "0;(0);zero", "(7)"},
        {0, "0;(0);zero", "zero"},
        {-7, "0;;zero", "-7"},
        {1499999, "0,,", "1"},
        {1500000, "0,,", "2"},
        {1500000, "#,##0,K", "1,500K"},
        {42, "'#'0", "#42"},
        {42, "\\#0", "#42"},
        {42, "\"n=\"00", "n=42"},
        {12, "0%", "1200%"},
        {123456, "0", "123456"},
        {123456, "00", "123456"},
        {5, "x0x", "x5x"},
    };
    ExpectAll(cases);
}

TEST(NumberFormatter, DoubleGeneral15)
{
    const Case<double> cases[] = {
        {3.0, "G15", "3"},
        {-2.5, "G15", "-2.5"},
        {100000.0, "G15", "100000"},
        {0.0001, "G15", "0.0001"},
        {0.00001, "G15", "1E-05"},
        {1e-7, "G15", "1E-07"},
        {1e15, "G15", "1E+15"},
        {1e14, "G15", "100000000000000"},
        {123456789012345.0, "G15", "123456789012345"},
        {1234567890123456.0, "G15", "1.23456789012346E+15"},
        {0.1, "G15", "0.1"},
        {0.1 + 0.2, "G15", "0.3"},
        {1.0 / 3.0, "G15", "0.333333333333333"},
        {2.0 / 3.0, "G15", "0.666666666666667"},
        {1.5e300, "G15", "1.5E+300"},
        {-1.5e-300, "G15", "-1.5E-300"},
        {5e-324, "G15", "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "G15", "1.79769313486232E+308"},
        {999999999999999.9, "G15", "1E+15"},
        {0.0, "G15", "0"},
        {-0.0, "G15", "-0"},
        {1e-5, "g15", "1e-05"},
    };
    ExpectAll(cases);
}

TEST(NumberFormatter, DoubleShortestGeneral)
{
    const Case<double> cases[] = {
        {0.1 + 0.2, "", "0.30000000000000004"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e15, "G", "1E+15"},
        {1234567890123456.0, "G", "1234567890123456"},
        {123456789012345680.0, "G", "1.2345678901234568E+17"},
        {1e16, "G", "1E+16"},
        {-60.0, "G", "-60"},
        {0.0001, "G0", "0.0001"},
        {1e-5, "G", "1E-05"},
    };
    ExpectAll(cases);
}

TEST(NumberFormatter, FloatGeneral)
{
    const Case<float> cases[] = {
        {3.0f, "G7", "3"},
        {0.1f, "G7", "0.1"},
        {0.3f, "G7", "0.3"},
        {1e8f, "G7", "1E+08"},
        {1234567.0f, "G7", "1234567"},
        {16777216.0f, "G7", "1.677722E+07"},
        {1.0f / 3.0f, "G7", "0.3333333"},
        {-2.5f, "G7", "-2.5"},
        {0.3f, "", "0.3"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {0.1f, "G9", "0.100000001"},
    };
    ExpectAll(cases);
}

TEST(NumberFormatter, FixedAndNumberRoundTheExactValueTiesToEven)
{
    const Case<double> cases[] = {
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {-2.5, "F0", "-2"},
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {1.005, "F2", "1.00"},
        {123.456, "F", "123.46"},
        {-0.001, "F2", "-0.00"},
        {0.0, "F3", "0.000"},
        {1e21, "F0", "1000000000000000000000"},
        {1234.5678, "N2", "1,234.57"},
        {-1234567.5, "N0", "-1,234,568"},
        {0.5, "N0", "0"},
        {999.996, "N2", "1,000.00"},
        {0.0004, "F3", "0.000"},
    };
    ExpectAll(cases);
    EXPECT_EQ(ToString(1.0005f, "F3"), "1.000");
}

TEST(NumberFormatter, CustomPatternsRoundHalfUpOnSignificantDigits)
{
    const Case<double> cases[] = {
        {5.25, "00.000", "05.250"},
        {125.25, "00.000", "125.250"},
        {2.5, "0", "3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {-0.0001, "0.00", "-0.00"},
        {0.0, "0.00", "0.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.25, "0%", "25%"},
        {-3.5, "0.0;(0.0)", "(3.5)"},
        {59.9996, "00.000", "60.000"},
    };
    ExpectAll(cases);
    EXPECT_EQ(ToString(1.0005f, "0.000"), "1.001");
    EXPECT_EQ(ToString(5.25f, "00.000"), "05.250");
}

TEST(NumberFormatter, SpecialValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"", "G15", "F2", "N0", "0.00"})
    {
        EXPECT_EQ(ToString(nan, format), "NaN");
        EXPECT_EQ(ToString(inf, format), "Infinity");
        EXPECT_EQ(ToString(-inf, format), "-Infinity");
        EXPECT_EQ(ToString(static_cast<float>(-inf), format), "-Infinity");
    }
}

TEST(NumberFormatter, CultureSymbols)
{
    const Case<double> cases[] = {
        {1234.5, "N2", "1.234,50"},        {-1234.5, "F1", "-1234,5"}, {5.25, "00.000", "05,250"},
        {1234567.0, "#,##0", "1.234.567"}, {0.00001, "G15", "1E-05"},  {0.5, "G", "0,5"},
    };
    ExpectAll(cases, German());
    const Culture oddMinus("x", ".", " ", "~");
    EXPECT_EQ(ToString(-1234, "N0", oddMinus), "~1 234");
    EXPECT_EQ(ToString(1e-7, "G15", oddMinus), "1E~07");
}

TEST(NumberFormatter, AppendKeepsWhatIsThere)
{
    std::string out = "x=";
    AppendFormatted(out, 1.5, "G15");
    AppendFormatted(out, 7, "D3");
    EXPECT_EQ(out, "x=1.5007");
}

TEST(NumberFormatter, BadFormatsRaiseFormatException)
{
    EXPECT_THROW(ToString(1.5, "D2"), FormatException);
    EXPECT_THROW(ToString(1.5f, "X"), FormatException);
    EXPECT_THROW(ToString(15, "R"), FormatException);
    EXPECT_THROW(ToString(15, "Q"), FormatException);
    EXPECT_THROW(ToString(15, "C2"), FormatException);
    EXPECT_THROW(ToString(15, "D1000"), FormatException);
    EXPECT_THROW(ToString(1.5, "0.00E+00"), FormatException);
    EXPECT_EQ(ToString(15, "D999").size(), 999u);
}

TEST(NumberFormatter, GeneralFormsReadBackExactly)
{
    // The shortest form and G17 always read back to the same double.
    const double values[] = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 123456.789, 5e-324, 1.7976931348623157e308};
    for (const double value : values)
    {
        EXPECT_EQ(std::strtod(ToString(value).c_str(), nullptr), value);
        EXPECT_EQ(std::strtod(ToString(value, "G17").c_str(), nullptr), value);
    }
}

namespace
{
// The C library's "%.<n>G" rounds the exact binary value to n significant digits, ties to even,
// and writes the same texts as the general format: an independent reference for it.
std::string PrintfGeneral(double value, int32_t precision)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", static_cast<int>(precision), value);
    return text;
}

void ExpectGeneralMatchesPrintf(double value)
{
    if (std::isfinite(value))
    {
        ASSERT_EQ(ToString(value, "G15"), PrintfGeneral(value, 15)) << value;
    }
}

void ExpectGeneralMatchesPrintf(float value)
{
    if (std::isfinite(value))
    {
        ASSERT_EQ(ToString(value, "G7"), PrintfGeneral(value, 7)) << value;
    }
}
} // namespace

// "G7" on float and "G15" on double take most digits from the shortest round-trip digits; over
// random values of every magnitude they must equal the full rounding of the exact value.
TEST(NumberFormatter, GeneralSevenAndFifteenDigitsRoundTheExactValue)
{
    std::mt19937_64 random(7);
    for (int32_t i = 0; i < 20000; ++i)
    {
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        const auto low = static_cast<uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        // Short decimals too, whose shortest digits are few.
        const double shortDecimal = static_cast<double>(static_cast<int64_t>(bits % 2000001) - 1000000) *
                                    std::pow(10.0, static_cast<int32_t>(bits >> 58) - 40);
        ExpectGeneralMatchesPrintf(d);
        ExpectGeneralMatchesPrintf(shortDecimal);
        ExpectGeneralMatchesPrintf(f);
        ExpectGeneralMatchesPrintf(static_cast<float>(shortDecimal));
    }
    // Every 65537th float, and short decimals in ranges where a float's neighbours lie farther
    // apart than the 7-digit decimals (such as 8.6E+09, whose nearest float is 8600000512).
    for (uint64_t bits = 0; bits < (uint64_t(1) << 32); bits += 65537)
    {
        float f;
        const auto low = static_cast<uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        ExpectGeneralMatchesPrintf(f);
    }
    for (int32_t i = 8500; i < 10000; ++i)
    {
        for (float scale : {1e6f, 1e-30f, 1e30f})
            ExpectGeneralMatchesPrintf(static_cast<float>(i) * scale);
    }
    EXPECT_EQ(ToString(8.6e9f, "G7"), "8.600001E+09");
    EXPECT_EQ(ToString(-0.0, "G15"), "-0");
    EXPECT_EQ(ToString(-0.0f, "G7"), "-0");
}
