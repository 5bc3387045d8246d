#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class GuiGameMain;
class IPurchaseServices;
class User;

// The shop's part of the game: the product catalogue over the store (IAPManager), the shop and the
// three popups around spending in the main GUI, bound to the player, and the spend flow's store
// and screens. The part (a row of the game's parts table) binds the catalogue to the loaded player
// at the set-up (the screens too when there is a main GUI), then hands the catalogue to the store,
// and unbinds them when it goes, before the player does.
class ShopPart
{
public:
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player);
    static void Install(GuiGameMain* main, User& user);
    static void Uninstall(GuiGameMain* main);
    // What the spend flow asks of the device, the store and the screens: connectivity, whether the
    // store is ready, the device's option to confirm gem spends, the shop's not-enough-gems offer
    // and the gem confirmation popup (a popup closed any other way than by confirming declines).
    static std::shared_ptr<IPurchaseServices> MakePurchaseServices();
};

} // namespace Ostrel::Game
