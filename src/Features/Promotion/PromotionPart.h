#pragma once

#include "Utils/GamePart.h"

#include <cstdint>
#include <functional>
#include <memory>

class ShipSettings;

namespace Ostrel::Shared
{
class SettingsID;
}

namespace Ostrel::Game
{

class GuiGame;
class GuiGameMain;
class Town;

// What the promotion screen reaches of the root: showing a town's port.
class IPromotionHost
{
public:
    virtual ~IPromotionHost() = default;
    // Shows the port of the town; false when it did not.
    virtual bool ShowPort(const Shared::SettingsID& town) = 0;
};

// The town promotion's part of the game: the promotion screen and the exclusive ship gift popup in
// the main GUI. The root installs it before the main GUI's game-init with its host (which must
// outlive the part) and opens the screens through it from the promotion marker and the ship
// choice screen.
class PromotionPart
{
public:
    using GiftClaimed = std::function<void(ShipSettings& gift, int32_t blueprintCount)>;

    static void Install(GuiGameMain& main, IPromotionHost& host);
    static void Uninstall(GuiGameMain& main);
    // The row of the game's parts table: installed at the set-up with the host it keeps.
    static std::unique_ptr<IGamePart> Make(std::unique_ptr<IPromotionHost> host);

    // The promotion screen for the town, over what is shown; false when it did not open.
    static bool OpenPromotion(Town& town);
    // The gift popup; false (claimed not called) when it did not open.
    static bool PresentShipGift(GuiGame& gui, ShipSettings& gift, int32_t forcedName, GiftClaimed claimed);
};

} // namespace Ostrel::Game
