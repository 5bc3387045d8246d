#include "Utils/ANRCrasher.h"

#include "FakeAndroidBridge.h"
#include "Shared/CapturedLog.h"
#include "Shared/Eventually.h"
#include "Shared/Log.h"
#include "engine/Core/Debug.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Platform/ForcedCrash.h"
#include "support/Globals.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{

using Engine::LogType;
using Ostrel::Plugins::ANRCrasher;
using TestSupport::Eventually;

// Virtual time for the watchdog: a sleep only advances a counter and then runs the test's
// script (with the worker's lock released), so no test waits on the wall clock. Once the
// counter reaches the horizon, the sleep blocks until the worker is told to end.
class VirtualClock final : public Ostrel::Shared::WorkerClock
{
public:
    using Script = std::function<void(int64_t start, int64_t now)>;

    VirtualClock(Script script, int64_t horizon) : m_Script(std::move(script)), m_Horizon(horizon) {}

    void Sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, int32_t ms,
               const std::function<bool()>& stop) override
    {
        const int64_t start = m_Now;
        m_Now += ms;
        m_Sleeps.push_back(ms);
        lock.unlock();
        if (m_Script)
            m_Script(start, m_Now);
        lock.lock();
        if (m_Now < m_Horizon)
            return;
        m_ReachedHorizon.store(true);
        wake.wait(lock, stop);
    }

    // Read on the watchdog thread, or on the test thread once the watchdog waits or has ended.
    int64_t Now() const { return m_Now; }
    const std::vector<int32_t>& Sleeps() const { return m_Sleeps; }
    bool ReachedHorizon() const { return m_ReachedHorizon.load(); }

private:
    Script m_Script;
    int64_t m_Horizon;
    int64_t m_Now = 0;
    std::vector<int32_t> m_Sleeps;
    std::atomic<bool> m_ReachedHorizon{false};
};

enum class Ending
{
    Crash,
    Exit,
};

struct Verdict
{
    Ending How;
    int64_t At;
};

class ANRCrasherTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Bridge->OnExit = [this] { Record(Ending::Exit); };
        Engine::AndroidBridge::Install(m_Bridge);
        Engine::ForcedCrash::SetHandler([this] { Record(Ending::Crash); });
    }

    void TearDown() override
    {
        ANRCrasher::Done();
        GlobalsFixture::TearDown();
    }

    // Starts the watchdog on virtual time. The UI thread answers every task posted before
    // stallFrom (within the sleep that follows the posting) and none after.
    void StartWatchdog(int32_t interval, int32_t anrMaxTime, bool useSystemExit, int64_t stallFrom,
                       int64_t horizon = INT64_MAX, VirtualClock::Script extra = nullptr)
    {
        m_Clock = std::make_shared<VirtualClock>(
            [this, stallFrom, extra](int64_t start, int64_t now)
            {
                if (start < stallFrom)
                    m_Bridge->RunUiTasks();
                if (extra)
                    extra(start, now);
            },
            horizon);
        ANRCrasher::Init(interval, anrMaxTime, useSystemExit, m_Clock);
        m_Watchdog = ANRCrasher::Instance();
        ANRCrasher::Start();
    }

    // The first verdict of the watchdog (it parks after it; later ones are not looked at).
    Verdict FirstVerdict()
    {
        std::unique_lock lock(m_Mutex);
        EXPECT_TRUE(
            m_Changed.wait_for(lock, std::chrono::seconds(20), [this] { return !m_Verdicts.empty(); }));
        return m_Verdicts.empty() ? Verdict{Ending::Crash, -1} : m_Verdicts.front();
    }

    size_t VerdictCount()
    {
        std::lock_guard lock(m_Mutex);
        return m_Verdicts.size();
    }

    bool Parked() const
    {
        return Eventually([this] { return m_Watchdog->IsWaitingForAnotherJob(); });
    }

    std::shared_ptr<TestSupport::FakeAndroidBridge> m_Bridge =
        std::make_shared<TestSupport::FakeAndroidBridge>();
    std::shared_ptr<VirtualClock> m_Clock;
    std::shared_ptr<ANRCrasher> m_Watchdog;
    TestSupport::CapturedLog m_Log;

