#pragma once

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

// The currency kinds.
enum class E_Currency : int32_t
{
    // Coins, the town currency of most towns.
    Soft = 0,
    // Gems, shared by all towns.
    Hard = 1,
    // No valid kind: the result of mixing kinds; as a shop price, a price in real money.
    Invalid = 2,
    // Coal, the town currency of the coal town.
    Coal = 3,
};

// The kind's name ("Soft", "Hard", "Invalid", "Coal"); the number for any other value.
std::string ToString(E_Currency currency);

} // namespace Ostrel::Game
