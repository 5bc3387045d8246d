#pragma once

// The late-game save of the first town that the game benchmarks start from, written as the game
// writes it: every dock built and at a high level, the farm and the stable higher still, the
// first captain of its kind hired and set on every unit, a global, a town and a ship booster
// running for ten hours, and money for every upgrade.

#include "Shared/DateTime.h"
#include "Simulation/Data/DataBooster.h"
#include "Simulation/Data/DataCaptain.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimIdHelper.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Time.h"

#include <memory>
#include <stdexcept>

namespace Bench
{

inline constexpr int32_t LATE_DOCK_LEVEL = 150;
inline constexpr int32_t LATE_FEED_LEVEL = 300;

// The captain of those settings set on the unit at index (the dock index; 0 for the farm and the
// stable), as the captain manager records it.
inline Ostrel::Game::DataCaptain AssignedCaptain(const char* settingsID, int32_t index)
{
    Ostrel::Game::DataCaptain captain;
    captain.SettingsID = Ostrel::Shared::SettingsID(settingsID);
    captain.ID = index;
    captain.State = Ostrel::Game::CaptainStatus::ASSIGNED;
    captain.AssignmentIndex = index;
    return captain;
}

// Fills the player's records with the late first town; the caller saves.
inline void FillLateGame(Ostrel::Game::User& user, const Ostrel::Shared::DateTime& now)
{
    Ostrel::Game::UserWorld& world = *user.Get<Ostrel::Game::UserWorld>();
    const Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
    const Ostrel::Shared::SettingsID& first = settings.Generic->InitialPort;
    world.Contruct(first, 1);
    Ostrel::Game::DataTown& town = world[first];
    town.Production.Level = LATE_FEED_LEVEL;
    town.Stable.Level = LATE_FEED_LEVEL;
    town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
    for (const std::unique_ptr<Ostrel::Game::DataDock>& dock : town.Port.m_Docks)
    {
        dock->Level = LATE_DOCK_LEVEL;
        dock->Status = DockStatus::ACTIVE;
    }
    // Every unit works on its own.
    town.Production.Captains.push_back(AssignedCaptain("Captain.Farm_Deckhand", 0));
    town.Stable.Captains.push_back(AssignedCaptain("Captain.Stable_Deckhand", 0));
    for (int32_t dock = 0; dock < int32_t(town.Port.m_Docks.size()); ++dock)
        town.Port.DockCaptains.push_back(AssignedCaptain("Captain.Dock_Deckhand", dock));
    town.DeactivationTime = now;
    world.SetLastActiveRegion(first);
    const int32_t portID = SimIdHelper::GeneratePortID(1);
    world.Data().Boosters.push_back({Ostrel::Shared::SettingsID("Booster.Global_2x_1h"), now.AddHours(10),
                                     Ostrel::Game::DataBooster::GLOBAL_UNIT_ID});
    world.Data().Boosters.push_back(
        {Ostrel::Shared::SettingsID("Booster.Town_2x_1h"), now.AddHours(10), portID});
    world.Data().Boosters.push_back(
        {Ostrel::Shared::SettingsID("Booster.Ship_Capacity_1"), now.AddHours(10), portID});
    user.Get<Ostrel::Game::UserData>()->AddCurrency(Ostrel::Game::Currency::Soft(LargeNumber(1.0, 30)),
                                                    "Bench");
}

inline void WriteLateGameSave(const Ostrel::Shared::DateTime& now)
{
    Ostrel::Game::User user(Ostrel::Game::PlayerComponents::Set());
    FillLateGame(user, now);
    Engine::Time::BeginFrame();
    if (!user.Save())
        throw std::runtime_error("the late-game save was not written");
}

} // namespace Bench
