/*
 * Checks the engine log through its two outlets, the subscribed hooks and the text written to
 * stderr, by logging a few lines and comparing what each outlet received.
 */
#include "engine/Core/Debug.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

TEST(DebugTest, HooksReceiveEveryLineUntilUnsubscribed)
{
    std::vector<std::pair<Engine::LogType, std::string>> lines;
    // The hook is handed a string_view, so the text is copied into a string that stays valid after
    // the call.
    const int32_t handle = Engine::Debug::Subscribe([&](Engine::LogType type, std::string_view text)
                                                    { lines.emplace_back(type, std::string(text)); });
    Engine::Debug::LogWarning("first");
    Engine::Debug::Unsubscribe(handle);
    Engine::Debug::LogError("second");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, Engine::LogType::Warning);
    EXPECT_EQ(lines[0].second, "first");
}

TEST(DebugTest, TheConsoleNamesTheKindOfEveryLineButInformation)
{
    // The console switch outlives this test, so its earlier value is put back before the check.
    const bool console = Engine::Debug::ConsoleOutput();
    Engine::Debug::SetConsoleOutput(true);
    testing::internal::CaptureStderr();
    Engine::Debug::Log("plain");
    Engine::Debug::LogWarning("careful");
    Engine::Debug::LogError("broken");
    const std::string written = testing::internal::GetCapturedStderr();
    Engine::Debug::SetConsoleOutput(console);
    EXPECT_EQ(written, "plain\nWarning: careful\nError: broken\n");
}

} // namespace
