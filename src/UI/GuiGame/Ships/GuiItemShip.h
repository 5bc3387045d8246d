#pragma once

#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipVariantWrapper.h"
#include "UI/GuiGame/GuiItem.h"

namespace Engine
{
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiShipPicture;

// A ship offer as a list shows it; the list owns the wrappers and keeps them until it is filled again.
using ShipItem = const ShipVariantWrapper*;

// The ship card of the ship lists: the ship's picture and name, a plain or a premium background,
// the ship's income and fame bonuses, and one price area: free, owned (with the count), the price
// in the shop, the exclusive price (with a sale price beside it) or the plain buy price.
class GuiItemShip : public GuiItem<ShipItem>
{
public:
    // A price area: its object, the amount's text and the currency's picture.
    struct PriceArea
    {
        Engine::GameObject* Parent = nullptr;
        Shared::LocalizedText* Price = nullptr;
        Engine::Image* PriceImage = nullptr;
    };
    // A bonus group: its object, the value's text and (money only) the currency's picture.
    struct BonusGroup
    {
        Engine::GameObject* Parent = nullptr;
        Shared::LocalizedText* Value = nullptr;
        Engine::Image* Icon = nullptr;
    };
    struct Parts
    {
        GuiButton* Button = nullptr;
        GuiShipPicture* Picture = nullptr;
        Shared::LocalizedText* ShipName = nullptr;
        Engine::GameObject* Background = nullptr;
        Engine::GameObject* BackgroundExclusive = nullptr;
        Engine::Transform* TutorialHandDummy = nullptr;
        Engine::GameObject* OwnedExclusiveParent = nullptr;
        Shared::LocalizedText* OwnedCount = nullptr;
        Engine::GameObject* FreeParent = nullptr;
        Engine::Image* FreeImage = nullptr;
        Engine::GameObject* FreeLockImage = nullptr;
        PriceArea Shop;
        PriceArea Buy;
        PriceArea BuyExclusiveSale;
        PriceArea BuyExclusive;
        BonusGroup ExclusiveMoney;
        BonusGroup ExclusiveFame;
        Engine::GameObject* FreeMoneyGroupCaption = nullptr;
        BonusGroup FreeMoney;
        BonusGroup FreeFame;
    };

    explicit GuiItemShip(Parts parts) : m_Parts(parts) {}
    GuiItemShip(const GuiItemShip& other) : GuiItem<ShipItem>(other), m_Parts(other.m_Parts) {}

    GuiButton* Button() const override { return m_Parts.Button; }
    // Fills the card from the offer.
    void Init(ShipItem ship) override;
    void Deinit() override;

    // The offer's size class and kind (None / absent without an offer).
    ShipSettings::ECategory ShipCategory() const;
    Shared::SettingsID ShipID() const;
    // For a free offer only: the lock shows and the free picture turns grey while locked.
    void SetFreeShipAsLocked(bool locked);
    // Hides the five bonus groups.
    void HideShipBonus();
    // Shows the hand on this card, at its anchor.
    void ShowTutorialHand(Engine::Transform& hand);

    const Parts& GetParts() const { return m_Parts; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowBonuses(const ShipVariantWrapper& ship);
    void ShowPrice(const ShipVariantWrapper& ship);
    void HideAllButtons();

    Parts m_Parts;
};

} // namespace Ostrel::Game
