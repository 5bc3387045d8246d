// The ads manager and its hand-over from the mediation service's events to the waiting caller.
#include "PluginsFixture.h"

#include "Plugins/Ads/AdsManager.h"
#include "Plugins/Ads/AdsManager_Mediation.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/User.h"

#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Platform/AdOverlay.h"
#include "engine/Platform/LocalAds.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace PluginsTests;
using Ostrel::Game::AdsManager;
using Ostrel::Game::AdsManager_Mediation;
using Ostrel::Game::EAdsPlacement;
using Strings = std::vector<std::string>;

namespace
{

// An ads service whose readiness the test sets and whose events the test raises.
class FakeAdsService final : public Engine::IAdsService
{
public:
    std::string_view PlatformName() const override { return "FakeAds"; }
    void Init(std::string_view appKey, std::span<const Engine::AdUnit> units) override
    {
        // The key is copied, as the view may not outlive the call. Keys pile up across calls, so a
        // test can see how often Init ran, while the units are those of the latest call.
        initKeys.emplace_back(appKey);
        initUnits.assign(units.begin(), units.end());
    }
    void SetListener(std::shared_ptr<Engine::IAdsListener> value) override { listener = std::move(value); }
    // The only readiness signal the manager gets from the service. What the manager itself calls
    // available can differ from it during the grace period.
    bool IsRewardedVideoAvailable() override { return ready; }
    // Counts the show and raises no event. The test plays the service's part through Events, in
    // whatever order it wants to try.
    void ShowRewardedVideo(std::string_view) override { ++shows; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    // Valid only after the manager has registered its listener; before AdsManager::Initialize the
    // pointer is null and must not be dereferenced.
    Engine::IAdsListener& Events() { return *listener; }

    bool ready = true;
    int shows = 0;
    int interstitialLoads = 0;
    std::vector<bool> pauses;
    Strings initKeys;
    std::vector<Engine::AdUnit> initUnits;
    std::shared_ptr<Engine::IAdsListener> listener;
};

// The player, the counters and the save, as the game root's host gives them.
class FakeHost final : public Ostrel::Game::IAdsHost
{
public:
    // Without a player the host gives no statistics either, so resetting player is enough to
    // imitate the time before a save is loaded.
    Ostrel::Game::UserData* Player() override { return player.get(); }
    ::Statistics* ActiveTownStatistics() override { return player ? &town : nullptr; }
    ::Statistics* GlobalStatistics() override { return player ? &global : nullptr; }
    void SavePlayer() override { log->push_back("save"); }

    std::unique_ptr<Ostrel::Game::UserData> player = std::make_unique<Ostrel::Game::UserData>();
    ::Statistics global;
    ::Statistics town{&global};
    // Must point to a log before the first SavePlayer, which writes through it unchecked; the
    // fixture sets it before handing over the host.
    Strings* log = nullptr;
};

// A remote configuration whose values the test sets.
class FakeRemoteConfig final : public Engine::IRemoteConfigService
{
public:
    void SetConfigSettingsAsync(const Engine::ConfigSettings&, Completion completion) override
    {
        // Completes inside the call, so tests need no frames to wait for the configuration.
        completion(nullptr);
    }
    void FetchAndActivateAsync(Completion completion) override { completion(nullptr); }
    // A key missing from the map gives a default-built value, while a key that is set is marked as
    // a remote value. Tests can thus leave a switch unset instead of giving it a value.
    Engine::ConfigValue GetValue(std::string_view key) const override
    {
        const auto found = values.find(std::string(key));
        return found == values.end()
                   ? Engine::ConfigValue()
                   : Engine::ConfigValue(Engine::ConfigValueSource::RemoteValue, found->second);
    }
    std::map<std::string, std::string> values;
};

class AdsManagerTest : public PluginsFixture
{
protected:
    // The preferences are emptied because the interstitial slots store their use there, and one
    // test's slots would count as used in the next. The service is installed but not started; each
    // test decides when Initialize runs.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        Engine::Prefs::DeleteAll();
        Engine::AdsService::Install(m_Service);
        m_Host->log = &m_Log;
        AdsManager::SetHost(m_Host);
    }

    void TearDown() override
    {
        Engine::Prefs::DeleteAll();
        PluginsFixture::TearDown();
    }

