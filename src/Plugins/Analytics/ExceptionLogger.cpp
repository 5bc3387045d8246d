/*
 * Turns engine log lines and uncaught exceptions into reports. Register installs two entry points:
 * a log subscription that leads to EngineLogHandler, and OnTerminate, which leads through
 * UnresolvedExceptionHandler to LogUnhandledException. Both pass exceptions to the one callback
 * set by SetExceptionRaised, and without a callback that step is skipped. The hooks live in one
 * shared object whose mutex covers registering and unregistering, while the reporting path reads
 * only the callback and never takes that mutex.
 */
#include "Plugins/Analytics/ExceptionLogger.h"

#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/Guarded.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Ostrel::Game
{
namespace
{

struct Hooks
{
    std::mutex Mutex;
    bool Registered = false;
    // Meaningful only while Registered is true; Unregister needs it to end the subscription.
    int32_t LogHandle = 0;
    Engine::Guarded<ExceptionLogger::ExceptionLoggedDelegate> Callback;
};

Hooks& TheHooks()
{
    // Never destroyed: the terminate handler may run while static objects go away.
    static auto* hooks = new Hooks();
    return *hooks;
}

// Atomic because OnTerminate reads it without the mutex, which the failing thread might already
// hold. It is null while nothing is registered.
std::atomic<std::terminate_handler>& PreviousTerminate()
{
    static std::atomic<std::terminate_handler> previous{nullptr};
    return previous;
}

std::string Demangle(const char* name)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence the release through free. If it fails,
    // the raw name is returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

[[noreturn]] void OnTerminate()
{
    static std::atomic<bool> entered{false};
    // exchange returns the old value, so only the first entry reports. A second thread that
    // terminates, or a failure during the report, goes straight to the previous handler.
    if (!entered.exchange(true))
    {
        try
        {
            // The exception is null when terminate was called with none active, and the handler
            // then reports nothing.
            ExceptionLogger::UnresolvedExceptionHandler(std::current_exception(), true);
        }
        catch (...)
        {
            // Reporting must not stand in the way of the end.
        }
    }
    // The earlier handler comes last because it normally ends the process. The abort covers having
    // no such handler, or one that returns, since a terminate handler must not return.
    if (const std::terminate_handler previous = PreviousTerminate().load(); previous != nullptr)
        previous();
    std::abort();
}

} // namespace

void ExceptionLogger::SetExceptionRaised(ExceptionLoggedDelegate callback)
{
    TheHooks().Callback.Set(std::move(callback));
}

ExceptionLogger::ExceptionLoggedDelegate ExceptionLogger::ExceptionRaised()
{
    return TheHooks().Callback.Get();
}

void ExceptionLogger::Register()
{
    Hooks& hooks = TheHooks();
    std::lock_guard lock(hooks.Mutex);
    if (hooks.Registered)
        return;
    // The subscription delivers only type and text, so EngineLogHandler gets its default empty
    // trace and takes the current call stack itself.
    hooks.LogHandle = Engine::Debug::Subscribe([](Engine::LogType type, std::string_view line)
                                               { EngineLogHandler(type, line); });
    PreviousTerminate().store(std::set_terminate(&OnTerminate));
    hooks.Registered = true;
}

void ExceptionLogger::Unregister()
{
    Hooks& hooks = TheHooks();
    std::lock_guard lock(hooks.Mutex);
    if (!hooks.Registered)
        return;
    Engine::Debug::Unsubscribe(hooks.LogHandle);
    // Puts back the handler found by Register and forgets it in the same step.
    std::set_terminate(PreviousTerminate().exchange(nullptr));
    hooks.Registered = false;
}

bool ExceptionLogger::IsRegistered()
{
    Hooks& hooks = TheHooks();
    std::lock_guard lock(hooks.Mutex);
    return hooks.Registered;
}

void ExceptionLogger::EngineLogHandler(Engine::LogType type, std::string_view logString,
                                       std::string_view stackTrace)
{
    try
    {
        switch (type)
        {
        case Engine::LogType::Error:
            Analytics::LogError(logString, __FILE__, __LINE__, "EngineLogHandler");
            break;
        case Engine::LogType::Exception:
        case Engine::LogType::Assert:
        {
            const std::string trace = stackTrace.empty() ? CurrentStackTrace(1) : std::string(stackTrace);
            LogEngineException(logString, trace, type == Engine::LogType::Assert);
            break;
        }
        case Engine::LogType::Warning:
        case Engine::LogType::Info:
            break;
        }
    }
    catch (...)
    {
        // The log hook never fails toward the engine.
    }
}

void ExceptionLogger::LogEngineException(std::string_view msg, std::string_view stackTrace,
                                         bool isErrorInsideEngine)
{
    try
    {
        // The callback is fetched as a local copy, so another thread can replace it while this
        // call runs.
        if (const ExceptionLoggedDelegate callback = ExceptionRaised())
            callback(msg, stackTrace, isErrorInsideEngine, false);
    }
    catch (...)
    {
    }
}

void ExceptionLogger::UnresolvedExceptionHandler(const std::exception_ptr& exception, bool isTerminating)
{
    try
    {
        if (!exception)
            return;
        const auto [type, message] = Describe(exception);
        const std::string trace = CurrentStackTrace(1);
        LogUnhandledException(type, message, trace, isTerminating);
    }
    catch (...)
    {
    }
}

void ExceptionLogger::LogUnhandledException(std::string_view type, NullableText message,
                                            NullableText stackTrace, bool isRuntimeTerminating)
{
    // The crash reporter and the callback have separate try blocks, so a failure in the first
    // doesn't keep the report from the second. The reporter gets empty text for a missing message
    // or trace, while the callback gets the missing value as it is.
    try
    {
        const std::shared_ptr<Engine::ICrashReporter> reporter = Engine::CrashReporter::Instance();
        reporter->Log("Unhandled exception");
        reporter->LogException(type, message.value_or(""), stackTrace.value_or(""));
        if (isRuntimeTerminating)
            reporter->Flush();
    }
    catch (...)
    {
    }
    try
    {
        if (const ExceptionLoggedDelegate callback = ExceptionRaised())
            callback(message, stackTrace, false, isRuntimeTerminating);
        // Comes after the callback, because the event it may have logged is what needs to be
        // stored.
        if (isRuntimeTerminating)
            Engine::AnalyticsService::Instance()->Flush();
    }
    catch (...)
    {
    }
}

std::pair<std::string, std::string> ExceptionLogger::Describe(const std::exception_ptr& exception)
{
    // Rethrowing a null exception_ptr is undefined, so this case has to leave first.
    if (!exception)
        return {};
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        // typeid on the reference gives the type actually thrown, so a std::runtime_error is named
        // as such and not as std::exception.
        return {Demangle(typeid(e).name()), e.what()};
    }
    catch (...)
    {
        // For other objects the type is all there is to report: throw 42 gives "int" and "an
        // exception of type int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        const std::string name = type != nullptr ? Demangle(type->name()) : std::string("unknown");
        return {name, "an exception of type " + name};
    }
}

std::string ExceptionLogger::CurrentStackTrace(int32_t skipFrames)
{
    constexpr int32_t MaxFrames = 64;
    void* frames[MaxFrames];
    const int32_t count = backtrace(frames, MaxFrames);
    // backtrace_symbols returns one allocated block that also holds the strings, so only the outer
    // pointer is freed. If it returns null, the trace is empty.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string trace;
    if (!symbols)
        return trace;
    // Frame 0 is this function. With skipFrames 1 and 10 frames captured, frames 2 to 9 are
    // written, eight lines. A negative skip counts as 0, and a skip past the last frame gives
    // empty text.
    for (int32_t i = 1 + std::max(skipFrames, 0); i < count; ++i)
    {
        trace.append(symbols.get()[i]);
        trace.push_back('\n');
    }
    return trace;
}

} // namespace Ostrel::Game
