#pragma once

#include "engine/Platform/AnalyticsService.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine
{

// A log of records, one JSON object per line, written by a thread of its own, so that the caller
// never waits on the disk:
//
//   {"time":"2024-05-01T18:30:12.345Z","kind":"event","name":"level_up","params":[["asset_id","DOCK.3"],...]}
//
// Append copies the record into a bounded queue and returns; when the queue is full the record is
// dropped and counted. The writer wakes every WakeInterval, or at once when the queue is a quarter
// full or a Flush waits. Each run writes its own file "<run>.jsonl" in Folder (run = UTC start time
// and process id); a file that reaches MaxFileBytes is moved to "<run>.jsonl.1" (replacing the
// previous one) and a new one begins, so one run keeps at most twice that; of the run files only
// the MaxRunFiles newest stay. Safe to use from any thread.
class JsonLinesLog
{
public:
    struct Options
    {
        std::filesystem::path Folder;
        size_t MaxFileBytes = 2u << 20;
        int32_t MaxRunFiles = 8;
        size_t QueueCapacity = 4096;
        std::chrono::milliseconds WakeInterval{50};
    };

    // Counts since construction.
    struct Counters
    {
        uint64_t Appended = 0;
        uint64_t Dropped = 0;
        uint64_t Written = 0;
        // Records that could not be written (the file could not be opened or written).
        uint64_t Lost = 0;
    };

    explicit JsonLinesLog(Options options);
    // Writes out what is queued, then ends the writer.
    ~JsonLinesLog();
    JsonLinesLog(const JsonLinesLog&) = delete;
    JsonLinesLog& operator=(const JsonLinesLog&) = delete;

    // Queues one record; false when it was dropped because the queue is full.
    bool Append(std::string_view kind, std::string_view name, std::span<const AnalyticsParameter> parameters);
    // Waits until the records appended before the call are written, at most timeout.
    bool Flush(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    Counters GetCounters() const;
    // The file the writer writes now (empty before the first write).
    std::filesystem::path CurrentFile() const;
    const Options& GetOptions() const { return m_Options; }

    // The log of this run in "<persistent data folder>/Analytics", made on first use and shared by
    // the local analytics service and crash reporter until ResetForThisRun.
    static std::shared_ptr<JsonLinesLog> ForThisRun();
    static void ResetForThisRun();

    // One record as JSON text (without the line end); the time is in milliseconds since 1970.
    static void FormatRecord(std::string& out, int64_t unixMillis, std::string_view kind,
                             std::string_view name, std::span<const AnalyticsParameter> parameters);

private:
    // Reused from batch to batch, so a warm queue copies without allocating.
    struct Record
    {
        int64_t UnixMillis = 0;
        std::string Kind;
        std::string Name;
        std::vector<RecordedParameter> Parameters;
        size_t ParameterCount = 0;
    };

    struct Batch
    {
        std::vector<Record> Records;
        size_t Count = 0;
    };

    void WriterLoop();
    void WriteBatch(Batch& batch);
    bool EnsureFile();
    void RotateFile();
    void PruneOldRuns();

    const Options m_Options;
    const std::string m_RunName;

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Written;
    Batch m_Pending;
    bool m_Stop = false;
    int32_t m_FlushWaiters = 0;
    Counters m_Counters;

    // The writer's own state.
    Batch m_Writing;
    std::FILE* m_File = nullptr;
    size_t m_FileBytes = 0;
    bool m_OpenFailed = false;
    std::filesystem::path m_CurrentFile;
    std::string m_Line;
    std::vector<AnalyticsParameter> m_Views;

    std::thread m_Thread;
};

// The local analytics service: every call becomes one record of the run's JSON-lines log (kinds
// "event", "user_id", "user_property", "session_timeout").
class LocalAnalytics final : public IAnalyticsService
{
public:
    explicit LocalAnalytics(std::shared_ptr<JsonLinesLog> log) : m_Log(std::move(log)) {}

    void SetSessionTimeoutDuration(int64_t milliseconds) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::optional<std::string_view> value) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void Flush() override { m_Log->Flush(); }

    JsonLinesLog& Log() const { return *m_Log; }

private:
    std::shared_ptr<JsonLinesLog> m_Log;
};

// The local crash reporter: records of kinds "crash_user_id", "crash_log" and "crash_exception"
// in the run's JSON-lines log.
class LocalCrashReporter final : public ICrashReporter
{
public:
    explicit LocalCrashReporter(std::shared_ptr<JsonLinesLog> log) : m_Log(std::move(log)) {}

    void SetUserId(std::string_view userId) override;
    void Log(std::string_view message) override;
    void LogException(std::string_view type, std::string_view message, std::string_view stackTrace) override;
    void Flush() override { m_Log->Flush(); }

private:
    std::shared_ptr<JsonLinesLog> m_Log;
};

} // namespace Engine
