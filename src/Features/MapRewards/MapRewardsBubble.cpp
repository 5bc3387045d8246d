/*
 * A state machine whose single timer serves two waits: the spawn delay in Hidden and the pause
 * after the claim clip in Claiming. Step advances it by time and by whether the clip named by Clip
 * still runs.
 */
#include "Features/MapRewards/MapRewardsBubble.h"

namespace Ostrel::Game
{

void MapRewardsBubble::Spawn(float delay)
{
    m_Timer = delay;
    m_State = State::Hidden;
}

void MapRewardsBubble::Step(float deltaTime, bool clipPlaying)
{
    switch (m_State)
    {
    case State::Hidden:
        m_Timer -= deltaTime;
        // A step changes the state at most once, so even a delay of 0 spends one step in Hidden.
        if (m_Timer <= 0.0f)
            m_State = State::Spawning;
        return;
    case State::Spawning:
        if (!clipPlaying)
            m_State = State::Spawned;
        return;
    case State::Claiming:
        if (clipPlaying)
            return;
        // Reached once the claim clip has stopped, so its length is not taken from the wait.
        m_Timer -= deltaTime;
        if (m_Timer <= 0.0f)
            m_State = State::Claimed;
        return;
    case State::Spawned:
    case State::Claimed:
        return;
    }
}

bool MapRewardsBubble::Tap()
{
    if (m_State != State::Spawned)
        return false;
    m_State = State::Claiming;
    m_Timer = CLAIMED_WAIT;
    return true;
}

const char* MapRewardsBubble::Clip() const
{
    switch (m_State)
    {
    case State::Hidden:
    case State::Spawning:
        return SPAWN_ANIM;
    case State::Claiming:
        return CLAIM_ANIM;
    default:
        return nullptr;
    }
}

} // namespace Ostrel::Game
