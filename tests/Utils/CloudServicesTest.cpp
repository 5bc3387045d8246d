/*
 * Follows the cloud service's state from its first initialization to quitting. Initialize starts a
 * dependency check whose continuation waits in the main thread queue, so the tests run the queue
 * by hand and can look at the state before and after. The outcome, Ready or Disabled, then holds
 * until a reset.
 */
#include "Utils/CloudServices.h"

#include "Shared/CapturedLog.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/CloudSdk.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace
{

using Engine::LogType;
using Quillon::Plugins::CloudServices;
using Quillon::Plugins::EState;

class CloudServicesTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        ResetAll();
    }
    void TearDown() override
    {
        ResetAll();
        GlobalsFixture::TearDown();
    }

    // The service, the SDK and the queue keep static state, so they are reset before and after
    // each test; a continuation left in the queue could otherwise run in the next one.
    static void ResetAll()
    {
        CloudServices::Reset();
        Engine::CloudSdk::Reset();
        Engine::MainThreadQueue::Reset();
    }

    TestSupport::CapturedLog m_Log;
};

TEST_F(CloudServicesTest, AvailableDependenciesMakeItReadyInTheContinuation)
{
    Engine::CloudSdk::SetDependenciesAvailable(true);
    EXPECT_EQ(CloudServices::State(), EState::NotInitialized);
    CloudServices::Initialize();
    EXPECT_TRUE(CloudServices::IsInitializing());
    EXPECT_FALSE(CloudServices::IsReady());

    CloudServices::Initialize(); // while the check runs
    // Still one entry: a call made while the check runs queues no second continuation.
    EXPECT_EQ(Engine::MainThreadQueue::Pending(), 1u);

    Engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(CloudServices::IsReady());
    EXPECT_FALSE(CloudServices::IsInitializing());

    CloudServices::Initialize(); // after it finished
    EXPECT_EQ(Engine::MainThreadQueue::Pending(), 0u);
    EXPECT_EQ(CloudServices::State(), EState::Ready);

    CloudServices::OnApplicationQuit();
    EXPECT_TRUE(Engine::CloudSdk::DefaultApp()->IsDisposed());
    // Quitting disposes the app object but leaves the state alone, so Ready does not prove that
    // the app still exists.
    EXPECT_EQ(CloudServices::State(), EState::Ready);
}

TEST_F(CloudServicesTest, ByDefaultTheGameStaysOfflineForTheRun)
{
    CloudServices::Initialize();
    Engine::MainThreadQueue::RunPending();
    EXPECT_EQ(CloudServices::State(), EState::Disabled);
    // Playing offline is normal (the desktop build has no cloud SDK): said, but not as an error.
    EXPECT_EQ(m_Log.Count(LogType::Info, "Unavailable"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Error, "Unavailable"), 0);

    // The dependencies become available only after the check has failed, which shows that Disabled
    // is final even when a new check would succeed.
    Engine::CloudSdk::SetDependenciesAvailable(true);
    CloudServices::Initialize();
    Engine::MainThreadQueue::RunPending();
    EXPECT_EQ(CloudServices::State(), EState::Disabled); // no retry

    CloudServices::OnApplicationQuit(); // no app object: nothing to dispose
    EXPECT_FALSE(Engine::CloudSdk::DefaultApp()->IsDisposed());
}

} // namespace
