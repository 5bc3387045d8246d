#pragma once

#include "Shared/DateTime.h"
#include "Shared/TimeSpan.h"
#include "Simulation/Settings/NotificationCategory.h"

#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Platform/LocalNotifications.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel
{

// The device's local notifications that call the player back: the offline earnings are full, a
// series of reminders over two months, and (through OnSchedule) one per running expedition. Every
// pause replaces the pending notifications with a fresh set, every resume cancels them all.
// Nothing fires before 08:00 or from 22:00 on (local time). Skipped on old devices and while the
// remote switch "notify_enabled" is off. Main thread.
class MobileNotifications
{
public:
    // The categories (Default, Income, AppReminder and the seven expedition kinds): the type the
    // expedition settings name their notification's category with.
    using ECategory = ::MobileNotifications::ECategory;

    // Title of every notification.
    static constexpr int32_t TITLE_TEXT_ID = 90010001;
    // Body of the offline-money notification and of the six reminders.
    static constexpr int32_t OFFLINE_MONEY_TEXT_ID = 80000021;
    static constexpr int32_t FIRST_REMINDER_TEXT_ID = 80000041;
    // Days after the pause on which the reminders fire, at 19:19:19 local time.
    static constexpr int32_t REMINDER_DAYS[] = {2, 3, 7, 14, 30, 60};
    static constexpr int32_t REMINDER_HOUR = 19;
    static constexpr int32_t REMINDER_MINUTE = 19;
    static constexpr int32_t REMINDER_SECOND = 19;
    // Quiet hours: before QUIET_END and from QUIET_START on.
    static constexpr int32_t QUIET_END = 8;
    static constexpr int32_t QUIET_START = 22;

    static bool Initialized() { return m_Initialized; }
    // Set by the ads before a rewarded ad while "notify_before_ads" is off: the ad's pause schedules
    // nothing. The next ScheduleAppReminder consumes it.
    static bool SkipOnce() { return m_SkipOnce; }
    static void SetSkipOnce(bool skip) { m_SkipOnce = skip; }
    // Raised after the standard notifications have been scheduled.
    static Engine::Event<>& OnSchedule();

    // At main-scene start: the channels, every pending notification cancelled.
    static void Initialize();
    // False on Android API levels 1 to 20.
    static bool IsSupported();
    // Registers the category's channel unless one of channels has its id.
    static void TryAddChannel(ECategory category, const std::vector<Engine::NotificationChannel>& channels);
    static void ClearAllNotifications();
    // At every pause and at quit.
    static void ScheduleAppReminder();

    // Each false when scheduling throws. The identifier names the notification for the caller only.
    static bool TryScheduleNotification(std::string_view identifier, ECategory category, int32_t textID,
                                        const Shared::DateTime& scheduleAtInLocalTime);
    // The category's body text, fire time = local now + delay (expeditions).
    static bool TryScheduleNotification(std::string_view identifier, ECategory category,
                                        Shared::TimeSpan delay);
    static bool TryScheduleNotification(std::string_view identifier, ECategory category,
                                        std::string_view text, const Shared::DateTime& scheduleAtInLocalTime);
    // Builds and sends one notification, moved out of the quiet hours.
    static bool ScheduleNotification(std::string_view identifier, ECategory category, std::string_view text,
                                     Shared::DateTime scheduleAt);

    // The body text id of a category; -1 outside Income..Expedition_Treasure.
    static int32_t GetTextID(ECategory category);
    // "icon_03", "icon_03_big".
    static std::string GetIconIdentifier(ECategory category, bool large);
    // "Expedition" for the expedition categories, else the category's name.
    static std::string GetChannelName(ECategory category);
    static bool CanScheduleNotification() { return true; }
    // Ends at once without asking for anything.
    static Engine::Routine RequestPermissions();
    // The time moved out of the quiet hours: before 08:00 to the same minute of the 08 o'clock hour,
    // from 22:00 on to that of the next day's 08 o'clock hour.
    static Shared::DateTime OutOfQuietHours(Shared::DateTime time);

    // What the notifications read of the rest of the game; the game root may install others.
    // Defaults: the cached local time of the frame, the generic settings' offline-earnings cap.
    static void SetLocalClock(std::function<Shared::DateTime()> clock);
    static void SetOfflineMoneyMaxSecondsProvider(std::function<double()> provider);

    // Not initialised, no skip, no listeners, the default providers (between tests).
    static void Reset();

private:
    static Shared::DateTime LocalNow();

    static inline bool m_Initialized = false;
    static inline bool m_SkipOnce = false;
};

} // namespace Ostrel
