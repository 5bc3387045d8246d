#pragma once

#include "engine/Platform/AsyncTask.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace CloudTests
{

// Waits (real time, at most 15 s) until a task that ends on another thread has ended.
// The task is handed back, so a caller may keep it beyond the expression that made it.
template <class T>
std::shared_ptr<Engine::AsyncTask<T>> Ended(std::shared_ptr<Engine::AsyncTask<T>> task)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!task->IsCompleted() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(task->IsCompleted());
    return task;
}

} // namespace CloudTests
