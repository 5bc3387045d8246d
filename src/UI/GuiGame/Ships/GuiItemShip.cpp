/*
 * Fills a ship card from an offer. Init is the way in: it hands the offer to the base item, shows
 * picture, name and background, then the bonuses and last the price area. ShowBonuses and
 * ShowPrice both hide their groups before they switch on what applies, so a card filled again
 * shows no bonus or price of the earlier offer. The small helpers skip null parts, so a card
 * layout may leave those out. A cloned card begins with the original's part pointers, and OnCloned
 * exchanges them.
 */
#include "UI/GuiGame/Ships/GuiItemShip.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "UI/GuiGame/Ships/GuiShipPicture.h"
#include "UI/GuiGame/Ships/ShipTextIds.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

namespace
{
// A sale differs from the original price beyond this.
constexpr float PRICE_TOLERANCE = 0.001f;

void SetActive(Engine::GameObject* object, bool active)
{
    if (object != nullptr)
        object->SetActive(active);
}

void SetText(Shared::LocalizedText* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

void SetIcon(Engine::Image* image, const Sprite& sprite)
{
    if (image != nullptr)
        image->SetSpritePath(sprite);
}

void ShowPriceArea(const GuiItemShip::PriceArea& area, const std::string& text, const Currency& currency)
{
    SetText(area.Price, text);
    SetIcon(area.PriceImage, GuiUtils::GetImage(currency));
}

// A null icon leaves the group's picture as it is; the fame bonus uses this, as it has no
// currency.
void ShowBonus(const GuiItemShip::BonusGroup& group, const std::string& value, const Sprite* icon)
{
    SetActive(group.Parent, true);
    SetText(group.Value, value);
    if (icon != nullptr)
        SetIcon(group.Icon, *icon);
}

void MapArea(const Engine::CloneMap& map, GuiItemShip::PriceArea& area)
{
    area.Parent = map.Map(area.Parent);
    area.Price = map.Map(area.Price);
    area.PriceImage = map.Map(area.PriceImage);
}

void MapGroup(const Engine::CloneMap& map, GuiItemShip::BonusGroup& group)
{
    group.Parent = map.Map(group.Parent);
    group.Value = map.Map(group.Value);
    group.Icon = map.Map(group.Icon);
}
} // namespace

void GuiItemShip::Init(ShipItem ship)
{
    GuiItem<ShipItem>::Init(ship);
    // Without an offer only the base item is told; the parts keep what they showed last.
    if (ship == nullptr)
        return;
    if (m_Parts.Picture != nullptr)
        m_Parts.Picture->Show(ship->Ship);
    if (m_Parts.ShipName != nullptr)
        m_Parts.ShipName->SetID(ship->Ship.NameID);
    // Premium means exclusive or with an original price: a ship that is not exclusive gets the
    // premium background at 50 and the plain one at 0. ShowPrice works out the same condition for
    // its areas, so the two have to change together.
    const bool premium = ship->Ship.IsExclusive || !ship->OriginalPrice.Amount().IsZero();
    SetActive(m_Parts.BackgroundExclusive, premium);
    SetActive(m_Parts.Background, !premium);
    ShowBonuses(*ship);
    ShowPrice(*ship);
}

void GuiItemShip::Deinit()
{
    GuiItem<ShipItem>::Deinit();
}

ShipSettings::ECategory GuiItemShip::ShipCategory() const
{
    const ShipItem ship = Item();
    return ship != nullptr && ship->Ship.Settings != nullptr ? ship->Ship.Settings->ShipCategory
                                                             : ShipSettings::ECategory::None;
}

Shared::SettingsID GuiItemShip::ShipID() const
{
    const ShipItem ship = Item();
    return ship != nullptr && ship->Ship.Settings != nullptr ? ship->Ship.Settings->ID : Shared::SettingsID();
}

// Works on the offer the card holds, so Init comes first. A card without an offer or with a price
// other than zero keeps its lock and tint, so a list can call this on its cards without sorting
// them.
void GuiItemShip::SetFreeShipAsLocked(bool locked)
{
    const ShipItem ship = Item();
    if (ship == nullptr || !ship->Price.Amount().IsZero())
        return;
    SetActive(m_Parts.FreeLockImage, locked);
    if (m_Parts.FreeImage != nullptr)
        m_Parts.FreeImage->SetColor(locked ? Engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : Engine::Color::White());
}

void GuiItemShip::HideShipBonus()
{
    for (const BonusGroup* group :
         {&m_Parts.ExclusiveMoney, &m_Parts.ExclusiveFame, &m_Parts.FreeMoney, &m_Parts.FreeFame})
        SetActive(group->Parent, false);
    SetActive(m_Parts.FreeMoneyGroupCaption, false);
}

void GuiItemShip::ShowTutorialHand(Engine::Transform& hand)
{
    hand.GetGameObject().SetActive(true);
    // The parent is set before the position, because a local position of zero counts from the new
    // parent.
    hand.SetParent(m_Parts.TutorialHandDummy, false);
    hand.SetLocalPosition(Engine::Vector3());
}

// Turns the ship's boosters into bonus lines. Money income and fame are shown and other types
// passed over. The exclusive and the free group get the same text, whichever background the card
// has. If two boosters share a type, the text of the later one stays.
void GuiItemShip::ShowBonuses(const ShipVariantWrapper& ship)
{
    // Hiding comes before the early return, so a ship without settings shows no bonuses.
    HideShipBonus();
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || ship.Ship.Settings == nullptr)
        return;
    for (const Shared::SettingsID& id : ship.Ship.Settings->ShipBoosters)
    {
        // An unset ID or one without booster settings is left out, and the remaining boosters
        // still count.
        const BoosterSettings* booster = id ? settings->Boosters->Get(id) : nullptr;
        if (booster == nullptr)
            continue;
        const std::string value = Booster::ValueString(booster, false, 0.0);
        if (booster->Type == BoosterType::MoneyIncome)
        {
            const Sprite icon = GuiUtils::GetImage(ship.BonusCurrency);
            ShowBonus(m_Parts.ExclusiveMoney, value, &icon);
            ShowBonus(m_Parts.FreeMoney, value, &icon);
            SetActive(m_Parts.FreeMoneyGroupCaption, true);
        }
        else if (booster->Type == BoosterType::Fame)
        {
            ShowBonus(m_Parts.ExclusiveFame, value, nullptr);
            ShowBonus(m_Parts.FreeFame, value, nullptr);
            SetActive(m_Parts.FreeMoneyGroupCaption, true);
        }
    }
}

