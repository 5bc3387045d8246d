// The local services keep their records when the process ends normally, right after a report.
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Paths.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/LocalNotifications.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using testing::HasSubstr;

// EXPECT_EXIT runs its block in a child process, and the parent reads the files once the child has
// gone. The child does not flush anything itself, so the queued records must be written during
// std::exit.
TEST(LocalServicesDeathTest, TheAnalyticsLogKeepsWhatWasQueuedWhenTheProcessEnds)
{
    // std::exit does not destroy local objects, so the child leaves the folder in place for the
    // parent to read.
    TestSupport::TempDir folder;
    EXPECT_EXIT(
        {
            Engine::Paths::SetDataDirOverride(folder.Path());
            const Engine::AnalyticsParameter step =
                Engine::AnalyticsParameter::OfText("step_id", "InitMainScene");
            Engine::AnalyticsService::Instance()->LogEvent("game_init", std::span(&step, 1));
            Engine::CrashReporter::Instance()->Log("last words");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // All files of the folder are joined, so the check depends neither on their names nor on which
    // one holds a record.
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Analytics"))
        log += Engine::AtomicFile::ReadAll(entry.path()).value_or("");
    EXPECT_THAT(log, HasSubstr("\"name\":\"game_init\",\"params\":[[\"step_id\",\"InitMainScene\"]]"));
    // The crash reporter's line ends up in the same log, told apart by its kind and with an empty
    // name.
    EXPECT_THAT(log,
                HasSubstr("\"kind\":\"crash_log\",\"name\":\"\",\"params\":[[\"message\",\"last words\"]]"));
}

// Works like the test above, with a notification scheduled just before the exit and no flush. Its
// parts 2024, 5, 3, 19, 19, 19 must be found in the file as an ISO text.
TEST(LocalServicesDeathTest, TheNotificationFileHoldsTheLastScheduleWhenTheProcessEnds)
{
    TestSupport::TempDir folder;
    EXPECT_EXIT(
        {
            Engine::Paths::SetDataDirOverride(folder.Path());
            const std::shared_ptr<Engine::INotificationService> notifications =
                Engine::LocalNotifications::Instance();
            Engine::NotificationChannel channel;
            channel.Id = "AppReminder";
            notifications->RegisterNotificationChannel(channel);
            notifications->SendNotification(
                {"Marigold", "Come back", "icon_02", "icon_02_big", {2024, 5, 3, 19, 19, 19}}, "AppReminder");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_THAT(Engine::AtomicFile::ReadAll(folder.Path() / "Notifications.json").value_or(""),
                HasSubstr("\"fireTime\": \"2024-05-03T19:19:19\""));
}

} // namespace
