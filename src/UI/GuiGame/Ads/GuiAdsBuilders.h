#pragma once

#include "UI/GuiGame/Widgets/GuiWidgets.h"

#include <cstdint>
#include <string>

namespace Engine
{
class Transform;
}

namespace Ostrel::Shared
{
class LocalizedMeshText;
}

namespace Ostrel::Game
{

class GuiAdIconReplacer;
class GuiAdSlot;
class GuiButtonAds;
class GuiFeedbackScreen;
class GuiRateMeNoPopup;
class GuiRateMePopup;
class GuiRateMeYesPopup;

// The text ids of the ad widgets, the feedback screen and the rate-me popups that no other part
// names (data/Texts/Ads.*.txt).
struct GuiAdsTextIds
{
    static constexpr int32_t Watch = 20206000;
    static constexpr int32_t FeedbackCaption = 20206001;
    static constexpr int32_t FeedbackText = 20206002;
    static constexpr int32_t FeedbackPlaceholder = 20206003;
    static constexpr int32_t FeedbackSend = 20206004;
    static constexpr int32_t RateCaption = 20206010;
    static constexpr int32_t RateText = 20206011;
    static constexpr int32_t RateNoCaption = 20206020;
    static constexpr int32_t RateNoText = 20206021;
    static constexpr int32_t RateNoFeedback = 20206022;
    static constexpr int32_t RateReview = 20206023;
    static constexpr int32_t NotNow = 20206024;
    static constexpr int32_t RateYesCaption = 20206030;
    static constexpr int32_t RateYesGift = 20206031;
    static constexpr int32_t RateYesClaim = 20206032;
    static constexpr int32_t RateYesThanks = 20206033;
};

// The named builders of the ad widgets and of the feedback and rate-me screens, in the look of the
// framework's popups. A screen builder puts its screen under parent (a screen manager's safe area)
// and returns it; the manager finds it at game-init.
class GuiAdsBuilders
{
public:
    // The special ad slot's size, for the HUD's layout.
    static constexpr float SLOT_WIDTH = 150.0f;
    static constexpr float SLOT_HEIGHT = 206.0f;

    // The feedback screen and the three rate-me popups under a screen manager's safe area.
    static void BuildAdsScreens(Engine::Transform& parent);
    static GuiFeedbackScreen* BuildFeedbackScreen(Engine::Transform& parent);
    static GuiRateMePopup* BuildRateMePopup(Engine::Transform& parent);
    static GuiRateMeNoPopup* BuildRateMeNoPopup(Engine::Transform& parent);
    static GuiRateMeYesPopup* BuildRateMeYesPopup(Engine::Transform& parent);

    // The HUD's special ad slot at layout (SLOT_WIDTH x SLOT_HEIGHT suits it) under a HUD rectangle.
    // Its object stays active (the panel inside shows and hides); register it with the HUD's
    // lifecycle registry, or drive its GameInit / GameStart / GameUpdate / GameDone yourself.
    static GuiAdSlot* BuildAdSlot(Engine::Transform& parent, const GuiLayout& layout);
    // A rewarded-ad button: the video sign and a caption (captionId, or the literal when 0).
    static GuiButtonAds* BuildButtonAds(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                                        int32_t captionId, std::string_view literal = {},
                                        std::string_view art = "Art/Gui/Button_Green");
    // The same with a world-space caption, for the panels over the port.
    static GuiButtonAds* BuildSceneButtonAds(std::string name, Engine::Transform& parent,
                                             const GuiLayout& layout, int32_t captionId,
                                             std::string_view literal = {},
                                             std::string_view art = "Art/Gui/Button_Green");
    // Puts an ads-removed replacer on an ad icon and its optional caption (on the icon's object).
    static GuiAdIconReplacer* AddAdIconReplacer(Engine::Image& icon, Shared::LocalizedText* caption,
                                                Shared::LocalizedMeshText* sceneCaption = nullptr);
};

} // namespace Ostrel::Game
