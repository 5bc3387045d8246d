// The desktop's ads: the overlay a player watches or closes, and the options that make the events
// come in every order the game must handle.
#include "engine/Platform/LocalAds.h"

#include "../RenderFixture.h"

#include "engine/Core/Application.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Input/Collider2D.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Platform/AdOverlay.h"
#include "engine/Platform/AdsService.h"
#include "engine/Render/ShapeRenderer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Engine::AdOverlay;
using Engine::AdOverlayRenderer;
using Engine::LocalAds;
using Strings = std::vector<std::string>;

// Writes every event as a short word.
class RecordingListener final : public Engine::IAdsListener
{
public:
    void OnRewardedVideoAdOpened() override { events.push_back("opened"); }
    void OnRewardedVideoAdClosed() override { events.push_back("closed"); }
    void OnRewardedVideoAdRewarded(std::string_view placement) override
    {
        events.push_back("rewarded:" + std::string(placement));
    }
    void OnRewardedVideoAdShowFailed(const Engine::AdError& error) override
    {
        events.push_back("failed:" + std::to_string(error.Code));
    }
    // The data may be null, which is recorded as its own word and not dereferenced.
    void OnImpressionSucceeded(const Engine::AdImpressionData* data) override
    {
        events.push_back(data != nullptr ? "impression:" + data->AdNetwork : "impression:none");
    }

    // Empties the list as it returns it, so the next check sees only what came after this one.
    Strings Take() { return std::exchange(events, {}); }
    Strings events;
};

// Runs the ads service inside the render fixture's scene. The test thread plays the main thread,
// so the service's work happens as frames are stepped, and the fixture holds the service so that
// teardown can end it in order.
class LocalAdsTest : public EngineTests::RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Engine::MainThreadQueue::BindToCurrentThread();
    }

    void TearDown() override
    {
        // The service goes first, while the scene that holds its overlay and the queue still
        // exist.
        m_Ads.reset();
        Engine::MainThreadQueue::Reset();
        RenderFixture::TearDown();
    }

    void Start(LocalAds::Options options)
    {
        m_Ads = std::make_shared<LocalAds>(options);
        // The listener is set before Init, so that no event can come without one.
        m_Ads->SetListener(m_Listener);
        const Engine::AdUnit units[] = {Engine::AdUnit::RewardedVideo};
        m_Ads->Init("0123abcd", units);
    }

    // One frame drawn, so that taps find what is in front.
    Engine::PixelImage Step(double seconds = 0.1)
    {
        // The default of 0.1 seconds is what the loops below count in: 40 steps make four seconds.
        Frame(seconds);
        m_Device->RenderFrame();
        return m_Device->Capture();
    }

    void Tap(Engine::Vector2 screen)
    {
        // Press and release each get a frame of their own, so that both are seen by the input. A
        // tap therefore takes 0.2 seconds of the countdown.
        Engine::Input::FingerDown(0, screen);
        Step();
        Engine::Input::FingerUp(0, screen);
        Step();
    }

    std::shared_ptr<LocalAds> m_Ads;
    std::shared_ptr<RecordingListener> m_Listener = std::make_shared<RecordingListener>();
};

struct OrderCase
{
    std::string name;
    LocalAds::Options options;
    Strings events;
};

// Takes its parameter through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second Test base.
class LocalAdsOrderTest : public LocalAdsTest, public ::testing::WithParamInterface<OrderCase>
{
};

LocalAds::Options With(LocalAds::Viewer viewer,
                       LocalAds::RewardOrder order = LocalAds::RewardOrder::BeforeClose)
{
    LocalAds::Options options;
    // Short enough to run out well within the four seconds that the order test steps through.
    options.CountdownSeconds = 1.0f;
    options.Closer = viewer;
    options.Order = order;
    return options;
}

// Sets the two ways a show can fail. With nothing available the error is 509, and with an ad
// available that fails to show it is 520.
LocalAds::Options Failing(bool available, bool failToShow)
{
    LocalAds::Options options;
    options.Available = available;
    options.FailToShow = failToShow;
    return options;
}

