#pragma once

#include "Shared/ThreadWorker.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{
class IAndroidBridge;
}

namespace Ostrel::Plugins
{

// Watchdog of the UI thread (application not responding). Its thread posts a tiny task to the
// UI thread, sleeps and checks whether the task ran; when the UI thread stays silent for longer
// than the configured maximum it logs the stall and ends the application (a non-zero exit, or
// a forced fatal crash that the crash reporter records).
class ANRCrasher final : public Shared::ThreadWorker
{
public:
    // The sleep after each posting, whatever the interval.
    static constexpr int32_t POST_SLEEP_MS = 1000;
    // Exit status of the process when a stall ends it.
    static constexpr int32_t STALL_EXIT_CODE = 1;

    // interval: sleep between checks while an answer is outstanding (at least 1 ms);
    // anrMaxTime: longest accepted silence; useSystemExit: end by exit instead of a crash.
    // The clock is the real one unless a test passes its own.
    ANRCrasher(int32_t interval, int32_t anrMaxTime, bool useSystemExit,
               std::shared_ptr<Shared::WorkerClock> clock = nullptr);

    // Makes the one watchdog (without starting its thread); later calls are ignored.
    static void Init(int32_t interval, int32_t anrMaxTime, bool useSystemExit,
                     std::shared_ptr<Shared::WorkerClock> clock = nullptr);
    // The next four act on the watchdog made by Init and do nothing without one.
    static void Start();
    static void Stop();
    // Disposes the watchdog and forgets it.
    static void Done();
    static std::shared_ptr<ANRCrasher> Instance() { return m_Instance; }

    static void Internal_Start(ANRCrasher& crasher);
    static void Internal_Stop(ANRCrasher& crasher);

    // Runs on the UI thread: the answer to the last posted task.
    void UiThread_ImRunning() { m_UiThreadIsAlive.store(true); }

    int32_t ANRTime() const { return m_ANRTime; }
    int32_t ANRTimeMax() const { return m_ANRTimeMax; }
    bool UseSystemExit() const { return m_UseSystemExit; }

protected:
    void Thread_DoJob() override;

private:
    void Loop();
    void PostAliveCheck();
    void DeclareStall(int64_t waited);

    const int32_t m_ANRTime;
    const int32_t m_ANRTimeMax;
    const bool m_UseSystemExit;
    // The bridge taken at construction: the watchdog thread talks to the runtime through it.
    const std::shared_ptr<Engine::IAndroidBridge> m_PlayerActivity;
    // The UI-thread task; it holds the watchdog weakly, so a late answer after Done is harmless.
    std::function<void()> m_JavaRunnable;

    static inline std::shared_ptr<ANRCrasher> m_Instance;

    std::atomic<bool> m_StopRequested{false};
    std::atomic<bool> m_UiThreadIsAlive{true};
};

} // namespace Ostrel::Plugins
