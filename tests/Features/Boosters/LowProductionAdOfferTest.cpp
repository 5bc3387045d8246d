// The low-production ad offer's timing over a fake clock and fake ads, and the explanation
// bubbles shared by every town.
#include "Features/Boosters/BoostersAdOffer.h"
#include "Features/Boosters/BoostersBubble.h"
#include "engine/Core/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using SceneUI::LowProductionAdOffer;
using SceneUI::LowProductionTutorialUI;

// Holds the ad open until the test calls Finish, so time can pass or the offer can be destroyed
// while the ad is running.
struct FakeAds : SceneUI::BoostersAds
{
    bool RewardedReady() override { return Ready; }
    void ShowRewarded(std::function<void(bool)> onFinished) override { Pending = std::move(onFinished); }
    void Finish(bool rewarded)
    {
        // The callback is moved out and Pending cleared before the call, so an ad requested from
        // inside the callback would not be wiped afterwards.
        auto done = std::move(Pending);
        Pending = nullptr;
        done(rewarded);
    }
    bool Ready = true;
    std::function<void(bool)> Pending;
};

struct OfferView : SceneUI::BoostersAdOfferView
{
    void ShowPanel(bool show) override { Panel = show; }
    void ShowAdButton(bool show) override { AdButton = show; }
    void SetTexts(const std::string& value, const std::string& duration) override
    {
        Value = value;
        Duration = duration;
    }
    // Starts as true, unlike the button, so that a false value after Init proves the offer hid the
    // panel itself.
    bool Panel = true;
    bool AdButton = false;
    std::string Value, Duration;
};

class LowProductionAdOfferTest : public ::testing::Test
{
protected:
    // Gives an offer with a 600 s cooldown and a show limit of 180 s. The clock and the grant
    // callback both capture the fixture, not the offer, so Grants can still be counted after the
    // offer is destroyed.
    std::unique_ptr<LowProductionAdOffer> Offer()
    {
        auto offer = std::make_unique<LowProductionAdOffer>(View, Ads, [this] { return Now; });
        offer->Init("x2", 600.0, 600.0f, 180.0f);
        offer->RegisterCallback([this] { ++Grants; });
        return offer;
    }
    // Moves the clock before each Update, in steps of 0.1 s. Step(offer, 0.1f) is exactly one
    // update, which is enough for a ready offer to appear.
    void Step(LowProductionAdOffer& offer, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.1f)
        {
            Now += 0.1f;
            offer.Update();
        }
    }
    float Now = 1.0f;
    FakeAds Ads;
    OfferView View;
    int32_t Grants = 0;
};

TEST_F(LowProductionAdOfferTest, DefaultsUntilInitThenTheSettings)
{
    LowProductionAdOffer offer(View, Ads, [this] { return Now; });
    EXPECT_EQ(offer.ShowCooldown(), 300.0f);
    EXPECT_EQ(offer.MaxShowDuration(), 180.0f);
    offer.Init("x2", 600.0, 600.0f, 180.0f);
    EXPECT_EQ(offer.ShowCooldown(), 600.0f);
    EXPECT_FALSE(View.Panel);
    EXPECT_EQ(View.Value, "x2");
    EXPECT_FALSE(View.Duration.empty());
}

// The panel appears once an ad is ready, is still there 179.5 s later and is gone by 180.5 s. The
// 30 s spent waiting for an ad do not use up the 180 s.
TEST_F(LowProductionAdOfferTest, ShowsWhileAnAdIsReadyAtMostItsDurationThenRests)
{
    auto offer = Offer();
    Ads.Ready = false;
    offer->Activate(true);
    Step(*offer, 30.0f);
    EXPECT_FALSE(View.Panel) << "no ad ready: never shown";
    EXPECT_TRUE(offer->IsActive());
    Ads.Ready = true;
    Step(*offer, 0.1f);
    EXPECT_TRUE(View.Panel && View.AdButton);
    Step(*offer, 179.5f);
    EXPECT_TRUE(View.Panel);
    Step(*offer, 1.0f);
    EXPECT_FALSE(View.Panel) << "hidden after its show duration";
    EXPECT_FALSE(offer->IsActive());

    // Asked again before the cooldown ran out: not shown, and the request ends by itself.
    Step(*offer, 500.0f);
    // About 500 s have passed since the panel hid. After 50 more it must still be hidden, though
    // over 600 s have gone by since it first appeared, so the cooldown counts from the hiding and
    // not from the showing.
    offer->Activate(true);
    Step(*offer, 50.0f);
    EXPECT_FALSE(View.Panel);
    Step(*offer, 60.0f);
    EXPECT_FALSE(offer->IsActive());
    // After the cooldown: shown at once with an ad ready.
    offer->Activate(true);
    Step(*offer, 0.1f);
    EXPECT_TRUE(View.Panel);
}