TEST_P(LocalAdsOrderTest, EventsComeInTheConfiguredOrderAndNeverInsideTheShowCall)
{
    Start(GetParam().options);
    Step();
    m_Ads->ShowRewardedVideo("AdSlot");
    // Callers may still be in the middle of their own work here, so events must wait for a later
    // frame.
    EXPECT_TRUE(m_Listener->events.empty());
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(m_Listener->Take(), GetParam().events);
    EXPECT_EQ(m_Ads->Overlay(), nullptr);
}

// Closing early earns no reward, so the reward order makes no difference and both of those cases
// expect the same three events. The failed shows report neither opened nor closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAdsOrderTest,
    ::testing::Values(OrderCase{"WatchedRewardBeforeClose",
                                With(LocalAds::Viewer::WatchToEnd),
                                {"opened", "impression:local", "rewarded:AdSlot", "closed"}},
                      OrderCase{"WatchedRewardAfterClose",
                                With(LocalAds::Viewer::WatchToEnd, LocalAds::RewardOrder::AfterClose),
                                {"opened", "impression:local", "closed", "rewarded:AdSlot"}},
                      OrderCase{"ClosedEarly",
                                With(LocalAds::Viewer::CloseEarly),
                                {"opened", "impression:local", "closed"}},
                      OrderCase{"ClosedEarlyRewardAfterClose",
                                With(LocalAds::Viewer::CloseEarly, LocalAds::RewardOrder::AfterClose),
                                {"opened", "impression:local", "closed"}},
                      OrderCase{"ShowFails", Failing(true, true), {"failed:520"}},
                      OrderCase{"NothingLoaded", Failing(false, false), {"failed:509"}}),
    EngineTests::CaseName());

TEST_F(LocalAdsTest, AVideoIsReadyOnlyAfterInitAndTheLoadTime)
{
    LocalAds::Options options;
    options.LoadSeconds = 2.0f;
    m_Ads = std::make_shared<LocalAds>(options);
    EXPECT_FALSE(m_Ads->IsRewardedVideoAvailable());
    m_Ads->Init("", {});
    EXPECT_FALSE(m_Ads->IsRewardedVideoAvailable());
    // The load time of 2 seconds counts from Init: 1.9 seconds are not enough, and 2.1 are.
    m_Clock->Advance(1.9);
    EXPECT_FALSE(m_Ads->IsRewardedVideoAvailable());
    m_Clock->Advance(0.2);
    EXPECT_TRUE(m_Ads->IsRewardedVideoAvailable());
}

TEST_F(LocalAdsTest, ASecondShowWhileOneIsOnScreenFailsAndLeavesTheFirstAlone)
{
    // With the player as viewer nothing closes the ad by itself, so the first one is still up when
    // the second is asked for.
    Start(With(LocalAds::Viewer::Player));
    m_Ads->ShowRewardedVideo("A");
    Step();
    EXPECT_FALSE(m_Ads->IsRewardedVideoAvailable());
    m_Ads->ShowRewardedVideo("B");
    Step();
    EXPECT_EQ(m_Listener->Take(), (Strings{"opened", "impression:local", "failed:526"}));
    EXPECT_NE(m_Ads->Overlay(), nullptr);
}

TEST_F(LocalAdsTest, ThePlayerWatchesToTheEndAndClosesWithTheButton)
{
    Start(With(LocalAds::Viewer::Player));
    m_Ads->ShowRewardedVideo("ShipRepaint");
    Step();
    AdOverlay* overlay = m_Ads->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CountdownText(), "1");
    // 15 steps take 1.5 seconds, past the one-second countdown. The reward comes at its end, while
    // the overlay is still up.
    for (int i = 0; i < 15; ++i)
        Step();
    EXPECT_TRUE(overlay->Finished());
    EXPECT_EQ(overlay->CountdownText(), "Done");
    EXPECT_EQ(m_Listener->Take(), (Strings{"opened", "impression:local", "rewarded:ShipRepaint"}));
    // The overlay goes away with this tap, so the pointer must not be used afterwards.
    Tap(overlay->CloseButtonScreenPosition());
    EXPECT_EQ(m_Listener->Take(), (Strings{"closed"}));
    EXPECT_EQ(m_Ads->Overlay(), nullptr);
}

