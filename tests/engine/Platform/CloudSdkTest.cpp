/*
 * Drives the dependency check and the shared app object through static state, which is cleared
 * around each test. An answer is queued on the main thread's queue and arrives only when that is
 * run.
 */
#include "engine/Platform/CloudSdk.h"

#include "engine/Core/MainThreadQueue.h"
#include "support/Globals.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using Engine::CloudSdk;
using Engine::DependencyStatus;

class CloudSdkTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Reset();
    }
    void TearDown() override
    {
        unsetenv("MARIGOLD_CLOUD_SERVICES");
        Reset();
        GlobalsFixture::TearDown();
    }
    static void Reset()
    {
        CloudSdk::Reset();
        Engine::MainThreadQueue::Reset();
    }

    // The callback writes to a local by reference, so the queue is run before returning; an empty
    // result means no answer came.
    static std::optional<DependencyStatus> Check()
    {
        std::optional<DependencyStatus> result;
        CloudSdk::CheckAndFixDependenciesAsync([&](DependencyStatus status) { result = status; });
        EXPECT_FALSE(result.has_value()); // only on the main loop
        Engine::MainThreadQueue::RunPending();
        return result;
    }
};

TEST_F(CloudSdkTest, TheCheckAnswersFromTheSettingOnTheMainLoop)
{
    unsetenv("MARIGOLD_CLOUD_SERVICES");
    EXPECT_EQ(Check(), DependencyStatus::Unavailable);
    CloudSdk::SetDependenciesAvailable(true);
    EXPECT_EQ(Check(), DependencyStatus::Available);

    setenv("MARIGOLD_CLOUD_SERVICES", "1", 1);
    // Reset discards the value set by hand, so the next check goes by the environment again.
    CloudSdk::Reset();
    EXPECT_EQ(Check(), DependencyStatus::Available);
    setenv("MARIGOLD_CLOUD_SERVICES", "yes", 1);
    CloudSdk::Reset();
    EXPECT_EQ(Check(), DependencyStatus::Unavailable);
}

TEST_F(CloudSdkTest, TheAppObjectIsOneUntilReset)
{
    const auto app = CloudSdk::DefaultApp();
    EXPECT_EQ(CloudSdk::DefaultApp(), app);
    app->Dispose();
    // A disposed app is still the one handed out; only Reset leads to a fresh one.
    EXPECT_TRUE(CloudSdk::DefaultApp()->IsDisposed());
    CloudSdk::Reset();
    EXPECT_FALSE(CloudSdk::DefaultApp()->IsDisposed());
}

} // namespace
