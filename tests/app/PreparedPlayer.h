#pragma once

// A prepared player of the first town, written into a data folder as the game saves it, for the
// plays that start past the tutorial.
#include "Features/Tutorial/TutorialDirector.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Time.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace AppTests
{

// A player past the tutorial (every feature it opens is open) whose first ships docks (1 or 2) work
// at level 10 with Tiny ships; more edits the player before the save.
inline void WritePlayerPastTheTutorial(const std::filesystem::path& dataDir, int32_t ships,
                                       const std::function<void(Ostrel::Game::User&)>& more = {})
{
    using namespace Ostrel::Game;
    Engine::Paths::SetDataDirOverride(dataDir);
    UserWorld::Register();
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const Ostrel::Shared::SettingsID& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        const char* kinds[] = {"Ship.101_Tiny_Sloop", "Ship.102_Tiny_Skiff"};
        for (int32_t i = 0; i < ships && i < 2; ++i)
        {
            DataDock& dock = *town.Port.m_Docks[size_t(i)];
            dock.Status = DockStatus::ACTIVE;
            dock.Level = 10;
            dock.Ship.ID = Ostrel::Shared::SettingsID(kinds[i]);
            dock.Ship.UID = uint32_t(101 + i);
            dock.Ship.NameID = 10020001 + i;
        }
        world.SetLastActiveRegion(first);
        world.Data().TutorialSetup = {TutorialDirector::SAVE_VERSION, int32_t(TutorialStepValue::LAST)};
        if (more)
            more(user);
        Engine::Time::BeginFrame();
        EXPECT_TRUE(user.Save());
    }
    Engine::Paths::Reset();
}

} // namespace AppTests
