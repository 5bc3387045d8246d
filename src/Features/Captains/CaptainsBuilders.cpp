/*
 * Builds the widget trees of the hire screen and of the captain card in code. Both builders create
 * a root rect under the given parent, add children to it, collect pointers to them in a Parts
 * struct and hand that struct to the component that drives them. The helpers above the builders
 * keep art out of tap handling and give the card's state groups one common place. The card is
 * returned inactive, the screen with its canvas group as frame.
 */
#include "Features/Captains/CaptainsBuilders.h"

#include "Features/Captains/GuiHireCaptainScreen.h"
#include "Features/Captains/GuiItemCaptain.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Art added here never takes raycasts, so it can't catch a tap meant for a button behind it. An
// empty art name is passed for pictures that depend on the captain or the currency.
Engine::Image* AddArt(Engine::Transform& parent, std::string name, const GuiLayout& layout,
                      std::string_view art, Engine::Image::Type type = Engine::Image::Type::Simple)
{
    Engine::Image* image = GuiWidgets::AddImage(*GuiWidgets::AddRect(std::move(name), parent, layout), art,
                                                Engine::Color::White(), type);
    image->SetRaycastTarget(false);
    return image;
}

// One exclusive state group at the card's right.
Engine::RectTransform* AddStateGroup(Engine::Transform& card, std::string name)
{
    // Locked, Buy, Hired and Assigned all get this same rect at the right edge, so they would draw
    // over each other if more than one were active.
    return GuiWidgets::AddRect(std::move(name), card,
                               GuiLayout::At({1.0f, 0.5f}, {-10.0f, 0.0f}, {112.0f, 140.0f}));
}

// Returns the group, not the label, because the card has to switch icon and text together.
Engine::GameObject* AddStateLabel(Engine::Transform& card, std::string name, int32_t textId,
                                  std::string_view icon)
{
    Engine::RectTransform* group = AddStateGroup(card, std::move(name));
    AddArt(Of(group), "Icon", GuiLayout::At({0.5f, 1.0f}, {0.0f, -20.0f}, {50.0f, 50.0f}), icon);
    GuiWidgets::AddLabel("Text", Of(group), GuiLayout::At({0.5f, 0.0f}, {0.0f, 14.0f}, {112.0f, 36.0f}),
                         textId, 20.0f, GuiStyle::Grass);
    return &group->GetGameObject();
}
} // namespace

GuiHireCaptainScreen* CaptainsBuilders::BuildHireScreen(Engine::Transform& parent)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiHireCaptainScreen", parent, GuiLayout::Fill());
    auto* group = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiHireCaptainScreen::Parts parts;
    // The two text anchors are empty rects, 60 units apart and each 60 high, so captain texts and
    // item texts start at different heights and don't cover each other.
    parts.CaptainNotification = &GuiWidgets::AddRect("Captain Notification", Of(root),
                                                     GuiLayout::Centered({0.0f, 300.0f}, {400.0f, 60.0f}))
                                     ->GetTransform();
    parts.ItemNotification = &GuiWidgets::AddRect("Item Notification", Of(root),
                                                  GuiLayout::Centered({0.0f, 240.0f}, {400.0f, 60.0f}))
                                  ->GetTransform();
    // The screen component sits on the same object as the canvas group, which it receives as its
    // frame in the next call.
    auto* screen = root->GetGameObject().AddComponent<GuiHireCaptainScreen>();
    screen->SetFrame(group);
    screen->SetParts(parts);
    return screen;
}

