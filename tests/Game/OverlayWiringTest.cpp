// The running game joins the panels that float over the port and the world's floating texts: every
// town base carries the farm's panel and the promotion marker, the dock panel opens the dock
// upgrade screen and the off-screen dock indicator, the world flyovers show what the ships and the
// port's figures raise (nothing off screen), and the port's creatures read the player's world. The
// root removes these seams when it ends.
#include "GameFixture.h"

#include "Port/Docks/DockVisual.h"
#include "Port/GameCamera.h"
#include "Port/Life/LifeTown.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/PortPanels.h"
#include "Port/Town.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "User/Components/UserWorld.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Image.h"
#include "engine/Render/Sprite.h"

namespace GameTests
{

using namespace Ostrel::Game;
using SceneUI::FlyoverManagerUI;

// Starts the game in the first town and reaches its overlays through the port's host, the
// interface by which the port opens screens, registers docks and raises floating texts. The tests
// call the host as the port would, then look at the other end: the top screen, the indicator's
// registrations, the active flyovers or the drawn pixels. StartInTown() has to run first, because
// it sets the game pointer that the other steps use. The last test quits the game and checks that
// the host is gone and a neutral one answers in its place.
class OverlayWiringTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        PlayWithShippedScreens({true, false, false});
    }

    // Runs one extra frame after the start, and keeps the game for the test before handing out the
    // active town's port.
    Port& StartInTown()
    {
        Game& game = StartAndRun();
        Frame();
        m_Game = &game;
        EXPECT_NE(game.ActiveTown(), nullptr);
        return *game.ActiveTown()->Port();
    }

    // Compares the panel's kind and not its class, since the panels looked for share one type; a
    // port without panels gives false.
    static bool HasPanel(const Port& port, PortPanel::Kind kind)
    {
        for (const PortPanel* panel : port.GetGameObject().GetComponentsInChildren<PortPanel>(true))
        {
            if (panel->PanelKind() == kind)
                return true;
        }
        return false;
    }

    // Null until StartInTown() has run.
    Game* m_Game = nullptr;
};

TEST_F(OverlayWiringTest, EveryTownBaseCarriesTheFarmPanelAndThePromotionMarker)
{
    const Port& port = StartInTown();
    EXPECT_TRUE(HasPanel(port, PortPanel::Kind::Production));
    EXPECT_TRUE(HasPanel(port, PortPanel::Kind::Promote));
}

TEST_F(OverlayWiringTest, TheDockPanelOpensTheDockUpgradeScreenForItsDock)
{
    Port& port = StartInTown();
    ASSERT_FALSE(port.DockVisuals.empty());
    ::SimPort& simPort = *m_Game->ActiveTown()->SimPort();
    ASSERT_FALSE(simPort.Docks().empty());
    IPortHost& host = IPortHost::Of(port);
    // Checked beforehand so that the true value after the call is known to come from this opening.
    EXPECT_FALSE(host.UpgradeScreenOpen());

    // The simulated dock and its visual are both the first of their lists, so the screen gets two
    // views of the same dock.
    ASSERT_TRUE(host.OpenUpgradeScreen(simPort, &port, *simPort.Docks().front(), *port.DockVisuals.front()));
    Frame();
    GuiGameMain* main = GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    auto* screen = dynamic_cast<GuiUpgradeScreenDock*>(main->Top());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(host.UpgradeScreenOpen());
}

TEST_F(OverlayWiringTest, ADockIsRegisteredOnceInTheOffScreenDockIndicator)
{
    Port& port = StartInTown();
    ASSERT_FALSE(port.DockVisuals.empty());
    GuiGameMain* main = GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    // A reference to the live list, so entries added below are seen without asking again, while
    // the size is copied as the starting point.
    const auto& registrations = main->Hud().ScrollNotification->Registrations();
    const size_t before = registrations.size();
    DockVisual& dock = *port.DockVisuals.back();
    IPortHost::Of(port).RegisterScrollNotification(dock, Currency::Soft(LargeNumber(120.0)));
    // The same dock a second time, now without an amount. It must reuse the dock's entry instead
    // of adding another.
    IPortHost::Of(port).RegisterScrollNotification(dock, std::nullopt);
    size_t forDock = 0;
    for (const auto& registration : registrations)
        forDock += registration.Dock == &dock ? 1 : 0;
    EXPECT_EQ(forDock, size_t(1));
    // The dock may already have been registered during the start. With 3 entries before, both 3
    // and 4 are right, but 5 would mean a duplicate.
    EXPECT_LE(registrations.size(), before + 1);
}