    // One frame of the main scene: the engine's, then the manager's update (an eighth of a second
    // adds up exactly).
    void Tick(double seconds = 0.125)
    {
        // The order matters: a requested video is shown at the end of the engine's frame, and the
        // manager's update then handles the events that arrived. One Tick therefore covers both
        // the show and the answer to earlier events.
        Frame(seconds);
        AdsManager::Update(static_cast<float>(seconds));
    }

    // Starts the manager and lets its grace period run out.
    void StartPastGrace()
    {
        // A single update as long as the whole grace period ends it without running a frame. From
        // here on availability depends on the service alone.
        AdsManager::Initialize();
        AdsManager::Update(AdsManager::REWARDED_GRACE_PERIOD);
    }

    // Asks for a video and records every answer.
    void Show(EAdsPlacement placement = EAdsPlacement::AdSlot)
    {
        // The callback may run inside this call or in a later Tick, so the order in m_Answers is
        // the order of the answers, not that of the requests.
        AdsManager::ShowRewardedVideo(placement, [this](bool result) { m_Answers.push_back(result); });
    }

    std::shared_ptr<FakeAdsService> m_Service = std::make_shared<FakeAdsService>();
    std::shared_ptr<FakeHost> m_Host = std::make_shared<FakeHost>();
    Strings m_Log;
    std::vector<bool> m_Answers;
};

TEST_F(AdsManagerTest, AnAdFreePlayerIsRewardedAtOnceWithoutAnAdOrAnEvent)
{
    m_Host->player->RemoveAds();
    EXPECT_TRUE(AdsManager::IsLocalUserNoAdsUser());
    // For an ad-free player this starts nothing: no key and no unit reach the service, and the
    // manager stays uninitialized.
    AdsManager::Initialize();
    EXPECT_FALSE(AdsManager::Initialized());
    EXPECT_TRUE(m_Service->initKeys.empty());
    Show(EAdsPlacement::ShipRepaint);
    EXPECT_EQ(m_Answers, (std::vector<bool>{true}));
    // The free reward is counted as NoAds in the town and, through it, in the global statistics.
    // The counter for watched ads and the session count stay at zero.
    EXPECT_EQ(m_Host->town.NoAds.Value(), 1);
    EXPECT_EQ(m_Host->global.NoAds.Value(), 1);
    EXPECT_EQ(m_Host->town.Adds.Value(), 0);
    EXPECT_EQ(AdsManager::AdsInSession(), 0);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(m_Service->shows, 0);
    // Events or a show could still come out later in a frame, so a few frames pass before their
    // absence is checked.
    Frames(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(AdsManager::IsRewardedVideoAvailable());
    EXPECT_TRUE(AdsManager::IsRewardedVideoReady());
}

TEST_F(AdsManagerTest, TheAdFreeAnswerIsKeptForTheRunOnceTrue)
{
    // A missing player counts as not ad-free, and neither this false nor the next one is kept, so
    // the player loaded later is asked again.
    m_Host->player.reset();
    EXPECT_FALSE(AdsManager::IsLocalUserNoAdsUser());
    m_Host->player = std::make_unique<Ostrel::Game::UserData>();
    EXPECT_FALSE(AdsManager::IsLocalUserNoAdsUser());
    m_Host->player->RemoveAds();
    EXPECT_TRUE(AdsManager::IsLocalUserNoAdsUser());
    // Only true is remembered: even with the player gone, the answer stays true for the rest of
    // the run.
    m_Host->player.reset();
    EXPECT_TRUE(AdsManager::IsLocalUserNoAdsUser());
}

TEST_F(AdsManagerTest, InitializeStartsTheServiceWithTheRewardedUnitAndCopiesTheRemoteSwitches)
{
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->values = {{"show_interestial", "true"}, {"show_banner", "false"}};
    // The configuration must be read before Initialize, which copies the switches. The key
    // "show_interestial" is looked up in exactly this spelling, so correcting it only here would
    // break the test.
    Ostrel::Game::RemoteConfig::ActualizeConfigValues(*remote);
    AdsManager_Mediation::SetAppKey("0a1b2c3d");
    AdsManager::Initialize();
    EXPECT_TRUE(AdsManager::Initialized());
    EXPECT_EQ(m_Service->initKeys, (Strings{"0a1b2c3d"}));
    // Only the rewarded unit is requested, even though the remote switch for interstitials is on.
    EXPECT_EQ(m_Service->initUnits, (std::vector<Engine::AdUnit>{Engine::AdUnit::RewardedVideo}));
    EXPECT_TRUE(AdsManager_Mediation::InterstitialsEnabled());
    EXPECT_FALSE(AdsManager_Mediation::BannersEnabled());
    AdsManager::OnApplicationPause(true);
    EXPECT_EQ(m_Service->pauses, (std::vector<bool>{true}));
}

TEST_F(AdsManagerTest, AnInterstitialPlacementAnswersFalseAtOnceWithoutAnEvent)
{
    StartPastGrace();
    // The grace period is over and the service is ready, so the refusal can only come from the
    // placement. The caller is answered inside the call and no event is sent.
    Show(EAdsPlacement::ChestInterstitial);
    EXPECT_EQ(m_Answers, (std::vector<bool>{false}));
    Frames(2);
    EXPECT_TRUE(EventsNamed("ad_show").empty());
    EXPECT_EQ(m_Service->shows, 0);
}

TEST_F(AdsManagerTest, DuringTheGracePeriodAVideoIsOfferedButNotShownWhenNoneIsLoaded)
{
    m_Service->ready = false;
    AdsManager::Initialize();
    // Half of the 10 s grace period. The video counts as available though the service has none,
    // but asking for it is answered false at once, as nothing could be shown.
    AdsManager::Update(5.0f);
    EXPECT_TRUE(AdsManager::IsRewardedVideoAvailable());
    EXPECT_FALSE(AdsManager::IsRewardedVideoReady());
    Show();
    EXPECT_EQ(m_Answers, (std::vector<bool>{false}));
    AdsManager::Update(5.0f);
    EXPECT_FALSE(AdsManager::IsRewardedVideoAvailable());
    // After the grace period the service's state decides directly, and a video loaded later makes
    // the offer available again.
    m_Service->ready = true;
    EXPECT_TRUE(AdsManager::IsRewardedVideoAvailable());
}

TEST_F(AdsManagerTest, AShowSavesFirstThenShowsAtTheEndOfTheFrameAndCountsAWatchedAd)
{
    StartPastGrace();
    Show(EAdsPlacement::DockBuildSpeedUp);
    // The save and the ad_show event come with the request itself, while the show waits for the
    // end of the frame. Progress is thus stored before the ad takes over the screen.
    EXPECT_EQ(m_Log, (Strings{"save"}));
    EXPECT_EQ(m_Service->shows, 0);
    ASSERT_EQ(EventsNamed("ad_show").size(), 1u);
    EXPECT_THAT(OwnParameters(EventsNamed("ad_show")[0]),
                testing::ElementsAre("ad_placement=DockBuildSpeedUp"));
    Tick();
    EXPECT_EQ(m_Service->shows, 1);
    m_Service->Events().OnRewardedVideoAdOpened();
    m_Service->Events().OnRewardedVideoAdRewarded("");
    m_Service->Events().OnRewardedVideoAdClosed();
    // The service's events are only collected when they arrive; the caller gets its answer in the
    // manager's next update.
    Tick();
    EXPECT_EQ(m_Answers, (std::vector<bool>{true}));
    ASSERT_EQ(EventsNamed("ad_closed").size(), 1u);
    // The closing event repeats the placement of the request and carries the result as a number: 1
    // for a reward, 0 without one.
    EXPECT_THAT(OwnParameters(EventsNamed("ad_closed")[0]),
                testing::ElementsAre("ad_placement=DockBuildSpeedUp", "value=1 (i)"));
    EXPECT_EQ(m_Host->town.Adds.Value(), 1);
    EXPECT_EQ(AdsManager::AdsInSession(), 1);
    EXPECT_EQ(AdsManager::RewardedAdsInSession(), 1);
    AdsManager::ResetSessionData();
    EXPECT_EQ(AdsManager::AdsInSession(), 0);
    EXPECT_EQ(AdsManager::RewardedAdsInSession(), 0);
}

TEST_F(AdsManagerTest, NotificationsAreSkippedForTheAdsPauseOnlyWhenTheRemoteSwitchSaysSo)
{
    StartPastGrace();
    Show();
    // Without the remote key, asking for a video leaves the notifications alone. Only an explicit
    // "false" for notify_before_ads makes the next request set the skip flag.
    EXPECT_FALSE(Ostrel::MobileNotifications::SkipOnce());
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->values = {{"notify_before_ads", "false"}};
    Ostrel::Game::RemoteConfig::ActualizeConfigValues(*remote);
    Show();
    EXPECT_TRUE(Ostrel::MobileNotifications::SkipOnce());
}

// One script of the service's events between the manager's frames, and when the answer comes.
struct HandOverCase
{
    std::string name;
    // "opened", "closed", "rewarded", "failed", or "frame" (one frame of 0.125 s).
    Strings script;
    // The answers as "<frame>:<result>", frames counted from 1 after the ad was shown.
    Strings answers;
};

class HandOverTest : public AdsManagerTest, public testing::WithParamInterface<HandOverCase>
{
};

TEST_P(HandOverTest, EachCallerGetsExactlyOneAnswerInTheRightFrame)
{
    StartPastGrace();
    Strings answers;
    // Captured by reference, so each answer is stamped with the frame in which it runs. The number
    // goes up before Tick, which means events raised ahead of the first "frame" step can be
    // answered in frame 1 at the earliest.
    int frame = 0;
    AdsManager::ShowRewardedVideo(
        EAdsPlacement::AdSlot,
        [&](bool result) { answers.push_back(std::to_string(frame) + ":" + (result ? "true" : "false")); });
    // Not counted as a frame: the number is still 0 here, and an answer this early would show up
    // as "0:...".
    Tick(); // the show, at the end of this frame
    ASSERT_EQ(m_Service->shows, 1);
    for (const std::string& step : GetParam().script)
    {
        Engine::IAdsListener& events = m_Service->Events();
        if (step == "opened")
            events.OnRewardedVideoAdOpened();
        else if (step == "closed")
            events.OnRewardedVideoAdClosed();
        else if (step == "rewarded")
            events.OnRewardedVideoAdRewarded("");
        else if (step == "failed")
            events.OnRewardedVideoAdShowFailed({520, "failed"});
        else
        {
            ++frame;
            Tick();
        }
    }
    // Long after: nothing more.
    for (int i = 0; i < 50; ++i)
    {
        // 50 frames are 6.25 s, far beyond the grace of one second, so a late second answer would
        // be caught, as would one to an ad that was never closed.
        ++frame;
        Tick();
    }
    EXPECT_EQ(answers, GetParam().answers);
}

// The order of reward and close does not matter: the answer comes in the first update that knows
// both, frame 3 in the first two cases. Without a reward, frames 1 to 8 add up to exactly 1.0 s
// and false follows in frame 9. A reward after 5 frames still counts and is answered in frame 6;
// one after 12 frames comes too late and must not cause a second answer. An ad that never closes
// gets no answer, even with its reward.
INSTANTIATE_TEST_SUITE_P(
    Orders, HandOverTest,
    testing::Values(
        HandOverCase{
            "OpenedRewardedClosed", {"opened", "frame", "rewarded", "frame", "closed", "frame"}, {"3:true"}},
        HandOverCase{
            "OpenedClosedRewarded", {"opened", "frame", "closed", "frame", "rewarded", "frame"}, {"3:true"}},
        HandOverCase{"FailedWithoutOpen", {"failed", "frame"}, {"1:false"}},
        // Closed without a reward: false once the grace of one second has passed.
        HandOverCase{"ClosedWithoutReward", {"opened", "closed", "frame"}, {"9:false"}},
        HandOverCase{"RewardLateInTheGrace",
                     {"opened", "closed", "frame", "frame", "frame", "frame", "frame", "rewarded", "frame"},
                     {"6:true"}},
        HandOverCase{"RewardAfterTheGrace",
                     {"opened", "closed", "frame", "frame", "frame", "frame", "frame", "frame", "frame",
                      "frame", "frame", "frame", "frame", "frame", "rewarded", "frame"},
                     {"9:false"}},
        HandOverCase{"OpenWithRewardNeverClosed", {"opened", "rewarded", "frame"}, {}}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST_F(AdsManagerTest, AClosedAdWithoutARewardSendsAdClosedWithFalseAndCountsNothing)
{
    StartPastGrace();
    Show();
    Tick();
    m_Service->Events().OnRewardedVideoAdOpened();
    m_Service->Events().OnRewardedVideoAdClosed();
    // 15 ticks are 1.875 s, enough for the one-second wait for a late reward to run out.
    for (int i = 0; i < 15; ++i)
        Tick();
    EXPECT_EQ(m_Answers, (std::vector<bool>{false}));
    // The event is sent for an unrewarded ad too, but the town's counter and the session count go
    // up only with a reward.
    ASSERT_EQ(EventsNamed("ad_closed").size(), 1u);
    EXPECT_THAT(OwnParameters(EventsNamed("ad_closed")[0]),
                testing::ElementsAre("ad_placement=AdSlot", "value=0 (i)"));
    EXPECT_EQ(m_Host->town.Adds.Value(), 0);
    EXPECT_EQ(AdsManager::AdsInSession(), 0);
}

TEST_F(AdsManagerTest, ANewShowAnswersTheCallerItReplacesAtOnce)
{
    StartPastGrace();
    std::vector<std::string> answers;
    AdsManager::ShowRewardedVideo(EAdsPlacement::AdSlot,
                                  [&](bool r) { answers.push_back(r ? "a:true" : "a:false"); });
    Tick();
    // The first ad is already on screen and unanswered. Its caller is refused rather than
    // forgotten, so nobody waits forever.
    AdsManager::ShowRewardedVideo(EAdsPlacement::ShipRepaint,
                                  [&](bool r) { answers.push_back(r ? "b:true" : "b:false"); });
    Tick();
    EXPECT_EQ(answers, (Strings{"a:false"}));
    // The events name no caller, so they go to the one waiting now. Only "b" is rewarded, and "a"
    // must not hear a second time.
    m_Service->Events().OnRewardedVideoAdOpened();
    m_Service->Events().OnRewardedVideoAdRewarded("");
    m_Service->Events().OnRewardedVideoAdClosed();
    Tick();
    EXPECT_EQ(answers, (Strings{"a:false", "b:true"}));
}

TEST_F(AdsManagerTest, ACallerMayAskForTheNextAdFromItsAnswer)
{
    StartPastGrace();
    AdsManager::ShowRewardedVideo(EAdsPlacement::AdSlot,
                                  [this](bool)
                                  {
                                      m_Answers.push_back(true);
                                      // Asks again from inside the answer, so the manager must
                                      // have let go of the old callback before calling it;
                                      // clearing it afterwards would wipe out the new request. The
                                      // recorded true is just a mark that the callback ran.
                                      Show();
                                  });
    Tick();
    m_Service->Events().OnRewardedVideoAdShowFailed({1, "x"});
    Tick();
    // The previous tick answered the failed show and took the new request; this one shows it at
    // the end of its frame. The second caller is still waiting, as no event has come for it.
    Tick();
    EXPECT_EQ(m_Service->shows, 2);
    EXPECT_TRUE(AdsManager_Mediation::IsWaiting());
}

TEST_F(AdsManagerTest, AnImpressionIsReportedWithThePlatformAndItsData)
{
    StartPastGrace();
    const Engine::AdImpressionData data{"network", "unit", std::nullopt};
    m_Service->Events().OnImpressionSucceeded(&data);
    // An impression without data is ignored: three are raised and two are reported.
    m_Service->Events().OnImpressionSucceeded(nullptr);
    const Engine::AdImpressionData paid{"net2", "unit2", 0.25};
    m_Service->Events().OnImpressionSucceeded(&paid);
    const auto impressions = EventsNamed("ad_impression");
    ASSERT_EQ(impressions.size(), 2u);
    // A missing revenue is sent as 0 of type double, so the event has the same parameters with and
    // without a price.
    EXPECT_THAT(OwnParameters(impressions[0]),
                testing::ElementsAre("ad_platform=FakeAds", "ad_source=network", "ad_unit=unit",
                                     "currency=USD", "revenue=0 (d)"));
    EXPECT_EQ(impressions[1].Find("revenue")->Double, 0.25);
}

TEST_F(AdsManagerTest, AClosedInterstitialAsksForTheNextOne)
{
    StartPastGrace();
    m_Service->Events().OnInterstitialAdClosed();
    // The next interstitial is loaded as soon as one closes, with no frame in between.
    EXPECT_EQ(m_Service->interstitialLoads, 1);
    EXPECT_EQ(AdsManager_Mediation::Closed(), true);
}

// ---- interstitials ------------------------------------------------------------------------------

class InterstitialTest : public AdsManagerTest
{
protected:
    // The limits are written into the shared game settings before the manager starts: 10 and 30
    // minutes of gameplay for the fixed slots, then 5 to 8 minutes for the repeatable one. The
    // empty minimal version lets any save pass.
    void SetUp() override
    {
        AdsManagerTest::SetUp();
        Slots().FixedSlot1Minutes = 10.0f;
        Slots().FixedSlot2Minutes = 30.0f;
        Slots().RepeatableSlot.MinMinutes = 5;
        Slots().RepeatableSlot.MaxMinutes = 8;
        Slots().MinimalVersion = {};
        StartPastGrace();
    }

    // Returns a reference into the live settings, so a test can change a limit between two calls
    // and the manager sees it at once.
    static Ostrel::Game::GenericSettings::InterstitialSetup& Slots()
    {
        return Ostrel::Game::GameSettings::Instance()->Generic->interstitials;
    }

    // One full rewarded ad: the first tick shows it and the second answers it, which raises both
    // session counts. The answer is dropped so that it does not mix with what the test checks. The
    // gameplay time is not touched; tests add it by hand.
    void WatchOneAd()
    {
        Show();
        Tick();
        m_Service->Events().OnRewardedVideoAdOpened();
        m_Service->Events().OnRewardedVideoAdRewarded("");
        m_Service->Events().OnRewardedVideoAdClosed();
        Tick();
        m_Answers.clear();
    }

    void Interstitial()
    {
        AdsManager::ShowInterstitial(EAdsPlacement::UpgradeInterstitial,
                                     [this](bool result) { m_Interstitials.push_back(result); });
    }

    std::vector<bool> m_Interstitials;
};

TEST_F(InterstitialTest, TheTenAndThirtyMinuteSlotsAfterTenMinutesAndOneRewardedAd)
{
    // 600 s are exactly the 10 minutes of slot 1, so the limit itself already counts as reached,
    // and only the rewarded ad is still lacking.
    m_Host->global.GameplayTime.Add(600.0);
    Interstitial();
    // No rewarded ad yet in this session: slot 1 waits.
    EXPECT_FALSE(Engine::Prefs::HasKey("InterstitialSlot1"));
    EXPECT_EQ(AdsManager::InterstitialSlot(), 1);
    WatchOneAd();
    EXPECT_EQ(AdsManager::RewardedAdsInSession(), 1);
    const int shows = m_Service->shows;
    Interstitial();
    // Slot 1 is now marked as used in the preferences, and slot 2 is next. It stays unused because
    // its 30 minutes, 1800 s, have not been played yet.
    EXPECT_EQ(Engine::Prefs::GetInt("InterstitialSlot1"), 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("InterstitialSlot2"));
    EXPECT_EQ(AdsManager::InterstitialSlot(), 2);
    // The caller is refused both times, even when a slot is used up, and the service sees no
    // further show. Callers can rely on false here, not on an ad.
    EXPECT_EQ(m_Interstitials, (std::vector<bool>{false, false}));
    EXPECT_EQ(m_Service->shows, shows);
    // The slot number picks the variant of an interstitial placement. A placement without
    // variants, such as AdSlot, comes back unchanged.
    EXPECT_EQ(AdsManager::PlacementForSlot(EAdsPlacement::UpgradeInterstitial, 2),
              EAdsPlacement::UpgradeInterstitialSlot2);
    EXPECT_EQ(AdsManager::PlacementForSlot(EAdsPlacement::ChestInterstitial, 3),
              EAdsPlacement::ChestInterstitialSlot3);
    EXPECT_EQ(AdsManager::PlacementForSlot(EAdsPlacement::AdSlot, 1), EAdsPlacement::AdSlot);
}

TEST_F(InterstitialTest, BothFixedSlotsPassedLeadToTheRepeatableSlotWithItsScheduledTime)
{
    m_Host->global.GameplayTime.Add(1800.0);
    Engine::Random::InitState(7);
    Interstitial();
    // Slot 1 and 2 need a rewarded ad; the repeatable slot is reached only after both are used.
    WatchOneAd();
    WatchOneAd();
    EXPECT_EQ(AdsManager::AdsInSession(), 2);
    // 1800 s reach both fixed limits, so this one call marks slots 1 and 2 as used and moves on to
    // the repeatable slot.
    Interstitial();
    EXPECT_EQ(Engine::Prefs::GetInt("InterstitialSlot1"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("InterstitialSlot2"), 1);
    EXPECT_EQ(AdsManager::InterstitialSlot(), 3);
    // With ads watched this session, the repeatable time is not scheduled here.
    EXPECT_EQ(AdsManager::NextInterstitialGameplayTime(), 0.0);
    // Scheduling needs a session without watched ads. Once the counts are cleared, reading the
    // time picks one.
    AdsManager::ResetSessionData();
    const double next = AdsManager::NextInterstitialGameplayTime();
    // The delay is a whole number of minutes, 5 included and 8 excluded, so the time is 2100, 2160
    // or 2220 s.
    EXPECT_GE(next, 1800.0 + 5 * 60);
    EXPECT_LT(next, 1800.0 + 8 * 60);
    EXPECT_EQ(std::fmod(next - 1800.0, 60.0), 0.0);
}

TEST_F(InterstitialTest, VipPlayersOlderSavesAndAdFreePlayersHaveNoSlots)
{
    m_Host->global.GameplayTime.Add(600.0);
    // Time and ad now satisfy slot 1, so each refusal below comes from the one condition that the
    // test sets.
    WatchOneAd();
    Slots().MinimalVersion = {99, 0, 0};
    Interstitial();
    EXPECT_FALSE(Engine::Prefs::HasKey("InterstitialSlot1"));
    // The version limit is lifted again before the VIP status is set, or it would hide a missing
    // VIP check.
    Slots().MinimalVersion = {};
    m_Host->player->ExtendVIPStatus();
    ASSERT_TRUE(m_Host->player->IsVIP());
    Interstitial();
    EXPECT_FALSE(Engine::Prefs::HasKey("InterstitialSlot1"));
    EXPECT_EQ(m_Interstitials, (std::vector<bool>{false, false}));

    // A new player drops the VIP status, leaving ad removal as the only reason. The manager asks
    // the host for the player each time, so the swap takes effect at once.
    m_Host->player = std::make_unique<Ostrel::Game::UserData>();
    m_Host->player->RemoveAds();
    Interstitial();
    EXPECT_EQ(m_Interstitials.size(), 2u); // no answer for an ad-free player
    EXPECT_FALSE(AdsManager::IsAnyInterstitialEnabled());
}

// ---- with the desktop's stand-in ------------------------------------------------------------------

class LocalAdsManagerTest : public AdsManagerTest
{
protected:
    // Replaces the fake service from SetUp, which must happen before the manager starts. The
    // countdown of 1 s keeps the ad within a few ticks: 8 of them at 0.125 s.
    void Use(Engine::LocalAds::Viewer viewer, Engine::LocalAds::RewardOrder order)
    {
        Engine::LocalAds::Options options;
        options.CountdownSeconds = 1.0f;
        options.Closer = viewer;
        options.Order = order;
        m_Local = std::make_shared<Engine::LocalAds>(options);
        Engine::AdsService::Install(m_Local);
        StartPastGrace();
    }
    std::shared_ptr<Engine::LocalAds> m_Local;
};

TEST_F(LocalAdsManagerTest, AWatchedStandInAdRewardsInEitherEventOrder)
{
    for (const auto order :
         {Engine::LocalAds::RewardOrder::BeforeClose, Engine::LocalAds::RewardOrder::AfterClose})
    {
        Use(Engine::LocalAds::Viewer::WatchToEnd, order);
        m_Answers.clear();
        Show(EAdsPlacement::ShipRepaint);
        // 40 ticks are 5 s, enough for the countdown of 1 s, the close and the wait for a reward
        // that comes after it.
        for (int i = 0; i < 40; ++i)
            Tick();
        EXPECT_EQ(m_Answers, (std::vector<bool>{true}));
        // The next pass installs another service, so the manager has to start over, and it is
        // given its host again.
        AdsManager::Reset();
        AdsManager::SetHost(m_Host);
    }
}

TEST_F(LocalAdsManagerTest, AStandInAdClosedEarlyAnswersFalseOnce)
{
    Use(Engine::LocalAds::Viewer::CloseEarly, Engine::LocalAds::RewardOrder::BeforeClose);
    Show(EAdsPlacement::ShipRepaint);
    for (int i = 0; i < 40; ++i)
        Tick();
    EXPECT_EQ(m_Answers, (std::vector<bool>{false}));
    // One show for one request: the refusal must not lead to a second attempt.
    EXPECT_EQ(m_Local->ShowCount(), 1);
}

TEST_F(LocalAdsManagerTest, ThePlayerClosesTheOverlayWithItsButton)
{
    Use(Engine::LocalAds::Viewer::Player, Engine::LocalAds::RewardOrder::BeforeClose);
    Show(EAdsPlacement::AdSlot);
    Tick();
    Tick();
    Engine::AdOverlay* overlay = m_Local->Overlay();
    ASSERT_NE(overlay, nullptr);
    // At most two ticks, 0.25 s, of the 1 s countdown have run, so the player closes the ad before
    // earning the reward. The false answer then needs the one-second grace, which the 20 ticks
    // (2.5 s) cover.
    overlay->Close();
    for (int i = 0; i < 20; ++i)
        Tick();
    EXPECT_EQ(m_Answers, (std::vector<bool>{false}));
}

} // namespace

// ---- on the game's save root ------------------------------------------------------------------------

namespace
{

TEST_F(AdsManagerTest, TheSaveRootsHostGivesItsPlayerItsActiveTownAndItsSave)
{
    // A data folder of its own for the save, and the save root's class state fresh before and after.
    const TestSupport::TempDir folder;
    // Has to come before the user is created, so that its files go to the temporary folder and not
    // to the player's real save.
    Engine::Paths::SetDataDirOverride(folder.Path());
    Engine::Prefs::Reset();
    Ostrel::Game::User::ResetClassState();
    Ostrel::Game::UserComponentSet set;
    // Only the two components the ads host asks for are created, which keeps the save small and
    // the test independent of the rest.
    set.Create = []
    {
        Ostrel::Game::UserComponentList components;
        components.push_back(std::make_unique<Ostrel::Game::UserData>());
        components.push_back(std::make_unique<Ostrel::Game::UserStatistics>());
        return components;
    };
    Ostrel::Game::User user(set, true);
    auto host = std::make_shared<Ostrel::Game::UserAdsHost>(user);
    AdsManager::SetHost(host);
    auto* statistics = user.Get<Ostrel::Game::UserStatistics>();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(host->Player(), user.Get<Ostrel::Game::UserData>());
    // Compares addresses, not values: the host must hand out the user's own objects, or the counts
    // below would end up in a copy.
    EXPECT_EQ(host->ActiveTownStatistics(), &statistics->ActiveTown());
    EXPECT_EQ(host->GlobalStatistics(), &statistics->Global());

    user.Get<Ostrel::Game::UserData>()->RemoveAds();
    // The manager is never initialized here. An ad-free player needs no service, so the answer and
    // both counts come within this call.
    Show();
    EXPECT_EQ(m_Answers, (std::vector<bool>{true}));
    EXPECT_EQ(statistics->ActiveTown().NoAds.Value(), 1);
    EXPECT_EQ(statistics->Global().NoAds.Value(), 1);

    const uint64_t before = user.SaveCounter();
    Frame();
    host->SavePlayer();
    // Checks for a rise and not for exactly one step, because the frame lies between the two
    // readings as well.
    EXPECT_GT(user.SaveCounter(), before);
    // The manager shares ownership of the host, which was built on the local user. It must let go
    // before the user leaves the scope, or it would keep a host for a user that no longer exists.
    AdsManager::SetHost(nullptr);
    Ostrel::Game::User::ResetClassState();
    Engine::Prefs::Reset();
    // The folder is deleted at the end of the test, so the override must not stay behind for the
    // next one.
    Engine::Paths::SetDataDirOverride({});
}

} // namespace
