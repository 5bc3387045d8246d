/*
 * Drives the real tutorial director frame by frame over a fake town, clock, overlay and host, and
 * checks how it starts, resumes, advances and finishes. A test sets the town's fields, starts a
 * director over a saved record of version and step, then runs frames. The effects show up in the
 * unlock flags, the blackboard, the record in World, the count of save requests, the overlay's
 * reports and the analytics events. The record holds a step's enumeration value, whereas
 * CurrentStepIndex counts positions in the running order, so the two numbers must not be mixed.
 */
#include "TutorialFakes.h"

#include "Features/Tutorial/Steps/TutorialFarmSteps.h"
#include "Features/Tutorial/TutorialDirector.h"
#include "Features/Tutorial/TutorialPart.h"
#include "Plugins/Analytics/Analytics.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "engine/Platform/AnalyticsService.h"
#include "engine/Platform/MemoryAnalytics.h"
#include "support/CountingSaveRequest.h"
#include "support/Globals.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace TutorialTest
{
namespace
{

using Step = TutorialStepValue;
using Status = TutorialStepStatus;
using testing::ElementsAre;

// The running order of the list.
const std::vector<Step> LIST_ORDER = {
    Step::DOCK_BUILD,
    Step::DOCK_BUILDING,
    Step::CHOOSE_SHIP,
    Step::FARM_START,
    Step::FARM_HELP,
    Step::SEND_WAGGON,
    Step::SEND_DOCK_WORKER,
    Step::DOCK_HELP,
    Step::DOCK_UPGRADE,
    Step::CAPTAIN_ASSIGN,
    Step::PIGGY_UNLOCK,
    Step::PRODUCTION_UPGRADE_UNLOCK,
    Step::STABLE_UPGRADE_UNLOCK,
    Step::SECOND_DOCK_BUILD,
    Step::SECOND_DOCK_BUILDING,
    Step::BRONZE_CHEST_UNLOCK,
    Step::BRONZE_CHEST_TUTORIAL,
    Step::SHIP_REPAINT_UNLOCK,
    Step::MAP_UNLOCK,
    Step::EXPEDITION,
    Step::MAP_TUTORIAL,
    Step::SHOP_UNLOCK,
    Step::GOLDEN_CHEST_UNLOCK,
    Step::GOLDEN_CHEST_TUTORIAL,
    Step::OFFLINE_REWARD_TUTORIAL,
    Step::SHIP_CHANGE_UNLOCK,
    Step::SHIP_CHANGE_TUTORIAL,
};

// Owns everything a director works on. Director is declared after the objects it is built over, so
// it is destroyed before them.
class TutorialDirectorTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Analytics::Reset();
        Engine::AnalyticsService::Install(m_Analytics);
        // The provider answers ready from the start, so events sent during Initialize already
        // reach m_Analytics.
        Analytics::SetReadinessProvider([] { return true; });
        World.SaveRequest = &Saves;
    }

    void TearDown() override
    {
        // The director goes first, while the world, the analytics service and the globals it was
        // set up with are still in place.
        Director.reset();
        Analytics::Reset();
        Engine::AnalyticsService::Reset();
        GlobalsFixture::TearDown();
    }

    // A director over the saved record (version, step), initialised over the fake town.
    TutorialDirector& Start(int32_t version, int32_t step, bool withTown = true)
    {
        // The record is written before the director is built, because Initialize picks the step to
        // resume from it.
        World.TutorialSetup.Version = version;
        World.TutorialSetup.CurrentStep = step;
        // Only the director is new. Unlocks, BlackBoard, Overlay, Host and Saves keep their
        // contents, so a second Start in one test adds to the earlier counts and sees the earlier
        // flags.
        Director = std::make_unique<TutorialDirector>(World, Unlocks, BlackBoard, Clock, &Overlay, &Host);
        Director->Initialize(withTown ? &Town : nullptr);
        return *Director;
    }
    // Uses the current save version, so the step's value is taken as it stands and no migration
    // takes part.
    TutorialDirector& StartAt(Step step) { return Start(TutorialDirector::SAVE_VERSION, int32_t(step)); }

    // One frame of dt seconds: the clock moves, then the director updates.
    void Frame(float dt = 0.1f)
    {
        // The clock moves before the update, so a step's wait is judged with this frame's time
        // already included.
        Clock.Seconds += dt;
        Director->GameUpdate(dt);
    }
    void FramesFor(float seconds, float dt = 0.1f)
    {
        // The loop adds up floats, so the number of frames is seconds / dt only up to rounding.
        // Checks around a wait therefore leave a margin on both sides of the limit.
        for (float t = 0.0f; t < seconds; t += dt)
            Frame(dt);
    }

    Step Current() const
    {
        // No current step reads as LAST, both when the tutorial is finished and when the director
        // is idle. Tests that must tell these apart also look at Host.Finished or Steps().
        const StepObject* step = Director->CurrentStep();
        return step != nullptr ? step->GetStep() : Step::LAST;
    }
    // Needs a current step: the pointer is not checked, so do not call this once the tutorial has
    // finished or stays idle.
    Status CurrentStatus() const { return Director->CurrentStep()->StepStatus(); }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const Engine::RecordedEvent& event : m_Analytics->Events())
            names.push_back(event.Name);
        return names;
    }
    // The quest ids of the events of that name, in order.
    std::vector<std::string> QuestIds(std::string_view name) const
    {
        std::vector<std::string> ids;
        // Each event of the given name must carry a quest_id, since the result of Find is used
        // unchecked.
        for (const Engine::RecordedEvent& event : m_Analytics->EventsNamed(name))
            ids.push_back(event.Find("quest_id")->Text);
        return ids;
    }

    FakeTown Town;
    FakeClock Clock;
    RecordingOverlay Overlay;
    CountingHost Host;
    GameUnlocks Unlocks;
    GameBlackBoard BlackBoard;
    DataWorld World;
    TestSupport::CountingSaveRequest Saves;
    std::unique_ptr<TutorialDirector> Director;

