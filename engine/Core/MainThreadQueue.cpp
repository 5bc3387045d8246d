/*
 * Holds a process-wide list of tasks behind one mutex, together with the id of the thread that
 * counts as main. Post appends from whichever thread calls it; RunPending takes the whole list and
 * runs it on the calling thread without checking that this is the bound one.
 */
#include "engine/Core/MainThreadQueue.h"

#include "engine/Core/Debug.h"

#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine
{

namespace
{
struct Queue
{
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    std::thread::id mainThread = std::this_thread::get_id();
};

Queue& TheQueue()
{
    // Never destroyed: other threads may still post while static objects go away.
    static Queue* queue = new Queue();
    return *queue;
}

void RunGuarded(const std::function<void()>& task)
{
    try
    {
        task();
    }
    catch (const std::exception& e)
    {
        Debug::LogException(std::string("Main-thread task failed: ") + e.what());
    }
    catch (...)
    {
        Debug::LogException("Main-thread task failed with an unknown exception");
    }
}
} // namespace

void MainThreadQueue::Post(std::function<void()> task)
{
    // An empty std::function would throw std::bad_function_call when run, so it is dropped here
    // and never counted by Pending.
    if (!task)
        return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
}

size_t MainThreadQueue::Pending()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.tasks.size();
}

size_t MainThreadQueue::RunPending()
{
    Queue& queue = TheQueue();
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap. Tasks run unlocked, so one may call Post itself without
        // deadlocking on the non-recursive mutex; its task lands in the emptied queue.
        std::lock_guard lock(queue.mutex);
        tasks.swap(queue.tasks);
    }
    for (const auto& task : tasks)
        RunGuarded(task);
    return tasks.size();
}

void MainThreadQueue::BindToCurrentThread()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.mainThread == std::this_thread::get_id();
}

void MainThreadQueue::Reset()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.tasks.clear();
}

} // namespace Engine