TEST_F(OverlayWiringTest, TheWorldFlyoversShowWhatThePortRaisesOnScreenOnly)
{
    IPortHost& host = IPortHost::Of(StartInTown());
    FlyoverManagerUI* flyovers = FlyoverManagerUI::Instance();
    ASSERT_NE(flyovers, nullptr);
    // The pools must be filled before anything is shown, as the start of the game does it and not
    // the first request.
    EXPECT_GT(flyovers->PoolSize(SceneUI::FlyoverUIType::CARGO), size_t(0));
    EXPECT_GT(flyovers->PoolSize(SceneUI::FlyoverUIType::SOFT_CURRENCY), size_t(0));
    const Engine::Vector3 centre = m_Game->Camera()->Position();
    // 20000 units away from the camera's centre, far beyond the margin that still counts as close
    // to visible.
    const Engine::Vector3 far{centre.x, centre.y - 20000.0f, 0.0f};

    host.ShowFlyoverInfo(FlyoverUIType::SOFT_CURRENCY, "+ 5", {}, {centre.x, centre.y, 0.0f});
    // Exact counts work here because nothing else may be floating; each request on screen adds
    // one.
    EXPECT_EQ(flyovers->ActiveCount(), size_t(1)) << "a ship's coins";
    host.ShowUnitFlyover({.Text = "+ 3", .Position = {centre.x, centre.y, 0.0f}});
    EXPECT_EQ(flyovers->ActiveCount(), size_t(2)) << "a worker's cargo";
    EXPECT_TRUE(host.IsVisibleOrCloseToVisible({centre.x, centre.y, 0.0f}));
    EXPECT_FALSE(host.IsVisibleOrCloseToVisible(far));
    host.ShowUnitFlyover({.Text = "+ 3", .Position = far});
    // Still 2: the request for the far position is dropped and takes no flyover from the pool.
    EXPECT_EQ(flyovers->ActiveCount(), size_t(2)) << "nothing off screen";

    // The test never updates the flyovers itself, so they can reach their end only if the running
    // game drives them.
    Frames(90);
    EXPECT_EQ(flyovers->ActiveCount(), size_t(0)) << "the root drives them to their end";
}

struct PictureCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    SceneUI::FlyoverUIType Type;
    // Empty when the picture stands alone.
    const char* Text;
};

// Takes the parameter through WithParamInterface because the fixture already derives from the test
// class; TestWithParam would bring that base in twice. The tests of the parent fixture are not
// repeated for each case.
class WorldFlyoverPictureTest : public OverlayWiringTest, public testing::WithParamInterface<PictureCase>
{
};

// The floating texts and icons of the port draw their pictures: a request's picture beside its
// number, or alone for the waggons' cargo icons and the boost icons.
TEST_P(WorldFlyoverPictureTest, TheFlyoverDrawsThePictureItIsGiven)
{
    StartInTown();
    Frames(30);
    FlyoverManagerUI* flyovers = FlyoverManagerUI::Instance();
    ASSERT_NE(flyovers, nullptr);
    const Engine::Vector3 centre = m_Game->Camera()->Position();
    constexpr uint32_t WOOD = 0xb07a4a;
    // Draws a new picture on each call and counts the crate's wood colour in a square of 140 by
    // 140 pixels around the middle of the screen.
    const auto woodNearCentre = [this]
    {
        const Engine::PixelImage image = Draw();
        return Count(image, 200, 380, 340, 520, WOOD, 10);
    };
    // The town may show the same colour by itself, so the check uses the increase: with 500 such
    // pixels before, more than 560 are needed.
    const int32_t before = woodNearCentre();
    ASSERT_GT(flyovers->ShowFlyoverInfo({centre.x, centre.y, 0.0f},
                                        {centre.x + 40.0f, centre.y + 60.0f, 0.0f}, GetParam().Text,
                                        Sprite("Art/Port/Docks/Crate"), GetParam().Type),
              0.0f);
    // Few enough frames for the flyover to be still in flight near the centre, where the pixels
    // are counted.
    Frames(8);
    EXPECT_GT(woodNearCentre() - before, 60) << "the crate shows";
}