private:
    std::shared_ptr<Engine::MemoryAnalytics> m_Analytics = std::make_shared<Engine::MemoryAnalytics>();
};

TEST_F(TutorialDirectorTest, TheListRunsInItsOwnOrderNotTheEnumerations)
{
    StartAt(Step::DOCK_BUILD);
    std::vector<Step> steps;
    for (const auto& step : Director->Steps())
        steps.push_back(step->GetStep());
    EXPECT_EQ(steps, LIST_ORDER);
    // Position and stored value differ: DOCK_HELP is entry 7 here, while a version 2 record stores
    // it as 23, as the resume cases show.
    EXPECT_EQ(Director->Steps()[7]->GetStep(), Step::DOCK_HELP);
}

TEST_F(TutorialDirectorTest, ANewPlayerBeginsAndTheFirstStepRunsAtOnce)
{
    StartAt(Step::DOCK_BUILD);
    EXPECT_EQ(Director->CurrentStepIndex(), 0);
    // Initialize alone starts the first step; no frame has run yet.
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    EXPECT_THAT(EventNames(), ElementsAre("tutorial_begin", "quest_start"));
    EXPECT_THAT(QuestIds("quest_start"), ElementsAre("dock_build"));
    EXPECT_TRUE(BlackBoard.DockBuildForFree());
    // Nothing comes before entry 0, so no earlier step is replayed to the overlay. Starting a step
    // also asks for no save; completing one does.
    EXPECT_TRUE(Overlay.Loaded.empty());
    EXPECT_EQ(Saves.Requests, 0);
}

// A save of a game that opened every control at start: the record never moved, but the first dock
// works. The tutorial counts as finished (every feature open), logged once and stored as such; a
// record that moved on, or a new player's, is left as the steps have it.
TEST_F(TutorialDirectorTest, ASaveMadeWithEveryControlOpenCountsAsFinished)
{
    TestSupport::LogRecorder log;
    // A working first dock together with a record still at its first step is what marks such a
    // save.
    Town.Docks[0].ActiveOrRebuilding = true;
    Start(0, 0);
    EXPECT_EQ(Current(), Step::LAST);
    EXPECT_TRUE(Unlocks.DockUpgradeUnlocked());
    EXPECT_TRUE(Unlocks.MapUnlocked());
    EXPECT_TRUE(Town.UnlockedChests.empty()) << "a replay unlocks no chest";
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::LAST));
    EXPECT_EQ(World.TutorialSetup.Version, 2);
    EXPECT_EQ(Host.Finished, 1);
    EXPECT_EQ(log.Count("the first dock works"), 1);

    // The dock still works in this second run, so only the record's later step keeps the tutorial
    // from being counted as finished.
    Director.reset();
    Start(2, int32_t(Step::DOCK_BUILDING));
    EXPECT_EQ(Current(), Step::DOCK_BUILDING) << "a record that moved on keeps its step";
}

