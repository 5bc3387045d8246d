// The HUD's special ad slot as the player meets it: the offer on the panel, the local ad watched to
// the end or closed early, the bar draining to the expiry, the daily limit by local date, the
// animal and booster offers; and the rewarded-ad button and the ads-removed icon.
#include "AdsUiFixture.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "UI/GuiGame/Ads/GuiAdIconReplacer.h"
#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiUnlockAnimalPopup.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedMeshText.h"
#include "engine/Gui/Button.h"
#include "engine/Gui/Slider.h"
#include "engine/Platform/AdOverlay.h"
#include "engine/Render/Sprite.h"

namespace UiTests
{
namespace
{
using Ostrel::Game::GuiAdSlot;
using Ostrel::Game::GuiAdSlotAnimalUnlock;
using Ostrel::Game::GuiAdSlotDefinition;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;

// The slot unlocked, on clocks the test moves.
class TestSlotServices final : public Ostrel::Game::GuiAdSlotServices
{
public:
    // Takes the unlock out of the picture, so the tests that use these services do not depend on
    // the player's prestige.
    bool SlotUnlocked() override { return true; }
    // Each clock is a base plus the engine time: it moves on with the frames, and a test can jump
    // hours by shifting the base without running them.
    DateTime UtcNow() override { return utc.AddSeconds(Engine::Time::TimeSinceStart()); }
    DateTime LocalNow() override { return local.AddSeconds(Engine::Time::TimeSinceStart()); }
    float SceneSeconds() override { return static_cast<float>(Engine::Time::TimeSinceStart()); }

    // The local clock runs two hours ahead of UTC, so the two reach midnight at different moments.
    // The daily limit test needs that gap.
    DateTime utc{2024, 5, 1, 10, 0, 0, DateTimeKind::Utc};
    DateTime local{2024, 5, 1, 12, 0, 0, DateTimeKind::Local};
};

// Drives the ads manager and the slot every frame, as the game root and the HUD registry do.
class SlotDriver : public Engine::Component
{
public:
    explicit SlotDriver(GuiAdSlot* slot) : m_Slot(slot) {}
    SlotDriver(const SlotDriver&) = delete;

protected:
    void Update() override
    {
        // The manager is updated before the slot, so what changes there in this frame is in place
        // when the slot looks at it.
        Ostrel::Game::AdsManager::Update(Engine::Time::DeltaTime());
        if (GuiAdSlot* slot = m_Slot.Get())
            slot->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }

private:
    // The slot is not owned here. Update asks the reference every frame and leaves the slot out
    // when it yields null.
    Engine::WeakRef<GuiAdSlot> m_Slot;
};

// An offer with a daily limit of one, so a single paid ad uses it up. A caller that wants another
// reward passes 0 gems and sets it afterwards.
GuiAdSlotDefinition Offer(std::string uid, int32_t gems, float showDuration = 60.0f)
{
    GuiAdSlotDefinition definition;
    definition.UID = std::move(uid);
    definition.DailyLimit = 1;
    definition.ShowDuration = showDuration;
    definition.Reward.Currency = Ostrel::Game::Currency::Hard(gems);
    return definition;
}

// Base of the slot tests. SetUp prepares the main GUI and its counters; a test then calls
// StartSlot with its offers and reads the outcome from the slot's parts, its schedule and the
// player's gems.
class GuiAdSlotTest : public AdsUiFixture
{
protected:
    void SetUp() override
    {
        AdsUiFixture::SetUp();
        // The expiry test counts on this value: 10 s of cooldown plus 15 s make the 25 s in its
        // limits.
        Generic().AdSpecialShowCooldown = 10.0;
        // The counters the paid rewards fly to.
        Engine::GameObject* bar = MakeCanvas("Status Bar");
        Engine::RectTransform* coins = Box("Coins", bar->GetTransform(), {-200.0f, 440.0f}, {50.0f, 50.0f});
        Engine::RectTransform* gems = Box("Gems", bar->GetTransform(), {0.0f, 440.0f}, {50.0f, 50.0f});
        m_Main = StartMainGui({&coins->GetTransform(), &gems->GetTransform(), nullptr, nullptr});
    }

