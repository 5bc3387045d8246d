/*
 * Records analytics calls and crash reports in memory so that they can be read back afterwards.
 * Both classes guard their state with a mutex, and their readers return copies made under the
 * lock, so a result does not change while other threads go on logging. The mutex is not recursive,
 * so a method holding it must not call another one that locks.
 */
#include "engine/Platform/MemoryAnalytics.h"

#include <stdexcept>

namespace Engine
{

// The pointer leads into this event's own Parameters and is valid only while that vector is alive
// and unchanged.
const RecordedParameter* RecordedEvent::Find(std::string_view name) const
{
    for (const RecordedParameter& parameter : Parameters)
    {
        if (parameter.Name == name)
            return &parameter;
    }
    return nullptr;
}

void MemoryAnalytics::SetSessionTimeoutDuration(int64_t milliseconds)
{
    std::lock_guard lock(m_Mutex);
    m_SessionTimeout = milliseconds;
}

void MemoryAnalytics::SetUserId(std::string_view userId)
{
    std::lock_guard lock(m_Mutex);
    m_UserId = std::string(userId);
}

void MemoryAnalytics::SetUserProperty(std::string_view name, std::optional<std::string_view> value)
{
    std::lock_guard lock(m_Mutex);
    // Appends instead of replacing, so setting a property twice leaves two entries. A cleared
    // property is kept as an entry without a value.
    m_UserProperties.emplace_back(std::string(name),
                                  value ? std::optional<std::string>(std::string(*value)) : std::nullopt);
}

void MemoryAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    // The event is built before the lock is taken, so copying the parameters does not hold up
    // other threads. The thread id is that of the caller.
    RecordedEvent event{std::string(name), {}, std::this_thread::get_id()};
    event.Parameters.reserve(parameters.size());
    for (const AnalyticsParameter& parameter : parameters)
        event.Parameters.push_back(RecordedParameter::From(parameter));
    std::lock_guard lock(m_Mutex);
    m_Events.push_back(std::move(event));
}

std::vector<RecordedEvent> MemoryAnalytics::Events() const
{
    std::lock_guard lock(m_Mutex);
    return m_Events;
}

std::vector<RecordedEvent> MemoryAnalytics::EventsNamed(std::string_view name) const
{
    // Searches under the lock and copies only the matches; an unknown name gives an empty list.
    std::lock_guard lock(m_Mutex);
    std::vector<RecordedEvent> named;
    for (const RecordedEvent& event : m_Events)
    {
        if (event.Name == name)
            named.push_back(event);
    }
    return named;
}

size_t MemoryAnalytics::EventCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Events.size();
}

std::optional<std::string> MemoryAnalytics::UserId() const
{
    std::lock_guard lock(m_Mutex);
    return m_UserId;
}

std::optional<int64_t> MemoryAnalytics::SessionTimeout() const
{
    std::lock_guard lock(m_Mutex);
    return m_SessionTimeout;
}

std::vector<std::pair<std::string, std::optional<std::string>>> MemoryAnalytics::UserProperties() const
{
    std::lock_guard lock(m_Mutex);
    return m_UserProperties;
}

void MemoryAnalytics::Clear()
{
    // One lock covers all the resets, so no reader sees the events gone but the user id still
    // there.
    std::lock_guard lock(m_Mutex);
    m_Events.clear();
    m_UserProperties.clear();
    m_UserId.reset();
    m_SessionTimeout.reset();
}

void MemoryCrashReporter::SetUserId(std::string_view userId)
{
    std::lock_guard lock(m_Mutex);
    // The failure works once: the flag is lowered before the throw, so the next call succeeds. The
    // user id set earlier is kept, and the lock is released as the exception leaves.
    if (m_FailSetUserId)
    {
        m_FailSetUserId = false;
        throw std::runtime_error("crash reporter is not available");
    }
    m_UserId = std::string(userId);
}

void MemoryCrashReporter::Log(std::string_view message)
{
    std::lock_guard lock(m_Mutex);
    m_Lines.emplace_back(message);
}

void MemoryCrashReporter::LogException(std::string_view type, std::string_view message,
                                       std::string_view stackTrace)
{
    std::lock_guard lock(m_Mutex);
    m_Exceptions.push_back({std::string(type), std::string(message), std::string(stackTrace)});
}

std::optional<std::string> MemoryCrashReporter::UserId() const
{
    std::lock_guard lock(m_Mutex);
    return m_UserId;
}

std::vector<std::string> MemoryCrashReporter::Lines() const
{
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

std::vector<MemoryCrashReporter::ExceptionReport> MemoryCrashReporter::Exceptions() const
{
    std::lock_guard lock(m_Mutex);
    return m_Exceptions;
}

} // namespace Engine
