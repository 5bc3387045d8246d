/*
 * Turns analytics and crash calls into JSON lines on disk through two batches that change places.
 * Append fills m_Pending under m_Mutex; the writer thread swaps it with m_Writing, releases the
 * mutex and then formats and writes the records. The file handle, its byte count and the
 * failed-open flag belong to the writer until it is joined and are used without the lock, while
 * the counters and m_CurrentFile are shared and need it. ForThisRun hands out one shared log, and
 * the two local services build parameters and pass them to Append.
 */
#include "engine/Platform/JsonLinesLog.h"

#include "Shared/Json/Document.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <system_error>
#include <unistd.h>

namespace Engine
{

namespace Json = Ostrel::Shared::Json;
namespace
{

using Clock = std::chrono::system_clock;

int64_t UnixMillisNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::tm UtcTime(int64_t unixMillis)
{
    // Division rounds towards zero, so times before 1970 need one second less: -1 ms gives second
    // -1, and the millisecond part in AppendUtcTime gives 999, together 23:59:59.999.
    const std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000 - (unixMillis % 1000 < 0 ? 1 : 0));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

void AppendTwoDigits(std::string& out, int32_t value)
{
    out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// "2024-05-01T18:30:12.345Z"
void AppendUtcTime(std::string& out, int64_t unixMillis)
{
    const std::tm parts = UtcTime(unixMillis);
    Json::Document::AppendInteger(out, parts.tm_year + 1900);
    out.push_back('-');
    AppendTwoDigits(out, parts.tm_mon + 1);
    out.push_back('-');
    AppendTwoDigits(out, parts.tm_mday);
    out.push_back('T');
    AppendTwoDigits(out, parts.tm_hour);
    out.push_back(':');
    AppendTwoDigits(out, parts.tm_min);
    out.push_back(':');
    AppendTwoDigits(out, parts.tm_sec);
    out.push_back('.');
    const int32_t millis = static_cast<int32_t>(((unixMillis % 1000) + 1000) % 1000);
    out.push_back(static_cast<char>('0' + millis / 100));
    AppendTwoDigits(out, millis % 100);
    out.push_back('Z');
}

// "run-20240501-183012-4242": sorts by start time.
std::string RunName()
{
    const std::tm parts = UtcTime(UnixMillisNow());
    std::string name = "run-";
    Json::Document::AppendInteger(name, parts.tm_year + 1900);
    AppendTwoDigits(name, parts.tm_mon + 1);
    AppendTwoDigits(name, parts.tm_mday);
    name.push_back('-');
    AppendTwoDigits(name, parts.tm_hour);
    AppendTwoDigits(name, parts.tm_min);
    AppendTwoDigits(name, parts.tm_sec);
    name.push_back('-');
    Json::Document::AppendInteger(name, static_cast<int64_t>(::getpid()));
    return name;
}

constexpr std::string_view Extension = ".jsonl";

// The run a log file belongs to: "run-...-pid" of "run-...-pid.jsonl" or "run-...-pid.jsonl.1".
std::string RunOf(const std::string& fileName)
{
    if (!fileName.starts_with("run-"))
        return {};
    const size_t at = fileName.find(Extension);
    if (at == std::string::npos)
        return {};
    const std::string rest = fileName.substr(at);
    // Names with any other ending give an empty result, and PruneOldRuns then leaves those files
    // alone.
    if (rest != Extension && rest != std::string(Extension) + ".1")
        return {};
    return fileName.substr(0, at);
}

std::mutex& ThisRunMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Read and replaced only with ThisRunMutex held.
std::shared_ptr<JsonLinesLog>& ThisRunSlot()
{
    static std::shared_ptr<JsonLinesLog> log;
    return log;
}

} // namespace

JsonLinesLog::JsonLinesLog(Options options) : m_Options(std::move(options)), m_RunName(RunName())
{
    m_Pending.Records.reserve(std::min<size_t>(m_Options.QueueCapacity, 256));
    m_Thread = std::thread([this] { WriterLoop(); });
}

JsonLinesLog::~JsonLinesLog()
{
    {
        // m_Stop is set under the mutex, so the writer cannot test its wait condition just before
        // the change and then miss the notify.
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable())
        m_Thread.join();
    if (m_File != nullptr)
        std::fclose(m_File);
}

bool JsonLinesLog::Append(std::string_view kind, std::string_view name,
                          std::span<const AnalyticsParameter> parameters)
{
    // Taken before the lock, so records of two threads can stand in the file slightly out of time
    // order.
    const int64_t now = UnixMillisNow();
    const size_t wakeAt = std::max<size_t>(1, m_Options.QueueCapacity / 4);
    bool wake = false;
    {
        std::lock_guard lock(m_Mutex);
        Batch& batch = m_Pending;
        // Count is the number of live records, Records the slots made so far. A new slot is needed
        // only when all are in use, so the capacity is tested only here: with 4096 live records at
        // the default capacity, the next one is dropped and counted.
        if (batch.Count == batch.Records.size())
        {
            if (m_Stop || batch.Records.size() >= m_Options.QueueCapacity)
            {
                ++m_Counters.Dropped;
                return false;
            }
            batch.Records.emplace_back();
        }
        Record& record = batch.Records[batch.Count++];
        record.UnixMillis = now;
        record.Kind.assign(kind);
        record.Name.assign(name);
        // Grows but never shrinks, so the slot keeps its parameter objects for reuse;
        // ParameterCount tells the writer how many of them belong to this record.
        if (record.Parameters.size() < parameters.size())
            record.Parameters.resize(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i)
            record.Parameters[i].Assign(parameters[i]);
        record.ParameterCount = parameters.size();
        ++m_Counters.Appended;
        // Equality gives one notify per batch, at the record that reaches the mark (the 1024th for
        // a capacity of 4096), not one for each record after it.
        wake = batch.Count == wakeAt;
    }
    if (wake)
        m_Wake.notify_one();
    return true;
}

bool JsonLinesLog::Flush(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    // Records appended during the wait are not waited for. Lost records count as done: with 10
    // appended, 7 written and 3 lost the call returns true at once instead of running into the
    // time-out.
    const uint64_t target = m_Counters.Appended;
    ++m_FlushWaiters;
    m_Wake.notify_one();
    const bool done =
        m_Written.wait_for(lock, timeout, [&] { return m_Counters.Written + m_Counters.Lost >= target; });
    --m_FlushWaiters;
    return done;
}

JsonLinesLog::Counters JsonLinesLog::GetCounters() const
{
    std::lock_guard lock(m_Mutex);
    return m_Counters;
}

std::filesystem::path JsonLinesLog::CurrentFile() const
{
    std::lock_guard lock(m_Mutex);
    return m_CurrentFile;
}

void JsonLinesLog::WriterLoop()
{
    const size_t wakeAt = std::max<size_t>(1, m_Options.QueueCapacity / 4);
    std::unique_lock lock(m_Mutex);
    while (true)
    {
        // The condition only shortens the wait. On a time-out the loop goes on as well, so a few
        // records below the mark are written after one WakeInterval.
        m_Wake.wait_for(lock, m_Options.WakeInterval,
                        [&] {
                            return m_Stop ||
                                   (m_Pending.Count > 0 && (m_FlushWaiters > 0 || m_Pending.Count >= wakeAt));
                        });
        if (m_Pending.Count == 0)
        {
            // m_Stop ends the loop only with nothing pending, so records queued before the
            // destructor ran are still written.
            if (m_Stop)
                break;
            continue;
        }
        // The swap takes constant time under the lock and gives Append the emptied batch with its
        // old slots.
        std::swap(m_Pending, m_Writing);
        // WriteBatch and EnsureFile lock m_Mutex themselves, so calling them with it held would
        // deadlock.
        lock.unlock();
        WriteBatch(m_Writing);
        lock.lock();
        m_Writing.Count = 0;
        m_Written.notify_all();
    }
}

void JsonLinesLog::WriteBatch(Batch& batch)
{
    uint64_t written = 0;
    uint64_t lost = 0;
    for (size_t i = 0; i < batch.Count; ++i)
    {
        const Record& record = batch.Records[i];
        m_Views.clear();
        for (size_t k = 0; k < record.ParameterCount; ++k)
            m_Views.push_back(record.Parameters[k].View());
        m_Line.clear();
        FormatRecord(m_Line, record.UnixMillis, record.Kind, record.Name, m_Views);
        m_Line.push_back('\n');
        if (!EnsureFile())
        {
            ++lost;
            continue;
        }
        if (std::fwrite(m_Line.data(), 1, m_Line.size(), m_File) != m_Line.size())
        {
            ++lost;
            continue;
        }
        ++written;
        m_FileBytes += m_Line.size();
        // Tested after the write, so a line is not divided between two files: with a limit of 100
        // and 90 bytes written, a line of 30 still goes in and the file is moved at 120.
        if (m_FileBytes >= m_Options.MaxFileBytes)
            RotateFile();
    }
    // Comes before the counters go up, so a Flush waiting on them returns true only after this
    // point.
    if (m_File != nullptr)
        std::fflush(m_File);
    std::lock_guard lock(m_Mutex);
    m_Counters.Written += written;
    m_Counters.Lost += lost;
}

bool JsonLinesLog::EnsureFile()
{
    if (m_File != nullptr)
        return true;
    // One failed open is final for this log: there is one warning, and every later record counts
    // as lost.
    if (m_OpenFailed)
        return false;
    std::error_code error;
    std::filesystem::create_directories(m_Options.Folder, error);
    // Runs at each open, so also after a rotation; files of this run are left out of the count.
    PruneOldRuns();
    const std::filesystem::path path = m_Options.Folder / (m_RunName + std::string(Extension));
    m_File = std::fopen(path.c_str(), "ab");
    if (m_File == nullptr)
    {
        m_OpenFailed = true;
        Debug::LogWarning("Analytics log: cannot open '" + path.string() +
                          "'; records of this run are not kept");
        return false;
    }
    m_FileBytes = 0;
    std::lock_guard lock(m_Mutex);
    m_CurrentFile = path;
    return true;
}

void JsonLinesLog::RotateFile()
{
    std::fclose(m_File);
    // The null handle makes EnsureFile open a new file under the same name for the next record.
    m_File = nullptr;
    const std::filesystem::path path = m_Options.Folder / (m_RunName + std::string(Extension));
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".1", error);
}

void JsonLinesLog::PruneOldRuns()
{
    std::error_code error;
    // Groups a run's file with its .1 file, so that both go together. The map sorts by name, which
    // begins with the UTC start time, so begin() is the oldest run.
    std::map<std::string, std::vector<std::filesystem::path>> runs;
    for (std::filesystem::directory_iterator it(m_Options.Folder, error), end; !error && it != end;
         it.increment(error))
    {
        const std::string run = RunOf(it->path().filename().string());
        if (!run.empty() && run != m_RunName)
            runs[run].push_back(it->path());
    }
    // The new run counts as one of the kept runs.
    const size_t keep = static_cast<size_t>(std::max(m_Options.MaxRunFiles - 1, 0));
    // With MaxRunFiles 8, seven other runs are kept; if nine are found, the two oldest go.
    while (runs.size() > keep)
    {
        for (const std::filesystem::path& file : runs.begin()->second)
            std::filesystem::remove(file, error);
        runs.erase(runs.begin());
    }
}

// Appends without clearing out. Parameters are written as a list of pairs, so their order and
// repeated names survive: "params":[["level",3],["note",null]].
void JsonLinesLog::FormatRecord(std::string& out, int64_t unixMillis, std::string_view kind,
                                std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    out.append("{\"time\":\"");
    AppendUtcTime(out, unixMillis);
    out.append("\",\"kind\":");
    Json::Document::AppendString(out, kind);
    out.append(",\"name\":");
    Json::Document::AppendString(out, name);
    out.append(",\"params\":[");
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const AnalyticsParameter& p = parameters[i];
        if (i > 0)
            out.push_back(',');
        out.push_back('[');
        Json::Document::AppendString(out, p.Name);
        out.push_back(',');
        switch (p.Type)
        {
        case AnalyticsParameter::Kind::Null:
            out.append("null");
            break;
        case AnalyticsParameter::Kind::Text:
            Json::Document::AppendString(out, p.Text);
            break;
        case AnalyticsParameter::Kind::Integer:
            Json::Document::AppendInteger(out, p.Integer);
            break;
        case AnalyticsParameter::Kind::Double:
            Json::Document::AppendDouble(out, p.Double);
            break;
        }
        out.push_back(']');
    }
    out.append("]}");
}

