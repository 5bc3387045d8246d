#pragma once

#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The plain player data: the three balances and the prestige total in memory, nothing saved, no
// analytics sent. GameServices holds one until the player-data layer installs the real data;
// tests set balances directly and read the log of balance changes, which keeps the latest
// MAX_CHANGES changes (oldest dropped) so that a long run does not grow it without end.
class UserBalances final : public IUserData
{
public:
    static constexpr size_t MAX_CHANGES = 1000;

    // One balance change, in the order they were made.
    struct Change
    {
        Currency Amount;
        // The source of an addition or the target of a removal.
        std::string Text;
        bool Removed = false;
    };

    bool HasEnough(const Currency& cost) const override;
    void AddCurrency(const Currency& amount, std::string_view source) override;
    void RemoveCurrency(const Currency& cost, std::string_view target) override;
    int64_t AddPrestige(int64_t value, std::string_view source) override;
    int64_t PlayerPrestige() const override { return m_PlayerPrestige; }

    // The balance of Soft, Hard or Coal; zero for any other kind.
    LargeNumber Balance(E_Currency kind) const;
    // Sets the balance of Soft, Hard or Coal; other kinds are ignored.
    void SetBalance(E_Currency kind, const LargeNumber& amount);
    void SetPlayerPrestige(int64_t prestige) { m_PlayerPrestige = prestige; }
    // The latest changes, oldest first.
    const std::deque<Change>& Changes() const { return m_Changes; }

private:
    // The stored balance of a kind, or nullptr for a kind without one.
    LargeNumber* Slot(E_Currency kind);
    const LargeNumber* Slot(E_Currency kind) const;

    std::array<LargeNumber, 3> m_Balances{}; // Soft, Hard, Coal
    int64_t m_PlayerPrestige = 0;
    void Record(Change change);

    std::deque<Change> m_Changes;
};

} // namespace Ostrel::Game