    // The slot under a HUD canvas with these offers, started on the local ads.
    GuiAdSlot* StartSlot(std::vector<GuiAdSlotDefinition> offers, Engine::LocalAds::Options options = {})
    {
        // The order matters: offers, running ads and, further down, the test services are all in
        // place before GameInit and GameStart, so the slot works with them from its first step.
        Generic().AdSpecialSetup = std::move(offers);
        m_Ads = StartAds(options);
        Engine::GameObject* hud = MakeCanvas("HUD");
        GuiAdSlot* slot = Ostrel::Game::GuiAdsBuilders::BuildAdSlot(
            hud->GetTransform(),
            Ostrel::Game::GuiLayout::Centered(
                {}, {Ostrel::Game::GuiAdsBuilders::SLOT_WIDTH, Ostrel::Game::GuiAdsBuilders::SLOT_HEIGHT}));
        slot->SetServices(m_Services);
        hud->AddComponent<SlotDriver>(slot);
        slot->GameInit();
        slot->GameStart();
        // One driven frame, so a test can ask for the panel right after this call.
        Frame();
        return slot;
    }

    static bool PanelShown(const GuiAdSlot& slot) { return slot.GetParts().Parent->ActiveSelf(); }
    // The cast drops fractions, which loses nothing for the whole gem amounts paid here.
    int64_t Gems() const { return static_cast<int64_t>(m_Host->player->HardCurrency().Amount().ToDouble()); }

    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    std::shared_ptr<Engine::LocalAds> m_Ads;
    // Shared with the slot, so a test can still shift the clocks after the slot has started.
    std::shared_ptr<TestSlotServices> m_Services = std::make_shared<TestSlotServices>();
};

TEST_F(GuiAdSlotTest, AGemOfferShowsItsAmountAndAnAdButtonWithoutCaption)
{
    GuiAdSlot* slot = StartSlot({Offer("AdSlot.Gems", 250)});
    ASSERT_TRUE(PanelShown(*slot));
    const GuiAdSlot::Parts& parts = slot->GetParts();
    EXPECT_TRUE(parts.GemsGroup->ActiveSelf());
    EXPECT_FALSE(parts.BoosterGroup->ActiveSelf());
    EXPECT_EQ(Shown(parts.GemsCount), "250");
    EXPECT_EQ(parts.GemsIcon->GetSprite(), Engine::Sprite::Load("Art/Icons/Gem"));
    EXPECT_TRUE(parts.AdsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.UnlockButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.DolphinIcon->ActiveSelf());
    // Readiness is checked after a short run, which gives the local ad and the button time to
    // catch up.
    RunFor(0.3);
    EXPECT_TRUE(parts.AdsButton->AdsReady());
    // Asked only once the ad is ready, because a button without a ready ad can show a status text
    // in place of its own caption.
    EXPECT_EQ(Shown(parts.AdsButton->CaptionText()), "");
}

// One way for an ad to end and whether it pays. The time to close matters only for the Player
// viewer; the other two end the ad without help from the test and carry -1.
struct ViewerCase
{
    std::string name;
    Engine::LocalAds::Viewer viewer;
    // The player presses the overlay's close button after this many seconds (< 0: never).
    double closeAfter;
    bool paid;

