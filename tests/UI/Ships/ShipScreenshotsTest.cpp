// The ship choice and repaint screens drawn headless through the window's drawing path over a
// harbour picture, written to <build>/screens/ (and, with MARIGOLD_WRITE_SCREENS set to the
// source folder's docs/screens, there too).
#include "ShipScreensFixture.h"

#include "support/Screenshots.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace UiTests
{

class ShipScreenshotsTest : public ShipScreensFixture
{
protected:
    void SetUp() override
    {
        ShipScreensFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        // The port behind the screens.
        Engine::GameObject* canvas = MakeCanvas("Harbour");
        canvas->GetComponent<Engine::Canvas>()->SetSortingOrder(0);
        auto* harbour = Engine::RectTransform::Create("Picture", &canvas->GetTransform());
        harbour->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        harbour->SetSizeDelta({0.0f, 0.0f});
        harbour->GetGameObject().AddComponent<Engine::Image>()->SetSpritePath("Art/Intro/Harbour");
    }

    void TearDown() override
    {
        ShipScreensFixture::TearDown();
        m_Device.reset();
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Pixels within 14 of rgb in each channel inside a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 14);
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(ShipScreenshotsTest, TheShipChoiceOfANewDock)
{
    Unlocks().SetExclusiveShipsUnlocked(true);
    Unlocks().ShipUnlocked(ShipSettings::ECategory::Medium);
    Player.AddPrestige(Generic().FameToUnlockShipCategories, "");
    MakeDock(1);
    ASSERT_NE(Ostrel::Game::GuiUnlockDockScreenNew::Show(*Main, *Dock, Visual.get(), false), nullptr);
    RunFor(0.5);
    const Engine::PixelImage image = Draw("ship-choice");
    // The gold highlighted tab, the purple premium cards and the green buy buttons.
    EXPECT_GT(Count(image, 20, 120, 520, 230, 0xf7c948), 300);
    EXPECT_GT(Count(image, 20, 240, 520, 940, 0xe4d0e6), 3000);
    EXPECT_GT(Count(image, 20, 240, 520, 940, 0x7cc26b), 1000);
}

TEST_F(ShipScreenshotsTest, TheRepaintOfABrig)
{
    MakeDock(0, "Ship.301_Medium_Brig");
    Ostrel::Game::GuiShipRepaintScreen* screen =
        Ostrel::Game::GuiShipRepaintScreen::Show(*Main, *Dock, *Visual);
    ASSERT_NE(screen, nullptr);
    screen->GetParts().RandomHullButton->UniveralListener();
    RunFor(0.5);
    const Engine::PixelImage image = Draw("ship-repaint");
    // The sea behind the ship and the green free button.
    EXPECT_GT(Count(image, 60, 440, 480, 470, 0x1f6f8b), 1000);
    EXPECT_GT(Count(image, 100, 700, 440, 900, 0x7cc26b), 1000);
}

} // namespace UiTests
