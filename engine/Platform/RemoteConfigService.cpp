/*
 * Serves configuration values read from a local JSON file. The asynchronous calls post jobs to a
 * background worker, which reads files without holding the mutex and then puts the results into
 * the shared members under it; GetValue searches the active values under the same lock. Values
 * kept by an earlier run become active only once SetConfigSettingsAsync has been called, and a
 * fetch replaces the active set as a whole, so a key gone from the source is gone afterwards too.
 * Results reach the caller through the main-thread queue.
 */
#include "engine/Platform/RemoteConfigService.h"

#include "Shared/Json/Document.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/ServiceSlot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <system_error>

namespace Engine
{

namespace Json = Ostrel::Shared::Json;
namespace
{

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Counts from the steady clock, so changing the system time neither expires nor prolongs a cached
// fetch. The number has no meaning in another run.
int64_t SteadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool ConfigValue::BooleanValue() const
{
    const std::string lower = Lower(m_Text);
    for (const char* yes : {"true", "t", "yes", "y", "on", "1"})
    {
        if (lower == yes)
            return true;
    }
    // The empty text counts as false, so an unknown key, which GetValue answers with "", reads as
    // false here, while LongValue throws for it.
    for (const char* no : {"false", "f", "no", "n", "off", "0", ""})
    {
        if (lower == no)
            return false;
    }
    throw ConfigValueFormatException("'" + m_Text + "' is not a boolean value");
}

int64_t ConfigValue::LongValue() const
{
    int64_t value = 0;
    const char* begin = m_Text.data();
    const char* end = begin + m_Text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // All the text must be consumed: "1.5" stops at the '.', so stop differs from end and it is
    // refused, as are a leading space or '+'. "9223372036854775808" is one past the largest value
    // and sets error.
    if (m_Text.empty() || error != std::errc() || stop != end)
        throw ConfigValueFormatException("'" + m_Text + "' is not a whole number within 64 bits");
    return value;
}

LocalRemoteConfig::LocalRemoteConfig(Options options)
    : m_Options(std::move(options)), m_Worker(std::make_unique<BackgroundWorker>())
{
}

LocalRemoteConfig::~LocalRemoteConfig()
{
    // The worker's jobs use the members: end it first.
    m_Worker.reset();
}

LocalRemoteConfig::Options LocalRemoteConfig::DefaultOptions()
{
    const std::filesystem::path folder = Paths::PersistentDataPath();
    Options options{folder / "RemoteConfig.json", folder / "RemoteConfig.activated.json"};
    // An empty variable counts as unset. Only the source file can be redirected; the activated
    // file stays in the persistent data folder.
    if (const char* file = std::getenv("MARIGOLD_REMOTE_CONFIG"); file != nullptr && *file != '\0')
        options.SourceFile = file;
    return options;
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadValues(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    const std::optional<std::string> text = AtomicFile::ReadAll(file);
    if (!text)
        throw std::runtime_error("Remote configuration file '" + file.string() + "' cannot be read");
    std::string fault;
    std::optional<Values> values = Json::Document::ParseFlatObject(*text, fault);
    if (!values)
        throw std::runtime_error("Remote configuration file '" + file.string() + "' is malformed: " + fault);
    return values;
}

std::optional<LocalRemoteConfig::FileStamp> LocalRemoteConfig::Stamp(const std::filesystem::path& file)
{
    // The size beside the time: two writes within one tick of the file system's clock share a
    // time, and a changed file must not be answered from the cache.
    std::error_code error;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    return FileStamp{time, size};
}

void LocalRemoteConfig::Complete(Completion completion, std::exception_ptr failure)
{
    if (!completion)
        return;
    // The exception_ptr shares ownership of the exception, which therefore outlives the worker's
    // catch block until the main thread has run the completion.
    MainThreadQueue::Post([completion = std::move(completion), failure] { completion(failure); });
}

void LocalRemoteConfig::SetConfigSettingsAsync(const ConfigSettings& settings, Completion completion)
{
    {
        std::lock_guard lock(m_Mutex);
        // Stored at once on the calling thread, not in the job below, so a fetch job that has yet
        // to read the interval already uses the new one.
        m_Settings = settings;
    }
    m_Worker->Post(
        [this, completion = std::move(completion)]() mutable
        {
            bool load = false;
            {
                std::lock_guard lock(m_Mutex);
                load = !m_ActivatedLoaded;
                // Set before the file is read, so the stored activation is loaded at most once per
                // object, even if that reading fails.
                m_ActivatedLoaded = true;
            }
            if (load)
            {
                try
                {
                    if (std::optional<Values> values = ReadValues(m_Options.ActivatedFile))
                    {
                        std::lock_guard lock(m_Mutex);
                        m_Active = std::move(*values);
                    }
                }
                catch (const std::exception& e)
                {
                    // A damaged store of the last activation: start from the defaults.
                    Debug::LogWarning(e.what());
                }
            }
            // Reports success even after a damaged store, since the settings themselves were
            // accepted.
            Complete(std::move(completion), nullptr);
        });
}

void LocalRemoteConfig::FetchAndActivateAsync(Completion completion)
{
    m_Worker->Post(
        [this, completion = std::move(completion)]() mutable
        {
            Values fetched;
            try
            {
                const int64_t now = SteadyMillis();
                // The stamp is taken before the file is read. If the file changes in between, the
                // older stamp is remembered, so the next fetch sees a difference and reads again.
                const std::optional<FileStamp> stamp = Stamp(m_Options.SourceFile);
                bool cached = false;
                {
                    std::lock_guard lock(m_Mutex);
                    // The limit keeps the unsigned setting from turning negative in the cast:
                    // UINT64_MAX would become -1 and no fetch would ever count as cached, whereas
                    // here it becomes INT64_MAX / 2.
                    const auto interval = static_cast<int64_t>(
                        std::min<uint64_t>(m_Settings.MinimumFetchIntervalInMilliseconds, INT64_MAX / 2));
                    // Both age and stamp must fit. With the default 43200000 ms (12 hours), a
                    // source file edited after one minute is still read anew because its stamp
                    // differs. An absent file has no stamp, and two missing stamps compare equal,
                    // so absence is cached as well.
                    cached = m_LastFetchMs && now - *m_LastFetchMs < interval && stamp == m_LastFetchStamp;
                    if (cached)
                        fetched = m_LastFetched;
                }
                if (!cached)
                {
                    // An absent source gives an empty set, which clears the remote keys on
                    // activation. A damaged one throws here, before the cache members are touched.
                    fetched = ReadValues(m_Options.SourceFile).value_or(Values{});
                    std::lock_guard lock(m_Mutex);
                    m_LastFetchMs = now;
                    m_LastFetchStamp = stamp;
                    m_LastFetched = fetched;
                }
            }
            catch (...)
            {
                Complete(std::move(completion), std::current_exception());
                return;
            }
            {
                std::lock_guard lock(m_Mutex);
                // Copied, not moved, because the same values are written to the activated file
                // below, outside the lock.
                m_Active = fetched;
            }
            // A failed write is only logged: the values are already active for this run, and the
            // completion still reports success.
            if (const std::string failure =
                    AtomicFile::Write(m_Options.ActivatedFile, Json::Document::WriteFlatObject(fetched));
                !failure.empty())
                Debug::LogWarning(
                    "Remote configuration: the activated values are not kept for the next run: " + failure);
            Complete(std::move(completion), nullptr);
        });
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const
{
    std::lock_guard lock(m_Mutex);
    for (const auto& [name, text] : m_Active)
    {
        // The text is copied into the result while the lock is held, so a fetch that replaces the
        // active values later does not affect it.
        if (name == key)
            return ConfigValue(ConfigValueSource::RemoteValue, text);
    }
    return ConfigValue(ConfigValueSource::StaticValue, "");
}

ConfigSettings LocalRemoteConfig::Settings() const
{
    std::lock_guard lock(m_Mutex);
    return m_Settings;
}

// ---- the installed service ---------------------------------------------------------------------

namespace
{
ServiceSlot<IRemoteConfigService>& TheSlot()
{
    // Allocated once and not deleted, so the slot can still be reached while other static objects
    // are being destroyed.
    static auto* slot = new ServiceSlot<IRemoteConfigService>(
        [] { return std::make_shared<LocalRemoteConfig>(LocalRemoteConfig::DefaultOptions()); });
    return *slot;
}
} // namespace

std::shared_ptr<IRemoteConfigService> RemoteConfigService::Instance()
{
    return TheSlot().Get();
}

void RemoteConfigService::Install(std::shared_ptr<IRemoteConfigService> service)
{
    TheSlot().Install(std::move(service));
}

void RemoteConfigService::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
