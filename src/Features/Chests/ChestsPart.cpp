#include "Features/Chests/ChestsPart.h"

#include "Features/Chests/ChestOpening.h"

namespace Ostrel::Game
{

bool ChestsPart::OpenChest(IPortHost& host, ChestVisual& chest, ::SimPort& port)
{
    return ChestOpening::Open(host, chest, port);
}

} // namespace Ostrel::Game
