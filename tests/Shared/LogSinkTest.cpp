/*
 * Checks that log lines reach subscribed hooks and the console. Both the hooks and the console
 * switch are global, so each test undoes what it sets.
 */
#include "Shared/LogSink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Ostrel::Shared;

namespace
{

TEST(LogSinkTest, HooksReceiveEveryLineUntilUnsubscribed)
{
    std::vector<std::pair<LogType, std::string>> lines;
    // The hook holds a reference to the local list, so it must be unsubscribed before the list
    // goes away.
    const int32_t handle = LogSink::Subscribe([&](LogType type, std::string_view text)
                                              { lines.emplace_back(type, std::string(text)); });
    LogSink::LogWarning("first");
    LogSink::Unsubscribe(handle);
    LogSink::LogError("second");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogType::Warning);
    EXPECT_EQ(lines[0].second, "first");
}

TEST(LogSinkTest, TheConsoleNamesTheKindOfEveryLineButInformation)
{
    // The earlier setting is kept and put back for the tests that follow.
    const bool console = LogSink::ConsoleOutput();
    LogSink::SetConsoleOutput(true);
    testing::internal::CaptureStderr();
    LogSink::Log("plain");
    LogSink::LogWarning("careful");
    LogSink::LogError("broken");
    const std::string written = testing::internal::GetCapturedStderr();
    LogSink::SetConsoleOutput(console);
    EXPECT_EQ(written, "plain\nWarning: careful\nError: broken\n");
}

} // namespace
