// The notification markers over the running first town, drawn headless through the window's
// drawing path: dock 1's upgrade button marks a captain the player can hire, the map button marks
// a locked town the player can reach and pay for. Hiring the captain and the global refresh clear
// the dock's marker within a quarter second. The picture goes to <build>/screens/ (and to
// docs/screens with MARIGOLD_WRITE_SCREENS set).
#include "GameFixture.h"

#include "support/Screenshots.h"

#include "Port/Port.h"
#include "Port/Town.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class MarkersScreenshotsTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, true});
    }
    // The first town with dock 1 at work at level 40, the player with stars for the second town
    // and coins for its price and a captain.
    void WriteTown() const
    {
        User user(PlayerComponents::Set());
        UserWorld& world = *user.Get<UserWorld>();
        const GameSettings& settings = *GameSettings::Instance();
        const auto& first = settings.Generic->InitialPort;
        world.Contruct(first, 1);
        DataTown& town = world[first];
        town.Port.InitDocks(settings.Ports->Get(first)->DockCount());
        town.Port.m_Docks[0]->Level = 40;
        town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
        town.DeactivationTime = Now;
        world.SetLastActiveRegion(first);
        UserData& data = *user.Get<UserData>();
        data.AddCurrency(Currency::Soft(LargeNumber(1.0e9)), "Test");
        data.AddStars(200);
        Engine::Time::BeginFrame();
        ASSERT_TRUE(user.Save());
    }
    // The markers' red in the boxes where dock 1's upgrade button and the map button carry them.
    static int32_t DockMarkerRed(const Engine::PixelImage& image)
    {
        return TestSupport::CountNear(image, 178, 490, 202, 515, RED, 40);
    }
    static int32_t MapMarkerRed(const Engine::PixelImage& image)
    {
        return TestSupport::CountNear(image, 440, 860, 475, 895, RED, 40);
    }
    static constexpr uint32_t RED = 0xe05a47;
    static bool Shown(const Engine::GameObject* marker)
    {
        return marker != nullptr && marker->ActiveInHierarchy();
    }
};

TEST_F(MarkersScreenshotsTest, TheDockAndTheMapButtonCarryTheirMarkersUntilTheyAreMet)
{
    WriteTown();
    Game& game = StartAndRun();
    GameServices::Unlocks().SetMapUnlocked(true);
    Frames(60);
    Town& town = *game.ActiveTown();
    ::SimDock& dock = *town.SimPort()->Docks().front();
    SceneUI::DockUI* panel = nullptr;
    for (DockPanel* candidate : town.Port()->DockUI())
    {
        if (candidate != nullptr && candidate->Dock() == &dock)
            panel = dynamic_cast<SceneUI::DockUI*>(candidate);
    }
    ASSERT_NE(panel, nullptr);
    const GuiActionBar::Parts& bar = GuiGameMain::Instance()->Hud().ActionBar->GetParts();
    const Engine::PixelImage image = Draw("markers");
    EXPECT_TRUE(Shown(panel->m_Upgrade->Notification)) << "a coin captain the player can pay";
    EXPECT_TRUE(Shown(bar.MapNotify)) << "a reachable town the player can pay";
    EXPECT_GT(DockMarkerRed(image), 40);
    EXPECT_GT(MapMarkerRed(image), 80);

    // The best coin captain hired: nothing better to hire, no artifact waits; the marker goes
    // within a quarter second of the global refresh.
    ICaptainManager& captains = town.SimPort()->CaptainManager();
    IPortCaptain* best = nullptr;
    for (IPortCaptain* captain : *captains.CaptainsToBuy(dock))
    {
        if (captain->Price().Type() != E_Currency::Hard &&
            (best == nullptr || captain->Slots() > best->Slots()))
            best = captain;
    }
    ASSERT_NE(best, nullptr);
    bool assigned = false;
    captains.AssignCaptain(dock, *best, [&assigned](bool result) { assigned = result; });
    ASSERT_TRUE(assigned);
    GuiGameMain::Instance()->Host().Units().AskForGlobalNotificationRefresh();
    Frames(9);
    EXPECT_FALSE(Shown(panel->m_Upgrade->Notification));
    EXPECT_LT(DockMarkerRed(Draw()), 5);
    // Affordable with the margin: the map's marker stays after the map was opened.
    GuiGameMain::Instance()->Host().Hud()->OnMapActivated();
    Frames(40);
    EXPECT_TRUE(Shown(bar.MapNotify));
}

} // namespace
} // namespace GameTests
