// The captain screen and the foundry by taps through the real input, as a player would: dock 1's
// upgrade screen, its captain button, a captain hired for coins, its slot and a dock artifact put
// there; then on the map the foundry's gift, a merge of three rank-0 artifacts for coal finished
// with gems, and the completed popup's claim of the rank-1 result. A restart keeps all of it.
#include "ScriptedPlayer.h"

#include <gmock/gmock.h>

#include "Port/Town.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Time.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class FoundryPlayTest : public ScriptedPlayerFixture
{
protected:
    // The first town with dock 1 at work, money, gems, the foundry's stars, the map's fame and two
    // free compasses.
    void WritePlayer()
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const Ostrel::Shared::SettingsID& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        town.DeactivationTime = Now;
        town.Port.m_Docks[0]->Level = 30;
        town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
        world.SetLastActiveRegion(first);
        DataArtifact compass;
        compass.SettingsId = Ostrel::Shared::SettingsID("Artifact.Compass");
        compass.Id = 1;
        compass.PortId = compass.AssignmentIndex = compass.Slot = -1;
        compass.Assignment = AssignmentType::Dock;
        compass.Count = 2;
        world.Data().Artifacts.push_back(compass);
        world.Data().ArtifactInstanceId = 10;
        UserData& data = *user.Get<UserData>();
        data.AddStars(50);
        data.AddPrestige(settings.Generic->FameToUnlockMap, "Test");
        data.AddCurrency(Currency::Soft(LargeNumber(1.0e9)), "Test");
        data.AddCurrency(Currency::Hard(LargeNumber(500.0)), "Test");
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }
    // Dock 1 of the first town (shown or not).
    static SimDock& Dock()
    {
        return *Game::Instance()
                    ->FindTown(GameSettings::Instance()->Generic->InitialPort)
                    ->SimPort()
                    ->Docks()[0];
    }
    static IArtifactManager& Artifacts() { return *Game::Instance()->ArtifactManager(); }
    static int32_t Pieces(int32_t rank)
    {
        int32_t count = 0;
        for (const IArtifact* stack : Artifacts().AvailableArtifacts())
            count += stack->Rank() == rank ? stack->Count() : 0;
        return count;
    }
};

TEST_F(FoundryPlayTest, ACaptainAnArtifactAndAMergeByTapsSurviveARestart)
{
    WritePlayer();
    StartAndRun();
    Frames(40);
    ASSERT_TRUE(TapShown("Active/Upgrade")) << Describe();
    Frames(20);
    ASSERT_TRUE(TapShown("Captain Button", 1.0 / 30.0, "GuiUpgradeScreenDock")) << Describe();
    Frames(20);
    ASSERT_TRUE(WaitFor("Captain Item(Clone)", 5)) << Describe();
    ASSERT_TRUE(TapShown("Captain Item(Clone)")) << Describe();
    Frames(20);
    ASSERT_NE(Dock().Captain(), nullptr) << "hired for coins" << Describe();
    ASSERT_TRUE(WaitFor("Slot 1", 10)) << Describe();
    ASSERT_TRUE(TapShown("Slot 1", 1.0 / 30.0, "GuiUpgradeScreenDock")) << Describe();
    Frames(20);
    ASSERT_TRUE(TapShown("Artifact Item(Clone)")) << Describe();
    Frames(20);
    ASSERT_NE(Dock().GetArtifact(0), nullptr) << "the compass in the slot";
    EXPECT_EQ(Dock().GetArtifact(0)->SettingsID().ToString(), "Artifact.Compass");
    ASSERT_TRUE(TapShown("GuiUpgradeScreenDock/Panel/Close")) << Describe();
    Frames(20);

    ASSERT_TRUE(TapShown("Map")) << Describe();
    Frames(10);
    const Engine::Vector2 foundry = WorldMapScene::FOUNDRY_POSITION;
    Tap({270.0f + foundry.x * 0.5f, 480.0f + foundry.y * 0.5f});
    Frames(10);
    ASSERT_TRUE(TapShown("Claim", 1.0 / 30.0, "GuiFoundryUnlockedScreen")) << Describe();
    Frames(20);
    const int32_t rank0 = Pieces(0);
    ASSERT_GE(rank0, 3);
    ASSERT_TRUE(TapShown("Merge", 1.0 / 30.0, "GuiItemMergeScreen")) << Describe();
    Frames(10);
    ASSERT_EQ(Artifacts().MergeInProgress().size(), 1u) << "paid in coal";
    EXPECT_EQ(Pieces(0), rank0 - 3);
    ASSERT_TRUE(TapShown("Finish", 1.0 / 30.0, "GuiItemMergeScreen")) << Describe();
    Frames(20);
    for (int32_t i = 0; i < 5 && !IsShown("OK", "GuiItemMergeCompletedPopup"); ++i)
        TapShown("Confirm", 1.0 / 30.0, "SpendGemConfirmPopup"); // the gem confirmation the option asks for
    Frames(20);
    ASSERT_TRUE(TapShown("OK", 1.0 / 30.0, "GuiItemMergeCompletedPopup")) << Describe();
    Frames(20);
    EXPECT_TRUE(Artifacts().MergeInProgress().empty());
    EXPECT_EQ(Pieces(1), 1) << "the rank-1 result is the player's";
    Frames(60); // the save
    Quit();

    Restart();
    StartAndRun();
    Frames(10);
    ASSERT_NE(Dock().Captain(), nullptr);
    ASSERT_NE(Dock().GetArtifact(0), nullptr);
    EXPECT_EQ(Dock().GetArtifact(0)->SettingsID().ToString(), "Artifact.Compass");
    EXPECT_EQ(Pieces(1), 1);
    EXPECT_EQ(Pieces(0), rank0 - 3);
    EXPECT_TRUE(Artifacts().MergeInProgress().empty());
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace
} // namespace GameTests
