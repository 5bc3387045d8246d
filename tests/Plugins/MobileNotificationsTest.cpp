/*
 * Checks which local notifications a pause leaves scheduled, with their channels, icons, texts and
 * fire times. The fixture installs a recording service and supplies the clock and the offline
 * money cap, so every fire time can be worked out by hand. Initialize registers the channels and
 * clears old notifications; ScheduleAppReminder then schedules a fresh set and raises OnSchedule,
 * through which other features add their own. Most tests follow that order, and the rest show what
 * happens when the remote switch, the Android version, a missing channel or a throwing listener
 * gets in the way.
 */
#include "PluginsFixture.h"
#include "Utils/FakeAndroidBridge.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Resources.h"

#include <gmock/gmock.h>
#include <stdexcept>

using namespace PluginsTests;
// The class, not the settings' namespace of the same name.
using Notifications = Ostrel::MobileNotifications;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Category = Notifications::ECategory;
using testing::ElementsAre;

namespace
{

DateTime Local(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second = 0)
{
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

class MobileNotificationsTest : public PluginsFixture
{
protected:
    void SetUp() override
    {
        PluginsFixture::SetUp();
        Engine::Resources::SetDataDir({});
        // Dropped after the data folder is set, so texts loaded by an earlier test are not reused.
        Ostrel::Shared::TextDatabase::Reset();
        Engine::LocalNotifications::Install(m_Service);
        // Both lambdas read the members at each call, so a test can change m_Now or m_Cap at any
        // time after SetUp. They hold a pointer to the fixture and must not be called once it is
        // gone.
        Notifications::SetLocalClock([this] { return m_Now; });
        Notifications::SetOfflineMoneyMaxSecondsProvider([this] { return m_Cap; });
    }

    void TearDown() override
    {
        Ostrel::Shared::TextDatabase::Reset();
        PluginsFixture::TearDown();
    }

    // "fire time  channel  small icon  text" of each scheduled notification.
    std::vector<std::string> Scheduled() const
    {
        std::vector<std::string> lines;
        for (const Engine::ScheduledNotification& s : m_Service->Scheduled())
            lines.push_back(s.Content.FireTime.ToString() + " " + s.ChannelId + " " + s.Content.SmallIcon);
        return lines;
    }

    std::shared_ptr<Engine::RecordedNotifications> m_Service =
        std::make_shared<Engine::RecordedNotifications>();
    // Noon is well outside the quiet hours, so short delays from here are not shifted.
    DateTime m_Now = Local(2024, 5, 1, 12, 0);
    // In seconds: 21600 is six hours, which puts the default offline money notification at 18:00.
    double m_Cap = 21600.0;
};

struct CategoryCase
{
    Category Value;
    const char* Channel;
    const char* Icon;
    int32_t TextID;
};

// Uses no plugin fixture, so the lookups under test have to work without an installed service and
// without Initialize.
class Categories : public testing::TestWithParam<CategoryCase>
{
};

TEST_P(Categories, HaveTheirChannelIconsAndBodyText)
{
    EXPECT_EQ(Notifications::GetChannelName(GetParam().Value), GetParam().Channel);
    EXPECT_EQ(Notifications::GetIconIdentifier(GetParam().Value, false), GetParam().Icon);
    // The large icon is the small one's name with "_big" added, for instance icon_01 and
    // icon_01_big.
    EXPECT_EQ(Notifications::GetIconIdentifier(GetParam().Value, true),
              std::string(GetParam().Icon) + "_big");
    EXPECT_EQ(Notifications::GetTextID(GetParam().Value), GetParam().TextID);
}

// All expedition kinds share one channel but have their own icon and text. The last case is a
// value cast from 10: the channel falls back to the number as text, the icon to icon_10 and the
// text id to -1, meaning no text.
INSTANTIATE_TEST_SUITE_P(
    All, Categories,
    testing::Values(CategoryCase{Category::Default, "Default", "icon_00", -1},
                    CategoryCase{Category::Income, "Income", "icon_01", 80000021},
                    CategoryCase{Category::AppReminder, "AppReminder", "icon_02", 80000041},
                    CategoryCase{Category::Expedition_Wreck, "Expedition", "icon_03", 80000061},
                    CategoryCase{Category::Expedition_Sos, "Expedition", "icon_04", 80000062},
                    CategoryCase{Category::Expedition_Supply, "Expedition", "icon_05", 80000063},
                    CategoryCase{Category::Expedition_Castaway, "Expedition", "icon_06", 80000064},
                    CategoryCase{Category::Expedition_Pirates, "Expedition", "icon_07", 80000065},
                    CategoryCase{Category::Expedition_Monster, "Expedition", "icon_08", 80000066},
                    CategoryCase{Category::Expedition_Treasure, "Expedition", "icon_09", 80000067},
                    CategoryCase{static_cast<Category>(10), "10", "icon_10", -1}),
    [](const testing::TestParamInfo<CategoryCase>& info)
    { return "Category" + std::to_string(int(info.param.Value)); });

struct QuietCase
{
    const char* Label;
    DateTime At;
    DateTime Fires;
};

class QuietHours : public testing::TestWithParam<QuietCase>
{
};

// A time from 22:00 up to but not including 08:00 gets the hour 8 and keeps its minutes and
// seconds, so notifications held back overnight do not all fire at the same moment.
TEST_P(QuietHours, MoveTheFireTimeToEightOClock)
{
    EXPECT_EQ(Notifications::OutOfQuietHours(GetParam().At), GetParam().Fires);
}

// Times before midnight move to the next day and times after it stay on the same day: 23:45
// becomes 08:45 tomorrow, 05:30 becomes 08:30 today. 22:00 and 07:59 are the edges that still
// move, 21:59:59 and 08:00 those that do not. 22:30 on 31 December also has to carry into the new
// year.
INSTANTIATE_TEST_SUITE_P(
    Times, QuietHours,
    testing::Values(QuietCase{"LateEvening", Local(2024, 5, 1, 23, 45), Local(2024, 5, 2, 8, 45)},
                    QuietCase{"TenPm", Local(2024, 5, 1, 22, 0), Local(2024, 5, 2, 8, 0)},
                    QuietCase{"EarlyMorning", Local(2024, 5, 1, 5, 30), Local(2024, 5, 1, 8, 30)},
                    QuietCase{"Midnight", Local(2024, 5, 1, 0, 0, 1), Local(2024, 5, 1, 8, 0, 1)},
                    QuietCase{"LastQuietMinute", Local(2024, 5, 1, 7, 59), Local(2024, 5, 1, 8, 59)},
                    QuietCase{"EightIsFine", Local(2024, 5, 1, 8, 0), Local(2024, 5, 1, 8, 0)},
                    QuietCase{"NinePmIsFine", Local(2024, 5, 1, 21, 59, 59), Local(2024, 5, 1, 21, 59, 59)},
                    QuietCase{"YearEnd", Local(2024, 12, 31, 22, 30), Local(2025, 1, 1, 8, 30)}),
    [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.Label); });

TEST_F(MobileNotificationsTest, InitializeRegistersTheFourChannelsAndCancelsWhatIsPending)
{
    // An Income channel left from an earlier run, with a notification pending on it. The channel
    // is registered first because the service refuses to schedule on an unknown one.
    Engine::NotificationChannel stale;
    stale.Id = "Income";
    m_Service->RegisterNotificationChannel(stale);
    m_Service->SendNotification({"t", "old", "i", "l", {}}, "Income");
    Notifications::Initialize();
    EXPECT_TRUE(Notifications::Initialized());
    EXPECT_TRUE(m_Service->Scheduled().empty());
    const std::vector<Engine::NotificationChannel> channels = m_Service->GetNotificationChannels();
    std::vector<std::string> ids;
    for (const Engine::NotificationChannel& channel : channels)
        ids.push_back(channel.Id);
    // Income is listed once although it was registered before Initialize, so registering it again
    // makes no duplicate.
    EXPECT_THAT(ids, ElementsAre("Income", "Default", "AppReminder", "Expedition"));
    const Engine::NotificationChannel& expedition = channels[3];
    EXPECT_EQ(expedition.Name, "Expedition");
    EXPECT_EQ(expedition.Description, "Expedition");
    EXPECT_EQ(expedition.Importance, 3);
    EXPECT_FALSE(expedition.CanBypassDnd);
    EXPECT_TRUE(expedition.CanShowBadge);
    EXPECT_FALSE(expedition.EnableLights);
    EXPECT_TRUE(expedition.EnableVibration);
    EXPECT_TRUE(expedition.VibrationPattern.empty());
    EXPECT_EQ(expedition.LockScreenVisibility, 0);
}

// The offline money fires when the cap is reached: 12:00:30 plus 3600 seconds is 13:00:30, and the
// extra 0.75 does not show in whole seconds. The reminders ignore the time of the pause and fire
// at 19:19:19, counted in days from 1 May: 2, 3, 7, 14, 30 and 60.
TEST_F(MobileNotificationsTest, APauseSchedulesTheOfflineMoneyAndSixRemindersAtNineteenNineteen)
{
    Notifications::Initialize();
    int32_t raised = 0;
    Notifications::OnSchedule().Subscribe([&raised] { ++raised; });
    m_Now = Local(2024, 5, 1, 12, 0, 30);
    m_Cap = 3600.75;
    Notifications::ScheduleAppReminder();
    EXPECT_THAT(
        Scheduled(),
        ElementsAre("2024-05-01T13:00:30 Income icon_01", "2024-05-03T19:19:19 AppReminder icon_02",
                    "2024-05-04T19:19:19 AppReminder icon_02", "2024-05-08T19:19:19 AppReminder icon_02",
                    "2024-05-15T19:19:19 AppReminder icon_02", "2024-05-31T19:19:19 AppReminder icon_02",
                    "2024-06-30T19:19:19 AppReminder icon_02"));
    // One pause raises the event once, not once per notification.
    EXPECT_EQ(raised, 1);
    const auto& scheduled = m_Service->Scheduled();
    EXPECT_EQ(scheduled[0].Content.Title, Ostrel::Shared::TextDatabase::Localize(90010001));
    // Guards the comparison above, which would also hold if the title were missing and both sides
    // were empty.
    EXPECT_FALSE(scheduled[0].Content.Title.empty());
    EXPECT_EQ(scheduled[0].Content.LargeIcon, "icon_01_big");
    for (int32_t i = 0; i < 7; ++i)
    {
        // Index 0 is the offline money; the reminders at 1 to 6 use the text ids 80000041 to
        // 80000046, one for each.
        const int32_t textID = i == 0 ? 80000021 : 80000040 + i;
        EXPECT_EQ(scheduled[i].Content.Text, Ostrel::Shared::TextDatabase::Localize(textID)) << i;
        EXPECT_FALSE(scheduled[i].Content.Text.empty()) << i;
    }

    // The next pause replaces the set.
    Notifications::ScheduleAppReminder();
    // Still 7 and not 14, because a pause cancels what the previous one scheduled.
    EXPECT_EQ(m_Service->Scheduled().size(), 7u);
}

struct OfflineMoneyCase
{
    const char* Label;
    DateTime Pause;
    double Cap;
    const char* Fires;
};

// Combines the notification fixture with a parameter, so the service, clock and cap are set up
// before each case.
class OfflineMoney : public MobileNotificationsTest, public testing::WithParamInterface<OfflineMoneyCase>
{
};

TEST_P(OfflineMoney, FiresOutsideTheQuietHours)
{
    Notifications::Initialize();
    m_Now = GetParam().Pause;
    m_Cap = GetParam().Cap;
    Notifications::ScheduleAppReminder();
    // The offline money is the first entry of the set, ahead of the reminders.
    EXPECT_EQ(m_Service->Scheduled().at(0).Content.FireTime.ToString(), GetParam().Fires);
}

// The quiet hours apply to the computed fire time, not to the pause. 21:30 plus one hour is 22:30,
// which moves to 08:30 the next day; 03:10 plus two hours is 05:10, which moves to 08:10 the same
// day; noon plus six hours is 18:00 and stays.
INSTANTIATE_TEST_SUITE_P(
    Pauses, OfflineMoney,
    testing::Values(
        OfflineMoneyCase{"NineThirtyPmOneHour", Local(2024, 5, 1, 21, 30), 3600.0, "2024-05-02T08:30:00"},
        OfflineMoneyCase{"TenPastThreeTwoHours", Local(2024, 5, 1, 3, 10), 7200.0, "2024-05-01T08:10:00"},
        OfflineMoneyCase{"NoonSixHours", Local(2024, 5, 1, 12, 0), 21600.0, "2024-05-01T18:00:00"}),
    [](const testing::TestParamInfo<OfflineMoneyCase>& info) { return std::string(info.param.Label); });

// The flag suppresses one whole set and is cleared by the pause that uses it, so the second pause
// schedules all seven again.
TEST_F(MobileNotificationsTest, SkipOnceIsConsumedByTheNextPause)
{
    Notifications::Initialize();
    Notifications::SetSkipOnce(true);
    Notifications::ScheduleAppReminder();
    EXPECT_TRUE(m_Service->Scheduled().empty());
    EXPECT_FALSE(Notifications::SkipOnce());
    Notifications::ScheduleAppReminder();
    EXPECT_EQ(m_Service->Scheduled().size(), 7u);
}

TEST_F(MobileNotificationsTest, TheRemoteSwitchOffMeansNoChannelsAndNoNotifications)
{
    const std::filesystem::path folder = Engine::Paths::PersistentDataPath();
    // The switch comes from the remote configuration file of the local back end.
    auto config = std::make_shared<Engine::LocalRemoteConfig>(
        Engine::LocalRemoteConfig::Options{folder / "notify_off.json", folder / "notify_off.activated.json"});
    // The file has to exist before the configuration is fetched, since it carries the switch this
    // test depends on.
    ASSERT_EQ(Engine::AtomicFile::Write(folder / "notify_off.json", "{\"notify_enabled\": false}"), "");
    Engine::RemoteConfigService::Install(config);
    Ostrel::Game::RemoteConfig::InitializeAsync();
    // Fetching takes several steps, so the configuration is flushed and a frame is run until it
    // reports ready. The limit of 100 keeps a configuration that never gets ready from hanging the
    // test.
    for (int32_t i = 0; i < 100 && !Ostrel::Game::RemoteConfig::Initialized(); ++i)
    {
        config->Flush();
        Frame();
    }
    // Stops here if the switch did not arrive, because the checks below are about the switched-off
    // state.
    ASSERT_FALSE(Ostrel::Game::RemoteConfig::EnableMobileNotifications());

    Notifications::Initialize();
    // With the switch off Initialize leaves the class uninitialised, and the pause that follows
    // then adds nothing.
    EXPECT_FALSE(Notifications::Initialized());
    Notifications::ScheduleAppReminder();
    EXPECT_TRUE(m_Service->GetNotificationChannels().empty());
    EXPECT_TRUE(m_Service->Scheduled().empty());
}

// API level 20 is refused and 21 is accepted. The level is read at each call and a refused
// Initialize can be repeated, so the same run works once the bridge reports 21.
TEST_F(MobileNotificationsTest, OldAndroidVersionsGetNothing)
{
    auto bridge = std::make_shared<TestSupport::FakeAndroidBridge>();
    Engine::AndroidBridge::Install(bridge);
    bridge->Sdk = 20;
    EXPECT_FALSE(Notifications::IsSupported());
    Notifications::Initialize();
    EXPECT_FALSE(Notifications::Initialized());
    Notifications::ScheduleAppReminder();
    EXPECT_TRUE(m_Service->GetNotificationChannels().empty());

    bridge->Sdk = 21;
    EXPECT_TRUE(Notifications::IsSupported());
    Notifications::Initialize();
    Notifications::ScheduleAppReminder();
    EXPECT_EQ(m_Service->Scheduled().size(), 7u);
}

TEST_F(MobileNotificationsTest, ExpeditionsScheduleThroughTheEventWithADelay)
{
    Notifications::Initialize();
    // A listener adds its own notification while the pause is being handled. It must not be
    // scheduled earlier, because the pause first cancels everything pending.
    Notifications::OnSchedule().Subscribe(
        []
        {
            Notifications::TryScheduleNotification("Expeditions", Category::Expedition_Pirates,
                                                   Ostrel::Shared::TimeSpan(2, 30, 0));
        });
    Notifications::ScheduleAppReminder();
    // The usual seven plus the listener's one. It is the last entry, so the event is raised after
    // the class has scheduled its own set.
    ASSERT_EQ(m_Service->Scheduled().size(), 8u);
    const Engine::ScheduledNotification& expedition = m_Service->Scheduled().back();
    EXPECT_EQ(expedition.ChannelId, "Expedition");
    EXPECT_EQ(expedition.Content.SmallIcon, "icon_07");
    // The delay counts from the injected clock: 12:00 plus 2 hours 30 minutes.
    EXPECT_EQ(expedition.Content.FireTime.ToString(), "2024-05-01T14:30:00");
    EXPECT_EQ(expedition.Content.Text, Ostrel::Shared::TextDatabase::Localize(80000065));
}

// Default has the text id -1, so the body is left empty, yet scheduling still succeeds.
TEST_F(MobileNotificationsTest, TheDefaultCategoryHasAnEmptyBody)
{
    Notifications::Initialize();
    EXPECT_TRUE(Notifications::TryScheduleNotification("Default", Category::Default,
                                                       Ostrel::Shared::TimeSpan(0, 1, 0)));
    EXPECT_EQ(m_Service->Scheduled().at(0).ChannelId, "Default");
    EXPECT_EQ(m_Service->Scheduled().at(0).Content.Text, "");
}

// The service's exception is turned into the return value false. A listener that throws does not
// reach the caller of ScheduleAppReminder either, and the seven notifications scheduled before the
// event stay in place.
TEST_F(MobileNotificationsTest, AFailedSchedulingAnswersFalseAndAThrowingListenerEndsThePauseQuietly)
{
    // No channels yet: scheduling throws inside the service.
    EXPECT_FALSE(Notifications::TryScheduleNotification("Offline Money", Category::Income, "text", m_Now));
    Notifications::Initialize();
    Notifications::OnSchedule().Subscribe([] { throw std::runtime_error("expedition list broken"); });
    Notifications::ScheduleAppReminder();
    EXPECT_EQ(m_Service->Scheduled().size(), 7u);
}

TEST_F(MobileNotificationsTest, PermissionsAreNeverAskedFor)
{
    EXPECT_TRUE(Notifications::CanScheduleNotification());
    Engine::Routine routine = Notifications::RequestPermissions();
    // The routine ends at its first step, so a caller that waits for it does not lose a frame.
    EXPECT_FALSE(routine.MoveNext());
}

} // namespace
