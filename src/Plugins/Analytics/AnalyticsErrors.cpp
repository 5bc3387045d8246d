// The error reports of Analytics: errors, messages and exceptions, each capped per run.
#include "Plugins/Analytics/Analytics.h"

#include "Plugins/Analytics/AnalyticsState.h"
#include "Plugins/Analytics/ExceptionLogger.h"
#include "Plugins/Analytics/MainThreadCall.h"

#include "Shared/Log.h"
#include "Shared/StringExtension.h"

#include "engine/Platform/AnalyticsService.h"

#include <algorithm>

namespace Ostrel::Game
{

using Param = Engine::AnalyticsParameter;

namespace
{

// TRACE_PIECE is both the length of one trace piece and the step between pieces, so SendException
// reads the trace at offsets 0, 100 and 200.
constexpr int32_t TRACE_PIECE = 100;

// A report handed over to the main thread is also written to the crash reporter at once: when it
// comes from the stall watchdog, the process may end before the main thread runs again.
void NoteForCrashReport(std::string_view kind, NullableText message)
{
    // Every failure is swallowed, so this extra note can't disturb the report that has already
    // been handed over.
    try
    {
        // A missing message is written as empty text. LogError with "disk full" gives "Error
        // (reported from another thread): disk full".
        Engine::CrashReporter::Instance()->Log(
            std::string(kind) + " (reported from another thread): " + std::string(message.value_or("")));
    }
    catch (...)
    {
    }
}

// The shared path of LogError and LogMessage. The remaining parameter refers to the caller's
// counter in AnalyticsState, so the decrement lasts beyond the call and errors and messages run
// out separately. With 1 left, the next report is sent and the one after it is dropped.
void SendReport(std::string_view eventName, int32_t& remaining, std::string_view message,
                std::string_view file_name, int32_t line, std::string_view member_name)
{
    // Readiness is tested before the decrement, so reports dropped while Analytics isn't ready
    // don't use up the count.
    if (!Analytics::IsReady() || remaining <= 0)
        return;
    --remaining;
    const Param parameters[] = {
        Param::OfText(Analytics::Parameter::Value, message),
        Param::OfText(Analytics::Parameter::Value1, file_name),
        Param::OfInteger(Analytics::Parameter::Value2, line),
        Param::OfText(Analytics::Parameter::Value3, member_name),
    };
    Analytics::LogEvent(eventName, parameters);
}

// Every occurrence of "00000000", left to right, taken out once.
std::string WithoutZeroRuns(std::string_view trace)
{
    // A longer run of zeros loses only its full groups of eight: "0x0000000000ab" has ten zeros
    // after the x, eight are cut, and "0x00ab" remains.
    static constexpr std::string_view Zeros = "00000000";
    std::string result;
    result.reserve(trace.size());
    size_t at = 0;
    while (at < trace.size())
    {
        const size_t found = trace.find(Zeros, at);
        if (found == std::string_view::npos)
        {
            result.append(trace.substr(at));
            break;
        }
        result.append(trace.substr(at, found - at));
        at = found + Zeros.size();
    }
    return result;
}

// Runs inside ExceptionRaised, which has already checked the thread, readiness and the cap. It
// drops a repeat of an earlier report, cuts the trace into three parameters and sends one event.
void SendException(NullableText message, NullableText stackTrace, bool isEngineRuntimeError,
                   bool isTerminating)
{
    AnalyticsState& state = AnalyticsState::Current();
    // The record owns copies of both texts, because it stays in ReportedExceptions after the
    // caller's views are gone. It holds the trace as given, so duplicates are judged on the full
    // text and not on the shortened pieces.
    ExceptionData data{message ? std::optional<std::string>(std::string(*message)) : std::nullopt,
                       stackTrace ? std::optional<std::string>(std::string(*stackTrace)) : std::nullopt,
                       isEngineRuntimeError, isTerminating};
    if (std::find(state.ReportedExceptions.begin(), state.ReportedExceptions.end(), data) !=
        state.ReportedExceptions.end())
        return;
    // Recorded before the event is sent, so a report whose sending throws still counts as seen and
    // isn't tried again.
    state.ReportedExceptions.push_back(std::move(data));
    // The zeros go before the cutting, which leaves more room for the rest of the trace in the
    // three pieces. Text beyond the first 300 characters that remain is not sent.
    const std::string trace = WithoutZeroRuns(stackTrace.value_or(""));
    const std::string value1 = Shared::StringExtension::SafeSubString(trace, 0, TRACE_PIECE);
    const std::string value2 = Shared::StringExtension::SafeSubString(trace, TRACE_PIECE, TRACE_PIECE);
    const std::string value3 = Shared::StringExtension::SafeSubString(trace, 2 * TRACE_PIECE, TRACE_PIECE);
    const Param parameters[] = {
        Param::OfNullableText(Analytics::Parameter::Reason, message),
        Param::OfText(Analytics::Parameter::Value1, value1),
        Param::OfText(Analytics::Parameter::Value2, value2),
        Param::OfText(Analytics::Parameter::Value3, value3),
        Param::OfText(Analytics::Parameter::EngineError, isEngineRuntimeError ? "true" : "false"),
        Param::OfText(Analytics::Parameter::Final, isTerminating ? "true" : "false"),
    };
    Analytics::LogEvent(Analytics::Event::GameException, parameters);
}

} // namespace

// Reduces a signature to the bare function name: "void Game::Dock::Build(int)" becomes "void
// Game::Dock::Build", then "Build". A plain "int main()" has no colons, so the space step leaves
// "main". The result is a view into the argument and is valid only as long as that text.
std::string_view Analytics::MemberName(std::string_view functionSignature)
{
    // The parameter list has to go first, or the searches from the right could stop at a "::" or a
    // space inside a parameter type. Without a parenthesis the whole text is kept.
    std::string_view name = functionSignature.substr(0, functionSignature.find('('));
    if (const size_t colons = name.rfind("::"); colons != std::string_view::npos)
        name.remove_prefix(colons + 2);
    if (const size_t space = name.rfind(' '); space != std::string_view::npos)
        name.remove_prefix(space + 1);
    return name;
}

void Analytics::LogError(std::string_view message, std::string_view file_name, int32_t line,
                         std::string_view member_name)
{
    // LogError is overloaded, so the cast is needed to say which version is to run on the main
    // thread. AnalyticsState is touched only after this check, since it belongs to that thread.
    if (MainThreadCall::PostIfElsewhere(
            static_cast<void (*)(std::string_view, std::string_view, int32_t, std::string_view)>(
                &Analytics::LogError),
            message, file_name, line, member_name))
    {
        NoteForCrashReport("Error", message);
        return;
    }
    SendReport(Event::GameError, AnalyticsState::Current().MaxErrorsReportedPerSession, message, file_name,
               line, member_name);
}

void Analytics::LogError(std::string_view message, const std::source_location& where)
{
    LogError(message, where.file_name(), static_cast<int32_t>(where.line()),
             MemberName(where.function_name()));
}

void Analytics::LogMessage(std::string_view message, std::string_view file_name, int32_t line,
                           std::string_view member_name)
{
    // Nothing thrown while reporting a message reaches the caller; LogError has no such guard.
    try
    {
        if (MainThreadCall::PostIfElsewhere(
                static_cast<void (*)(std::string_view, std::string_view, int32_t, std::string_view)>(
                    &Analytics::LogMessage),
                message, file_name, line, member_name))
        {
            NoteForCrashReport("Message", message);
            return;
        }
        SendReport(Event::GameMessage, AnalyticsState::Current().MaxMessagesReportedPerSession, message,
                   file_name, line, member_name);
    }
    catch (...)
    {
    }
}

void Analytics::LogMessage(std::string_view message, const std::source_location& where)
{
    LogMessage(message, where.file_name(), static_cast<int32_t>(where.line()),
               MemberName(where.function_name()));
}

void Analytics::LogException(const std::exception* exception, bool isTerminating)
{
    try
    {
        // A null pointer still produces a report, one with neither message nor trace.
        if (exception == nullptr)
        {
            ExceptionRaised(std::nullopt, std::nullopt, false, isTerminating);
            return;
        }
        // The trace is taken here because ExceptionRaised may pass the report to the main thread,
        // whose stack would say nothing about the failure. The 1 leaves out LogException's own
        // frame.
        const std::string trace = ExceptionLogger::CurrentStackTrace(1);
        ExceptionRaised(std::string_view(exception->what()), std::string_view(trace), false, isTerminating);
    }
    catch (...)
    {
    }
}

void Analytics::LogException(const std::exception_ptr& exception, bool isTerminating)
{
    try
    {
        if (!exception)
        {
            LogException(static_cast<const std::exception*>(nullptr), isTerminating);
            return;
        }
        // Describe also gives a message for objects not derived from std::exception, so a thrown
        // int is reported too.
        const std::string message = ExceptionLogger::Describe(exception).second;
        const std::string trace = ExceptionLogger::CurrentStackTrace(1);
        ExceptionRaised(std::string_view(message), std::string_view(trace), false, isTerminating);
    }
    catch (...)
    {
    }
}

// The single gate for exception reports, with checks in a fixed order: thread, readiness, nesting,
// then the cap. Only a report that passes them all uses up one of the allowed count.
void Analytics::ExceptionRaised(NullableText exceptionMessage, NullableText stackTrace,
                                bool isEngineRuntimeError, bool isTerminating)
{
    if (MainThreadCall::PostIfElsewhere(&Analytics::ExceptionRaised, exceptionMessage, stackTrace,
                                        isEngineRuntimeError, isTerminating))
    {
        NoteForCrashReport("Exception", exceptionMessage);
        return;
    }
    if (!IsReady())
        return;
    AnalyticsState& state = AnalyticsState::Current();
    // Sending a report may itself fail and lead back here. The nested call stops at this point
    // instead of recursing.
    if (state.ExceptionReportingInProgress)
        return;
    state.ExceptionReportingInProgress = true;
    // Clears the flag on every way out, including the return at the cap below. It is created after
    // the nesting check, so a nested call that returns early can't clear the flag of the outer
    // one.
    struct ClearFlag
    {
        ~ClearFlag() { AnalyticsState::Current().ExceptionReportingInProgress = false; }
    } clearFlag;
    if (state.MaxExceptionsReportedPerSession <= 0)
        return;
    // Counted before SendException looks for duplicates, so a repeat also takes one from the cap.
    --state.MaxExceptionsReportedPerSession;
    // A failure in sending ends as a warning. The flag is still set while the handlers run, so a
    // report raised by the warning itself is ignored.
    try
    {
        SendException(exceptionMessage, stackTrace, isEngineRuntimeError, isTerminating);
    }
    catch (const std::exception& e)
    {
        Shared::Log::WarningAlways(std::string("!!! Exception: ") + e.what());
    }
    catch (...)
    {
        Shared::Log::WarningAlways(std::string("!!! Exception: unknown failure"));
    }
}

} // namespace Ostrel::Game
