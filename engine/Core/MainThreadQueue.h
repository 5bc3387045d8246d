#pragma once

#include <cstddef>
#include <functional>

namespace Engine
{

// Work handed to the main thread from any thread. Post queues a task; the frame loop runs every
// task queued before the start of its pass once per frame, at the start of the frame, in the
// order posted. A task that throws is logged as an exception; the others still run.
//
//   Engine::MainThreadQueue::Post([] { /* runs on the main thread in the next frame */ });
class MainThreadQueue
{
public:
    // Thread-safe.
    static void Post(std::function<void()> task);
    // Tasks waiting to run (thread-safe).
    static size_t Pending();
    // Frame loop (main thread): runs the tasks posted so far; tasks posted meanwhile wait for the
    // next pass. Returns how many ran.
    static size_t RunPending();

    // The main thread is the one that last called BindToCurrentThread (the frame loop does at
    // start), or else the thread that first used the queue.
    static void BindToCurrentThread();
    static bool IsMainThread();

    // Drops every queued task (between tests).
    static void Reset();
};

} // namespace Engine
