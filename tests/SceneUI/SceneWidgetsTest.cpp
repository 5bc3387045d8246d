/*
 * Builds single scene widgets with SceneWidgetBuilders under the fixture's canvas, calls their
 * setters and reads back labels, active flags, colours and positions. No port or town runs, so a
 * widget's state comes from the calls in the test. Time moves in two ways: some widgets are handed
 * seconds directly through Advance or VisualUpdate, while clips and rate limits need real frames
 * from Frame, Frames or RunFor. Many tests repeat a call or reverse it on the same widget, because
 * the widgets remember what they last showed.
 */
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "SceneUIFixture.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ICaptainManager.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Slider.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using namespace SceneUI;
using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;

class SceneWidgetsTest : public SceneUIFixture
{
};

TEST_F(SceneWidgetsTest, BuildProgressFloorsWhileCargoBarRounds)
{
    BuildProgressUI* build =
        SceneWidgetBuilders::BuildProgress("Build", Panel(), At(0, 0, 300, 100), true, false, false);
    CargoProgressUI* cargo = SceneWidgetBuilders::BuildCargoProgress("Cargo", Panel(), At(0, 150, 300, 40));
    // 0.999 is 99.9 %, which the build bar floors to 99, so it does not claim to be finished
    // early. The cargo bar rounds 99.5 % up to 100.
    build->SetProgress(0.999f);
    cargo->SetProgress(0.995f, LargeNumber(5));
    EXPECT_EQ(build->ProgressLabel->Text(), "99 %");
    EXPECT_EQ(build->LastProgress, 99);
    // Only the label is floored; the slider keeps the exact share.
    EXPECT_FLOAT_EQ(build->Progress->NormalizedValue(), 0.999f);
    EXPECT_EQ(cargo->m_ProgressPct->Text(), "100 %");
    EXPECT_EQ(cargo->m_ProgressText->Text(), "5");
}

TEST_F(SceneWidgetsTest, CountdownHidesBelowOneSecondAndWritesOncePerSecond)
{
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 300, 100), false, true, true);
    clearing->SetTime(65.7f);
    const std::string shown = clearing->ProgressLabel->Text();
    EXPECT_FALSE(shown.empty());
    // A marker text: if SetTime wrote the label again, the marker would be gone. 65.7 and 65.1
    // both belong to second 65.
    clearing->ProgressLabel->SetText("changed elsewhere");
    clearing->SetTime(65.1f); // the same whole second: nothing is written
    EXPECT_EQ(clearing->ProgressLabel->Text(), "changed elsewhere");
    clearing->SetTime(0.4f);
    EXPECT_FALSE(Shown(clearing->ProgressLabel));
    // Hiding is not final: a later time of a second or more brings the label back.
    clearing->SetTime(3.0f);
    EXPECT_TRUE(Shown(clearing->ProgressLabel));

    RebuildProgressUI* rebuild =
        SceneWidgetBuilders::BuildRebuildProgress("Rebuild", Panel(), At(0, 100, 200, 60));
    rebuild->SetTime(12.0f);
    EXPECT_TRUE(rebuild->GetGameObject().ActiveSelf());
    rebuild->SetTime(0.4f);
    EXPECT_FALSE(rebuild->GetGameObject().ActiveSelf()); // the whole group hides
}

