#pragma once

#include <cstdint>
#include <memory>

class Booster;
class SimPort;

namespace Ostrel::Game
{

class GeneralRewardDefinition;

// A reward made from its designer definition, as far as the economy makes rewards: a multiplier
// or a booster. The meta features add the other kinds (currency, production, artifacts,
// blueprints, fame).
class GeneralReward
{
public:
    virtual ~GeneralReward() = default;

    // The first matching kind wins: a positive Multiplier gives a RewardMultiplier; else a Booster
    // id that has a value gives a RewardBooster (count 1) with a new, not yet activated booster of
    // those settings (nullptr, logged, when the id names no booster settings); any other
    // definition gives nullptr here. A null definition throws NullReferenceException.
    static std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition* definition, SimPort* port);
};

class RewardMultiplier final : public GeneralReward
{
public:
    explicit RewardMultiplier(int32_t multiplier) : m_Multiplier(multiplier) {}

    int32_t Multiplier() const { return m_Multiplier; }

private:
    int32_t m_Multiplier;
};

// A booster reward: one booster object for the reward's whole life, applied count times.
class RewardBooster final : public GeneralReward
{
public:
    RewardBooster(std::unique_ptr<::Booster> booster, int32_t count);
    ~RewardBooster() override;

    ::Booster& Booster() const { return *m_Booster; }
    int32_t Count() const { return m_Count; }

private:
    std::unique_ptr<::Booster> m_Booster;
    int32_t m_Count;
};

} // namespace Ostrel::Game
