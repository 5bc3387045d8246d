#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Settings/ShipBuilder.h"

namespace Ostrel::Game
{

// One ship of a screen's list: a copy of the variant with the prices and flags the list shows.
class ShipVariantWrapper
{
public:
    ShipVariantWrapper(const ShipBuilder::ShipVariant& shipVariant, E_Currency bonusCurrency,
                       bool discountInShop)
        : Ship(shipVariant), BonusCurrency(bonusCurrency), DiscountInShop(discountInShop),
          Price(shipVariant.Price), OriginalPrice(shipVariant.Price)
    {
    }

    ShipBuilder::ShipVariant Ship;
    E_Currency BonusCurrency;
    bool DiscountInShop;
    Currency Price;
    Currency OriginalPrice;
    bool HideAllButtons = false;
};

} // namespace Ostrel::Game
