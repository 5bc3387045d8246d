// The ship choice and repaint screens over the first town as the running game shows them, drawn
// headless through the window's drawing path on a 540 x 960 screen, and a repaint followed to the
// ship in the port: the colours picked on the screen are the colours the port draws the dock's ship
// in. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source
// folder's docs/screens), there too.
#include "GameFixture.h"

#include "support/Screenshots.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "SceneUI/Production/ProductionUI.h"
#include "SceneUI/Stable/StableUI.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreen.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class ShipScreensTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }
    // The first town some hours in: three docks at work (and, with newDock, the fourth built and
    // waiting for its ship), and a player with the fame that opens every ship class.
    void WriteTown(bool newDock) const
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const auto& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Production.Level = 30;
        town.Stable.Level = 30;
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        for (int32_t i = 0; i < WORKING_DOCKS; ++i)
        {
            town.Port.m_Docks[size_t(i)]->Level = 18 - 4 * i;
            town.Port.m_Docks[size_t(i)]->Status = DockStatus::ACTIVE;
        }
        // The second dock works with the exclusive ship of the gem catalogue.
        town.Port.m_Docks[1]->Ship.ID = Ostrel::Shared::SettingsID(std::string(EXCLUSIVE_SHIP));
        if (newDock)
            town.Port.m_Docks[size_t(WORKING_DOCKS)]->Status = DockStatus::WAITING_FOR_SHIP_ACTIVATION;
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        UserData& data = *user.Get<UserData>();
        data.AddCurrency(Currency::Soft(LargeNumber(250000.0)), "Test");
        data.AddCurrency(Currency::Hard(LargeNumber(75.0)), "Test");
        data.AddPrestige(settings.Generic->FameToUnlockShipCategories, "Test");
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }

    // Starts the game on that town, with the ship screens and the medium ships unlocked as the
    // tutorial leaves them by then; its port scene.
    Port& StartInTown(bool newDock)
    {
        WriteTown(newDock);
        GameUnlocks& unlocks = GameServices::Unlocks();
        unlocks.SetDockUpgradeUnlocked(true);
        unlocks.SetShipRepaintUnlocked(true);
        unlocks.SetShipChangeUnlocked(true);
        unlocks.SetExclusiveShipsUnlocked(true);
        unlocks.ShipUnlocked(ShipSettings::ECategory::Medium);
        m_Town = StartAndRun().ActiveTown();
        EXPECT_NE(m_Town, nullptr);
        Frames(30);
        return *m_Town->Port();
    }

    // 8-bit red, green, blue of a colour.
    static uint32_t Rgb(Engine::Color colour)
    {
        const auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
    }
    // A colour the picture hardly shows (fewer than 50 pixels near it, the bars left out).
    static bool Unseen(const Engine::PixelImage& image, uint32_t rgb)
    {
        return Count(image, 0, 110, 540, 850, rgb) < 50;
    }

    // The town's grass at the left edge and the HUD's counters at the top, dimmed behind the screen.
    static void ExpectTheTownBehind(const Engine::PixelImage& image)
    {
        EXPECT_GT(Count(image, 0, 300, 14, 900, 0x406153), 2000) << "the grass";
        EXPECT_GT(Count(image, 150, 15, 260, 50, 0x6d727a), 1000) << "the coin counter";
    }

    // The port around the first dock's ship with no screen open (a picture kept only with a name).
    Engine::PixelImage DrawPort(const std::string& name)
    {
        const Engine::Vector3 ship = m_Town->Port()->DockVisuals[0]->GetTransform().Position();
        m_Town->ScrollToView(ship, true, false);
        Frames(20);
        return Draw(name);
    }

    ::SimDock& SimDockAt(int32_t index) const { return *m_Town->SimPort()->Docks()[size_t(index)]; }

    // Opens the first dock's upgrade screen by its panel and presses one of its ship buttons, as the
    // player does; the screen on top after the frames (nullptr when none of that type).
    template <class T>
    T* PressOnTheDockUpgrade(Port& port, GuiUnlockButton* GuiUpgradeScreenDock::DockParts::*button,
                             int32_t frames)
    {
        if (!Ostrel::Game::IPortHost::Of(port).OpenUpgradeScreen(*m_Town->SimPort(), &port, SimDockAt(0),
                                                                 *port.DockVisuals[0]))
            return nullptr;
        Frames(10);
        auto* upgrade = dynamic_cast<GuiUpgradeScreenDock*>(Main().Top());
        if (upgrade == nullptr)
            return nullptr;
        (upgrade->GetDockParts().*button)->GetParts().Button->UniveralListener();
        Frames(frames);
        return dynamic_cast<T*>(Main().Top());
    }

    static constexpr int32_t WORKING_DOCKS = 3;
    static constexpr std::string_view EXCLUSIVE_SHIP = "Ship.010_Exc_001_HMS_Victoria";

    Town* m_Town = nullptr;
};