// One saved record and where it must resume. Stored is the step's number as its version counted
// it, Index the position in LIST_ORDER, and Replayed how many entries from the front are loaded
// into their final state.
struct ResumeCase
{
    int32_t Version;
    int32_t Stored;
    int32_t Index; // -1: finished
    size_t Replayed;
};

class TutorialResumeTest : public TutorialDirectorTest, public testing::WithParamInterface<ResumeCase>
{
};

TEST_P(TutorialResumeTest, ResumesAtTheListEntryWithTheEarlierFinalStatesReplayedInListOrder)
{
    const ResumeCase c = GetParam();
    Start(c.Version, c.Stored);
    EXPECT_EQ(Director->CurrentStepIndex(), c.Index);
    // Everything before the resumed entry is replayed and the entry itself is not: index 14 loads
    // entries 0 to 13, and a finished record loads all 27.
    EXPECT_EQ(Overlay.Loaded, std::vector<Step>(LIST_ORDER.begin(), LIST_ORDER.begin() + long(c.Replayed)));
    EXPECT_EQ(Host.Finished, c.Index < 0 ? 1 : 0);
    // Migrated in memory only: the record is rewritten at the next completion.
    EXPECT_EQ(World.TutorialSetup.CurrentStep, c.Stored);
    EXPECT_EQ(Saves.Requests, 0);
    // A resumed step that starts at once sends quest_start, and one that still waits sends
    // nothing. Neither sends tutorial_begin, which belongs to a new player's first step.
    EXPECT_TRUE(EventNames().empty() || EventNames() == std::vector<std::string>{"quest_start"});
}

// The same number means different steps in different versions. 25 is a finished tutorial in
// version 0 but entry 14, SECOND_DOCK_BUILDING, in version 1; 27 is finished in version 1 but the
// last entry, 26, in version 0.
INSTANTIATE_TEST_SUITE_P(Saves, TutorialResumeTest,
                         testing::Values(ResumeCase{0, 24, -1, 27}, ResumeCase{0, 25, -1, 27},
                                         ResumeCase{1, 25, 14, 14}, ResumeCase{1, 27, -1, 27},
                                         ResumeCase{0, 27, 26, 26}, ResumeCase{2, 23, 7, 7},
                                         ResumeCase{2, 28, -1, 27}),
                         [](const auto& info) {
                             // Makes names such as Version0Step24, because GoogleTest accepts only
                             // letters, digits and underscores in a parameter's name.
                             return "Version" + std::to_string(info.param.Version) + "Step" +
                                    std::to_string(info.param.Stored);
                         });

TEST_F(TutorialDirectorTest, AFinishedLoadReplaysEveryFlagButNeverUnlocksChests)
{
    Start(0, 24);
    EXPECT_TRUE(Unlocks.ExclusiveShipsUnlocked() && Unlocks.SendFarmWorkerUnlocked() &&
                Unlocks.BoostFarmWorkerUnlocked() && Unlocks.WaggonUnlocked() &&
                Unlocks.SendDockWorkerUnlocked() && Unlocks.DockUpgradeUnlocked() &&
                Unlocks.PiggyUnlocked() && Unlocks.ProductionUpgradeUnlocked() &&
                Unlocks.StableUpgradeUnlocked() && Unlocks.BronzeChestsUnlocked() &&
                Unlocks.ShipRepaintUnlocked() && Unlocks.MapUnlocked() && Unlocks.ExpeditionUnlocked() &&
                Unlocks.ShopUnlocked() && Unlocks.GoldenChestsUnlocked() && Unlocks.OfflineRewardUnlocked() &&
                Unlocks.LeaderboardUnlocked() && Unlocks.ShipChangeUnlocked());
    // The replay sets the state a step leaves behind, not the one it has while running, so the
    // free upgrade offered during DOCK_UPGRADE must not come back.
    EXPECT_FALSE(BlackBoard.DockUpgradeForFree());
    EXPECT_TRUE(Town.UnlockedChests.empty());
}

