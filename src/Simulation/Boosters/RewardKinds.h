#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Ostrel::Game
{

// The reward kinds beside the multiplier and the booster, as the screens read them. The meta
// features' reward model makes them (GeneralReward::Create makes only the first two).

// An amount of one currency.
class RewardCurrency : public GeneralReward
{
public:
    explicit RewardCurrency(Ostrel::Game::Currency currency) : m_Currency(std::move(currency)) {}

    const Ostrel::Game::Currency& Currency() const { return m_Currency; }

private:
    Ostrel::Game::Currency m_Currency;
};

// Coins worth some seconds of one town's production.
class RewardCurrencyPort final : public RewardCurrency
{
public:
    using RewardCurrency::RewardCurrency;
};

// Coins worth some seconds of the whole world's production.
class RewardCurrencyWorld final : public RewardCurrency
{
public:
    using RewardCurrency::RewardCurrency;
};

// An artifact (not owned: the artifact inventory or the reward's maker keeps it) and how many.
class RewardArtifact final : public GeneralReward
{
public:
    RewardArtifact(IArtifact* artifact, int32_t count) : m_Artifact(artifact), m_Count(count) {}

    IArtifact* Artifact() const { return m_Artifact; }
    int32_t Count() const { return m_Count; }
    // The highest rank (0-based) of the artifact's kind: one rank per booster setup; 0 without
    // settings.
    int32_t MaxRank() const
    {
        const ArtifactSettings* settings = m_Artifact != nullptr ? m_Artifact->Settings() : nullptr;
        return settings != nullptr ? std::max(0, static_cast<int32_t>(settings->BoosterSetups.size()) - 1)
                                   : 0;
    }

private:
    IArtifact* m_Artifact;
    int32_t m_Count;
};

// Parts of a ship's blueprint.
class RewardBlueprint final : public GeneralReward
{
public:
    RewardBlueprint(Shared::SettingsID blueprint, int32_t count)
        : m_Blueprint(std::move(blueprint)), m_Count(count)
    {
    }

    const Shared::SettingsID& Blueprint() const { return m_Blueprint; }
    int32_t Count() const { return m_Count; }

private:
    Shared::SettingsID m_Blueprint;
    int32_t m_Count;
};

// Prestige (fame) points.
class RewardFame final : public GeneralReward
{
public:
    explicit RewardFame(int32_t value) : m_Value(value) {}

    int32_t Value() const { return m_Value; }

private:
    int32_t m_Value;
};

} // namespace Ostrel::Game
