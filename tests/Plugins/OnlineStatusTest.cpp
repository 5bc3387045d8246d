/*
 * Drives the OnlineStatus monitor with a scripted network and checks when it pings, when it falls
 * back to an HTTP probe and when it raises its change event. The fake answers inside the call or
 * leaves the request open, and keeps the last request so that a test can finish or inspect it
 * later. The fixture collects the change events, and the tests move time by running frames of 0.1
 * s. The frame counts follow from two spans: a ping may stay open for 5 s, and the next check
 * starts about 15 s after the previous one has ended, hence the many runs of 151 frames.
 */
#include "PluginsFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"

#include <gmock/gmock.h>
#include <memory>
#include <optional>

using namespace PluginsTests;
using Ostrel::Game::OnlineStatus;
using testing::ElementsAre;

namespace
{

// A network whose answers the test gives. Without an answer a request stays open.
class FakeNetwork final : public Engine::INetworkService
{
public:
    Engine::NetworkReachability InternetReachability() override { return Reachability; }
    std::shared_ptr<Engine::PingRequest> Ping(std::string_view address) override
    {
        // The text behind the view belongs to the caller, so a copy is kept for the checks that
        // come after the call.
        PingedAddresses.emplace_back(address);
        LastPing = std::make_shared<Engine::PingRequest>();
        // Finished before it is returned, so the monitor receives a ping that is already done and
        // needs no frame to wait for it.
        if (PingAnswer)
            LastPing->Finish(*PingAnswer);
        return LastPing;
    }
    std::shared_ptr<Engine::HttpGetRequest> Get(std::string_view url, int32_t timeoutSeconds) override
    {
        Gets.emplace_back(std::string(url) + " " + std::to_string(timeoutSeconds));
        LastGet = std::make_shared<Engine::HttpGetRequest>();
        if (GetAnswer)
            LastGet->Finish(GetAnswer->first, GetAnswer->second);
        return LastGet;
    }

    Engine::NetworkReachability Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The ping's reply time, given at once; none leaves the ping open.
    std::optional<int32_t> PingAnswer = 12;
    // (network error, response code) of a GET, given at once.
    std::optional<std::pair<bool, int64_t>> GetAnswer = std::make_pair(false, int64_t(200));
    std::vector<std::string> PingedAddresses;
    std::vector<std::string> Gets;
    // The same object the monitor holds, so a test can finish an open ping from outside or see
    // that it is still open.
    std::shared_ptr<Engine::PingRequest> LastPing;
    std::shared_ptr<Engine::HttpGetRequest> LastGet;
};

class OnlineStatusTest : public PluginsFixture
{
protected:
    // The base set-up comes first because it resets the network service and OnlineStatus; what is
    // installed here has to come after that.
    void SetUp() override
    {
        PluginsFixture::SetUp();
        Engine::Network::Install(m_Network);
        OnlineStatus::SetProbeAddress("http://probe.test/ok");
        m_Handle = OnlineStatus::OnChange().Subscribe([this](bool online) { m_Changes.push_back(online); });
    }

    // A monitor on a new root object; its loop starts with its first frame.
    OnlineStatus* AddMonitor(const std::string& name = "OnlineStatus")
    {
        return Engine::GameObject::Create(name)->AddComponent<OnlineStatus>();
    }

