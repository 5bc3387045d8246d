/*
 * Builds the widget trees of the offer button column and of the four offer popups, and attaches
 * the component that drives each. A popup is made in steps: BuildPopupFrame supplies the root and
 * panel, Frame adds the pieces all popups share, the builder adds its own rows, and Finish creates
 * the component from the collected Parts. Parts that a popup does not build stay null.
 */
#include "Features/Offers/OffersBuilders.h"

#include "Features/Offers/GuiOfferButton.h"
#include "Features/Offers/GuiOfferPopup.h"
#include "Features/Offers/GuiOffers.h"
#include "Features/Offers/OffersTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 PANEL{480.0f, 720.0f};
constexpr float BUTTON = 92.0f;
constexpr float SMALL_BUTTON = 80.0f;

Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Returns the label it was given, so a creation call can be wrapped in place.
Shared::LocalizedText* Outlined(Shared::LocalizedText* text)
{
    text->SetOutline(3.0f, GuiStyle::Ink);
    return text;
}

GuiOfferButton* AddOfferButton(Engine::Transform& parent, int index, const GuiLayout& layout)
{
    GuiWidgets::Button button = GuiWidgets::AddButton("Offer " + std::to_string(index + 1), parent, layout,
                                                      "Art/Offers/ButtonFrame", 0);
    GuiOfferButton::Parts parts;
    parts.Button = button.button;
    parts.Icon = GuiWidgets::AddPicture("Icon", Of(button.rect), GuiLayout::Fill(12.0f, 16.0f, 12.0f, 8.0f));
    parts.Icon->SetPreserveAspect(true);
    // The picture covers much of the button, so it is kept out of hit tests and taps go to the
    // button under it.
    parts.Icon->SetRaycastTarget(false);
    parts.Text = Outlined(GuiWidgets::AddLabel("Text", Of(button.rect),
                                               GuiLayout::At({0.5f, 0.0f}, {0.0f, -8.0f}, {120.0f, 28.0f}), 0,
                                               18.0f, GuiStyle::Cream));
    // The button's own caption, if it has one, is hidden because the Text label above takes its
    // place.
    if (button.caption != nullptr)
        button.caption->GetGameObject().SetActive(false);
    auto* offer = button.rect->GetGameObject().AddComponent<GuiOfferButton>(parts);
    // A slot starts hidden; GuiOffers shows it once a product takes it.
    button.rect->GetGameObject().SetActive(false);
    return offer;
}

// The frame every popup shares: the panel with its caption (the offer's name), its banner, the
// close button and the buy button whose caption is the price.
GuiOfferPopup::Parts Frame(const GuiPopupFrame& frame, const char* banner)
{
    Engine::Transform& panel = Of(frame.Panel);
    GuiOfferPopup::Parts parts;
    // The frame's caption doubles as the offer name, so a popup with a fixed title must clear
    // OfferName afterwards, as BuildVIP does.
    parts.OfferName = frame.Caption;
    GuiWidgets::AddPicture("Banner", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -60.0f}, {300.0f, 160.0f}),
                           banner)
        ->SetPreserveAspect(true);
    parts.CloseButton = GuiWidgets::AddCloseButton(panel).button;
    GuiWidgets::Button buy =
        GuiWidgets::AddButton("Buy", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 40.0f}, {250.0f, 80.0f}),
                              "Art/Gui/Button_Green", 0, 30.0f);
    parts.BuyButton = buy.button;
    parts.Price = Outlined(GuiWidgets::AddLabel(
        "Price", Of(buy.rect), GuiLayout::Fill(12.0f, 8.0f, 12.0f, 8.0f), 0, 30.0f, GuiStyle::Cream));
    parts.OfferDescription = GuiWidgets::AddLabel(
        "Description", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -230.0f}, {420.0f, 70.0f}), 0, 22.0f,
        GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    parts.OfferDescription->SetWrap(true);
    // Long descriptions wrap and may shrink from size 22 to 14 to stay within the 420 by 70 box.
    parts.OfferDescription->SetBestFit(true, 14.0f, 22.0f);
    return parts;
}

