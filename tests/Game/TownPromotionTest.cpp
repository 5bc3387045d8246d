// Promoting the town on screen: the simulation rebuilds its docks, and the port rebuilds the dock
// panels with them, so that no panel is left on a dock that is gone; the town plays and draws on.
#include "GameFixture.h"

#include "Port/Docks/DockVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/PortPanels.h"
#include "Port/Town.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "SceneUI/Dock/DockUI.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserData.h"
#include "engine/Render/Camera.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;

class TownPromotionTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        MainScene::StartUp();
        PlayWithShippedScreens();
    }

    // Every panel of the port stands on a dock the town has now, under that dock's visual.
    static void ExpectPanelsOnTheLiveDocks(const Port& port, const ::SimPort& simPort)
    {
        ASSERT_FALSE(port.DockUI().empty());
        ASSERT_LE(port.DockUI().size(), simPort.Docks().size());
        for (size_t i = 0; i < port.DockUI().size(); ++i)
        {
            const DockPanel* panel = port.DockUI()[i];
            EXPECT_EQ(panel->Dock(), simPort.Docks()[i].get()) << "panel " << i;
            EXPECT_EQ(panel->Visual(), port.DockVisuals.at(i)) << "panel " << i;
            EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy()) << "panel " << i;
        }
    }
};

TEST_F(TownPromotionTest, PromotingTheShownTownRebuildsItsDockPanelsOnTheNewDocksAndDrawsOn)
{
    Game& game = StartAndRun();
    Frames(5);
    Town* town = game.ActiveTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->Port(), nullptr);
    ::SimPort& simPort = *town->SimPort();
    const int32_t tier = simPort.TownTier();
    const size_t panels = town->Port()->DockUI().size();
    Draw();

    town->Promote();
    EXPECT_EQ(simPort.TownTier(), tier + 1);
    EXPECT_EQ(town->Port()->DockVisuals.size(), simPort.Docks().size());
    EXPECT_EQ(town->Port()->DockUI().size(), panels) << "the new town shows as many panels as before";
    ExpectPanelsOnTheLiveDocks(*town->Port(), simPort);

    for (int32_t i = 0; i < 10; ++i)
    {
        Frames(3);
        Draw();
    }
    ExpectPanelsOnTheLiveDocks(*town->Port(), simPort);

    // Shown again after the map, the promoted town has its panels on its docks.
    ASSERT_TRUE(game.ShowMap());
    Frames(3);
    ASSERT_TRUE(game.ShowPort(town->ID()));
    Frames(3);
    Draw();
    ExpectPanelsOnTheLiveDocks(*town->Port(), simPort);
}

// The farm's and the stable's captain notifications read the units the promotion built: the old
// ones are gone (their panels' refresh asked the checkers of the old units, and the game crashed).
TEST_F(TownPromotionTest, AfterThePromotionTheUnitsNotificationsReadTheNewUnits)
{
    WriteFirstTownSave(
        [](DataTown& town, UserData&)
        {
            town.Production.Level = 300;
            town.Stable.Level = 300;
        });
    Game& game = StartAndRun();
    Frames(30);
    Town* town = game.ActiveTown();
    ASSERT_NE(town, nullptr);
    ASSERT_NE(town->Port(), nullptr);
    const StableVisual* stable = town->Port()->Stable();
    const ProductionVisual* farm = town->Port()->Production();
    ASSERT_TRUE(stable != nullptr && farm != nullptr);
    const IUnitNotifications* stableBefore = stable->Notifications();
    const IUnitNotifications* farmBefore = farm->Notifications();
    ASSERT_TRUE(stableBefore != nullptr && farmBefore != nullptr);

    town->Promote();
    EXPECT_EQ(stable->SimUnit, &town->SimPort()->Stable());
    EXPECT_NE(stable->Notifications(), stableBefore) << "made again for the new stable";
    EXPECT_NE(farm->Notifications(), farmBefore) << "made again for the new farm";
    for (int32_t i = 0; i < 20; ++i)
    {
        Frames(6);
        Draw();
    }
    // The new units start at level 1, below any captain.
    EXPECT_FALSE(stable->BetterCaptainAvailable());
    EXPECT_FALSE(farm->BetterCaptainAvailable());
}

// The late town promoted: its first dock waits to be built, and its Build offer is drawn in the
// first frame after the promotion. The new first dock is a pooled dock that stood far down the
// quay when it was drawn last; it is drawn where it stands now.
TEST_F(TownPromotionTest, ThePromotedLateTownDrawsTheBuildOfferOfItsFirstDockAtOnce)
{
    constexpr uint32_t BUILD_GREEN = 0x7cc26b;
    constexpr int32_t HALF_WIDTH = 60;
    constexpr int32_t HALF_HEIGHT = 20;
    WriteFirstTownSave(
        [](DataTown& town, UserData&)
        {
            town.Production.Level = 300;
            town.Stable.Level = 300;
            for (const std::unique_ptr<DataDock>& dock : town.Port.m_Docks)
            {
                dock->Level = 150;
                dock->Status = DockStatus::ACTIVE;
            }
        });
    Game& game = StartAndRun();
    Frames(30);
    Town* town = game.ActiveTown();
    ASSERT_NE(town, nullptr);
    // The docks down the quay are drawn once, then passed by while far from the view.
    Draw();
    Draw();

    town->Promote();
    ASSERT_TRUE(game.ShowPort(town->ID()));
    Frames(3);
    const Engine::PixelImage image = Draw("promoted-town");
    ASSERT_EQ(town->SimPort()->Docks()[0]->Status(), DockStatus::WAIT_FOR_BUILD_START);
    ASSERT_FALSE(town->Port()->DockUI().empty());
    const auto* panel = dynamic_cast<const SceneUI::DockUI*>(town->Port()->DockUI()[0]);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_BuildButton->GetGameObject().ActiveInHierarchy());
    const Engine::Vector3 at =
        town->Camera()->ActiveCamera()->WorldToScreenPoint(panel->m_BuildButton->GetTransform().Position());
    const int32_t x = int32_t(at.x);
    const int32_t y = image.height - int32_t(at.y);
    ASSERT_TRUE(x > HALF_WIDTH && x < image.width - HALF_WIDTH && y > HALF_HEIGHT &&
                y < image.height - HALF_HEIGHT)
        << "the Build button stands on the screen, at " << x << ", " << y;
    EXPECT_GT(Count(image, x - HALF_WIDTH, y - HALF_HEIGHT, x + HALF_WIDTH, y + HALF_HEIGHT, BUILD_GREEN),
              HALF_WIDTH * HALF_HEIGHT)
        << "the Build button is drawn";
}

} // namespace
} // namespace GameTests
