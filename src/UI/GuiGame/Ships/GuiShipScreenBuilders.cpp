/*
 * Builds the object trees of the ship choice and ship repaint screens in code. Small helpers make
 * the rects, texts, icons and panels, and the larger builders put them together and note each
 * object the screen needs in a Parts struct. The screen or card component is added last, because
 * it receives the finished Parts in its constructor. Positions and art are fixed here, while
 * prices, ship names and ship pictures start empty. Parts that share one spot are all built, so
 * the screens and cards choose which of them are visible.
 */
#include "UI/GuiGame/Ships/GuiShipScreenBuilders.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiButtonCustom.h"
#include "UI/GuiGame/Ships/GuiItemShip.h"
#include "UI/GuiGame/Ships/GuiShipPicture.h"
#include "UI/GuiGame/Ships/GuiShipRepaintScreen.h"
#include "UI/GuiGame/Ships/GuiUnlockDockScreenNew.h"
#include "UI/GuiGame/Ships/ShipTextIds.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"

#include <string>

namespace Ostrel::Game
{

namespace
{
// The height is used twice: as the size of the card's rect and as the preferred height that the
// list's layout gives each card.
constexpr Engine::Vector2 kCardSize{440.0f, 150.0f};
// Both card backgrounds use the same art, so this tint is what sets the exclusive one apart.
const Engine::Color kPremium = GuiStyle::Hex(0xe4d4f4);

Engine::RectTransform* Rect(const std::string& name, Engine::Transform& parent, const GuiLayout& layout)
{
    return GuiWidgets::AddRect(name, parent, layout);
}

// The size is an upper limit: best fit shrinks a long text down to 10 before it would overflow its
// rect. Pass 0 as textId for a text without a fixed caption, such as a price or a ship's name.
Shared::LocalizedText* Text(Engine::Transform& parent, const std::string& name, const GuiLayout& layout,
                            int32_t textId, float size, Engine::Color color = GuiStyle::Ink,
                            Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter)
{
    auto* text = GuiWidgets::AddText(*Rect(name, parent, layout), textId, {}, size, color, alignment);
    text->SetBestFit(true, 10.0f, size);
    return text;
}

// Icons keep the proportions of their art inside the given rect and don't take clicks, so an icon
// lying on a button leaves the click to that button. The art may be empty when it is set later, as
// for the ship picture.
Engine::Image* Icon(Engine::Transform& parent, const std::string& name, const GuiLayout& layout,
                    std::string_view art)
{
    Engine::Image* image = GuiWidgets::AddImage(*Rect(name, parent, layout), art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Sliced drawing lets one piece of art serve rects of different sizes without stretching its
// border. A panel takes no clicks, so a clickable object made of panels needs an image of its own
// as hit area, as the tabs and the ship card have.
Engine::Image* Panel(Engine::RectTransform& rect, std::string_view art,
                     Engine::Color color = Engine::Color::White())
{
    Engine::Image* image = GuiWidgets::AddImage(rect, art, color, Engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

// A price area of a card: a button picture with the amount and the currency's icon, and a small
// caption above it (0: none).
GuiItemShip::PriceArea PriceArea(Engine::Transform& card, const std::string& name, std::string_view art,
                                 int32_t captionId, float y = -30.0f)
{
    // The y is measured from the card's vertical middle. The default of -30 with a height of 58
    // covers -59 to -1, which leaves the upper half free for a second area such as the sale price.
    GuiItemShip::PriceArea area;
    Engine::RectTransform* rect = Rect(name, card, GuiLayout::At({1.0f, 0.5f}, {-12.0f, y}, {132.0f, 58.0f}));
    Panel(*rect, art);
    area.Parent = &rect->GetGameObject();
    // The amount left of the icon, never under it (a long amount is made smaller).
    area.Price = Text(rect->GetTransform(), "Price", GuiLayout::Fill(10.0f, 4.0f, 54.0f, 4.0f), 0, 24.0f);
    // The coin is only the starting picture. The image is handed over with the area, so it can be
    // changed to match the currency of the price.
    area.PriceImage = Icon(rect->GetTransform(), "Currency",
                           GuiLayout::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {34.0f, 34.0f}), "Art/Icons/Coin");
    if (captionId > 0)
        // Wholly above the area, never over its amount.
        Text(rect->GetTransform(), "Caption", GuiLayout::At({0.5f, 1.0f}, {0.0f, 20.0f}, {132.0f, 20.0f}),
             captionId, 16.0f);
    return area;
}

// A bonus group of a card, one above the other at height y: an icon (money only) and the value.
GuiItemShip::BonusGroup Bonus(Engine::Transform& parent, const std::string& name, float y, bool money)
{
    GuiItemShip::BonusGroup group;
    Engine::RectTransform* rect =
        Rect(name, parent, GuiLayout::At({0.0f, 0.0f}, {166.0f, y}, {110.0f, 34.0f}));
    group.Parent = &rect->GetGameObject();
    group.Icon =
        Icon(rect->GetTransform(), "Icon", GuiLayout::At({0.0f, 0.5f}, {16.0f, 0.0f}, {30.0f, 30.0f}),
             money ? "Art/Icons/Coin" : "Art/Icons/Star");
    // The value starts 50 units in, clear of the 30 wide icon at the left end.
    group.Value = Text(rect->GetTransform(), "Value", GuiLayout::Fill(50.0f, 0.0f, 0.0f, 0.0f), 0, 22.0f,
                       GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    // The star stays visible on the card, but the group carries no pointer to it, so the card
    // can't replace it. The money icon is handed over because the produced currency can differ.
    if (!money)
        group.Icon = nullptr;
    return group;
}

// A full-size button of a screen with a caption.
GuiWidgets::Button ScreenButton(Engine::Transform& parent, const std::string& name, const GuiLayout& layout,
                                std::string_view art, int32_t captionId)
{
    return GuiWidgets::AddButton(name, parent, layout, art, captionId, 24.0f);
}

// A category tab: plain, inactive, highlighted and locked pictures, and the class's name.
GuiButtonCustom* Tab(Engine::Transform& parent, int32_t index)
{
    // The tabs stand in a row centred on the panel: index 0 gives x = -195 and index 5 gives x =
    // 195. The step of 78 leaves a gap of 4 between tabs 74 wide, and six of them take 464 units
    // in all.
    const float x = -195.0f + 78.0f * float(index);
    Engine::RectTransform* rect = Rect("Tab " + std::to_string(index + 1), parent,
                                       GuiLayout::At({0.5f, 1.0f}, {x, -118.0f}, {74.0f, 62.0f}));
    // The state pictures lie on top of each other over the whole tab, and only the lock is a small
    // icon in a corner. Switching state therefore means switching objects on and off, with no
    // change of layout.
    Engine::Image* inactive =
        Panel(*Rect("Inactive", rect->GetTransform(), GuiLayout::Fill()), "Art/Gui/Button", GuiStyle::Stone);
    Engine::Image* image = Panel(*Rect("Image", rect->GetTransform(), GuiLayout::Fill()), "Art/Gui/Button");
    Engine::Image* highlighted = Panel(*Rect("Highlighted", rect->GetTransform(), GuiLayout::Fill()),
                                       "Art/Gui/Button", GuiStyle::Gold);
    Engine::Image* locked =
        Icon(rect->GetTransform(), "Locked", GuiLayout::At({1.0f, 1.0f}, {-10.0f, -10.0f}, {26.0f, 26.0f}),
             "Art/Icons/Lock");
    // A hit area over the whole tab (the pictures only show).
    auto* hit = GuiWidgets::AddImage(*rect, {}, GuiStyle::Hex(0xffffff, 0.0f));
    (void)hit;
    // Indexes count from 0 but categories from 1, so the first tab shows the name of category 1.
    Text(rect->GetTransform(), "Caption", GuiLayout::Fill(4.0f, 4.0f, 4.0f, 4.0f),
         ShipTextIds::CategoryName(index + 1), 15.0f);
    auto* tab = rect->GetGameObject().AddComponent<GuiButtonCustom>();
    tab->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    tab->SetImages(image, inactive, highlighted, locked);
    // A new tab starts in its plain look. The screen turns on the highlight when it selects a
    // category.
    highlighted->GetGameObject().SetActive(false);
    locked->GetGameObject().SetActive(false);
    return tab;
}

// The two components of a built list that the screen passes on to its scroll handler.
struct ListParts
{
    Engine::ScrollRect* Scroll = nullptr;
    Engine::Scrollbar* Bar = nullptr;
};

// Builds an empty vertical list: a masked viewport, a content rect that grows with its cards, and
// a scrollbar beside it. The cards themselves are added later by the screen's scroll handler.
ListParts List(Engine::Transform& panel)
{
    ListParts parts;
    Engine::RectTransform* viewport = Rect("Viewport", panel, GuiLayout::Fill(18.0f, 24.0f, 40.0f, 160.0f));
    // The tinted image, the mask and the scroll component share one object, so backdrop, clipping
    // and scrolling all have the same bounds.
    GuiWidgets::AddImage(*viewport, {}, GuiStyle::Hex(0xf2d398, 0.45f));
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    parts.Scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    // The content is as wide as the viewport and hangs from its top edge with the pivot at the
    // top. It starts with no height, and added height extends it downwards, so the first card
    // stays at the top.
    Engine::RectTransform* content =
        Rect("Content", viewport->GetTransform(),
             {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    auto* layout = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Padding = {8.0f, 8.0f, 8.0f, 8.0f};
    layout->Spacing = 10.0f;
    // Without this the layout would stretch a few cards to fill spare height instead of leaving
    // them at their preferred 150.
    layout->ChildForceExpandHeight = false;
    // Width comes from the anchors, so only the height is fitted. Three cards, for example, need 3
    // x 150 plus two gaps of 10 plus 16 of padding, which is 486.
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    parts.Scroll->SetContent(content);
    parts.Scroll->SetHorizontal(false);
    // The offset of -68 and the height reduction of 184 put the track's ends 24 above the panel's
    // bottom and 160 below its top, the same span as the viewport. In a panel 880 high the track
    // is 696 long. Change these numbers together with the viewport's insets.
    Engine::RectTransform* track = Rect(
        "Scrollbar", panel, {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-16.0f, -68.0f}, {16.0f, -184.0f}});
    GuiWidgets::AddImage(*track, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.2f), Engine::Image::Type::Sliced);
    Engine::RectTransform* handle = Rect("Handle", track->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*handle, "Art/Gui/Bar", GuiStyle::Copper, Engine::Image::Type::Sliced);
    parts.Bar = track->GetGameObject().AddComponent<Engine::Scrollbar>();
    // With this direction the value 1 is at the top end of the track, where the list begins.
    parts.Bar->SetDirection(Engine::SlideDirection::BottomToTop);
    parts.Bar->SetHandleRect(handle);
    parts.Scroll->SetVerticalScrollbar(parts.Bar);
    return parts;
}

// Builds the tutorial hand hidden. Its transform is returned rather than its image because the
// screen moves the hand between a card and itself.
Engine::Transform* Hand(Engine::Transform& parent)
{
    Engine::Image* hand =
        Icon(parent, "Tutorial Hand", GuiLayout::Centered({}, {84.0f, 84.0f}), "Art/Ships/Hand");
    // With the pivot near a corner, that point of the picture lands on the target instead of the
    // picture's middle.
    hand->GetRectTransform()->SetPivot({0.2f, 0.9f});
    hand->GetGameObject().SetActive(false);
    return &hand->GetTransform();
}
} // namespace

// Hull and sails are two images over the same rect, so each can change without the other. Both
// start without art, and GuiShipPicture receives them to fill in.
GuiShipPicture* GuiShipScreenBuilders::BuildShipPicture(Engine::RectTransform& rect)
{
    Engine::Image* hull = Icon(rect.GetTransform(), "Hull", GuiLayout::Fill(), {});
    Engine::Image* sails = Icon(rect.GetTransform(), "Sails", GuiLayout::Fill(), {});
    return rect.GetGameObject().AddComponent<GuiShipPicture>(hull, sails);
}

// Builds one card with every variant of its content at once: both backgrounds, both sets of
// bonuses and all the price areas. GuiItemShip gets pointers to them and shows what suits its
// ship, so no objects have to be made when a card is filled.
GuiItemShip* GuiShipScreenBuilders::BuildShipCard(Engine::Transform& parent)
{
    Engine::RectTransform* rect = Rect("Ship Item", parent, GuiLayout::Centered({}, kCardSize));
    rect->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = kCardSize.y;
    // A fully transparent image makes the whole card clickable, since the panels and icons on it
    // let clicks through.
    GuiWidgets::AddImage(*rect, {}, GuiStyle::Hex(0xffffff, 0.0f));
    Engine::Transform& card = rect->GetTransform();
    GuiItemShip::Parts parts;
    parts.Button = rect->GetGameObject().AddComponent<GuiButton>();
    parts.Button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));

    // The two backgrounds fill the same rect and stand for alternative looks. Each is the parent
    // of its own bonus groups, so switching a background off hides its bonuses as well.
    Engine::RectTransform* plain = Rect("Background", card, GuiLayout::Fill());
    Panel(*plain, "Art/Gui/Card");
    parts.Background = &plain->GetGameObject();
    Engine::RectTransform* premium = Rect("Background Exclusive", card, GuiLayout::Fill());
    Panel(*premium, "Art/Gui/Card", kPremium);
    parts.BackgroundExclusive = &premium->GetGameObject();

    Engine::RectTransform* picture =
        Rect("Ship", card, GuiLayout::At({0.0f, 0.5f}, {8.0f, 4.0f}, {150.0f, 128.0f}));
    parts.Picture = BuildShipPicture(*picture);
    parts.ShipName = Text(card, "Name", GuiLayout::At({0.0f, 1.0f}, {166.0f, -16.0f}, {140.0f, 36.0f}), 0,
                          22.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);

    // Only the plain background has this caption. It is kept as an object of its own so that it
    // can be hidden when there is no bonus to announce.
    parts.FreeMoneyGroupCaption =
        &Text(plain->GetTransform(), "Bonus Caption",
              GuiLayout::At({0.0f, 0.0f}, {166.0f, 86.0f}, {96.0f, 22.0f}), ShipTextIds::Bonus, 16.0f)
             ->GetGameObject();
    parts.FreeMoney = Bonus(plain->GetTransform(), "Free Money", 50.0f, true);
    parts.FreeFame = Bonus(plain->GetTransform(), "Free Fame", 12.0f, false);
    parts.ExclusiveMoney = Bonus(premium->GetTransform(), "Exclusive Money", 50.0f, true);
    parts.ExclusiveFame = Bonus(premium->GetTransform(), "Exclusive Fame", 12.0f, false);

    // The owned, free, shop, buy and exclusive buy areas are all placed at the same spot on the
    // right of the card. Two of them active at once would lie on top of each other.
    Engine::RectTransform* owned =
        Rect("Owned", card, GuiLayout::At({1.0f, 0.5f}, {-12.0f, -30.0f}, {132.0f, 50.0f}));
    parts.OwnedExclusiveParent = &owned->GetGameObject();
    parts.OwnedCount = Text(owned->GetTransform(), "Count", GuiLayout::Fill(), ShipTextIds::OwnedCount, 22.0f,
                            GuiStyle::Purple);

    Engine::RectTransform* free =
        Rect("Free", card, GuiLayout::At({1.0f, 0.5f}, {-12.0f, -30.0f}, {132.0f, 58.0f}));
    parts.FreeParent = &free->GetGameObject();
    parts.FreeImage = Panel(*free, "Art/Gui/Button_Green");
    Text(free->GetTransform(), "Caption", GuiLayout::Fill(8.0f, 4.0f, 8.0f, 4.0f), ShipTextIds::Free, 24.0f);
    // The lock is handed over separately from the free area, so a ship can be marked as free but
    // still locked.
    parts.FreeLockImage = &Icon(free->GetTransform(), "Lock",
                                GuiLayout::At({1.0f, 1.0f}, {-6.0f, -4.0f}, {34.0f, 34.0f}), "Art/Icons/Lock")
                               ->GetGameObject();

    parts.Shop = PriceArea(card, "Shop", "Art/Gui/Button", ShipTextIds::InShop);
    parts.Buy = PriceArea(card, "Buy", "Art/Gui/Button_Green", 0);
    parts.BuyExclusive = PriceArea(card, "Buy Exclusive", "Art/Gui/Button_Green", 0);
    // The sale price above the price, the original price struck by the sale's ribbon.
    parts.BuyExclusiveSale =
        PriceArea(card, "Buy Exclusive Sale", "Art/Gui/Button_Red", ShipTextIds::Sale, 30.0f);
    // The smaller size keeps this area apart from the price below it. Centred at 30 with a height
    // of 40 it covers 10 to 50 above the card's middle, while the price area ends at -1.
    parts.BuyExclusiveSale.Parent->GetComponent<Engine::RectTransform>()->SetSizeDelta({120.0f, 40.0f});

    // This rect draws nothing. It only marks a place on the card for the tutorial hand.
    Engine::RectTransform* dummy =
        Rect("Tutorial Hand Dummy", card, GuiLayout::At({1.0f, 0.5f}, {-60.0f, -20.0f}, {1.0f, 1.0f}));
    parts.TutorialHandDummy = &dummy->GetTransform();

    // The component copies nothing later, so each part has to be set before this point.
    auto* item = rect->GetGameObject().AddComponent<GuiItemShip>(parts);
    // The template itself stays out of view. The scroll handler receives it as the model for the
    // cards it shows.
    rect->GetGameObject().SetActive(false);
    return item;
}

// Builds one screen for two uses, unlocking a new dock and changing a ship. Both headers exist
// side by side, and the screen's SetData shows the one that fits.
GuiUnlockDockScreenNew* GuiShipScreenBuilders::BuildUnlockDockScreen(Engine::Transform& parent)
{
    constexpr Engine::Vector2 PANEL_SIZE{510.0f, 880.0f};
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiUnlockDockScreenNew",
                                                                   PANEL_SIZE, ShipTextIds::NewDockHeader);
    Engine::Transform& panel = frame.Panel->GetTransform();
    GuiUnlockDockScreenNew::Parts parts;
    parts.UnlockHeader = &frame.Caption->GetGameObject();
    // This header fills the whole panel, so its ribbon and close button can use the same
    // coordinates as the frame's own parts.
    Engine::RectTransform* change = Rect("Change Ship Header", panel, GuiLayout::Fill());
    parts.ChangeShipHeader = &change->GetGameObject();
    // The change-ship title stands where the frame's own does, on the header's plank.
    GuiScreenBuilders::AddRibbonCaption(
        *Rect("Plank", change->GetTransform(), GuiScreenBuilders::RibbonLayout(PANEL_SIZE)),
        ShipTextIds::ChangeShipHeader);
    // As a child of the change-ship header, the close button disappears together with it. While a
    // new dock is being unlocked the player therefore has no close button from this header.
    parts.ChangeShipClose = GuiWidgets::AddCloseButton(change->GetTransform()).button;
    for (int32_t i = 0; i < GuiUnlockDockScreenNew::CATEGORY_COUNT; ++i)
        parts.CategoryButtons[size_t(i)] = Tab(panel, i);
    // The badge belongs to the sixth tab, index 5, and hangs on it so that it moves along with
    // that tab.
    Engine::RectTransform* sale = Rect("Sale", parts.CategoryButtons[5]->GetTransform(),
                                       GuiLayout::At({0.5f, 1.0f}, {0.0f, 4.0f}, {70.0f, 26.0f}));
    Panel(*sale, "Art/Gui/Button_Red");
    Text(sale->GetTransform(), "Caption", GuiLayout::Fill(4.0f, 2.0f, 4.0f, 2.0f), ShipTextIds::Sale, 15.0f,
         GuiStyle::Cream);
    parts.SaleButton6 = &sale->GetGameObject();
    const ListParts list = List(panel);
    parts.ScrollRect = list.Scroll;
    parts.ScrollBar = list.Bar;
    // The template and the hand are placed under the screen's root, outside the list's content, so
    // the layout doesn't count them as rows.
    parts.ShipItemTemplate = BuildShipCard(frame.Root->GetTransform());
    parts.TutorialHand = Hand(frame.Root->GetTransform());
    auto* screen = frame.Root->AddComponent<GuiUnlockDockScreenNew>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

// Builds the repaint screen from top to bottom: the stage with the ship, its name and caption, the
// colour buttons, and the row of buttons that apply the repaint. All alternatives are left active
// here, so the screen has to choose among them.
GuiShipRepaintScreen* GuiShipScreenBuilders::BuildShipRepaintScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiShipRepaintScreen", {500.0f, 800.0f}, ShipTextIds::RepaintHeader);
    Engine::Transform& panel = frame.Panel->GetTransform();
    GuiShipRepaintScreen::Parts parts;
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;

    // Both backgrounds and the particle use this one layout, so they cover exactly the same area
    // whichever is shown.
    const GuiLayout stage = GuiLayout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {420.0f, 300.0f});
    Engine::RectTransform* normal = Rect("Normal Background", panel, stage);
    Panel(*normal, "Art/Ships/Backdrop");
    parts.NormalBackground = &normal->GetGameObject();
    Engine::RectTransform* exclusive = Rect("Exclusive Background", panel, stage);
    Panel(*exclusive, "Art/Ships/Backdrop_Exclusive");
    parts.ExclusiveBackground = &exclusive->GetGameObject();
    Engine::RectTransform* picture =
        Rect("Ship", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -110.0f}, {330.0f, 250.0f}));
    parts.GuiSprite = BuildShipPicture(*picture);

    Engine::RectTransform* particle = Rect("Particle", panel, stage);
    // Offsets from the middle of the stage. Its half size is 210 by 150, and the outermost stars,
    // 34 across, reach 177 sideways and 142 upwards, so they all stay inside it.
    const Engine::Vector2 sparks[] = {{-150.0f, 90.0f}, {140.0f, 100.0f}, {-120.0f, -60.0f},
                                      {160.0f, -40.0f}, {0.0f, 125.0f},   {60.0f, 60.0f}};
    for (const Engine::Vector2& at : sparks)
        Icon(particle->GetTransform(), "Spark", GuiLayout::Centered(at, {34.0f, 34.0f}), "Art/Icons/Star");
    parts.Particle = &particle->GetGameObject();

    parts.ShipName =
        Text(panel, "Name", GuiLayout::At({0.5f, 1.0f}, {0.0f, -398.0f}, {400.0f, 40.0f}), 0, 28.0f);
    parts.RepaintedCaption =
        &Text(panel, "Repainted", GuiLayout::At({0.5f, 1.0f}, {0.0f, -440.0f}, {400.0f, 40.0f}),
              ShipTextIds::Repainted, 28.0f, GuiStyle::Grass)
             ->GetGameObject();

    // The pairs of buttons are centred at -110 and 110 with a width of 200. This leaves 20 between
    // them and a row 420 wide, the same width as the stage.
    parts.RandomHullButton =
        ScreenButton(panel, "Random Hull", GuiLayout::At({0.5f, 0.0f}, {-110.0f, 220.0f}, {200.0f, 70.0f}),
                     "Art/Gui/Button", ShipTextIds::RandomHull)
            .button;
    parts.RandomSailsButton =
        ScreenButton(panel, "Random Sails", GuiLayout::At({0.5f, 0.0f}, {110.0f, 220.0f}, {200.0f, 70.0f}),
                     "Art/Gui/Button", ShipTextIds::RandomSails)
            .button;
    parts.ResetButton =
        ScreenButton(panel, "Reset", GuiLayout::At({0.5f, 0.0f}, {0.0f, 140.0f}, {240.0f, 64.0f}),
                     "Art/Gui/Button", ShipTextIds::DefaultColors)
            .button;

    // The button gets no caption of its own, because its text is the price added below.
    const GuiWidgets::Button buy =
        ScreenButton(panel, "Buy", GuiLayout::At({0.5f, 0.0f}, {-110.0f, 40.0f}, {200.0f, 80.0f}),
                     "Art/Gui/Button_Green", 0);
    parts.BuyButton = buy.button;
    // The text stops 82 units before the right edge to leave room for the currency icon.
    parts.BuyButtonPrice =
        Text(buy.rect->GetTransform(), "Price", GuiLayout::Fill(14.0f, 6.0f, 82.0f, 6.0f), 0, 28.0f);
    parts.BuyButtonPriceImage =
        Icon(buy.rect->GetTransform(), "Currency",
             GuiLayout::At({1.0f, 0.5f}, {-36.0f, 0.0f}, {42.0f, 42.0f}), "Art/Icons/Coin");
    const GuiWidgets::Button ads =
        ScreenButton(panel, "Ads", GuiLayout::At({0.5f, 0.0f}, {110.0f, 40.0f}, {200.0f, 80.0f}),
                     "Art/Gui/Button", ShipTextIds::WatchAd);
    parts.AdsButton = ads.button;
    // The grey cover is a child of the ad button and lets clicks through. It changes only how the
    // button looks, not whether it reacts.
    Engine::RectTransform* noAd = Rect("No Ad", ads.rect->GetTransform(), GuiLayout::Fill());
    Panel(*noAd, "Art/Gui/Button", GuiStyle::Hex(0x9aa5b1, 0.85f));
    Icon(noAd->GetTransform(), "Icon", GuiLayout::At({1.0f, 1.0f}, {-16.0f, -16.0f}, {30.0f, 30.0f}),
         "Art/Icons/Lock");
    parts.AdsNoAvailImage = &noAd->GetGameObject();
    // The free and the VIP button share one spot, which also overlaps both the buy and the ad
    // button. Either the paid pair or a single free button can be shown at a time.
    parts.FreeButton =
        ScreenButton(panel, "Free", GuiLayout::At({0.5f, 0.0f}, {0.0f, 40.0f}, {260.0f, 80.0f}),
                     "Art/Gui/Button_Green", ShipTextIds::FreeRepaint)
            .button;
    parts.FreeButtonVIP =
        ScreenButton(panel, "Free VIP", GuiLayout::At({0.5f, 0.0f}, {0.0f, 40.0f}, {260.0f, 80.0f}),
                     "Art/Gui/Button_Green", ShipTextIds::VipRepaint)
            .button;

    auto* screen = frame.Root->AddComponent<GuiShipRepaintScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

// The returned pointers aren't needed here, since both screens remain in the tree under parent.
void GuiShipScreenBuilders::BuildAll(Engine::Transform& parent)
{
    BuildUnlockDockScreen(parent);
    BuildShipRepaintScreen(parent);
}

} // namespace Ostrel::Game
