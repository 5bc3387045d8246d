#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine
{

// One background thread that runs posted jobs in order, so that the main thread hands file and
// network work off instead of waiting on it. A long job polls Stopping() and ends early once the
// worker is being destroyed. Post and Flush are safe from any thread.
class BackgroundWorker
{
public:
    BackgroundWorker();
    // Runs the jobs still queued (Stopping() is true for them), then ends the thread.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Post(std::function<void()> job);
    // Every worker runs its jobs at once, in Post, on the posting thread: a run that must play the
    // same frames every time (a scripted play) cannot wait on a thread's timing. Off by default.
    static void SetRunInline(bool runInline);
    static bool RunsInline();
    // Waits until the jobs posted before the call have run, at most timeout; false on time-out.
    bool Flush(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));
    bool Stopping() const { return m_Stopping.load(); }

private:
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::deque<std::function<void()>> m_Jobs;
    uint64_t m_Posted = 0;
    uint64_t m_Finished = 0;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Thread;
};

} // namespace Engine
