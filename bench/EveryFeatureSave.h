#pragma once

// The late-game save with every feature of the game open, for the figures of the whole game: the
// late first town of bench/LateGameSave.h, its tutorial past its last step (so that every control,
// the map, the shop, the league and the chests open at the start, as for a player who finished it)
// and twelve hours of play counted (the limited offers run), written as the game writes it.

#include "Features/Tutorial/TutorialDirector.h"
#include "Features/Tutorial/TutorialStepValue.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserStatistics.h"
#include "bench/LateGameSave.h"

namespace Bench
{

inline constexpr double EVERY_FEATURE_PLAY_SECONDS = 12.0 * 3600.0;

inline void WriteEveryFeatureSave(const Ostrel::Shared::DateTime& now)
{
    using namespace Ostrel::Game;
    User user(PlayerComponents::Set());
    FillLateGame(user, now);
    TutorialSetup& tutorial = user.Get<UserWorld>()->Data().TutorialSetup;
    tutorial.Version = TutorialDirector::SAVE_VERSION;
    tutorial.CurrentStep = int32_t(TutorialStepValue::LAST);
    user.Get<UserStatistics>()->Global().GameplayTime.Add(EVERY_FEATURE_PLAY_SECONDS);
    Engine::Time::BeginFrame();
    if (!user.Save())
        throw std::runtime_error("the late-game save was not written");
}

} // namespace Bench
