/*
 * Reads the engine's clock at each call and stores nothing.
 */
#include "Features/Tutorial/TutorialClock.h"

#include "engine/Core/Time.h"

namespace Ostrel::Game
{

float EngineTutorialClock::Now() const
{
    return Engine::Time::TimeSinceLevelLoad();
}

} // namespace Ostrel::Game
