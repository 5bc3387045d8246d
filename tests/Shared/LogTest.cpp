#include "Shared/Log.h"
#include "CapturedLog.h"

#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace Ostrel::Shared;

namespace
{
// The scene clock stands at a chosen time since the scene load.
class LogTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Time::SetClock(m_Clock);
        Engine::Time::SetMaximumDeltaTime(1e6f);
        Engine::Time::BeginFrame();
        Engine::Time::MarkLevelLoaded();
    }
    void TearDown() override
    {
        Log::TimeStamps = true;
        GlobalsFixture::TearDown();
    }

    void SceneTime(double seconds)
    {
        m_Clock->Advance(seconds);
        Engine::Time::BeginFrame();
    }

    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
};
} // namespace

TEST_F(LogTest, TimeStampPrefix)
{
    struct StampCase
    {
        double Seconds;
        const char* Prefix;
    };
    const StampCase cases[] = {
        {0.0, "[ 00:00:00.000 ]   "},
        {125.25, "[ 00:02:05.250 ]   "},
        {3725.5, "[ 01:02:05.500 ]   "},
        {363600.0, "[ 101:00:00.000 ]   "},
    };
    double now = 0.0;
    for (const StampCase& c : cases)
    {
        SceneTime(c.Seconds - now);
        now = c.Seconds;
        EXPECT_EQ(Log::Finalize("text", true), std::string(c.Prefix) + "text");
    }
}

TEST_F(LogTest, PrefixUsesTheCurrentCulture)
{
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
    Log::InfoAlways(nullptr);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(Engine::LogType::Info, std::string("plain")));
    EXPECT_EQ(lines[1], std::make_pair(Engine::LogType::Warning, std::string("text")));
    EXPECT_EQ(lines[2], std::make_pair(Engine::LogType::Error, std::string("42")));
    EXPECT_EQ(lines[3], std::make_pair(Engine::LogType::Info, std::string()));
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
    EXPECT_EQ(lines[0].first, Engine::LogType::Error);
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
            for (int32_t i = 0; i < Lines; ++i)
                Log::ErrorAlways(otherLine);
        });
    for (int32_t i = 0; i < Lines; ++i)
        Log::InfoAlways(mainLine);
    other.join();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u * Lines);
    for (const auto& [type, text] : lines)
        EXPECT_EQ(text, type == Engine::LogType::Error ? otherLine : mainLine);
}
