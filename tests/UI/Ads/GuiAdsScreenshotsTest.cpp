// The ads demo scene drawn headless through the window's drawing path on a 540 x 960 screen: the
// HUD's ad slot with its offer, the local ad over the game, and the feedback screen. Each picture
// is written to <build>/screens/; with MARIGOLD_WRITE_SCREENS set (to the source folder's
// docs/screens), there too.
#include "AdsUiFixture.h"

#include "support/Screenshots.h"

#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiAdsDemo.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Gui/InputField.h"
#include "engine/Platform/AdOverlay.h"
#include "engine/Render/RenderDevice.h"

#include <cstdlib>
#include <filesystem>

namespace UiTests
{
namespace
{

class GuiAdsScreenshotsTest : public AdsUiFixture
{
protected:
    void SetUp() override
    {
        AdsUiFixture::SetUp();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(m_Device) << error;
        // One offer, so the picture is always the same.
        std::vector<Ostrel::Game::GuiAdSlotDefinition> offers = Generic().AdSpecialSetup;
        std::erase_if(offers, [](const auto& offer) { return offer.UID != "AdSlot.Gems"; });
        ASSERT_EQ(offers.size(), 1u);
        offers[0].Reward.Currency = Ostrel::Game::Currency::Hard(250);
        Generic().AdSpecialSetup = offers;
        m_Ads = std::make_shared<Engine::LocalAds>();
        Engine::AdsService::Install(m_Ads);
        Engine::Random::InitState(7);
        Ostrel::Game::GuiAdsDemo::Register();
        Engine::SceneManager::LoadScene(Ostrel::Game::GuiAdsDemo::SceneName);
        RunFor(0.5);
    }

    void TearDown() override
    {
        AdsUiFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
    }

    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*m_Device, name); }

    // Pixels within 12 of rgb in each channel inside a rectangle (top left x0, y0 to x1, y1).
    static int32_t Count(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb)
    {
        return TestSupport::CountNear(image, x0, y0, x1, y1, rgb, 12);
    }

    static Ostrel::Game::GuiAdSlot* Slot()
    {
        Engine::GameObject* object = Engine::GameObject::Find("GuiAdSlot");
        return object != nullptr ? object->GetComponent<Ostrel::Game::GuiAdSlot>() : nullptr;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
    std::shared_ptr<Engine::LocalAds> m_Ads;
};

TEST_F(GuiAdsScreenshotsTest, TheAdSlotOffersItsGems)
{
    Ostrel::Game::GuiAdSlot* slot = Slot();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->GetParts().Parent->ActiveSelf());
    const Engine::PixelImage image = Draw("ad-slot");
    // The slot's cream panel at the right under the status bar, its purple gem and its gold bar.
    EXPECT_GT(Count(image, 376, 118, 526, 322, 0xfff4dc), 5000);
    EXPECT_GT(Count(image, 376, 118, 526, 322, 0x8e5cc4), 300);
    EXPECT_GT(Count(image, 376, 118, 526, 322, 0xf7c948), 300);
    // Nothing of it on the left half.
    EXPECT_EQ(Count(image, 0, 118, 260, 322, 0x8e5cc4), 0);
}

TEST_F(GuiAdsScreenshotsTest, TheLocalAdCoversTheGame)
{
    Ostrel::Game::GuiAdSlot* slot = Slot();
    ASSERT_NE(slot, nullptr);
    RunFor(0.3);
    slot->OnAds();
    RunFor(2.0);
    ASSERT_NE(m_Ads->Overlay(), nullptr);
    const Engine::PixelImage image = Draw("ad-overlay");
    // The dark backdrop everywhere, the blue panel, the gold countdown still running.
    const Engine::Color back = Engine::AdOverlayRenderer::Backdrop;
    const auto rgb = [](Engine::Color c)
    {
        return (static_cast<uint32_t>(c.r * 255.0f + 0.5f) << 16) |
               (static_cast<uint32_t>(c.g * 255.0f + 0.5f) << 8) | static_cast<uint32_t>(c.b * 255.0f + 0.5f);
    };
    EXPECT_GT(Count(image, 0, 0, 540, 960, rgb(back)), 540 * 960 / 10);
    EXPECT_GT(Count(image, 0, 0, 540, 960, rgb(Engine::AdOverlayRenderer::Panel)), 10000);
    EXPECT_GT(Count(image, 0, 0, 540, 960, rgb(Engine::AdOverlayRenderer::Counting)), 200);
    // Nothing of the HUD shows through (its cream panels).
    EXPECT_LT(Count(image, 0, 0, 540, 960, 0xfff4dc), 200);
    m_Ads->Overlay()->Close();
    RunFor(1.5);
}

TEST_F(GuiAdsScreenshotsTest, TheFeedbackScreenWithAText)
{
    auto* screen = Ostrel::Game::GuiGameMain::Instance()->OpenScreen<Ostrel::Game::GuiFeedbackScreen>(true);
    ASSERT_NE(screen, nullptr);
    screen->GetParts().InputField->SetText(
        "The new crane is great, but the ships could sail a little faster.");
    RunFor(0.3);
    const Engine::PixelImage image = Draw("feedback-screen");
    // The cream panel, the copper ribbon and the green send button.
    EXPECT_GT(Count(image, 60, 250, 480, 750, 0xfff4dc), 20000);
    EXPECT_GT(Count(image, 60, 150, 480, 260, 0xc98b52), 1000);
    EXPECT_GT(Count(image, 150, 650, 390, 760, 0x7cc26b), 2000);
}

} // namespace
} // namespace UiTests
