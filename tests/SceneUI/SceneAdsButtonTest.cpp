// The rewarded-ad button of the panels over the port shows its captions on a world-space text.
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUIFixture.h"
#include "Shared/LocalizedMeshText.h"
#include "Shared/TextDatabase.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"

#include <gtest/gtest.h>

namespace SceneUITests
{
namespace
{

using SceneUI::BuildProgressUI;
using SceneUI::SceneWidgetBuilders;

class SceneAdsButtonTest : public SceneUIFixture
{
};

TEST_F(SceneAdsButtonTest, TheProgressGroupsAdButtonWritesItsCaptionsOnAWorldSpaceText)
{
    BuildProgressUI* clearing =
        SceneWidgetBuilders::BuildProgress("Clear", Panel(), At(0, 0, 480, 130), false, true, true);
    Ostrel::Game::GuiButtonAds* ads = clearing->AdsButton;
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->CaptionText(), nullptr);
    Ostrel::Shared::LocalizedMeshText* caption = ads->SceneCaptionText();
    ASSERT_NE(caption, nullptr);

    bool available = false;
    bool ready = false;
    ads->SetChecks([&] { return available; }, [&] { return ready; });
    Frames(20);
    EXPECT_EQ(caption->ID(), 30001000);
    EXPECT_EQ(caption->Text(), Ostrel::Shared::TextDatabase::Localize(30001000));
    EXPECT_FALSE(ads->Interactable());

    // The dock's caption waits for a ready ad.
    clearing->AdsSetText("-5 min");
    available = true;
    Frames(20);
    EXPECT_EQ(caption->ID(), 30001010);
    ready = true;
    Frames(20);
    EXPECT_TRUE(ads->AdsReady());
    EXPECT_TRUE(ads->Interactable());
    EXPECT_EQ(caption->Text(), "-5 min");
}

} // namespace
} // namespace SceneUITests
