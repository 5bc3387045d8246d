/*
 * Schedules local notifications: one for when offline income reaches its cap and a series of
 * reminders on later days. Initialize has to succeed first; it registers the channels, cancels
 * what was scheduled before and sets the flag ScheduleAppReminder depends on. Each
 * ScheduleAppReminder run that gets past its checks cancels everything and builds the schedule
 * anew, then fires OnSchedule so that listeners can add their own. The TryScheduleNotification
 * overloads turn a delay or a text id into a time and a text, and end in ScheduleNotification,
 * which moves the time out of the quiet hours. The Try methods turn exceptions into false.
 */
#include "Plugins/Notifications/MobileNotifications.h"

#include "Plugins/RemoteConfig/RemoteConfig.h"

#include "Shared/Log.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Utils/AndroidUtils.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TextDatabase.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Ostrel
{
namespace
{

constexpr int32_t FIRST_SDK_WITH_NOTIFICATIONS = 21;
constexpr std::string_view DISABLED_WARNING = "Mobile notifications are disabled for now";

// Body text ids of the categories Income (1) to Expedition_Treasure (9).
constexpr int32_t TEXT_IDS[] = {80000021, 80000041, 80000061, 80000062, 80000063,
                                80000064, 80000065, 80000066, 80000067};

// Replaceable sources for the local time and the offline income cap. An empty function means the
// default: CachedDateTime::Now for the clock, the generic settings for the cap.
struct Providers
{
    std::function<Shared::DateTime()> LocalClock;
    std::function<double()> OfflineMoneyMaxSeconds;
};

Providers& TheProviders()
{
    static Providers providers;
    return providers;
}

// Whole seconds of a cap, the fraction dropped, saturated for absurd values.
double WholeSeconds(double seconds)
{
    // Written as a negated comparison so that NaN also gives 0; seconds <= 0.0 would let it
    // through. A cap of 7200.9 gives 7200, and infinity ends at the limit below.
    if (!(seconds > 0.0))
        return 0.0;
    return std::trunc(std::min(seconds, 1.0e12));
}

Engine::LocalDateTime ToLocal(const Shared::DateTime& time)
{
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

} // namespace

Engine::Event<>& MobileNotifications::OnSchedule()
{
    // A function-local static is built on first use, so listeners may subscribe during the
    // start-up of other static objects.
    static Engine::Event<> onSchedule;
    return onSchedule;
}

Shared::DateTime MobileNotifications::LocalNow()
{
    const auto& clock = TheProviders().LocalClock;
    return clock ? clock() : CachedDateTime::Now();
}

void MobileNotifications::SetLocalClock(std::function<Shared::DateTime()> clock)
{
    TheProviders().LocalClock = std::move(clock);
}

void MobileNotifications::SetOfflineMoneyMaxSecondsProvider(std::function<double()> provider)
{
    TheProviders().OfflineMoneyMaxSeconds = std::move(provider);
}

bool MobileNotifications::IsSupported()
{
    const int32_t level = Shared::AndroidUtils::GetAndroidSDKVersion();
    // Refuses levels 1 to 20. A level of 0 or less is not taken as an old Android and counts as
    // supported.
    if (level >= 1 && level < FIRST_SDK_WITH_NOTIFICATIONS)
    {
        Shared::Log::WarningAlways("Mobile notiffications are disabled due tu Android SDK incompatibility " +
                                   std::to_string(level));
        return false;
    }
    return true;
}

void MobileNotifications::Initialize()
{
    if (!IsSupported())
    {
        Shared::Log::WarningAlways("Mobile notifications are not supported on this device.");
        return;
    }
    if (!Game::RemoteConfig::EnableMobileNotifications())
    {
        Shared::Log::WarningAlways(DISABLED_WARNING);
        return;
    }
    const std::vector<Engine::NotificationChannel> channels =
        Engine::LocalNotifications::Instance()->GetNotificationChannels();
    // One expedition category is enough here, because GetChannelName gives all seven of them the
    // same channel.
    for (const ECategory category :
         {ECategory::Default, ECategory::Income, ECategory::AppReminder, ECategory::Expedition_Wreck})
        TryAddChannel(category, channels);
    // Drops what an earlier session left scheduled. The flag is set last, so an exception on the
    // way leaves ScheduleAppReminder inactive on a first start.
    ClearAllNotifications();
    m_Initialized = true;
    Shared::Log::InfoAlways("Mobile notifications Initialized.");
}

void MobileNotifications::TryAddChannel(ECategory category,
                                        const std::vector<Engine::NotificationChannel>& channels)
{
    // The name doubles as the channel's id, and ScheduleNotification sends to that same id.
    // Changing a string in GetChannelName therefore creates a new channel instead of renaming the
    // old one.
    const std::string name = GetChannelName(category);
    for (const Engine::NotificationChannel& channel : channels)
    {
        if (channel.Id == name)
            return;
    }
    Engine::NotificationChannel channel;
    channel.Id = name;
    channel.Name = name;
    channel.Description = name;
    channel.Importance = 3;
    channel.CanBypassDnd = false;
    channel.CanShowBadge = true;
    channel.EnableLights = false;
    channel.EnableVibration = true;
    channel.LockScreenVisibility = 0;
    Engine::LocalNotifications::Instance()->RegisterNotificationChannel(channel);
}

void MobileNotifications::ClearAllNotifications()
{
    Engine::LocalNotifications::Instance()->CancelAllScheduledNotifications();
}

void MobileNotifications::ScheduleAppReminder()
{
    try
    {
        if (!IsSupported() || !m_Initialized)
            return;
        // Skips one run and uses up the flag. It returns before the clearing below, so the
        // notifications scheduled earlier stay in place.
        if (m_SkipOnce)
        {
            m_SkipOnce = false;
            return;
        }
        if (!Game::RemoteConfig::EnableMobileNotifications())
        {
            Shared::Log::WarningAlways(DISABLED_WARNING);
            return;
        }
        // Without this, every run would add a second copy of the income notice and the reminders
        // to those still waiting.
        ClearAllNotifications();
        const Shared::DateTime now = LocalNow();
        const auto& provider = TheProviders().OfflineMoneyMaxSeconds;
        const double cap =
            provider ? provider() : Game::GenericSettingsAccess::Current().OfflineMoneyMaxSeconds();
        TryScheduleNotification("Offline Money", ECategory::Income, OFFLINE_MONEY_TEXT_ID,
                                now.AddSeconds(WholeSeconds(cap)));
        // Counted from today's midnight, not from the present time, so all reminders aim at the
        // same time of day however late the player leaves.
        const Shared::DateTime base =
            now.Date().Add(Shared::TimeSpan(REMINDER_HOUR, REMINDER_MINUTE, REMINDER_SECOND));
        int32_t textID = FIRST_REMINDER_TEXT_ID;
        // The ids run on from the first one in the order of REMINDER_DAYS, so the n-th day gets
        // the n-th text. The id advances even when a reminder could not be scheduled, which keeps
        // later days on their own texts.
        for (const int32_t days : REMINDER_DAYS)
            TryScheduleNotification("App Reminder", ECategory::AppReminder, textID++, base.AddDays(days));
        // Fired after the clearing, so what listeners schedule survives. It runs inside the try
        // block: a listener that throws cannot disturb the caller.
        OnSchedule().Invoke();
    }
    catch (...)
    {
        // What was scheduled stays scheduled; the pause goes on.
    }
}

bool MobileNotifications::TryScheduleNotification(std::string_view identifier, ECategory category,
                                                  int32_t textID,
                                                  const Shared::DateTime& scheduleAtInLocalTime)
{
    try
    {
        // The explicit string_view selects the overload that takes a text. It stays valid for the
        // whole call even if Localize returns a temporary string.
        return TryScheduleNotification(identifier, category,
                                       std::string_view(Shared::TextDatabase::Localize(textID)),
                                       scheduleAtInLocalTime);
    }
    catch (...)
    {
        return false;
    }
}

bool MobileNotifications::TryScheduleNotification(std::string_view identifier, ECategory category,
                                                  Shared::TimeSpan delay)
{
    try
    {
        // GetTextID returns an int32_t, so this goes to the text id overload, which looks up the
        // words. The delay counts from LocalNow and so follows a clock set with SetLocalClock.
        return TryScheduleNotification(identifier, category, GetTextID(category), LocalNow() + delay);
    }
    catch (...)
    {
        return false;
    }
}

bool MobileNotifications::TryScheduleNotification(std::string_view identifier, ECategory category,
                                                  std::string_view text,
                                                  const Shared::DateTime& scheduleAtInLocalTime)
{
    try
    {
        return ScheduleNotification(identifier, category, text, scheduleAtInLocalTime);
    }
    catch (...)
    {
        return false;
    }
}

// Moves a time in the quiet hours forward to the hour QUIET_END and keeps its minutes and seconds.
// If QUIET_END were 8 and QUIET_START 22, 03:20 would move 5 hours to 08:20, and 22:20 would move
// 24 + 8 - 22 = 10 hours to 08:20 the next day. QUIET_START itself is already quiet, QUIET_END no
// longer is.
Shared::DateTime MobileNotifications::OutOfQuietHours(Shared::DateTime time)
{
    const int32_t hour = time.Hour();
    if (hour < QUIET_END)
        return time.AddHours(QUIET_END - hour);
    if (hour >= QUIET_START)
        return time.AddHours(24 + QUIET_END - hour);
    return time;
}

bool MobileNotifications::ScheduleNotification(std::string_view, ECategory category, std::string_view text,
                                               Shared::DateTime scheduleAt)
{
    const Shared::DateTime fireTime = OutOfQuietHours(scheduleAt);
    Engine::Notification notification;
    notification.Title = Shared::TextDatabase::Localize(TITLE_TEXT_ID);
    notification.Text = std::string(text);
    notification.SmallIcon = GetIconIdentifier(category, false);
    notification.LargeIcon = GetIconIdentifier(category, true);
    notification.FireTime = ToLocal(fireTime);
    Engine::LocalNotifications::Instance()->SendNotification(notification, GetChannelName(category));
    // True means only that nothing threw on the way; failures arrive as exceptions, which the
    // calling overload turns into false.
    return true;
}

int32_t MobileNotifications::GetTextID(ECategory category)
{
    const auto index = static_cast<int32_t>(category);
    // Category numbers start at 1 and the table at 0, so category 3 reads TEXT_IDS[2], 80000061.
    // Anything outside 1 to 9 gives -1 instead of reading past the table.
    if (index < 1 || index > static_cast<int32_t>(std::size(TEXT_IDS)))
        return -1;
    return TEXT_IDS[index - 1];
}

std::string MobileNotifications::GetIconIdentifier(ECategory category, bool large)
{
    char name[32];
    // The number is padded to two digits: category 4 gives "icon_04" and, for the large icon,
    // "icon_04_big".
    std::snprintf(name, sizeof name, "icon_%02d%s", static_cast<int32_t>(category), large ? "_big" : "");
    return name;
}

std::string MobileNotifications::GetChannelName(ECategory category)
{
    switch (category)
    {
    case ECategory::Default:
        return "Default";
    case ECategory::Income:
        return "Income";
    case ECategory::AppReminder:
        return "AppReminder";
    case ECategory::Expedition_Wreck:
    case ECategory::Expedition_Sos:
    case ECategory::Expedition_Supply:
    case ECategory::Expedition_Castaway:
    case ECategory::Expedition_Pirates:
    case ECategory::Expedition_Monster:
    case ECategory::Expedition_Treasure:
        return "Expedition";
    }
    // Reached only by a value without a case above. There is no default label, so compilers that
    // check enum switches can warn when a new category is not handled.
    return std::to_string(static_cast<int32_t>(category));
}

Engine::Routine MobileNotifications::RequestPermissions()
{
    co_return;
}

void MobileNotifications::Reset()
{
    // Initialize has to run again before ScheduleAppReminder does anything. Notifications already
    // handed to the system are not cancelled here.
    m_Initialized = false;
    m_SkipOnce = false;
    OnSchedule().Clear();
    TheProviders() = Providers();
}

} // namespace Ostrel
