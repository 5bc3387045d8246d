/*
 * Ties the chest steps to the town's chest count and to the unlock flags. The unlock steps open a
 * rarity by prestige or by time. The guided step then compares counts, so a chest must be
 * available before it can see one go.
 */
#include "Features/Tutorial/Steps/TutorialChestSteps.h"

#include "Features/Tutorial/TutorialTown.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"

namespace Ostrel::Game
{
namespace
{

const GenericSettings* Generic()
{
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr ? settings->Generic.get() : nullptr;
}

} // namespace

bool TutorialChestStep::PrerequisitiesSatisfied()
{
    // Polls that find no chest add 0, so counts of 0, 0, 2 give 2, and the step finishes when 1 is
    // left. A further call while still waiting would add to the sum again.
    if (StepStatus() == Status::WaitingForStart)
        m_ActiveChests += Town().AvailableChests(m_Rarity);
    return m_ActiveChests > 0;
}

bool TutorialChestStep::IsFinished()
{
    return Town().AvailableChests(m_Rarity) < m_ActiveChests;
}

bool BronzeChestUnlockStep::PrerequisitiesSatisfied()
{
    const GenericSettings* generic = Generic();
    return generic != nullptr && Town().PlayerPrestige() >= generic->FameBronzeChestUnlocked;
}

void BronzeChestUnlockStep::ApplyFinalState(bool fromLoad)
{
    Unlocks().SetBronzeChestsUnlocked(true);
    if (!fromLoad)
        Town().UnlockTutorialChest(ChestSettings::Rarity::BASIC);
}

bool GoldenChestUnlockStep::PrerequisitiesSatisfied()
{
    return StartTime >= 0.0f && Now() - StartTime > DELAY;
}

void GoldenChestUnlockStep::ApplyFinalState(bool fromLoad)
{
    Unlocks().SetGoldenChestsUnlocked(true);
    if (!fromLoad)
        Town().UnlockTutorialChest(ChestSettings::Rarity::EPIC);
}

void GoldenChestUnlockStep::OnStatusUpdated()
{
    if (StepStatus() == Status::WaitingForStart)
        StartTime = Now();
}

} // namespace Ostrel::Game