    // GoogleTest finds this function through the argument's type and prints the case name in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const ViewerCase& test, std::ostream* out) { *out << test.name; }
};

class GuiAdSlotViewerTest : public GuiAdSlotTest, public testing::WithParamInterface<ViewerCase>
{
};

TEST_P(GuiAdSlotViewerTest, OnlyAnAdWatchedToTheEndPaysAndSpendsTheOffer)
{
    Engine::LocalAds::Options options;
    options.Closer = GetParam().viewer;
    // The closing times are set against this one second: 0.5 s falls before the end of the
    // countdown and 1.5 s after it.
    options.CountdownSeconds = 1.0f;
    GuiAdSlot* slot = StartSlot({Offer("AdSlot.Gems", 250)}, options);
    ASSERT_TRUE(PanelShown(*slot));
    RunFor(0.3);
    // Taken before the tap, so the checks below measure what this one ad paid, whatever the player
    // started with.
    const int64_t before = Gems();
    Tap(Centre(*slot->GetParts().AdsButton->GetGameObject().GetComponent<Engine::RectTransform>()));
    // The button and the bar hide while the ad runs.
    EXPECT_FALSE(slot->GetParts().AdsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slot->GetParts().ExpirationSlider->GetGameObject().ActiveSelf());
    if (GetParam().closeAfter >= 0.0)
    {
        RunFor(GetParam().closeAfter);
        // With the Player viewer the overlay stays up until it is closed, even half a second past
        // the end of the countdown, so it must still be there in both cases.
        ASSERT_NE(m_Ads->Overlay(), nullptr);
        m_Ads->Overlay()->Close();
    }
    // The one answer: the panel hides whether the ad paid or not (a close without a reward is
    // answered after a short grace).
    for (int32_t frame = 0; frame < 180 && PanelShown(*slot); ++frame)
        Frame();
    // The loop gives up after 180 frames, so a panel that stays up fails here instead of hanging
    // the test.
    EXPECT_FALSE(PanelShown(*slot));
    EXPECT_EQ(m_Ads->Overlay(), nullptr);
    // Still one after the wait: neither closing the ad nor hiding the panel started another.
    EXPECT_EQ(m_Ads->ShowCount(), 1);
    const Ostrel::Game::AdSlotRealItem& offer = slot->Schedule()->Items().front();
    if (GetParam().paid)
    {
        EXPECT_EQ(Gems(), before + 250);
        EXPECT_EQ(offer.UseCount, 1);
        // The use has to reach the world data as well as the schedule's own list. The size is
        // asserted first because the next line indexes the entry.
        ASSERT_EQ(slot->World().AdSlotItems.size(), 1u);
        EXPECT_EQ(slot->World().AdSlotItems[0].UseCount, 1);
        // 250 gems fly as 6 gem icons.
        ASSERT_NE(m_Main->Flyovers(), nullptr);
        // All six icons must be in the air at the same moment: 0.4 s is late enough for the last
        // to have started and early enough that none has landed.
        RunFor(0.4);
        EXPECT_EQ(m_Main->Flyovers()->ActiveCount(), 6);
    }
    else
    {
        EXPECT_EQ(Gems(), before);
        EXPECT_EQ(offer.UseCount, 0);
        // Nothing was spent: the offer comes again at the next choice.
        RunFor(Ostrel::Game::AdSlotSchedule::UPDATE_INTERVAL);
        // The offer allows one use a day, so an unpaid show counted by mistake would keep the
        // panel hidden here.
        EXPECT_TRUE(PanelShown(*slot));
    }
}

// Two cases pay and two do not. The two Player cases differ only in the closing time, which shows
// that reaching the end of the countdown decides the reward, not who closes the ad.
INSTANTIATE_TEST_SUITE_P(
    Viewers, GuiAdSlotViewerTest,
    testing::Values(ViewerCase{"WatchedToTheEnd", Engine::LocalAds::Viewer::WatchToEnd, -1.0, true},
                    ViewerCase{"ClosedAtOnce", Engine::LocalAds::Viewer::CloseEarly, -1.0, false},
                    ViewerCase{"ClosedByThePlayerHalfway", Engine::LocalAds::Viewer::Player, 0.5, false},
                    ViewerCase{"ClosedByThePlayerAfterTheEnd", Engine::LocalAds::Viewer::Player, 1.5, true}),
    CaseName());

TEST_F(GuiAdSlotTest, TheBarDrainsWhileTheOfferLastsAndTheOfferExpiresAfterItsShowTime)
{
    // A show time of 10 s makes the bar easy to follow: after 5 s it should stand at 1 - 5 / 10 =
    // 0.5.
    GuiAdSlot* slot = StartSlot({Offer("AdSlot.Gems", 50, 10.0f)});
    ASSERT_TRUE(PanelShown(*slot));
    // StartSlot has already run a frame with the panel, so this is slightly later than the true
    // start. The 0.05 s margins at the end leave room for it.
    const DateTime shown = m_Services->UtcNow();
    const Engine::Slider* bar = slot->GetParts().ExpirationSlider;
    // On a 10 s offer a tolerance of 0.06 is 0.6 s, a little more than the half second between two
    // checks of the show time.
    EXPECT_NEAR(bar->Value(), 1.0f, 0.06f);
    RunFor(5.0);
    EXPECT_NEAR(bar->Value(), 0.5f, 0.06f);
    // Together 10.6 s, just past the latest moment, 10.5 s, at which a check can notice the
    // expiry.
    RunFor(5.6);
    EXPECT_FALSE(PanelShown(*slot));
    const Ostrel::Game::AdSlotRealItem& offer = slot->Schedule()->Items().front();
    // Running out is not a use, so the day's limit is untouched and only the block holds the offer
    // back.
    EXPECT_EQ(offer.UseCount, 0);
    // Blocked for the show cooldown plus 15 s from the expiry, which came 10 to 10.5 s after the
    // offer showed (the show time is checked twice a second).
    const double blocked = (offer.BlockedUntil - shown).TotalSeconds();
    // The expiry at 10 to 10.5 s plus the 25 s block puts the end of the block 35 to 35.5 s after
    // the offer showed.
    EXPECT_GT(blocked, 10.0 + 25.0 - 0.05);
    EXPECT_LT(blocked, 10.5 + 25.0 + 0.05);
}

TEST_F(GuiAdSlotTest, AnOfferUsedUpForTodayStaysAwayUntilTheNextLocalDay)
{
    Engine::LocalAds::Options options;
    options.Closer = Engine::LocalAds::Viewer::WatchToEnd;
    options.CountdownSeconds = 0.5f;
    GuiAdSlot* slot = StartSlot({Offer("AdSlot.Gems", 100)}, options);
    RunFor(0.3);
    // Starts the ad through the slot's handler without a tap. The half-second countdown ends well
    // within the 2 s that follow.
    slot->OnAds();
    RunFor(2.0);
    // Both halves of the test build on this: with a limit of one, the offer is now used up for the
    // day.
    ASSERT_EQ(slot->Schedule()->Items().front().UseCount, 1);
    // A whole hour later on the same day: nothing to offer.
    m_Services->utc = m_Services->utc.AddSeconds(3600.0);
    // Both bases move by the same step to keep their two-hour gap. An hour is far longer than the
    // cooldown, so only the daily limit can still hold the offer back.
    m_Services->local = m_Services->local.AddSeconds(3600.0);
    // One whole interval and a bit more, so at least one new choice falls within the run.
    RunFor(Ostrel::Game::AdSlotSchedule::UPDATE_INTERVAL + 0.5);
    EXPECT_FALSE(PanelShown(*slot));
    // After midnight (local) the day's count starts again.
    m_Services->utc = m_Services->utc.AddSeconds(12 * 3600.0);
    // Twelve more hours make it about 23:00 UTC on the same date but 01:00 local time on the next.
    // The offer returns only if the day is taken from the local clock.
    m_Services->local = m_Services->local.AddSeconds(12 * 3600.0);
    RunFor(Ostrel::Game::AdSlotSchedule::UPDATE_INTERVAL + 0.5);
    EXPECT_TRUE(PanelShown(*slot));
    EXPECT_EQ(slot->Schedule()->Items().front().UseCount, 0);
}

TEST_F(GuiAdSlotTest, ADolphinOfferLeadsThroughTheUnlockPopupToTheAdAndUnlocksTheDolphin)
{
    // Built without Offer, as there are no gems to pay: the unlock is the reward.
    GuiAdSlotDefinition dolphin;
    dolphin.UID = "AdSlot.Dolphin";
    dolphin.AnimalUnlock = GuiAdSlotAnimalUnlock::DOLPHIN;
    Engine::LocalAds::Options options;
    options.Closer = Engine::LocalAds::Viewer::WatchToEnd;
    options.CountdownSeconds = 0.5f;
    GuiAdSlot* slot = StartSlot({dolphin}, options);
    ASSERT_TRUE(PanelShown(*slot));
    const GuiAdSlot::Parts& parts = slot->GetParts();
    EXPECT_TRUE(parts.UnlockButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.AdsButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.DolphinIcon->ActiveSelf());
    EXPECT_FALSE(parts.SeagullIcon->ActiveSelf());
    EXPECT_EQ(parts.FeatureUnlockLabel->ID(), 20000025);
    // The label is compared by its id, so this makes sure that the id also has a text in the
    // database.
    EXPECT_FALSE(Localized(20000025).empty());

    parts.UnlockButton->UniveralListener();
    // The cast gives null both when no window is open and when a different one is on top, so the
    // assert covers both.
    auto* popup = dynamic_cast<Ostrel::Game::GuiUnlockAnimalPopup*>(m_Main->Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetParts().DolphinSection->ActiveSelf());
    // Confirming the popup starts the ad. The viewer stays to the end of the half-second
    // countdown, so 2 s are enough for the ad and the unlock.
    popup->GetParts().Ok->OnClick.Invoke();
    RunFor(2.0);
    EXPECT_TRUE(Ostrel::Game::GameServices::Unlocks().SeaAnimalUnlocked());
    // The service and the slot's world data must agree on the unlock.
    EXPECT_TRUE(slot->World().SeaAnimalUnlocked);
    EXPECT_FALSE(PanelShown(*slot));
}

TEST_F(GuiAdSlotTest, ABoosterOfferShowsItsStrengthAndItsDuration)
{
    // The gem amount is 0, so the booster alone decides which group the panel shows.
    GuiAdSlotDefinition boost = Offer("AdSlot.Boost", 0);
    boost.Reward.Booster = Ostrel::Shared::SettingsID("Booster.Global_2x_1h");
    GuiAdSlot* slot = StartSlot({boost});
    ASSERT_TRUE(PanelShown(*slot));
    const GuiAdSlot::Parts& parts = slot->GetParts();
    EXPECT_TRUE(parts.BoosterGroup->ActiveSelf());
    EXPECT_FALSE(parts.GemsGroup->ActiveSelf());
    // The expected texts are made from the same settings record as the offer, so the test still
    // holds when the booster's strength or duration changes.
    const BoosterSettings* settings = Ostrel::Game::GameSettings::Instance()->Boosters->Get(
        Ostrel::Shared::SettingsID("Booster.Global_2x_1h"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Shown(parts.BoosterCount), Booster::ValueString(settings, false, 0.0));
    EXPECT_EQ(Shown(parts.BoosterLabel),
              Ostrel::Shared::DateTimeLocalization::ToTimeString(settings->DurationInSeconds, true));
    // Two empty strings would pass the comparison above, so the label must also have some text.
    EXPECT_FALSE(Shown(parts.BoosterLabel).empty());
}

TEST_F(GuiAdSlotTest, ALockedSlotStaysHidden)
{
    Generic().AdSpecialSetup = {Offer("AdSlot.Gems", 250)};
    // An offer is set and the ads are running, which leaves the lock as the reason for the hidden
    // panel.
    StartAds({});
    Engine::GameObject* hud = MakeCanvas("HUD");
    // StartSlot is not used here because it hands over services that report the slot as unlocked.
    GuiAdSlot* slot =
        Ostrel::Game::GuiAdsBuilders::BuildAdSlot(hud->GetTransform(), Ostrel::Game::GuiLayout::Fill());
    // The game's own services: the player's prestige is below the unlock.
    slot->GameInit();
    slot->GameStart();
    EXPECT_FALSE(PanelShown(*slot));
    // No item is prepared either: the lock already stops the choice of an offer, before the panel
    // comes into it.
    EXPECT_EQ(slot->Schedule()->PreparedItem(), nullptr);
}

// ---- the rewarded-ad button ------------------------------------------------------------------------

class GuiButtonAdsTest : public AdsUiFixture
{
protected:
    Ostrel::Game::GuiButtonAds* MakeButton()
    {
        Engine::GameObject* canvas = MakeCanvas();
        return Ostrel::Game::GuiAdsBuilders::BuildButtonAds(
            "Speed Up", canvas->GetTransform(), Ostrel::Game::GuiLayout::Centered({}, {300.0f, 70.0f}),
            Ostrel::Game::GuiAdsTextIds::Watch);
    }
    // An ad icon on a canvas with a caption of that kind under it.
    template <class Caption>
    std::pair<Engine::Image*, Caption*> MakeAdIcon()
    {
        Engine::GameObject* canvas = MakeCanvas();
        Engine::RectTransform* rect = Box("Ad Icon", canvas->GetTransform(), {}, {60.0f, 60.0f});
        auto* icon = rect->GetGameObject().GetComponent<Engine::Image>();
        icon->SetSpritePath("Art/Ads/AdVideo");
        // The caption type is the template's parameter, so the same icon can be tested with a
        // screen text or a world-space text. Both are constructed from a text id.
        auto* caption = Engine::RectTransform::Create("Caption", &rect->GetTransform())
                            ->GetGameObject()
                            .AddComponent<Caption>(Ostrel::Game::GuiAdsTextIds::Watch);
        return {icon, caption};
    }
};

TEST_F(GuiButtonAdsTest, TheCaptionSaysNotReadyInTheGracePeriodThenNoAdAndTheButtonIsOff)
{
    Engine::LocalAds::Options options;
    // No ad ever becomes available, so the button stays off throughout and only the caption
    // changes, from 30001010 to 30001000.
    options.Available = false;
    StartAds(options);
    Ostrel::Game::GuiButtonAds* button = MakeButton();
    RunFor(0.3);
    EXPECT_EQ(button->CaptionText()->ID(), 30001010);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(button->AdsReady());
    // One call with 10 s carries the manager past the grace period without running that many
    // frames. The short run afterwards lets the button pick up the new state.
    Ostrel::Game::AdsManager::Update(10.0f);
    RunFor(0.3);
    EXPECT_EQ(button->CaptionText()->ID(), 30001000);
    EXPECT_EQ(Shown(button->CaptionText()), Localized(30001000));
    EXPECT_FALSE(button->Interactable());
}

TEST_F(GuiButtonAdsTest, AReadyAdShowsTheOwnCaptionAndALiteralSetMeanwhileWaitsForIt)
{
    Engine::LocalAds::Options options;
    // With a load time of 1 s the ad is still pending after the first 0.3 s and ready after 1.3 s.
    options.LoadSeconds = 1.0f;
    StartAds(options);
    Ostrel::Game::GuiButtonAds* button = MakeButton();
    RunFor(0.3);
    EXPECT_EQ(button->CaptionText()->ID(), 30001010);
    button->SetText("Free repaint");
    // The status caption stays while the ad loads. The button keeps the new text and shows it once
    // the ad is ready.
    EXPECT_EQ(button->CaptionText()->ID(), 30001010);
    RunFor(1.0);
    EXPECT_TRUE(button->AdsReady());
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(Shown(button->CaptionText()), "Free repaint");
    // Back to the template's caption.
    button->SetText(Ostrel::Game::GuiAdsTextIds::Watch);
    EXPECT_EQ(Shown(button->CaptionText()), Localized(Ostrel::Game::GuiAdsTextIds::Watch));
}

TEST_F(GuiButtonAdsTest, TheAdsRemovedIconReplacesTheAdIconOnceAndNeverBack)
{
    auto [icon, caption] = MakeAdIcon<Ostrel::Shared::LocalizedText>();
    Ostrel::Game::GuiAdIconReplacer* replacer =
        Ostrel::Game::GuiAdsBuilders::AddAdIconReplacer(*icon, caption);
    // With ads still on, several frames must change nothing; otherwise the replacement below could
    // not be credited to RemoveAds.
    Frames(3);
    EXPECT_EQ(icon->GetSprite(), Engine::Sprite::Load("Art/Ads/AdVideo"));
    EXPECT_EQ(caption->ID(), Ostrel::Game::GuiAdsTextIds::Watch);
    m_Host->player->RemoveAds();
    Frame();
    EXPECT_TRUE(replacer->Status());
    EXPECT_EQ(icon->GetSprite(), Engine::Sprite::Load(Generic().IconRemovedAds));
    // The sprite was compared with whatever path the settings hold, so this pins the path itself.
    EXPECT_EQ(Generic().IconRemovedAds, "Art/Ads/NoAds");
    EXPECT_EQ(caption->ID(), 20100405);
    EXPECT_EQ(Shown(caption), Localized(20100405));
}

// The variant for the panels over the port: the same captions and states on a world-space text.
class GuiSceneButtonAdsTest : public GuiButtonAdsTest
{
protected:
    // The caption comes from a text id or, when the id is 0, from the literal.
    Ostrel::Game::GuiButtonAds* MakeSceneButton(int32_t captionId, std::string_view literal = {})
    {
        Engine::GameObject* canvas = MakeCanvas();
        return Ostrel::Game::GuiAdsBuilders::BuildSceneButtonAds(
            "Speed Up", canvas->GetTransform(), Ostrel::Game::GuiLayout::Centered({}, {300.0f, 70.0f}),
            captionId, literal);
    }
    // Hides the base fixture's function of the same name, so in these tests Shown takes
    // world-space texts only.
    static std::string Shown(const Ostrel::Shared::LocalizedMeshText* text)
    {
        return text ? text->Text() : "?";
    }
};

TEST_F(GuiSceneButtonAdsTest, TheWorldSpaceCaptionSaysNotReadyThenNoAdAndTheButtonIsOff)
{
    Engine::LocalAds::Options options;
    options.Available = false;
    StartAds(options);
    Ostrel::Game::GuiButtonAds* button = MakeSceneButton(Ostrel::Game::GuiAdsTextIds::Watch);
    EXPECT_EQ(button->CaptionText(), nullptr) << "no screen text on a world-space button";
    // The world-space caption has its own accessor. It is asserted because the checks below
    // dereference it.
    ASSERT_NE(button->SceneCaptionText(), nullptr);
    RunFor(0.3);
    EXPECT_EQ(button->SceneCaptionText()->ID(), 30001010);
    EXPECT_EQ(Shown(button->SceneCaptionText()), Localized(30001010));
    EXPECT_FALSE(button->Interactable());
    Ostrel::Game::AdsManager::Update(10.0f);
    RunFor(0.3);
    EXPECT_EQ(button->SceneCaptionText()->ID(), 30001000);
    EXPECT_EQ(Shown(button->SceneCaptionText()), Localized(30001000));
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(button->AdsReady());
}

TEST_F(GuiSceneButtonAdsTest, AReadyAdShowsTheTemplatesLiteralCaptionOrOneSetLater)
{
    Engine::LocalAds::Options options;
    options.LoadSeconds = 1.0f;
    StartAds(options);
    Ostrel::Game::GuiButtonAds* button = MakeSceneButton(0, "Speed up");
    RunFor(0.3);
    EXPECT_EQ(button->SceneCaptionText()->ID(), 30001010);
    RunFor(1.0);
    ASSERT_TRUE(button->AdsReady());
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(Shown(button->SceneCaptionText()), "Speed up");
    // A literal has the id 0, so the status id from the loading time must be gone and not just
    // covered by other text.
    EXPECT_EQ(button->SceneCaptionText()->ID(), 0);
    button->SetText("Free repaint");
    EXPECT_EQ(Shown(button->SceneCaptionText()), "Free repaint");
    button->SetText(Ostrel::Game::GuiAdsTextIds::Watch);
    EXPECT_EQ(Shown(button->SceneCaptionText()), Localized(Ostrel::Game::GuiAdsTextIds::Watch));
    // Pressed, the button starts the ad through its listeners like the screen one.
    int32_t pressed = 0;
    button->AddListener([&] { ++pressed; });
    Tap(Centre(*button->GetGameObject().GetComponent<Engine::RectTransform>()));
    // Exactly one: a single tap must not reach the listener twice.
    EXPECT_EQ(pressed, 1);
}

TEST_F(GuiButtonAdsTest, TheAdsRemovedCaptionAlsoReplacesAWorldSpaceCaption)
{
    auto [icon, caption] = MakeAdIcon<Ostrel::Shared::LocalizedMeshText>();
    // The screen caption is null and the world-space one goes into its own parameter; the replacer
    // has to work with either of them alone.
    Ostrel::Game::GuiAdsBuilders::AddAdIconReplacer(*icon, nullptr, caption);
    Frames(3);
    EXPECT_EQ(caption->ID(), Ostrel::Game::GuiAdsTextIds::Watch);
    m_Host->player->RemoveAds();
    Frame();
    EXPECT_EQ(icon->GetSprite(), Engine::Sprite::Load(Generic().IconRemovedAds));
    EXPECT_EQ(caption->ID(), 20100405);
    EXPECT_EQ(caption->Text(), Localized(20100405));
}

} // namespace
} // namespace UiTests
