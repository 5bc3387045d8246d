// A headless picture of the first town at work late in the game, as the window shows it: the farm
// and the stable with their figures and stars, the first dock with its ship and porters. The
// picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's
// docs/screens), there too.
#include "GameFixture.h"

#include "Game/MainScene.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Port/Units/VisualWorker.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace GameTests
{
namespace
{

constexpr int32_t OPEN_DOCKS = 8;

class PortVisualsScreenshotsTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
        Ostrel::Game::MainScene::StartUp();
    }
    // The first town with its farm, stable and first docks far upgraded, written as the game saves.
    void WriteLateTown() const
    {
        Ostrel::Game::User user(Ostrel::Game::PlayerComponents::Set());
        Ostrel::Game::UserWorld& world = *user.Get<Ostrel::Game::UserWorld>();
        const Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
        const auto& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        Ostrel::Game::DataTown& town = world[first];
        town.Production.Level = 120;
        town.Stable.Level = 120;
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        for (int32_t i = 0; i < OPEN_DOCKS; ++i)
        {
            town.Port.m_Docks[size_t(i)]->Level = 60 + 10 * i;
            town.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
        }
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }
};

TEST_F(PortVisualsScreenshotsTest, TheFirstTownAtWorkLateInTheGame)
{
    WriteLateTown();
    Ostrel::Game::Game& game = StartAndRun();
    Ostrel::Game::GameServices::Unlocks().SetWaggonUnlocked(true);
    Frames(240);
    Ostrel::Game::Town* town = game.ActiveTown();
    ASSERT_NE(town, nullptr);
    Ostrel::Game::Port& port = *town->Port();
    Draw("port-first-town-at-work");

    // Every open dock has its ship and porters from the settings' worker looks.
    ASSERT_GE(port.DockVisuals.size(), size_t(OPEN_DOCKS));
    for (size_t i = 0; i < size_t(OPEN_DOCKS); ++i)
    {
        Ostrel::Game::DockVisual& dock = *port.DockVisuals[i];
        EXPECT_NE(dock.ActiveShip, nullptr) << i;
        ASSERT_NE(dock.m_VisualWorkers, nullptr);
        EXPECT_GT(dock.m_VisualWorkers->ActiveWorkers(), 0) << i;
    }

    // The docks far below the screen are not walked by the drawing once it knows where they are.
    Frames(1);
    Draw();
    const uint32_t skipped = Screen()->Stats().subtreesSkipped;
    EXPECT_GT(skipped, 0u);
    EXPECT_LT(skipped, uint32_t(port.DockVisuals.size() - 2)) << "the docks on the screen are drawn";
}

} // namespace
} // namespace GameTests
