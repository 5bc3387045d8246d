/*
 * Checks how log lines are built, with an optional time stamp in front of the message, and that
 * they reach the log whole. The time comes from the scene seconds handed to Log, not from a real
 * clock. TimeStamps is a static switch, so tests may turn it off and TearDown turns it on again.
 */
#include "Shared/Log.h"
#include "CapturedLog.h"

#include "support/Globals.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Ostrel::Shared;

namespace
{
// The scene clock stands at a chosen time since the scene load.
class LogTest : public TestSupport::GlobalsFixture
{
protected:
    void TearDown() override
    {
        Log::TimeStamps = true;
        GlobalsFixture::TearDown();
    }

    // One frame of that many seconds, summed and handed to the log as the frame loop does.
    void SceneTime(double seconds)
    {
        // The sum is kept in double so that many small frames don't pile up float rounding.
        m_Seconds += static_cast<float>(seconds);
        Log::SetSceneSeconds(static_cast<float>(m_Seconds));
    }

    double m_Seconds = 0.0;
};
} // namespace

TEST_F(LogTest, TimeStampPrefix)
{
    struct StampCase
    {
        double Seconds;
        const char* Prefix;
    };
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds. The last case is 101 hours: hours
    // don't roll over into days and may grow past two digits.
    const StampCase cases[] = {
        {0.0, "[ 00:00:00.000 ]   "},
        {125.25, "[ 00:02:05.250 ]   "},
        {3725.5, "[ 01:02:05.500 ]   "},
        {363600.0, "[ 101:00:00.000 ]   "},
    };
    double now = 0.0;
    for (const StampCase& c : cases)
    {
        // SceneTime adds to the clock, so only the difference from the last case is passed.
        SceneTime(c.Seconds - now);
        now = c.Seconds;
        EXPECT_EQ(Log::Finalize("text", true), std::string(c.Prefix) + "text");
    }
}

TEST_F(LogTest, PrefixUsesTheCurrentCulture)
{
    // The decimal separator comes from the culture, so the dot before the milliseconds turns into
    // a comma.
    Culture::SetCurrent(Culture("de", ",", ".", "-"));
    SceneTime(125.25);
    EXPECT_EQ(Log::Finalize("", true), "[ 00:02:05,250 ]   ");
}

TEST_F(LogTest, WithoutTimeStampsTheLineIsTheMessage)
{
    SceneTime(10.0);
    Log::TimeStamps = false;
    TestSupport::CapturedLog log;
    Log::InfoAlways("plain");
    Log::WarningAlways(std::string("text"));
    Log::ErrorAlways(42);
    // A null message still produces a line, with empty text.
    Log::InfoAlways(nullptr);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(LogType::Info, std::string("plain")));
    EXPECT_EQ(lines[1], std::make_pair(LogType::Warning, std::string("text")));
    EXPECT_EQ(lines[2], std::make_pair(LogType::Error, std::string("42")));
    EXPECT_EQ(lines[3], std::make_pair(LogType::Info, std::string()));
}

TEST_F(LogTest, ErrorLinesCarryThePrefix)
{
    SceneTime(125.25);
    TestSupport::CapturedLog log;
    Log::ErrorAlways("Save file invalid");
    const char* none = nullptr;
    Log::WarningAlways(none);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogType::Error);
    EXPECT_EQ(lines[0].second, "[ 00:02:05.250 ]   Save file invalid");
    EXPECT_EQ(lines[1].second, "[ 00:02:05.250 ]   ");
}

TEST_F(LogTest, LinesFromAnotherThreadStayWhole)
{
    Log::TimeStamps = false;
    TestSupport::CapturedLog log;
    const std::string mainLine(300, 'm');
    const std::string otherLine(300, 'o');
    constexpr int32_t Lines = 2000;
    std::thread other(
        [&]
        {
            // This thread logs errors and the main one information, so the type of a line tells
            // which text it must hold.
            for (int32_t i = 0; i < Lines; ++i)
                Log::ErrorAlways(otherLine);
        });
    for (int32_t i = 0; i < Lines; ++i)
        Log::InfoAlways(mainLine);
    // The join comes before reading the lines, so that all 4000 are there to count. Their order is
    // left unchecked because the threads interleave freely.
    other.join();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u * Lines);
    for (const auto& [type, text] : lines)
        EXPECT_EQ(text, type == LogType::Error ? otherLine : mainLine);
}
