/*
 * Assembles the widget trees of the two offline-money screens and attaches the screen component to
 * the root of each popup frame. For the money screen, the helpers fill one Parts struct with
 * pointers to the widgets they create, and the component receives it at the end, so a widget the
 * screen must control needs both a creation step and a Parts entry. The tutorial screen needs just
 * its OK button, which goes straight to the constructor.
 */
#include "Features/OfflineMoney/OfflineMoneyBuilders.h"

#include "Features/OfflineMoney/GuiOfflineMoneyScreen.h"
#include "Features/OfflineMoney/GuiOfflineMoneyTutorialScreen.h"
#include "Features/OfflineMoney/OfflineMoneyTextIds.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
using Engine::TextAnchor;

// How far the groups move down when the ad and gem offers are gone.
constexpr float NO_ADS_DROP = 70.0f;

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Hands back the pointer it was given, so that a label can be created, outlined and stored in
// Parts in one expression.
Shared::LocalizedText* Outlined(Shared::LocalizedText* text)
{
    text->SetOutline(3.0f, GuiStyle::Ink);
    return text;
}

// A group of the panel and its twin anchor where it goes when the offers are gone.
Engine::RectTransform* AddGroup(Engine::Transform& panel, const char* name, float top, float height,
                                Engine::Transform*& noAds)
{
    // Offsets are taken from the panel's top edge, so top is given as a positive distance and
    // negated here.
    Engine::RectTransform* group =
        GuiWidgets::AddRect(name, panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -top}, {440.0f, height}));
    // The twin has the same anchor and size and differs only in vertical offset: the effect group
    // at -156 gets a twin at -226, the reward group at -340 one at -410. It stays empty, as it
    // only marks a position, and is returned through the reference.
    noAds =
        &Of(GuiWidgets::AddRect(std::string(name) + " No Ads", panel,
                                GuiLayout::At({0.5f, 1.0f}, {0.0f, -top - NO_ADS_DROP}, {440.0f, height})));
    return group;
}

void AddRewardPart(Engine::Transform& group, GuiOfflineMoneyScreen::Parts& parts)
{
    // The three captions take the same rectangle at the top of the group, so showing more than one
    // at a time would print them over each other.
    auto caption = [&group](const char* name, int32_t textId)
    {
        Shared::LocalizedText* text =
            GuiWidgets::AddLabel(name, group, GuiLayout::At({0.5f, 1.0f}, {0.0f, 0.0f}, {420.0f, 40.0f}),
                                 textId, 26.0f, GuiStyle::Ink);
        text->SetBestFit(true, 16.0f, 26.0f);
        return text;
    };
    parts.RewardCaption = caption("Reward Caption", OfflineMoneyTextIds::RewardWhileAway);
    parts.RewardCaptionExclusiveShips = caption("Reward Caption Exclusive Ships", 0);
    parts.RewardCaptionSuperbonus = caption("Reward Caption Superbonus", 0);
    // The row's height of 84 and the captions' 40 add up to the group's 124, which the caller
    // passes to AddGroup; change them together.
    Engine::RectTransform* row =
        GuiWidgets::AddRect("Money Row", group, GuiLayout::At({0.5f, 0.0f}, {0.0f, 0.0f}, {400.0f, 84.0f}));
    GuiWidgets::AddImage(*row, "Art/Stars/Row", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    parts.CurrencyImage = GuiWidgets::AddPicture(
        "Currency", Of(row), GuiLayout::At({0.0f, 0.5f}, {16.0f, 0.0f}, {64.0f, 64.0f}), "Art/Icons/Coin");
    parts.MoneyText = Outlined(
        GuiWidgets::AddLabel("Money", Of(row), GuiLayout::At({0.0f, 0.5f}, {96.0f, 0.0f}, {290.0f, 64.0f}), 0,
                             40.0f, GuiStyle::Gold, TextAnchor::MiddleLeft));
    parts.MoneyText->SetBestFit(true, 20.0f, 40.0f);
}

void AddOffers(Engine::Transform& panel, GuiOfflineMoneyScreen::Parts& parts)
{
    // The two offers stand side by side: offsets 220 apart with widths of 200 leave a gap of 20.
    parts.AdsButton = GuiAdsBuilders::BuildButtonAds(
        "Ads", panel, GuiLayout::At({0.5f, 0.0f}, {-110.0f, 180.0f}, {200.0f, 80.0f}), GuiAdsTextIds::Watch);
    // The cover is a child of the ads button and fills it, so it follows the button; with its
    // raycast target off it takes no pointer hits itself.
    Engine::RectTransform* noAd =
        GuiWidgets::AddRect("No Ad", parts.AdsButton->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*noAd, "Art/Gui/Button", GuiStyle::Hex(0x9aa5b1, 0.85f))->SetRaycastTarget(false);
    parts.NoAdAvailable = &noAd->GetGameObject();
    // Hangs on the button rather than on the cover, so switching NoAdAvailable off does not hide
    // this caption; it has to be shown and hidden through its own pointer.
    parts.NoAdCaption =
        Outlined(GuiWidgets::AddLabel("No Ad Caption", parts.AdsButton->GetTransform(),
                                      GuiLayout::At({0.5f, 1.0f}, {0.0f, 18.0f}, {200.0f, 28.0f}),
                                      OfflineMoneyTextIds::NoAdAvailable, 18.0f, GuiStyle::Cream));
    parts.AdsCaption = Outlined(GuiWidgets::AddLabel(
        "Ads Caption", parts.AdsButton->GetTransform(),
        GuiLayout::At({0.0f, 0.5f}, {66.0f, 0.0f}, {126.0f, 56.0f}), 0, 24.0f, GuiStyle::Cream));
    GuiWidgets::Button premium = GuiWidgets::AddButton(
        "Premium", panel, GuiLayout::At({0.5f, 0.0f}, {110.0f, 180.0f}, {200.0f, 80.0f}), "Art/Gui/Button",
        0);
    parts.PremiumButton = premium.button;
    parts.PremiumCaption = Outlined(GuiWidgets::AddLabel(
        "Premium Caption", Of(premium.rect), GuiLayout::At({0.5f, 1.0f}, {0.0f, -8.0f}, {180.0f, 32.0f}), 0,
        24.0f, GuiStyle::Cream));
    parts.PremiumIcon =
        GuiWidgets::AddPicture("Premium Icon", Of(premium.rect),
                               GuiLayout::At({0.5f, 0.0f}, {-30.0f, 12.0f}, {36.0f, 36.0f}), "Art/Icons/Gem");
    parts.PremiumValue = Outlined(GuiWidgets::AddLabel(
        "Premium Value", Of(premium.rect), GuiLayout::At({0.5f, 0.0f}, {24.0f, 12.0f}, {70.0f, 36.0f}), 0,
        26.0f, GuiStyle::Cream, TextAnchor::MiddleLeft));
}
} // namespace

