#include "Plugins/RemoteConfig/RemoteConfig.h"

#include "Plugins/Analytics/Analytics.h"

#include "Shared/Log.h"
#include "Utils/CloudServices.h"
#include "Utils/WaitFor.h"

#include "engine/Core/Time.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Ostrel::Game
{
namespace
{

// Reads the key with read (which throws when the value does not have the type); the default for
// a key not set remotely or a value of another type.
template <class T, class Read>
T ReadRemote(const Engine::IRemoteConfigService& service, std::string_view key, T defaultValue,
             const char* kind, Read read)
{
    const Engine::ConfigValue value = service.GetValue(key);
    if (value.Source() != Engine::ConfigValueSource::RemoteValue)
        return defaultValue;
    try
    {
        return read(value);
    }
    catch (const Engine::ConfigValueFormatException&)
    {
        Shared::Log::ErrorAlways("RemoteConfig: the value of \"" + std::string(key) + "\" is not " + kind +
                                 ": \"" + value.StringValue() + "\"; it stays as it is");
        return defaultValue;
    }
}

// Grows with every Reset, so that a task of an earlier run does nothing when it completes.
uint32_t g_Generation = 0;

void Fail(RemoteConfig::InitTask& task, std::exception_ptr failure)
{
    task.Exception = std::move(failure);
    task.IsCompleted = true;
}

// A completion that runs next after a success; a failure, or one thrown by next, ends the task as
// faulted. It does nothing once the configuration has been reset meanwhile.
Engine::IRemoteConfigService::Completion Then(std::shared_ptr<RemoteConfig::InitTask> task,
                                              std::function<void()> next)
{
    return [task = std::move(task), next = std::move(next),
            generation = g_Generation](std::exception_ptr failure)
    {
        if (generation != g_Generation)
            return;
        if (failure)
            return Fail(*task, failure);
        try
        {
            next();
        }
        catch (...)
        {
            Fail(*task, std::current_exception());
        }
    };
}

} // namespace

bool RemoteConfig::GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                            bool defaultValue)
{
    return ReadRemote(service, key, defaultValue, "a boolean",
                      [](const Engine::ConfigValue& value) { return value.BooleanValue(); });
}

int64_t RemoteConfig::GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                               int64_t defaultValue)
{
    return ReadRemote(service, key, defaultValue, "a whole number",
                      [](const Engine::ConfigValue& value) { return value.LongValue(); });
}

int32_t RemoteConfig::GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                               int32_t defaultValue)
{
    // Wraps like the two's-complement narrowing it stands for.
    return static_cast<int32_t>(GetValue(service, key, static_cast<int64_t>(defaultValue)));
}

void RemoteConfig::ActualizeConfigValues(const Engine::IRemoteConfigService& service)
{
    m_ShowBanner = GetValue(service, "show_banner", m_ShowBanner);
    m_ShowInterestial = GetValue(service, "show_interestial", m_ShowInterestial);
    m_ANR_Crasher = GetValue(service, "anr_checker_enabled", m_ANR_Crasher);
    // A tiny interval would keep the watchdog thread busy and a limit below it would declare a
    // stall at once: both are kept in a sane range.
    m_ANR_TickTime = std::max(GetValue(service, "anr_checker_interval", m_ANR_TickTime), MIN_ANR_TICK_TIME);
    m_ANR_MaxTime = std::max(GetValue(service, "anr_checker_max_time", m_ANR_MaxTime), m_ANR_TickTime);
    m_ANR_UseSystemExit = GetValue(service, "anr_checker_use_exit", m_ANR_UseSystemExit);
    m_EnableMobileNotifications = GetValue(service, "notify_enabled", m_EnableMobileNotifications);
    m_ScheduleNotifyBeforeAds = GetValue(service, "notify_before_ads", m_ScheduleNotifyBeforeAds);
    m_IsQuitEnabled = GetValue(service, "quit_enabled", m_IsQuitEnabled);
    m_UseSystemExit = GetValue(service, "quit_use_exit", m_UseSystemExit);
    m_MoveToBackground = GetValue(service, "quit_move_to_back", m_MoveToBackground);
    m_CallGameQuitCallback = GetValue(service, "quit_call_callback", m_CallGameQuitCallback);
}

std::shared_ptr<RemoteConfig::InitTask> RemoteConfig::InitializeAsync()
{
    auto task = std::make_shared<InitTask>();
    try
    {
        const std::shared_ptr<Engine::IRemoteConfigService> service = Engine::RemoteConfigService::Instance();
        const Engine::ConfigSettings settings{FETCH_TIMEOUT_MS, MINIMUM_FETCH_INTERVAL_MS};
        // Fetched and activated: the fresh values.
        const auto activated = [task, service]
        {
            m_RemoteConfig = service;
            ActualizeConfigValues(*service);
            task->IsCompleted = true;
        };
        // Settings accepted: the values of the last activation apply from here on, then the fetch.
        const auto accepted = [task, service, activated]
        {
            ActualizeConfigValues(*service);
            service->FetchAndActivateAsync(Then(task, activated));
        };
        service->SetConfigSettingsAsync(settings, Then(task, accepted));
    }
    catch (...)
    {
        Fail(*task, std::current_exception());
    }
    return task;
}

Engine::Routine RemoteConfig::Initialize()
{
    if (Initialized())
        co_return;
    if (!Quillon::Plugins::CloudServices::IsReady())
    {
        // Offline is a normal way to play (the desktop build has no cloud services at all).
        Shared::Log::InfoAlways(
            "RemoteConfig: the cloud services are not ready, the game stays offline with the "
            "built-in configuration");
        co_return;
    }
    const double start = Engine::Time::RealtimeSinceStartup();
    Analytics::LogRemoteConfig("init", 0.0);
    co_yield Shared::WaitFor::Seconds(INIT_DELAY);
    const std::shared_ptr<InitTask> task = InitializeAsync();
    // Made before the yield: a temporary inside a co_yield expression is not reliably destroyed once.
    Engine::Routine wait =
        Shared::WaitFor::While([task] { return !task->IsCompleted; }, INIT_TIMEOUT, INIT_POLL_STEP);
    co_yield std::move(wait);
    const double elapsed = Engine::Time::RealtimeSinceStartup() - start;
    if (task->IsCompleted && task->Exception)
    {
        Analytics::LogRemoteConfig("exception", elapsed);
        Analytics::LogException(task->Exception, false);
    }
    else if (task->IsCompleted)
    {
        Analytics::LogRemoteConfig("ok", elapsed);
        Shared::Log::InfoAlways("RemoteConfig properly initialized");
    }
    else
    {
        Analytics::LogRemoteConfig("timeout", elapsed);
        Shared::Log::WarningAlways("RemoteConfig not activated in specified time");
    }
}

void RemoteConfig::Reset()
{
    m_ShowBanner = true;
    m_ShowInterestial = false;
    m_ANR_Crasher = false;
    m_ANR_TickTime = 1000;
    m_ANR_MaxTime = 10000;
    m_ANR_UseSystemExit = false;
    m_EnableMobileNotifications = true;
    m_ScheduleNotifyBeforeAds = true;
    m_IsQuitEnabled = true;
    m_UseSystemExit = false;
    m_MoveToBackground = true;
    m_CallGameQuitCallback = true;
    m_RemoteConfig.reset();
    ++g_Generation;
}

} // namespace Ostrel::Game
