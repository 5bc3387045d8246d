/*
 * Checks how RemoteConfig takes its values from a remote service: which sources count, how texts
 * are turned into flags and numbers, and what is reported on success, failure and time-out. The
 * fake service keeps two sets of values, the active one that reads use and the fetched one that a
 * successful fetch turns into the active one. Its completions run inside the call, or wait until a
 * test releases them. Tests call InitializeAsync to check the values without frames, or start the
 * Initialize routine and run frames to check the delays and the "remote_config_init" events.
 */
#include "PluginsFixture.h"

#include "engine/Core/RoutineScheduler.h"

#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <stdexcept>

using namespace PluginsTests;
using Ostrel::Game::RemoteConfig;
using testing::ElementsAre;

namespace
{

// A remote configuration service whose answers the test gives: values by key with their source,
// and completions that wait until the test releases them.
class FakeRemoteConfig final : public Engine::IRemoteConfigService
{
public:
    // The completion is stored before it is released, so the immediate and the held answer take
    // the same path. With AnswerAtOnce the caller's completion runs before this call returns.
    void SetConfigSettingsAsync(const Engine::ConfigSettings& settings, Completion completion) override
    {
        Settings = settings;
        PendingSettings = std::move(completion);
        if (AnswerAtOnce)
            ReleaseSettings();
    }
    void FetchAndActivateAsync(Completion completion) override
    {
        PendingFetch = std::move(completion);
        if (AnswerAtOnce)
            ReleaseFetch();
    }
    // Looks at Active alone, so fetched values stay invisible until ReleaseFetch. A missing key is
    // told apart by its source, StaticValue, and not by its text.
    Engine::ConfigValue GetValue(std::string_view key) const override
    {
        const auto found = Active.find(std::string(key));
        return found == Active.end() ? Engine::ConfigValue(Engine::ConfigValueSource::StaticValue, "")
                                     : found->second;
    }

    // Gives the held answer on the calling thread. The exchange empties the slot before the
    // completion runs, so a completion runs at most once, a new request made from inside it is not
    // wiped, and a release with nothing pending does nothing.
    void ReleaseSettings(std::exception_ptr failure = nullptr)
    {
        if (auto completion = std::exchange(PendingSettings, nullptr))
            completion(failure);
    }
    void ReleaseFetch(std::exception_ptr failure = nullptr)
    {
        // The activation comes before the completion, so the completion already reads the new
        // values. The whole map is replaced: a key that was in Active but not in Fetched is gone.
        // A failed fetch leaves Active as it was.
        if (!failure)
            Active = Fetched;
        if (auto completion = std::exchange(PendingFetch, nullptr))
            completion(failure);
    }

    // Puts a value with the remote source into the map the caller names: Active for the last run's
    // values, Fetched for the coming ones.
    void Remote(const std::string& key, const std::string& text,
                std::map<std::string, Engine::ConfigValue>& into)
    {
        into[key] = Engine::ConfigValue(Engine::ConfigValueSource::RemoteValue, text);
    }

    // Set it to false before the start-up begins; the tests that look at the states in between do
    // so.
    bool AnswerAtOnce = true;
    Engine::ConfigSettings Settings;
    Completion PendingSettings;
    Completion PendingFetch;
    // Active before the fetch (the last run's activation) and what the fetch activates.
    std::map<std::string, Engine::ConfigValue> Active;
    std::map<std::string, Engine::ConfigValue> Fetched;
};

class RemoteConfigTest : public PluginsFixture
{
protected:
    // The cloud services are set to ready after the base reset, which resets their state too. The
    // offline test sets them to disabled again.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        Engine::RemoteConfigService::Install(m_Service);
        Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Ready);
    }

    // Starts the routine with its delays and status events. It runs to its first wait inside this
    // call, so "init" can be checked before any frame.
    void StartInitialize()
    {
        Engine::RoutineScheduler::Instance().Start(RemoteConfig::Initialize(), nullptr);
    }

    // Runs frames until the start-up has passed its settings to the service (after its 0.2 s).
    void FramesUntilSettingsArePassed()
    {
        // At most ten frames, 1 s, so a start-up that never reaches the service fails the test and
        // does not hang it.
        for (int32_t i = 0; i < 10 && !m_Service->PendingSettings; ++i)
            Frame();
        // A failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(m_Service->PendingSettings);
    }

    std::vector<std::string> Statuses() const
    {
        std::vector<std::string> statuses;
        for (const Engine::RecordedEvent& event : EventsNamed("remote_config_init"))
            statuses.push_back(event.Find("rc_status")->Text);
        return statuses;
    }

    std::shared_ptr<FakeRemoteConfig> m_Service = std::make_shared<FakeRemoteConfig>();
};

