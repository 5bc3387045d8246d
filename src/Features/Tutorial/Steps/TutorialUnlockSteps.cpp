/*
 * Opens features one at a time by setting unlock flags when a step completes or is replayed from a
 * save. Steps that wait for the player to see or use something talk to the rest of the game
 * through blackboard flags: entering InProgress resets the flag, and IsFinished waits for it to
 * change. The reset must come before IsFinished is asked, and the director keeps that order by
 * asking only while a step is in progress.
 */
#include "Features/Tutorial/Steps/TutorialUnlockSteps.h"

#include "Features/Tutorial/TutorialTown.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"

namespace Ostrel::Game
{

void PiggyUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetPiggyUnlocked(true);
}

void ProductionUpgradeUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetProductionUpgradeUnlocked(true);
}

void StableUpgradeUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetStableUpgradeUnlocked(true);
}

bool ShipRepaintUnlockStep::IsFinished()
{
    return BlackBoard().ShipRepaintUnlockSeen();
}

void ShipRepaintUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetShipRepaintUnlocked(true);
    BlackBoard().SetShipRepaintUnlockSeen(true);
}

// The unlock is repeated harmlessly at each status change, but the seen flag is cleared only at
// InProgress, so that an old value cannot finish the step at once.
void ShipRepaintUnlockStep::OnStatusUpdated()
{
    Unlocks().SetShipRepaintUnlocked(true);
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetShipRepaintUnlockSeen(false);
}

// Without loaded settings there is no threshold to compare with, so the map stays shut and the
// step goes on waiting.
bool MapUnlockStep::PrerequisitiesSatisfied()
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Generic &&
           Town().PlayerPrestige() >= settings->Generic->FameToUnlockMap;
}

void MapUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetMapUnlocked(true);
}

void ExpeditionUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetExpeditionUnlocked(true);
}

bool TutorialStepMap::IsFinished()
{
    return BlackBoard().MapTutorialWasUsed();
}

void TutorialStepMap::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetMapTutorialWasUsed(false);
}

void ShopUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetShopUnlocked(true);
}

bool TutorialOfflineRewardUnlockStep::PrerequisitiesSatisfied()
{
    return Town().PrestigeRank() > 1;
}

bool TutorialOfflineRewardUnlockStep::IsFinished()
{
    return BlackBoard().OfflineMoneyPresented();
}

void TutorialOfflineRewardUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetOfflineRewardUnlocked(true);
    Unlocks().SetLeaderboardUnlocked(true);
}

void TutorialOfflineRewardUnlockStep::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetOfflineMoneyPresented(false);
}

bool ShipChangeUnlockStep::PrerequisitiesSatisfied()
{
    return StartTime >= 0.0f && Now() - StartTime > DELAY;
}

bool ShipChangeUnlockStep::IsFinished()
{
    return BlackBoard().ChangeShipUnlockSeen();
}

void ShipChangeUnlockStep::ApplyFinalState(bool /*fromLoad*/)
{
    Unlocks().SetShipChangeUnlocked(true);
    BlackBoard().SetChangeShipUnlockSeen(true);
}

// Waiting starts the clock: recorded at 100 s, the step may start after 120 s. Repaint opens at
// any status change, whereas this feature stays shut until the delay is over.
void ShipChangeUnlockStep::OnStatusUpdated()
{
    if (StepStatus() == Status::WaitingForStart)
    {
        StartTime = Now();
        return;
    }
    if (StepStatus() == Status::InProgress)
    {
        BlackBoard().SetChangeShipUnlockSeen(false);
        Unlocks().SetShipChangeUnlocked(true);
    }
}

// The flag works the other way round here: InProgress raises it, and the step is finished when it
// has dropped again.
bool ShipChangeTutorialStep::IsFinished()
{
    return !BlackBoard().ExclusiveShipGiftReady();
}

void ShipChangeTutorialStep::OnStatusUpdated()
{
    if (StepStatus() == Status::InProgress)
        BlackBoard().SetExclusiveShipGiftReady(true);
}

} // namespace Ostrel::Game
