// The farm's, the stable's and a dock's upgrade screens over the first town drawn headless through the
// window's drawing path on a 540 x 960 screen. Each picture is written to <build>/screens/; with
// MARIGOLD_WRITE_SCREENS set (to the source folder's docs/screens), there too.
#include "UnitScreenFixture.h"

#include "support/Screenshots.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace UiTests
{

class GuiUnitScreenshotsTest : public UnitScreenFixture
{
protected:
    void SetUp() override
    {
        UnitScreenFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->SetBackgroundColor(Ostrel::Game::GuiStyle::Hex(0x1f6f8b));
        camera->SetMainCamera(true);
    }

    void TearDown() override
    {
        UnitScreenFixture::TearDown();
        m_Device.reset();
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Pixels within 12 of rgb in each channel inside a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 12);
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(GuiUnitScreenshotsTest, TheFarmUpgradeScreen)
{
    StartTown();
    SetCoins(2500.0);
    m_Port->Production().SetLevel(12, false);
    FakeVisual farm(10040201);
    ASSERT_NE(Open<Ostrel::Game::GuiUpgradeScreenProduction>(m_Port->Production(), &farm), nullptr);
    Frames(3);
    const Engine::PixelImage image = Draw("farm-upgrade-screen");
    // The green buy button at the bottom, the gold bar and the farm's red barn in the picture.
    EXPECT_GT(Count(image, 120, 780, 420, 880, 0x7cc26b), 2000);
    EXPECT_GT(Count(image, 60, 380, 480, 440, 0xf7c948), 300);
    EXPECT_GT(Count(image, 150, 120, 390, 340, 0xe05a47), 1000);
}

TEST_F(GuiUnitScreenshotsTest, TheStableUpgradeScreenShortOfCoins)
{
    StartTown();
    SetCoins(1.0);
    FakeVisual stable(10040301);
    ASSERT_NE(Open<Ostrel::Game::GuiUpgradeScreenStable>(m_Port->Stable(), &stable), nullptr);
    Frames(3);
    const Engine::PixelImage image = Draw("stable-upgrade-screen");
    EXPECT_GT(Count(image, 150, 120, 390, 340, 0xb07a4a), 1000);
}

TEST_F(GuiUnitScreenshotsTest, TheDockUpgradeScreenOfAnExclusiveShip)
{
    // Three working docks of the first town; the middle one has the exclusive ship. Both ship
    // buttons were unlocked before this run (no unlock sequence), and the shop has a sale.
    Ostrel::Game::GameServices::Unlocks().SetShipChangeUnlocked(true);
    Ostrel::Game::GameServices::Unlocks().SetShipRepaintUnlocked(true);
    auto* screen = m_Main->FindScreen<Ostrel::Game::GuiUpgradeScreenDock>();
    ASSERT_NE(screen, nullptr);
    screen->GetDockParts().ChangeShip->Initialize(true, Ostrel::Game::GuiUnlockButton::ChangeShipPrefsId);
    screen->GetDockParts().RepaintShip->Initialize(true, Ostrel::Game::GuiUnlockButton::RepaintPrefsId);
    StartDocks(3, 18, 1);
    SetCoins(2500.0);
    m_Services->Discount = true;
    FakeVisual victoria(10020110, true);
    m_Scene.Visuals[1] = &victoria;
    ASSERT_EQ(Open<Ostrel::Game::GuiUpgradeScreenDock>(DockAt(1), &victoria, &m_Scene), screen);
    RunFor(1.0);
    const Engine::PixelImage image = Draw("dock-upgrade-screen");
    // The night sea of the exclusive ship behind it, and the green buy button.
    EXPECT_GT(Count(image, 60, 110, 480, 320, 0x4a2f78) + Count(image, 60, 110, 480, 320, 0x8e5cc4), 1500);
    EXPECT_GT(Count(image, 120, 780, 420, 880, 0x7cc26b), 2000);
}

} // namespace UiTests