TEST_F(ShipScreensTest, TheShipChoiceOfTheNewDockOverTheFirstTown)
{
    // The built dock's panel opens the choice by itself.
    StartInTown(true);
    auto* screen = dynamic_cast<GuiUnlockDockScreenNew*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->SelectedIndex(), int32_t(ShipSettings::ECategory::Medium))
        << "the highest unlocked class";
    EXPECT_EQ(screen->Listed().size(), screen->Variants().size()) << "exclusive ships are unlocked";
    EXPECT_GE(screen->Listed().size(), size_t(3));
    const Engine::PixelImage image = Draw("ship-choice");
    ExpectTheTownBehind(image);
    // The gold highlighted tab, the purple cards of the gem ships and the green buy buttons.
    EXPECT_GT(Count(image, 20, 120, 520, 230, 0xf7c948), 300);
    EXPECT_GT(Count(image, 20, 240, 520, 940, 0xe4d0e6), 3000);
    EXPECT_GT(Count(image, 20, 240, 520, 940, 0x7cc26b), 1000);
}

// The dock's upgrade screen's Change ship button opens the choice for a working dock: its own title,
// on the header's plank like every screen's, and its close button.
TEST_F(ShipScreensTest, TheShipChangeOfAWorkingDockHasItsTitleOnThePlank)
{
    Port& port = StartInTown(false);
    auto* screen =
        PressOnTheDockUpgrade<GuiUnlockDockScreenNew>(port, &GuiUpgradeScreenDock::DockParts::ChangeShip, 30);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->GetParts().ChangeShipHeader->ActiveInHierarchy());
    const Engine::PixelImage image = Draw("ship-change");
    ExpectTheTownBehind(image);
    // The cream letters of the title lie on the copper plank (y 50 to 105).
    EXPECT_GT(Count(image, 150, 60, 390, 100, 0xfff4dc, 20), 300) << "the title on the plank";
}

// The sale offer and the ships' colours come from the game's random source, which every start of the
// game in a test seeds alike: a second run of the same start draws the very same picture.
TEST_F(ShipScreensTest, TheShipChoiceIsTheSamePictureInEveryRun)
{
    const Ostrel::Shared::DateTime start = Now;
    const double clock = Clock->Now();
    StartInTown(true);
    const Engine::PixelImage first = Draw();

    // Another run as a new test starts it: fresh statics, an empty data folder, the same clocks.
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        std::filesystem::remove_all(entry.path());
    Now = start;
    Clock->Set(clock);
    SetUp();
    StartInTown(true);
    const Engine::PixelImage second = Draw();
    ASSERT_EQ(first.pixels.size(), second.pixels.size());
    int32_t differing = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i)
        differing += first.pixels[i] != second.pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(ShipScreensTest, ARepaintOnTheScreenShowsOnTheShipInThePort)
{
    Port& port = StartInTown(false);
    ASSERT_EQ(Main().Top(), nullptr) << "no screen over the port";
    DockVisual& visual = *port.DockVisuals[0];
    ASSERT_NE(visual.ActiveShip, nullptr);
    const Engine::PixelImage portBefore = DrawPort({});

    // From the dock's upgrade screen, as the player goes: its Repaint button opens the repaint.
    auto* repaint =
        PressOnTheDockUpgrade<GuiShipRepaintScreen>(port, &GuiUpgradeScreenDock::DockParts::RepaintShip, 10);
    ASSERT_NE(repaint, nullptr);
    // New hull colours that the port does not show yet, previewed on the screen's picture.
    const auto fresh = [&]
    {
        const ColorVariant* hull = repaint->Preview().Hull;
        return hull != nullptr && Unseen(portBefore, Rgb(hull->Color_1));
    };
    for (int32_t i = 0; i < 30 && !fresh(); ++i)
        repaint->GetParts().RandomHullButton->UniveralListener();
    ASSERT_TRUE(fresh());
    const ColorVariant* hull = repaint->Preview().Hull;
    const uint32_t newHull = Rgb(hull->Color_1);
    Frames(15);
    const Engine::PixelImage screenImage = Draw("ship-repaint");
    ExpectTheTownBehind(screenImage);
    EXPECT_GT(Count(screenImage, 60, 180, 480, 480, newHull), 800) << "the preview in the new colours";
    EXPECT_GT(Count(screenImage, 100, 740, 440, 880, 0x7cc26b), 1000) << "the green free button";

    // The first repaint is free; the screens close and the port draws the ship in the new colours.
    ASSERT_TRUE(repaint->IsFree());
    const int64_t repaints = GameServices::ActiveTownStatistics().ShipsRepainted.Value();
    repaint->GetParts().FreeButton->UniveralListener();
    Frames(5);
    EXPECT_EQ(GameServices::ActiveTownStatistics().ShipsRepainted.Value(), repaints + 1);
    EXPECT_EQ(visual.GuiView().ActiveShipVariant().Hull, hull);
    EXPECT_EQ(visual.RepaintCount(), 1);
    Main().CloseAll();
    Frames(30);
    const Engine::PixelImage portAfter = DrawPort("ship-repainted-in-port");
    EXPECT_GT(Count(portAfter, 0, 110, 540, 850, newHull), 300) << "the hull in its new colour";
}