TEST_F(SceneWidgetsTest, ARemovedAdButtonGivesItsPlaceToTheMainButtonAndComesBackWithIt)
{
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 300, 100), false, true, true);
    ASSERT_NE(clearing->AdsButton, nullptr);
    ASSERT_NE(clearing->ButtonPos, nullptr);
    // Taken before the ad button goes, as the place to which the main button must return.
    const Engine::Vector3 home = clearing->Btn->GetTransform().Position();
    clearing->DisableAdsButton();
    EXPECT_FALSE(clearing->AdsButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(clearing->Btn->GetTransform().Position().x, clearing->ButtonPos->Position().x);
    // The second call must not store the centred place as the home position, or EnableAdsButton
    // would leave the main button in the centre.
    clearing->DisableAdsButton();
    clearing->EnableAdsButton();
    EXPECT_TRUE(clearing->AdsButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(clearing->Btn->GetTransform().Position().x, home.x);
    EXPECT_FLOAT_EQ(clearing->Btn->GetTransform().Position().y, home.y);
}

TEST_F(SceneWidgetsTest, ZeroPriceShowsOnlyTheFreeLabel)
{
    BuildButtonUI* button = SceneWidgetBuilders::BuildBuildButton("Build", Panel(), At(0, 0, 300, 100), 0, 0);
    button->SetCost(Currency(E_Currency::Soft, LargeNumber(0)));
    EXPECT_TRUE(Shown(button->PriceFree));
    EXPECT_FALSE(Shown(button->Price));
    EXPECT_FALSE(Shown(button->PriceImage));
    // The same button is reused so that each of the three parts has to be switched back, not just
    // left at its starting state.
    button->SetCost(Currency(E_Currency::Soft, LargeNumber(250)));
    EXPECT_FALSE(Shown(button->PriceFree));
    EXPECT_TRUE(Shown(button->Price));
    EXPECT_TRUE(Shown(button->PriceImage));
    EXPECT_EQ(button->Price->Text(), "250");
}

TEST_F(SceneWidgetsTest, UpgradeLevelMaxedAndNameRules)
{
    UpgradeUI* upgrade = SceneWidgetBuilders::BuildUpgrade("Upgrade", Panel(), At(0, 0, 300, 90), 0, 0);
    upgrade->Init(777, true);
    EXPECT_EQ(upgrade->NameId(), 777);
    // An id of 0 is ignored and the name from Init stays.
    upgrade->SetNameId(0);
    EXPECT_EQ(upgrade->NameId(), 777);
    upgrade->SetLevel(4, 10);
    EXPECT_EQ(upgrade->UpgradeLvl->Text(), "4");
    EXPECT_TRUE(Shown(upgrade->UpgradeLvl));
    EXPECT_FALSE(Shown(upgrade->UpgradeMaxed));
    // Reaching the maximum already counts as maxed: 10 of 10 swaps the number and its caption for
    // the maxed label, while 4 of 10 shows the number.
    upgrade->SetLevel(10, 10);
    EXPECT_EQ(upgrade->ActualLevel, 10);
    EXPECT_TRUE(Shown(upgrade->UpgradeMaxed));
    EXPECT_FALSE(Shown(upgrade->UpgradeLvl));
    EXPECT_FALSE(Shown(upgrade->UpgradeLvlCaption));
}

TEST_F(SceneWidgetsTest, LevelUpClipPlaysOnceForTwoCalls)
{
    UpgradeUI* upgrade = SceneWidgetBuilders::BuildUpgrade("Upgrade", Panel(), At(0, 0, 300, 90), 0, 0);
    upgrade->Init(1, true);
    upgrade->ShowLevelUpReady(true, false);
    Frames(10);
    // The clip's position after ten frames; a restart by the second call would put it back to the
    // beginning.
    const float played = upgrade->Animation->State(UpgradeUI::ANIMATION_LEVEL_UP)->Time();
    EXPECT_GT(played, 0.1f);
    // No frame runs between the two readings, so the time must be exactly the same.
    upgrade->ShowLevelUpReady(true, false);
    EXPECT_FLOAT_EQ(upgrade->Animation->State(UpgradeUI::ANIMATION_LEVEL_UP)->Time(), played);
    EXPECT_TRUE(upgrade->ButtonReady.front()->ActiveSelf());
    EXPECT_FALSE(upgrade->ButtonNotReady.front()->ActiveSelf());
    // Withdrawing the readiness stops the clip as well as hiding the ready look.
    upgrade->ShowLevelUpReady(false, false);
    EXPECT_FALSE(upgrade->Animation->IsPlaying(UpgradeUI::ANIMATION_LEVEL_UP));
    EXPECT_FALSE(upgrade->ButtonReady.front()->ActiveSelf());
}

TEST_F(SceneWidgetsTest, HighlightColourAndSmallHighlightIcon)
{
    UpgradeUI* upgrade = SceneWidgetBuilders::BuildUpgrade("Upgrade", Panel(), At(0, 0, 300, 90), 0, 0);
    upgrade->Init(1, true);
    // Read before any highlight, so that the end of the test can prove the colour is restored and
    // not just changed again.
    const Engine::Color original = upgrade->UpgradeLvl->GetColor();
    upgrade->Highlight(true, false);
    const Engine::Color lit = upgrade->UpgradeLvl->GetColor();
    // Red is full in both mixed colours, 0.6 + 0.4 = 1, and blue is 0.4 x about 0.0157 = 0.0063.
    EXPECT_NEAR(lit.r, 1.0f, 1e-4f);
    EXPECT_NEAR(lit.g, 0.3686f, 1e-4f);
    EXPECT_NEAR(lit.b, 0.0063f, 1e-4f);
    EXPECT_NEAR(lit.a, 1.0f, 1e-4f);
    // 0.6 x red + 0.4 x the standard yellow.
    EXPECT_NEAR(0.4f * 0.9216f, lit.g, 1e-4f);
    EXPECT_FALSE(Shown(upgrade->HighlightIcon));
    // The first argument drives the text colour and the second the small icon, so this call ends
    // the one and starts the other.
    upgrade->Highlight(false, true);
    EXPECT_TRUE(Shown(upgrade->HighlightIcon));
    EXPECT_EQ(upgrade->UpgradeLvl->GetColor(), original);
}

TEST_F(SceneWidgetsTest, EmptyCounterTurnsOrangeOnlyInAmountModeAfterDockUpgradesUnlock)
{
    CargoInfoUI* info = SceneWidgetBuilders::BuildCargoInfo("Cargo", Panel(), At(0, 0, 200, 60));
    info->Init();
    const Engine::Color original = info->m_Cargo->GetColor();
    // Before the unlock an empty counter is normal and keeps its colour.
    info->SetNumber(LargeNumber(0));
    EXPECT_EQ(info->m_Cargo->GetColor(), original);
    Ostrel::Game::GameServices::Unlocks().SetDockUpgradeUnlocked(true);
    // The number is the same as before the unlock and must still be handled again, as only the
    // unlock has changed.
    info->SetNumber(LargeNumber(0));
    EXPECT_EQ(info->m_Cargo->GetColor(), CargoInfoUI::EMPTY_COLOR);
    EXPECT_FALSE(Shown(info->m_NoCargoImage));
    info->SetNumber(LargeNumber(12));
    EXPECT_EQ(info->m_Cargo->GetColor(), original);
    // In per-second mode zero is not marked by colour; the flag passed as true shows the no-cargo
    // image instead.
    info->SetNumberPerSec(LargeNumber(0), true);
    EXPECT_EQ(info->m_Cargo->GetColor(), original);
    EXPECT_TRUE(Shown(info->m_NoCargoImage));
    EXPECT_EQ(info->m_Cargo->Text(), "0/s");
    info->SetNumberPerSec(LargeNumber(-3), false);
    EXPECT_EQ(info->m_Cargo->Text(), "0/s"); // negative amounts show as 0
    EXPECT_FALSE(Shown(info->m_NoCargoImage));
}

TEST_F(SceneWidgetsTest, CargoBarHidesAtZeroAndComesBack)
{
    CargoProgressUI* bar = SceneWidgetBuilders::BuildCargoProgress("Cargo", Panel(), At(0, 0, 300, 40));
    bar->SetProgress(0.0f, LargeNumber(0));
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    // The bar switched its own object off at zero, so SetProgress has to work on an inactive
    // object and switch it on again.
    bar->SetProgress(0.2f, LargeNumber(3));
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->m_ProgressPct->Text(), "20 %");
    // Passing true hides the percentage by scaling it to zero.
    bar->Enable(true);
    EXPECT_EQ(bar->m_ProgressPct->GetTransform().LocalScale().x, 0.0f); // updated but not seen
}