namespace
{
// At the end of the process the run's log is never destroyed (a report may come while static
// objects go away), so what it still holds is written out here.
void FlushThisRunAtExit()
{
    std::shared_ptr<JsonLinesLog> log;
    {
        std::lock_guard lock(ThisRunMutex());
        log = ThisRunSlot();
    }
    if (log)
        log->Flush();
}
} // namespace

std::shared_ptr<JsonLinesLog> JsonLinesLog::ForThisRun()
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(&FlushThisRunAtExit); });
    std::lock_guard lock(ThisRunMutex());
    std::shared_ptr<JsonLinesLog>& log = ThisRunSlot();
    // Made with the mutex held, so two first callers get the same log. Only Folder is set; the
    // other options keep their defaults.
    if (!log)
        log = std::make_shared<JsonLinesLog>(Options{Paths::PersistentDataPath() / "Analytics"});
    return log;
}

void JsonLinesLog::ResetForThisRun()
{
    std::shared_ptr<JsonLinesLog> old;
    {
        std::lock_guard lock(ThisRunMutex());
        // The empty slot makes the next ForThisRun build a new log. Services that still hold the
        // old one keep it alive and go on writing to it; its destructor, which joins the writer,
        // runs when the last owner lets go.
        old = std::move(ThisRunSlot());
    }
    // Written out and ended outside the lock.
    old.reset();
}

