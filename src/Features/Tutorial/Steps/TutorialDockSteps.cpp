/*
 * Turns the state of docks 0 and 1 into start and finish conditions for the guided dock steps. The
 * steps keep almost no state of their own: they ask the town afresh at each call, so progress made
 * outside the tutorial counts too. Side effects go through the unlock flags and the blackboard's
 * free-of-charge flags. A flag raised while a step is in progress is settled in ApplyFinalState,
 * which also runs alone when a save is replayed.
 */
#include "Features/Tutorial/Steps/TutorialDockSteps.h"

#include "Features/Tutorial/TutorialTown.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"

namespace Ostrel::Game
{
namespace
{

constexpr int32_t DOCK_1 = 0;
constexpr int32_t DOCK_2 = 1;

// A town with one dock has index 0 but not index 1. The conditions below test this first and rely
// on short-circuiting, so that the town is not asked about a dock it lacks.
bool HasDock(const ITutorialTown& town, int32_t dock)
{
    return town.DockCount() > dock;
}

bool DockIs(const ITutorialTown& town, int32_t dock, DockStatus status)
{
    return HasDock(town, dock) && town.StatusOfDock(dock) == status;
}

// Dock 2 is being built, waits for its ship, or works.
bool SecondDockIsUnderway(const ITutorialTown& town)
{
    return HasDock(town, DOCK_2) && (DockIs(town, DOCK_2, DockStatus::BUILDING) ||
                                     DockIs(town, DOCK_2, DockStatus::WAITING_FOR_SHIP_ACTIVATION) ||
                                     town.DockIsActiveOrRebuilding(DOCK_2));
}

} // namespace

// Only BUILDING itself counts. A dock that already works never meets this, which is why the
// director looks for a working first dock before it resumes at this step.
bool TutorialStepDockBuild::IsFinished()
{
    return DockIs(Town(), DOCK_1, DockStatus::BUILDING);
}

// Takes back the free build that OnStatusUpdated grants. Without this, later builds would still
// find the flag set.
void TutorialStepDockBuild::ApplyFinalState(bool /*fromLoad*/)
{
    BlackBoard().SetDockBuildForFree(false);
}

void TutorialStepDockBuild::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetDockBuildForFree(true);
}

bool TutorialStepDockBuilding::PrerequisitiesSatisfied()
{
    return DockIs(Town(), DOCK_1, DockStatus::BUILDING);
}

bool TutorialStepDockBuilding::IsFinished()
{
    return DockIs(Town(), DOCK_1, DockStatus::WAITING_FOR_SHIP_ACTIVATION);
}

bool TutorialStepChooseShip::PrerequisitiesSatisfied()
{
    return DockIs(Town(), DOCK_1, DockStatus::WAITING_FOR_SHIP_ACTIVATION);
}

bool TutorialStepChooseShip::IsFinished()
{
    return HasDock(Town(), DOCK_1) && Town().DockIsActiveOrRebuilding(DOCK_1);
}

void TutorialStepChooseShip::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
}

bool TutorialStepSendDockWorker::PrerequisitiesSatisfied()
{
    return HasDock(Town(), DOCK_1) && Town().ShipIsReadyForManualLoad(DOCK_1);
}

bool TutorialStepSendDockWorker::IsFinished()
{
    return HasDock(Town(), DOCK_1) && Town().ShipIsLoading(DOCK_1);
}

void TutorialStepSendDockWorker::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetSendDockWorkerUnlocked(true);
}

// The control has to be open while the step runs, or the player could not do what IsFinished waits
// for. ApplyFinalState opens it again because replayed steps are never activated.
void TutorialStepSendDockWorker::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        Unlocks().SetSendDockWorkerUnlocked(true);
}

// The director builds all steps together, so the delay runs from that moment and not from this
// step's turn. Built at 2.0 s, the step may start after 2.5 s, however long the earlier ones take.
TutorialStepDockHelp::TutorialStepDockHelp(const TutorialData& data) : StepObject(data), StartTime(Now()) {}