// The farm's, the stable's and a dock's upgrade screens, opened by their panels in the port.
TEST_F(ShipScreensTest, TheUpgradeScreensOverTheFirstTown)
{
    Port& port = StartInTown(false);
    ASSERT_EQ(Main().Top(), nullptr) << "no screen over the port";
    struct Area
    {
        int32_t x0, y0, x1, y1;
        uint32_t rgb;
        int32_t least;
        const char* what;
    };
    struct Case
    {
        const char* picture;
        std::function<void()> open;
        std::vector<Area> shown;
    };
    const std::vector<Area> buy = {{120, 760, 420, 880, 0x7cc26b, 2000, "the green upgrade button"},
                                   {60, 380, 480, 440, 0xf7c948, 300, "the gold level bar"}};
    const auto with = [&](std::vector<Area> areas)
    {
        areas.insert(areas.end(), buy.begin(), buy.end());
        return areas;
    };
    const std::vector<Case> cases = {
        {"farm-upgrade-screen",
         [&] { port.GetGameObject().GetComponentsInChildren<ProductionUI>(true).at(0)->OnUpgradeClicked(); },
         with({{150, 120, 390, 340, 0xe05a47, 1000, "the red barn"}})},
        {"stable-upgrade-screen",
         [&] { port.GetGameObject().GetComponentsInChildren<StableUI>(true).at(0)->OnUpgradeClicked(); },
         with({{150, 120, 390, 340, 0xb07a4a, 1000, "the brown stable"}})},
        {"dock-upgrade-screen",
         [&]
         {
             ASSERT_TRUE(Ostrel::Game::IPortHost::Of(port).OpenUpgradeScreen(
                 *m_Town->SimPort(), &port, SimDockAt(1), *port.DockVisuals[1]));
         },
         with({{60, 110, 480, 320, 0x8e5cc4, 1500, "the purple sky of the exclusive ship"}})},
    };
    for (const Case& c : cases)
    {
        c.open();
        Frames(30);
        ASSERT_NE(Main().Top(), nullptr) << c.picture;
        const Engine::PixelImage image = Draw(c.picture);
        for (const Area& area : c.shown)
            EXPECT_GT(Count(image, area.x0, area.y0, area.x1, area.y1, area.rgb), area.least)
                << c.picture << ": " << area.what;
        EXPECT_GT(Count(image, 0, 300, 14, 900, 0x406153), 1000) << c.picture << ": the town's grass behind";
        Main().CloseAll();
        Frames(30);
        ASSERT_EQ(Main().Top(), nullptr) << c.picture;
    }
}

TEST_F(ShipScreensTest, OneUpgradeBoughtOnTheFarmsScreenCountsOnce)
{
    Port& port = StartInTown(false);
    port.GetGameObject().GetComponentsInChildren<ProductionUI>(true).at(0)->OnUpgradeClicked();
    Frames(5);
    auto* screen = dynamic_cast<GuiUpgradeScreen*>(Main().Top());
    ASSERT_NE(screen, nullptr);
    UserStatistics& statistics = *Game::User()->Get<UserStatistics>();
    const int64_t town = statistics.ActiveTown().Upgrades.Value();
    const int64_t world = statistics.Global().Upgrades.Value();
    const int32_t level = m_Town->SimPort()->Production().Level();
    screen->OnUpgrade();
    Frames(30);
    ASSERT_EQ(m_Town->SimPort()->Production().Level(), level + 1);
    EXPECT_EQ(statistics.ActiveTown().Upgrades.Value(), town + 1);
    EXPECT_EQ(statistics.Global().Upgrades.Value(), world + 1);
}

} // namespace
} // namespace GameTests
