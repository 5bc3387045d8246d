// The offline earnings of a town: the time away measured when it is shown again, priced with the
// town's offline income per second, paid when claimed.
#include "Shared/Log.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/OfflineEarnings.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Port/UnitOutput.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>
#include <string>

using Ostrel::Game::Currency;
using Ostrel::Game::E_Currency;
using Ostrel::Game::GameServices;
using Ostrel::Game::GenericSettings;
using UnitOutput::RawValuePerSec;

namespace
{

const GenericSettings& Generic()
{
    return Ostrel::Game::GenericSettingsAccess::Current();
}

bool OfflineRewardUnlocked()
{
    return GameServices::Unlocks().OfflineRewardUnlocked();
}

} // namespace

void SimPort::GamePaused()
{
    // A time already set is kept, so repeated pauses do not move the start of the absence. The
    // offset puts a new one in the future: a pause at 12:00:00 stores 12:01:00, a return at
    // 12:00:40 measures -20 seconds and pays nothing, and a return at 12:11:00 measures 600.
    if (!OfflineEarnings::IsSet(m_DataTown->DeactivationTime))
        m_DataTown->DeactivationTime = CachedDateTime::UtcNow().AddSeconds(PAUSE_OFFSET_SECONDS);
}

void SimPort::GameUnpaused()
{
    // Runs the full activation although the pause made no OnDeactivate call, so the units can get
    // OnActivate twice in a row.
    OnActivate();
}

bool SimPort::MeasureOfflineTime()
{
    if (!OfflineRewardUnlocked())
    {
        m_OfflineTime = 0.0;
        m_OfflineTimeUncapped = 0.0;
        // Clearing the stored time keeps an absence from before the unlock from being paid once
        // the reward is unlocked.
        m_DataTown->DeactivationTime = ZERO_DATETIME;
        return false;
    }
    const GenericSettings& settings = Generic();
    const OfflineEarnings::Measurement measured =
        OfflineEarnings::Measure(m_DataTown->DeactivationTime, CachedDateTime::UtcNow(),
                                 settings.OfflineMoneyMinSeconds, settings.OfflineMoneyMaxSeconds());
    m_OfflineTimeUncapped = measured.Uncapped;
    // GamePaused writes only an unset time, so a too short absence has to be cleared here for the
    // next pause to start a fresh one. A longer absence keeps its start until it is claimed or the
    // town is left.
    if (measured.ClearDeactivation)
        m_DataTown->DeactivationTime = ZERO_DATETIME;
    // A later, smaller measurement must not shrink what already waits: with 3600 seconds waiting
    // and 600 measured after the clock went back, 3600 stay. The two are not added, since they may
    // cover the same absence.
    m_OfflineTime = std::max(m_OfflineTime, measured.Seconds);
    return true;
}

LargeNumber SimPort::OfflineBase(int32_t& countedDocks, int32_t& exclusiveShips, double& moneyBoostSum) const
{
    LargeNumber docks;
    countedDocks = 0;
    exclusiveShips = 0;
    moneyBoostSum = 0.0;
    for (const std::unique_ptr<SimDock>& dock : m_Docks)
    {
        // A dock that is rebuilding still earns offline. With no dock counted the sum is zero, and
        // so is the result.
        if (!dock->IsActiveOrRebuilding())
            continue;
        docks += RawValuePerSec(*dock);
        ++countedDocks;
        if (dock->ActiveShip().IsExclusive())
        {
            moneyBoostSum += dock->ActiveShip().ShipMoneyBoost();
            ++exclusiveShips;
        }
    }
    return UnitOutput::Smaller(UnitOutput::Smaller(RawValuePerSec(*m_Production), RawValuePerSec(*m_Stable)),
                               docks);
}

