/*
 * Assembles the shop's widget trees from nested rects and hands each widget its parts once they
 * exist. Small helpers add one piece to a card and store its pointers in a Parts value; the two
 * card layouts call them in drawing order, and a template attaches the class of the wanted kind.
 * The shop screen gets its balances, an empty container per category and a pointer to the item
 * builder, so it starts without cards. No state is kept between calls, and optional pieces start
 * hidden until a widget shows them.
 */
#include "Features/Shop/ShopBuilders.h"

#include "Features/Shop/GuiIAPShopScreen.h"
#include "Features/Shop/GuiShopItemKinds.h"
#include "Features/Shop/ShopPopups.h"
#include "Features/Shop/ShopTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"

namespace Ostrel::Game
{
namespace
{
using Engine::TextAnchor;
using Engine::Vector2;

// The width matches the shop's list: the 524 wide panel less the margins of 14 and 30 leaves
// exactly 480. Widening the card means changing the panel or those margins too.
constexpr Vector2 WIDE_CARD{480.0f, ShopBuilders::WIDE_CARD_HEIGHT};
// Three of these fit beside each other in the 480 wide list: 3 * 150 plus two gaps of 8 make 466.
// A fourth would need 624.
constexpr Vector2 GEM_CARD{ShopBuilders::GEM_CARD_WIDTH, ShopBuilders::GEM_CARD_HEIGHT};

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Sets the size that a parent layout group reads. Without it a card would depend on the group's
// own idea of its size, since the groups built here do not stretch their children.
void SizeInLayout(Engine::RectTransform* rect, Vector2 size)
{
    auto* element = rect->GetGameObject().AddComponent<Engine::LayoutElement>();
    element->PreferredWidth = size.x;
    element->PreferredHeight = size.y;
}

// The size is the largest the text may take: best fit shrinks a long translation down to 60
// percent of it, so a label of 24 can fall to 14.4. The text id passed on is 0; the category
// header sets its real id afterwards.
Shared::LocalizedText* Label(Engine::Transform& parent, std::string name, const GuiLayout& layout, float size,
                             Engine::Color color, TextAnchor alignment, bool bold = true)
{
    Shared::LocalizedText* text =
        GuiWidgets::AddLabel(std::move(name), parent, layout, 0, size, color, alignment, bold);
    text->SetBestFit(true, size * 0.6f, size);
    return text;
}

// The card every kind shares.
GuiShopItem::Parts AddCard(Engine::RectTransform& root, Vector2 size)
{
    // The parts come back empty, for the card layouts to fill. The background is added before any
    // of their pieces, so it lies beneath them, and it ignores the pointer so that it does not
    // take presses or drags.
    GuiShopItem::Parts parts;
    Engine::RectTransform* card = GuiWidgets::AddRect("Card", Of(&root), GuiLayout::Fill());
    GuiWidgets::AddImage(*card, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    SizeInLayout(&root, size);
    return parts;
}

// The highlight: a gold frame over the card's edge, added last so that it lies over everything.
void AddHighlight(GuiShopItem::Parts& parts, Engine::RectTransform& root)
{
    constexpr float EDGE = 7.0f;
    Engine::RectTransform* highlight = GuiWidgets::AddRect("Highlight", Of(&root), GuiLayout::Fill());
    // Each bar is given as anchor minimum, anchor maximum, pivot, position and size. Along the
    // stretched axis the size is 0, meaning the full length of the card; across it the size is
    // EDGE. The top bar therefore spans the whole width and is 7 high, whatever the card's size,
    // so one list serves both card shapes.
    const GuiLayout bars[4] = {
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, EDGE}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, EDGE}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {EDGE, 0.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {EDGE, 0.0f}},
    };
    for (const GuiLayout& bar : bars)
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Edge", Of(highlight), bar), {}, GuiStyle::Gold)
            ->SetRaycastTarget(false);
    highlight->GetGameObject().SetActive(false);
    parts.Highlight = &highlight->GetGameObject();
}

// The caption starts as the offline text, so a card shows no price before its widget sets one. The
// icon sits in a group of its own, and both are handed over, so the widget can hide the group or
// just change the picture.
void AddBuyButton(GuiShopItem::Parts& parts, Engine::Transform& card, const GuiLayout& layout)
{
    const GuiWidgets::Button buy =
        GuiWidgets::AddButton("Buy", card, layout, "Art/Gui/Button_Green", ShopTextIds::Offline, 22.0f);
    parts.BuyButton = buy.button;
    parts.BuyButtonText = buy.caption;
    buy.caption->SetBestFit(true, 12.0f, 22.0f);
    Engine::RectTransform* group = GuiWidgets::AddRect(
        "Icon Group", Of(buy.rect), GuiLayout::At({0.0f, 0.5f}, {8.0f, 2.0f}, {30.0f, 30.0f}));
    parts.BuyButtonIconGroup = &group->GetGameObject();
    parts.BuyButtonIcon = GuiWidgets::AddPicture("Icon", Of(group), GuiLayout::Fill(), "Art/Icons/Gem");
}

// The icon is a square of the given size and the number begins 4 units after it: with size 30 the
// text starts at 34. Icon and number start hidden, so a card whose widget sets no amount leaves
// this corner empty.
void AddAmount(GuiShopItem::Parts& parts, Engine::Transform& card, const GuiLayout& layout, float size)
{
    Engine::RectTransform* amount = GuiWidgets::AddRect("Amount", card, layout);
    parts.CurrencyIcon =
        GuiWidgets::AddPicture("Currency Icon", Of(amount),
                               GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {size, size}), "Art/Icons/Gem");
    parts.CurrencyAmount =
        Label(Of(amount), "Currency Amount", GuiLayout::Fill(size + 4.0f, 0.0f, 0.0f, 0.0f), size,
              GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.CurrencyIcon->GetGameObject().SetActive(false);
    parts.CurrencyAmount->GetGameObject().SetActive(false);
}

// Bar, sign and text share one group, so switching that single object shows or hides the whole
// timer. It starts hidden, as only some products run out.
void AddTimer(GuiShopItem::Parts& parts, Engine::Transform& card, const GuiLayout& layout)
{
    Engine::RectTransform* group = GuiWidgets::AddRect("Timer Group", card, layout);
    GuiWidgets::AddImage(*group, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.85f), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    GuiWidgets::AddPicture("Sign", Of(group), GuiLayout::At({0.0f, 0.5f}, {2.0f, 0.0f}, {26.0f, 26.0f}),
                           "Art/Shop/VIPSign");
    parts.Timer = Label(Of(group), "Timer", GuiLayout::Fill(30.0f, 0.0f, 6.0f, 0.0f), 18.0f, GuiStyle::Cream,
                        TextAnchor::MiddleCenter);
    group->GetGameObject().SetActive(false);
    parts.TimerGroup = &group->GetGameObject();
}

// The right side is stacked to fit the height of 158. Measured from the bottom, the button takes
// 14 to 70, the timer 76 to 106 and the amount 110 to 144. On the left, measured from the top, the
// name takes 10 to 44, the subtitle 44 to 68 and the description starts at 70. Moving one of them,
// or changing WIDE_CARD_HEIGHT, means checking its neighbours.
GuiShopItem::Parts WideCard(Engine::RectTransform& root)
{
    GuiShopItem::Parts parts = AddCard(root, WIDE_CARD);
    Engine::Transform& card = Of(&root);
    parts.IAPImage = GuiWidgets::AddPicture(
        "Image", card, GuiLayout::At({0.0f, 0.5f}, {12.0f, 0.0f}, {128.0f, 128.0f}), "Art/Shop/Gems_01");
    parts.NameText = Label(card, "Name", GuiLayout::At({0.0f, 1.0f}, {150.0f, -10.0f}, {176.0f, 34.0f}),
                           24.0f, GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.SubtitleText =
        Label(card, "Subtitle", GuiLayout::At({0.0f, 1.0f}, {150.0f, -44.0f}, {180.0f, 24.0f}), 18.0f,
              GuiStyle::Copper, TextAnchor::MiddleLeft, false);
    parts.DescriptionText =
        Label(card, "Description", GuiLayout::At({0.0f, 0.0f}, {150.0f, 12.0f}, {168.0f, 76.0f}), 16.0f,
              GuiStyle::Ink, TextAnchor::UpperLeft, false);
    parts.DescriptionText->SetWrap(true);
    AddAmount(parts, card, GuiLayout::At({1.0f, 1.0f}, {-14.0f, -14.0f}, {124.0f, 34.0f}), 30.0f);
    AddTimer(parts, card, GuiLayout::At({1.0f, 0.0f}, {-14.0f, 76.0f}, {150.0f, 30.0f}));
    AddBuyButton(parts, card, GuiLayout::At({1.0f, 0.0f}, {-14.0f, 14.0f}, {150.0f, 56.0f}));
    AddHighlight(parts, root);
    return parts;
}

// Has no subtitle, description or timer, so those parts keep their default values. Measured from
// the top, the picture ends at 96, the amount takes 98 to 130 and the name follows directly at
// 130.
GuiShopItem::Parts GemCard(Engine::RectTransform& root)
{
    GuiShopItem::Parts parts = AddCard(root, GEM_CARD);
    Engine::Transform& card = Of(&root);
    parts.IAPImage = GuiWidgets::AddPicture(
        "Image", card, GuiLayout::At({0.5f, 1.0f}, {0.0f, -8.0f}, {112.0f, 88.0f}), "Art/Shop/Gems_01");
    AddAmount(parts, card, GuiLayout::At({0.5f, 1.0f}, {0.0f, -98.0f}, {118.0f, 32.0f}), 28.0f);
    parts.NameText = Label(card, "Name", GuiLayout::At({0.5f, 1.0f}, {0.0f, -130.0f}, {138.0f, 20.0f}), 16.0f,
                           GuiStyle::Copper, TextAnchor::MiddleCenter, false);
    AddBuyButton(parts, card, GuiLayout::At({0.5f, 0.0f}, {0.0f, 8.0f}, {134.0f, 50.0f}));
    AddHighlight(parts, root);
    return parts;
}

// Kind must be a component that derives from GuiShopItem and accepts its Parts. The flag picks
// both the root's size and the function that fills it, so the two cannot disagree.
template <class Kind>
GuiShopItem* MakeItem(Engine::Transform& parent, bool gemCard)
{
    Engine::RectTransform* root = GuiWidgets::AddRect(
        gemCard ? "Item_Gem" : "Item", parent, GuiLayout::Centered({}, gemCard ? GEM_CARD : WIDE_CARD));
    // Built inactive, so that the widget binds its button once its parts are set.
    root->GetGameObject().SetActive(false);
    auto* item = root->GetGameObject().AddComponent<Kind>();
    item->SetParts(gemCard ? GemCard(*root) : WideCard(*root));
    return item;
}

// Despite the name it also makes rows: with horizontal set, the children run side by side.
Engine::RectTransform* AddColumn(std::string name, Engine::Transform& parent, float spacing, bool horizontal)
{
    Engine::RectTransform* column = GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Fill());
    // The two group classes are different pointer types, so one branch is cast to their common
    // base; the other then converts to it and the conditional has a single type.
    Engine::LayoutGroup* layout =
        horizontal ? static_cast<Engine::LayoutGroup*>(
                         column->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>())
                   : column->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Spacing = spacing;
    // Children keep their preferred size instead of being stretched to share the spare room, so a
    // category with one card does not blow it up.
    layout->ChildForceExpandHeight = false;
    layout->ChildForceExpandWidth = false;
    layout->ChildAlignment = TextAnchor::UpperCenter;
    return column;
}

// The index is added to the first header text id, so the order of ShopRules::CATEGORIES must match
// the order of the header texts. With index 2 the caption is CategoryHeaders + 2.
GuiIAPShopScreen::Group AddCategory(Engine::Transform& content, IAPSettings::ECategory category,
                                    int32_t index)
{
    Engine::RectTransform* container = AddColumn("Category " + std::to_string(index), content, 8.0f, false);
    Engine::RectTransform* header = GuiWidgets::AddRect("Header", Of(container), GuiLayout::Fill());
    SizeInLayout(header, {480.0f, 36.0f});
    GuiWidgets::AddImage(*header, "Art/Gui/Ribbon", GuiStyle::Copper, Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Label(Of(header), "Caption", GuiLayout::Fill(16.0f, 0.0f, 16.0f, 0.0f), 22.0f, GuiStyle::Cream,
          TextAnchor::MiddleCenter)
        ->SetID(ShopTextIds::CategoryHeaders + index);
    GuiIAPShopScreen::Group group{&container->GetGameObject(), {}};
    const bool gems = category == IAPSettings::ECategory::Gem;
    // Gems get three horizontal rows, which at three cards each gives room for nine. Every other
    // category gets a single row that is really a vertical column, stacking its wide cards.
    for (int32_t row = 0; row < (gems ? 3 : 1); ++row)
        group.Rows.push_back(&Of(AddColumn("Row " + std::to_string(row), Of(container), 8.0f, gems)));
    return group;
}

// The frame and body of a popup with the message in its middle.
Shared::LocalizedText* AddMessage(const GuiPopupFrame& frame, int32_t textId, float bottom, float top = 84.0f)
{
    auto* text = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Text", Of(frame.Panel), GuiLayout::Fill(40.0f, bottom, 40.0f, top)), textId, {},
        25.0f, GuiStyle::Ink, TextAnchor::MiddleCenter, false);
    text->SetWrap(true);
    return text;
}

// Popup must accept ShopConfirmPopup::Parts. In the 430 high panel the button takes 34 to 110 from
// the bottom and the gem amount 120 to 176, so the message stops at 190 to stay clear of both. Its
// top margin of 84 leaves it 156 of height.
template <class Popup>
Popup* BuildConfirmPopup(Engine::Transform& parent, std::string name, int32_t captionId, int32_t textId)
{
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, std::move(name), {470.0f, 430.0f}, captionId);
    ShopConfirmPopup::Parts parts;
    parts.PopupText = AddMessage(frame, textId, 190.0f);
    Engine::RectTransform* amount = GuiWidgets::AddRect(
        "Gems", Of(frame.Panel), GuiLayout::At({0.5f, 0.0f}, {0.0f, 120.0f}, {220.0f, 56.0f}));
    GuiWidgets::AddPicture("Gem", Of(amount), GuiLayout::At({0.0f, 0.5f}, {10.0f, 0.0f}, {52.0f, 52.0f}),
                           "Art/Icons/Gem");
    parts.GemAmount = Label(Of(amount), "Amount", GuiLayout::Fill(70.0f, 0.0f, 0.0f, 0.0f), 36.0f,
                            GuiStyle::Ink, TextAnchor::MiddleLeft);
    parts.ConfirmButton = GuiWidgets::AddButton("Confirm", Of(frame.Panel),
                                                GuiLayout::At({0.5f, 0.0f}, {0.0f, 34.0f}, {190.0f, 76.0f}),
                                                "Art/Gui/Button_Green", ShopTextIds::Confirm)
                              .button;
    parts.CloseButton = GuiWidgets::AddCloseButton(Of(frame.Panel)).button;
    auto* popup = frame.Root->AddComponent<Popup>();
    popup->SetFrame(frame.Group);
    popup->SetParts(parts);
    return popup;
}
} // namespace

