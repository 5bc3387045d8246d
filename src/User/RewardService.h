#pragma once

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Boosters/RewardHost.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class BoosterManager;
class SimPort;

namespace Ostrel::Game
{

class IArtifactManager;
class User;

// The reward model as every layer's screens and records reach it: making rewards from their
// definitions (GeneralReward::Create) and granting, refreshing and multiplying them
// (GeneralRewardHelper) over the running game's economy and player. Main thread only.
class IRewardService
{
public:
    using RewardList = GeneralRewardHelper::RewardList;
    using CurrencyClaim = GeneralRewardHelper::CurrencyClaim;

    virtual ~IRewardService() = default;

    // The reward of a definition; port is the town whose income sizes production coins (null for
    // none). Null when the definition sets no kind (or its object cannot be made).
    virtual std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition& definition,
                                                  SimPort* port) = 0;
    // Grants the rewards (GeneralRewardHelper::Claim); currencyClaim may be empty.
    virtual void Claim(const RewardList& rewards, std::string_view source, const CurrencyClaim& currencyClaim,
                       SimPort* port) = 0;
    virtual void Claim(GeneralReward& reward, std::string_view source, const CurrencyClaim& currencyClaim,
                       SimPort* port) = 0;
    // The production coins sized on the economy now.
    virtual void Refresh(const RewardList& rewards, SimPort* port) = 0;
    virtual void Refresh(GeneralReward& reward, SimPort* port) = 0;
    virtual void RefreshAndApplyMultiplier(const RewardList& rewards, float multiplier, SimPort* port) = 0;
    // The multiplier cards taken out, their product applied to the rest.
    virtual void ApplyAndRemoveEmbeddedBonus(RewardList& rewards, SimPort* port) = 0;
};

// The reward model over the running game: production coins sized on its towns' incomes, fame on
// the player's prestige rank, artifacts made by and granted into the game's artifact inventory,
// boosters run by its booster manager, blueprint parts kept in the player's storage, currency and
// prestige paid to the installed player balances (GameServices::User), the new prestige shown by
// the HUD. Each part may be missing (the service made before the game, or in tests): then no
// artifact is made or granted, no booster runs, no blueprint is kept (each logged), and fame
// scales from rank 1.
class PlayerRewardService : public IRewardService, public IRewardHost
{
public:
    // The player's prestige total after a gain, and the gain's text id (-1 for a reward's fame).
    using PrestigeShown = std::function<void(int64_t prestige, int32_t textId)>;

    struct Parts
    {
        // The save root whose data and storage are used; it must outlive the service.
        const User* Player = nullptr;
        IArtifactManager* Artifacts = nullptr;
        ::BoosterManager* Boosters = nullptr;
        PrestigeShown OnPrestigeChanged;
    };

    PlayerRewardService() = default;
    explicit PlayerRewardService(Parts parts) : m_Parts(std::move(parts)) {}

    std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition& definition, SimPort* port) override;
    void Claim(const RewardList& rewards, std::string_view source, const CurrencyClaim& currencyClaim,
               SimPort* port) override;
    void Claim(GeneralReward& reward, std::string_view source, const CurrencyClaim& currencyClaim,
               SimPort* port) override;
    void Refresh(const RewardList& rewards, SimPort* port) override;
    void Refresh(GeneralReward& reward, SimPort* port) override;
    void RefreshAndApplyMultiplier(const RewardList& rewards, float multiplier, SimPort* port) override;
    void ApplyAndRemoveEmbeddedBonus(RewardList& rewards, SimPort* port) override;

    LargeNumber PortProductionPerSec(const SimPort* port) const override;
    LargeNumber WorldProductionPerSec() const override;
    int32_t PrestigeRank() const override;
    IArtifactManager* Artifacts() const override { return m_Parts.Artifacts; }
    bool ApplyGlobalBooster(::Booster& booster) override;
    bool AddBlueprint(const Shared::SettingsID& ship, int32_t count) override;
    void AddPrestige(int64_t value, std::string_view source) override;

private:
    Parts m_Parts;
};

// The installed reward model.
class RewardService
{
public:
    // Never null: a PlayerRewardService without parts until one is set.
    static IRewardService& Current();
    // Null restores a new PlayerRewardService without parts.
    static void Set(std::shared_ptr<IRewardService> service);
    static void Reset() { Set(nullptr); }

    // Current().Create for each definition, in order, leaving out those that make none.
    static IRewardService::RewardList CreateAll(const std::vector<GeneralRewardDefinition>& definitions,
                                                SimPort* port);
};

} // namespace Ostrel::Game
