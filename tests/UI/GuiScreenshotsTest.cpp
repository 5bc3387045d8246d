// The framework's demo scenes drawn headless through the window's drawing path on a 540 x 960
// screen: a question popup over the start screen, and a burst of flying rewards. Each picture is
// written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's
// docs/screens), there too, to refresh the committed pictures.
#include "UiFixture.h"

#include "support/Screenshots.h"

#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiSaveFailedPopup.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Widgets/GuiScreensDemo.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace UiTests
{

class GuiScreenshotsTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        Ostrel::Game::GuiScreensDemo::Register();
    }

    void TearDown() override
    {
        UiFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Whether the pixel at (x, y) from the top left is within tolerance of rgb in each channel.
    static bool Near(const Engine::PixelImage& image, int32_t x, int32_t y, uint32_t rgb,
                     int32_t tolerance = 12)
    {
        return TestSupport::Near(image, x, y, rgb, tolerance);
    }

    // Pixels near rgb inside a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 12);
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(GuiScreenshotsTest, AQuestionOverTheStartScreen)
{
    Engine::SceneManager::LoadScene(Ostrel::Game::GuiScreensDemo::StartSceneName);
    RunFor(Ostrel::Game::GuiScreensDemo::StartFillSeconds + 0.5, 1.0 / 30.0);
    const Engine::PixelImage image = Draw("popup-over-start-screen");
    // The popup's cream panel, its copper ribbon, the green yes and the red no, the start screen's
    // sea below it and its full gold bar under the dim.
    EXPECT_TRUE(Near(image, 270, 640, 0xfff4dc));
    EXPECT_TRUE(Near(image, 140, 330, 0xc98b52));
    EXPECT_TRUE(Near(image, 110, 610, 0x7cc26b));
    EXPECT_TRUE(Near(image, 330, 610, 0xe05a47));
    EXPECT_GT(Count(image, 0, 700, 540, 780, 0x1f6f8b), 0);
    EXPECT_GT(Count(image, 70, 805, 470, 835, 0xc0a040), 1000);
}

TEST_F(GuiScreenshotsTest, TheSaveFailurePopup)
{
    StartMainGui();
    Ostrel::Game::GuiSaveFailureNotice notice;
    notice.SaveFailed("Cannot create the folder '/home/player/.local/share/marigold/Users/local': "
                      "Read-only file system");
    RunFor(1.0, 1.0 / 30.0);
    const Engine::PixelImage image = Draw("save-failed-popup");
    // The cream panel and its copper ribbon over the dim, the ink of the text on the panel (the
    // reason's long path shortened, so no line runs past the panel's edges).
    EXPECT_TRUE(Near(image, 60, 500, 0xfff4dc));
    EXPECT_GT(Count(image, 110, 240, 430, 280, 0xc98b52), 2000);
    EXPECT_GT(Count(image, 80, 340, 460, 600, 0x24324a), 1000);
    EXPECT_EQ(Count(image, 0, 340, 45, 600, 0x24324a), 0);
    EXPECT_EQ(Count(image, 495, 340, 540, 600, 0x24324a), 0);
}

TEST_F(GuiScreenshotsTest, ABurstOfFlyingRewards)
{
    Engine::SceneManager::LoadScene(Ostrel::Game::GuiScreensDemo::MainSceneName);
    Frames(2);
    Ostrel::Game::GuiGameMain* main = Ostrel::Game::GuiGameMain::Instance();
    ASSERT_NE(main, nullptr);
    Engine::GameObject* source = Engine::GameObject::Find("Reward Source");
    ASSERT_NE(source, nullptr);
    using EType = Ostrel::Game::GuiFlyovers::EType;
    Engine::Random::InitState(7);
    main->Flyovers()->GenerateMulti(EType::MultiSoftCurrency, source->GetTransform(), {60.0f, 40.0f}, 14,
                                    0.05f, true);
    main->Flyovers()->GenerateMulti(EType::HardCurrency, source->GetTransform(), {40.0f, 30.0f}, 6, 0.08f,
                                    true);
    main->Flyovers()->Text(Ostrel::Game::GuiFlyovers::FormatPlusCurrency(LargeNumber(1250.0)),
                           source->GetTransform(), Engine::Color::White(), 1.0f);
    RunFor(0.45);
    const Engine::PixelImage image = Draw("flying-rewards");
    EXPECT_GT(main->Flyovers()->ActiveCount(), 10);
    // Gold coins and purple gems between the source and the counters.
    EXPECT_GT(Count(image, 0, 100, 540, 290, 0xf7c948), 500);
    EXPECT_GT(Count(image, 0, 100, 540, 290, 0x8e5cc4), 100);
}

} // namespace UiTests
