/*
 * Checks the notification service that records what is scheduled. Channels are registered first, a
 * notification sent to one of them is answered with its id, and Flush brings the channels and the
 * schedule into a JSON file. The first test compares the text of that file; the others need none.
 * Local times are also tested alone, since their order decides the order of the file's entries.
 */
#include "engine/Platform/LocalNotifications.h"

#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using Engine::LocalDateTime;
using Engine::Notification;
using Engine::NotificationChannel;
using Engine::RecordedNotifications;
using testing::HasSubstr;

// Only the id, name and description are set, so the channel text expected in the first test also
// pins the defaults of the other fields.
NotificationChannel Channel(const std::string& id)
{
    NotificationChannel channel;
    channel.Id = id;
    channel.Name = id;
    channel.Description = id;
    return channel;
}

TEST(RecordedNotifications, KeepsWhatWouldFireAndWritesItInFireOrder)
{
    TestSupport::TempDir folder;
    const std::filesystem::path file = folder.Path() / "Notifications.json";
    RecordedNotifications service(file);
    service.RegisterNotificationChannel(Channel("Income"));
    service.RegisterNotificationChannel(Channel("AppReminder"));
    // Ids count up from 1 in the order of sending. The notification that fires later is sent
    // first, so sending order and fire order differ.
    EXPECT_EQ(service.SendNotification(
                  {"Marigold", "Later", "icon_02", "icon_02_big", {2024, 5, 3, 19, 19, 19}}, "AppReminder"),
              1);
    EXPECT_EQ(service.SendNotification(
                  {"Marigold", "Full \"now\"", "icon_01", "icon_01_big", {2024, 5, 1, 18, 0, 0}}, "Income"),
              2);
    ASSERT_EQ(service.Scheduled().size(), 2u);
    // Sending need not have written the file yet, so the flush has to come before it is read.
    service.Flush();
    const std::string text = Engine::AtomicFile::ReadAll(file).value_or("");
    const size_t income =
        text.find("\"fireTime\": \"2024-05-01T18:00:00\", \"id\": 2, \"channel\": \"Income\", "
                  "\"title\": \"Marigold\", \"text\": \"Full \\\"now\\\"\", \"smallIcon\": \"icon_01\", "
                  "\"largeIcon\": \"icon_01_big\"");
    // This one has id 1 but fires on May 3, so it must stand after id 2, which fires on May 1.
    const size_t reminder = text.find("\"fireTime\": \"2024-05-03T19:19:19\", \"id\": 1");
    EXPECT_NE(income, std::string::npos) << text;
    EXPECT_NE(reminder, std::string::npos) << text;
    EXPECT_LT(income, reminder);
    EXPECT_THAT(
        text,
        HasSubstr(
            "{\"id\": \"Income\", \"name\": \"Income\", \"description\": \"Income\", \"importance\": 3, "
            "\"canBypassDnd\": false, \"canShowBadge\": true, \"enableLights\": false, "
            "\"enableVibration\": true, \"lockScreenVisibility\": 0}"));

    // Cancelling clears the schedule in memory, and another flush carries that to the file.
    service.CancelAllScheduledNotifications();
    service.Flush();
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_THAT(Engine::AtomicFile::ReadAll(file).value_or(""), HasSubstr("\"scheduled\": []"));
}

TEST(RecordedNotifications, AnUnknownChannelIsRefused)
{
    RecordedNotifications service;
    EXPECT_THROW(service.SendNotification({}, "Income"), std::invalid_argument);
    // A refused send must leave nothing in the schedule.
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST(RecordedNotifications, RegisteringAChannelAgainReplacesIt)
{
    RecordedNotifications service;
    service.RegisterNotificationChannel(Channel("Income"));
    // The id identifies a channel, so the second registration must leave one channel, with
    // importance 4 in place of the default 3.
    NotificationChannel louder = Channel("Income");
    louder.Importance = 4;
    service.RegisterNotificationChannel(louder);
    ASSERT_EQ(service.GetNotificationChannels().size(), 1u);
    EXPECT_EQ(service.GetNotificationChannels()[0].Importance, 4);
}

TEST(RecordedNotifications, LocalTimesWriteAsIsoTextsAndCompareInTimeOrder)
{
    // Each part after the year is padded to two digits.
    EXPECT_EQ((LocalDateTime{2024, 1, 2, 3, 4, 5}).ToString(), "2024-01-02T03:04:05");
    EXPECT_LT((LocalDateTime{2024, 1, 2, 3, 4, 5}), (LocalDateTime{2024, 1, 2, 3, 4, 6}));
    // Every part after the year is larger in the earlier time, so the comparison must begin with
    // the year.
    EXPECT_LT((LocalDateTime{2023, 12, 31, 23, 59, 59}), (LocalDateTime{2024, 1, 1, 0, 0, 0}));
}

} // namespace
