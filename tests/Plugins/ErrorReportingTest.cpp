/*
 * Checks the path of error reports from the game, the engine log and unhandled exceptions to the
 * analytics service and the crash reporter. Direct calls to Analytics send an event at once,
 * within a cap for each kind, while Analytics::Initialize also connects the engine log, whose
 * errors, exceptions and assertions then become events. Reports logged on another thread reach the
 * crash reporter immediately but become events on the main thread at the next Frame(), so those
 * tests join or stop their threads first, then run a frame and then count. The last test lets a
 * child process die and reads the log it leaves behind.
 */
#include "PluginsFixture.h"
#include "support/TempDir.h"

#include "Plugins/Analytics/ExceptionLogger.h"
#include "Shared/Eventually.h"
#include "Utils/ANRCrasher.h"
#include "Utils/FakeAndroidBridge.h"

#include "engine/Platform/ForcedCrash.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Platform/JsonLinesLog.h"

#include <atomic>
#include <filesystem>
#include <gmock/gmock.h>
#include <stdexcept>
#include <thread>

using namespace PluginsTests;
using Ostrel::Game::Analytics;
using Ostrel::Game::ExceptionLogger;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Shared helpers for the report tests. Analytics is used through static methods, and its caps and
// list of sent exceptions last for a run, so the counts in each test are worked out from a fresh
// start.
class ErrorReporting : public PluginsFixture
{
protected:
    // The own parameters of the only event of that name.
    std::vector<std::string> OnlyEvent(std::string_view name) const
    {
        const std::vector<Engine::RecordedEvent> events = EventsNamed(name);
        EXPECT_EQ(events.size(), 1u) << name;
        // EXPECT_EQ does not stop the test, so an empty list is returned when no event came,
        // instead of reading events[0] out of range.
        return events.empty() ? std::vector<std::string>() : OwnParameters(events[0]);
    }

    // Raises an exception report in which the message alone depends on the index. The same index
    // therefore gives an identical report, and a different one gives a new report.
    static void RaiseNumbered(int32_t index)
    {
        const std::string message = "failure " + std::to_string(index);
        Analytics::ExceptionRaised(std::string_view(message), std::string_view("trace"), false, false);
    }
};

// One kind of report, the event it is sent as and how many of them a run may send.
struct CapCase
{
    const char* Label;
    // Takes an index so that each call can make a different text; identical exceptions are sent
    // once and would distort the count.
    std::function<void(int32_t index)> Report;
    const char* Event;
    int32_t Cap;
};

class ReportCaps : public ErrorReporting, public testing::WithParamInterface<CapCase>
{
};

// Five reports are made before readiness and five more than the cap after it. For exceptions that
// is 15 attempts and 10 events. Had the early five used up the cap, 5 events would arrive.
TEST_P(ReportCaps, HoldForTheWholeRunAndReportsBeforeReadinessDoNotCount)
{
    m_Ready = false;
    // Numbers from 1000 on keep these texts apart from the later ones, so that no later exception
    // can be taken for a repeat of an early one.
    for (int32_t i = 0; i < 5; ++i)
        GetParam().Report(1000 + i);
    m_Ready = true;
    for (int32_t i = 0; i < GetParam().Cap + 5; ++i)
        GetParam().Report(i);
    EXPECT_EQ(EventsNamed(GetParam().Event).size(), static_cast<size_t>(GetParam().Cap));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportCaps,
    testing::Values(CapCase{"Errors", [](int32_t i) { Analytics::LogError("e" + std::to_string(i)); },
                            "game_error", 30},
                    CapCase{"Messages", [](int32_t i) { Analytics::LogMessage("m" + std::to_string(i)); },
                            "game_message", 30},
                    CapCase{"Exceptions",
                            [](int32_t i)
                            {
                                const std::string message = "x" + std::to_string(i);
                                Analytics::ExceptionRaised(std::string_view(message), std::nullopt, false,
                                                           false);
                            },
                            "game_exception", 10}),
    [](const testing::TestParamInfo<CapCase>& info) { return std::string(info.param.Label); });

