#pragma once

#include "Simulation/Numbers/Currency.h"

#include <cstdint>
#include <string_view>

namespace Ostrel::Game
{

// The player's balances as the economy sees them: the part of the player data that the spend
// flow, the unit upgrades, the rewards and the unlock flags call. The player-data layer implements
// it and installs its object in GameServices once the save is loaded; UserBalances is the plain
// implementation used until then and by tests.
class IUserData
{
public:
    virtual ~IUserData() = default;

    // True for a zero amount; otherwise true when the balance of the same kind (Soft, Hard or
    // Coal) is at least the amount; false for any other kind. Changes nothing.
    virtual bool HasEnough(const Currency& cost) const = 0;
    // Adds the amount to the balance of its kind (other kinds are ignored) and counts it in the
    // shown town's statistics: coins in MoneyEarnd, gems in GemsEarned. source names where it
    // came from ("" for none).
    virtual void AddCurrency(const Currency& amount, std::string_view source) = 0;
    // A zero amount does nothing; otherwise subtracts the amount from the balance of its kind
    // without a sufficiency test. target names what was bought ("Upgrade:DOCK.3").
    virtual void RemoveCurrency(const Currency& cost, std::string_view target) = 0;
    // Adds prestige (fame) to the player's total and returns the value added; a negative value is
    // ignored and gives 0. source names where it came from; it is not kept.
    virtual int64_t AddPrestige(int64_t value, std::string_view source) = 0;
    // The player's prestige (fame) total.
    virtual int64_t PlayerPrestige() const = 0;
};

} // namespace Ostrel::Game
