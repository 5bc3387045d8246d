/*
 * Stands in for the Android platform calls by recording each request instead of carrying it out.
 * Records are written and read back as copies under one mutex, so a test can look at them while
 * another thread calls in. UI tasks queue up until RunUiTasks executes them on its caller's
 * thread.
 */
#pragma once

#include "engine/Platform/AndroidBridge.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

// A bridge that records what is asked of it. Posted UI-thread tasks wait until the test (or a
// virtual clock) runs them. Safe to use from the watchdog thread and the test thread.
class FakeAndroidBridge final : public Engine::IAndroidBridge
{
public:
    void SystemExit(int32_t status) override
    {
        // The callback is copied under the lock but called after it is released. It may then call
        // ExitStatuses(), which takes the same non-recursive mutex, and finds this status already
        // stored.
        std::function<void()> onExit;
        {
            std::lock_guard lock(m_Mutex);
            m_ExitStatuses.push_back(status);
            onExit = OnExit;
        }
        if (onExit)
            onExit();
    }
    void MoveTaskToBack() override
    {
        std::lock_guard lock(m_Mutex);
        ++m_MoveToBackCalls;
    }
    int32_t SdkInt() override
    {
        // The settings here are read without the lock, so changing them while another thread uses
        // the bridge would be a data race.
        if (SdkIntFails)
            throw std::runtime_error("no SDK_INT");
        return Sdk;
    }
    std::string OperatingSystem() override
    {
        if (OperatingSystemFails)
            throw std::runtime_error("no description");
        return Os;
    }
    void RunOnUiThread(std::function<void()> task) override
    {
        std::lock_guard lock(m_Mutex);
        m_Pending.push_back(std::move(task));
        // Counts every task ever posted, while m_Pending is emptied by each run.
        ++m_Posted;
    }
    void AttachCurrentThread() override
    {
        // Filled with zeros, so the recorded name is empty if the lookup fails.
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        std::lock_guard lock(m_Mutex);
        m_AttachedThreadName = name;
        ++m_Attached;
    }
    void DetachCurrentThread() override
    {
        std::lock_guard lock(m_Mutex);
        ++m_Detached;
    }

    // Runs the UI-thread tasks posted so far; returns how many.
    size_t RunUiTasks()
    {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(m_Mutex);
            // Swapping empties the queue and lets the tasks run unlocked. A task that posts
            // another one does not deadlock, and the new task waits for the next call.
            tasks.swap(m_Pending);
        }
        for (const auto& task : tasks)
            task();
        return tasks.size();
    }

    std::vector<int32_t> ExitStatuses() const { return Locked(m_ExitStatuses); }
    int32_t Posted() const { return Locked(m_Posted); }
    int32_t MoveToBackCalls() const { return Locked(m_MoveToBackCalls); }
    int32_t Attached() const { return Locked(m_Attached); }
    int32_t Detached() const { return Locked(m_Detached); }
    std::string AttachedThreadName() const { return Locked(m_AttachedThreadName); }

    // Set before the bridge is used.
    int32_t Sdk = 29;
    bool SdkIntFails = false;
    std::string Os;
    bool OperatingSystemFails = false;
    std::function<void()> OnExit;

private:
    // Returns by value, and the copy is made before the guard unlocks. Returning a reference would
    // let callers read the member without the lock.
    template <typename T>
    T Locked(const T& value) const
    {
        std::lock_guard lock(m_Mutex);
        return value;
    }

    // Mutable so that the const getters can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Pending;
    std::vector<int32_t> m_ExitStatuses;
    int32_t m_Posted = 0;
    int32_t m_MoveToBackCalls = 0;
    int32_t m_Attached = 0;
    int32_t m_Detached = 0;
    std::string m_AttachedThreadName;
};

} // namespace TestSupport