// Each raise uses up one of the ten counts, but an event is sent just for a report not seen
// before. A report is the same when message, trace and both flags are the same.
TEST_F(ErrorReporting, ARepeatedExceptionIsSentOnceButUsesUpACount)
{
    RaiseNumbered(1);
    RaiseNumbered(1);
    // 10 minus the two raises, although a single event was sent.
    EXPECT_EQ(Analytics::RemainingReports().Exceptions, 8);
    RaiseNumbered(2);
    EXPECT_EQ(EventsNamed("game_exception").size(), 2u);
    EXPECT_EQ(Analytics::ReportedExceptionCount(), 2u);

    // The flags take part in the comparison.
    Analytics::ExceptionRaised(std::string_view("failure 1"), std::string_view("trace"), true, false);
    Analytics::ExceptionRaised(std::string_view("failure 1"), std::string_view("trace"), false, true);
    EXPECT_EQ(EventsNamed("game_exception").size(), 4u);
    // Five counts are left at this point: 10 minus two raises of "failure 1", one of "failure 2"
    // and the two with flags. So of these 17 new reports the first five go out, and 4 + 5 makes 9
    // events.
    for (int32_t i = 3; i < 20; ++i)
        RaiseNumbered(i);
    EXPECT_EQ(EventsNamed("game_exception").size(), 9u); // 10 counts, one spent on the repeat
}

// A trace and the lengths expected for the three event parameters it is spread over.
struct TraceCase
{
    const char* Label;
    std::string Trace;
    size_t Value1;
    size_t Value2;
    size_t Value3;
};

class TraceCut : public ErrorReporting, public testing::WithParamInterface<TraceCase>
{
};

// A trace is sent as value1, value2 and value3 of at most 100 characters each, and what lies
// beyond 300 is dropped. A short trace leaves the later pieces empty but present.
TEST_P(TraceCut, CutsTheTraceIntoThreePiecesOfAHundred)
{
    Analytics::ExceptionRaised(std::string_view("cut"), std::string_view(GetParam().Trace), false, false);
    const Engine::RecordedEvent event = EventsNamed("game_exception").at(0);
    EXPECT_EQ(event.Find("value1")->Text.size(), GetParam().Value1);
    EXPECT_EQ(event.Find("value2")->Text.size(), GetParam().Value2);
    EXPECT_EQ(event.Find("value3")->Text.size(), GetParam().Value3);
    // The pieces are joined again so that a run of zeros split across two of them would be found
    // too.
    std::string joined = event.Find("value1")->Text + event.Find("value2")->Text + event.Find("value3")->Text;
    EXPECT_EQ(joined.find("00000000"), std::string::npos);
}

// The last case shows the order of the steps: 100 + 8 + 10 characters become 110 once the zeros
// are out, which gives pieces of 100 and 10. Cutting first would leave 18 in the second piece.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TraceCut,
    testing::Values(TraceCase{"Of250", std::string(250, 'a'), 100, 100, 50},
                    TraceCase{"Of40", std::string(40, 'b'), 40, 0, 0},
                    TraceCase{"Of400", std::string(400, 'c'), 100, 100, 100}, TraceCase{"Empty", "", 0, 0, 0},
                    TraceCase{"ZerosTakenOutFirst", std::string(100, 'd') + "00000000" + std::string(10, 'e'),
                              100, 10, 0}),
    [](const testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.Label); });

// Both runs in this trace have ten zeros. Each loses eight and keeps two, so 0x0000000000401a2f
// becomes 0x00401a2f and the second line becomes 00.
TEST_F(ErrorReporting, EveryRunOfEightZerosIsTakenOutOnce)
{
    Analytics::ExceptionRaised(std::string_view("zeros"),
                               std::string_view("at 0x0000000000401a2f\n0000000000"), false, false);
    EXPECT_EQ(EventsNamed("game_exception").at(0).Find("value1")->Text, "at 0x00401a2f\n00");
}

// Without an exception there is no message and no call stack: the reason is sent as a null value,
// not as an empty text, and the trace is empty.
TEST_F(ErrorReporting, AReportWithoutMessageSendsANullReason)
{
    // The cast names the pointer form of LogException; another form takes a std::exception_ptr, as
    // the next test shows.
    Analytics::LogException(static_cast<const std::exception*>(nullptr), false);
    const Engine::RecordedEvent event = EventsNamed("game_exception").at(0);
    EXPECT_TRUE(event.Find("reason")->IsNull());
    EXPECT_EQ(event.Find("value1")->Text, "");
}

