#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/GenericSettings.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Ostrel::Game
{

class ArtifactManager;
class DataArtifact;
class DataWorld;

// The foundry's work: three free artifacts of a rank become one random artifact of the next rank,
// paid (normally in coal), ready after the rank's duration, at most MaxSlots at once. The running
// merges are kept in DataWorld.ArtifactsMerge (the result's record, its BoosterExpiration holding
// the finish time), rewritten whole after every change. Operations are pooled: preparing and
// starting merges allocates nothing in the usual case. The artifact manager owns one and forwards
// its merge operations here. Main thread only.
class ArtifactMerge
{
public:
    static constexpr size_t CAPACITY = 10;
    static constexpr size_t SOURCES = 3;
    // Shares of the random value below which the result serves a dock, else a production.
    static constexpr float DOCK_SHARE = 0.9f;
    static constexpr float PRODUCTION_SHARE = 0.95f;

    // The clock (UTC) and the uniform random value in [0, 1] the merges draw from.
    struct Sources
    {
        std::function<Shared::DateTime()> UtcNow;
        std::function<float()> Random;
        // The frame's UTC clock and the engine's seeded source.
        static Sources Defaults();
    };

    class Operation final : public ArtifactMergeOperation
    {
    public:
        explicit Operation(const ArtifactMerge& owner);

        const std::vector<IArtifact*>& OriginalArtifacts() const override { return m_OriginalArtifacts; }
        IArtifact* Artifact() const override { return m_Artifact; }
        const Currency& Cost() const override { return m_Cost; }
        const Currency& MaxCost() const override { return m_MaxCost; }
        bool MergeInProgress() const override { return m_MergeInProgress; }
        bool MergeCompleted() const override { return m_MergeInProgress && RemainingTime() <= 0.0; }
        double RemainingTime() const override;
        double MaxDuration() const override { return m_MaxDuration; }
        void Invalidate() override;

        Shared::DateTime MergeFinishTime() const { return m_MergeFinishTime; }
        void SetOriginalItems(std::span<IArtifact* const> originalArtifacts);
        void SetArtifact(IArtifact* artifact) { m_Artifact = artifact; }
        void SetCost(const Currency& cost, const Currency& maxCost);
        void SetMergeInProgress(bool inProgress, double maxDuration, Shared::DateTime finishTime);
        void ClearData();
        // ClearData, and valid again.
        void Clear();

    private:
        const ArtifactMerge& m_Owner;
        std::vector<IArtifact*> m_OriginalArtifacts;
        IArtifact* m_Artifact = nullptr;
        Currency m_Cost = Currency::Invalid();
        Currency m_MaxCost = Currency::Invalid();
        bool m_MergeInProgress = false;
        double m_MaxDuration = 0.0;
        Shared::DateTime m_MergeFinishTime;
    };

    // The records and the manager must outlive the merge.
    ArtifactMerge(DataWorld& data, ArtifactManager& manager, Sources sources = Sources::Defaults());
    ~ArtifactMerge();
    ArtifactMerge(const ArtifactMerge&) = delete;
    ArtifactMerge& operator=(const ArtifactMerge&) = delete;

    ArtifactMergeOperation* PrepareMerge(std::span<IArtifact* const> originalItems);
    bool CanMerge(const ArtifactMergeOperation* operation) const;
    bool DoMerge(ArtifactMergeOperation* operation, IArtifactManager::OnMergeStarted onFinished);
    std::span<ArtifactMergeOperation* const> MergeInProgressList() const
    {
        return m_OperationsInProgressPublic;
    }
    // Only completed merges are claimed (a running one is refused, logged).
    void ClaimAllMergedItems(const std::vector<IArtifact*>* itemsToClaim);
    // Every running merge's finish time becomes now less a second, saved at once.
    bool FinishAnyMergeInProgress();
    // The running merges rebuilt from the records.
    void GameStart();

    Shared::DateTime UtcNow() const { return m_Sources.UtcNow(); }
    // The merge setup: the settings', else the code defaults.
    static const GenericSettings::ItemMerge& Setup();
    // The row of a rank, clamped to the last; nullptr for a table without rows.
    static const GenericSettings::ItemMergeData* GetMergeData(int32_t rank);
    // Spare operations (for tests of the pooling).
    size_t CachedOperations() const { return m_OperationCache.size(); }

private:
    Operation* GetOperation();
    void ReturnOperation(Operation* operation);
    void CleanupPendingOperations();
    Operation* FindPending(const ArtifactMergeOperation* operation) const;
    void OnPurchased(Operation& prepared, const IArtifactManager::OnMergeStarted& onFinished);
    // Claims the running merge at index (registered, counted, dropped).
    void Claim(size_t index);
    void RebuildPublicList();
    void SaveOperations();
    void SaveOperation(const Operation& operation);
    void LoadOperation(const DataArtifact& artifactData);

    std::vector<ArtifactMergeOperation*> m_OperationsInProgressPublic;
    std::vector<Operation*> m_OperationsInProgress;
    std::vector<Operation*> m_PendingOperations;
    std::vector<Operation*> m_OperationCache;
    DataWorld& m_DataWorld;
    ArtifactManager& m_Manager;
    Sources m_Sources;
    // Every operation ever made (the lists above point into it).
    std::vector<std::unique_ptr<Operation>> m_Owned;
    // Saved merges that could not be loaded (unknown type or rank, no table): written back as
    // they were, so nothing the player paid for is lost.
    std::vector<DataArtifact> m_Unloaded;
};

} // namespace Ostrel::Game
