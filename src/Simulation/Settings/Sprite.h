#pragma once

#include <string>

namespace Ostrel::Game
{

// A picture named in settings: the resource path of its file under data/Art ("Art/Icons/Coin");
// empty for none. The presentation loads it when it draws it.
using Sprite = std::string;

} // namespace Ostrel::Game
