#pragma once

#include "Simulation/Settings/GenericSettings.h"

#include <cstdint>

namespace Ostrel::Game
{

// The timing bar of one contest, in the bar's own horizontal coordinates: a ball running to and fro
// between the bar's ends and two boost zones (low and high) that shrink while the contest is open.
class RaceContest
{
public:
    // Boosts a contest gives.
    static constexpr int32_t NONE = 0;
    static constexpr int32_t LOW = 1;
    static constexpr int32_t HIGH = 2;

    // Lays the zones and the ball out on a bar from min to max for a ball picture ballWidth wide;
    // tutorial keeps the first race's margin free of zones at each end. Draws, in order: the low
    // zone's centre, the high zone's (unless aligned), the ball's round time and its start side.
    void Open(const GenericSettings::RaceParams& params, float min, float max, float ballWidth,
              bool tutorial);
    // The ball moves, bouncing at the ends of its path; the zones shrink with the contest's age.
    void Advance(float dt, float age);
    // The boost at the ball's place: high inside the high zone, else low inside the low zone.
    int32_t Hit() const;

    float Min = 0.0f;
    float Max = 0.0f;
    float LowCentre = 0.0f;
    float LowWidth = 0.0f;
    float HighCentre = 0.0f;
    float HighWidth = 0.0f;
    // Horizontal scale of both zones.
    float Scale = 1.0f;
    float BallMin = 0.0f;
    float BallMax = 0.0f;
    float BallX = 0.0f;
    float BallSpeed = 0.0f;
    // +1 moving right, -1 moving left.
    float Direction = 1.0f;

private:
    const GenericSettings::RaceParams* m_Params = nullptr;
};

} // namespace Ostrel::Game