TEST_F(ErrorReporting, ACaughtExceptionIsReportedWithItsMessageAndTheCallStack)
{
    try
    {
        throw std::out_of_range("index 7 of 3");
    }
    catch (const std::exception& e)
    {
        // Called inside the handler, because e refers to the exception object, which may be
        // destroyed once the handler is left.
        Analytics::LogException(&e, false);
    }
    // An int has no what(), so the reason is built from the name of its type. The second argument
    // ends up in the event's "final" parameter.
    Analytics::LogException(std::make_exception_ptr(42), true);
    const std::vector<Engine::RecordedEvent> events = EventsNamed("game_exception");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Find("reason")->Text, "index 7 of 3");
    // The exception itself carries no trace, so this is the call stack added while reporting.
    EXPECT_FALSE(events[0].Find("value1")->Text.empty());
    EXPECT_EQ(events[0].Find("final")->Text, "false");
    EXPECT_EQ(events[1].Find("reason")->Text, "an exception of type int");
    EXPECT_EQ(events[1].Find("final")->Text, "true");
}

// Initialize connects the engine log to the reports. Errors become game_error, while exceptions
// and assertions both become game_exception and differ in engine_error, which is true for the
// assertion. Warnings and plain lines send nothing.
TEST_F(ErrorReporting, TheEngineLogHookTurnsErrorsExceptionsAndAssertionsIntoReports)
{
    Analytics::Initialize("user");
    Engine::Debug::LogWarning("just a warning");
    Engine::Debug::Log("a plain line");
    EXPECT_EQ(m_Analytics->EventCount(), 0u);

    Engine::Debug::LogError("engine error");
    // The position names the hook's own file and method, not the line that logged, because the
    // hook is what calls the report. The line number is checked by its prefix, so edits to that
    // file do not break the test.
    EXPECT_THAT(OnlyEvent("game_error"),
                ElementsAre("value=engine error", "value1=src/Plugins/Analytics/ExceptionLogger.cpp",
                            testing::StartsWith("value2="), "value3=EngineLogHandler"));

    Engine::Debug::LogException("engine exception");
    Engine::Debug::LogAssertion("engine assertion");
    const std::vector<Engine::RecordedEvent> exceptions = EventsNamed("game_exception");
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].Find("reason")->Text, "engine exception");
    EXPECT_FALSE(exceptions[0].Find("value1")->Text.empty()); // the current call stack
    EXPECT_EQ(exceptions[0].Find("engine_error")->Text, "false");
    EXPECT_EQ(exceptions[1].Find("reason")->Text, "engine assertion");
    EXPECT_EQ(exceptions[1].Find("engine_error")->Text, "true");

    // An explicit trace is used as it is.
    ExceptionLogger::EngineLogHandler(Engine::LogType::Exception, "with trace", "at Given.Trace()");
    // Index 2, as the two exceptions above were sent first. With a trace given, the current call
    // stack is not used.
    EXPECT_EQ(EventsNamed("game_exception").at(2).Find("value1")->Text, "at Given.Trace()");
}

// The file is named relative to the source tree: a report carries no folder of the build machine.
TEST_F(ErrorReporting, TheSourcePositionIsTheCallersOwn)
{
    Analytics::LogError("here"); // this line
    const Engine::RecordedEvent event = EventsNamed("game_error").at(0);
    EXPECT_EQ(event.Find("value1")->Text, "tests/Plugins/ErrorReportingTest.cpp");
    // GoogleTest puts the body of a test into a method of this name, so that is the member the
    // caller's position reports.
    EXPECT_EQ(event.Find("value3")->Text, "TestBody");
    // Any positive number will do, so that lines added above do not break the test.
    EXPECT_GT(event.Find("value2")->Integer, 0);
}

// A function signature as a compiler may write it and the bare name expected from it.
struct MemberCase
{
    const char* Label;
    const char* Signature;
    const char* Member;
};

// Needs none of the fixture's services, because MemberName works on the text alone.
class MemberNames : public testing::TestWithParam<MemberCase>
{
};