TEST_F(TutorialDirectorTest, TheLastCompletionStoresLastAndEndsTheTutorialInOrder)
{
    StartAt(Step::SHIP_CHANGE_TUTORIAL);
    // The step offers the gift as it starts and ends when the flag is cleared, so a frame with the
    // flag still set changes nothing.
    EXPECT_TRUE(BlackBoard.ExclusiveShipGiftReady());
    Frame();
    EXPECT_EQ(Current(), Step::SHIP_CHANGE_TUTORIAL);
    BlackBoard.SetExclusiveShipGiftReady(false);
    Frame();
    // A tutorial that ends while running stands one past the last entry, 27, whereas one loaded as
    // finished reports -1.
    EXPECT_EQ(Director->CurrentStepIndex(), 27);
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::LAST));
    EXPECT_EQ(World.TutorialSetup.Version, 2);
    EXPECT_EQ(Saves.Requests, 1);
    EXPECT_EQ(Host.Finished, 1);
    // The order matters: the quest closes first, then the step's own event is sent, and the end of
    // the whole tutorial comes last.
    EXPECT_THAT(EventNames(), ElementsAre("quest_start", "quest_end", "game_tutorial_ship_change_tutorial",
                                          "tutorial_complete"));
    EXPECT_THAT(QuestIds("quest_end"), ElementsAre("ship_change_tutorial"));
    EXPECT_EQ(Overlay.Reports.back(), std::make_pair(Step::LAST, Status::WaitingForStart));
}

// The gift's claim moves the record past the gift step in the frame it is made, with a save asked
// for, so a save that holds the gift holds the tutorial finished; a game quit before the step's own
// completion starts finished and never offers the gift again. At any other step the claim changes
// nothing.
TEST_F(TutorialDirectorTest, AGiftClaimedBeforeAQuitIsNotOfferedAgainAfterTheRestart)
{
    StartAt(Step::SHIP_CHANGE_TUTORIAL);
    ASSERT_TRUE(BlackBoard.ExclusiveShipGiftReady());
    // Taken as a base so that the next check counts only the save asked for by the claim.
    const int32_t saves = Saves.Requests;
    // Works on the record in World alone and does not go through the running director, which gets
    // no frame before the restart.
    TutorialPart::ExclusiveShipGiftClaimed(World);
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::LAST));
    EXPECT_EQ(World.TutorialSetup.Version, 2);
    EXPECT_EQ(Saves.Requests, saves + 1);

    // The quit came before the next frame: the restart finds the tutorial finished.
    Director.reset();
    // The blackboard outlives the director in this fixture. Without clearing the flag by hand, the
    // check below would read the offer left by the first run.
    BlackBoard.SetExclusiveShipGiftReady(false);
    Director = std::make_unique<TutorialDirector>(World, Unlocks, BlackBoard, Clock, &Overlay, &Host);
    Director->Initialize(&Town);
    Frame();
    EXPECT_EQ(Current(), Step::LAST);
    EXPECT_FALSE(BlackBoard.ExclusiveShipGiftReady()) << "the gift is offered a second time";
    EXPECT_TRUE(Unlocks.ShipChangeUnlocked());

    // Any step but the gift's will do here; the claim must leave the record where it is.
    World.TutorialSetup = {2, int32_t(Step::SHIP_CHANGE_UNLOCK)};
    TutorialPart::ExclusiveShipGiftClaimed(World);
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::SHIP_CHANGE_UNLOCK));
}

// Level 10 and an owned captain let CAPTAIN_ASSIGN start at once and complete in the first frame.
// The next three frames complete the piggy, production and stable unlocks one by one, which makes
// four completions and four saves.
TEST_F(TutorialDirectorTest, UnlockStepsCompleteOneFrameAfterActivationOnePerFrame)
{
    Town.Docks[0].CaptainOwned = true;
    Town.Docks[0].Level = 10;
    StartAt(Step::CAPTAIN_ASSIGN);
    Frame();
    EXPECT_EQ(Current(), Step::PIGGY_UNLOCK);
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    // Becoming current and in progress does not open the feature yet. This kind of step sets its
    // flag on completion, one frame later.
    EXPECT_FALSE(Unlocks.PiggyUnlocked());
    EXPECT_EQ(Overlay.Reports.back(), std::make_pair(Step::PIGGY_UNLOCK, Status::InProgress));
    Frame();
    EXPECT_EQ(Current(), Step::PRODUCTION_UPGRADE_UNLOCK);
    EXPECT_TRUE(Unlocks.PiggyUnlocked());
    EXPECT_FALSE(Unlocks.ProductionUpgradeUnlocked());
    Frame();
    Frame();
    EXPECT_TRUE(Unlocks.StableUpgradeUnlocked());
    EXPECT_EQ(Current(), Step::SECOND_DOCK_BUILD);
    // The store follows every completion: the save always holds the current step.
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::SECOND_DOCK_BUILD));
    EXPECT_EQ(Saves.Requests, 4);
    EXPECT_THAT(QuestIds("quest_end"), ElementsAre("captain_assign", "piggy_unlock",
                                                   "production_upgrade_unlock", "stable_upgrade_unlock"));
}

