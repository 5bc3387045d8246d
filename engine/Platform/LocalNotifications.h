#pragma once

#include "engine/Platform/BackgroundWorker.h"

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// A notification channel, as the phone registers it.
struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Importance = 3;
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    std::vector<int64_t> VibrationPattern;
    int32_t LockScreenVisibility = 0;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// A local wall-clock time (the device's time zone).
struct LocalDateTime
{
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;

    // "2024-05-03T19:19:19"
    std::string ToString() const;
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

struct Notification
{
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    LocalDateTime FireTime;
};

struct ScheduledNotification
{
    int32_t Id = 0;
    std::string ChannelId;
    Notification Content;
};

// The phone's local notifications: channels, scheduled notifications and cancelling them all.
class INotificationService
{
public:
    virtual ~INotificationService() = default;

    virtual std::vector<NotificationChannel> GetNotificationChannels() = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on a registered channel and returns its id; an unknown channel
    // throws std::invalid_argument.
    virtual int32_t SendNotification(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    // Waits until what was scheduled is stored (at quit, and in tests).
    virtual void Flush() {}
};

// The desktop's notifications: nothing fires; what is scheduled is kept in a list and written to a
// JSON file (on a background thread, after every change), so that tests and a person can see
// what would fire when. Main thread.
class RecordedNotifications final : public INotificationService
{
public:
    // An empty file keeps the list in memory only.
    explicit RecordedNotifications(std::filesystem::path file = {});
    ~RecordedNotifications() override;

    std::vector<NotificationChannel> GetNotificationChannels() override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int32_t SendNotification(const Notification& notification, std::string_view channelId) override;
    void CancelAllScheduledNotifications() override;

    const std::vector<ScheduledNotification>& Scheduled() const { return m_Scheduled; }
    // The file's text for the current state.
    std::string ToJson() const;
    // Waits until the file holds the latest state.
    void Flush() override;

    // "<persistent data folder>/Notifications.json".
    static std::filesystem::path DefaultFile();

private:
    void Save();

    const std::filesystem::path m_File;
    std::vector<NotificationChannel> m_Channels;
    std::vector<ScheduledNotification> m_Scheduled;
    int32_t m_LastId = 0;
    std::unique_ptr<BackgroundWorker> m_Worker;
};

// The installed notification service; without one, RecordedNotifications on DefaultFile, whose
// file is brought up to date when the process ends normally.
class LocalNotifications
{
public:
    static std::shared_ptr<INotificationService> Instance();
    static void Install(std::shared_ptr<INotificationService> service);
    static void Reset();
};

} // namespace Engine