void GuiItemShip::HideAllButtons()
{
    for (const PriceArea* area :
         {&m_Parts.BuyExclusive, &m_Parts.Shop, &m_Parts.Buy, &m_Parts.BuyExclusiveSale})
        SetActive(area->Parent, false);
    SetActive(m_Parts.FreeParent, false);
}

// Decides in a fixed order: the offer's hide flag, then free or owned, then the prices. With an
// original price of 100 and 2 ships available the owned area shows the count 2; with none
// available the price of 100 shows instead.
void GuiItemShip::ShowPrice(const ShipVariantWrapper& ship)
{
    const bool premium = ship.Ship.IsExclusive || !ship.OriginalPrice.Amount().IsZero();
    HideAllButtons();
    SetActive(m_Parts.OwnedExclusiveParent, false);
    if (ship.HideAllButtons)
        return;
    if (ship.OriginalPrice.Amount().IsZero() || ship.Ship.AvailableCount > 0)
    {
        SetActive(m_Parts.FreeParent, !premium);
        SetActive(m_Parts.OwnedExclusiveParent, premium);
        if (premium)
            SetText(m_Parts.OwnedCount,
                    GuiStringBuilder::Get(Shared::TextDatabase::Localize(ShipTextIds::OwnedCount),
                                          ship.Ship.AvailableCount, false));
        return;
    }
    // Both areas are filled with the original price, and DiscountInShop then picks which of them
    // is seen.
    ShowPriceArea(m_Parts.BuyExclusive, ship.OriginalPrice.Amount().ToString(), ship.OriginalPrice);
    ShowPriceArea(m_Parts.Shop, GuiStringBuilder::Get(ship.OriginalPrice), ship.OriginalPrice);
    SetActive(m_Parts.Shop.Parent, ship.DiscountInShop);
    SetActive(m_Parts.BuyExclusive.Parent, !ship.DiscountInShop);
    // Amounts are compared only within one currency type. A price of 80 against an original 100 of
    // the same type shows the sale area as well; equal amounts or different types leave it hidden.
    const bool sale =
        ship.Price.Type() == ship.OriginalPrice.Type() &&
        !LargeNumberExtensions::IsEqual(ship.Price.Amount(), ship.OriginalPrice.Amount(), PRICE_TOLERANCE);
    SetActive(m_Parts.BuyExclusiveSale.Parent, sale);
    if (sale)
        ShowPriceArea(m_Parts.BuyExclusiveSale, ship.Price.Amount().ToString(), ship.Price);
}

// The copy constructor takes over the pointers of the original card, so before this mapping a
// filled clone would write into the original's parts. A pointer added to Parts needs its mapping
// here too.
void GuiItemShip::OnCloned(const Engine::CloneMap& map)
{
    m_Parts.Button = map.Map(m_Parts.Button);
    m_Parts.Picture = map.Map(m_Parts.Picture);
    m_Parts.ShipName = map.Map(m_Parts.ShipName);
    m_Parts.Background = map.Map(m_Parts.Background);
    m_Parts.BackgroundExclusive = map.Map(m_Parts.BackgroundExclusive);
    m_Parts.TutorialHandDummy = map.Map(m_Parts.TutorialHandDummy);
    m_Parts.OwnedExclusiveParent = map.Map(m_Parts.OwnedExclusiveParent);
    m_Parts.OwnedCount = map.Map(m_Parts.OwnedCount);
    m_Parts.FreeParent = map.Map(m_Parts.FreeParent);
    m_Parts.FreeImage = map.Map(m_Parts.FreeImage);
    m_Parts.FreeLockImage = map.Map(m_Parts.FreeLockImage);
    m_Parts.FreeMoneyGroupCaption = map.Map(m_Parts.FreeMoneyGroupCaption);
    for (PriceArea* area : {&m_Parts.Shop, &m_Parts.Buy, &m_Parts.BuyExclusiveSale, &m_Parts.BuyExclusive})
        MapArea(map, *area);
    for (BonusGroup* group :
         {&m_Parts.ExclusiveMoney, &m_Parts.ExclusiveFame, &m_Parts.FreeMoney, &m_Parts.FreeFame})
        MapGroup(map, *group);
}

} // namespace Ostrel::Game
