#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <memory>
#include <string_view>
#include <vector>

class SimPort;

namespace Ostrel::Game
{

// How the player data makes rewards from their definitions and grants them (the reward model of
// the meta features: GeneralReward.Create and GeneralRewardHelper.Claim). The meta features install
// the real one (RewardService::Set); BasicRewardService stands in until then. Main thread only.
class IRewardService
{
public:
    using RewardList = std::vector<std::unique_ptr<GeneralReward>>;

    virtual ~IRewardService() = default;

    // The reward of a definition; port is the town whose production scales it (null for none).
    // Null when the definition makes no reward.
    virtual std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition& definition,
                                                  SimPort* port) = 0;
    // Grants the rewards in list order, each earning named by source.
    virtual void Claim(const RewardList& rewards, std::string_view source, SimPort* port) = 0;
};

// A reward the economy does not model yet: it keeps its definition so that granting it later
// loses nothing.
class DefinedReward final : public GeneralReward
{
public:
    explicit DefinedReward(const GeneralRewardDefinition& definition) : m_Definition(definition) {}

    const GeneralRewardDefinition& Definition() const { return m_Definition; }

private:
    GeneralRewardDefinition m_Definition;
};

// The stand-in reward model: multipliers and boosters as the economy makes them
// (GeneralReward::Create), every other definition with a currency amount, fame or blueprint parts
// as a DefinedReward. Granting adds currency (with the source; a RewardCurrency's amount too) and
// fame to the installed player data (GameServices::User); what it cannot grant yet (boosters, blueprints,
// artifacts, production amounts, multipliers) is logged, not dropped silently.
class BasicRewardService final : public IRewardService
{
public:
    std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition& definition, SimPort* port) override;
    void Claim(const RewardList& rewards, std::string_view source, SimPort* port) override;
};

// The installed reward model.
class RewardService
{
public:
    // Never null: a BasicRewardService until one is set.
    static IRewardService& Current();
    // Null restores a new BasicRewardService.
    static void Set(std::shared_ptr<IRewardService> service);
    static void Reset() { Set(nullptr); }

    // Current().Create for each definition, in order, leaving out those that make none.
    static IRewardService::RewardList CreateAll(const std::vector<GeneralRewardDefinition>& definitions,
                                                SimPort* port);
};

} // namespace Ostrel::Game