// Returns the label inside the badge, not the badge itself, since Parts holds only the text that
// gets the value.
Shared::LocalizedText* AddValueBadge(Engine::Transform& panel)
{
    Engine::RectTransform* badge = GuiWidgets::AddRect(
        "Value Badge", panel, GuiLayout::At({1.0f, 1.0f}, {-40.0f, -70.0f}, {110.0f, 110.0f}));
    GuiWidgets::AddImage(*badge, "Art/Offers/ValueBadge")->SetRaycastTarget(false);
    return Outlined(GuiWidgets::AddLabel("Value", Of(badge), GuiLayout::Fill(8.0f, 8.0f, 8.0f, 8.0f), 0,
                                         28.0f, GuiStyle::Cream));
}

// Carries a new row's pieces back to the builder, which copies the ones it needs into Parts. The
// pointers do not own the widgets.
struct Row
{
    Engine::GameObject* Group = nullptr;
    Engine::Image* Icon = nullptr;
    Shared::LocalizedText* Value = nullptr;
};

// A content row: a card with its icon on the left and its value beside it.
Row AddRow(Engine::Transform& panel, const char* name, float y, const char* icon, int32_t captionId = 0)
{
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(name, panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, y}, {400.0f, 70.0f}));
    GuiWidgets::AddImage(*rect, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced);
    Row row;
    row.Group = &rect->GetGameObject();
    row.Icon = GuiWidgets::AddPicture("Icon", Of(rect),
                                      GuiLayout::At({0.0f, 0.5f}, {14.0f, 0.0f}, {56.0f, 56.0f}), icon);
    row.Icon->SetPreserveAspect(true);
    // Id 0 means no caption, as in the rows of the sailor bundle.
    if (captionId != 0)
        GuiWidgets::AddLabel("Caption", Of(rect), GuiLayout::At({0.0f, 0.5f}, {84.0f, 0.0f}, {180.0f, 60.0f}),
                             captionId, 22.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    row.Value =
        GuiWidgets::AddLabel("Value", Of(rect), GuiLayout::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {220.0f, 60.0f}),
                             0, 28.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleRight);
    return row;
}

// Must come last: GuiOfferPopup copies Parts in its constructor, so a part set after this call
// would not reach the popup.
template <class Popup>
Popup* Finish(const GuiPopupFrame& frame, const GuiOfferPopup::Parts& parts)
{
    auto* popup = frame.Root->AddComponent<Popup>(parts);
    popup->SetFrame(frame.Group);
    return popup;
}

// Shared by the two ship popups, which differ in component type, root name and banner. The frame's
// caption id is 0 because the title is the offer's name.
template <class Popup>
Popup* BuildShipBundle(Engine::Transform& parent, const char* name, const char* banner)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, name, {480.0f, 580.0f}, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiOfferPopup::Parts parts = Frame(frame, banner);
    parts.OfferPurchaseValue = AddValueBadge(panel);
    const Row money =
        AddRow(panel, "Bonus Money", -300.0f, "Art/Offers/BonusMoney", OffersTextIds::BonusMoney);
    parts.BonusMoney = money.Group;
    parts.BonusMoneyValue = money.Value;
    const Row fame = AddRow(panel, "Bonus Fame", -380.0f, "Art/Offers/BonusFame", OffersTextIds::BonusFame);
    parts.BonusFame = fame.Group;
    parts.BonusFameValue = fame.Value;
    return Finish<Popup>(frame, parts);
}
} // namespace

GuiOffers* OffersBuilders::BuildColumn(Engine::Transform& slot)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiOffers", slot, GuiLayout::Fill());
    std::vector<GuiOfferButton*> buttons;
    // The order of this list is the slot order: GuiOffers hands each button its position as the
    // index it reports on a tap, and fills the slots from the front.
    buttons.push_back(AddOfferButton(Of(root), 0, GuiLayout::Fill()));
    // The others climb above the bar over the shop button, at the screen's left edge.
    for (int i = 1; i < SLOT_COUNT; ++i)
    {
        // For i = 1 this is 92 + 36 = 128; each further button adds 80 + 26 = 106, so i = 2 is at
        // 234.
        const float y = BUTTON + 36.0f + float(i - 1) * (SMALL_BUTTON + 26.0f);
        buttons.push_back(AddOfferButton(
            Of(root), i, GuiLayout::At({0.0f, 0.0f}, {-106.0f, y}, {SMALL_BUTTON, SMALL_BUTTON})));
    }
    return root->GetGameObject().AddComponent<GuiOffers>(std::move(buttons));
}