TEST_F(LowProductionAdOfferTest, AdEndings)
{
    const struct
    {
        const char* name;
        bool rewarded;
        int hideHow; // 0 stays shown, 1 hid by time, 2 hid by owner, 3 destroyed
        int32_t grants;
    } cases[] = {
        {"unrewarded", false, 0, 0},
        {"rewarded", true, 0, 1},
        // The grant belongs to the town: it holds when the offer went away during the ad.
        {"rewarded after time ran out", true, 1, 1},
        {"rewarded after the owner hid it", true, 2, 1},
        {"rewarded after the widget was gone", true, 3, 1},
    };
    // Each case builds a new offer, so the cooldown left by the case before does not stop this one
    // from showing. Clock, ads and view are shared and simply carry on.
    for (const auto& test : cases)
    {
        Grants = 0;
        auto offer = Offer();
        offer->Activate(true);
        Step(*offer, 0.1f);
        offer->OnAds();
        EXPECT_FALSE(View.AdButton) << test.name;
        // 200 s is past the show limit of 180 s, so the offer's time runs out while the ad is
        // still open.
        if (test.hideHow == 1)
            Step(*offer, 200.0f);
        if (test.hideHow == 2)
            offer->Activate(false);
        // The ad's callback outlives the offer here, so it must deliver the grant without touching
        // the destroyed object. The null pointer also skips the view checks below.
        if (test.hideHow == 3)
            offer.reset();
        Ads.Finish(test.rewarded);
        EXPECT_EQ(Grants, test.grants) << test.name;
        if (offer)
        {
            EXPECT_FALSE(View.Panel) << test.name;
            EXPECT_FALSE(offer->IsActive()) << test.name;
            // The cooldown started: asked again at once it does not show.
            offer->Activate(true);
            Step(*offer, 1.0f);
            EXPECT_FALSE(View.Panel) << test.name;
        }
    }
}

TEST_F(LowProductionAdOfferTest, AnAdThatReportsTwiceGrantsOnce)
{
    auto offer = Offer();
    offer->Activate(true);
    Step(*offer, 0.1f);
    offer->OnAds();
    // A copy is called twice by hand, because Finish empties Pending and could not report the same
    // ad a second time.
    auto done = Ads.Pending;
    done(true);
    done(true);
    EXPECT_EQ(Grants, 1);
    // Tapped again while hidden: no second ad.
    Ads.Pending = nullptr;
    offer->OnAds();
    EXPECT_EQ(Ads.Pending, nullptr);
}

class LowProductionBubbleTest : public ::testing::Test
{
protected:
    // The state behind ResetShared is common to all bubbles and outlives a test. Clearing it on
    // both sides keeps a shown, closed or recently hidden bubble from affecting the next test,
    // whose clock starts at 5 again.
    void SetUp() override { LowProductionTutorialUI::ResetShared(); }
    void TearDown() override { LowProductionTutorialUI::ResetShared(); }
    // The bubble reads the fixture's Now through the captured pointer, so moving Now is all a test
    // needs to do to let time pass.
    LowProductionTutorialUI Bubble(const std::string& name)
    {
        LowProductionTutorialUI bubble(name, {}, [this] { return Now; });
        bubble.Init();
        return bubble;
    }
    float Now = 5.0f;
};

// The second bubble is refused for two different reasons: first because another is on screen, then
// because only 59 s have passed since that one hid. At 61 s neither holds. A refused SetShown is
// not remembered as visible, so the test asks again each time.
TEST_F(LowProductionBubbleTest, OneOnScreenGameWideAndNoneForAMinuteAfterOneHid)
{
    LowProductionTutorialUI first = Bubble("LowProduction.Town1.Farm");
    LowProductionTutorialUI second = Bubble("LowProduction.Town2.Farm");
    first.SetShown(true);
    second.SetShown(true);
    EXPECT_TRUE(first.IsVisible());
    EXPECT_FALSE(second.IsVisible()) << "two towns' bubbles never together";
    first.SetShown(false);
    Now += 59.0f;
    second.SetShown(true);
    EXPECT_FALSE(second.IsVisible()) << "none for 60 s after one hid";
    Now += 2.0f;
    second.SetShown(true);
    EXPECT_TRUE(second.IsVisible());
}

TEST_F(LowProductionBubbleTest, AClosedBubbleStaysClosedForTheRunAndReturnsAfterARestart)
{
    {
        LowProductionTutorialUI bubble = Bubble("LowProduction.Town1.Stable");
        bubble.SetShown(true);
        bubble.Close();
        // 120 s is well past the 60 s pause after a hide, so only the Close can still keep the
        // bubble away.
        Now += 120.0f;
        bubble.SetShown(true);
        EXPECT_FALSE(bubble.IsVisible());
    }
    // A restart: the bubble is made and initialised again.
    LowProductionTutorialUI::ResetShared();
    LowProductionTutorialUI again = Bubble("LowProduction.Town1.Stable");
    again.SetShown(true);
    EXPECT_TRUE(again.IsVisible());
}

} // namespace
