/*
 * Subscribes to the engine's log on construction and stores a copy of each line it is handed until
 * destruction. Writers append under one mutex, and the query methods work from a snapshot taken by
 * Lines(), so a search never holds up a thread that logs. Clear() drops what was stored and
 * recording goes on.
 */
#pragma once

#include "engine/Core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

// The lines written to the engine's log while it lives, from any thread.
class LogRecorder
{
public:
    struct Line
    {
        Engine::LogType Type;
        std::string Text;
    };

    LogRecorder()
        : m_Handle(Engine::Debug::Subscribe(
              [this](Engine::LogType type, std::string_view text)
              {
                  std::lock_guard lock(m_Mutex);
                  // The view is copied into a string, so the stored line does not depend on the
                  // caller's buffer.
                  m_Lines.push_back({type, std::string(text)});
              }))
    {
    }
    ~LogRecorder() { Engine::Debug::Unsubscribe(m_Handle); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<Line> Lines() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    // The texts of the lines, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Line& line : Lines())
            texts.push_back(line.Text);
        return texts;
    }
    // How many lines contain the text.
    int32_t Count(std::string_view text) const
    {
        // Lines() takes the mutex itself and the mutex is not recursive, so it must not be held
        // here. An empty text matches every line.
        const std::vector<Line> lines = Lines();
        return int32_t(std::count_if(lines.begin(), lines.end(),
                                     [&](const Line& line)
                                     { return line.Text.find(text) != std::string::npos; }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }
    // Whether a line of that type contains the text.
    bool Has(Engine::LogType type, std::string_view text) const
    {
        const std::vector<Line> lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Line& line)
                           { return line.Type == type && line.Text.find(text) != std::string::npos; });
    }
    void Clear()
    {
        std::lock_guard lock(m_Mutex);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
    // Declared last, so that the mutex and the list exist before Subscribe can hand over a line.
    int32_t m_Handle;
};

} // namespace TestSupport