    // Shared with the installed service, so a test changes the answers between frames and the next
    // check sees them.
    std::shared_ptr<FakeNetwork> m_Network = std::make_shared<FakeNetwork>();
    std::vector<bool> m_Changes;
    int32_t m_Handle = 0;
};

TEST_F(OnlineStatusTest, OfflineEachCheckEndsAtOnceWithoutAPing)
{
    m_Network->Reachability = Engine::NetworkReachability::NotReachable;
    AddMonitor();
    Frames(3);
    EXPECT_TRUE(OnlineStatus::Monitoring());
    EXPECT_FALSE(OnlineStatus::Value());
    EXPECT_TRUE(m_Network->PingedAddresses.empty());
    EXPECT_TRUE(m_Changes.empty());
}

// The default answer of 12 ms is a valid reply time, so the check ends as online at the ping and
// the probe address is not asked.
TEST_F(OnlineStatusTest, APingReplyMeansOnlineWithoutAnyHttpRequest)
{
    AddMonitor();
    Frames(3);
    EXPECT_TRUE(OnlineStatus::Value());
    EXPECT_THAT(m_Network->PingedAddresses, ElementsAre(OnlineStatus::DEFAULT_IP));
    EXPECT_TRUE(m_Network->Gets.empty());
    EXPECT_THAT(m_Changes, ElementsAre(true));
}

TEST_F(OnlineStatusTest, APingWithoutATimeFallsBackToTheProbe)
{
    // A ping that is done but reports a negative time proves nothing, so the check goes on to the
    // probe; its 200 then gives online.
    m_Network->PingAnswer = -1;
    AddMonitor();
    Frames(3);
    EXPECT_TRUE(OnlineStatus::Value());
    EXPECT_THAT(m_Network->Gets, ElementsAre("http://probe.test/ok 5"));

    // The next check: the probe answers with an HTTP error.
    m_Network->GetAnswer = std::make_pair(false, int64_t(503));
    // 16 s, enough for the period to end and one more check to run. The ping still reports -1, so
    // the 503 decides, although there was no network error.
    Frames(160);
    EXPECT_FALSE(OnlineStatus::Value());
    EXPECT_THAT(m_Changes, ElementsAre(true, false));
}

TEST_F(OnlineStatusTest, APingThatNeverAnswersEndsTheCheckAfterFiveSecondsOfRealTime)
{
    m_Network->PingAnswer.reset();
    m_Network->Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    AddMonitor();
    Frame();
    Frames(48); // 4.9 s
    // An assertion and not an expectation, because the next line dereferences LastPing, which is
    // null until a ping has been sent.
    ASSERT_EQ(m_Network->PingedAddresses.size(), 1u);
    EXPECT_FALSE(m_Network->LastPing->IsDone());
    // Brings the total to 51 frames, 5.1 s, just past the limit of an open ping.
    Frames(2);
    // The check has ended: the next ping comes one period later, not before.
    Frames(140);
    // After 191 frames, 19.1 s, the second ping has not come yet: 5 s for the open ping plus a
    // period of 15 s end at about 20 s. The 20 frames that follow pass that point.
    EXPECT_EQ(m_Network->PingedAddresses.size(), 1u);
    Frames(20);
    EXPECT_EQ(m_Network->PingedAddresses.size(), 2u);
    EXPECT_TRUE(m_Network->Gets.empty());
    EXPECT_FALSE(OnlineStatus::Value());
}

// With a time scale of zero, game time stands still while the manual clock goes on. Both the
// period and the ping's limit must therefore count unscaled time, or the monitor would stay online
// for as long as the game is paused.
TEST_F(OnlineStatusTest, TheTimeOutEndsAlsoWhileTheGameIsPausedAtTimeScaleZero)
{
    m_Network->PingAnswer.reset();
    // Online first, so that the time-out shows as a flip.
    AddMonitor();
    Frame();
    // Answers the open ping by hand; PingAnswer stays empty, so the next check's ping is left open
    // again.
    m_Network->LastPing->Finish(8);
    Frame();
    ASSERT_TRUE(OnlineStatus::Value());

    Engine::Time::SetTimeScale(0.0f);
    Frames(151); // the period ends, the next check starts and its ping stays open
    ASSERT_EQ(m_Network->PingedAddresses.size(), 2u);
    // 5.2 s, past the limit of the second ping, which ends its check as offline.
    Frames(52);
    EXPECT_FALSE(OnlineStatus::Value());
    EXPECT_THAT(m_Changes, ElementsAre(true, false));
}

TEST_F(OnlineStatusTest, OnChangeIsRaisedOnFlipsOnly)
{
    AddMonitor();
    Frames(2);
    // Three further checks that find the same state; they must add nothing to m_Changes.
    for (int32_t check = 0; check < 3; ++check)
        Frames(151);
    m_Network->Reachability = Engine::NetworkReachability::NotReachable;
    // Two checks in a row are offline, and just the first of them is a flip.
    Frames(151);
    Frames(151);
    m_Network->Reachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    Frames(151);
    EXPECT_THAT(m_Changes, ElementsAre(true, false, true));
}

// CheckConnection answers from the reachability alone, so this test needs neither a monitor nor a
// frame.
TEST_F(OnlineStatusTest, ACarrierNetworkCountsOnlyWhenAllowed)
{
    m_Network->Reachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    OnlineStatus::AllowCarrierDataNetwork = false;
    EXPECT_FALSE(OnlineStatus::CheckConnection());
    OnlineStatus::AllowCarrierDataNetwork = true;
    EXPECT_TRUE(OnlineStatus::CheckConnection());
    m_Network->Reachability = Engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(OnlineStatus::CheckConnection());
}

TEST_F(OnlineStatusTest, ASecondMonitorRemovesItselfAndTheFirstKeepsRunning)
{
    AddMonitor("First");
    Frames(2);
    OnlineStatus* second = AddMonitor("Second");
    // A weak reference, because the second monitor is destroyed within the next frames and the
    // plain pointer must not be used after that.
    Engine::WeakRef<OnlineStatus> secondRef(second);
    Frames(2);
    EXPECT_EQ(secondRef.Get(), nullptr);
    EXPECT_TRUE(OnlineStatus::Monitoring());
    Frames(151);
    // One ping from each of the first monitor's two checks. A second loop still running would have
    // added its own.
    EXPECT_EQ(m_Network->PingedAddresses.size(), 2u);
}

TEST_F(OnlineStatusTest, DestroyingTheMonitorDropsTheListenersAndKeepsTheValue)
{
    OnlineStatus* monitor = AddMonitor();
    Frames(2);
    ASSERT_TRUE(OnlineStatus::Value());
    // The whole object is destroyed, and the frame after it lets the destruction take effect
    // before the checks.
    Engine::Object::Destroy(&monitor->GetGameObject());
    Frame();
    EXPECT_FALSE(OnlineStatus::Monitoring());
    EXPECT_TRUE(OnlineStatus::Value());
    EXPECT_EQ(OnlineStatus::OnChange().Count(), 0u);
}

} // namespace