// One setting with its default. Read widens flags and numbers to the same integer type, so true is
// 1 and one test body serves both kinds.
struct DefaultCase
{
    const char* Key;
    std::function<int64_t()> Read;
    int64_t Default;
};

class RemoteDefaults : public RemoteConfigTest, public testing::WithParamInterface<DefaultCase>
{
};

TEST_P(RemoteDefaults, HoldOfflineAndForAKeyNotSetRemotely)
{
    // Read before any initialization, so this is the default built into RemoteConfig.
    EXPECT_EQ(GetParam().Read(), GetParam().Default);

    // A default-source value of the service is not a remote value.
    m_Service->Fetched[GetParam().Key] =
        Engine::ConfigValue(Engine::ConfigValueSource::DefaultValue, "12345");
    // The fake answers at once, so the settings, the fetch and the new values are all through when
    // this returns. The key is now present, but its source is not remote, so "12345" must not
    // show.
    RemoteConfig::InitializeAsync();
    EXPECT_TRUE(RemoteConfig::Initialized());
    EXPECT_EQ(GetParam().Read(), GetParam().Default);
}

// The key is also the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Twelve, RemoteDefaults,
    testing::Values(
        DefaultCase{"show_banner", [] { return int64_t(RemoteConfig::ShowBanner()); }, 1},
        DefaultCase{"show_interestial", [] { return int64_t(RemoteConfig::ShowInterestial()); }, 0},
        DefaultCase{"anr_checker_enabled", [] { return int64_t(RemoteConfig::ANR_Crasher()); }, 0},
        DefaultCase{"anr_checker_interval", [] { return int64_t(RemoteConfig::ANR_TickTime()); }, 1000},
        DefaultCase{"anr_checker_max_time", [] { return int64_t(RemoteConfig::ANR_MaxTime()); }, 10000},
        DefaultCase{"anr_checker_use_exit", [] { return int64_t(RemoteConfig::ANR_UseSystemExit()); }, 0},
        DefaultCase{"notify_enabled", [] { return int64_t(RemoteConfig::EnableMobileNotifications()); }, 1},
        DefaultCase{"notify_before_ads", [] { return int64_t(RemoteConfig::ScheduleNotifyBeforeAds()); }, 1},
        DefaultCase{"quit_enabled", [] { return int64_t(RemoteConfig::IsQuitEnabled()); }, 1},
        DefaultCase{"quit_use_exit", [] { return int64_t(RemoteConfig::UseSystemExit()); }, 0},
        DefaultCase{"quit_move_to_back", [] { return int64_t(RemoteConfig::MoveToBackground()); }, 1},
        DefaultCase{"quit_call_callback", [] { return int64_t(RemoteConfig::CallGameQuitCallback()); }, 1}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.Key); });

// Two remote values replace their defaults while the third, with the same kind of text but the
// default source, does not: "quit_enabled" stays true.
TEST_F(RemoteConfigTest, OnlyRemoteValuesOverride)
{
    m_Service->Remote("notify_enabled", "false", m_Service->Fetched);
    m_Service->Remote("show_interestial", "true", m_Service->Fetched);
    m_Service->Fetched["quit_enabled"] =
        Engine::ConfigValue(Engine::ConfigValueSource::DefaultValue, "false");
    RemoteConfig::InitializeAsync();
    EXPECT_FALSE(RemoteConfig::EnableMobileNotifications());
    EXPECT_TRUE(RemoteConfig::ShowInterestial());
    EXPECT_TRUE(RemoteConfig::IsQuitEnabled());
    EXPECT_EQ(m_Service->Settings.FetchTimeoutInMilliseconds, 5000u);
    // 14,400,000 ms are 4 hours between fetches; the fetch itself is given 5 s.
    EXPECT_EQ(m_Service->Settings.MinimumFetchIntervalInMilliseconds, 14400000u);
}

