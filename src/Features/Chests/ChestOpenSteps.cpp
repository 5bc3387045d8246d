/*
 * Advances an opening by at most one state per Step: Open arms it from DONE, two waits poll the
 * view, and FINISH returns it to DONE.
 */
#include "Features/Chests/ChestOpenSteps.h"

namespace Ostrel::Game
{

void ChestOpenSteps::Open()
{
    if (m_State == State::DONE)
        m_State = State::INITIALIZE;
}

void ChestOpenSteps::Step(float now)
{
    switch (m_State)
    {
    case State::INITIALIZE:
        m_View.StartOpening();
        m_Timeout = now + TIMEOUT;
        m_State = State::WAIT_FOR_ANIMATOR;
        break;
    case State::WAIT_FOR_ANIMATOR:
        // With the wait begun at 10.0, a model that never stops opening is left behind at 12.0.
        if (now >= m_Timeout || !m_View.ModelOpening())
            m_State = State::PREPARE_REWARDS;
        break;
    case State::PREPARE_REWARDS:
        m_View.RevealRewards();
        m_Timeout = now + TIMEOUT;
        m_State = State::WAIT_FOR_REWARD_ANIMATION;
        break;
    case State::WAIT_FOR_REWARD_ANIMATION:
        if (now >= m_Timeout || !m_View.RevealPlaying())
            m_State = State::FINISH;
        break;
    case State::FINISH:
        m_View.Finish();
        m_State = State::DONE;
        break;
    case State::DONE:
        break;
    }
}

} // namespace Ostrel::Game
