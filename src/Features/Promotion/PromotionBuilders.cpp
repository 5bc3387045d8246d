/*
 * Assembles two popups in code, widget by widget. Each builder makes a popup frame under the given
 * parent, fills its panel with widgets placed by anchor, offset and size, and notes in a Parts
 * struct the pointers the screen needs later. Only then does it add the screen component to the
 * frame's root with those parts and pass on the frame's group. Frames, icons and fixed captions
 * stay in the tree but out of Parts.
 */
#include "Features/Promotion/PromotionBuilders.h"

#include "Features/Promotion/GuiExclusiveShipGiftPopup.h"
#include "Features/Promotion/GuiPromoteCityScreen.h"
#include "Features/Promotion/PromotionTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Ships/GuiItemShip.h"
#include "UI/GuiGame/Ships/GuiShipScreenBuilders.h"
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

// Dereferences rect unchecked, so it must not be null.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Both popups use this button, so a change of its place or size shows in both; only the caption
// differs.
GuiButton* AddOk(Engine::Transform& panel, int32_t caption)
{
    return GuiWidgets::AddButton("Ok", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {230.0f, 76.0f}),
                                 "Art/Gui/Button_Green", caption)
        .button;
}
} // namespace

GuiPromoteCityScreen* PromotionBuilders::BuildPromoteCityScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiPromoteCityScreen", {480.0f, 760.0f}, PromotionTextIds::PromoteCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiPromoteCityScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    parts.TownName =
        GuiWidgets::AddLabel("Town Name", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -96.0f}, {400.0f, 44.0f}),
                             0, 34.0f, GuiStyle::Copper);
    // The rows' offsets are plain numbers measured from the panel's top: this one sits at -146 and
    // is 250 high, and the intro follows at -410. A taller row means moving the ones below it by
    // hand.
    Engine::RectTransform* pictureFrame = GuiWidgets::AddRect(
        "Picture Frame", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -146.0f}, {420.0f, 250.0f}));
    GuiWidgets::AddImage(*pictureFrame, "Art/Rewards/TownFrame", Engine::Color::White(),
                         Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // The margin of 14 on each side leaves 392 by 222 of the frame's 420 by 250 for the picture.
    parts.TownImage =
        GuiWidgets::AddPicture("Town Image", Of(pictureFrame), GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f));
    parts.Intro =
        GuiWidgets::AddLabel("Intro", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -410.0f}, {400.0f, 100.0f}),
                             0, 24.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    parts.Intro->SetWrap(true);
    // A long translation shrinks from size 24 down to 16 at the least to stay in its box.
    parts.Intro->SetBestFit(true, 16.0f, 24.0f);
    Engine::RectTransform* bonus = GuiWidgets::AddRect(
        "Bonus Row", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -524.0f}, {400.0f, 84.0f}));
    GuiWidgets::AddImage(*bonus, "Art/Stars/Row", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    GuiWidgets::AddPicture("Icon", Of(bonus), GuiLayout::At({0.0f, 0.5f}, {12.0f, 0.0f}, {60.0f, 60.0f}),
                           "Art/Icons/CoinPerSec");
    GuiWidgets::AddLabel(
        "Bonus Caption", Of(bonus), GuiLayout::At({0.0f, 0.5f}, {84.0f, 0.0f}, {150.0f, 56.0f}),
        PromotionTextIds::ProductionCaption, 22.0f, GuiStyle::Ink, TextAnchor::MiddleLeft, false);
    parts.Bonus =
        GuiWidgets::AddLabel("Bonus", Of(bonus), GuiLayout::At({1.0f, 0.5f}, {-14.0f, 0.0f}, {170.0f, 56.0f}),
                             0, 30.0f, GuiStyle::Grass, TextAnchor::MiddleRight);
    parts.Bonus->SetOutline(3.0f, GuiStyle::Ink);
    parts.Bonus->SetBestFit(true, 16.0f, 30.0f);
    parts.OkButton = AddOk(panel, PromotionTextIds::PromoteButton);
    // The constructor copies parts, so each pointer has to be set before this line; a later change
    // to the local struct would not reach the screen.
    auto* screen = frame.Root->AddComponent<GuiPromoteCityScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

GuiExclusiveShipGiftPopup* PromotionBuilders::BuildExclusiveShipGiftPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiExclusiveShipGiftPopup", {490.0f, 420.0f}, PromotionTextIds::GiftCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiExclusiveShipGiftPopup::Parts parts;
    // At 440 wide and centred, the holder leaves 25 on each side of the 490 wide panel.
    Engine::RectTransform* holder = GuiWidgets::AddRect(
        "Ship Holder", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -110.0f}, {440.0f, 150.0f}));
    parts.Ship = GuiShipScreenBuilders::BuildShipCard(Of(holder));
    // The list's card template, shown here as the one card.
    parts.Ship->GetGameObject().SetActive(true);
    parts.OkButton = AddOk(panel, PromotionTextIds::Ok);
    auto* popup = frame.Root->AddComponent<GuiExclusiveShipGiftPopup>(parts);
    popup->SetFrame(frame.Group);
    return popup;
}

} // namespace Ostrel::Game
