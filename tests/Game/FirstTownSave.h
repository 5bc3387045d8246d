#pragma once

// The first town written as the game saves it, so that the next start plays it: a test edits the
// town's records (levels, dock statuses) and the player's data before the save is written.
#include "Shared/DateTime.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Time.h"

#include <functional>
#include <gtest/gtest.h>

namespace GameTests
{

inline void WriteFirstTown(const Ostrel::Shared::DateTime& now,
                           const std::function<void(Ostrel::Game::DataTown&, Ostrel::Game::User&)>& edit)
{
    using namespace Ostrel::Game;
    User user(PlayerComponents::Set());
    UserWorld& world = *user.Get<UserWorld>();
    const GameSettings& settings = *GameSettings::Instance();
    const auto& first = settings.Generic->InitialPort;
    world.Contruct(first, 1);
    DataTown& town = world[first];
    town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
    edit(town, user);
    town.DeactivationTime = now;
    world.SetLastActiveRegion(first);
    Engine::Time::BeginFrame();
    ASSERT_TRUE(user.Save());
}

} // namespace GameTests
