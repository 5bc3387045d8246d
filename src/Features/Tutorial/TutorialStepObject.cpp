/*
 * Carries a step from waiting to in progress: Activate arms it, and Update tries the prerequisites
 * again each frame until they hold.
 */
#include "Features/Tutorial/TutorialStepObject.h"

#include "Features/Tutorial/TutorialClock.h"
#include "Plugins/Analytics/Analytics.h"

namespace Ostrel::Game
{

void StepObject::Update(double /*deltaTime*/)
{
    UpdateStatus();
}

void StepObject::Activate()
{
    m_StepStatus = Status::WaitingForStart;
    OnStatusUpdated();
    // May start the step at once, so OnStatusUpdated can run twice here and OnActivated can
    // already see InProgress.
    UpdateStatus();
    OnActivated();
}

void StepObject::UpdateStatus()
{
    // The status test comes first, so the quest-start event is sent once per activation.
    if (m_StepStatus != Status::WaitingForStart || !PrerequisitiesSatisfied())
        return;
    Analytics::QuestStart(TutorialQuestId(GetStep()));
    m_StepStatus = Status::InProgress;
    OnStatusUpdated();
}

float StepObject::Now() const
{
    return m_Data.Clock.Now();
}

} // namespace Ostrel::Game
