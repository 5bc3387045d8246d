#pragma once

#include "Features/Shop/ShopRules.h"

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

class BuyMissingCoalConfirmPopup;
class GuiIAPShopScreen;
class GuiPurchaseDonePopup;
class GuiShopItem;
class SpendGemConfirmPopup;

// The shop's screens, built in code: the shop with a container per category, its widgets (a small
// card per gem pack, three to a row; a wide card for every other kind) and the three popups
// around spending.
class ShopBuilders
{
public:
    static constexpr float GEM_CARD_WIDTH = 150.0f;
    static constexpr float GEM_CARD_HEIGHT = 206.0f;
    static constexpr float WIDE_CARD_HEIGHT = 158.0f;

    static GuiIAPShopScreen* BuildShopScreen(Engine::Transform& parent);
    static GuiShopItem* BuildItem(ShopItemKind kind, Engine::Transform& parent);
    static SpendGemConfirmPopup* BuildSpendGemConfirmPopup(Engine::Transform& parent);
    static BuyMissingCoalConfirmPopup* BuildMissingCoalConfirmPopup(Engine::Transform& parent);
    static GuiPurchaseDonePopup* BuildPurchaseDonePopup(Engine::Transform& parent);
};

} // namespace Ostrel::Game
