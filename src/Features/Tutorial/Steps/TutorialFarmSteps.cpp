/*
 * Drives the farm and stable steps from the town's state, from timers and from a count of boosted
 * frames. Each step opens its own control early enough for the player to use it, and opens it
 * again in ApplyFinalState for saves that are replayed past it.
 */
#include "Features/Tutorial/Steps/TutorialFarmSteps.h"

#include "Features/Tutorial/TutorialTown.h"
#include "Simulation/Services/GameUnlocks.h"

namespace Ostrel::Game
{

// The initial StartTime of -1 holds the step back until OnStatusUpdated has recorded a time.
// Recorded at 10.0 s, it may start after 14.0 s.
bool TutorialStepFarmStart::PrerequisitiesSatisfied()
{
    return !Town().FarmIsManuallyActive() && StartTime >= 0.0f && Now() - StartTime > DELAY;
}

bool TutorialStepFarmStart::IsFinished()
{
    return Town().FarmIsManuallyActive();
}

void TutorialStepFarmStart::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetSendFarmWorkerUnlocked(true);
}

void TutorialStepFarmStart::OnStatusUpdated()
{
    if (StepStatus() == Status::WaitingForStart)
        StartTime = Now();
    else if (StepStatus() == Status::InProgress)
        Unlocks().SetSendFarmWorkerUnlocked(true);
}

TutorialStepFarmHelp::TutorialStepFarmHelp(const TutorialData& data) : StepObject(data), StartTime(Now()) {}

bool TutorialStepFarmHelp::PrerequisitiesSatisfied()
{
    return Now() - StartTime > 1.0f;
}

void TutorialStepFarmHelp::Update(double deltaTime)
{
    StepObject::Update(deltaTime);
    if (Town().FarmManualCargoStartedLastFrame())
        ++BoostCounter;
}

void TutorialStepFarmHelp::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetBoostFarmWorkerUnlocked(true);
}

void TutorialStepFarmHelp::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        Unlocks().SetBoostFarmWorkerUnlocked(true);
}

bool TutorialStepSendWaggon::PrerequisitiesSatisfied()
{
    return !Town().StableIsAutomated() && !Town().StableIsManuallyActive() &&
           Town().StableHasWaggonWaitingForLoading();
}

bool TutorialStepSendWaggon::IsFinished()
{
    return Town().StableIsManuallyActive();
}

void TutorialStepSendWaggon::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetWaggonUnlocked(true);
}

// The waggon control opens while the step still waits, unlike the farm controls, which open when
// their step is in progress.
void TutorialStepSendWaggon::OnStatusUpdated()
{
    if (StepStatus() == Status::WaitingForStart)
        Unlocks().SetWaggonUnlocked(true);
}

} // namespace Ostrel::Game
