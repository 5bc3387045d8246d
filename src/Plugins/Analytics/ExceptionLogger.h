#pragma once

#include "Plugins/Analytics/Analytics.h"

#include "engine/Core/Debug.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Ostrel::Game
{

// Hooks the engine's log and the run time's unhandled exceptions into the error reports: engine
// errors become "game_error" events, engine exceptions and assertions and every unhandled
// exception (of any type) go to the exception report that analytics installs as ExceptionRaised.
// An unhandled exception is also written to the crash reporter first, and stored at once, since
// the process ends right after it. Every hook swallows its own failures.
class ExceptionLogger
{
public:
    using ExceptionLoggedDelegate = std::function<void(NullableText message, NullableText stackTrace,
                                                       bool isErrorInsideEngine, bool isRuntimeTerminating)>;

    // The report callback; none until analytics sets it. Safe to read and set from any thread.
    static void SetExceptionRaised(ExceptionLoggedDelegate callback);
    static ExceptionLoggedDelegate ExceptionRaised();

    // Hooks EngineLogHandler on the engine's log and the unhandled-exception handler on the run
    // time's terminate handler (the one before it runs after it). Registering twice hooks once.
    static void Register();
    static void Unregister();
    static bool IsRegistered();

    // One engine log line: an error becomes LogError with the hook's own source position (member
    // "EngineLogHandler"); an exception or an assertion becomes LogEngineException with the given
    // stack trace, or the current call stack without this handler's frame when none is given
    // (isErrorInsideEngine true for an assertion); warnings and plain lines give nothing.
    static void EngineLogHandler(Engine::LogType type, std::string_view logString,
                                 std::string_view stackTrace = {});
    static void LogEngineException(std::string_view msg, std::string_view stackTrace,
                                   bool isErrorInsideEngine);
    // An exception that nothing caught. No exception: nothing. Any other, whatever its type, goes
    // to LogUnhandledException with its type name, message and the current call stack.
    static void UnresolvedExceptionHandler(const std::exception_ptr& exception, bool isTerminating);
    // The crash reporter gets "Unhandled exception" and the exception; then ExceptionRaised (not
    // from the engine). While the run time terminates, both reports are stored before it returns.
    static void LogUnhandledException(std::string_view type, NullableText message, NullableText stackTrace,
                                      bool isRuntimeTerminating);

    // The type name and the message of an exception: what() for a standard exception, the
    // demangled type name for any other object; ("", "") for none.
    static std::pair<std::string, std::string> Describe(const std::exception_ptr& exception);
    // The current call stack, one frame a line, without the skipFrames innermost frames beyond this
    // function's own.
    static std::string CurrentStackTrace(int32_t skipFrames = 0);
};

} // namespace Ostrel::Game
