/*
 * Builds the mini-games behind IGamePart, so callers need not include MiniGames.h, and hands them
 * the host's ownership.
 */
#include "Features/Race/RacePart.h"

#include "Features/Race/MiniGames.h"

namespace Ostrel::Game
{

std::unique_ptr<IGamePart> RacePart::Make(const std::unique_ptr<User>& player,
                                          std::unique_ptr<IRaceHost> host)
{
    return std::make_unique<MiniGames>(player, std::move(host));
}

} // namespace Ostrel::Game
