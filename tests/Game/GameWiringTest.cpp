// The running game joins what the layers below it only declare: the root installs the screens'
// services over the loaded player and removes them when it ends, the HUD reads the active town's
// port scene and the world camera, the main scene can be heard, the gem shortfall goes to the main
// GUI's shop, and the port's dock visuals serve the unit and ship screens and the off-screen dock
// indicator.
#include "GameFixture.h"

#include "UI/Hud/HudShopFake.h"

#include "Game/ScreenHost.h"
#include "Plugins/Ads/AdsHost.h"
#include "Plugins/Ads/AdsManager.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/IPurchaseServices.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Hud/GuiScreenScrollNotification.h"
#include "UI/GuiGame/Hud/HudServices.h"
#include "UI/GuiGame/IScreenHost.h"
#include "UI/GuiGame/Rewards/GuiRewardServices.h"
#include "UI/GuiGame/Rewards/GuiUnlockScreens.h"
#include "UI/GuiGame/Ships/ShipScreenServices.h"
#include "UI/GuiGame/Units/GuiUnitServices.h"
#include "User/Components/UserWorld.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Transform.h"

namespace GameTests
{

using namespace Ostrel::Game;

class GameWiringTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
    }

    // The main scene with the real main GUI in place of the logging one.
    void WithMainGui()
    {
        MainScene::Register(
            [this]
            {
                GameSubsystems subsystems = LoggedSubsystems(Log);
                UseShipped(subsystems, {"GuiGameMain"});
                return subsystems;
            });
    }

    // The main GUI's host (the main GUI must exist).
    static IScreenHost& MainHost()
    {
        GuiGameMain* main = GuiGameMain::Instance();
        EXPECT_NE(main, nullptr);
        return main->Host();
    }

    static Port& ActivePort(Game& game)
    {
        EXPECT_NE(game.ActiveTown(), nullptr);
        EXPECT_NE(game.ActiveTown()->Port(), nullptr);
        return *game.ActiveTown()->Port();
    }
};

TEST_F(GameWiringTest, TheRootInstallsTheScreensServicesOverThePlayerAndRemovesThemWhenItEnds)
{
    WithMainGui();
    StartAndRun();
    ASSERT_NE(Game::User(), nullptr);
    Engine::WeakRef<GuiGameMain> main = GuiGameMain::Instance();
    ASSERT_TRUE(main.Get() != nullptr);
    EXPECT_NE(dynamic_cast<RootUnitScreenServices*>(&MainHost().Units()), nullptr);
    EXPECT_EQ(GuiAdsServices::GetUser(), Game::User());
    EXPECT_NE(dynamic_cast<UserAdsHost*>(&AdsManager::Host()), nullptr);
    IShipScreenServices* ships = &MainHost().Ships();
    EXPECT_NE(dynamic_cast<PlayerShipScreenServices*>(ships), nullptr);
    EXPECT_NE(dynamic_cast<GuiPlayerRewardServices*>(&MainHost().Rewards()), nullptr);

    Quit();
    EXPECT_EQ(GuiAdsServices::GetUser(), nullptr);
    EXPECT_EQ(dynamic_cast<UserAdsHost*>(&AdsManager::Host()), nullptr);
    // The screens' services lived in the host handed to the main GUI: nothing of them outlives the
    // run, the main GUI included.
    EXPECT_EQ(main.Get(), nullptr);
}

TEST_F(GameWiringTest, TheUnitScreensPreferencesTravelWithTheSave)
{
    WithMainGui();
    StartAndRun();
    MainHost().Units().SetUserPref("UpgradeAmount", 10);
    EXPECT_EQ(MainHost().Units().GetUserPref("UpgradeAmount", 1), 10);
    EXPECT_EQ(Engine::Prefs::GetInt("UpgradeAmount", 1), 1) << "not the device's store";
}

// The gift's claim through the root's ship services moves the player's tutorial record past the
// gift step, with a save asked for, and the record comes back so after a restart.
TEST_F(GameWiringTest, TheExclusiveShipGiftsClaimFinishesTheSavedTutorial)
{
    WithMainGui();
    StartAndRun();
    const auto setup = [] { return Game::User()->Get<UserWorld>()->Data().TutorialSetup; };
    Game::User()->Get<UserWorld>()->Data().TutorialSetup = {2, 27}; // the gift step
    const uint64_t saves = Game::User()->SaveCounter();
    MainHost().Ships().MarkExclusiveShipGiftClaimed();
    EXPECT_EQ(setup().CurrentStep, 28);
    Frames(60);
    EXPECT_GT(Game::User()->SaveCounter(), saves) << "the claim asks for a save";
    Quit();

    Restart();
    WithMainGui();
    StartAndRun();
    EXPECT_EQ(setup().CurrentStep, 28);
    EXPECT_EQ(setup().Version, 2);
}

