// Cost on the main thread of one analytics event with parameters and of one error report, each
// beside a plain formatted log line of the same text (the game's log front with the console echo
// off, so it formats and hands the line to the engine's log sink). The events go to the real local
// back end, the run's JSON-lines log, whose writer thread does the file work: the counter
// "main_thread_write_calls" is the number of write system calls the benchmark's own thread made
// while it ran (from /proc/thread-self/io), which stays 0 when no file work reaches the caller.
#include "Plugins/Analytics/Analytics.h"

#include "Shared/Log.h"
#include "Shared/StringFormat.h"
#include "Simulation/SimIdHelper.h"

#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/JsonLinesLog.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

using Ostrel::Game::Analytics;

// Records queued between two flushes: well below the queue's capacity, so nothing is dropped.
constexpr int64_t BATCH = 1024;
const int32_t DOCK_3 = SimIdHelper::GenerateDockID(1, 3);
const Ostrel::Game::UserInfo PLAYER{1.5e6, 250.0, 36000.0, 4200, 37};
constexpr std::string_view UID = "3f2a9c0d4b8e4f1aa7c2d9e05b6f1c3e";
constexpr std::string_view CAPTAIN = "Captain.Anna";
constexpr std::string_view REGION = "Port.01_Start";
constexpr std::string_view ERROR_TEXT = "UserDataComponent: document \"Quests\" is missing";

// Write system calls made by the calling thread so far.
int64_t ThreadWriteCalls()
{
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    int64_t value = 0;
    while (io >> key >> value)
    {
        if (key == "syscw:")
            return value;
    }
    return -1;
}

// The local back end in a fresh folder, the cloud services ready, a player with balances.
class Backend
{
public:
    Backend()
    {
        char pattern[] = "/tmp/marigold-bench-XXXXXX";
        m_Folder = mkdtemp(pattern);
        Engine::Debug::SetConsoleOutput(false);
        Engine::MainThreadQueue::BindToCurrentThread();
        m_Log = std::make_shared<Engine::JsonLinesLog>(Engine::JsonLinesLog::Options{m_Folder});
        Engine::AnalyticsService::Install(std::make_shared<Engine::LocalAnalytics>(m_Log));
        Analytics::SetReadinessProvider([] { return true; });
        Analytics::SetUserInfoProvider([] { return PLAYER; });
        Analytics::RegionActivated(REGION);
        Analytics::SetRemainingReports({INT32_MAX, INT32_MAX, INT32_MAX});
        m_Log->Flush();
    }
    ~Backend()
    {
        Analytics::Reset();
        Engine::AnalyticsService::Reset();
        m_Log.reset();
        std::filesystem::remove_all(m_Folder);
    }

    Engine::JsonLinesLog& Log() { return *m_Log; }

private:
    std::filesystem::path m_Folder;
    std::shared_ptr<Engine::JsonLinesLog> m_Log;
};

// Runs body once per iteration; every BATCH iterations the log is written out with the timer
// stopped, so that the queue never fills and the writer's work is not on the clock.
template <class Body>
void RunBatched(benchmark::State& state, Backend* backend, Body body)
{
    const int64_t writesBefore = ThreadWriteCalls();
    int64_t sent = 0;
    for (auto _ : state)
    {
        body();
        if (backend != nullptr && ++sent % BATCH == 0)
        {
            state.PauseTiming();
            backend->Log().Flush();
            state.ResumeTiming();
        }
    }
    // The flushes above wait on the writer; they make no write calls of their own.
    state.counters["main_thread_write_calls"] = static_cast<double>(ThreadWriteCalls() - writesBefore);
    if (backend != nullptr)
    {
        backend->Log().Flush();
        const Engine::JsonLinesLog::Counters counters = backend->Log().GetCounters();
        state.counters["dropped"] = static_cast<double>(counters.Dropped);
        state.counters["lost"] = static_cast<double>(counters.Lost);
    }
}

void BM_AnalyticsEvent_LevelUp(benchmark::State& state)
{
    Backend backend;
    int32_t level = 0;
    RunBatched(state, &backend, [&] { Analytics::ObjectLevelUp(DOCK_3, ++level % 500, CAPTAIN, false); });
}
BENCHMARK(BM_AnalyticsEvent_LevelUp);

// One formatted log line with the text of an event: its name, the seven common values and its own
// four, each with its name (ownFormat names the own four as {7} to {10}).
template <class A, class B, class C, class D>
void FormatLine(std::string& line, std::string_view eventName, std::string_view ownFormat, const A& a,
                const B& b, const C& c, const D& d)
{
    line.clear();
    line.append(eventName);
    Ostrel::Shared::AppendFormat(line,
                                 " event_uid={0} balance_soft={1} balance_hard={2} prestige={3} stars={4} "
                                 "game_time={5} game_region={6} ",
                                 UID, PLAYER.SoftCurrencyAmount, PLAYER.HardCurrencyAmount, PLAYER.Prestige,
                                 PLAYER.Stars, PLAYER.GameplayTime, REGION);
    Ostrel::Shared::AppendFormat(line, ownFormat, a, b, c, d);
}

void BM_LogLine_LevelUp(benchmark::State& state)
{
    Engine::Debug::SetConsoleOutput(false);
    int32_t level = 0;
    std::string line;
    RunBatched(state, nullptr,
               [&]
               {
                   FormatLine(line, "level_up",
                              "asset_type={0} asset_id={1} asset_level={2} asset_mamager={3}",
                              SimIdHelper::AssetType(DOCK_3), SimIdHelper::IDToString(DOCK_3), ++level % 500,
                              CAPTAIN);
                   Ostrel::Shared::Log::InfoAlways(std::string_view(line));
               });
}
BENCHMARK(BM_LogLine_LevelUp);

void BM_ErrorReport(benchmark::State& state)
{
    Backend backend;
    RunBatched(state, &backend,
               [] { Analytics::LogError(ERROR_TEXT, "src/User/Components/UserData.cpp", 120, "Load"); });
}
BENCHMARK(BM_ErrorReport);

void BM_LogLine_Error(benchmark::State& state)
{
    Engine::Debug::SetConsoleOutput(false);
    std::string line;
    RunBatched(state, nullptr,
               [&]
               {
                   FormatLine(line, "game_error", "value={0} value1={1} value2={2} value3={3}", ERROR_TEXT,
                              "src/User/Components/UserData.cpp", 120, "Load");
                   Ostrel::Shared::Log::ErrorAlways(std::string_view(line));
               });
}
BENCHMARK(BM_LogLine_Error);

} // namespace
