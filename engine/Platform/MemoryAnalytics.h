#pragma once

#include "engine/Platform/AnalyticsService.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Engine
{

// One event kept by the memory service, with the thread that logged it.
struct RecordedEvent
{
    std::string Name;
    std::vector<RecordedParameter> Parameters;
    std::thread::id Thread;

    // The first parameter of that name, or nullptr.
    const RecordedParameter* Find(std::string_view name) const;
};

// An analytics service that keeps everything in memory, for tests and tools. Safe to use from any
// thread.
class MemoryAnalytics final : public IAnalyticsService
{
public:
    void SetSessionTimeoutDuration(int64_t milliseconds) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::optional<std::string_view> value) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    std::vector<RecordedEvent> Events() const;
    // The events of that name, in order.
    std::vector<RecordedEvent> EventsNamed(std::string_view name) const;
    size_t EventCount() const;
    std::optional<std::string> UserId() const;
    std::optional<int64_t> SessionTimeout() const;
    // Every SetUserProperty call in order (no value = cleared).
    std::vector<std::pair<std::string, std::optional<std::string>>> UserProperties() const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<RecordedEvent> m_Events;
    std::optional<std::string> m_UserId;
    std::optional<int64_t> m_SessionTimeout;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_UserProperties;
};

// A crash reporter that keeps everything in memory. Safe to use from any thread.
class MemoryCrashReporter final : public ICrashReporter
{
public:
    struct ExceptionReport
    {
        std::string Type;
        std::string Message;
        std::string StackTrace;
    };

    void SetUserId(std::string_view userId) override;
    void Log(std::string_view message) override;
    void LogException(std::string_view type, std::string_view message, std::string_view stackTrace) override;

    std::optional<std::string> UserId() const;
    std::vector<std::string> Lines() const;
    std::vector<ExceptionReport> Exceptions() const;

    // Makes the next SetUserId throw (the failure the caller must swallow).
    void FailNextSetUserId()
    {
        std::lock_guard lock(m_Mutex);
        m_FailSetUserId = true;
    }

private:
    mutable std::mutex m_Mutex;
    std::optional<std::string> m_UserId;
    std::vector<std::string> m_Lines;
    std::vector<ExceptionReport> m_Exceptions;
    bool m_FailSetUserId = false;
};

} // namespace Engine
