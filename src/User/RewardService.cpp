/*
 * Passes reward calls on to GeneralReward and GeneralRewardHelper, handing over the service itself
 * as their IRewardHost. Through that host interface they can get incomes, prestige rank and
 * artifacts, and give boosters, blueprints and prestige back to the parts held in m_Parts. One
 * process-wide slot holds the service in use; it is filled on first request and swapped by Set.
 */
#include "User/RewardService.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStorage.h"
#include "User/User.h"

namespace Ostrel::Game
{
namespace
{
std::shared_ptr<IRewardService>& Slot()
{
    // A function-local static is built on the first call, whatever the initialisation order of
    // other globals. Current and Set share it through the returned reference.
    static std::shared_ptr<IRewardService> service;
    return service;
}
} // namespace

std::unique_ptr<GeneralReward> PlayerRewardService::Create(const GeneralRewardDefinition& definition,
                                                           SimPort* port)
{
    return GeneralReward::Create(definition, port, *this);
}

void PlayerRewardService::Claim(const RewardList& rewards, std::string_view source,
                                const CurrencyClaim& currencyClaim, SimPort* port)
{
    GeneralRewardHelper::Claim(&rewards, source, currencyClaim, port, *this);
}

void PlayerRewardService::Claim(GeneralReward& reward, std::string_view source,
                                const CurrencyClaim& currencyClaim, SimPort* port)
{
    GeneralRewardHelper::Claim(&reward, source, currencyClaim, port, *this);
}

// The const list fixes which rewards it holds, not the rewards themselves: they are reached
// through pointers, so they can still change in place.
void PlayerRewardService::Refresh(const RewardList& rewards, SimPort* port)
{
    GeneralRewardHelper::Refresh(rewards, port, *this);
}

void PlayerRewardService::Refresh(GeneralReward& reward, SimPort* port)
{
    GeneralRewardHelper::Refresh(&reward, port, *this);
}

void PlayerRewardService::RefreshAndApplyMultiplier(const RewardList& rewards, float multiplier,
                                                    SimPort* port)
{
    GeneralRewardHelper::RefreshAndApplyMultiplier(rewards, multiplier, port, *this);
}

void PlayerRewardService::ApplyAndRemoveEmbeddedBonus(RewardList& rewards, SimPort* port)
{
    GeneralRewardHelper::ApplyAndRemoveEmbeddedBonus(rewards, port, *this);
}

LargeNumber PlayerRewardService::PortProductionPerSec(const SimPort* port) const
{
    if (port == nullptr)
        return LargeNumber::ZERO;
    // A town whose docks do not work yet shows no income: dock 0's rate stands in.
    const LargeNumber income = port->GetTotalProductionPerSecNoBoosters();
    return income.IsZero() ? port->GetDock0ProductionPerSecNoBoosters() : income;
}

// Asks UserData statically, so the figure does not depend on m_Parts.Player, unlike the rank
// below.
LargeNumber PlayerRewardService::WorldProductionPerSec() const
{
    return UserData::GetTotalProductionPerSecNoBoosters();
}

int32_t PlayerRewardService::PrestigeRank() const
{
    const UserData* data = m_Parts.Player != nullptr ? m_Parts.Player->Get<UserData>() : nullptr;
    return data != nullptr ? data->PrestigeRank() : IRewardHost::PrestigeRank();
}

bool PlayerRewardService::ApplyGlobalBooster(::Booster& booster)
{
    if (m_Parts.Boosters == nullptr)
        return false;
    m_Parts.Boosters->ApplyGlobalBooster(booster);
    return true;
}

bool PlayerRewardService::AddBlueprint(const Shared::SettingsID& ship, int32_t count)
{
    UserStorage* storage = m_Parts.Player != nullptr ? m_Parts.Player->Get<UserStorage>() : nullptr;
    if (storage == nullptr)
        return false;
    storage->AddBlueprint(ship, count);
    return true;
}

void PlayerRewardService::AddPrestige(int64_t value, std::string_view source)
{
    // The base class books the gain first, so that the total read for the callback already
    // includes it.
    IRewardHost::AddPrestige(value, source);
    if (m_Parts.OnPrestigeChanged)
        m_Parts.OnPrestigeChanged(GameServices::User()->PlayerPrestige(), -1);
}

// The reference is good only while the service stays installed or is owned elsewhere, so fetch it
// again after a Set.
IRewardService& RewardService::Current()
{
    std::shared_ptr<IRewardService>& service = Slot();
    if (!service)
        service = std::make_shared<PlayerRewardService>();
    return *service;
}

void RewardService::Set(std::shared_ptr<IRewardService> service)
{
    Slot() = std::move(service);
}

// The result can be shorter than the input, so indexes need not match: of three definitions where
// the second makes nothing, the third's reward sits at index 1.
IRewardService::RewardList RewardService::CreateAll(const std::vector<GeneralRewardDefinition>& definitions,
                                                    SimPort* port)
{
    IRewardService::RewardList rewards;
    for (const GeneralRewardDefinition& definition : definitions)
    {
        if (std::unique_ptr<GeneralReward> reward = Current().Create(definition, port))
            rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace Ostrel::Game
