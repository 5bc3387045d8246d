#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel::Game
{

class IArtifact;

// The eight reward kinds. Each factory sets the card's picture and texts as the kind shows them.

// A multiplier card: the other rewards granted with it are multiplied by Value. Card: the generic
// settings' IconRewardMultiplier, no texts (-1).
class RewardMultiplier final : public GeneralReward
{
public:
    explicit RewardMultiplier(int32_t value);
    static std::unique_ptr<RewardMultiplier> Create(int32_t value)
    {
        return std::make_unique<RewardMultiplier>(value);
    }

    int32_t Value() const { return m_Value; }

private:
    int32_t m_Value;
};

// A fixed amount of one currency. Card: the currency's picture and name (by kind), no description.
class RewardCurrency : public GeneralReward
{
public:
    explicit RewardCurrency(const Ostrel::Game::Currency& currency);
    static std::unique_ptr<RewardCurrency> Create(const Ostrel::Game::Currency& currency)
    {
        return std::make_unique<RewardCurrency>(currency);
    }

    const Ostrel::Game::Currency& Currency() const { return m_Currency; }
    // A new amount of the same kind.
    void Set(const LargeNumber& amount);

private:
    Ostrel::Game::Currency m_Currency;
};

// Coins that stand for Multiplier seconds of an income, so that the amount can be computed again
// from the economy of a later moment.
class RewardCurrencyProduction : public RewardCurrency
{
public:
    float Multiplier() const { return m_Multiplier; }
    // A new amount (kind kept) and the seconds it stands for.
    void Set(const LargeNumber& amount, float multiplier);

protected:
    RewardCurrencyProduction(const LargeNumber& amount, E_Currency type, float multiplier);

private:
    float m_Multiplier;
};

// The factory and constructor of one income's kind.
template <typename Kind>
class RewardCurrencyIncome : public RewardCurrencyProduction
{
public:
    RewardCurrencyIncome(const LargeNumber& amount, E_Currency type, float multiplier = 1.0f)
        : RewardCurrencyProduction(amount, type, multiplier)
    {
    }
    static std::unique_ptr<Kind> Create(const LargeNumber& amount, E_Currency type, float multiplier)
    {
        return std::make_unique<Kind>(amount, type, multiplier);
    }
};

// Seconds of one town's boosterless income.
class RewardCurrencyPort final : public RewardCurrencyIncome<RewardCurrencyPort>
{
public:
    using RewardCurrencyIncome::RewardCurrencyIncome;
};

// Seconds of the best available town's boosterless income.
class RewardCurrencyWorld final : public RewardCurrencyIncome<RewardCurrencyWorld>
{
public:
    using RewardCurrencyIncome::RewardCurrencyIncome;
};

// A booster, made with the reward and inactive until granted, Count times. Card: the booster's
// picture, its localised name in Name (title id 0), its effect description.
class RewardBooster final : public GeneralReward
{
public:
    RewardBooster(std::unique_ptr<::Booster> booster, int32_t count = 1);
    ~RewardBooster() override;
    static std::unique_ptr<RewardBooster> Create(std::unique_ptr<::Booster> booster)
    {
        return std::make_unique<RewardBooster>(std::move(booster), 1);
    }

    // nullptr only for a reward made without one (it grants nothing).
    ::Booster* Booster() const { return m_Booster.get(); }
    const std::string& Name() const { return m_Name; }
    int32_t Count() const { return m_Count; }
    void SetCount(int32_t count) { m_Count = count; }

private:
    std::unique_ptr<::Booster> m_Booster;
    std::string m_Name;
    int32_t m_Count;
};

// An artifact generated with the reward: it has an instance id but joins the player's collection
// only when granted. The artifact inventory owns it. Card: the artifact's picture at its rank, its
// name, its booster's effect description.
class RewardArtifact final : public GeneralReward
{
public:
    explicit RewardArtifact(IArtifact* artifact);
    static std::unique_ptr<RewardArtifact> Create(IArtifact* artifact)
    {
        return std::make_unique<RewardArtifact>(artifact);
    }

    // nullptr only for a reward made without one (it grants nothing).
    IArtifact* Artifact() const { return m_Artifact; }
    // The artifact's own stack count (0 without an artifact).
    int32_t Count() const;
    // The artifact's count becomes count.
    void SetCount(int32_t count);
    // The highest rank (0-based) of the artifact's kind: one per booster setup; 0 without settings.
    int32_t MaxRank() const;

private:
    IArtifact* m_Artifact;
};

// Blueprint parts of a ship. Card: the ship's big picture, no texts (0).
class RewardBlueprint final : public GeneralReward
{
public:
    // The default ship of a blueprint definition without a ship.
    static constexpr std::string_view DEFAULT_SHIP = "Ship.001_Exc_001";

    RewardBlueprint(Shared::SettingsID blueprint, int32_t count);
    // The ship settings give the picture (none, logged, when they are missing).
    static std::unique_ptr<RewardBlueprint> Create(const Shared::SettingsID& blueprint, int32_t count)
    {
        return std::make_unique<RewardBlueprint>(blueprint, count);
    }

    const Shared::SettingsID& Blueprint() const { return m_Blueprint; }
    int32_t Count() const { return m_Count; }
    void SetCount(int32_t count) { m_Count = count; }

private:
    Shared::SettingsID m_Blueprint;
    int32_t m_Count;
};

// Fame (prestige): InternalValue is the authored fame, Value what the player gets and sees, scaled
// by the prestige rank at the time it was last set. Card: the generic settings' IconRewardFame,
// title 10041013, no description (-1).
class RewardFame final : public GeneralReward
{
public:
    static constexpr int32_t NAME_TEXT_ID = 10041013;

    RewardFame(int32_t value, int32_t prestigeRank);
    static std::unique_ptr<RewardFame> Create(int32_t value, int32_t prestigeRank)
    {
        return std::make_unique<RewardFame>(value, prestigeRank);
    }

    int32_t Value() const { return m_Value; }
    int32_t InternalValue() const { return m_InternalValue; }
    // A new authored value, scaled again.
    void Set(int32_t value, int32_t prestigeRank);

    // The rank clamped to 1..PrestigeRewardMaxRank gives f = (1 + rank / maxRank ×
    // (PrestigeRewardMaxRankMultiplier − 1)) × internalValue in single precision; the result is
    // the ceiling of f clamped to 1..1000, raised to the next multiple of 5.
    static int32_t RecomputePublicValue(int32_t internalValue, int32_t prestigeRank);

private:
    int32_t m_Value = 0;
    int32_t m_InternalValue = 0;
};

} // namespace Ostrel::Game