TEST_F(TutorialDirectorTest, FarmStartWaitsFourSecondsAndNeverStartsWhileTheFarmWorksByHand)
{
    // A start away from zero shows that the wait is measured from the moment the step became
    // current and not from the clock's origin.
    Clock.Seconds = 100.0f;
    StartAt(Step::FARM_START);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    Town.FarmManual = true;
    FramesFor(5.0f);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    EXPECT_FALSE(Unlocks.SendFarmWorkerUnlocked());
    Town.FarmManual = false;
    // One frame is enough once the farm is free: the five seconds of work by hand counted towards
    // the wait and only held back the start.
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    EXPECT_TRUE(Unlocks.SendFarmWorkerUnlocked());

    // A fresh wait: 4.0 s from becoming current, not sooner.
    Clock.Seconds = 100.0f;
    StartAt(Step::FARM_START);
    FramesFor(3.9f);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    FramesFor(0.2f);
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    // The same condition has two roles: work by hand blocks the start while the step waits and
    // completes it once it is in progress.
    Town.FarmManual = true;
    Frame();
    EXPECT_EQ(Current(), Step::FARM_HELP);
}

// Runs one frame fewer than needed, lets a second pass without cargo, then adds the last one. The
// count is kept over the frames without cargo, or that single frame could not complete the step.
TEST_F(TutorialDirectorTest, FarmHelpCompletesOnTheFifteenthCountedFrameAlsoCountingWhileItWaits)
{
    StartAt(Step::FARM_HELP);
    Town.FarmCargoStarted = true;
    // Frames counted while the 1.0 s delay from construction still runs.
    for (int32_t frame = 1; frame < TutorialStepFarmHelp::FRAMES; ++frame)
    {
        // The short dt keeps these frames inside the delay: (FRAMES - 1) * 0.05 must stay below
        // 1.0 s, for instance 14 * 0.05 = 0.7 s, or the check for WaitingForStart below would
        // fail.
        Frame(0.05f);
        ASSERT_EQ(Current(), Step::FARM_HELP) << frame;
    }
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    Town.FarmCargoStarted = false;
    FramesFor(1.0f);
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    EXPECT_TRUE(Unlocks.BoostFarmWorkerUnlocked());
    EXPECT_EQ(Current(), Step::FARM_HELP);
    Town.FarmCargoStarted = true;
    Frame();
    EXPECT_EQ(Current(), Step::SEND_WAGGON);
}

TEST_F(TutorialDirectorTest, SendWaggonUnlocksTheWaggonAsSoonAsItWaits)
{
    StartAt(Step::SEND_WAGGON);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    // The waggon is opened on activation and not on start, since the start itself waits for a
    // waggon ready for loading.
    EXPECT_TRUE(Unlocks.WaggonUnlocked());
    Town.WaggonWaiting = true;
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    Town.StableManual = true;
    Frame();
    EXPECT_EQ(Current(), Step::SEND_DOCK_WORKER);
}

