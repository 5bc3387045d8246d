#pragma once

#include "Features/Offers/OffersHost.h"
#include "Utils/GamePart.h"

#include <memory>

namespace Ostrel::Game
{

class GuiGameMain;
class User;

// The offers' part of the game, one row of the game's parts table: the scheduler stepped every
// frame at the offers' step, the HUD's offer column in the action bar's offers slot and the four
// offer popups in the main GUI, over the player (read anew at every use, so a reloaded player is
// seen) and the root's offers host (the mini-games' quiet, the shop's sale).
class OffersPart
{
public:
    static std::unique_ptr<IGamePart> Make(const std::unique_ptr<User>& player,
                                           std::unique_ptr<IOffersHost> host);
};

} // namespace Ostrel::Game
