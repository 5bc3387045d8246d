#pragma once

#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Utils/GamePart.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class IAPSettings;

namespace Ostrel::Game
{

class GuiGameMain;
class IPurchaseServices;
class User;

// The shop's part of the game: the product catalogue over the store (IAPManager), the shop and the
// three popups around spending in the main GUI, bound to the player, and the spend flow's store
// and screens. The part (a row of the game's parts table) binds the catalogue to the loaded player
// at the set-up (the screens too when there is a main GUI), then hands the catalogue to the store,
// and unbinds them when it goes, before the player does. The spend flow's services are installed
// when the root wakes and removed when the part goes.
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

    // A sale outside the shop screen (an offer popup): real money through the catalogue, a
    // game-currency price through the spend flow with the product's confirmation, both granted by
    // the shop's grant step with these rewards under that source in place of the product's own.
    // finished(true) once granted; finished(false), nothing granted, when the store refused, the
    // spend was declined or short, or there is no catalogue.
    static void Sell(const IAPSettings& product,
                     std::shared_ptr<const GeneralRewardHelper::RewardList> rewards, std::string source,
                     std::function<void(bool)> finished, GeneralRewardHelper::CurrencyClaim claim);
    static bool StoreAvailable();
    static std::string LocalizedPrice(std::string_view productID);
    // The purchase-done popup over the screen below.
    static void ShowPurchaseDone();
};

} // namespace Ostrel::Game