TEST_F(LocalAdsTest, ClosingBeforeTheEndEarnsNothing)
{
    LocalAds::Options options = With(LocalAds::Viewer::Player);
    // Four steps or 0.4 seconds pass up to the end of the tap, far from the five-second end.
    options.CountdownSeconds = 5.0f;
    Start(options);
    m_Ads->ShowRewardedVideo("ShipRepaint");
    Step();
    Step();
    AdOverlay* overlay = m_Ads->Overlay();
    ASSERT_NE(overlay, nullptr);
    Tap(overlay->CloseButtonScreenPosition());
    // Six more seconds go past the point where the countdown would have ended, so a late reward
    // would show up.
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(m_Listener->Take(), (Strings{"opened", "impression:local", "closed"}));
}

// Records clicks on a tap target of the game.
class GameTarget final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(LocalAdsTest, TapsOnTheOverlayNeverReachTheGameBehindIt)
{
    Engine::Camera* camera = MakeCamera();
    camera->GetGameObject().AddComponent<Engine::Physics2DRaycaster>();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->AddComponent<Engine::BoxCollider2D>(Engine::Vector2{20.0f, 20.0f});
    auto* clicks = target->AddComponent<GameTarget>();
    const Engine::Vector2 middle{Width * 0.5f, Height * 0.5f};
    Step();
    // This tap proves that the target does get clicks. Without it the unchanged count further down
    // would say nothing.
    Tap(middle);
    EXPECT_EQ(clicks->clicks, 1);

    Start(With(LocalAds::Viewer::Player));
    m_Ads->ShowRewardedVideo("AdSlot");
    Step();
    Tap(middle);
    // A tap near the corner misses the close button, so it must neither reach the game nor close
    // the ad.
    Tap({2.0f, 2.0f});
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_NE(m_Ads->Overlay(), nullptr);
}

TEST_F(LocalAdsTest, TheOverlayCoversTheScreenWithItsCountdownAndCloseButton)
{
    // A phone-shaped screen.
    m_Device.reset();
    std::string error;
    m_Device = Engine::RenderDevice::CreateHeadless(360, 640, error);
    ASSERT_TRUE(m_Device) << error;
    // The game's picture is pure red and blue, two colours that are counted below to find any part
    // showing through.
    MakeCamera(5.0f, Engine::Color::Red());
    Engine::GameObject::Create("Square")->AddComponent<Engine::ShapeRenderer>(
        Engine::ShapeKind::Rectangle, Engine::Vector2{20.0f, 20.0f}, Engine::Color::Blue());
    LocalAds::Options options = With(LocalAds::Viewer::Player);
    options.CountdownSeconds = 2.0f;
    Start(options);
    m_Ads->ShowRewardedVideo("AdSlot");
    Engine::PixelImage image = Step();
    AdOverlay* overlay = m_Ads->Overlay();
    ASSERT_NE(overlay, nullptr);

    // Drops the alpha byte: red as 0xFF0000FF becomes 0xFF0000, the form the image is compared in.
    const auto rgb = [](Engine::Color color) { return color.ToRGBA32() >> 8; };
    // Nothing of the game shows: the corners are the backdrop's.
    EXPECT_TRUE(Near(image.At(1, image.height - 2), rgb(AdOverlayRenderer::Backdrop)));
    EXPECT_EQ(CountOf(image, 0x0000ff), 0);
    EXPECT_EQ(CountOf(image, 0xff0000), 0);
    EXPECT_GT(CountOf(image, rgb(AdOverlayRenderer::Counting)), 1000);
    EXPECT_EQ(CountOf(image, rgb(AdOverlayRenderer::Earned)), 0);
    // The close button lies where taps close the overlay: a light disc with a dark cross.
    const Engine::Vector2 close = overlay->CloseButtonScreenPosition();
    const int32_t x = static_cast<int32_t>(close.x);
    // Screen positions count from the bottom and image rows from the top. In this 640 pixel high
    // image a y of 600 is row 39.
    const int32_t y = image.height - 1 - static_cast<int32_t>(close.y);
    EXPECT_TRUE(Near(image.At(x, y), rgb(AdOverlayRenderer::CloseCross), 24));
    // 20 pixels above and below the middle lie between the arms of the cross but still on the
    // disc.
    EXPECT_TRUE(Near(image.At(x, y - 20), rgb(AdOverlayRenderer::CloseFill)));
    EXPECT_TRUE(Near(image.At(x, y + 20), rgb(AdOverlayRenderer::CloseFill)));
    SavePng(MARIGOLD_BINARY_DIR "/local_ad_counting.png");

    // 2.5 seconds pass, so the two-second countdown is over and image holds the last frame.
    for (int i = 0; i < 25; ++i)
        image = Step();
    EXPECT_GT(CountOf(image, rgb(AdOverlayRenderer::Earned)), 1000);
    EXPECT_EQ(CountOf(image, rgb(AdOverlayRenderer::Counting)), 0);
    SavePng(MARIGOLD_BINARY_DIR "/local_ad_earned.png");
}

