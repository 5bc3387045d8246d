#pragma once

// A dock of the running first town with the two-slot mate and two artifacts: two manual boosters.
#include "Game/Game.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Units/SimDock.h"

#include <gtest/gtest.h>
#include <memory>

namespace GameTests
{

inline void EquipDockWithTwoBoosters(SimPort& port, SimDock& dock)
{
    using namespace Ostrel::Game;
    IPortCaptain* mate = nullptr;
    for (IPortCaptain* captain : *port.CaptainsToBuy(dock))
    {
        if (captain->SettingsID().ToString() == "Captain.Dock_Mate")
            mate = captain;
    }
    ASSERT_NE(mate, nullptr);
    // Shared with the callback, which a purchase still waiting for the store may call later.
    const auto hired = std::make_shared<bool>(false);
    port.AssignCaptain(&dock, mate, [hired](bool result) { *hired = result; });
    ASSERT_TRUE(*hired);
    IArtifactManager& artifacts = *Game::Instance()->ArtifactManager();
    ASSERT_TRUE(
        port.AssignArtifact(artifacts.GenerateArtifact(&port, true, AssignmentType::Dock, 0, 0), &dock, 0));
    ASSERT_TRUE(
        port.AssignArtifact(artifacts.GenerateArtifact(&port, true, AssignmentType::Dock, 3, 3), &dock, 1));
    ASSERT_EQ(dock.ManualBoosters().size(), 2u);
}

} // namespace GameTests
