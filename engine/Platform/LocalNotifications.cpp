/*
 * Keeps a list of notification channels and scheduled notifications in memory and mirrors it as
 * JSON to a file through a background worker. Each change to the list ends in Save, which takes a
 * full text of the current state and posts the write, so the file is replaced whole rather than
 * patched. A process-wide slot hands out the service in use and builds the recording one from its
 * factory. That factory also registers an exit handler that flushes the last write.
 */
#include "engine/Platform/LocalNotifications.h"

#include "Shared/Json/Document.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/ServiceSlot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace Engine
{

namespace Json = Ostrel::Shared::Json;
namespace
{

// Only this overload can open an object: with first set it leaves out the leading comma, so each
// object has to begin with a string field.
void AppendField(std::string& out, std::string_view name, std::string_view value, bool first = false)
{
    if (!first)
        out.append(", ");
    Json::Document::AppendString(out, name);
    out.append(": ");
    Json::Document::AppendString(out, value);
}

void AppendField(std::string& out, std::string_view name, int64_t value)
{
    out.append(", ");
    Json::Document::AppendString(out, name);
    out.append(": ");
    Json::Document::AppendInteger(out, value);
}

// A string literal given as the value would pick this overload, because pointer to bool is a
// built-in conversion and wins over string_view. Pass a std::string or string_view for text.
void AppendField(std::string& out, std::string_view name, bool value)
{
    out.append(", ");
    Json::Document::AppendString(out, name);
    out.append(value ? ": true" : ": false");
}

// Declared ahead because FlushAtExit and the slot's factory refer to each other.
ServiceSlot<INotificationService>& TheSlot();

// The local service is never destroyed, so its last file write is waited for at the end.
void FlushAtExit()
{
    if (const std::shared_ptr<INotificationService> local = TheSlot().LocalIfMade())
        local->Flush();
}

ServiceSlot<INotificationService>& TheSlot()
{
    // Allocated and never deleted, so the slot still exists when the exit handler runs, whatever
    // the order of static destruction.
    static auto* slot = new ServiceSlot<INotificationService>(
        []
        {
            static std::once_flag atExit;
            // However many times the factory runs, the handler is registered once.
            std::call_once(atExit, [] { std::atexit(&FlushAtExit); });
            return std::make_shared<RecordedNotifications>(RecordedNotifications::DefaultFile());
        });
    return *slot;
}

} // namespace

std::string LocalDateTime::ToString() const
{
    char text[40];
    // Zero padding gives fixed widths, so year 5 prints as 0005. Ordinary dates take 19
    // characters, and snprintf cuts off anything beyond the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year, Month, Day, Hour, Minute, Second);
    return text;
}

RecordedNotifications::RecordedNotifications(std::filesystem::path file) : m_File(std::move(file))
{
    // Without a file there is no worker, and Save and Flush both take the missing worker as a sign
    // to do nothing.
    if (!m_File.empty())
        m_Worker = std::make_unique<BackgroundWorker>();
}

RecordedNotifications::~RecordedNotifications() = default;

std::vector<NotificationChannel> RecordedNotifications::GetNotificationChannels()
{
    return m_Channels;
}

void RecordedNotifications::RegisterNotificationChannel(const NotificationChannel& channel)
{
    const auto same = [&](const NotificationChannel& c) { return c.Id == channel.Id; };
    // A known id is overwritten in place, so the channel keeps its position and notifications
    // scheduled on it still match by id.
    if (const auto found = std::find_if(m_Channels.begin(), m_Channels.end(), same);
        found != m_Channels.end())
        *found = channel;
    else
        m_Channels.push_back(channel);
    Save();
}

int32_t RecordedNotifications::SendNotification(const Notification& notification, std::string_view channelId)
{
    const bool known = std::any_of(m_Channels.begin(), m_Channels.end(),
                                   [&](const NotificationChannel& c) { return c.Id == channelId; });
    // Checked before the counter moves, so a refused notification uses up no id and leaves the
    // list and the file unchanged.
    if (!known)
        throw std::invalid_argument("Notification channel '" + std::string(channelId) +
                                    "' is not registered");
    // Ids start at 1 and go on counting after a cancel, so this object does not hand out the same
    // id for a later notification.
    m_Scheduled.push_back({++m_LastId, std::string(channelId), notification});
    Save();
    return m_LastId;
}

void RecordedNotifications::CancelAllScheduledNotifications()
{
    m_Scheduled.clear();
    Save();
}

std::string RecordedNotifications::ToJson() const
{
    std::string out = "{\n  \"channels\": [";
    for (size_t i = 0; i < m_Channels.size(); ++i)
    {
        const NotificationChannel& c = m_Channels[i];
        out.append(i == 0 ? "\n    {" : ",\n    {");
        AppendField(out, "id", c.Id, true);
        AppendField(out, "name", c.Name);
        AppendField(out, "description", c.Description);
        // The cast is required: int32_t converts equally well to int64_t and to bool, which would
        // make the call ambiguous.
        AppendField(out, "importance", static_cast<int64_t>(c.Importance));
        AppendField(out, "canBypassDnd", c.CanBypassDnd);
        AppendField(out, "canShowBadge", c.CanShowBadge);
        AppendField(out, "enableLights", c.EnableLights);
        AppendField(out, "enableVibration", c.EnableVibration);
        AppendField(out, "lockScreenVisibility", static_cast<int64_t>(c.LockScreenVisibility));
        out.append("}");
    }
    out.append(m_Channels.empty() ? "],\n" : "\n  ],\n");

    // Listed in the order they would fire.
    std::vector<const ScheduledNotification*> byTime;
    // Pointers are sorted instead of the list itself, which stays in scheduling order. They hold
    // because nothing here changes m_Scheduled.
    for (const ScheduledNotification& scheduled : m_Scheduled)
        byTime.push_back(&scheduled);
    // Times compare field by field from year down to second. Notifications with equal times keep
    // the order in which they were scheduled.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const auto* a, const auto* b) { return a->Content.FireTime < b->Content.FireTime; });
    out.append("  \"scheduled\": [");
    for (size_t i = 0; i < byTime.size(); ++i)
    {
        const ScheduledNotification& s = *byTime[i];
        out.append(i == 0 ? "\n    {" : ",\n    {");
        AppendField(out, "fireTime", s.Content.FireTime.ToString(), true);
        AppendField(out, "id", static_cast<int64_t>(s.Id));
        AppendField(out, "channel", s.ChannelId);
        AppendField(out, "title", s.Content.Title);
        AppendField(out, "text", s.Content.Text);
        AppendField(out, "smallIcon", s.Content.SmallIcon);
        AppendField(out, "largeIcon", s.Content.LargeIcon);
        out.append("}");
    }
    out.append(byTime.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out;
}

void RecordedNotifications::Save()
{
    if (!m_Worker)
        return;
    // The path and text are captured by value, so ToJson runs here on the calling thread and the
    // worker never reads the lists while they change.
    m_Worker->Post(
        [file = m_File, text = ToJson()]
        {
            // Write returns a description of what failed, empty on success. A failure is only
            // logged, and the list in memory stays as it is.
            if (const std::string failure = AtomicFile::Write(file, text); !failure.empty())
                Debug::LogWarning("Scheduled notifications are not written: " + failure);
        });
}

void RecordedNotifications::Flush()
{
    if (m_Worker)
        m_Worker->Flush();
}

std::filesystem::path RecordedNotifications::DefaultFile()
{
    return Paths::PersistentDataPath() / "Notifications.json";
}

std::shared_ptr<INotificationService> LocalNotifications::Instance()
{
    return TheSlot().Get();
}

void LocalNotifications::Install(std::shared_ptr<INotificationService> service)
{
    TheSlot().Install(std::move(service));
}

void LocalNotifications::Reset()
{
    TheSlot().Reset();
}

} // namespace Engine
