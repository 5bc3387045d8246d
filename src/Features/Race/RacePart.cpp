#include "Features/Race/RacePart.h"

#include "Features/Race/MiniGames.h"

namespace Ostrel::Game
{

std::unique_ptr<IMiniGames> RacePart::Make(std::unique_ptr<IRaceHost> host)
{
    return std::make_unique<MiniGames>(std::move(host));
}

} // namespace Ostrel::Game
