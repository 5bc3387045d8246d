/*
 * Keeps the player's balances and prestige in memory. Additions and removals find their balance
 * through Slot, change it and log a Change; additions also feed the active town's statistics.
 * SetBalance and SetPlayerPrestige bypass both the log and the statistics.
 */
#include "Simulation/Services/UserBalances.h"

#include "Simulation/Services/GameServices.h"
#include "Simulation/Stats/Statistics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Ostrel::Game
{

bool UserBalances::HasEnough(const Currency& cost) const
{
    // A zero cost is affordable in any kind, even one without a balance, so this test comes before
    // Slot.
    if (cost.Amount().IsZero())
        return true;
    const LargeNumber* balance = Slot(cost.Type());
    return balance != nullptr && *balance >= cost.Amount();
}

void UserBalances::AddCurrency(const Currency& amount, std::string_view source)
{
    LargeNumber* balance = Slot(amount.Type());
    if (balance == nullptr)
        return;
    *balance += amount.Amount();
    Record({amount, std::string(source), false});
    ::Statistics& statistics = GameServices::ActiveTownStatistics();
    // Coal is logged but adds to neither total.
    if (amount.Type() == E_Currency::Soft)
        statistics.MoneyEarnd.Add(amount.Amount());
    else if (amount.Type() == E_Currency::Hard)
        statistics.GemsEarned.Add(amount.Amount().ToInteger());
}

void UserBalances::RemoveCurrency(const Currency& cost, std::string_view target)
{
    LargeNumber* balance = Slot(cost.Type());
    // A zero removal leaves no log entry, while a zero addition does.
    if (cost.Amount().IsZero() || balance == nullptr)
        return;
    *balance -= cost.Amount();
    Record({cost, std::string(target), true});
}

// A negative value changes nothing and gives 0. Otherwise the full value is returned even when the
// cap adds less: with the total 5 below the limit, 10 adds 5 and returns 10.
int64_t UserBalances::AddPrestige(int64_t value, std::string_view)
{
    if (value < 0)
        return 0;
    // The total stops at the largest value rather than wrapping around.
    m_PlayerPrestige += std::min(value, std::numeric_limits<int64_t>::max() - m_PlayerPrestige);
    return value;
}

void UserBalances::Record(Change change)
{
    if (m_Changes.size() >= MAX_CHANGES)
        m_Changes.pop_front();
    m_Changes.push_back(std::move(change));
}

LargeNumber UserBalances::Balance(E_Currency kind) const
{
    const LargeNumber* balance = Slot(kind);
    return balance != nullptr ? *balance : LargeNumber::ZERO;
}

void UserBalances::SetBalance(E_Currency kind, const LargeNumber& amount)
{
    if (LargeNumber* balance = Slot(kind))
        *balance = amount;
}

LargeNumber* UserBalances::Slot(E_Currency kind)
{
    // The cast is valid because this overload runs only on a non-const object; sharing the const
    // lookup keeps one mapping of kinds to balances.
    return const_cast<LargeNumber*>(std::as_const(*this).Slot(kind));
}

const LargeNumber* UserBalances::Slot(E_Currency kind) const
{
    switch (kind)
    {
    case E_Currency::Soft:
        return &m_Balances[0];
    case E_Currency::Hard:
        return &m_Balances[1];
    case E_Currency::Coal:
        return &m_Balances[2];
    case E_Currency::Invalid:
        break;
    }
    return nullptr;
}

} // namespace Ostrel::Game