// The first two kinds pass no text and so test the picture alone; the cargo kinds have a number
// beside it.
INSTANTIATE_TEST_SUITE_P(Kinds, WorldFlyoverPictureTest,
                         testing::Values(PictureCase{"WaggonCargo", SceneUI::FlyoverUIType::WAGGON_CARGO, ""},
                                         PictureCase{"Boost", SceneUI::FlyoverUIType::TEXT_BOOSTED, ""},
                                         PictureCase{"Cargo", SceneUI::FlyoverUIType::CARGO, "+ 3"},
                                         PictureCase{"BoostedCargo", SceneUI::FlyoverUIType::BOOSTED_CARGO,
                                                     "+ 3"}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.Name; });

// A porter's cargo text carries the picture of the good it carries.
TEST_F(OverlayWiringTest, APortersCargoTextCarriesItsGoodsPicture)
{
    StartInTown();
    const Port& port = *m_Game->ActiveTown()->Port();
    // Without a second good the request would carry no commodity, and there would be no picture to
    // look for.
    ASSERT_NE(port.SecondaryCommodity, nullptr);
    const Engine::Vector3 centre = m_Game->Camera()->Position();
    IPortHost::Of(port).ShowUnitFlyover(
        {.Text = "+ 3", .Commodity = port.SecondaryCommodity, .Position = {centre.x, centre.y, 0.0f}});
    bool shown = false;
    for (const SceneUI::FlyoverUI* flyover :
         FlyoverManagerUI::Instance()->GetGameObject().GetComponentsInChildren<SceneUI::FlyoverUI>())
    {
        // Finished flyovers are left out, and the image is checked for null before its sprite is
        // read. The request names only the good, so finding its small sprite shows that the host
        // turned the good into a picture.
        if (flyover->Type() == SceneUI::FlyoverUIType::CARGO && !flyover->IsFinished() &&
            flyover->m_Image != nullptr && flyover->m_Image->GetSprite() &&
            flyover->m_Image->GetSprite() == Engine::Sprite::Load(port.SecondaryCommodity->Sprite().Small()))
            shown = true;
    }
    EXPECT_TRUE(shown);
}

TEST_F(OverlayWiringTest, ThePortsCreaturesReadThePlayersWorldAndTheRootRemovesTheSeamsWhenItEnds)
{
    Port& port = StartInTown();
    UserWorld* world = Game::User()->Get<UserWorld>();
    ASSERT_NE(world, nullptr);
    // Kept to compare addresses: the host must hand out the player's own world and not a copy, and
    // after the quit a different one.
    const DataWorld* data = &world->Data();
    EXPECT_EQ(&IPortHost::Of(port).World(), data);
    // Written on the game and read back through the host, which shows that the host reads the
    // current value.
    m_Game->TotalProductionPerSec = LargeNumber(42.0);
    EXPECT_EQ(IPortHost::Of(port).TotalProductionPerSec(), LargeNumber(42.0));
    ::SimPort& simPort = *m_Game->ActiveTown()->SimPort();
    ::SimDock& dock = *simPort.Docks().front();
    DockVisual& visual = *port.DockVisuals.front();

    const PortHostLink* link = port.GetComponent<PortHostLink>();
    ASSERT_NE(link, nullptr);
    // A weak pointer, because a shared one held here would itself keep the host alive and
    // expired() could never be true.
    const std::weak_ptr<IPortHost> held = link->Host();

    Quit();
    EXPECT_TRUE(held.expired()) << "the root's host goes with the root";
    const std::shared_ptr<IPortHost> kept = held.lock();
    // Once the host has gone, lock() gives null and the neutral host is used for the remaining
    // checks.
    IPortHost& left = kept != nullptr ? *kept : IPortHost::None();
    EXPECT_NE(&left.World(), data);
    EXPECT_FALSE(left.OpenUpgradeScreen(simPort, &port, dock, visual));
    // The neutral host calls even a point a million units down visible, where the game's own host
    // refused a far point. Likewise it opens no upgrade screen and returns false.
    EXPECT_TRUE(left.IsVisibleOrCloseToVisible({0.0f, -1.0e6f, 0.0f}));
}

} // namespace GameTests