GuiOfferPopup_SailorBundle* OffersBuilders::BuildSailorBundle(Engine::Transform& parent)
{
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, "GuiOfferPopup_SailorBundle", PANEL, 0);
    Engine::Transform& panel = Of(frame.Panel);
    GuiOfferPopup::Parts parts = Frame(frame, "Art/Offers/Banner_Sailor");
    parts.OfferPurchaseValue = AddValueBadge(panel);
    Engine::RectTransform* timer =
        GuiWidgets::AddRect("Timer", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -290.0f}, {170.0f, 44.0f}));
    GuiWidgets::AddPicture("Icon", Of(timer), GuiLayout::At({0.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f}),
                           "Art/Offers/Timer");
    parts.OfferTimer = GuiWidgets::AddLabel("Text", Of(timer), GuiLayout::Fill(48.0f, 0.0f, 0.0f, 0.0f), 0,
                                            26.0f, GuiStyle::Red, Engine::TextAnchor::MiddleLeft);
    // The three rows are 70 high and placed 80 apart, which leaves a gap of 10 between them.
    const Row gems = AddRow(panel, "Hard Currency", -350.0f, "Art/Icons/Gem");
    parts.HardCurrency = gems.Group;
    parts.HardCurrencyAmount = gems.Value;
    const Row coins = AddRow(panel, "Soft Currency", -430.0f, "Art/Icons/Coin");
    parts.SoftCurrency = coins.Group;
    parts.SoftCurrencyAmount = coins.Value;
    const Row booster = AddRow(panel, "Booster", -510.0f, "Art/Hud/Booster");
    parts.Booster = booster.Group;
    parts.BoosterIcon = booster.Icon;
    parts.BoosterDuration = booster.Value;
    // Sits at the same offset of 84 as a row caption would, which is free because this row was
    // made without one.
    parts.BoosterMultiplier =
        GuiWidgets::AddLabel("Multiplier", booster.Group->GetTransform(),
                             GuiLayout::At({0.0f, 0.5f}, {84.0f, 0.0f}, {120.0f, 60.0f}), 0, 28.0f,
                             GuiStyle::Purple, Engine::TextAnchor::MiddleLeft);
    return Finish<GuiOfferPopup_SailorBundle>(frame, parts);
}

GuiOfferPopup_HMSVictory* OffersBuilders::BuildHMSVictory(Engine::Transform& parent)
{
    // Offers 2 and 4 share this popup, as Offers::ShowSoleilRoyal opens the HMSVictory kind too,
    // so what differs between them has to come through SetData.
    return BuildShipBundle<GuiOfferPopup_HMSVictory>(parent, "GuiOfferPopup_HMSVictory",
                                                     "Art/Offers/Banner_Ship");
}

GuiOfferPopup_ExplorationPack* OffersBuilders::BuildExplorationPack(Engine::Transform& parent)
{
    return BuildShipBundle<GuiOfferPopup_ExplorationPack>(parent, "GuiOfferPopup_ExplorationPack",
                                                          "Art/Offers/Banner_Exploration");
}

GuiOfferPopup_VIP* OffersBuilders::BuildVIP(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiOfferPopup_VIP", {480.0f, 480.0f}, OffersTextIds::VIPCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiOfferPopup::Parts parts = Frame(frame, "Art/Offers/Banner_VIP");
    // The frame already has a fixed title here; with OfferName cleared, the popup has no label
    // through which to write the offer's name over it.
    parts.OfferName = nullptr;
    // Only the group is kept: the row's text is its fixed caption, so the popup needs just the
    // object to show or hide as a whole.
    parts.NoInterstitials = AddRow(panel, "No Interstitials", -300.0f, "Art/Offers/NoInterstitials",
                                   OffersTextIds::NoInterstitials)
                                .Group;
    return Finish<GuiOfferPopup_VIP>(frame, parts);
}

} // namespace Ostrel::Game
