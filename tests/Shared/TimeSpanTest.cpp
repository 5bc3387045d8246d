#include "Shared/TimeSpan.h"
#include "Shared/Exceptions.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Ostrel::Shared;

TEST(TimeSpan, ComponentsCarryTheSign)
{
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(),
              (86400 + 2 * 3600 + 3 * 60 + 4) * TimeSpan::TicksPerSecond + 5 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_EQ(negative.Duration(), span);
}

TEST(TimeSpan, FromUnitsKeepsFullPrecision)
{
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000015).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000015).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromMinutes(2), TimeSpan(0, 2, 0));
    EXPECT_EQ(TimeSpan::FromHours(1.5), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 25'000);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), OverflowException);
    EXPECT_EQ(TimeSpan::FromSeconds(922337203685.4775808), TimeSpan::MaxValue);
}

TEST(TimeSpan, ArithmeticOverflowIsAnError)
{
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue, OverflowException);
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0, 0, 0), ArgumentOutOfRangeException);
}

TEST(TimeSpan, TextForms)
{
    struct FormCase
    {
        TimeSpan Span;
        const char* Constant;
        const char* ShortGeneral;
        const char* LongGeneral;
    };
    const FormCase cases[] = {
        {TimeSpan(1, 2, 3, 4), "1.02:03:04", "1:2:03:04", "1:02:03:04.0000000"},
        {TimeSpan(0, 0, 5), "00:00:05", "0:00:05", "0:00:00:05.0000000"},
        {TimeSpan(0), "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {TimeSpan(15'000'000), "00:00:01.5000000", "0:00:01.5", "0:00:00:01.5000000"},
        {TimeSpan(-1), "-00:00:00.0000001", "-0:00:00.0000001", "-0:00:00:00.0000001"},
        {-TimeSpan(3, 4, 5, 6), "-3.04:05:06", "-3:4:05:06", "-3:04:05:06.0000000"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807", "10675199:2:48:05.4775807",
         "10675199:02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808",
         "-10675199:02:48:05.4775808"},
    };
    for (const FormCase& c : cases)
    {
        EXPECT_EQ(c.Span.ToString(), c.Constant);
        std::string shortText;
        c.Span.AppendFormatted(shortText, "g");
        EXPECT_EQ(shortText, c.ShortGeneral);
        std::string longText;
        c.Span.AppendFormatted(longText, "G");
        EXPECT_EQ(longText, c.LongGeneral);
    }
    std::string german;
    TimeSpan(15'000'000).AppendFormatted(german, "g", Culture("de", ",", ".", "-"));
    EXPECT_EQ(german, "0:00:01,5");
    std::string bad;
    EXPECT_THROW(TimeSpan(1).AppendFormatted(bad, "hh"), FormatException);
}

TEST(TimeSpan, ConstantFormRoundTrips)
{
    const TimeSpan spans[] = {TimeSpan(1, 2, 3, 4),         TimeSpan(123),      -TimeSpan(0, 0, 59),
                              TimeSpan::MaxValue,           TimeSpan::MinValue, TimeSpan::Zero,
                              TimeSpan(10, 23, 59, 59, 999)};
    for (const TimeSpan& span : spans)
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
}

TEST(TimeSpan, ParseGeneralForms)
{
    struct ParseCase
    {
        const char* Text;
        TimeSpan Expected;
    };
    const ParseCase cases[] = {
        {"24:00:00", TimeSpan(1, 0, 0, 0)},
        {"1.02:03:04", TimeSpan(1, 2, 3, 4)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"1:2", TimeSpan(1, 2, 0)},
        {"1:2:3", TimeSpan(1, 2, 3)},
        {"1.2:3", TimeSpan(1, 2, 3, 0)},
        {"1:2:3:4", TimeSpan(1, 2, 3, 4)},
        {"1:2:3:4.5", TimeSpan(1, 2, 3, 4, 500)},
        {"00:00:01.25", TimeSpan(0, 0, 0, 1, 250)},
        {"00:00:00.0000001", TimeSpan(1)},
        {"  -1.02:03:04  ", -TimeSpan(1, 2, 3, 4)},
        {"-00:00:05", TimeSpan(0, 0, -5)},
        {"23:59:59", TimeSpan(23, 59, 59)},
    };
    for (const ParseCase& c : cases)
    {
        EXPECT_EQ(TimeSpan::Parse(c.Text), c.Expected) << c.Text;
        TimeSpan result;
        EXPECT_TRUE(TimeSpan::TryParse(c.Text, result));
        EXPECT_EQ(result, c.Expected);
    }
}

TEST(TimeSpan, ParseErrors)
{
    const char* malformed[] = {"",       " ",   "abc",     "1:",  "1.5",       ":1",
                               "1:2:3.", "1.2", "1:2:3 x", "--1", "1:2:3:4:5", "1.2:3.5"};
    for (const char* text : malformed)
    {
        EXPECT_THROW(TimeSpan::Parse(text), FormatException) << text;
        TimeSpan result(7);
        EXPECT_FALSE(TimeSpan::TryParse(text, result));
        EXPECT_EQ(result, TimeSpan::Zero);
    }
    const char* outOfRange[] = {
        "24:00:01",          "1.24:00:00",          "0:60:00", "0:00:60", "0:00:00.12345678",
        "10675200.00:00:00", "99999999999999999999"};
    for (const char* text : outOfRange)
    {
        EXPECT_THROW(TimeSpan::Parse(text), OverflowException) << text;
        TimeSpan result;
        EXPECT_FALSE(TimeSpan::TryParse(text, result));
    }
}