// Return type, namespaces, class and arguments are all dropped: "void
// Ostrel::Game::SaveRoot::Load(int32_t)" gives "Load". A text that has none of these, such as
// "Update", comes back whole.
TEST_P(MemberNames, AreTheLastNameBeforeTheArguments)
{
    EXPECT_EQ(Analytics::MemberName(GetParam().Signature), GetParam().Member);
}

INSTANTIATE_TEST_SUITE_P(Signatures, MemberNames,
                         testing::Values(MemberCase{"Method", "void Ostrel::Game::SaveRoot::Load(int32_t)",
                                                    "Load"},
                                         MemberCase{"FreeFunction", "int main()", "main"},
                                         MemberCase{"NoReturnType", "Ns::Type::Type()", "Type"},
                                         MemberCase{"Plain", "Update", "Update"}),
                         [](const testing::TestParamInfo<MemberCase>& info)
                         { return std::string(info.param.Label); });

// A service whose sending of an exception report raises an engine exception of its own, or fails.
class TroubledService final : public Engine::IAnalyticsService
{
public:
    void SetSessionTimeoutDuration(int64_t) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::optional<std::string_view>) override {}
    void LogEvent(std::string_view name, std::span<const Engine::AnalyticsParameter> parameters) override
    {
        if (Throw)
        {
            // Cleared before the throw, so that exactly one send fails and the next one goes
            // through.
            Throw = false;
            throw std::runtime_error("service down");
        }
        // Logs from within the send, which leads back into the reporting code when the log hook is
        // connected. The outer event is recorded after that, so Inner shows whether the nested one
        // got through.
        if (name == "game_exception")
            Engine::Debug::LogException("inside the report");
        Inner.LogEvent(name, parameters);
    }

    bool Throw = false;
    // Keeps the events that got past the trouble above; the tests look here, since this service
    // takes the place of the fixture's own.
    Engine::MemoryAnalytics Inner;
};

// The log hook is connected here, so the exception logged inside the send returns to the reports
// while the first is still under way. It has to be dropped, or Inner would hold a second
// game_exception.
TEST_F(ErrorReporting, AReportRaisedInsideAReportIsDropped)
{
    auto service = std::make_shared<TroubledService>();
    Engine::AnalyticsService::Install(service);
    Analytics::Initialize("user");
    Engine::Debug::LogException("outer");
    EXPECT_EQ(service->Inner.EventsNamed("game_exception").size(), 1u);
    EXPECT_EQ(service->Inner.EventsNamed("game_exception").at(0).Find("reason")->Text, "outer");
}

// An exception thrown by the service must not reach the code that reports. It is turned into a
// warning, and the state that marks a report as under way must be released, or the second report
// would be dropped as a nested one.
TEST_F(ErrorReporting, AFailingSendBecomesOneWarningAndTheNextReportWorks)
{
    auto service = std::make_shared<TroubledService>();
    Engine::AnalyticsService::Install(service);
    std::vector<std::string> warnings;
    const int32_t handle = Engine::Debug::Subscribe(
        [&warnings](Engine::LogType type, std::string_view line)
        {
            if (type == Engine::LogType::Warning)
                warnings.emplace_back(line);
        });
    service->Throw = true;
    Analytics::ExceptionRaised(std::string_view("first"), std::nullopt, false, false);
    // The subscriber holds a reference to the local list, so it is removed before the list can go
    // out of scope.
    Engine::Debug::Unsubscribe(handle);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("!!! Exception: service down"));
    // A different message, because a repeat of "first" could be held back as already reported.
    Analytics::ExceptionRaised(std::string_view("second"), std::nullopt, false, false);
    EXPECT_EQ(service->Inner.EventsNamed("game_exception").size(), 1u);
}