TEST_F(LocalAdsTest, AServiceThatGoesAwayTakesItsOverlayAndSendsNothingMore)
{
    Start(With(LocalAds::Viewer::Player));
    m_Ads->ShowRewardedVideo("AdSlot");
    Step();
    // Clears the events of the opening, so that whatever is left at the end came after the service
    // was gone.
    m_Listener->Take();
    m_Ads.reset();
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_TRUE(m_Listener->events.empty());
    EXPECT_EQ(Engine::GameObject::Find("LocalAdOverlay"), nullptr);
}

struct ParseCase
{
    std::string name;
    std::string text;
    bool available;
    bool fail;
    LocalAds::RewardOrder order;
    LocalAds::Viewer closer;
    float countdown;
};

class LocalAdsParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(LocalAdsParseTest, TheEnvironmentWordsSetTheOptions)
{
    const LocalAds::Options options = LocalAds::ParseOptions(GetParam().text);
    EXPECT_EQ(options.Available, GetParam().available);
    EXPECT_EQ(options.FailToShow, GetParam().fail);
    EXPECT_EQ(options.Order, GetParam().order);
    EXPECT_EQ(options.Closer, GetParam().closer);
    EXPECT_FLOAT_EQ(options.CountdownSeconds, GetParam().countdown);
}

using Order = LocalAds::RewardOrder;
using Viewer = LocalAds::Viewer;
// Words are separated by commas. Unknown words and a countdown of -3 are passed over, which leaves
// the default of 5 seconds, while the valid words beside them still count.
INSTANTIATE_TEST_SUITE_P(Cases, LocalAdsParseTest,
                         ::testing::Values(ParseCase{"Empty", "", true, false, Order::BeforeClose,
                                                     Viewer::Player, 5.0f},
                                           ParseCase{"Unavailable", "unavailable", false, false,
                                                     Order::BeforeClose, Viewer::Player, 5.0f},
                                           ParseCase{"FailAndAfterClose", "fail,reward-after-close", true,
                                                     true, Order::AfterClose, Viewer::Player, 5.0f},
                                           ParseCase{"WatchShort", "watch,countdown=1.5", true, false,
                                                     Order::BeforeClose, Viewer::WatchToEnd, 1.5f},
                                           ParseCase{"SkipAndNonsense", "skip,countdown=-3,zzz", true, false,
                                                     Order::BeforeClose, Viewer::CloseEarly, 5.0f}),
                         EngineTests::CaseName());

TEST(AdsServiceTest, WithoutAnInstalledServiceTheLocalOneAnswers)
{
    // The installed service is shared by the whole process, so the test starts from a reset and
    // ends with one, leaving nothing for later tests.
    Engine::AdsService::Reset();
    EXPECT_EQ(Engine::AdsService::Instance()->PlatformName(), LocalAds::Name);
    auto installed = std::make_shared<LocalAds>();
    Engine::AdsService::Install(installed);
    EXPECT_EQ(Engine::AdsService::Instance(), installed);
    Engine::AdsService::Reset();
    EXPECT_NE(Engine::AdsService::Instance(), installed);
    Engine::AdsService::Reset();
}

} // namespace
