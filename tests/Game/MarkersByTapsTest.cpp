// The notification markers met by taps through the real input: the player opens dock 1's upgrade
// screen, its captain list, and taps the best captain the coins buy; the dock's marker goes within
// a quarter second of game time. The map button's marker for a reachable locked town: tapping the
// map button opens the map; back in the town the marker stays while the town is affordable with
// the margin and is gone when the player cannot pay it (shown once, until the map was opened).
#include "ScriptedPlayer.h"

#include "support/Screenshots.h"

#include "Features/Captains/GuiItemCaptain.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "User/Components/UserData.h"

#include <gmock/gmock.h>

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class MarkersByTapsTest : public ScriptedPlayerFixture
{
protected:
    // The first town with dock 1 at work at level 40, the map open by the player's fame, stars for
    // the second town and the coins given.
    Town& StartInTown(double coins)
    {
        WriteFirstTownSave(
            [coins](DataTown& town, UserData& data)
            {
                town.Port.m_Docks[0]->Level = 40;
                town.Port.m_Docks[0]->Status = DockStatus::ACTIVE;
                data.AddPrestige(GameSettings::Instance()->Generic->FameToUnlockMap, "Test");
                data.AddCurrency(Currency::Soft(LargeNumber(coins)), "Test");
                data.AddStars(200);
            });
        Game& game = StartAndRun();
        Frames(60);
        return *game.ActiveTown();
    }
    static bool IsOn(const Engine::GameObject* marker)
    {
        return marker != nullptr && marker->ActiveInHierarchy();
    }
    static const Engine::GameObject* MapMarker()
    {
        return GuiGameMain::Instance()->Hud().ActionBar->GetParts().MapNotify;
    }
    static SceneUI::DockUI* PanelOf(Town& town, const ::SimDock& dock)
    {
        for (DockPanel* candidate : town.Port()->DockUI())
        {
            if (candidate != nullptr && candidate->Dock() == &dock)
                return dynamic_cast<SceneUI::DockUI*>(candidate);
        }
        return nullptr;
    }
    // The coin captain with the most slots the dock can hire.
    static const IPortCaptain* BestCoinCaptain(SimPort& port, const ::SimDock& dock)
    {
        const IPortCaptain* best = nullptr;
        for (const IPortCaptain* captain : *port.CaptainManager().CaptainsToBuy(dock))
        {
            if (captain->Price().Type() != E_Currency::Hard &&
                (best == nullptr || captain->Slots() > best->Slots()))
                best = captain;
        }
        return best;
    }
    // The shown item of the captain list that offers the captain.
    static std::optional<Shown> ItemOf(const IPortCaptain& captain)
    {
        for (const Shown& button : ShownButtons())
        {
            const auto* item = EndsWith(button.Path, "Captain Item(Clone)")
                                   ? button.Object->GetComponentInParent<GuiItemCaptain>()
                                   : nullptr;
            if (item != nullptr && item->Item() == &captain)
                return button;
        }
        return std::nullopt;
    }
    // The map opened by its button and left by the same button; true when both happened.
    bool VisitTheMap()
    {
        Game& game = *Game::Instance();
        if (!TapShown("Map"))
            return false;
        Frames(20);
        const bool onMap = game.ActiveRegion() == static_cast<IGameRegion*>(game.WorldMap());
        if (!TapShown("Map"))
            return false;
        Frames(40);
        return onMap && game.ActiveRegion() == static_cast<IGameRegion*>(game.ActiveTown());
    }
};

TEST_F(MarkersByTapsTest, HiringTheBestCaptainInTheCaptainListClearsTheDocksMarkerWithinAQuarterSecond)
{
    Town& town = StartInTown(1.0e9);
    const ::SimDock& dock = *town.SimPort()->Docks().front();
    SceneUI::DockUI* panel = PanelOf(town, dock);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(IsOn(panel->m_Upgrade->Notification)) << "a coin captain the player can pay";
    const IPortCaptain* best = BestCoinCaptain(*town.SimPort(), dock);
    ASSERT_NE(best, nullptr);

    ASSERT_TRUE(TapShown("Active/Upgrade")) << Describe();
    Frames(20);
    ASSERT_TRUE(TapShown("Captain Button", 1.0 / 30.0, "GuiUpgradeScreenDock")) << Describe();
    ASSERT_TRUE(WaitFor("Captain Item(Clone)", 5)) << Describe();
    Frames(20);
    const std::optional<Shown> item = ItemOf(*best);
    ASSERT_TRUE(item) << "the best captain is in the list: " << Describe();
    ASSERT_TRUE(IsOn(panel->m_Upgrade->Notification)) << "still due under the open list";
    Engine::Input::FingerDown(0, item->At);
    Frame();
    Engine::Input::FingerUp(0, item->At);
    // The hire lands with the finger's lift; from then the marker has a quarter second of game time.
    double elapsed = 0.0;
    for (; elapsed < 1.0 && IsOn(panel->m_Upgrade->Notification); elapsed += 1.0 / 30.0)
        Frame();
    EXPECT_EQ(dock.Captain(), best) << "hired by the tap";
    EXPECT_FALSE(IsOn(panel->m_Upgrade->Notification));
    EXPECT_LE(elapsed, 0.25 + 1e-6);
    // Back in the town the button carries no marker.
    ASSERT_TRUE(WaitFor("GuiUpgradeScreenDock/Panel/Close", 2)) << Describe();
    ASSERT_TRUE(TapShown("GuiUpgradeScreenDock/Panel/Close")) << Describe();
    Frames(30);
    EXPECT_EQ(Main().Top(), nullptr) << Describe();
    EXPECT_FALSE(IsOn(panel->m_Upgrade->Notification));
    EXPECT_LT(TestSupport::CountNear(Draw(), 178, 490, 202, 515, 0xe05a47, 40), 5);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// A reachable locked town: affordable with the margin the marker is steady, else it shows once,
// until the map is opened.
struct MapMarkerCase
{
    const char* Name;
    double Coins;
    bool StaysAfterTheMap;
};

class MapMarkerByTapsTest : public MarkersByTapsTest, public testing::WithParamInterface<MapMarkerCase>
{
};

TEST_P(MapMarkerByTapsTest, TheMapButtonsMarkerForALockedTownMeetsTheMapOpenedByItsButton)
{
    StartInTown(GetParam().Coins);
    EXPECT_TRUE(IsOn(MapMarker())) << "a reachable locked town";
    ASSERT_TRUE(VisitTheMap()) << Describe();
    Frames(40);
    EXPECT_EQ(IsOn(MapMarker()), GetParam().StaysAfterTheMap);
    Frame(12.0); // past a recompute of the checker
    Frames(5);
    EXPECT_EQ(IsOn(MapMarker()), GetParam().StaysAfterTheMap);
}

INSTANTIATE_TEST_SUITE_P(Towns, MapMarkerByTapsTest,
                         testing::Values(MapMarkerCase{"Affordable", 1.0e12, true},
                                         MapMarkerCase{"NotAffordable", 0.0, false}),
                         [](const testing::TestParamInfo<MapMarkerCase>& info)
                         { return std::string(info.param.Name); });

} // namespace
} // namespace GameTests