// The log line comes from a thread that has ended before anything is checked. The event still
// waits for the main thread's next frame, while the crash reporter has the text already.
TEST_F(ErrorReporting, AnErrorFromAnotherThreadArrivesOnTheMainThread)
{
    Analytics::Initialize("user");
    std::thread watchdog([] { Engine::Debug::LogError("ANR detected: 11000 "); });
    watchdog.join();
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
    // Kept by the crash reporter at once, in case the process ends first.
    EXPECT_THAT(m_Crashes->Lines(), ElementsAre(HasSubstr("ANR detected: 11000")));

    Frame();
    const std::vector<Engine::RecordedEvent> errors = EventsNamed("game_error");
    ASSERT_EQ(errors.size(), 1u);
    // The thread recorded with the event is the one that called the service, here the thread of
    // the test.
    EXPECT_EQ(errors[0].Thread, std::this_thread::get_id());
    EXPECT_EQ(errors[0].Find("value")->Text, "ANR detected: 11000 ");
    EXPECT_EQ(errors[0].Find("value3")->Text, "EngineLogHandler");
}

// A watchdog clock on which every pause is over at once.
class InstantClock final : public Ostrel::Shared::WorkerClock
{
public:
    void Sleep(std::condition_variable&, std::unique_lock<std::mutex>&, int32_t,
               const std::function<bool()>&) override
    {
    }
};

// Follows a stall from the watchdog to the event. With a tick of 1000 and a maximum of 10000,
// 11000 is the first multiple of the tick above the maximum, hence the number in the text. The
// clock does not wait, so the test takes no real seconds.
TEST_F(ErrorReporting, TheStallWatchdogsReportIsSentOnTheMainThread)
{
    auto bridge = std::make_shared<TestSupport::FakeAndroidBridge>(); // the UI thread never answers
    Engine::AndroidBridge::Install(bridge);
    std::atomic<bool> crashed{false};
    // Replaces the forced crash, which would otherwise end the test process. The flag is atomic
    // because the watchdog's thread sets it while this one reads it.
    Engine::ForcedCrash::SetHandler([&crashed] { crashed.store(true); });
    Analytics::Initialize("user");
    // The watchdog takes its values from the remote configuration (defaults here: 1000, 10000).
    Ostrel::Plugins::ANRCrasher::Init(
        Ostrel::Game::RemoteConfig::ANR_TickTime(), Ostrel::Game::RemoteConfig::ANR_MaxTime(),
        Ostrel::Game::RemoteConfig::ANR_UseSystemExit(), std::make_shared<InstantClock>());
    Ostrel::Plugins::ANRCrasher::Start();
    ASSERT_TRUE(TestSupport::Eventually([&crashed] { return crashed.load(); }));
    // The watchdog is ended before the handler is taken out, and both happen while the flag the
    // handler refers to still exists.
    Ostrel::Plugins::ANRCrasher::Done();
    Engine::ForcedCrash::Reset();
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
    // Here the crash handler returns, so the watchdog may report again before it ends.
    const std::vector<std::string> notes = m_Crashes->Lines();
    ASSERT_FALSE(notes.empty());
    EXPECT_THAT(notes[0], HasSubstr("ANR detected: 11000"));

    Frame();
    const std::vector<Engine::RecordedEvent> errors = EventsNamed("game_error");
    // Each note of the crash reporter has to turn into one event, however many times the watchdog
    // reported.
    ASSERT_EQ(errors.size(), notes.size());
    EXPECT_THAT(errors[0].Find("value")->Text, HasSubstr("ANR detected: 11000 "));
    for (const Engine::RecordedEvent& error : errors)
        EXPECT_EQ(error.Thread, std::this_thread::get_id());
}

// Four workers log five errors and raise five exceptions each, while the main thread reports five
// errors. That makes 20 + 5 = 25 errors, all within the cap of 30 with 5 left, and 20 exceptions,
// of which the cap lets 10 through. Lost or doubled counts would change these sums.
TEST_F(ErrorReporting, ManyThreadsReportingAtOnceTouchNothingTwice)
{
    Analytics::Initialize("user");
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < 4; ++t)
        threads.emplace_back(
            [t]
            {
                for (int32_t i = 0; i < 5; ++i)
                {
                    Engine::Debug::LogError("worker " + std::to_string(t) + " error " + std::to_string(i));
                    const std::string message =
                        "worker " + std::to_string(t) + " exception " + std::to_string(i);
                    Analytics::ExceptionRaised(std::string_view(message), std::nullopt, false, false);
                }
            });
    for (int32_t i = 0; i < 5; ++i)
        Analytics::LogError("main " + std::to_string(i));
    // The main thread joins first, so that the frame below finds all reports of the workers
    // waiting.
    for (std::thread& thread : threads)
        thread.join();
    Frame();
    EXPECT_EQ(EventsNamed("game_error").size(), 25u);
    EXPECT_EQ(EventsNamed("game_exception").size(), 10u);
    EXPECT_EQ(Analytics::RemainingReports().Errors, 5);
}