TEST_F(TutorialDirectorTest, DockHelpEndsAfterFiveHelpedFramesOrEarlyWhenLoadingStops)
{
    Town.Docks[0].LoadingPhase = true;
    StartAt(Step::DOCK_HELP);
    // Long enough for the step to start. These frames have no help by hand, so they add nothing to
    // the five that are counted.
    FramesFor(0.6f);
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    Town.Docks[0].ManualCargoLastFrame = true;
    Frame();
    Frame();
    EXPECT_EQ(Current(), Step::DOCK_HELP);
    // Only two helped frames have run, so it is the end of the loading phase that completes the
    // step.
    Town.Docks[0].LoadingPhase = false; // the ship sailed
    Frame();
    EXPECT_EQ(Current(), Step::DOCK_UPGRADE);

    Town.Docks[0].LoadingPhase = true;
    Town.Docks[0].ManualCargoLastFrame = false;
    Clock.Seconds = 0.0f;
    StartAt(Step::DOCK_HELP);
    FramesFor(0.6f);
    Town.Docks[0].ManualCargoLastFrame = true;
    // Four helped frames are not enough; the fifth, run after the check, completes the step while
    // the ship is still loading.
    for (int32_t frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_EQ(Current(), Step::DOCK_HELP);
    Frame();
    EXPECT_EQ(Current(), Step::DOCK_UPGRADE);
}

// Starts tells whether the balance lets the step begin at once, and Free whether the upgrade is
// then offered without cost.
struct UpgradeCase
{
    int32_t Balance;
    int32_t Level;
    bool Starts;
    bool Free;
};

class TutorialDockUpgradeTest : public TutorialDirectorTest, public testing::WithParamInterface<UpgradeCase>
{
};

TEST_P(TutorialDockUpgradeTest, StartsAtAHundredAndTenPercentOfTheCostAndIsFreeOnlyAtLevelOne)
{
    const UpgradeCase c = GetParam();
    Town.Balances.SetBalance(E_Currency::Soft, LargeNumber(c.Balance));
    Town.Docks[0].Level = c.Level;
    StartAt(Step::DOCK_UPGRADE);
    // The help timer is reset on activation, so this holds even in the case where the step does
    // not start.
    EXPECT_EQ(Town.HelpTimerResets, 1);
    EXPECT_EQ(CurrentStatus() == Status::InProgress, c.Starts);
    EXPECT_EQ(Unlocks.DockUpgradeUnlocked(), c.Starts);
    EXPECT_EQ(BlackBoard.DockUpgradeForFree(), c.Free);
}

// The fake dock's upgrade costs 100 coins.
INSTANTIATE_TEST_SUITE_P(Costs, TutorialDockUpgradeTest,
                         testing::Values(UpgradeCase{109, 1, false, false}, UpgradeCase{110, 1, true, true},
                                         UpgradeCase{110, 2, true, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.Balance) + "CoinsAtLevel" +
                                    std::to_string(info.param.Level);
                         });

TEST_F(TutorialDirectorTest, DockUpgradeCompletesAtLevelTwoAndClearsTheFreeUpgrade)
{
    Town.Balances.SetBalance(E_Currency::Soft, LargeNumber(500));
    StartAt(Step::DOCK_UPGRADE);
    Frame();
    EXPECT_EQ(Current(), Step::DOCK_UPGRADE);
    Town.Docks[0].Level = 2;
    Frame();
    EXPECT_EQ(Current(), Step::CAPTAIN_ASSIGN);
    // Completion takes back the free offer but leaves the upgrade unlocked, so later upgrades are
    // paid for.
    EXPECT_FALSE(BlackBoard.DockUpgradeForFree());
    EXPECT_TRUE(Unlocks.DockUpgradeUnlocked());
}

TEST_F(TutorialDirectorTest, CaptainAssignStartsAtTheCaptainLevelAndCompletesOnAnyOwnedDockCaptain)
{
    Town.Docks[0].Level = 9;
    StartAt(Step::CAPTAIN_ASSIGN);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    // Reaches the fake dock's CaptainUnlockLevel exactly, so the limit itself counts.
    Town.Docks[0].Level = 10;
    Frame();
    EXPECT_TRUE(BlackBoard.CaptainBuyForFree());
    Frame();
    EXPECT_EQ(Current(), Step::CAPTAIN_ASSIGN);
    Town.Docks[0].CaptainOwned = true; // hired, not yet assigned
    Frame();
    EXPECT_EQ(Current(), Step::PIGGY_UNLOCK);
    EXPECT_FALSE(BlackBoard.CaptainBuyForFree());
}

TEST_F(TutorialDirectorTest, AChestStepCompletesOnTheFirstOfItsChestsTaken)
{
    StartAt(Step::BRONZE_CHEST_TUTORIAL);
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    // Both kinds are present, so the step starts, and the two counts can then fall separately.
    Town.Chests[ChestSettings::Rarity::EPIC] = 1;
    Town.Chests[ChestSettings::Rarity::BASIC] = 2;
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    // An epic chest is not one of the bronze step's chests, so taking it must not complete the
    // step.
    Town.Chests[ChestSettings::Rarity::EPIC] = 0;
    Frame();
    EXPECT_EQ(Current(), Step::BRONZE_CHEST_TUTORIAL);
    // One basic chest is left: the step watches for the count to fall and does not wait for zero.
    Town.Chests[ChestSettings::Rarity::BASIC] = 1;
    Frame();
    EXPECT_EQ(Current(), Step::SHIP_REPAINT_UNLOCK);
    // The repaint is open although its step is still current, unlike the piggy, whose flag is set
    // only on completion.
    EXPECT_TRUE(Unlocks.ShipRepaintUnlocked());
}

TEST_F(TutorialDirectorTest, BronzeChestUnlockWaitsForTheShippedPrestigeAndUnlocksATutorialChest)
{
    Town.Balances.SetPlayerPrestige(114);
    StartAt(Step::BRONZE_CHEST_UNLOCK);
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    // The limit itself is enough. Having waited, the step starts and completes within this one
    // frame.
    Town.Balances.SetPlayerPrestige(115);
    Frame();
    EXPECT_EQ(Current(), Step::BRONZE_CHEST_TUTORIAL);
    EXPECT_TRUE(Unlocks.BronzeChestsUnlocked());
    EXPECT_THAT(Town.UnlockedChests, ElementsAre(ChestSettings::Rarity::BASIC));
}

TEST_F(TutorialDirectorTest, MapUnlockWaitsForTheShippedPrestige)
{
    Town.Balances.SetPlayerPrestige(149);
    StartAt(Step::MAP_UNLOCK);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    Town.Balances.SetPlayerPrestige(150);
    // A waiting unlock step starts and completes in the frame its prerequisites hold.
    Frame();
    EXPECT_TRUE(Unlocks.MapUnlocked());
    EXPECT_EQ(Current(), Step::EXPEDITION);
}

TEST_F(TutorialDirectorTest, GoldenChestUnlockCompletesSixtySecondsPlusOneFrameAfterItBecameCurrent)
{
    Clock.Seconds = 10.0f;
    StartAt(Step::GOLDEN_CHEST_UNLOCK);
    Clock.Seconds = 70.0f;
    // Called directly because Frame would move the clock. Exactly 70 - 10 = 60 s have passed, and
    // that is not enough: the wait must be exceeded, which the next 0.01 s does.
    Director->GameUpdate(0.1f);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    EXPECT_TRUE(Town.UnlockedChests.empty());
    Frame(0.01f);
    EXPECT_EQ(Current(), Step::GOLDEN_CHEST_TUTORIAL);
    EXPECT_THAT(Town.UnlockedChests, ElementsAre(ChestSettings::Rarity::EPIC));
    // The walk goes on past the golden chest.
    Town.Chests[ChestSettings::Rarity::EPIC] = 1;
    Frame();
    Town.Chests[ChestSettings::Rarity::EPIC] = 0;
    Frame();
    EXPECT_EQ(Current(), Step::OFFLINE_REWARD_TUTORIAL);
}

TEST_F(TutorialDirectorTest, ShipChangeUnlockOpensAfterTwentySecondsAndEndsWhenItsPopupIsSeen)
{
    StartAt(Step::SHIP_CHANGE_UNLOCK);
    FramesFor(19.9f);
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    EXPECT_FALSE(Unlocks.ShipChangeUnlocked());
    // Passes the limit with 19.9 + 0.3 = 20.2 s. The feature opens on start, and the step then
    // stays until the popup has been seen.
    FramesFor(0.3f);
    EXPECT_EQ(CurrentStatus(), Status::InProgress);
    EXPECT_TRUE(Unlocks.ShipChangeUnlocked());
    EXPECT_FALSE(BlackBoard.ChangeShipUnlockSeen());
    Frame();
    EXPECT_EQ(Current(), Step::SHIP_CHANGE_UNLOCK);
    BlackBoard.SetChangeShipUnlockSeen(true);
    Frame();
    EXPECT_EQ(Current(), Step::SHIP_CHANGE_TUTORIAL);
}

TEST_F(TutorialDirectorTest, OfflineRewardWaitsForTheSecondRankAndOpensTheLeaderboardToo)
{
    StartAt(Step::OFFLINE_REWARD_TUTORIAL);
    Frame();
    EXPECT_EQ(CurrentStatus(), Status::WaitingForStart);
    Town.Rank = 2;
    Frame();
    // Reaching the rank starts the step but does not mark the offline money as presented. That
    // flag is set from outside, and the step waits for it.
    EXPECT_FALSE(BlackBoard.OfflineMoneyPresented());
    Frame();
    EXPECT_EQ(Current(), Step::OFFLINE_REWARD_TUTORIAL);
    BlackBoard.SetOfflineMoneyPresented(true);
    Frame();
    EXPECT_TRUE(Unlocks.OfflineRewardUnlocked() && Unlocks.LeaderboardUnlocked());
    EXPECT_EQ(Current(), Step::SHIP_CHANGE_UNLOCK);
}

TEST_F(TutorialDirectorTest, ARestartResumesTheSavedStepWithTheEarlierControlsOpen)
{
    Town.Docks[0].LoadingPhase = true;
    StartAt(Step::DOCK_HELP);
    // Loading stops before any frame with help by hand, and the step still ends within the 0.6 s.
    Town.Docks[0].LoadingPhase = false;
    FramesFor(0.6f);
    ASSERT_EQ(Current(), Step::DOCK_UPGRADE);
    ASSERT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::DOCK_UPGRADE));

    // A new run: fresh flags over the same record.
    Unlocks = GameUnlocks();
    Director = std::make_unique<TutorialDirector>(World, Unlocks, BlackBoard, Clock, &Overlay, &Host);
    Director->Initialize(&Town);
    EXPECT_EQ(Current(), Step::DOCK_UPGRADE);
    EXPECT_TRUE(Unlocks.SendFarmWorkerUnlocked() && Unlocks.BoostFarmWorkerUnlocked() &&
                Unlocks.WaggonUnlocked() && Unlocks.SendDockWorkerUnlocked() &&
                Unlocks.ExclusiveShipsUnlocked());
    // The player was given no coins, so DOCK_UPGRADE waits and its control stays closed although
    // the step is current.
    EXPECT_FALSE(Unlocks.DockUpgradeUnlocked());
    EXPECT_FALSE(Unlocks.MapUnlocked());
}

