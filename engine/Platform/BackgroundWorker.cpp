/*
 * Runs posted jobs one at a time on a single thread. Post puts a job in the queue and wakes Loop,
 * which takes jobs from the front, runs them without the lock and counts them as finished; Flush
 * compares that count with the number posted. With the inline switch on, Post runs the job itself,
 * and neither the queue nor the counts are touched.
 */
#include "engine/Platform/BackgroundWorker.h"

#include "engine/Core/Debug.h"

#include <exception>
#include <string>
#include <utility>

namespace Engine
{

namespace
{
std::atomic<bool> g_RunInline{false};

void RunJob(const std::function<void()>& job)
{
    try
    {
        job();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(std::string("Background job failed: ") + e.what());
    }
    catch (...)
    {
        Debug::LogException("Background job failed with an unknown exception");
    }
}
} // namespace

void BackgroundWorker::SetRunInline(bool runInline)
{
    g_RunInline.store(runInline);
}

bool BackgroundWorker::RunsInline()
{
    return g_RunInline.load();
}

// The thread may enter Loop before this constructor returns, so m_Thread has to stay the last
// member: the mutex, queue and flags are then built already.
BackgroundWorker::BackgroundWorker() : m_Thread([this] { Loop(); }) {}

BackgroundWorker::~BackgroundWorker()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping.store(true);
    }
    m_Wake.notify_one();
    if (m_Thread.joinable())
        m_Thread.join();
}

void BackgroundWorker::Post(std::function<void()> job)
{
    if (!job)
        return;
    if (RunsInline())
    {
        RunJob(job);
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        ++m_Posted;
    }
    m_Wake.notify_one();
}

bool BackgroundWorker::Flush(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    const uint64_t target = m_Posted;
    return m_Done.wait_for(lock, timeout, [&] { return m_Finished >= target; });
}

void BackgroundWorker::Loop()
{
    std::unique_lock lock(m_Mutex);
    while (true)
    {
        m_Wake.wait(lock, [&] { return m_Stopping.load() || !m_Jobs.empty(); });
        // Stopping alone does not end the loop; it leaves only once the queue is empty, so jobs
        // still queued at destruction run first.
        if (m_Jobs.empty())
            break;
        std::function<void()> job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        lock.unlock();
        RunJob(job);
        // Destroys what the job captured while the lock is free and before the job counts as
        // finished, so a Flush that returns true also means those captures are released.
        job = nullptr;
        lock.lock();
        ++m_Finished;
        m_Done.notify_all();
    }
}

} // namespace Engine
