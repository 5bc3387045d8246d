#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Ostrel::Shared
{

// Kinds of lines written to the log sink.
enum class LogType
{
    Info,
    Warning,
    Error,
    Exception,
    // A failed assertion (a check inside the engine or the game that should never fail).
    Assert,
};

// The log sink of the game and the engine (the engine calls it Debug). Every line goes to the
// console (stderr; all but information lines begin with their kind, "Warning: ...") unless that is
// turned off, and to every subscribed hook. Safe to call from any thread; hooks run on the calling
// thread.
class LogSink
{
public:
    using Hook = std::function<void(LogType, std::string_view)>;

    static void Log(LogType type, std::string_view message);
    static void Log(std::string_view message) { Log(LogType::Info, message); }
    static void LogWarning(std::string_view message) { Log(LogType::Warning, message); }
    static void LogError(std::string_view message) { Log(LogType::Error, message); }
    static void LogException(std::string_view message) { Log(LogType::Exception, message); }
    static void LogAssertion(std::string_view message) { Log(LogType::Assert, message); }

    // Returns a handle for Unsubscribe.
    static int32_t Subscribe(Hook hook);
    static void Unsubscribe(int32_t handle);

    // Console echo; tests turn it off to keep their output short.
    static void SetConsoleOutput(bool enabled);
    static bool ConsoleOutput();

    // Drops every hook and restores the console echo (between tests).
    static void Reset();
};

const char* ToString(LogType type);

} // namespace Ostrel::Shared