// ---- the local services ------------------------------------------------------------------------

void LocalAnalytics::SetSessionTimeoutDuration(int64_t milliseconds)
{
    const AnalyticsParameter value = AnalyticsParameter::OfInteger("milliseconds", milliseconds);
    // The result of Append is ignored, here and in the other calls below, so a dropped record
    // shows only in the Dropped counter.
    m_Log->Append("session_timeout", "", std::span(&value, 1));
}

void LocalAnalytics::SetUserId(std::string_view userId)
{
    const AnalyticsParameter value = AnalyticsParameter::OfText("user_id", userId);
    m_Log->Append("user_id", "", std::span(&value, 1));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::optional<std::string_view> value)
{
    const AnalyticsParameter parameter = AnalyticsParameter::OfNullableText("value", value);
    m_Log->Append("user_property", name, std::span(&parameter, 1));
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    m_Log->Append("event", name, parameters);
}

void LocalCrashReporter::SetUserId(std::string_view userId)
{
    const AnalyticsParameter value = AnalyticsParameter::OfText("user_id", userId);
    m_Log->Append("crash_user_id", "", std::span(&value, 1));
}

void LocalCrashReporter::Log(std::string_view message)
{
    const AnalyticsParameter value = AnalyticsParameter::OfText("message", message);
    m_Log->Append("crash_log", "", std::span(&value, 1));
}

void LocalCrashReporter::LogException(std::string_view type, std::string_view message,
                                      std::string_view stackTrace)
{
    const AnalyticsParameter values[] = {AnalyticsParameter::OfText("message", message),
                                         AnalyticsParameter::OfText("stack_trace", stackTrace)};
    // The exception type takes the place of the record's name.
    m_Log->Append("crash_exception", type, values);
}

} // namespace Engine