GuiShopItem* ShopBuilders::BuildItem(ShopItemKind kind, Engine::Transform& parent)
{
    // Only gem packs use the small card. There is no default case, so a compiler that checks
    // switches over enums can point out a new kind left unhandled; a value outside the enum ends
    // up as nullptr.
    switch (kind)
    {
    case ShopItemKind::Gems:
        return MakeItem<GuiShopItem_Gems>(parent, true);
    case ShopItemKind::Coins:
        return MakeItem<GuiShopItem_Coins>(parent, false);
    case ShopItemKind::Booster:
        return MakeItem<GuiShopItem_Booster>(parent, false);
    case ShopItemKind::Bundle:
        return MakeItem<GuiShopItem_Bundle>(parent, false);
    case ShopItemKind::ArtisanBundle:
        return MakeItem<GuiShopItem_ArtisanBundle>(parent, false);
    case ShopItemKind::DailyItem:
        return MakeItem<GuiShopItem_DailyItem>(parent, false);
    case ShopItemKind::FreeChest:
        return MakeItem<GuiShopItem_FreeChest>(parent, false);
    case ShopItemKind::OfflineBundle:
        return MakeItem<GuiShopItem_OfflineBundle>(parent, false);
    case ShopItemKind::RemoveAds:
        return MakeItem<GuiShopItem_RemoveAds>(parent, false);
    case ShopItemKind::VIP:
        return MakeItem<GuiShopItem_VIP>(parent, false);
    }
    return nullptr;
}

