// The HUD over the first town drawn headless through the window's drawing path on a 540 x 960
// screen: at the start of a game and late in one. The town behind it is a painted stand-in of the
// harbour. Each picture is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the
// source folder's docs/screens), there too, to refresh the committed pictures.
#include "HudFixture.h"

#include "support/Screenshots.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Gui/Canvas.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace HudTests
{

using Ostrel::Game::E_Currency;
using Ostrel::Game::GuiLayout;
using Ostrel::Game::GuiWidgets;

class FixedDock final : public Ostrel::Game::IScrollNotificationDock
{
public:
    Engine::Vector3 WorldPosition() const override { return {0.0f, -100.0f, 0.0f}; }
    Engine::Vector2 Size() const override { return {3.0f, 2.0f}; }
};

class HudScreenshotsTest : public HudFixture
{
protected:
    void SetUp() override
    {
        HudFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        BuildTownBackdrop();
    }

    void TearDown() override
    {
        HudFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
    }

    // The harbour of the first town, painted behind the HUD.
    static void BuildTownBackdrop()
    {
        Engine::GameObject* canvas = MakeCanvas("Town");
        canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(-10);
        Engine::Transform& t = canvas->GetTransform();
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Sky", t, GuiLayout::Fill()), "Art/Intro/DawnSky");
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Sea", t, GuiLayout::BottomBand(0.0f, 560.0f)),
                             "Art/Intro/Sea");
        GuiWidgets::AddImage(
            *GuiWidgets::AddRect("Harbour", t, GuiLayout::Centered({-60.0f, 60.0f}, {400.0f, 450.0f})),
            "Art/Intro/Harbour");
        GuiWidgets::AddImage(
            *GuiWidgets::AddRect("Sloop", t, GuiLayout::Centered({140.0f, -180.0f}, {220.0f, 190.0f})),
            "Art/Intro/Sloop");
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Whether the pixel at (x, y) from the top left is within tolerance of rgb in each channel.
    static bool Near(const Engine::PixelImage& image, int32_t x, int32_t y, uint32_t rgb,
                     int32_t tolerance = 14)
    {
        return TestSupport::Near(image, x, y, rgb, tolerance);
    }

    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 14);
    }

    std::unique_ptr<Booster> Running(const std::string& id, double secondsLeft)
    {
        const BoosterSettings& settings =
            *Ostrel::Game::GameSettings::Instance()->Boosters->Get(Ostrel::Shared::SettingsID(id));
        auto booster = std::make_unique<Booster>(settings);
        booster->SetExpiration(Now.AddSeconds(secondsLeft));
        return booster;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
    FixedDock m_NextDock;
};

TEST_F(HudScreenshotsTest, TheHudOverTheFirstTownAtTheStart)
{
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 1);
    Game->Port = town.Port.get();
    Game->VisibleBelow = 0.0f;
    Balance(E_Currency::Soft, LargeNumber(120.0));
    Balance(E_Currency::Hard, LargeNumber(25.0));
    StartHud();
    Main->ShowObjective(std::string_view("Build the second dock"), Game->Region);
    Main->RegisterScrollNotification(&m_NextDock, Ostrel::Game::Currency::Soft(LargeNumber(250.0)));
    RunFor(2.2, 1.0 / 30.0);
    const Engine::PixelImage image = Draw("hud-first-town-start");

    // The sea-blue bars at the top and bottom, the cream counters, the gold price indicator, and
    // neither a shop button nor a booster yet.
    EXPECT_GT(Count(image, 0, 0, 540, 100, 0x1f6f8b), 8000);
    EXPECT_GT(Count(image, 0, 860, 540, 960, 0x1f6f8b), 8000);
    EXPECT_GT(Count(image, 118, 10, 268, 54, 0xfff4dc), 2000);
    EXPECT_GT(Count(image, 170, 760, 370, 830, 0xf7c948), 3000);
    EXPECT_EQ(Count(image, 16, 860, 108, 940, 0xe05a47), 0) << "no shop yet";
    EXPECT_FALSE(Main->Hud().StatusBar->GetParts().CoalCashParent->ActiveSelf());
}

TEST_F(HudScreenshotsTest, TheHudOverTheFirstTownLateInTheGame)
{
    Ostrel::Game::GameUnlocks& unlocks = Ostrel::Game::GameServices::Unlocks();
    unlocks.SetShopUnlocked(true);
    unlocks.SetMapUnlocked(true);
    unlocks.SetPiggyUnlocked(true);
    User->SetPlayerPrestige(48250);
    TestTown& town = AddTown("Port.01_Meadowbay", 1, 8, 180);
    Game->Port = town.Port.get();
    Game->VisibleBelow = 0.0f;
    Game->Marker = true;
    BoosterManager::BoosterList boosters;
    boosters.push_back(Running("Booster.Global_2x_1h", 2710.0));
    boosters.push_back(Running("Booster.Global_2x_1h", 340.0));
    Game->Boosters = &boosters;
    Balance(E_Currency::Soft, LargeNumber(Ostrel::Decimal::Parse("12.34"), 4));
    Balance(E_Currency::Hard, LargeNumber(1250.0));
    StartHud();
    Main->RegisterScrollNotification(&m_NextDock);
    RunFor(2.2, 1.0 / 30.0);
    const Engine::PixelImage image = Draw("hud-first-town-late");

    const auto& parts = Main->Hud().ActionBar->GetParts();
    EXPECT_TRUE(parts.Shop->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.MapLocked->ActiveSelf());
    EXPECT_TRUE(parts.MapNotify->ActiveSelf());
    EXPECT_TRUE(parts.ScrollUp->GetGameObject().ActiveSelf());
    // The red shop bag, two boosters with their gold bolts, the plain indicator's gold disc.
    EXPECT_GT(Count(image, 16, 840, 108, 940, 0xe05a47), 300);
    EXPECT_GT(Count(image, 10, 126, 60, 220, 0xf7c948), 150);
    EXPECT_GT(Count(image, 230, 746, 310, 826, 0xf7c948), 1500);
}

} // namespace HudTests
