#pragma once

#include "Shared/Log.h"
#include "engine/Core/Debug.h"

#include <string>
#include <utility>
#include <vector>

namespace NumbersTest
{

// Collects the error lines (or the lines of another kind) logged while it lives, without time
// stamps.
class ErrorLog
{
public:
    explicit ErrorLog(Engine::LogType kind = Engine::LogType::Error)
        : m_Handle(Engine::Debug::Subscribe(
              [this, kind](Engine::LogType type, std::string_view line)
              {
                  if (type == kind)
                      m_Lines.emplace_back(line);
              }))
    {
        Ostrel::Shared::Log::TimeStamps = false;
    }
    ~ErrorLog()
    {
        Engine::Debug::Unsubscribe(m_Handle);
        Ostrel::Shared::Log::TimeStamps = true;
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // The lines so far, then forgets them.
    std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }

private:
    std::vector<std::string> m_Lines;
    int32_t m_Handle;
};

} // namespace NumbersTest