GuiIAPShopScreen* ShopBuilders::BuildShopScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiIAPShopScreen", {524.0f, 900.0f}, ShopTextIds::ShopCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiIAPShopScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    // Builds both balances with one body. The last element of each tuple points at a field of the
    // local parts, which the loop fills through it, so parts must stay in place until the loop is
    // done. At 200 wide and 120 off the centre, the two bars leave a gap of 40 between them.
    for (const auto& [x, art, text] : {std::tuple{-120.0f, "Art/Icons/Coin", &parts.SoftCurrency},
                                       std::tuple{120.0f, "Art/Icons/Gem", &parts.HardCurrency}})
    {
        Engine::RectTransform* balance =
            GuiWidgets::AddRect("Balance", panel, GuiLayout::At({0.5f, 1.0f}, {x, -86.0f}, {200.0f, 40.0f}));
        GuiWidgets::AddImage(*balance, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.85f),
                             Engine::Image::Type::Sliced)
            ->SetRaycastTarget(false);
        GuiWidgets::AddPicture("Icon", Of(balance), GuiLayout::At({0.0f, 0.5f}, {4.0f, 0.0f}, {36.0f, 36.0f}),
                               art);
        *text = Label(Of(balance), "Amount", GuiLayout::Fill(44.0f, 0.0f, 10.0f, 0.0f), 24.0f,
                      GuiStyle::Cream, TextAnchor::MiddleRight);
    }
    // The top margin of 136 keeps the list below the balances, which end 126 under the panel's top
    // edge.
    const GuiWidgets::ScrollList list = GuiWidgets::AddScrollList(
        panel, GuiLayout::Fill(14.0f, 22.0f, 30.0f, 136.0f),
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-20.0f, -57.0f}, {12.0f, -166.0f}}, 14.0f);
    list.Layout->ChildForceExpandWidth = false;
    list.Layout->ChildAlignment = TextAnchor::UpperCenter;
    parts.ScrollerContent = list.Content;
    int32_t index = 0;
    // Each category gets its container here, even if it will hold no product, so the order on
    // screen is fixed by this loop and not by when items arrive.
    for (IAPSettings::ECategory category : ShopRules::CATEGORIES)
        parts.Groups[category] = AddCategory(Of(list.Content), category, index++);
    // An inactive parent hides whatever is placed under it, so widgets can be parked here without
    // being destroyed.
    Engine::RectTransform* caches = GuiWidgets::AddRect("Caches", panel, GuiLayout::Fill());
    caches->GetGameObject().SetActive(false);
    parts.CachesRoot = &Of(caches);
    Engine::RectTransform* busy =
        GuiWidgets::AddRect("Purchase In Progress", panel, GuiLayout::Fill(14, 14, 14, 14));
    // Unlike the other backgrounds, this one keeps its raycast target. Added after the list, it
    // lies over it and catches presses while it is shown.
    GuiWidgets::AddImage(*busy, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.6f), Engine::Image::Type::Sliced);
    GuiWidgets::AddPicture("Marker", Of(busy), GuiLayout::Centered({}, {160.0f, 160.0f}),
                           "Art/Shop/PurchaseInProgress");
    busy->GetGameObject().SetActive(false);
    parts.PurchaseInProgress = &busy->GetGameObject();
    // The screen makes its cards through this pointer, so it can add them later without knowing
    // the builder.
    parts.MakeItem = &ShopBuilders::BuildItem;
    auto* screen = frame.Root->AddComponent<GuiIAPShopScreen>();
    screen->SetFrame(frame.Group);
    screen->SetParts(std::move(parts));
    return screen;
}