// Texts as the service would send them and the numbers expected from them. An empty text means
// that the key is not set remotely.
struct WatchdogCase
{
    const char* Label;
    const char* Interval;
    const char* MaxTime;
    int32_t TickTime;
    int32_t MaxTimeResult;
};

class WatchdogValues : public RemoteConfigTest, public testing::WithParamInterface<WatchdogCase>
{
};

// Two limits are applied in order: the interval is raised to at least 100, then the maximum time
// to at least the interval that came out.
TEST_P(WatchdogValues, AreTruncatedTo32BitsAndKeptInASaneRange)
{
    if (GetParam().Interval[0] != '\0')
        m_Service->Remote("anr_checker_interval", GetParam().Interval, m_Service->Fetched);
    if (GetParam().MaxTime[0] != '\0')
        m_Service->Remote("anr_checker_max_time", GetParam().MaxTime, m_Service->Fetched);
    RemoteConfig::InitializeAsync();
    EXPECT_EQ(RemoteConfig::ANR_TickTime(), GetParam().TickTime);
    EXPECT_EQ(RemoteConfig::ANR_MaxTime(), GetParam().MaxTimeResult);
}

// With "-5" for both, the interval becomes 100 and the maximum follows it to 100. With 3000 and
// 500, the maximum is raised to 3000, so it is never below one interval. A text that is no number
// keeps the default of 1000 and is not read as 0, which would give 100.
INSTANTIATE_TEST_SUITE_P(Values, WatchdogValues,
                         testing::Values(WatchdogCase{"Plain", "2000", "20000", 2000, 20000},
                                         // 2^32 + 1000: the low 32 bits are 1000.
                                         WatchdogCase{"BeyondThirtyTwoBits", "4294968296", "", 1000, 10000},
                                         // 2^32 + 50: 50 after the cut, raised to the least interval.
                                         WatchdogCase{"TruncatedBelowTheLeast", "4294967346", "", 100, 10000},
                                         WatchdogCase{"Zero", "0", "", 100, 10000},
                                         WatchdogCase{"Negative", "-5", "-5", 100, 100},
                                         WatchdogCase{"MaxBelowInterval", "3000", "500", 3000, 3000},
                                         WatchdogCase{"NotANumber", "soon", "", 1000, 10000}),
                         [](const testing::TestParamInfo<WatchdogCase>& info)
                         { return std::string(info.param.Label); });

TEST_F(RemoteConfigTest, AValueOfTheWrongKindIsReportedAndLeavesTheValue)
{
    m_Service->Remote("notify_enabled", "maybe", m_Service->Fetched);
    // "0" is accepted as false, so just one error is expected. It also shows that one bad value
    // does not keep the others from being applied.
    m_Service->Remote("show_banner", "0", m_Service->Fetched);
    Ostrel::Game::Analytics::Initialize("user");
    RemoteConfig::InitializeAsync();
    EXPECT_TRUE(RemoteConfig::EnableMobileNotifications());
    EXPECT_FALSE(RemoteConfig::ShowBanner());
    const std::vector<Engine::RecordedEvent> errors = EventsNamed("game_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].Find("value")->Text,
                testing::HasSubstr("\"notify_enabled\" is not a boolean: \"maybe\""));
}

// Holds both answers back to see each state: the default before the service has taken the
// settings, then the last run's "false", then the fetched "true".
TEST_F(RemoteConfigTest, TheLastActivationAppliesBeforeTheFetchAndTheFetchAfter)
{
    m_Service->AnswerAtOnce = false;
    m_Service->Remote("quit_enabled", "false", m_Service->Active);
    m_Service->Remote("quit_enabled", "true", m_Service->Fetched);
    const auto task = RemoteConfig::InitializeAsync();
    EXPECT_TRUE(RemoteConfig::IsQuitEnabled());
    m_Service->ReleaseSettings();
    // The values of the last activation are read as soon as the settings are accepted, while the
    // fetch is still open; the task and Initialized wait for the fetch.
    EXPECT_FALSE(RemoteConfig::IsQuitEnabled());
    EXPECT_FALSE(RemoteConfig::Initialized());
    EXPECT_FALSE(task->IsCompleted);
    // Completes everything on this thread, so the checks below need no frame.
    m_Service->ReleaseFetch();
    EXPECT_TRUE(RemoteConfig::IsQuitEnabled());
    EXPECT_TRUE(RemoteConfig::Initialized());
    EXPECT_TRUE(task->IsCompleted);
    EXPECT_FALSE(task->Exception);
}