TEST_F(TutorialDirectorTest, WithoutAFirstTownTheDirectorStaysIdleLoggedOnce)
{
    TestSupport::LogRecorder log;
    // A null town leaves the director without steps. Index -1 is also what a finished record
    // gives, so the empty list and Host.Finished at 0 are what show it as idle, and the record is
    // left as it was.
    Start(0, 0, false);
    Frame();
    EXPECT_EQ(Director->CurrentStepIndex(), -1);
    EXPECT_TRUE(Director->Steps().empty());
    EXPECT_EQ(log.Count("names no town"), 1);
    EXPECT_EQ(Overlay.Reports.back(), std::make_pair(Step::LAST, Status::WaitingForStart));
    EXPECT_TRUE(EventNames().empty());
    EXPECT_EQ(Host.Finished, 0);
    EXPECT_EQ(World.TutorialSetup.CurrentStep, 0);
    EXPECT_EQ(Saves.Requests, 0);
}

class TutorialForeignStepTest : public TutorialDirectorTest, public testing::WithParamInterface<int32_t>
{
};

// Unlike a migrated record, which stays as stored until the next completion, an unknown value is
// replaced by LAST at once and a save is asked for.
TEST_P(TutorialForeignStepTest, ASavedStepNoEntryHasIsFinishedLoggedAndStoredAsLast)
{
    TestSupport::LogRecorder log;
    Start(2, GetParam());
    EXPECT_EQ(Director->CurrentStepIndex(), -1);
    EXPECT_EQ(Overlay.Loaded.size(), 27u);
    EXPECT_EQ(Host.Finished, 1);
    EXPECT_EQ(log.Count("is no step of the tutorial"), 1);
    EXPECT_EQ(World.TutorialSetup.CurrentStep, int32_t(Step::LAST));
    EXPECT_EQ(World.TutorialSetup.Version, 2);
    EXPECT_EQ(Saves.Requests, 1);
}

// These values are read under version 2, where 28 is absent from the list because it finishes
// without a rewrite.
INSTANTIATE_TEST_SUITE_P(Values, TutorialForeignStepTest, testing::Values(26, 29, -1, 1000),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test's name, so -1 becomes Minus1.
                             return info.param < 0 ? "Minus" + std::to_string(-info.param)
                                                   : "Step" + std::to_string(info.param);
                         });

TEST_F(TutorialDirectorTest, AFinishedRecordNeedsNoRewrite)
{
    TestSupport::LogRecorder log;
    // LAST is recognised as the regular end and not as an unknown step, so it causes neither a log
    // entry nor a save.
    StartAt(Step::LAST);
    EXPECT_EQ(Saves.Requests, 0);
    EXPECT_EQ(log.Count("is no step"), 0);
}

} // namespace
} // namespace TutorialTest