// An exception type of the game's own, not a standard one.
struct SaveCorrupted
{
    // Has no base class and no message, so a report can identify this exception by its type name
    // alone.
    int32_t Slot = 3;
};

// Derives from a standard exception: it has a message through what(), but its type must still be
// reported as its own and not as std::runtime_error.
class OwnError : public std::runtime_error
{
public:
    OwnError() : std::runtime_error("own error") {}
};

// Each exception goes two ways: to the crash reporter with type and message, and to analytics as a
// game_exception. A null exception pointer is ignored on both, so four calls give three records.
TEST_F(ErrorReporting, EveryUnhandledExceptionIsReportedWhateverItsType)
{
    Analytics::Initialize("user");
    ExceptionLogger::UnresolvedExceptionHandler(std::make_exception_ptr(std::runtime_error("plain")), false);
    ExceptionLogger::UnresolvedExceptionHandler(std::make_exception_ptr(OwnError()), false);
    ExceptionLogger::UnresolvedExceptionHandler(std::make_exception_ptr(SaveCorrupted{}), true);
    ExceptionLogger::UnresolvedExceptionHandler(nullptr, false);

    const auto exceptions = m_Crashes->Exceptions();
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_EQ(exceptions[0].Type, "std::runtime_error");
    EXPECT_THAT(exceptions[1].Type, HasSubstr("OwnError"));
    EXPECT_EQ(exceptions[1].Message, "own error");
    EXPECT_THAT(exceptions[2].Type, HasSubstr("SaveCorrupted"));
    EXPECT_THAT(m_Crashes->Lines(),
                ElementsAre("Unhandled exception", "Unhandled exception", "Unhandled exception"));

    const std::vector<Engine::RecordedEvent> events = EventsNamed("game_exception");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Find("reason")->Text, "plain");
    EXPECT_EQ(events[1].Find("reason")->Text, "own error");
    // Without a message, the reason in the event falls back on the type's name.
    EXPECT_THAT(events[2].Find("reason")->Text, HasSubstr("SaveCorrupted"));
    // The handler's second argument, which was true for this exception alone.
    EXPECT_EQ(events[2].Find("final")->Text, "true");
    for (const Engine::RecordedEvent& event : events)
        EXPECT_EQ(event.Find("engine_error")->Text, "false");
}

// An exception that leaves a thread's function ends the process through std::terminate, so the
// handler has to write its report during that end. GoogleTest runs suites whose names end in
// DeathTest before the others, when few threads exist.
TEST(UnhandledExceptionDeathTest, AThreadThatEndsTheProcessLeavesItsCrashReportInTheRunLog)
{
    // Created outside the dying block, so the folder belongs to the parent process and is still
    // there to be read afterwards.
    TestSupport::TempDir folder;
    // The block runs in a child process, so the crash reporter and the handler installed in it do
    // not affect the tests that follow.
    EXPECT_DEATH(
        {
            auto log = std::make_shared<Engine::JsonLinesLog>(Engine::JsonLinesLog::Options{folder.Path()});
            Engine::CrashReporter::Install(std::make_shared<Engine::LocalCrashReporter>(log));
            ExceptionLogger::Register();
            std::thread([] { throw std::logic_error("escaped the worker"); }).join();
        },
        "");
    std::string text;
    // Reads whatever files the log made, so the test does not depend on their names. A file that
    // cannot be read adds nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        text += Engine::AtomicFile::ReadAll(entry.path()).value_or("");
    EXPECT_THAT(
        text,
        HasSubstr("\"kind\":\"crash_log\",\"name\":\"\",\"params\":[[\"message\",\"Unhandled exception\"]]"));
    // The record of the exception itself, with its type as the name; the plain line checked above
    // is a separate record.
    EXPECT_THAT(text, HasSubstr("\"kind\":\"crash_exception\",\"name\":\"std::logic_error\""));
    EXPECT_THAT(text, HasSubstr("escaped the worker"));
}

} // namespace