private:
    // On the watchdog thread.
    void Record(Ending how)
    {
        std::lock_guard lock(m_Mutex);
        m_Verdicts.push_back({how, m_Clock->Now()});
        m_Changed.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<Verdict> m_Verdicts;
};

struct StallCase
{
    const char* Name;
    int32_t Interval;
    int32_t MaxTime;
    bool UseSystemExit;
    int64_t ExpectedAt;
};

class ANRCrasherStallTest : public ANRCrasherTest, public testing::WithParamInterface<StallCase>
{
};

TEST_P(ANRCrasherStallTest, StallIsDeclaredOnceTheSilenceExceedsTheMaximum)
{
    const StallCase& c = GetParam();
    StartWatchdog(c.Interval, c.MaxTime, c.UseSystemExit, 0);
    const Verdict verdict = FirstVerdict();
    ANRCrasher::Done();
    EXPECT_EQ(verdict.At, c.ExpectedAt);
    EXPECT_EQ(verdict.How, c.UseSystemExit ? Ending::Exit : Ending::Crash);
    EXPECT_GE(m_Log.Count(LogType::Error, "ANR detected: " + std::to_string(c.ExpectedAt) + " "), 1);
    const std::vector<int32_t> statuses = m_Bridge->ExitStatuses();
    if (c.UseSystemExit)
    {
        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(statuses.front(), ANRCrasher::STALL_EXIT_CODE);
    }
    else
    {
        EXPECT_TRUE(statuses.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ANRCrasherStallTest,
    testing::Values(StallCase{"Defaults", 1000, 10000, false, 11000},         // eleven sleeps
                    StallCase{"HalfSecondSleeps", 500, 10000, true, 10500},   // 1000 + 500 k
                    StallCase{"MaximumBelowOneSleep", 1000, 500, true, 1000}, // first sleep
                    // an interval below 1 ms counts as 1 ms instead of spinning
                    StallCase{"ZeroInterval", 0, 3000, false, 3001},
                    StallCase{"NegativeInterval", -5, 3000, true, 3001}),
    [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.Name); });

TEST_F(ANRCrasherTest, SilenceIsCountedFromTheLastAnsweredPosting)
{
    // Tasks posted at 0 .. 4000 are answered; the one posted at 5000 is not.
    StartWatchdog(1000, 10000, false, 5000);
    EXPECT_EQ(FirstVerdict().At, 5000 + 11000);
    ANRCrasher::Done();
    EXPECT_EQ(m_Log.Count(LogType::Error, "ANR detected: 11000 "), 1);
    EXPECT_EQ(m_Bridge->Posted(), 6);
}

class ANRCrasherAnsweredTest : public ANRCrasherTest,
                               public testing::WithParamInterface<std::pair<int32_t, int32_t>>
{
};

TEST_P(ANRCrasherAnsweredTest, AnsweringUiThreadIsNeverReportedAndIsAskedEverySecond)
{
    const auto [interval, maxTime] = GetParam();
    StartWatchdog(interval, maxTime, false, INT64_MAX, 60000);
    ASSERT_TRUE(Eventually([this] { return m_Clock->ReachedHorizon(); }));
    ANRCrasher::Done();
    EXPECT_EQ(VerdictCount(), 0u);
    EXPECT_EQ(m_Log.Count(LogType::Error, "ANR detected"), 0);
    EXPECT_EQ(m_Clock->Sleeps(), std::vector<int32_t>(60, ANRCrasher::POST_SLEEP_MS));
}

INSTANTIATE_TEST_SUITE_P(Settings, ANRCrasherAnsweredTest,
                         testing::Values(std::pair{1000, 10000}, std::pair{500, 600}, std::pair{1000, 0},
                                         std::pair{250, 999}),
                         [](const testing::TestParamInfo<std::pair<int32_t, int32_t>>& info) {
                             return "Interval" + std::to_string(info.param.first) + "_Maximum" +
                                    std::to_string(info.param.second);
                         });

TEST_F(ANRCrasherTest, StopParksAfterOneMorePassAndStartGoesOnWithTheSilenceSoFar)
{
    StartWatchdog(1000, 10000, false, 0, INT64_MAX,
                  [](int64_t, int64_t now)
                  {
                      if (now == 3000)
                          ANRCrasher::Stop();
                  });
    ASSERT_TRUE(Parked());
    // The event starts signalled, so the first park returned at once.
    EXPECT_EQ(m_Clock->Now(), 4000);
    EXPECT_EQ(VerdictCount(), 0u);
    ANRCrasher::Start();
    EXPECT_EQ(FirstVerdict().At, 11000);
}

TEST_F(ANRCrasherTest, StopFollowedByStartBeforeTheParkDoesNotPark)
{
    StartWatchdog(1000, 10000, false, INT64_MAX, 8000,
                  [](int64_t, int64_t now)
                  {
                      if (now != 3000)
                          return;
                      ANRCrasher::Stop();
                      ANRCrasher::Start();
                  });
    EXPECT_TRUE(Eventually([this] { return m_Clock->ReachedHorizon(); }));
}

TEST_F(ANRCrasherTest, DoneInterruptsTheSleepAndALateAnswerIsHarmless)
{
    ANRCrasher::Init(1000, 10000, false);
    std::shared_ptr<ANRCrasher> watchdog = ANRCrasher::Instance();
    ANRCrasher::Start();
    ASSERT_TRUE(Eventually([this] { return m_Bridge->Posted() == 1; }));

    ANRCrasher::Done();
    EXPECT_EQ(ANRCrasher::Instance(), nullptr);
    EXPECT_FALSE(watchdog->IsAlive()); // ended well within the join, not by its time-out
    EXPECT_EQ(
        m_Log.Count(LogType::Info,
                    "Thread interupted" + std::string(Ostrel::Shared::ThreadInterruptedException().what())),
        1);
    EXPECT_EQ(m_Bridge->AttachedThreadName(), "ANRCresher");
    EXPECT_EQ(m_Bridge->Attached(), 1);
    EXPECT_EQ(m_Bridge->Detached(), 1);

    watchdog.reset();
    EXPECT_EQ(m_Bridge->RunUiTasks(), 1u); // the answer finds no watchdog and does nothing
}

TEST_F(ANRCrasherTest, OnlyTheFirstInitCountsAndNothingActsWithoutOne)
{
    ANRCrasher::Start();
    ANRCrasher::Stop();
    ANRCrasher::Done();
    EXPECT_EQ(ANRCrasher::Instance(), nullptr);

    ANRCrasher::Init(1000, 10000, false);
    ANRCrasher::Init(500, 2000, true);
    const std::shared_ptr<ANRCrasher> watchdog = ANRCrasher::Instance();
    EXPECT_EQ(watchdog->ANRTime(), 1000);
    EXPECT_EQ(watchdog->ANRTimeMax(), 10000);
    EXPECT_FALSE(watchdog->UseSystemExit());
    EXPECT_FALSE(watchdog->IsAlive()); // Init does not start the thread
}

// A stalled UI thread with the desktop bridge really ends the process: by exit with a non-zero
// status, or by a forced crash.
void RunStalledWatchdog(bool useSystemExit)
{
    Engine::Debug::SetConsoleOutput(true);
    Ostrel::Shared::Log::TimeStamps = false;
    Engine::AndroidBridge::Reset(); // its UI tasks go to the main-thread queue, which nobody runs
    Engine::ForcedCrash::Reset();
    ANRCrasher::Init(1000, 10000, useSystemExit, std::make_shared<VirtualClock>(nullptr, INT64_MAX));
    ANRCrasher::Start();
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

TEST(ANRCrasherDeathTest, StallEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto failedExit = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; };
    EXPECT_EXIT(RunStalledWatchdog(true), failedExit, "ANR detected: 11000 ");
    EXPECT_DEATH(RunStalledWatchdog(false), "ANR detected: 11000 ");
}

} // namespace