TEST_F(RemoteConfigTest, OfflineEveryValueKeepsItsDefaultAndNothingIsSent)
{
    Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Disabled);
    m_Service->Remote("show_banner", "false", m_Service->Fetched);
    StartInitialize();
    Frames(3);
    EXPECT_FALSE(RemoteConfig::Initialized());
    EXPECT_TRUE(RemoteConfig::ShowBanner());
    // Still the value of an untouched ConfigSettings, which shows that the service was not given
    // any settings.
    EXPECT_EQ(m_Service->Settings.FetchTimeoutInMilliseconds,
              Engine::ConfigSettings().FetchTimeoutInMilliseconds);
    // Not even the "init" status is sent when the cloud services are disabled.
    EXPECT_EQ(m_Analytics->EventCount(), 0u);
}

TEST_F(RemoteConfigTest, ASuccessfulStartSendsInitThenOk)
{
    m_Service->Remote("show_banner", "false", m_Service->Fetched);
    StartInitialize();
    EXPECT_THAT(Statuses(), ElementsAre("init"));
    // 0.5 s, enough for the start-up's wait of 0.2 s; the fake then answers without delay.
    Frames(5);
    EXPECT_THAT(Statuses(), ElementsAre("init", "ok"));
    EXPECT_TRUE(RemoteConfig::Initialized());
    EXPECT_FALSE(RemoteConfig::ShowBanner());
    const std::vector<Engine::RecordedEvent> events = EventsNamed("remote_config_init");
    EXPECT_EQ(events[0].Find("duration")->Double, 0.0);
    // Slightly under 0.2 s, so that rounding in the summed frame times does not matter.
    EXPECT_GT(events[1].Find("duration")->Double, 0.19);

    // A second start does nothing.
    StartInitialize();
    Frames(5);
    EXPECT_EQ(Statuses().size(), 2u);
}

TEST_F(RemoteConfigTest, AFailedFetchSendsExceptionAndReportsIt)
{
    m_Service->AnswerAtOnce = false;
    StartInitialize();
    FramesUntilSettingsArePassed();
    m_Service->ReleaseSettings();
    // Accepting the settings starts the fetch within the same call, so it is pending without
    // another frame.
    ASSERT_TRUE(m_Service->PendingFetch);
    // The routine picks the failure up in the next frames. The exception's own text becomes the
    // "reason" of the game_exception event, next to the "exception" status.
    m_Service->ReleaseFetch(std::make_exception_ptr(std::runtime_error("fetch refused")));
    Frames(2);
    EXPECT_THAT(Statuses(), ElementsAre("init", "exception"));
    EXPECT_FALSE(RemoteConfig::Initialized());
    const std::vector<Engine::RecordedEvent> reports = EventsNamed("game_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Find("reason")->Text, "fetch refused");
}

// The time-out ends the routine's wait and not the fetch: values that arrive late are still
// applied and set Initialized, but no "ok" follows the "timeout".
TEST_F(RemoteConfigTest, ASlowFetchSendsTimeoutAndItsValuesApplyWhenItCompletes)
{
    m_Service->AnswerAtOnce = false;
    m_Service->Remote("notify_before_ads", "false", m_Service->Fetched);
    StartInitialize();
    FramesUntilSettingsArePassed();
    m_Service->ReleaseSettings();
    Frames(55); // more than 5 s of real time
    EXPECT_THAT(Statuses(), ElementsAre("init", "timeout"));
    EXPECT_GE(EventsNamed("remote_config_init").at(1).Find("duration")->Double, 5.0);
    // The fetch is still open, so the default holds although the wait has been given up.
    EXPECT_TRUE(RemoteConfig::ScheduleNotifyBeforeAds());

    // No frame runs after this; the values are applied by the fetch's completion itself.
    m_Service->ReleaseFetch();
    EXPECT_FALSE(RemoteConfig::ScheduleNotifyBeforeAds());
    EXPECT_TRUE(RemoteConfig::Initialized());
    EXPECT_EQ(Statuses().size(), 2u);
}

} // namespace
