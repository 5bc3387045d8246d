#pragma once

#include "engine/Core/Routine.h"
#include "engine/Platform/RemoteConfigService.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

namespace Ostrel::Game
{

// Twelve switches and numbers the operators change without a new build. Each has a built-in
// default that holds until a value fetched from the remote configuration service replaces it; a
// key that is not set remotely leaves its value as it is. The loading scene starts Initialize and
// does not wait for it; the values are read where they are used. Main thread.
class RemoteConfig
{
public:
    // Service settings passed before the first fetch.
    static constexpr uint64_t FETCH_TIMEOUT_MS = 5000;
    static constexpr uint64_t MINIMUM_FETCH_INTERVAL_MS = 14400000;
    // How long Initialize waits for the fetch (real seconds) and how often it looks.
    static constexpr float INIT_TIMEOUT = 5.0f;
    static constexpr float INIT_POLL_STEP = 0.1f;
    static constexpr float INIT_DELAY = 0.2f;
    // The sane range of the watchdog values: the interval at least this, the stall limit at least
    // the interval.
    static constexpr int32_t MIN_ANR_TICK_TIME = 100;

    // The asynchronous set-up: completed (with or without a failure) on the main thread.
    struct InitTask
    {
        bool IsCompleted = false;
        std::exception_ptr Exception;
    };

    static bool ShowBanner() { return m_ShowBanner; }
    static bool ShowInterestial() { return m_ShowInterestial; }
    static bool ANR_Crasher() { return m_ANR_Crasher; }
    // Milliseconds, clamped: at least MIN_ANR_TICK_TIME.
    static int32_t ANR_TickTime() { return m_ANR_TickTime; }
    // Milliseconds, clamped: at least ANR_TickTime.
    static int32_t ANR_MaxTime() { return m_ANR_MaxTime; }
    static bool ANR_UseSystemExit() { return m_ANR_UseSystemExit; }
    static bool EnableMobileNotifications() { return m_EnableMobileNotifications; }
    static bool ScheduleNotifyBeforeAds() { return m_ScheduleNotifyBeforeAds; }
    static bool IsQuitEnabled() { return m_IsQuitEnabled; }
    static bool UseSystemExit() { return m_UseSystemExit; }
    static bool MoveToBackground() { return m_MoveToBackground; }
    static bool CallGameQuitCallback() { return m_CallGameQuitCallback; }
    // True once the first fetch-and-activate has completed.
    static bool Initialized() { return m_RemoteConfig != nullptr; }

    // Once per run, started by the loading scene: nothing while the cloud services are not ready
    // (the defaults stay); otherwise the fetch, waited for at most INIT_TIMEOUT, with the outcome
    // sent as "remote_config_init" ("init", then "ok", "exception" or "timeout").
    static Engine::Routine Initialize();
    // Settings, the values of the last activation, fetch and activate, the fresh values.
    static std::shared_ptr<InitTask> InitializeAsync();
    // Reads the twelve values from the service, each keeping its current value as the default.
    static void ActualizeConfigValues(const Engine::IRemoteConfigService& service);

    // The remote value of a key, or defaultValue when the key is not set remotely or its value
    // does not read as the type (that is logged as an error naming the key).
    static bool GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                         bool defaultValue);
    static int64_t GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                            int64_t defaultValue);
    // The 64-bit reading truncated to its low 32 bits.
    static int32_t GetValue(const Engine::IRemoteConfigService& service, std::string_view key,
                            int32_t defaultValue);

    // The defaults and no service (between tests); tasks still running are forgotten.
    static void Reset();

private:
    static inline bool m_ShowBanner = true;
    static inline bool m_ShowInterestial = false;
    static inline bool m_ANR_Crasher = false;
    static inline int32_t m_ANR_TickTime = 1000;
    static inline int32_t m_ANR_MaxTime = 10000;
    static inline bool m_ANR_UseSystemExit = false;
    static inline bool m_EnableMobileNotifications = true;
    static inline bool m_ScheduleNotifyBeforeAds = true;
    static inline bool m_IsQuitEnabled = true;
    static inline bool m_UseSystemExit = false;
    static inline bool m_MoveToBackground = true;
    static inline bool m_CallGameQuitCallback = true;

    static inline std::shared_ptr<Engine::IRemoteConfigService> m_RemoteConfig;
};

} // namespace Ostrel::Game
