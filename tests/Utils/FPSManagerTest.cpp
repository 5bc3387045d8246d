/*
 * Drives a frame rate arbiter through its static calls and reads the outcome from its own current
 * rate and from the engine's target rate. A request that raises the rate acts at once, while a
 * release only schedules a recompute some frames ahead, so tests must run frames to see it. The
 * highest request wins, and the default of 30 applies when none is left. Arbiter and frame clock
 * are shared static state, so every test relies on the fixture's fresh start.
 */
#include "Utils/FPSManager.h"

#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using Engine::Time;
using Ostrel::FPSManager;

class FPSManagerTest : public TestSupport::GlobalsFixture
{
protected:
    // Runs frames as the game does: a new frame, then the arbiter's update.
    static void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            // The frame has to advance before the update, so that a release with a delay of 10
            // falls due in the tenth pass from now.
            Time::BeginFrame();
            FPSManager::Update();
        }
    }

    // Owners are shared pointers so that a test can end an owner's life with reset().
    std::shared_ptr<int> m_A = std::make_shared<int>(1);
    std::shared_ptr<int> m_B = std::make_shared<int>(2);
};

TEST_F(FPSManagerTest, NothingChangesTheEngineRateUntilInitialised)
{
    Frames(3);
    EXPECT_FALSE(FPSManager::IsInitialized());
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    FPSManager::Initialize();
    EXPECT_TRUE(FPSManager::IsInitialized());
    EXPECT_EQ(FPSManager::Current(), 30);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(FPSManagerTest, ReleaseKeepsTheRateForTheDelayThenFallsToTheDefault)
{
    FPSManager::Request(m_A, 60);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    FPSManager::Release(m_A, 10);
    Frames(9);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    Frames(1);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(FPSManagerTest, ReleasingTheHighestGivesTheNextLiveRequest)
{
    FPSManager::Request(m_A, 60);
    FPSManager::Request(m_B, 45);
    FPSManager::Release(m_A, 10);
    // The fall stops at 45 because m_B still holds a request, not at the default of 30.
    Frames(10);
    EXPECT_EQ(FPSManager::Current(), 45);
}

TEST_F(FPSManagerTest, OneReleaseDropsEveryRequestOfTheOwner)
{
    FPSManager::Request(m_A, 60);
    FPSManager::Request(m_A, 50);
    FPSManager::Request(m_B, 40);
    // If this dropped only one of m_A's two requests, 50 would still beat m_B's 40.
    FPSManager::Release(m_A, 1);
    Frames(1);
    EXPECT_EQ(FPSManager::Current(), 40);
}

TEST_F(FPSManagerTest, TheLatestScheduledFrameWinsWhateverTheOrder)
{
    const int32_t orders[][2] = {{100, 10}, {10, 100}};
    for (const auto& delays : orders)
    {
        // Starts the second order afresh, without the requests and frames of the first.
        SetUp();
        FPSManager::Request(m_A, 60);
        FPSManager::Release(m_A, delays[0]);
        // m_B never asked for a rate, yet its release schedules a recompute too. A delay of 10
        // after 100 does not bring the recompute forward, and 100 after 10 pushes it back, so both
        // orders end in frame 100.
        FPSManager::Release(m_B, delays[1]);
        Frames(99);
        EXPECT_EQ(FPSManager::Current(), 60) << delays[0];
        Frames(1);
        EXPECT_EQ(FPSManager::Current(), 30) << delays[0];
    }
}

TEST_F(FPSManagerTest, ADeadOwnerCountsUntilTheNextRecompute)
{
    FPSManager::Request(m_A, 60);
    m_A.reset();
    Frames(50);
    EXPECT_EQ(FPSManager::Current(), 60); // nothing scheduled a recompute
    // Used only to schedule a recompute, which then drops the request of the dead m_A.
    FPSManager::Release(m_B, 5);
    Frames(5);
    EXPECT_EQ(FPSManager::Current(), 30);
}

TEST_F(FPSManagerTest, ADefaultChangeTakesEffectAtTheNextUpdateBelowLiveRequests)
{
    FPSManager::Initialize();
    FPSManager::SetDefaultFPS(60);
    EXPECT_EQ(FPSManager::Current(), 30);
    Frames(1);
    EXPECT_EQ(FPSManager::Current(), 60);

    FPSManager::Request(m_A, 60);
    FPSManager::SetDefaultFPS(30);
    Frames(1);
    EXPECT_EQ(FPSManager::Current(), 60);
}

TEST_F(FPSManagerTest, ARaisingRequestCancelsAPendingRecompute)
{
    FPSManager::Request(m_A, 60);
    FPSManager::Release(m_A, 5);
    // Rising from 60 to 90 cancels the recompute due in frame 5. m_B dies next, so had a recompute
    // run, the 90 would be gone after the 20 frames.
    FPSManager::Request(m_B, 90);
    m_B.reset();
    Frames(20);
    EXPECT_EQ(FPSManager::Current(), 90);
}

} // namespace