bool TutorialStepDockHelp::PrerequisitiesSatisfied()
{
    return Now() - StartTime > 0.5f;
}

void TutorialStepDockHelp::Update(double deltaTime)
{
    StepObject::Update(deltaTime);
    if (HasDock(Town(), DOCK_1) && Town().DockHadManualCargoLastFrame(DOCK_1))
        ++BoostCounter;
}

// The fifth counted frame ends the step. It also ends without any help once the ship leaves its
// loading phase.
bool TutorialStepDockHelp::IsFinished()
{
    // A town without dock 1 has nothing to help: the step ends.
    return BoostCounter > 4 || !HasDock(Town(), DOCK_1) || !Town().ActiveShipIsInLoadingPhase(DOCK_1);
}

// Level data is checked before the cost is asked for. With a cost of 1000 the player must hold
// 1100.
bool TutorialStepDockUpgrade::PrerequisitiesSatisfied()
{
    return HasDock(Town(), DOCK_1) && Town().DockHasLevelData(DOCK_1) &&
           Town().PlayerHasEnough(Town().DockUpgradeCost(DOCK_1) * LargeNumber(COST_MARGIN, 0));
}

bool TutorialStepDockUpgrade::IsFinished()
{
    return HasDock(Town(), DOCK_1) && Town().DockLevel(DOCK_1) > 1;
}

void TutorialStepDockUpgrade::ApplyFinalState(bool /*fromLoad*/)
{
    BlackBoard().SetDockUpgradeForFree(false);
    Unlocks().SetDockUpgradeUnlocked(true);
}

void TutorialStepDockUpgrade::OnStatusUpdated()
{
    if (StepStatus() != Status::InProgress)
        return;
    Unlocks().SetDockUpgradeUnlocked(true);
    // Free only below level 2. A dock already at level 2 meets IsFinished, so it gets no free
    // upgrade on top.
    BlackBoard().SetDockUpgradeForFree(Town().DockLevel(DOCK_1) < 2);
}

void TutorialStepDockUpgrade::OnActivated()
{
    Town().ResetDockHelpTimer();
}

bool TutorialStepCaptainAssign::PrerequisitiesSatisfied()
{
    return HasDock(Town(), DOCK_1) && Town().DockLevel(DOCK_1) >= Town().DockCaptainUnlockLevel(DOCK_1);
}

bool TutorialStepCaptainAssign::IsFinished()
{
    return HasDock(Town(), DOCK_1) && Town().DockHasOrCanTakeCaptain(DOCK_1);
}

void TutorialStepCaptainAssign::ApplyFinalState(bool /*fromLoad*/)
{
    BlackBoard().SetCaptainBuyForFree(false);
}

void TutorialStepCaptainAssign::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetCaptainBuyForFree(true);
}

// A dock 2 that is already underway also lets the step start. IsFinished uses the same test, so
// such a step ends without waiting for another build.
bool TutorialStepSecondDockBuild::PrerequisitiesSatisfied()
{
    return HasDock(Town(), DOCK_2) && (Town().CanBuildDock(DOCK_2) || SecondDockIsUnderway(Town()));
}

bool TutorialStepSecondDockBuild::IsFinished()
{
    return SecondDockIsUnderway(Town());
}

bool TutorialStepSecondDockBuilding::PrerequisitiesSatisfied()
{
    return SecondDockIsUnderway(Town());
}

// Same states as SecondDockIsUnderway without BUILDING, so the step lasts exactly as long as the
// construction does.
bool TutorialStepSecondDockBuilding::IsFinished()
{
    return HasDock(Town(), DOCK_2) && (Town().DockIsActiveOrRebuilding(DOCK_2) ||
                                       DockIs(Town(), DOCK_2, DockStatus::WAITING_FOR_SHIP_ACTIVATION));
}

} // namespace Ostrel::Game
