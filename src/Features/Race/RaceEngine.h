#pragma once

#include "Simulation/Settings/GenericSettings.h"

#include <limits>

namespace Ostrel::Game
{

// The speed of one racer: a smooth blend from the speed it had to the speed it goes to, held until
// the blend's end and then blended back to the ship's base speed.
class RaceEngine
{
public:
    static constexpr float INFINITE = std::numeric_limits<float>::infinity();

    RaceEngine() = default;
    RaceEngine(float speed, const GenericSettings::RaceParams& params)
        : m_SpeedBase(speed), Speed(speed), m_Params(&params)
    {
    }

    // Blends up to (value + 1) times the base speed, held boostDuration, then back.
    void AddBoost(float value, float boostDuration);
    void Update(float dt);
    // From the speed held to the base speed over accelDuration.
    void Start(float accelDuration);
    // Holds the speed waitTime, then blends down to a standstill over decelDuration.
    void Stop(float waitTime, float decelDuration);

    float m_SpeedBase = 0.0f;
    float m_SpeedCurr = 0.0f;
    float m_SpeedNext = 0.0f;
    float m_Timer = 0.0f;
    float m_Blend = 0.0f;
    float m_End = 0.0f;
    float Speed = 0.0f;

private:
    const GenericSettings::RaceParams* m_Params = nullptr;
};

} // namespace Ostrel::Game