SpendGemConfirmPopup* ShopBuilders::BuildSpendGemConfirmPopup(Engine::Transform& parent)
{
    return BuildConfirmPopup<SpendGemConfirmPopup>(
        parent, "SpendGemConfirmPopup", ShopTextIds::SpendGemsCaption, SpendGemConfirmPopup::DEFAULT_TEXT_ID);
}

BuyMissingCoalConfirmPopup* ShopBuilders::BuildMissingCoalConfirmPopup(Engine::Transform& parent)
{
    return BuildConfirmPopup<BuyMissingCoalConfirmPopup>(
        parent, "BuyMissingCoalConfirmPopup", ShopTextIds::MissingCoalCaption, ShopTextIds::MissingCoalText);
}

// Needs no amount or confirm button, so it does not share the confirm popups' builder. The picture
// ends 220 below the top, the text runs from 226 down to 124 above the bottom, and the button's
// top is at 110.
GuiPurchaseDonePopup* ShopBuilders::BuildPurchaseDonePopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiPurchaseDonePopup", {470.0f, 430.0f}, ShopTextIds::PurchaseDoneCaption);
    GuiWidgets::AddPicture("Icon", Of(frame.Panel),
                           GuiLayout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {130.0f, 130.0f}), "Art/Shop/Gems_03");
    AddMessage(frame, ShopTextIds::PurchaseDoneText, 124.0f, 226.0f);
    auto* popup = frame.Root->AddComponent<GuiPurchaseDonePopup>();
    popup->SetFrame(frame.Group);
    popup->SetOkButton(GuiWidgets::AddButton("Ok", Of(frame.Panel),
                                             GuiLayout::At({0.5f, 0.0f}, {0.0f, 34.0f}, {190.0f, 76.0f}),
                                             "Art/Gui/Button", ShopTextIds::Ok)
                           .button);
    return popup;
}

} // namespace Ostrel::Game
