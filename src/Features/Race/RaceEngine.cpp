/*
 * Moves one racer's Speed along a timed blend. AddBoost, Start and Stop only set the blend up;
 * Update advances it, and once a boost's finite end is reached it sets up the return to base
 * speed.
 */
#include "Features/Race/RaceEngine.h"

#include "Shared/Interpolation.h"

#include <algorithm>

namespace Ostrel::Game
{

void RaceEngine::Update(float dt)
{
    if (m_SpeedNext == m_SpeedCurr)
        return;
    m_Timer += dt;
    const float t =
        m_Blend > 0.0f ? std::clamp(m_Timer / m_Blend, 0.0f, 1.0f) : (m_Timer >= 0.0f ? 1.0f : 0.0f);
    Speed = m_SpeedCurr + (m_SpeedNext - m_SpeedCurr) * Shared::Interpolation::SmoothStep(t);
    if (m_Timer >= m_End)
    {
        m_SpeedCurr = Speed;
        m_SpeedNext = m_SpeedBase;
        // Time past the end carries over into the return blend: an end at 3.0 reached at 3.1
        // starts it at 0.1.
        m_Timer -= m_End;
        m_Blend = m_Params != nullptr ? m_Params->ShipDecelerationTime : 0.0f;
        m_End = INFINITE;
    }
}

void RaceEngine::AddBoost(float value, float boostDuration)
{
    const float accel = m_Params != nullptr ? m_Params->ShipAccelerationTime : 0.0f;
    // Starting from the present speed avoids a jump when a boost interrupts another blend.
    m_SpeedCurr = Speed;
    m_SpeedNext = (value + 1.0f) * m_SpeedBase;
    m_Blend = accel;
    m_Timer = 0.0f;
    m_End = accel + boostDuration;
}

void RaceEngine::Start(float accelDuration)
{
    m_SpeedNext = m_SpeedBase;
    m_Timer = 0.0f;
    m_Blend = accelDuration;
    m_End = INFINITE;
}

void RaceEngine::Stop(float waitTime, float decelDuration)
{
    m_SpeedCurr = Speed;
    m_SpeedNext = 0.0f;
    // A negative timer clamps the blend to 0, which holds the speed until the wait has passed.
    m_Timer = -waitTime;
    m_Blend = decelDuration;
    m_End = INFINITE;
}

} // namespace Ostrel::Game
