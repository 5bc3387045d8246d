#pragma once

#include "engine/Platform/BackgroundWorker.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

// Where a configuration value comes from.
enum class ConfigValueSource
{
    // No value at all: the key is unknown.
    StaticValue,
    // A default set in the service itself.
    DefaultValue,
    // Fetched from the configuration source and activated.
    RemoteValue,
};

// A value read as a type it does not have ("maybe" as a boolean, "1.5" as an integer).
class ConfigValueFormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One configuration value: its source and its text, with typed readings.
class ConfigValue
{
public:
    ConfigValue() = default;
    ConfigValue(ConfigValueSource source, std::string text) : m_Source(source), m_Text(std::move(text)) {}

    ConfigValueSource Source() const { return m_Source; }
    const std::string& StringValue() const { return m_Text; }
    // "true", "t", "yes", "y", "on", "1" read as true; "false", "f", "no", "n", "off", "0" and ""
    // as false (letters in any case); anything else throws ConfigValueFormatException.
    bool BooleanValue() const;
    // A whole decimal number within 64 bits, else ConfigValueFormatException.
    int64_t LongValue() const;

private:
    ConfigValueSource m_Source = ConfigValueSource::StaticValue;
    std::string m_Text;
};

struct ConfigSettings
{
    uint64_t FetchTimeoutInMilliseconds = 60000;
    uint64_t MinimumFetchIntervalInMilliseconds = 43200000;
};

// The remote configuration service. The asynchronous calls answer through their completion, on
// the main thread (through the main-thread queue), with nullptr on success or the failure.
class IRemoteConfigService
{
public:
    using Completion = std::function<void(std::exception_ptr failure)>;

    virtual ~IRemoteConfigService() = default;

    virtual void SetConfigSettingsAsync(const ConfigSettings& settings, Completion completion) = 0;
    // Fetches the values (or takes the cached fetch when the last one is younger than the minimum
    // fetch interval) and makes them the active ones.
    virtual void FetchAndActivateAsync(Completion completion) = 0;
    // The active value of a key. Main thread.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

// The desktop's configuration source: an optional JSON file of keys to plain values
// ({"notify_enabled": false, "anr_checker_interval": 2000}); every key present in it counts as a
// remote value. Activation keeps the values in a second file, so the values of the last
// activation apply from the start of the next run (once the settings are accepted) even before
// its own fetch. File work runs on a background thread; completions come on the main thread. A
// missing source file means that no key is set remotely; an unreadable or malformed one fails the
// fetch with a message naming the file and the fault, and the active values stay.
class LocalRemoteConfig final : public IRemoteConfigService
{
public:
    struct Options
    {
        std::filesystem::path SourceFile;
        std::filesystem::path ActivatedFile;
    };

    explicit LocalRemoteConfig(Options options);
    ~LocalRemoteConfig() override;

    void SetConfigSettingsAsync(const ConfigSettings& settings, Completion completion) override;
    void FetchAndActivateAsync(Completion completion) override;
    ConfigValue GetValue(std::string_view key) const override;

    ConfigSettings Settings() const;
    // Waits until the background file work posted so far is done (tests).
    void Flush() { m_Worker->Flush(); }

    // "<persistent data folder>/RemoteConfig.json", or the file named by the environment
    // variable MARIGOLD_REMOTE_CONFIG; the activation is kept in "RemoteConfig.activated.json" in
    // the persistent data folder.
    static Options DefaultOptions();

private:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // Reads a file of plain values; nullopt when it is absent, throws when it is damaged.
    static std::optional<Values> ReadValues(const std::filesystem::path& file);
    using FileStamp = std::pair<std::filesystem::file_time_type, uintmax_t>;
    static std::optional<FileStamp> Stamp(const std::filesystem::path& file);
    static void Complete(Completion completion, std::exception_ptr failure);

    const Options m_Options;
    mutable std::mutex m_Mutex;
    ConfigSettings m_Settings;
    Values m_Active;
    bool m_ActivatedLoaded = false;
    // The last fetch of this run: when (steady clock, ms) and the source file's stamp then.
    std::optional<int64_t> m_LastFetchMs;
    std::optional<FileStamp> m_LastFetchStamp;
    Values m_LastFetched;
    std::unique_ptr<BackgroundWorker> m_Worker;
};

// The installed remote configuration service; without one, a LocalRemoteConfig with its default
// options, made on first use. Safe to read from any thread.
class RemoteConfigService
{
public:
    static std::shared_ptr<IRemoteConfigService> Instance();
    static void Install(std::shared_ptr<IRemoteConfigService> service);
    static void Reset();
};

} // namespace Engine
