/*
 * Models the timing bar as plain arithmetic: Open lays it out, Advance moves the ball and shrinks
 * the zones, and Hit reads the result without changing state. Open stores the address of its
 * params for Advance to read later, so they must outlive the contest's use.
 */
#include "Features/Race/RaceContest.h"

#include "engine/Core/Random.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{
// A centre for a zone of that width with margin kept free at both ends.
float ZoneCentre(float min, float max, float margin, float width)
{
    // Half the width is kept off too, so the whole zone clears the margins: a bar from 0 to 100,
    // margin 10 and width 20 give centres from 20 to 80.
    return Engine::Random::Range(min + margin + width * 0.5f, max - margin - width * 0.5f);
}
} // namespace

void RaceContest::Open(const GenericSettings::RaceParams& params, float min, float max, float ballWidth,
                       bool tutorial)
{
    m_Params = &params;
    Min = min;
    Max = max;
    Scale = 1.0f;
    const float width = max - min;
    LowWidth = width * params.LowBoostWidth;
    HighWidth = width * params.HighBoostWidth;
    const float margin = width * (tutorial ? params.ZoneOffsetTutorial : params.ZoneOffset);
    LowCentre = ZoneCentre(min, max, margin, LowWidth);
    HighCentre = params.AlignBoostZones ? LowCentre : ZoneCentre(min, max, margin, HighWidth);
    BallMin = min + ballWidth * 0.5f;
    BallMax = max - ballWidth * 0.5f;
    const float roundTime =
        Engine::Random::Range(params.ContestBallRoundTimeMin, params.ContestBallRoundTimeMax);
    // A round is there and back, so the path counts twice; a round time of zero leaves the ball
    // still.
    BallSpeed = roundTime > 0.0f ? (BallMax - BallMin) * 2.0f / roundTime : 0.0f;
    const bool fromLeft = Engine::Random::Value() <= 0.5f;
    BallX = fromLeft ? BallMin : BallMax;
    Direction = fromLeft ? 1.0f : -1.0f;
}

void RaceContest::Advance(float dt, float age)
{
    BallX += dt * BallSpeed * Direction;
    if (BallX > BallMax)
    {
        BallX = BallMax;
        Direction = -1.0f;
    }
    else if (BallX < BallMin)
    {
        BallX = BallMin;
        Direction = 1.0f;
    }
    if (m_Params == nullptr)
        return;
    const float duration = m_Params->ContestAreaShrinkDuration;
    // Worked out afresh from the total age, not step by step: a shrink to 0.5 over 4 seconds gives
    // a scale of 0.75 at age 2.
    const float shrunk = duration > 0.0f ? std::min(age, duration) / duration : 1.0f;
    Scale = 1.0f + (m_Params->ContestAreaShrink - 1.0f) * shrunk;
}

int32_t RaceContest::Hit() const
{
    // High is tested first, so it wins where the zones overlap.
    if (std::fabs(HighCentre - BallX) <= HighWidth * Scale * 0.5f)
        return HIGH;
    if (std::fabs(LowCentre - BallX) <= LowWidth * Scale * 0.5f)
        return LOW;
    return NONE;
}

} // namespace Ostrel::Game
