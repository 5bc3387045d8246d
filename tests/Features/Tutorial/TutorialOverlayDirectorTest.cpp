// The overlay director over a fake world: which overlay shows when, the restrictions it applies and
// lifts, the objectives' life, and the shipped overlays' phases.
#include "TutorialOverlayFakes.h"

#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/Overlay/TutorialOverlaySteps.h"
#include "Features/Tutorial/Overlay/TutorialOverlayTexts.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/GuiToggle.h"
#include "support/Globals.h"

#include <gmock/gmock.h>

namespace TutorialOverlayTest
{
namespace
{

using Step = TutorialStepValue;
using Status = TutorialStepStatus;
using A = TutorialAnchor;
using Texts = TutorialOverlayTexts;

// Each test sets up World by hand, reports a step and status through Frame, then reads the outcome
// in three places: the director's hints, the global restriction on buttons and toggles, and the
// calls World wrote down.
class TutorialOverlayDirectorTest : public TestSupport::GlobalsFixture
{
protected:
    // Declared before Director because Director is built from it. Members are destroyed in reverse
    // order, so the director also goes first, while its world still exists.
    FakeOverlayWorld World;
    GuiTutorialDirector Director{World, TutorialOverlaySteps::Make()};

    // One frame: the tutorial director's report, then the overlay director's update.
    void Frame(Step step, Status status, float dt = 1.0f / 30.0f)
    {
        // The report comes before the update, so the checks after a single Frame already see the
        // effect of the new pair.
        Director.UpdateStatus(step, status);
        Director.GameUpdate(dt);
    }
    // The one control that may react. nullptr means no restriction is set, so a test expecting
    // nullptr expects every button to be free.
    static Engine::Transform* Allowed() { return GuiButton::EnabledTransform(); }
    // Dereferences the active step without a check, so use it only after a frame that put a step
    // with an overlay in progress. A hidden hint still has its slot, which is why Shown can be
    // read as false.
    const TutorialHint& MainHint() const { return Director.ActiveStep()->Hint(TutorialHintSlot::Main); }
    const TutorialHint& HintOf(TutorialHintSlot slot) const { return Director.ActiveStep()->Hint(slot); }
};

TEST_F(TutorialOverlayDirectorTest, AnOverlayIsHiddenWhileItsStepWaitsAndShownFromTheFrameItRuns)
{
    // The anchor is there from the start, so the absent restriction in the waiting frame comes
    // from the status and not from a missing target.
    Engine::Transform& build = World.Show(A::Dock1Build);
    Frame(Step::DOCK_BUILD, Status::WaitingForStart);
    EXPECT_FALSE(Director.StepOf(Step::DOCK_BUILD)->IsActive());
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_FALSE(World.Blocked);
    EXPECT_FALSE(Director.HasActiveStepWithFade());

    Frame(Step::DOCK_BUILD, Status::InProgress);
    ASSERT_TRUE(Director.StepOf(Step::DOCK_BUILD)->IsActive());
    EXPECT_EQ(Allowed(), &build);
    // Buttons and toggles each keep their own allowed transform, so both have to be set for the
    // restriction to cover both kinds of control.
    EXPECT_EQ(GuiToggle::EnabledTransform(), &build);
    EXPECT_TRUE(World.Blocked);
    EXPECT_TRUE(MainHint().Shown);
    // The tip touches the middle of the button's lower edge.
    EXPECT_FLOAT_EQ(MainHint().At.x, 250.0f);
    EXPECT_FLOAT_EQ(MainHint().At.y, 500.0f);
    EXPECT_TRUE(Director.HasActiveStepWithFade());
}

TEST_F(TutorialOverlayDirectorTest, TheOldRestrictionIsLiftedBeforeTheNextOneApplies)
{
    World.Show(A::Dock1Build);
    Engine::Transform& send = World.Show(A::FarmSend);
    Frame(Step::DOCK_BUILD, Status::InProgress);
    Frame(Step::FARM_START, Status::InProgress);
    // Blocks keeps each call in order: true from the dock step, false as it is lifted, true from
    // the farm step. Checking Blocked alone would miss a skipped lift, since it ends as true
    // either way.
    EXPECT_THAT(World.Blocks, testing::ElementsAre(true, false, true));
    EXPECT_EQ(Allowed(), &send);
    EXPECT_FALSE(Director.StepOf(Step::DOCK_BUILD)->IsActive());
    // A step without an overlay restricts nothing.
    Frame(Step::CHOOSE_SHIP, Status::InProgress);
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_FALSE(World.Blocked);
}

TEST_F(TutorialOverlayDirectorTest, EveryOverlayButTheOfflineMoneyAndTheChestsClosesTheScreensAtItsStart)
{
    // One director runs through the whole list, so each step also takes over from the one before
    // it, as in play.
    for (const Step step : {Step::DOCK_BUILD, Step::DOCK_BUILDING, Step::FARM_START, Step::FARM_HELP,
                            Step::SEND_WAGGON, Step::SEND_DOCK_WORKER, Step::DOCK_HELP, Step::DOCK_UPGRADE,
                            Step::CAPTAIN_ASSIGN, Step::SECOND_DOCK_BUILD, Step::SECOND_DOCK_BUILDING,
                            Step::BRONZE_CHEST_UNLOCK, Step::BRONZE_CHEST_TUTORIAL, Step::MAP_UNLOCK,
                            Step::MAP_TUTORIAL, Step::GOLDEN_CHEST_TUTORIAL, Step::OFFLINE_REWARD_TUTORIAL})
    {
        const bool keeps = step == Step::BRONZE_CHEST_TUTORIAL || step == Step::GOLDEN_CHEST_TUTORIAL ||
                           step == Step::OFFLINE_REWARD_TUTORIAL;
        // Opened anew on each turn, because a step that closes the screens leaves TopScreen empty
        // for the next one.
        World.Open(TutorialScreenKind::Other);
        // The counter adds up over the loop. Reset here, it gives the calls of this step alone, so
        // the expected value is 0 or 1.
        World.CloseAllCalls = 0;
        Frame(step, Status::InProgress);
        EXPECT_EQ(World.CloseAllCalls, keeps ? 0 : 1) << TutorialStepName(step);
    }
}

TEST_F(TutorialOverlayDirectorTest, AnObjectiveEndingWithTheFollowingStepEndsOnTheNextReportedStep)
{
    Frame(Step::FARM_START, Status::WaitingForStart);
    EXPECT_THAT(World.Calls, testing::IsEmpty());
    Frame(Step::FARM_START, Status::InProgress);
    // The same pair is reported twice on purpose: the objective must be shown when it begins, not
    // once a frame.
    Frame(Step::FARM_START, Status::InProgress);
    EXPECT_THAT(World.Calls, testing::ElementsAre("show " + std::to_string(Texts::START_FARM)));
    // Waiting is enough: the next step does not have to run for the farm's objective to finish.
    Frame(Step::FARM_HELP, Status::WaitingForStart);
    EXPECT_THAT(World.Calls, testing::ElementsAre("show " + std::to_string(Texts::START_FARM), "finished"));
    EXPECT_EQ(Director.Objectives().Active(), nullptr);
}

TEST_F(TutorialOverlayDirectorTest, AnObjectiveSpansStepsUntilItsEndStepReachesItsEndStatus)
{
    Frame(Step::DOCK_BUILD, Status::InProgress);
    Frame(Step::DOCK_BUILDING, Status::InProgress);
    Frame(Step::CHOOSE_SHIP, Status::InProgress);
    // Three steps but a single entry: the objective is neither shown again at the second step nor
    // ended by CHOOSE_SHIP, which has no overlay of its own.
    EXPECT_THAT(World.Calls, testing::ElementsAre("show " + std::to_string(Texts::BUILD_FIRST_DOCK)));
    // The end is a pair of step and status. FARM_START's own objective begins only in progress, so
    // "finished" stays the last entry here.
    Frame(Step::FARM_START, Status::WaitingForStart);
    EXPECT_THAT(World.Calls,
                testing::ElementsAre("show " + std::to_string(Texts::BUILD_FIRST_DOCK), "finished"));
}

TEST_F(TutorialOverlayDirectorTest, AfterALoadTheEarlierObjectiveIsActiveAgainAndShownOnTheFirstNewPair)
{
    // Saved at the second dock's building: the steps before it replayed in list order.
    for (const Step step :
         {Step::DOCK_BUILD, Step::DOCK_BUILDING, Step::CHOOSE_SHIP, Step::FARM_START, Step::FARM_HELP,
          Step::SEND_WAGGON, Step::SEND_DOCK_WORKER, Step::DOCK_HELP, Step::DOCK_UPGRADE,
          Step::CAPTAIN_ASSIGN, Step::PIGGY_UNLOCK, Step::PRODUCTION_UPGRADE_UNLOCK,
          Step::STABLE_UPGRADE_UNLOCK, Step::SECOND_DOCK_BUILD})
        Director.LoadIteration(step);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(Director.Objectives().Active(), nullptr);
    EXPECT_EQ(Director.Objectives().Active()->ObjectiveText, Texts::BUILD_SECOND_DOCK);
    EXPECT_FALSE(Director.Objectives().ActiveShown());
    Frame(Step::SECOND_DOCK_BUILDING, Status::WaitingForStart);
    // Calls has never been cleared, so the single entry also proves that the replay neither showed
    // nor finished any of the earlier objectives.
    EXPECT_THAT(World.Calls, testing::ElementsAre("show " + std::to_string(Texts::BUILD_SECOND_DOCK)));
}

TEST_F(TutorialOverlayDirectorTest, AMissingTargetHidesTheHintAndFreesEveryControlUntilOneExists)
{
    Frame(Step::DOCK_BUILD, Status::InProgress);
    EXPECT_FALSE(MainHint().Shown) << "no dock panel yet";
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_FALSE(Director.HasActiveStepWithFade()) << "no fade without the control it leaves clear";

    Engine::Transform& build = World.Show(A::Dock1Build);
    // The pair has not changed since the first frame, so the target must be looked up on every
    // update and not only when the step starts.
    Frame(Step::DOCK_BUILD, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    EXPECT_EQ(Allowed(), &build);

    // The panel is pooled away: nothing names a control that is gone.
    World.Hide(A::Dock1Build);
    // Hide only clears the shown flag, and the object lives on. The restriction must therefore go
    // because Anchor now returns nullptr, not because the transform was destroyed.
    Frame(Step::DOCK_BUILD, Status::InProgress);
    EXPECT_FALSE(MainHint().Shown);
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_EQ(GuiToggle::EnabledTransform(), nullptr);
}

TEST_F(TutorialOverlayDirectorTest, EveryRestrictionIsLiftedAtGameEndAndTheStepShowsAgainAfterIt)
{
    Engine::Transform& build = World.Show(A::Dock1Build);
    Frame(Step::DOCK_BUILD, Status::InProgress);
    ASSERT_EQ(Allowed(), &build);
    // The allowed transforms are static state of GuiButton and GuiToggle, so a restriction left in
    // place would reach into whatever runs next.
    Director.LiftAll();
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_FALSE(World.Blocked);
    EXPECT_FALSE(Director.HasActiveStepWithFade());
    // A game loaded after it: the same step reported again shows again.
    Frame(Step::DOCK_BUILD, Status::InProgress);
    // LiftAll must also forget which pair was last reported. Otherwise this repeated pair would
    // count as no change and the overlay would stay away.
    EXPECT_EQ(Allowed(), &build);
}

TEST_F(TutorialOverlayDirectorTest, TheBronzeHintHidesWhileAnyScreenIsOpenAndComesBackWithItsOneChestButton)
{
    Engine::Transform& chest = World.Show(A::BronzeChest);
    Engine::Transform& button = World.Show(A::BronzeChestButton);
    Frame(Step::BRONZE_CHEST_TUTORIAL, Status::InProgress);
    Frame(Step::BRONZE_CHEST_TUTORIAL, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    // Two anchors are at work: the hint points at the chest, while the control left free is the
    // chest's button.
    EXPECT_EQ(Allowed(), &button);
    EXPECT_EQ(World.ScreenRectOf(chest)->x + 50.0f, MainHint().At.x);

    World.Open(TutorialScreenKind::Other);
    Frame(Step::BRONZE_CHEST_TUTORIAL, Status::InProgress);
    EXPECT_FALSE(MainHint().Shown);
    EXPECT_EQ(Allowed(), nullptr);

    // Emptied directly instead of through CloseAllScreens, as if the player had closed the screen,
    // so the call counter is untouched.
    World.TopScreen = {};
    Frame(Step::BRONZE_CHEST_TUTORIAL, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    EXPECT_EQ(Allowed(), &button);
}

TEST_F(TutorialOverlayDirectorTest, TheDockUpgradeHintMovesToTheBuyButtonWhileTheScreenIsOpenAndBack)
{
    Engine::Transform& upgrade = World.Show(A::Dock1Upgrade, {100.0f, 400.0f, 80.0f, 80.0f});
    Engine::Transform& buy = World.Show(A::UpgradeScreenBuy, {180.0f, 120.0f, 180.0f, 70.0f});
    Frame(Step::DOCK_UPGRADE, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    EXPECT_FALSE(HintOf(TutorialHintSlot::Second).Shown);
    EXPECT_EQ(Allowed(), &upgrade);

    World.Open(TutorialScreenKind::DockUpgrade);
    Frame(Step::DOCK_UPGRADE, Status::InProgress);
    // The slots swap: the main hint belongs to the dock and the second one to the screen, and just
    // one of them shows at a time.
    EXPECT_FALSE(MainHint().Shown);
    ASSERT_TRUE(HintOf(TutorialHintSlot::Second).Shown);
    EXPECT_EQ(Allowed(), &buy);
    // Low on the screen: pointed at from above, the tip on the button's upper edge.
    EXPECT_TRUE(HintOf(TutorialHintSlot::Second).FromAbove);
    // The buy button starts at y 120 and is 70 high, so its upper edge is 190. Pointed at from
    // below, the tip would be at 120.
    EXPECT_FLOAT_EQ(HintOf(TutorialHintSlot::Second).At.y, 190.0f);

    World.TopScreen = {};
    Frame(Step::DOCK_UPGRADE, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    EXPECT_FALSE(HintOf(TutorialHintSlot::Second).Shown);
    EXPECT_EQ(Allowed(), &upgrade);
}

TEST_F(TutorialOverlayDirectorTest, TheCaptainHintsFollowTheScreensFromTheDockToTheFreeCaptain)
{
    Engine::Transform& upgrade = World.Show(A::Dock1Upgrade);
    Engine::Transform& captain = World.Show(A::UpgradeScreenCaptain, {50.0f, 600.0f, 90.0f, 90.0f});
    World.Show(A::UpgradeScreenCaptainBadge, {60.0f, 610.0f, 40.0f, 40.0f});
    Engine::Transform& item = World.Show(A::CaptainListItem, {100.0f, 700.0f, 300.0f, 100.0f});
    Frame(Step::CAPTAIN_ASSIGN, Status::InProgress);
    EXPECT_EQ(Allowed(), &upgrade);
    World.Open(TutorialScreenKind::DockUpgrade);
    Frame(Step::CAPTAIN_ASSIGN, Status::InProgress);
    EXPECT_EQ(Allowed(), &captain);
    EXPECT_TRUE(HintOf(TutorialHintSlot::Second).Shown);
    // The button's middle is 50 + 90 / 2 = 95. The badge's would be 60 + 40 / 2 = 80, so this
    // value tells which of the two the hint follows.
    EXPECT_FLOAT_EQ(HintOf(TutorialHintSlot::Second).At.x, 95.0f) << "at the captain button";
    World.Open(TutorialScreenKind::CaptainList);
    Frame(Step::CAPTAIN_ASSIGN, Status::InProgress);
    EXPECT_EQ(Allowed(), &item);
    EXPECT_FALSE(HintOf(TutorialHintSlot::Second).Shown);
    EXPECT_TRUE(HintOf(TutorialHintSlot::Third).Shown);
    // The list scrolls: hint 3 follows its card.
    World.Rects[&item].y = 500.0f;
    Frame(Step::CAPTAIN_ASSIGN, Status::InProgress);
    EXPECT_FLOAT_EQ(HintOf(TutorialHintSlot::Third).At.y, 500.0f);
}

TEST_F(TutorialOverlayDirectorTest, TheOfflineScreenOpensOnlyAfterOneSecondWithNoScreenOpen)
{
    Frame(Step::OFFLINE_REWARD_TUTORIAL, Status::InProgress, 0.6f);
    World.Open(TutorialScreenKind::Other);
    Frame(Step::OFFLINE_REWARD_TUTORIAL, Status::InProgress, 0.6f);
    World.TopScreen = {};
    Frame(Step::OFFLINE_REWARD_TUTORIAL, Status::InProgress, 0.6f);
    // Time without a screen adds up to 1.2 s by now, but in two stretches of 0.6 s. Only an
    // unbroken second counts.
    EXPECT_EQ(World.OfflineOpened, 0) << "a screen in between starts the second again";
    Frame(Step::OFFLINE_REWARD_TUTORIAL, Status::InProgress, 0.6f);
    // The last two frames make 0.6 + 0.6 = 1.2 s in one stretch, past the second.
    EXPECT_EQ(World.OfflineOpened, 1);
    Frame(Step::OFFLINE_REWARD_TUTORIAL, Status::InProgress, 2.0f);
    // The fake counts the call but opens no screen, so the conditions still hold. The overlay
    // itself has to remember that it has already opened the screen.
    EXPECT_EQ(World.OfflineOpened, 1);
}

TEST_F(TutorialOverlayDirectorTest, TheMapHintsLeadToTheMapAndLeavingItDuringTheBubbleCompletesTheStep)
{
    Engine::Transform& mapButton = World.Show(A::MapButton, {400.0f, 30.0f, 90.0f, 90.0f});
    Frame(Step::MAP_TUTORIAL, Status::InProgress);
    Frame(Step::MAP_TUTORIAL, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    EXPECT_EQ(Allowed(), &mapButton);
    // This hint restricts the controls without a fade, so a fade cannot be inferred from a
    // restriction.
    EXPECT_FALSE(Director.HasActiveStepWithFade());

    World.OnMap = true;
    Frame(Step::MAP_TUTORIAL, Status::InProgress);
    EXPECT_TRUE(HintOf(TutorialHintSlot::Second).Bubble);
    EXPECT_TRUE(Director.HasActiveStepWithFade()) << "the bubble has its fade";
    EXPECT_EQ(Allowed(), nullptr);
    World.OnMap = false;
    Frame(Step::MAP_TUTORIAL, Status::InProgress);
    // Leaving the map is what reports the step as used, and it does so once.
    EXPECT_EQ(World.MapUsed, 1);
}

TEST_F(TutorialOverlayDirectorTest, ASecondDockAlreadyStartedFreesEveryControlAndHidesTheHint)
{
    World.Show(A::Dock2Building);
    // Docks are counted from 0, so 1 is the second dock. The fake asks whether the key is present,
    // not for its value: erase the entry to undo this.
    World.Started[1] = true;
    Frame(Step::SECOND_DOCK_BUILDING, Status::InProgress);
    Frame(Step::SECOND_DOCK_BUILDING, Status::InProgress);
    EXPECT_EQ(Allowed(), nullptr);
    EXPECT_FALSE(MainHint().Shown);
}

TEST_F(TutorialOverlayDirectorTest, TheBuildingHandGoesOnceTheDockHadAllItsBuildTaps)
{
    Engine::Transform& building = World.Show(A::Dock1Building);
    Frame(Step::DOCK_BUILDING, Status::InProgress);
    EXPECT_TRUE(MainHint().Shown);
    World.TapsDone[0] = true;
    Frame(Step::DOCK_BUILDING, Status::InProgress);
    EXPECT_FALSE(MainHint().Shown);
    // Unlike a missing target or a dock already started, finished taps take away only the hint.
    // The restriction stays on the building.
    EXPECT_EQ(Allowed(), &building) << "the button stays the one that reacts";
}

TEST_F(TutorialOverlayDirectorTest, TheFirstDirectorIsTheInstanceUntilItGoes)
{
    EXPECT_EQ(GuiTutorialDirector::Instance(), &Director);
    {
        FakeOverlayWorld other;
        // An empty step list will do, as only the registration matters here. It is declared after
        // its world so that it is destroyed before it.
        GuiTutorialDirector second(other, {});
        EXPECT_EQ(GuiTutorialDirector::Instance(), &Director);
    }
    // The second director is gone by now. Its destructor must leave the instance alone, because it
    // was never the one registered.
    EXPECT_EQ(GuiTutorialDirector::Instance(), &Director);
}

} // namespace
} // namespace TutorialOverlayTest