GuiOfflineMoneyScreen* OfflineMoneyBuilders::BuildOfflineMoneyScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiOfflineMoneyScreen", {480.0f, 740.0f}, OfflineMoneyTextIds::Caption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiOfflineMoneyScreen::Parts parts;
    parts.Caption =
        GuiWidgets::AddLabel("Time Away", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -92.0f}, {420.0f, 40.0f}),
                             0, 28.0f, GuiStyle::Ink);
    parts.Caption->SetBestFit(true, 16.0f, 28.0f);
    parts.MaxCaption =
        GuiWidgets::AddLabel("Max Time", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -132.0f}, {420.0f, 30.0f}),
                             0, 20.0f, GuiStyle::Copper, TextAnchor::MiddleCenter, false);
    // The badge belongs to the panel, not to the effect group, so it stays in place when the
    // groups move.
    parts.VipBadge = &GuiWidgets::AddPicture("Vip Badge", panel,
                                             GuiLayout::At({1.0f, 1.0f}, {-70.0f, -150.0f}, {96.0f, 96.0f}),
                                             "Art/OfflineMoney/VipBadge")
                          ->GetGameObject();
    Engine::RectTransform* effect = AddGroup(panel, "Effect Group", 156.0f, 176.0f, parts.EffectGroupNoAds);
    parts.EffectGroup = &Of(effect);
    GuiWidgets::AddPicture("Reward Panel", Of(effect), GuiLayout::Fill(), "Art/OfflineMoney/RewardPanel");
    Engine::RectTransform* reward = AddGroup(panel, "Reward Group", 340.0f, 124.0f, parts.RewardGroupNoAds);
    parts.RewardGroup = &Of(reward);
    AddRewardPart(Of(reward), parts);
    AddOffers(panel, parts);
    // Both OK buttons take the same rectangle and the same text, so only one should be visible at
    // a time; as separate objects, each needs its own listener.
    parts.OkButton =
        GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {230.0f, 76.0f}),
                              "Art/Gui/Button_Green", OfflineMoneyTextIds::Ok)
            .button;
    parts.OkNoAdsButton =
        GuiWidgets::AddButton("Ok No Ads", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {230.0f, 76.0f}),
                              "Art/Gui/Button_Green", OfflineMoneyTextIds::Ok)
            .button;
    // The pointers must all be set by now: the screen keeps its own Parts, so later changes to
    // this local one would not reach it.
    auto* screen = frame.Root->AddComponent<GuiOfflineMoneyScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

GuiOfflineMoneyTutorialScreen*
OfflineMoneyBuilders::BuildOfflineMoneyTutorialScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiOfflineMoneyTutorialScreen", {460.0f, 520.0f}, OfflineMoneyTextIds::TutorialCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiWidgets::AddPicture("Reward Panel", panel,
                           GuiLayout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {360.0f, 190.0f}),
                           "Art/OfflineMoney/RewardPanel");
    Shared::LocalizedText* text = GuiWidgets::AddLabel(
        "Text", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -290.0f}, {400.0f, 110.0f}),
        OfflineMoneyTextIds::TutorialText, 24.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    // The explanation may break into lines within 400 by 110 and shrink from size 24 to 16, which
    // leaves room for longer translations.
    text->SetWrap(true);
    text->SetBestFit(true, 16.0f, 24.0f);
    GuiButton* ok =
        GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 56.0f}, {230.0f, 76.0f}),
                              "Art/Gui/Button_Green", OfflineMoneyTextIds::Ok)
            .button;
    auto* screen = frame.Root->AddComponent<GuiOfflineMoneyTutorialScreen>(ok);
    screen->SetFrame(frame.Group);
    return screen;
}

} // namespace Ostrel::Game
