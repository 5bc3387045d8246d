// The port world as the running game builds it: the first town opens as a port scene bound to the
// world camera and the touch input, a drag scrolls it, the map pans and its markers open towns, the
// coal town's welcome leads to the rate-the-app popup two seconds later. The town and the map are
// drawn headless through the window's drawing path on a 540 x 960 screen and written to
// <build>/screens/ (and, with MARIGOLD_WRITE_SCREENS set to the source folder's docs/screens, there
// too, to refresh the committed pictures).
#include "GameFixture.h"

#include "Port/GameCamera.h"
#include "Port/InputTouch.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Port/WorldMap/WorldMapScene.h"
#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Render/RenderDevice.h"
#include "support/TestPortHost.h"

#include <cstdlib>
#include <filesystem>

namespace GameTests
{

using Ostrel::Game::Game;
using Ostrel::Game::IPortHost;
using Ostrel::Game::Town;
using Ostrel::Shared::SettingsID;

class PortWorldTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        GameFixture::TearDown();
    }

    // One finger from one screen point to another in steps, one frame each, then lifted.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int32_t steps)
    {
        Engine::Input::FingerDown(0, from);
        Frame();
        for (int32_t i = 1; i <= steps; ++i)
        {
            Engine::Input::FingerMoved(0, from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        Engine::Input::FingerUp(0, to);
        Frame();
    }

    static float CameraY(Game& game) { return game.Camera()->Position().y; }
};

TEST_F(PortWorldTest, TheFirstTownOpensAsAPortSceneFittedToTheWorldCamera)
{
    Game& game = StartAndRun();
    Frame();
    Town* town = game.ActiveTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->Port(), nullptr);
    ASSERT_NE(game.Camera(), nullptr);
    ASSERT_NE(game.Input(), nullptr);
    EXPECT_TRUE(town->Port()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(town->Port()->DockVisuals.size(), size_t(town->Settings()->DockCount()));
    // Every town but the active one hides its scene.
    for (Town* other : game.Towns())
    {
        if (other != town)
        {
            EXPECT_FALSE(other->Port()->GetGameObject().ActiveInHierarchy()) << other->ID().ToString();
        }
    }
    const Engine::Rect area = town->GameArea();
    EXPECT_FLOAT_EQ(area.width, 1080.0f);
    EXPECT_FLOAT_EQ(game.Camera()->ScreenUnitSize.x, area.width);
    EXPECT_FLOAT_EQ(game.Camera()->ScreenUnitSize.y, 1920.0f);
    // Opened at the top of the town.
    EXPECT_FLOAT_EQ(game.Camera()->Position().x, area.x + area.width * 0.5f);
    EXPECT_FLOAT_EQ(CameraY(game), area.YMax() - 960.0f);
}

TEST_F(PortWorldTest, ADragScrollsTheTownAndItIsKeptWhenTheTownIsShownAgain)
{
    Game& game = StartAndRun();
    Frame();
    const float top = CameraY(game);
    // Up the screen (origin bottom left): the port moves up, the camera down it.
    Drag({270.0f, 200.0f}, {270.0f, 600.0f}, 10);
    Frames(90);
    const float scrolled = CameraY(game);
    EXPECT_LT(scrolled, top - 400.0f);

    ASSERT_TRUE(game.ShowMap());
    EXPECT_EQ(game.ActiveRegion(), game.WorldMap());
    ASSERT_TRUE(game.SwitchGameRegions());
    Frame();
    EXPECT_NEAR(CameraY(game), scrolled, 1.0f);
}

TEST_F(PortWorldTest, ABlockedInputDoesNotScroll)
{
    Game& game = StartAndRun();
    Frame();
    const float top = CameraY(game);
    Game::BlockSceneInteractions(true, Ostrel::Game::InputBlockLayer::GameUI);
    Drag({270.0f, 200.0f}, {270.0f, 600.0f}, 10);
    Frames(30);
    EXPECT_FLOAT_EQ(CameraY(game), top);
}

TEST_F(PortWorldTest, TheMapPansInsideItsAreaAndATapOnAMarkerOpensAnOpenTown)
{
    Game& game = StartAndRun();
    Frame();
    ASSERT_TRUE(game.ShowMap());
    Frame();
    const Engine::Vector2 centre = Ostrel::Game::WorldMapScene::POSITION;
    EXPECT_FLOAT_EQ(game.Camera()->Position().x, centre.x);
    // A long drag stops at the area's edge: (2400 - 1920) / 2 above the centre.
    Drag({270.0f, 800.0f}, {270.0f, 100.0f}, 10);
    EXPECT_FLOAT_EQ(CameraY(game), centre.y + 240.0f);

    // The first town's marker (the map reopens centred).
    ASSERT_TRUE(game.ShowPort(SettingsID("Port.01_Meadowbay")));
    ASSERT_TRUE(game.ShowMap());
    Frame();
    const Engine::Vector2 pin = Ostrel::Game::WorldMapScene::PIN_POSITIONS[0];
    const Engine::Vector2 view = Ostrel::Game::WorldMapScene::FIRST_VIEW;
    const Engine::Vector2 tap{270.0f + (pin.x - view.x) * 0.5f, 480.0f + (pin.y - view.y) * 0.5f};
    Engine::Input::FingerDown(0, tap);
    Frame();
    Engine::Input::FingerUp(0, tap);
    Frame();
    EXPECT_EQ(game.ActiveTown(), game.FindTown(SettingsID("Port.01_Meadowbay")));

    // A town the player does not have yet stays closed.
    ASSERT_TRUE(game.ShowMap());
    Frame();
    const Engine::Vector2 locked = Ostrel::Game::WorldMapScene::PIN_POSITIONS[3];
    const Engine::Vector2 lockedTap{270.0f + (locked.x - view.x) * 0.5f, 480.0f + (locked.y - view.y) * 0.5f};
    Engine::Input::FingerDown(0, lockedTap);
    Frame();
    Engine::Input::FingerUp(0, lockedTap);
    Frame();
    EXPECT_EQ(game.ActiveRegion(), game.WorldMap());
}

TEST_F(PortWorldTest, TheCoalTownsWelcomeShowsTheRateMePopupTwoSecondsLater)
{
    Game& game = StartAndRun();
    Frame();
    int32_t rateMe = 0;
    // Every town's port scene reaches a host that counts the popup and takes each welcome (over
    // the game's template cache).
    std::vector<std::shared_ptr<TestSupport::TestPortHost>> hosts;
    for (Town* each : game.Towns())
    {
        Ostrel::Shared::GlobalResourceCache* cache = IPortHost::Of(*each->Port()).ResourceCache();
        hosts.push_back(TestSupport::TestPortHost::Attach(each->Port()->GetGameObject()));
        hosts.back()->Cache = cache;
        hosts.back()->RateMe = [&] { ++rateMe; };
        hosts.back()->TownUnlocked = [](const SettingsID&, std::function<void()> onClaimed)
        {
            onClaimed();
            return true;
        };
    }
    ASSERT_TRUE(game.ShowPort(SettingsID("Port.02_Seabrook")));
    Frames(90);
    EXPECT_EQ(rateMe, 0); // another town's welcome asks nothing

    ASSERT_TRUE(game.ShowPort(SettingsID("Port.03_Kabana")));
    Frames(58); // 1.93 s
    EXPECT_EQ(rateMe, 0);
    Frames(4);
    EXPECT_EQ(rateMe, 1);
}

TEST_F(PortWorldTest, AScreenIsOpenOnlyWhileTheMainScreenManagerShowsOne)
{
    Game& game = StartAndRun();
    // The main scene of this run has no screen manager: no screen is open.
    ASSERT_NE(game.ActiveTown(), nullptr);
    EXPECT_FALSE(IPortHost::Of(*game.ActiveTown()->Port()).IsScreenOpen());
}

TEST_F(PortWorldTest, Screenshots)
{
    Game& game = StartAndRun();
    Frame();
    Draw("port-first-town");
    Drag({270.0f, 150.0f}, {270.0f, 850.0f}, 8);
    Frames(20);
    Draw("port-first-town-fling");
    Drag({270.0f, 850.0f}, {270.0f, 50.0f}, 6);
    Frames(240);
    Draw("port-first-town-back-to-the-top");
    ASSERT_TRUE(game.ShowMap());
    Frame();
    Draw("world-map-first-view");
}

} // namespace GameTests
