/*
 * Supplies the behaviour of a host without a running game: incomes are zero, grants that need a
 * manager or a storage report false, and currency and prestige go straight to the installed user
 * data.
 */
#include "Simulation/Boosters/RewardHost.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameServices.h"

namespace Ostrel::Game
{

LargeNumber IRewardHost::PortProductionPerSec(const SimPort*) const
{
    return LargeNumber::ZERO;
}

LargeNumber IRewardHost::WorldProductionPerSec() const
{
    return LargeNumber::ZERO;
}

int32_t IRewardHost::PrestigeRank() const
{
    return 1;
}

IArtifactManager* IRewardHost::Artifacts() const
{
    return nullptr;
}

void IRewardHost::AddCurrency(const Currency& currency, std::string_view source)
{
    GameServices::User()->AddCurrency(currency, source);
}

bool IRewardHost::ApplyGlobalBooster(Booster&)
{
    // GeneralRewardHelper takes false as not granted and logs the reward as skipped.
    return false;
}

bool IRewardHost::AddBlueprint(const Shared::SettingsID&, int32_t)
{
    return false;
}

void IRewardHost::AddPrestige(int64_t value, std::string_view source)
{
    GameServices::User()->AddPrestige(value, source);
}

} // namespace Ostrel::Game