// One moment in the bubble's life. The time is in seconds since Show, and alpha is compared only
// while the bubble is visible.
struct AlphaCase
{
    std::string name;
    float time;
    float alpha;
    bool visible;
};

// Stands apart from SceneWidgetsTest because it takes its cases as parameters.
class AutomatedInfoAlphaTest : public SceneUIFixture, public ::testing::WithParamInterface<AlphaCase>
{
};

TEST_P(AutomatedInfoAlphaTest, FadesInHoldsAndFadesOut)
{
    AutomatedInfoUI* bubble = SceneWidgetBuilders::BuildAutomatedInfo("Bubble", Panel(), At(0, 0, 100, 110));
    // The times are set here so that the expected alphas do not depend on the widget's defaults.
    bubble->LiveTime = 3.0f;
    bubble->FadeInTime = 0.5f;
    bubble->FadeOutTime = 0.5f;
    EXPECT_FALSE(bubble->Root->GetGameObject().ActiveSelf());
    bubble->Show("Art/SceneUI/CaptainSlot");
    // One step covers the whole time, so the look must follow from the total elapsed time and not
    // from the number of steps.
    bubble->Advance(GetParam().time);
    EXPECT_EQ(bubble->IsVisible, GetParam().visible);
    EXPECT_EQ(bubble->Root->GetGameObject().ActiveSelf(), GetParam().visible);
    if (GetParam().visible)
    {
        EXPECT_NEAR(bubble->Root->GetAlpha(), GetParam().alpha, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Times, AutomatedInfoAlphaTest,
                         ::testing::Values(AlphaCase{"FadingIn", 0.25f, 0.25f, true},
                                           AlphaCase{"Holding", 1.0f, 1.0f, true},
                                           AlphaCase{"FadingOut", 2.75f, 0.25f, true},
                                           AlphaCase{"EndsAtLiveTime", 3.0f, 0.0f, false},
                                           AlphaCase{"Beyond", 4.0f, 0.0f, false}),
                         CaseName());

TEST_F(SceneWidgetsTest, FlashAtMostOncePerThreeSeconds)
{
    CargoInfoUI* info = SceneWidgetBuilders::BuildCargoInfo("Cargo", Panel(), At(0, 0, 200, 60));
    info->Init();
    // The time of the last flash, kept by the caller and updated by PlayRateLimited; it starts
    // below any scene time.
    float last = -1.0f;
    int32_t flashes = 0;
    // Asked every frame for 10 s of scene time.
    for (int32_t frame = 0; frame < 600; ++frame)
    {
        Frame();
        if (PlayRateLimited(info->m_Animation, last, CargoInfoUI::CARGO_FLASH_INTERVAL))
            ++flashes;
        // The widget's own flash is asked for in each frame too, but only the rate-limited calls
        // above are counted.
        info->PlayFlashAnim();
    }
    // Flashes three seconds apart fit four times into ten seconds, for example at 0, 3, 6 and 9; a
    // later first one leaves three.
    EXPECT_GE(flashes, 3);
    EXPECT_LE(flashes, 4);
    // A missing animation is refused and reported as not played.
    EXPECT_FALSE(PlayRateLimited(nullptr, last, 3.0f));
}

TEST_F(SceneWidgetsTest, CopiesReportTheirOwnIndex)
{
    SimpleButtonUI* original = SceneWidgetBuilders::BuildSimpleButton("Boost", Panel(), At(0, 0, 80, 80),
                                                                      SceneWidgetBuilders::ART_BUTTON, {});
    std::vector<int32_t> pressed;
    SimpleButtonUI* copies[2] = {SimpleButtonUI::Instantiate(*original),
                                 SimpleButtonUI::Instantiate(*original)};
    for (int32_t i = 0; i < 2; ++i)
    {
        ASSERT_NE(copies[i], nullptr);
        // A copy starts hidden, and it has a button of its own, so a press on one copy does not
        // reach the original or the other copy.
        EXPECT_FALSE(copies[i]->IsVisible);
        EXPECT_NE(copies[i]->Btn, original->Btn);
        copies[i]->CustomIndex = 10 + i;
        // The listener receives the index of the copy it was added to. It holds pressed by
        // reference, so the vector must outlive the presses.
        copies[i]->AddListener([&](int32_t index) { pressed.push_back(index); });
    }
    // The presses run against the order of creation, so 11 before 10 shows that each number comes
    // from the pressed copy and not from a counter.
    copies[1]->Btn->UniveralListener();
    copies[0]->Btn->UniveralListener();
    EXPECT_EQ(pressed, (std::vector<int32_t>{11, 10}));
    // After removal a press is still allowed but reaches nobody, so the size stays at 2.
    copies[0]->RemoveIndexListener();
    copies[0]->Btn->UniveralListener();
    EXPECT_EQ(pressed.size(), 2u);
    SimpleButtonUI::Destroy(copies[0]);
    SimpleButtonUI::Destroy(copies[1]);
}

TEST_F(SceneWidgetsTest, HintRunsTheOneShotClipThenLoops)
{
    ButtonUI* button =
        SceneWidgetBuilders::BuildButton("Send", Panel(), At(0, 0, 100, 100), SceneWidgetBuilders::ART_BUTTON,
                                         SceneWidgetBuilders::ART_WORKERS);
    button->ShowHint(true);
    // A frame has to run before the clip's state is read.
    Frame();
    EXPECT_TRUE(button->m_Animation->IsPlaying("Hint_Once"));
    // Long enough for the one-shot clip to end and hand over to the loop.
    RunFor(1.0);
    EXPECT_TRUE(button->m_Animation->IsPlaying("Hint_Loop"));
    // Hiding the button ends its hint too; otherwise the loop would go on behind a hidden button.
    button->Show(false);
    EXPECT_FALSE(button->IsHintVisible);
    EXPECT_FALSE(button->m_Animation->GetGameObject().ActiveSelf());
}

// A panel hides its send button when it is set up and shows it with its hint later: the button,
// not only its hint, is seen again; and without the hint it is seen as well.
TEST_F(SceneWidgetsTest, AButtonHiddenThenShownIsSeenWithOrWithoutItsHint)
{
    ButtonUI* button =
        SceneWidgetBuilders::BuildButton("Send", Panel(), At(0, 0, 100, 100), SceneWidgetBuilders::ART_BUTTON,
                                         SceneWidgetBuilders::ART_WORKERS);
    button->Show(false);
    button->Show(true);
    button->ShowHint(true);
    // ActiveInHierarchy is checked and not ActiveSelf, because a parent left inactive by
    // Show(false) would hide the button whatever its own flag says.
    Frame();
    EXPECT_TRUE(button->Btn->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(button->m_Animation->GetGameObject().ActiveInHierarchy());
    button->ShowHint(false);
    EXPECT_TRUE(button->Btn->GetGameObject().ActiveInHierarchy()) << "the hint's end leaves the button";
    EXPECT_FALSE(button->m_Animation->GetGameObject().ActiveSelf());
}

TEST_F(SceneWidgetsTest, AdBadgeFadesInAndOutSquared)
{
    BoostedFarmStableUI* badge = SceneWidgetBuilders::BuildBoostedBadge("Badge", Panel(), At(0, 0, 200, 60));
    // Equal fade times let the same 0.25 s step land half way in both directions.
    badge->FadeInTime = 0.5f;
    badge->FadeOutTime = 0.5f;
    EXPECT_FALSE(badge->Root->GetGameObject().ActiveSelf());
    badge->Show(true);
    EXPECT_FLOAT_EQ(badge->Slider->NormalizedValue(), 1.0f);
    // Half of the fade time squared: 0.5 x 0.5 = 0.25.
    badge->VisualUpdate(0.25f);
    EXPECT_NEAR(badge->Root->GetAlpha(), 0.25f, 1e-5f);
    // The sum is now 0.75 s, beyond the 0.5 s fade, so alpha must be held at 1 and the fading must
    // end.
    badge->VisualUpdate(0.5f);
    EXPECT_FLOAT_EQ(badge->Root->GetAlpha(), 1.0f);
    EXPECT_FALSE(badge->IsFading());
    badge->Show(false);
    // Fading out runs the same curve backwards: half of the time is left, again 0.25.
    badge->VisualUpdate(0.25f);
    EXPECT_NEAR(badge->Root->GetAlpha(), 0.25f, 1e-5f);
    // 0.25 + 0.3 = 0.55 s passes the end of the fade; only then do the visible flag and the object
    // go off.
    badge->VisualUpdate(0.3f);
    EXPECT_FALSE(badge->IsVisible);
    EXPECT_FALSE(badge->Root->GetGameObject().ActiveSelf());
}

// A town's captain shows its own badge and portrait; another kind of captain keeps the slot's.
TEST_F(SceneWidgetsTest, CaptainSlotShowsPortraitOrEmptyLook)
{
    // The smallest captain that satisfies the interface. Only the two sprite methods matter to the
    // checks, and they return different art so that a swap of portrait and badge would be noticed.
    struct Captain : Ostrel::Game::IPortCaptain
    {
        int32_t Slots() const override { return 1; }
        const Ostrel::Shared::SettingsID& SettingsID() const override { return id; }
        Ostrel::Game::Currency Price() const override { return {}; }
        int32_t UnlockLevel() const override { return 1; }
        int32_t Name() const override { return 0; }
        Ostrel::Game::Sprite CaptainSprite() const override { return "Art/Icons/Gem"; }
        Ostrel::Game::Sprite BackgroundSprite() const override { return "Art/Icons/Star"; }
        std::vector<Ostrel::Game::IArtifact*>& TmpArtifacts() override { return artifacts; }
        Ostrel::Shared::SettingsID id;
        std::vector<Ostrel::Game::IArtifact*> artifacts;
    } captain;
    CaptainUI* slot = SceneWidgetBuilders::BuildCaptain("Captain", Panel(), At(0, 0, 80, 80));
    EXPECT_FALSE(slot->m_Active->ActiveSelf());
    slot->SetCaptain(&captain);
    EXPECT_TRUE(slot->m_Active->ActiveSelf());
    EXPECT_FALSE(slot->m_Inactive->ActiveSelf());
    // The slot keeps the pointer itself, so the captain must live as long as it is set.
    EXPECT_EQ(slot->Captain, &captain);
    ASSERT_NE(slot->m_Image->GetSprite(), nullptr);
    EXPECT_EQ(slot->m_Image->GetSprite()->Name(), "Art/Icons/Gem") << "the captain's own portrait";
    ASSERT_NE(slot->m_Badge->GetSprite(), nullptr);
    EXPECT_EQ(slot->m_Badge->GetSprite()->Name(), "Art/Icons/Star");
    // Null is a valid value and means an empty slot: the pointer is cleared and the inactive look
    // returns.
    slot->SetCaptain(nullptr);
    EXPECT_EQ(slot->Captain, nullptr);
    EXPECT_TRUE(slot->m_Inactive->ActiveSelf());
}

} // namespace
} // namespace SceneUITests
