// The rewarded-ad button of the panels over the port shows its captions on a world-space text.
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUIFixture.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "Utils/LocalizedMeshText.h"
#include "Utils/TextDatabase.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using SceneUI::BuildProgressUI;
using SceneUI::SceneWidgetBuilders;

// Adds nothing to the fixture; it gives these tests their own suite name and a base for the
// drawing test.
class SceneAdsButtonTest : public SceneUIFixture
{
};

TEST_F(SceneAdsButtonTest, TheProgressGroupsAdButtonWritesItsCaptionsOnAWorldSpaceText)
{
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 480, 130), false, true, true);
    Ostrel::Game::GuiButtonAds* ads = clearing->AdsButton;
    ASSERT_NE(ads, nullptr);
    // The button has two caption slots, and under a world canvas only the scene one is filled.
    EXPECT_EQ(ads->CaptionText(), nullptr);
    Ostrel::Shared::LocalizedMeshText* caption = ads->SceneCaptionText();
    ASSERT_NE(caption, nullptr);

    bool available = false;
    bool ready = false;
    // Both checks capture the locals by reference, so changing available or ready below changes
    // the button's answers without another SetChecks.
    ads->SetChecks([&] { return available; }, [&] { return ready; });
    Frames(20);
    EXPECT_EQ(caption->ID(), 30001000);
    EXPECT_EQ(caption->Text(), Ostrel::Shared::TextDatabase::Localize(30001000));
    EXPECT_FALSE(ads->Interactable());

    // The dock's caption waits for a ready ad.
    clearing->AdsSetText("-5 min");
    available = true;
    // An available ad that is not ready yet has a caption of its own, so "-5 min" is still held
    // back although it was set before these frames.
    Frames(20);
    EXPECT_EQ(caption->ID(), 30001010);
    ready = true;
    Frames(20);
    EXPECT_TRUE(ads->AdsReady());
    EXPECT_TRUE(ads->Interactable());
    EXPECT_EQ(caption->Text(), "-5 min");
}

TEST_F(SceneAdsButtonTest, TheAdButtonStandsBesideTheMainButtonWhichMovesToTheCentreWithoutIt)
{
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 480, 130), false, true, true);
    Engine::Canvas::ForceUpdateCanvases();
    // The group is the parent of the progress object and spans both buttons, so its corners are
    // the outer edges to compare with.
    const auto* group =
        clearing->GetTransform().Parent()->GetGameObject().GetComponent<Engine::RectTransform>();
    const auto* main = clearing->GetGameObject().GetComponent<Engine::RectTransform>();
    const auto* ads = clearing->AdsButton->GetGameObject().GetComponent<Engine::RectTransform>();
    const std::array<Engine::Vector3, 4> box = group->WorldCorners();
    const std::array<Engine::Vector3, 4> left = main->WorldCorners();
    const std::array<Engine::Vector3, 4> right = ads->WorldCorners();
    // Corners: bottom left, top left, top right, bottom right.
    EXPECT_NEAR(left[0].x, box[0].x, 0.01f);
    EXPECT_LT(left[2].x, right[0].x) << "the buttons do not overlap";
    EXPECT_NEAR(right[2].x, box[2].x, 0.01f);

    clearing->DisableAdsButton();
    EXPECT_FALSE(clearing->AdsButton->GetGameObject().ActiveSelf());
    // The corners are read again because the earlier array holds the place from before the ad
    // button went. Corners 0 and 2 are diagonal, so half their sum is the middle of the button.
    const std::array<Engine::Vector3, 4> moved = main->WorldCorners();
    EXPECT_NEAR((moved[0].x + moved[2].x) / 2.0f, (box[0].x + box[2].x) / 2.0f, 0.01f);
}

// Keeps the render device in the fixture and not in the test body, so that it outlives the scene
// objects that TearDown removes.
class SceneAdsButtonDrawTest : public SceneAdsButtonTest
{
protected:
    void TearDown() override
    {
        SceneAdsButtonTest::TearDown(); // objects first: they hold sprites
        m_Device.reset();
    }

    // Empty until the test body creates it; resetting it is harmless if creation failed.
    std::unique_ptr<Engine::RenderDevice> m_Device;
};

TEST_F(SceneAdsButtonDrawTest, TheWorldSpaceCaptionIsDrawnOnTheButton)
{
    std::string error;
    // A failed creation returns an empty pointer and puts the reason in error, which the assertion
    // prints.
    m_Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    ASSERT_TRUE(m_Device) << error;
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    // 480 is half of the 960 pixel height of the device.
    camera->SetOrthographicSize(480.0f);
    camera->SetBackgroundColor(Engine::Color::FromHex(0x1f6f8b));
    camera->SetMainCamera(true);
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 480, 130), false, true, true);
    clearing->AdsButton->SetChecks([] { return true; }, [] { return true; });
    clearing->AdsSetText("-5 min");
    Frames(20);
    // Stops here if the caption is not set, since comparing the two pictures would then say
    // nothing about drawing.
    ASSERT_EQ(clearing->AdsButton->SceneCaptionText()->Text(), "-5 min");
    const Engine::PixelImage image = TestSupport::DrawAndSave(*m_Device, "dock-clearing-ad-button");
    // Without its caption the picture loses the caption's dark letters and nothing else.
    clearing->AdsSetText("");
    Frames(20);
    const Engine::PixelImage blank = TestSupport::DrawAndSave(*m_Device, "dock-clearing-ad-button-blank");
    // Counts pixels of the whole picture within 40 of the caption's colour. Other dark pixels
    // occur in both pictures and cancel out in the difference.
    const int32_t letters = TestSupport::CountNear(image, 0, 0, 540, 960, 0x24324a, 40);
    const int32_t without = TestSupport::CountNear(blank, 0, 0, 540, 960, 0x24324a, 40);
    // The margin of 60 pixels keeps a few stray edge pixels from passing as a drawn caption.
    EXPECT_GT(letters - without, 60) << letters << " dark pixels with the caption, " << without << " without";
}

} // namespace
} // namespace SceneUITests
