#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/GenericSettings.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

class ChestSpawnData;
class DataTown;
class GameUnlocks;
class IArtifactManager;

// What the chest manager reads of the world: the local wall clock its daily schedule runs on, a
// uniform random source, the unlock flags, the spawn report and the tutorial's golden artifact.
// This base is the running game's.
class ChestSources
{
public:
    // The tutorial's artifact is made by artifacts (null: none; it must outlive the sources).
    explicit ChestSources(IArtifactManager* artifacts = nullptr) : m_Artifacts(artifacts) {}
    virtual ~ChestSources() = default;
    virtual Shared::DateTime LocalNow();
    // Uniform in [0, 1].
    virtual float Value();
    // Uniform in [0, count).
    virtual int32_t Index(int32_t count);
    virtual const GameUnlocks& Unlocks();
    // The chest_spawn event: the rarity's name and the chest kind's settings id.
    virtual void ReportSpawn(std::string_view type, std::string_view id);
    // A new rank-1 dock artifact's reward (not registered), or null when none can be made.
    virtual std::unique_ptr<GeneralReward> TutorialArtifact();

private:
    IArtifactManager* m_Artifacts;
};

// A town's chests: one schedule per chest kind of the generic settings' PortChests, kept in local
// time and saved in the town's record; at most one waiting chest per kind; the contents drawn
// from the kind's reward definitions; the claim that grants them; unscheduled reward chests for
// the race and the shop. Main thread only.
class ChestManager final : public IChestManager
{
public:
    static constexpr float CHECK_INTERVAL = 1.0f;
    // The guaranteed first reward of a bronze tutorial chest: seconds of the town's income.
    static constexpr float TUTORIAL_PRODUCTION_SECONDS = 50.0f;

    ChestManager(DataTown& data, ::SimPort& port, std::unique_ptr<ChestSources> sources = nullptr);
    ~ChestManager() override;

    void GameStart() override;
    void GameUpdate(float deltaTime) override;
    void UnlockChest(ChestSettings::Rarity unlock, bool isTutorial) override;
    void ClaimChest(IChest& chest, CurrencyClaim currencyClaimCallback, ::SimPort& port) override;
    IChest* GenerateNewRewardChest(const ChestSettings& settings) override;
    const std::vector<IChest*>& AvailableChests() const override { return m_Available; }

    class Chest;
    // One chest kind's schedule.
    struct SpawnInfo
    {
        int32_t ActiveChests = 0;
        int32_t Spawned = 0;
        int32_t SpawnLimit = 0;
        const ChestSettings* Settings = nullptr;
        GenericSettings::PortChestsData SpawnSetup;
        Shared::DateTime NextSpawn;
        Shared::DateTime LastReset;
        bool Locked = false;
        bool IsTutorial = false;

        bool CanSpawn() const { return ActiveChests <= 0 && Spawned < SpawnLimit; }
    };
    const std::vector<SpawnInfo>& Schedule() const { return m_Schedule; }

private:
    void ScheduleNextSpawn(SpawnInfo& info, bool saveData);
    void Save(const SpawnInfo& info);
    void Load(SpawnInfo& info, const ChestSpawnData& record);
    bool LockedByFlags(const SpawnInfo& info);
    void Check(SpawnInfo& info, Shared::DateTime now);
    Chest& GenerateNewChest(SpawnInfo& info, bool saveData);
    std::unique_ptr<Chest> MakeChest(const ChestSettings& settings, bool isTutorial, bool isRewardChest);
    SpawnInfo* Find(const ChestSettings& settings);
    void Grant(Chest& chest, const CurrencyClaim& callback, ::SimPort& port);

    DataTown& m_Data;
    ::SimPort& m_Port;
    std::unique_ptr<ChestSources> m_Sources;
    std::vector<SpawnInfo> m_Schedule;
    std::vector<std::unique_ptr<Chest>> m_Owned;
    std::vector<IChest*> m_Available;
    int32_t m_IDFree = 1;
    float m_UpdateTimer = 0.0f;
};

// A chest of a ChestManager: its kind, its contents, and whether it is a reward chest.
class ChestManager::Chest final : public IChest
{
public:
    Chest(const ChestSettings& settings, int32_t id, bool isRewardChest,
          GeneralRewardHelper::RewardList rewards)
        : m_Settings(settings), m_ID(id), m_IsRewardChest(isRewardChest), m_Rewards(std::move(rewards))
    {
    }
    const ChestSettings& Settings() const override { return m_Settings; }
    int32_t ID() const override { return m_ID; }
    bool IsValid() const override { return m_Valid; }
    const GeneralRewardHelper::RewardList* Rewards() const override { return &m_Rewards; }
    void RefreshRewards(::SimPort& port, float multiplier) override;

    bool IsRewardChest() const { return m_IsRewardChest; }
    void Invalidate() { m_Valid = false; }

private:
    const ChestSettings& m_Settings;
    int32_t m_ID;
    bool m_IsRewardChest;
    bool m_Valid = true;
    GeneralRewardHelper::RewardList m_Rewards;
};

} // namespace Ostrel::Game