GuiItemCaptain* CaptainsBuilders::BuildCaptainCard(Engine::Transform& parent)
{
    Engine::RectTransform* rect =
        GuiWidgets::AddRect("Captain Item", parent, GuiLayout::Centered({}, {CARD_WIDTH, CARD_HEIGHT}));
    // Gives a parent layout group the card's height; without it the group would have no preferred
    // height from this element to work with.
    rect->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = CARD_HEIGHT;
    // The card's tap area (its looks are drawn by the children).
    GuiWidgets::AddImage(*rect, {}, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Engine::Transform& card = Of(rect);
    GuiItemCaptain::Parts parts;
    // Both frames fill the whole card and lie on top of each other. They are kept as separate
    // objects so that one can be shown in place of the other. They are added before the other
    // children, which puts them behind the portrait and the texts.
    parts.ImageNormal =
        &AddArt(card, "Frame", GuiLayout::Fill(), FRAME_NORMAL, Engine::Image::Type::Sliced)->GetGameObject();
    parts.ImageExclusive =
        &AddArt(card, "Frame Exclusive", GuiLayout::Fill(), FRAME_EXCLUSIVE, Engine::Image::Type::Sliced)
             ->GetGameObject();
    parts.Button = rect->GetGameObject().AddComponent<GuiButton>();
    parts.CaptainImage =
        AddArt(card, "Portrait", GuiLayout::At({0.0f, 1.0f}, {16.0f, -16.0f}, {110.0f, 110.0f}), {});
    parts.CaptainImage->SetPreserveAspect(true);
    // Text id 0 is passed for labels whose content depends on the captain; the name, the
    // description, the locked text and the price are all built this way.
    parts.CaptainName =
        GuiWidgets::AddLabel("Name", card, GuiLayout::At({0.0f, 1.0f}, {136.0f, -14.0f}, {140.0f, 30.0f}), 0,
                             24.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    parts.CaptainDescription = GuiWidgets::AddLabel(
        "Description", card, GuiLayout::At({0.0f, 1.0f}, {136.0f, -46.0f}, {132.0f, 60.0f}), 0, 17.0f,
        GuiStyle::Ink, Engine::TextAnchor::UpperLeft, false);
    parts.CaptainDescription->SetWrap(true);
    parts.CaptainDescription->SetBestFit(true, 11.0f, 16.0f);
    parts.CaptainName->SetBestFit(true, 14.0f, 24.0f);
    for (int32_t i = 0; i < GuiItemCaptain::SLOT_ITEMS; ++i)
    {
        // Slots run from left to right in steps of 58 units. With a width of 52 that leaves a gap
        // of 6: slot 0 is at x = 136, slot 1 at 194, slot 2 at 252.
        const GuiLayout slot =
            GuiLayout::At({0.0f, 0.0f}, {136.0f + 58.0f * float(i), 12.0f}, {52.0f, 52.0f});
        // Object names count from 1 while the array counts from 0, so "Item 1" is ItemGroups[0].
        parts.ItemGroups[size_t(i)] = GuiArtifactWidgetBuilders::BuildIcon(
            card, "Item " + std::to_string(i + 1), slot, "Art/Units/Slot", false);
    }
    Engine::RectTransform* locked = AddStateGroup(card, "Locked");
    AddArt(Of(locked), "Lock", GuiLayout::At({0.5f, 1.0f}, {0.0f, -14.0f}, {46.0f, 46.0f}), "Art/Icons/Lock");
    parts.LockedText =
        GuiWidgets::AddLabel("Text", Of(locked), GuiLayout::At({0.5f, 0.0f}, {0.0f, 8.0f}, {112.0f, 70.0f}),
                             0, 17.0f, GuiStyle::Red);
    parts.LockedText->SetWrap(true);
    // The card gets the group's object, so one switch covers the lock icon and its text.
    parts.LockedParent = &locked->GetGameObject();
    Engine::RectTransform* buy = AddStateGroup(card, "Buy");
    AddArt(Of(buy), "Button", GuiLayout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {112.0f, 56.0f}),
           "Art/Gui/Button_Green", Engine::Image::Type::Sliced);
    parts.CurrencyImage =
        AddArt(Of(buy), "Currency", GuiLayout::At({0.0f, 0.5f}, {8.0f, 0.0f}, {32.0f, 32.0f}), {});
    parts.CurrencyImage->SetPreserveAspect(true);
    parts.CurrencyValue =
        GuiWidgets::AddLabel("Price", Of(buy), GuiLayout::At({0.0f, 0.5f}, {40.0f, 0.0f}, {66.0f, 40.0f}), 0,
                             22.0f, GuiStyle::Cream);
    parts.CurrencyValue->SetOutline(2.0f, GuiStyle::Ink);
    parts.PriceColor = GuiStyle::Cream;
    // The buy group stands for the unlocked state: it holds the green button art, the currency
    // icon and the price. The art is only a picture; the tap goes to the button on the card's
    // root.
    parts.UnlockedParent = &buy->GetGameObject();
    parts.HiredParent = AddStateLabel(card, "Hired", OWNED_TEXT, "Art/Units/Captain");
    parts.AssignedParent = AddStateLabel(card, "Assigned", ON_DUTY_TEXT, "Art/Gui/Check");
    parts.Notification =
        &AddArt(card, "Notification", GuiLayout::At({0.0f, 1.0f}, {6.0f, -6.0f}, {30.0f, 30.0f}),
                "Art/Units/Notice")
             ->GetGameObject();
    parts.Notification->SetActive(false);
    // Taps anywhere on the card reach its button.
    for (Engine::Graphic* graphic : rect->GetGameObject().GetComponentsInChildren<Engine::Graphic>(true))
    {
        // The root is skipped because its fully transparent image is the tap area; turning that
        // off too would leave the card without a target. This loop has to run after all children
        // are added, since labels and item icons don't come from AddArt and may still take
        // raycasts.
        if (&graphic->GetGameObject() != &rect->GetGameObject())
            graphic->SetRaycastTarget(false);
    }
    // Added last because the constructor takes the finished parts; a widget created after this
    // line would not be in them.
    auto* item = rect->GetGameObject().AddComponent<GuiItemCaptain>(parts);
    // A template must not show up in the list itself, so it stays inactive.
    rect->GetGameObject().SetActive(false);
    return item;
}

} // namespace Ostrel::Game
