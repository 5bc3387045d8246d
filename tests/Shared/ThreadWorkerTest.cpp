#include "Shared/ThreadWorker.h"

#include "CapturedLog.h"
#include "Eventually.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ostrel::Shared::LogType;
using Ostrel::Shared::ThreadInterruptedException;
using Ostrel::Shared::ThreadWorker;
using TestSupport::Eventually;

const std::string INTERRUPTED = ThreadInterruptedException().what();

// Parks for ever, counting the wake-ups; only the end of the worker stops it.
class ParkingWorker final : public ThreadWorker
{
public:
    std::atomic<int32_t> Wakes{0};

protected:
    void Thread_DoJob() override
    {
        while (true)
        {
            Thread_WaitForAnotherJob();
            ++Wakes;
        }
    }
};

// Sleeps for a very long time, noting whether the sleep was cut short.
class SleepingWorker final : public ThreadWorker
{
public:
    std::atomic<bool> Interrupted{false};

protected:
    void Thread_DoJob() override
    {
        try
        {
            Thread_Sleep(600000);
        }
        catch (const ThreadInterruptedException&)
        {
            Interrupted = true;
        }
    }
};

// Ignores the end request until the test lets it go, then still uses its own state.
class StubbornWorker final : public ThreadWorker
{
public:
    explicit StubbornWorker(std::shared_future<void> release) : m_Release(std::move(release)) {}

protected:
    void Thread_DoJob() override
    {
        m_Release.wait();
        for (int32_t& value : m_State)
            ++value;
    }

private:
    std::shared_future<void> m_Release;
    std::vector<int32_t> m_State = std::vector<int32_t>(64, 0);
};

TEST(ThreadWorkerTest, EventStartsSignalledAndRunWakesARunningThread)
{
    TestSupport::CapturedLog log;
    const auto worker = std::make_shared<ParkingWorker>();
    worker->Run();
    ASSERT_TRUE(Eventually([&] { return worker->IsWaitingForAnotherJob(); }));
    EXPECT_EQ(worker->Wakes.load(), 1); // the first park returned at once

    worker->Run(); // alive: only a wake-up, no second thread
    ASSERT_TRUE(Eventually([&] { return worker->Wakes.load() == 2 && worker->IsWaitingForAnotherJob(); }));

    worker->Dispose();
    EXPECT_FALSE(worker->IsAlive());
    EXPECT_TRUE(worker->Terminate());
    EXPECT_EQ(log.Count(LogType::Info, "Unprocessed exception during Thread_MainJob: " + INTERRUPTED), 1);
    EXPECT_EQ(worker->Wakes.load(), 2);
}

TEST(ThreadWorkerTest, DisposeCutsASleepShort)
{
    const auto worker = std::make_shared<SleepingWorker>();
    worker->Run();
    ASSERT_TRUE(worker->IsAlive());
    worker->Dispose();
    EXPECT_FALSE(worker->IsAlive()); // ended within the join, not left behind by its time-out
    EXPECT_TRUE(worker->Interrupted.load());
}

TEST(ThreadWorkerTest, WorkerOutlivesAJoinThatTimedOut)
{
    std::promise<void> release;
    auto worker = std::make_shared<StubbornWorker>(release.get_future().share());
    const std::weak_ptr<StubbornWorker> watch = worker;
    worker->Run();
    worker->Dispose(); // gives up after its time-out; the thread goes on alone
    EXPECT_TRUE(worker->IsAlive());

    worker.reset();
    EXPECT_FALSE(watch.expired()); // the running thread still owns it
    release.set_value();
    EXPECT_TRUE(Eventually([&] { return watch.expired(); }));
}

TEST(ThreadWorkerTest, FailuresAreLoggedWithTheirGuardText)
{
    TestSupport::CapturedLog log;
    SleepingWorker unshared; // not owned by a shared pointer: the thread cannot own it
    unshared.Run();
    EXPECT_FALSE(unshared.IsAlive());
    EXPECT_EQ(log.Count(LogType::Info,
                        "Problem to start threaded job due: " + std::string(std::bad_weak_ptr().what())),
              1);
    unshared.Dispose(); // no thread: nothing to do
    unshared.WakeUp();  // no event: nothing to signal
    EXPECT_EQ(log.Lines().size(), 1u);
}

} // namespace
