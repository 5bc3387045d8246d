#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The texts the world map and its markers write: the foundry's name under its pin and an open
// town's tier ("Tier {0}" with the tier + 1).
struct WorldMapTextIds
{
    static constexpr int32_t FoundryName = 10030006;
    static constexpr int32_t TownTier = 10030182;
};

} // namespace Ostrel::Game
