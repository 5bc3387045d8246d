/*
 * Answers the questions about the global tunables that need more than reading a field: bonus rows,
 * league rewards, the offline cap, the gem price of time, and currency pictures and names. The
 * league rewards and the offline cap also depend on the loaded save, read from the current
 * SettingsContext at each call.
 */
#include "Simulation/Settings/GenericSettings.h"

#include "Simulation/Settings/SettingsContext.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

int32_t GenericSettings::ExpeditionsData::GetBonusRewardsCount(int32_t exclusiveShips) const
{
    // Relies on the ascending order made by OnEnable: with rows at 2 and 5 ships, 4 ships skip the
    // 5 and take the row at 2.
    for (auto row = ExclusiveShipsBonuses.rbegin(); row != ExclusiveShipsBonuses.rend(); ++row)
    {
        if (row->ExclusiveShips <= exclusiveShips)
            return row->BonusRewards;
    }
    return 0;
}

const std::vector<Currency>& GenericSettings::LeagueSetup::GetRewards() const
{
    return SettingsContext::Current().CreatedInVersion() >= NEW_REWARDS_VERSION ? RewardsNew : Rewards;
}

void GenericSettings::OnEnable()
{
    std::sort(Expeditions.ExclusiveShipsBonuses.begin(), Expeditions.ExclusiveShipsBonuses.end(),
              [](const ExpeditionsData::Bonus& a, const ExpeditionsData::Bonus& b)
              { return a.ExclusiveShips < b.ExclusiveShips; });
}

double GenericSettings::OfflineMoneyMaxSeconds() const
{
    const ISettingsContext& context = SettingsContext::Current();
    const double seconds = context.CreatedInVersion() < OfflineMoneyMaxSecondsNewVersion
                               ? OfflineMoneyMaxSecondsOld
                               : OfflineMoneyMaxSecondsNew;
    return context.OfflineMoneyBoosted() ? seconds * OfflineTimeSuperBonus : seconds;
}

Currency GenericSettings::SecondsToHardCurrency(double seconds) const
{
    // The part of the wait up to the first limit. With the defaults, 900 seconds cost 600 / 180 =
    // 3.33 gems here, nothing in the middle tier and 300 / 120 = 2.5 in the last, 5.83 in all, so
    // 6 gems.
    const double first =
        m_SecsPerHardCurrency_1_TimeLimit > seconds ? seconds : m_SecsPerHardCurrency_1_TimeLimit;
    double gems = first / m_SecsPerHardCurrency_1;
    const double middle = m_SecsPerHardCurrency_2_TimeLimit > seconds
                              ? seconds - first
                              : m_SecsPerHardCurrency_2_TimeLimit - m_SecsPerHardCurrency_1_TimeLimit;
    // The middle tier is empty when the wait ends within the first one or when both limits are
    // equal, as they are by default.
    if (middle > 0.0)
        gems += middle / m_SecsPer1HardCurrency_2;
    if (seconds - m_SecsPerHardCurrency_2_TimeLimit > 0.0)
        gems += (seconds - m_SecsPerHardCurrency_2_TimeLimit) / m_SecsPer1HardCurrency_3;
    // The minimum is applied before rounding, so even a wait of 0 seconds costs 1 gem.
    if (gems < 1.0)
        gems = 1.0;
    // The default floating-point environment rounds halves to the even neighbour.
    return Currency::Hard(LargeNumber(std::nearbyint(gems)));
}

Sprite GenericSettings::CurrencyImage(E_Currency type) const
{
    switch (type)
    {
    case E_Currency::Soft:
        return m_SoftCurrency;
    case E_Currency::Hard:
        return m_HardCurrency;
    case E_Currency::Coal:
        return m_CoalCurrency;
    default:
        return {};
    }
}

int32_t GenericSettings::CurrencyName(E_Currency type) const
{
    switch (type)
    {
    case E_Currency::Soft:
        return m_SoftCurrencyName;
    case E_Currency::Hard:
        return m_HardCurrencyName;
    case E_Currency::Coal:
        return m_CoalCurrencyName;
    default:
        return -1;
    }
}

} // namespace Ostrel::Game
