/*
 * Lets a test read what the code under test has logged. Construction subscribes to the log sink
 * and destruction unsubscribes, so the lines seen are those sent during the object's lifetime. One
 * mutex guards the list between the sink's callback and the readers.
 */
#pragma once

#include "Shared/LogSink.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{

// Collects the log sink's lines while it lives; lines may come from any thread.
class CapturedLog
{
public:
    CapturedLog()
    {
        m_Handle = Ostrel::Shared::LogSink::Subscribe(
            [this](Ostrel::Shared::LogType type, std::string_view text)
            {
                std::lock_guard lock(m_Mutex);
                // A string_view does not own its text, so the line is stored as a string of its
                // own.
                m_Lines.emplace_back(type, std::string(text));
            });
    }
    ~CapturedLog() { Ostrel::Shared::LogSink::Unsubscribe(m_Handle); }
    // The callback holds this object's address, and a copy would unsubscribe the same handle a
    // second time.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Returns a copy made under the lock, so callers can walk through it while new lines arrive.
    std::vector<std::pair<Ostrel::Shared::LogType, std::string>> Lines() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }

    // Lines of that type that contain text.
    int32_t Count(Ostrel::Shared::LogType type, const std::string& text) const
    {
        std::lock_guard lock(m_Mutex);
        return static_cast<int32_t>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                                  [&](const auto& line) {
                                                      return line.first == type &&
                                                             line.second.find(text) != std::string::npos;
                                                  }));
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Ostrel::Shared::LogType, std::string>> m_Lines;
    int32_t m_Handle = 0;
};

} // namespace TestSupport
