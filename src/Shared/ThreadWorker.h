#pragma once

#include "Shared/Exceptions.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace Ostrel::Shared
{

// Raised inside a worker's sleep or park once the worker has been told to end, so that the job
// unwinds at once instead of finishing its pause.
class ThreadInterruptedException : public SystemException
{
public:
    ThreadInterruptedException() : SystemException("Thread was interrupted from a waiting state.") {}
};

// How a worker thread waits out a pause. The real clock waits on the worker's wake condition;
// tests install a virtual clock that only advances a counter.
class WorkerClock
{
public:
    virtual ~WorkerClock() = default;
    // Called with lock held on wake's mutex: returns after ms or as soon as stop() is true.
    virtual void Sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, int32_t ms,
                       const std::function<bool()>& stop);
};

// Base of a background thread that sleeps on an auto-reset event between jobs. The thread
// keeps the worker alive (shared ownership) until it has ended, so a worker dropped after a join
// that timed out is never used after it is freed; workers are therefore made with make_shared.
class ThreadWorker : public std::enable_shared_from_this<ThreadWorker>
{
public:
    explicit ThreadWorker(std::shared_ptr<WorkerClock> clock = nullptr);
    virtual ~ThreadWorker();
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    bool Terminate() const { return m_TerminateSelf.load() != 0; }
    // Starts the thread, or wakes it when it runs.
    void Run();
    // Tells the thread to end, wakes its sleep or park and waits for it at most JOIN_TIMEOUT.
    virtual void Dispose();
    // Signals the event: the next (or current) park returns.
    void WakeUp();
    // Whether the thread exists and has not ended yet.
    bool IsAlive() const;
    // Whether the thread is parked in Thread_WaitForAnotherJob.
    bool IsWaitingForAnotherJob() const;

    static constexpr std::chrono::milliseconds JOIN_TIMEOUT{1000};

protected:
    // The body that runs on the worker thread.
    virtual void Thread_DoJob() = 0;
    // Parks the worker thread until the event is signalled, consuming the signal.
    void Thread_WaitForAnotherJob();
    // Pauses the worker thread for ms on the worker's clock.
    void Thread_Sleep(int32_t ms);

    // Runs function; an exception is swallowed and logged at information level as
    // messageOnException followed directly by its message.
    static void SafeGuard(std::string_view messageOnException, const std::function<void()>& function);

private:
    void Thread_MainJob();
    void StartThread();
    // Throws ThreadInterruptedException once the worker is told to end. Needs m_Mutex held.
    void ThrowIfTerminated() const;

    std::atomic<int32_t> m_TerminateSelf{0};
    std::thread m_Thread;
    std::shared_ptr<WorkerClock> m_Clock;

    // Guards the event and the thread's state below; m_Wake carries every change of them.
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_HasEvent = false;
    bool m_EventSignalled = false;
    bool m_ThreadAlive = false;
    bool m_WaitingForJob = false;
};

} // namespace Ostrel::Shared