LargeNumber SimPort::GetTotalProductionPerSecNoBoosters(LargeNumber& exclusiveShipProduction,
                                                        LargeNumber& noSuperbonusProduction) const
{
    exclusiveShipProduction = LargeNumber();
    int32_t counted = 0;
    int32_t exclusive = 0;
    double boostSum = 0.0;
    LargeNumber base = OfflineBase(counted, exclusive, boostSum);
    if (exclusive > 0)
    {
        // With 4 counted docks, 2 of them exclusive, and a boost sum of 1.0 the factor is 0.25, so
        // a base of 100 gains 25. The share is added after the smallest output was taken, so the
        // total may exceed what the production or stable delivers.
        exclusiveShipProduction =
            base * LargeNumber(OfflineEarnings::ExclusiveShipFactor(counted, exclusive, boostSum));
        base += exclusiveShipProduction;
    }
    // Stored before the super bonus; the exclusive ships' share leaves the bonus out as well.
    noSuperbonusProduction = base;
    if (Ostrel::Game::SettingsContext::Current().OfflineMoneyBoosted())
        return base * LargeNumber(Generic().OfflineMoneySuperBonus);
    return base;
}

LargeNumber SimPort::WaitingOfflineMoney(LargeNumber& exclusiveShipProduction,
                                         LargeNumber& noSuperbonusProduction) const
{
    // If the first 7200 seconds counted at 0.5 and the rest at 0.1, 10800 seconds away would be
    // worth 3600 + 360 = 3960.
    const LargeNumber seconds(OfflineEarnings::EffectiveSeconds(m_OfflineTime, Generic()));
    const LargeNumber perSecond =
        GetTotalProductionPerSecNoBoosters(exclusiveShipProduction, noSuperbonusProduction);
    // The call above fills both shares per second; here they become amounts for the whole absence,
    // like the returned sum.
    exclusiveShipProduction *= seconds;
    noSuperbonusProduction *= seconds;
    return perSecond * seconds;
}

LargeNumber SimPort::WaitingOfflineMoney() const
{
    LargeNumber exclusive;
    LargeNumber noSuperbonus;
    return WaitingOfflineMoney(exclusive, noSuperbonus);
}

void SimPort::ClaimOfflineMoney(bool adsMultiplier, bool premiumMultiplier)
{
    const LargeNumber money = WaitingOfflineMoney();
    // Returns without touching the offline state, so the stored deactivation time survives a claim
    // that pays nothing.
    if (money.IsZero())
        return;
    const GenericSettings& settings = Generic();
    const LargeNumber amount =
        money * LargeNumber(OfflineEarnings::ClaimMultiplier(adsMultiplier, premiumMultiplier, settings));
    const std::string source(OfflineEarnings::ClaimSource(adsMultiplier, premiumMultiplier));
    switch (m_ProducedCurrency)
    {
    case E_Currency::Soft:
        // The record may have no statistics. The multiplied amount is counted, and only for this
        // currency.
        if (m_DataTown->Statistics != nullptr)
            m_DataTown->Statistics->OfflineMoney.Add(amount);
        GameServices::User()->AddCurrency(Currency::Soft(amount), source);
        break;
    case E_Currency::Coal:
        GameServices::User()->AddCurrency(Currency::Coal(amount), source);
        break;
    default:
        Ostrel::Shared::Log::ErrorAlways("SimPort: town " + std::to_string(m_ID) + " earns " +
                                         Ostrel::Game::ToString(m_ProducedCurrency) +
                                         ", which offline earnings cannot pay; the offline time is kept");
        return;
    }
    // Cleared only after the payment. The record's time must go too, or the next activation would
    // measure the same absence and offer it again.
    m_OfflineTime = 0.0;
    m_OfflineTimeUncapped = 0.0;
    m_DataTown->DeactivationTime = ZERO_DATETIME;
    m_DataTown->ForceSave();
}

bool SimPort::OfflineRewardReady(double& offlineTime) const
{
    offlineTime = 0.0;
    if (m_OfflineTime >= 1.0 || !OfflineRewardUnlocked())
        return true;
    if (!OfflineEarnings::IsSet(m_DataTown->DeactivationTime))
        return false;
    // Measured without changing the record or applying the cap. It is also set when the answer is
    // false: 300 seconds away with a minimum of 600 gives false and 300.
    offlineTime = OfflineEarnings::SecondsBetween(m_DataTown->DeactivationTime, CachedDateTime::UtcNow());
    return offlineTime >= Generic().OfflineMoneyMinSeconds;
}
