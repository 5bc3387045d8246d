/*
 * Checks what the platform bridge does on a desktop: fixed answers about the system, a replaceable
 * hook, tasks handed over to the main loop, and real process exits.
 */
#include "engine/Platform/AndroidBridge.h"

#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/ForcedCrash.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{

using Engine::AndroidBridge;

class AndroidBridgeTest : public TestSupport::GlobalsFixture
{
protected:
};

TEST_F(AndroidBridgeTest, TheDesktopHasNoApiLevelButDescribesItsSystem)
{
    const auto bridge = AndroidBridge::Instance();
    EXPECT_EQ(bridge->SdkInt(), -1);
    EXPECT_EQ(bridge->OperatingSystem().rfind("Linux", 0), 0u);
}

TEST_F(AndroidBridgeTest, MovingToTheBackCallsTheAppsHookWhenThereIsOne)
{
    AndroidBridge::Instance()->MoveTaskToBack(); // headless: nothing to minimise
    int32_t minimised = 0;
    AndroidBridge::SetMoveToBackHook([&] { ++minimised; });
    AndroidBridge::Instance()->MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
    // Reset drops the hook, which holds a reference to a local of this test; the count staying at
    // 1 proves it is gone.
    AndroidBridge::Reset();
    AndroidBridge::Instance()->MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
}

TEST_F(AndroidBridgeTest, UiThreadTasksRunOnTheMainLoop)
{
    int32_t ran = 0;
    // Joining first means the task has surely been posted, so a count of 0 shows it was queued and
    // not run on the worker.
    std::thread([&] { AndroidBridge::Instance()->RunOnUiThread([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Engine::MainThreadQueue::RunPending(), 1u);
    EXPECT_EQ(ran, 1);
}

TEST(AndroidBridgeDeathTest, TheDesktopEndsTheProcessAsAsked)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AndroidBridge::Instance()->SystemExit(7), testing::ExitedWithCode(7), "");
    EXPECT_DEATH(Engine::ForcedCrash::FatalError(), "");
}

} // namespace
