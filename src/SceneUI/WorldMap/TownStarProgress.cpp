/*
 * Moves a marker's star display through timed phases and leaves its events as one-shot flags for
 * the marker to take. Start settles the numbers, Activate chooses the phase to begin with, and
 * Step advances it. Deactivate halts the clock but keeps the state and the shown stars, so the
 * next Activate counts on from the number last shown.
 */
#include "SceneUI/WorldMap/TownStarProgress.h"

namespace SceneUI
{

void TownStarProgress::Start(TownUIState state, int32_t stars, int32_t unlockStars)
{
    m_State = state;
    m_UnlockStars = unlockStars;
    m_Shown = TownUIRules::SettledStars(stars, unlockStars);
    m_Phase = Phase::Idle;
    m_Running = false;
    // A town that already has its stars at the start shows its price without the animation.
}

void TownStarProgress::Activate(int32_t stars)
{
    m_Running = true;
    m_Elapsed = 0.0f;
    // An interrupted lock animation plays again from its beginning, without raising the unlockable
    // signal a second time.
    if (m_State == TownUIState::StarUnlocking)
    {
        StartLockAnimation();
        return;
    }
    if (m_State != TownUIState::StarLocked)
    {
        m_Phase = Phase::Idle;
        return;
    }
    m_From = m_Shown;
    m_To = TownUIRules::SettledStars(stars, m_UnlockStars);
    // Nothing to count, but Settle still checks the requirement and may start the lock animation.
    if (m_To == m_From)
    {
        Settle();
        return;
    }
    m_Phase = Phase::Particles;
    m_NewStars = true;
}

void TownStarProgress::Deactivate()
{
    m_Running = false;
    // m_BecameUnlockable is deliberately not cleared with these: it leads to a change of the
    // town's record, not just an effect.
    m_NewStars = false;
    m_Flyover.reset();
}

void TownStarProgress::Step(float deltaTime)
{
    if (!m_Running || m_Phase == Phase::Idle)
        return;
    m_Elapsed += deltaTime;
    switch (m_Phase)
    {
    case Phase::Particles:
        if (m_Elapsed < TownUIRules::PARTICLES_TO_FLYOVER)
            return;
        m_Flyover = m_To - m_From;
        m_Phase = Phase::Flyover;
        // The surplus time is carried over, and the fallthrough lets one long frame pass through
        // several phases. With a 0.5 s wait, 0.6 s elapsed leaves 0.1 s for the next phase.
        m_Elapsed -= TownUIRules::PARTICLES_TO_FLYOVER;
        [[fallthrough]];
    case Phase::Flyover:
        if (m_Elapsed < TownUIRules::FLYOVER_TO_COUNT)
            return;
        m_Phase = Phase::Counting;
        m_Elapsed -= TownUIRules::FLYOVER_TO_COUNT;
        [[fallthrough]];
    case Phase::Counting:
        m_Shown = TownUIRules::CountedStars(m_From, m_To, m_Elapsed);
        if (m_Elapsed >= TownUIRules::COUNT_SECONDS)
            Settle();
        return;
    case Phase::LockAnimation:
        if (m_Elapsed < LOCK_ANIMATION_SECONDS)
            return;
        m_Phase = Phase::Idle;
        m_State = TownUIState::Locked;
        return;
    case Phase::Idle:
        return;
    }
}

void TownStarProgress::Settle()
{
    m_Shown = m_To;
    m_Phase = Phase::Idle;
    // A requirement of 0 never starts the lock animation.
    if (m_UnlockStars > 0 && m_Shown >= m_UnlockStars)
        StartLockAnimation();
}

void TownStarProgress::StartLockAnimation()
{
    if (m_State != TownUIState::StarUnlocking)
        m_BecameUnlockable = true;
    m_State = TownUIState::StarUnlocking;
    m_Phase = Phase::LockAnimation;
    m_Elapsed = 0.0f;
}

std::optional<int32_t> TownStarProgress::TakeFlyover()
{
    // Reading empties the slot, so each gain is handed out once.
    std::optional<int32_t> gain = m_Flyover;
    m_Flyover.reset();
    return gain;
}

bool TownStarProgress::TakeNewStars()
{
    const bool arrived = m_NewStars;
    m_NewStars = false;
    return arrived;
}

bool TownStarProgress::TakeBecameUnlockable()
{
    const bool became = m_BecameUnlockable;
    m_BecameUnlockable = false;
    return became;
}

} // namespace SceneUI
