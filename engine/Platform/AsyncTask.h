#pragma once

#include "engine/Core/MainThreadQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

// How a platform request ended.
enum class TaskStatus
{
    Running,
    Completed,
    Canceled,
    Faulted,
};

// The answer of a platform request (sign-in, token, database read or write), finished once by
// the service from any thread: with its result, as canceled, or as faulted with an error text.
// Callers poll it (IsCompleted is true once it ended in any way, as the platform SDKs count it)
// or attach continuations. The result and error are written before the status is published, so
// a caller that sees the task ended reads them safely from any thread.
template <class T>
class AsyncTask : public std::enable_shared_from_this<AsyncTask<T>>
{
public:
    using Continuation = std::function<void(const AsyncTask&)>;

    static std::shared_ptr<AsyncTask> Make() { return std::make_shared<AsyncTask>(); }
    static std::shared_ptr<AsyncTask> Completed(T result)
    {
        auto task = Make();
        task->Complete(std::move(result));
        return task;
    }
    static std::shared_ptr<AsyncTask> Failed(std::string error)
    {
        auto task = Make();
        task->Fail(std::move(error));
        return task;
    }

    TaskStatus Status() const { return m_Status.load(std::memory_order_acquire); }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // Valid once the task ended.
    const T& Result() const { return m_Result; }
    const std::string& Error() const { return m_Error; }

    // The service's side; only the first of them counts.
    void Complete(T result) { Finish(TaskStatus::Completed, std::move(result), {}); }
    void Cancel() { Finish(TaskStatus::Canceled, T{}, {}); }
    void Fail(std::string error) { Finish(TaskStatus::Faulted, T{}, std::move(error)); }

    // Runs the continuation on the thread that ends the task (at once, on the calling thread,
    // when it has ended already).
    void ContinueWith(Continuation continuation)
    {
        {
            std::lock_guard lock(m_Mutex);
            if (!IsCompleted())
            {
                m_Continuations.push_back(std::move(continuation));
                return;
            }
        }
        continuation(*this);
    }

    // Runs the continuation on the main thread, in the frame after the task ended. The task is
    // held only from the moment it ends, so one that never ends is not kept alive by it.
    void ContinueOnMainThread(Continuation continuation)
    {
        std::weak_ptr<AsyncTask> weak = this->weak_from_this();
        ContinueWith(
            [weak, continuation = std::move(continuation)](const AsyncTask&)
            {
                if (std::shared_ptr<AsyncTask> self = weak.lock())
                    MainThreadQueue::Post([self, continuation] { continuation(*self); });
            });
    }

private:
    void Finish(TaskStatus status, T result, std::string error)
    {
        std::vector<Continuation> continuations;
        {
            std::lock_guard lock(m_Mutex);
            if (IsCompleted())
                return;
            m_Result = std::move(result);
            m_Error = std::move(error);
            m_Status.store(status, std::memory_order_release);
            continuations.swap(m_Continuations);
        }
        for (Continuation& continuation : continuations)
            continuation(*this);
    }

    std::atomic<TaskStatus> m_Status{TaskStatus::Running};
    T m_Result{};
    std::string m_Error;
    std::mutex m_Mutex;
    std::vector<Continuation> m_Continuations;
};

} // namespace Engine
