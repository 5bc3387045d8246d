/*
 * Runs a job on a background thread that can park between pieces of work until it is signalled.
 * Run starts the thread or signals it, and Dispose raises the terminate flag, which makes a park
 * or sleep throw so that the job unwinds. Thread_MainJob then publishes the end of the thread,
 * which Dispose waits for. The mutex guards the event and state flags but not the thread handle,
 * so calls to Run and Dispose must not overlap.
 */
#include "Shared/ThreadWorker.h"

#include "Shared/LogSink.h"

#include <string>
#include <utility>

namespace Ostrel::Shared
{

void WorkerClock::Sleep(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, int32_t ms,
                        const std::function<bool()>& stop)
{
    // The lock is released during the wait. A notification without stop() being true does not
    // shorten the pause.
    wake.wait_for(lock, std::chrono::milliseconds(ms), stop);
}

ThreadWorker::ThreadWorker(std::shared_ptr<WorkerClock> clock)
    : m_Clock(clock ? std::move(clock) : std::make_shared<WorkerClock>())
{
}

ThreadWorker::~ThreadWorker()
{
    // Only reached once the thread holds no reference any more: it has ended or is ending
    // (possibly on itself, when its own reference was the last).
    if (m_Thread.joinable())
        m_Thread.detach();
}

bool ThreadWorker::IsAlive() const
{
    std::lock_guard lock(m_Mutex);
    return m_ThreadAlive;
}

bool ThreadWorker::IsWaitingForAnotherJob() const
{
    std::lock_guard lock(m_Mutex);
    return m_WaitingForJob;
}

void ThreadWorker::Run()
{
    SafeGuard("Problem to start threaded job due: ",
              [this]
              {
                  if (IsAlive())
                      WakeUp();
                  else
                      StartThread();
              });
}

void ThreadWorker::StartThread()
{
    // Throws unless a shared_ptr already owns the worker. The copy in the thread's lambda keeps
    // the worker alive while the thread runs.
    std::shared_ptr<ThreadWorker> self = shared_from_this();
    if (m_Thread.joinable())
        m_Thread.join(); // the handle of a thread that has ended
    {
        std::lock_guard lock(m_Mutex);
        // Set before the thread exists: set afterwards, they could overwrite the end state of a
        // job that finished quickly. The signal makes the job's first park return at once.
        m_HasEvent = true;
        m_EventSignalled = true;
        m_ThreadAlive = true;
    }
    try
    {
        m_Thread = std::thread([self] { self->Thread_MainJob(); });
    }
    catch (...)
    {
        // Without this, later calls of Run would try to wake a thread that was never created.
        std::lock_guard lock(m_Mutex);
        m_HasEvent = false;
        m_ThreadAlive = false;
        throw;
    }
}

void ThreadWorker::Dispose()
{
    SafeGuard("Problem with stoping/cleaning worker thread due: ",
              [this]
              {
                  std::unique_lock lock(m_Mutex);
                  // Changed under the mutex, so a thread about to wait cannot miss the
                  // notification. The flag is never cleared: a thread started later is interrupted
                  // at its first park or sleep.
                  m_TerminateSelf.exchange(1);
                  if (m_ThreadAlive)
                  {
                      m_EventSignalled = m_HasEvent;
                      m_Wake.notify_all(); // ends a sleep or a park at once
                      // Waiting releases the mutex, which Thread_MainJob needs to report the end.
                      m_Wake.wait_for(lock, JOIN_TIMEOUT, [this] { return !m_ThreadAlive; });
                  }
                  const bool ended = !m_ThreadAlive;
                  lock.unlock();
                  if (!m_Thread.joinable())
                      return;
                  // A thread that did not end in time goes on alone; it owns the worker until then.
                  if (ended)
                      m_Thread.join();
                  else
                      m_Thread.detach();
              });
}

void ThreadWorker::WakeUp()
{
    SafeGuard("Problem with signaling new work to worker due: ",
              [this]
              {
                  std::lock_guard lock(m_Mutex);
                  if (!m_HasEvent)
                      return;
                  // Stays set until a park consumes it, so a signal given while the job is busy is
                  // not lost; several such signals count as one.
                  m_EventSignalled = true;
                  m_Wake.notify_all();
              });
}

void ThreadWorker::Thread_MainJob()
{
    // An interruption the job does not catch ends here too and is logged like other exceptions.
    SafeGuard("Unprocessed exception during Thread_MainJob: ", [this] { Thread_DoJob(); });
    std::lock_guard lock(m_Mutex);
    m_HasEvent = false;
    m_EventSignalled = false;
    m_ThreadAlive = false;
    m_Wake.notify_all();
}

void ThreadWorker::ThrowIfTerminated() const
{
    if (Terminate())
        throw ThreadInterruptedException();
}

void ThreadWorker::Thread_WaitForAnotherJob()
{
    std::unique_lock lock(m_Mutex);
    m_WaitingForJob = true;
    m_Wake.wait(lock, [this] { return m_EventSignalled || Terminate(); });
    // Cleared before the check below, which may throw. Termination takes precedence over a pending
    // signal.
    m_WaitingForJob = false;
    ThrowIfTerminated();
    m_EventSignalled = false;
}

void ThreadWorker::Thread_Sleep(int32_t ms)
{
    std::unique_lock lock(m_Mutex);
    // Only termination ends the pause early; a WakeUp in the meantime is kept for the next park.
    m_Clock->Sleep(m_Wake, lock, ms, [this] { return Terminate(); });
    ThrowIfTerminated();
}

void ThreadWorker::SafeGuard(std::string_view messageOnException, const std::function<void()>& function)
{
    try
    {
        function();
    }
    catch (const std::exception& e)
    {
        LogSink::Log(std::string(messageOnException) + e.what());
    }
    catch (...)
    {
        LogSink::Log(std::string(messageOnException) + "unknown exception");
    }
}

} // namespace Ostrel::Shared
