#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <cstdint>
#include <memory>
#include <optional>

class Booster;

namespace Ostrel::Game
{
class DataObject;
class GeneralReward;
} // namespace Ostrel::Game

// The low-production offer of the production and the stable: a limited number of rewarded ads per
// local day, each of which lets the town apply the offer's booster to the unit. The booster is made
// once from the reward definition of the generic settings and is the same object for the unit's
// whole life (every use re-activates it). The daily count lives in the unit's saved record.
class LowProductionAdOffer
{
public:
    // The reward made from the definition (GeneralReward::Create, no town); the offer has a booster
    // only when that is a booster reward.
    explicit LowProductionAdOffer(const std::optional<Ostrel::Game::GeneralRewardDefinition>& reward);
    ~LowProductionAdOffer();
    LowProductionAdOffer(const LowProductionAdOffer&) = delete;
    LowProductionAdOffer& operator=(const LowProductionAdOffer&) = delete;

    // The offer's booster, or nullptr.
    Booster* GetBooster() const { return m_Booster; }
    // On a new local day (another day of the year or another year than lastUsed, by the system
    // clock) useCount starts again at 0. Then true while useCount is below the daily limit and the
    // booster exists and is not active.
    bool CanUse(int32_t& useCount, const Ostrel::Shared::DateTime& lastUsed) const;
    // Counts a use (lastUsed = local now, useCount + 1) and asks for a save, only when CanUse.
    void Activated(Ostrel::Game::DataObject& record, int32_t& useCount, Ostrel::Shared::DateTime& lastUsed);

private:
    std::unique_ptr<Ostrel::Game::GeneralReward> m_Reward;
    Booster* m_Booster = nullptr;
};