TEST_F(GameWiringTest, TheHudReadsTheActiveTownsPortSceneAndTheWorldCamera)
{
    WithMainGui();
    Game& game = StartAndRun();
    Frame();
    IHudGame* hud = MainHost().Hud();
    ASSERT_NE(hud, nullptr);
    Port& port = ActivePort(game);
    ASSERT_TRUE(hud->LastDockPos().has_value());
    EXPECT_EQ(*hud->LastDockPos(), port.LastDockPos());
    ASSERT_TRUE(hud->ProductionPos().has_value());
    EXPECT_EQ(*hud->ProductionPos(), port.ProductionPos());
    EXPECT_EQ(hud->LowProductionWarning(), port.LowProductionWarning());

    const Engine::Vector3 centre = game.Camera()->Position();
    EXPECT_TRUE(hud->IsVisible(centre, false));
    const Engine::Vector3 below{centre.x, centre.y - 3000.0f, 0.0f};
    EXPECT_FALSE(hud->IsVisible(below, true));

    hud->ScrollToView(below, true, true);
    Frames(120);
    EXPECT_LT(game.Camera()->Position().y, centre.y - 400.0f) << "the town scrolled toward the point";

    ASSERT_TRUE(game.ShowMap());
    EXPECT_FALSE(hud->LastDockPos().has_value());
    EXPECT_FALSE(hud->ProductionPos().has_value());
}

TEST_F(GameWiringTest, TheMainSceneIsHeard)
{
    StartAndRun();
    EXPECT_GE(Engine::AudioListener::ActiveCount(), 1);
    EXPECT_GT(Engine::AudioListener::Gain(), 0.0f);
}

TEST_F(GameWiringTest, AGemShortfallGoesToTheMainGuisShop)
{
    WithMainGui();
    Start();
    GuiGameMain* main = GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    auto* shop = HudTests::AddScreen<HudTests::FakeShop>(*main->GetTransform().Find("Safe Area"));
    for (int32_t i = 0; i < 100 && !Game::Instance()->Initialized(); ++i)
        Frame();
    // In place of the shop the shop's part set.
    main->SetShopScreen<HudTests::FakeShop>();
    bool answered = false;
    EXPECT_TRUE(GameServices::Purchases().NotEnoughHardCurrency(Currency::Hard(LargeNumber(1000)),
                                                                [&](bool) { answered = true; }));
    ASSERT_TRUE(shop->Missing.has_value()) << "the shop offers the missing gems";
    ASSERT_TRUE(shop->Answer);
    shop->Answer(false);
    EXPECT_TRUE(answered);
}

TEST_F(GameWiringTest, ATownsWelcomeOpensTheTownUnlockedScreen)
{
    WithMainGui();
    Game& game = StartAndRun();
    Frame();
    GuiGameMain* main = GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(game.ActiveTown(), nullptr);
    EXPECT_TRUE(Ostrel::Game::IPortHost::Of(*game.ActiveTown()->Port())
                    .OpenTownUnlockedScreen(Ostrel::Shared::SettingsID("Port.02_Seabrook"), [] {}));
    EXPECT_NE(dynamic_cast<GuiTownUnlockedScreen*>(main->Top()), nullptr);
}

TEST_F(GameWiringTest, ThePortsDocksServeTheUnitAndShipScreens)
{
    Game& game = StartAndRun();
    Frame();
    Port& port = ActivePort(game);
    ASSERT_FALSE(port.DockVisuals.empty());
    EXPECT_EQ(port.GuiScene().DockVisualCount(), int32_t(port.DockVisuals.size()));
    DockVisual& dock = *port.DockVisuals.front();
    IGuiUnitVisual* visual = port.GuiScene().DockVisual(0);
    ASSERT_EQ(visual, &dock.GuiView());
    EXPECT_EQ(port.GuiScene().DockVisual(int32_t(port.DockVisuals.size())), nullptr);
    EXPECT_TRUE(visual->IsDockVisual());
    EXPECT_EQ(visual->NameID(), dock.NameID);
    // The ship screens find the dock's ship behind the same visual.
    auto* ship = dynamic_cast<IDockShipVisual*>(visual);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->CurrentShipSettings(), dock.ShipSettings());
    EXPECT_EQ(ship->RepaintCount(), dock.RepaintCount());
    if (dock.ActiveShip != nullptr)
    {
        EXPECT_EQ(visual->ActiveShipVisual(), &dock.ActiveShip->GetGameObject());
    }
}

TEST_F(GameWiringTest, ADockThatGoesAwayLeavesTheOffScreenDockIndicator)
{
    WithMainGui();
    StartAndRun();
    Frame();
    GuiGameMain* main = GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Dock");
    auto* dock = object->AddComponent<DockVisual>();
    main->RegisterScrollNotification(dock);
    ASSERT_EQ(main->Hud().ScrollNotification->Registrations().size(), size_t(1));
    EXPECT_EQ(main->Hud().ScrollNotification->Registrations().front().Dock->Size(), DockVisual::UNBUILT_SIZE);
    Engine::Object::Destroy(object);
    Frame();
    EXPECT_TRUE(main->Hud().ScrollNotification->Registrations().empty());
}

} // namespace GameTests
