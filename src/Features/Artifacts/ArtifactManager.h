#pragma once

#include "Features/Artifacts/Artifact.h"
#include "Features/Artifacts/ArtifactMerge.h"
#include "Simulation/Services/IArtifactManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Game
{

class DataArtifact;
class DataWorld;

// The game's artifacts, one manager for every town: the inventory of free stacks (at most one per
// type and rank), the weighted random draw of new artifacts (rewards, chests, the shop, the
// foundry's gift, gem-priced captains), registration into the inventory, assignment to a unit's
// captain slots and removal back, and a record in DataWorld.Artifacts for every artifact the player
// owns. Instance ids come from DataWorld.ArtifactInstanceId.
//
// The manager owns every artifact object it makes (for the whole run: a reward or an offer may
// keep pointing at an object a stack absorbed). Its records change in place; saving the world is
// the callers' request. Loading runs in two phases: GameInit (the free artifacts, once, before the
// towns start) and GameStart of each town (the artifacts on its units, after its captains). Main
// thread only.
class ArtifactManager final : public IArtifactManager
{
public:
    // The highest rank of any artifact.
    static constexpr int32_t MAX_ITEM_LEVEL = 6;
    // Capacity of the inventory and of the candidate list of a draw.
    static constexpr size_t CAPACITY = 100;
    // A candidate's weight: a production or stable type for a town, by whether the unit already
    // holds that type and rank; the same without a town; a dock type.
    static constexpr float WEIGHT_NEW = 0.4f;
    static constexpr float WEIGHT_HELD = 0.01f;
    static constexpr float WEIGHT_NO_TOWN = 0.2f;
    static constexpr float WEIGHT_DOCK = 0.9f;

    // The records must outlive the manager.
    explicit ArtifactManager(DataWorld& data);
    // The foundry's merges draw from the sources given.
    ArtifactManager(DataWorld& data, ArtifactMerge::Sources mergeSources);
    ~ArtifactManager() override;
    ArtifactManager(const ArtifactManager&) = delete;
    ArtifactManager& operator=(const ArtifactManager&) = delete;

    DataWorld& World() const { return m_DataWorld; }
    int32_t GenerateInstanceId() override;

    // The inventory emptied, then every free record loaded (two of the same type and rank fuse),
    // then the dead records (id below 0 or count below 1) deleted.
    void GameInit() override;
    // The town's records loaded onto its units, without saving; then the running merges.
    void GameStart(SimPort& port) override;

    ArtifactMergeOperation* PrepareMerge(std::span<IArtifact* const> originalItems) override
    {
        return m_Merge->PrepareMerge(originalItems);
    }
    bool CanMerge(const ArtifactMergeOperation* operation) const override
    {
        return m_Merge->CanMerge(operation);
    }
    bool DoMerge(ArtifactMergeOperation* operation, OnMergeStarted onFinished) override
    {
        return m_Merge->DoMerge(operation, std::move(onFinished));
    }
    std::span<ArtifactMergeOperation* const> MergeInProgress() const override
    {
        return m_Merge->MergeInProgressList();
    }
    void ClaimAllMergedItems(const std::vector<IArtifact*>* itemsToClaim) override
    {
        m_Merge->ClaimAllMergedItems(itemsToClaim);
    }
    bool FinishAnyMergeInProgress() override { return m_Merge->FinishAnyMergeInProgress(); }
    ArtifactMerge& Merge() { return *m_Merge; }
    // The artifact's fields and its booster's times into the record.
    static void CopyArtifact(const Artifact& source, DataArtifact& record);

    IArtifact* CreateArtifact(const Shared::SettingsID& artifactId, int32_t instanceId, int32_t count,
                              int32_t rank) override;
    // Ranks: minLevel below 0 is 0, else held to 0..6; maxLevel below 0 is the minimum, else held
    // to min..6. Candidates: every rank in range of every enabled type of the assignment (all types
    // for All), weighted; unique: one candidate per type (its first rank in range) whose rank is
    // drawn in [min, max], and a picked type leaves the draw. Up to count draws; a draw that hits
    // no candidate ends the run with nullptr (what was made stays in artifacts). Registered when
    // asked. The last artifact made, or nullptr.
    IArtifact* GenerateArtifacts(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                 int32_t count, bool unique, std::vector<IArtifact*>& artifacts,
                                 int32_t minLevel, int32_t maxLevel) override;
    IArtifact* GenerateArtifact(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                int32_t minLevel, int32_t maxLevel) override;

    IArtifact* RegisterNewArtifact(IArtifact* artifact) override;
    // Saves.
    bool Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot) override;
    // Refused (false, nothing changes) unless the artifact is registered, the unit has a captain,
    // 0 <= slot < its slot count and the unit holds no artifact of that type and rank. The slot's
    // artifact goes back first. A loaded artifact (free, outside the inventory) is placed itself.
    // Otherwise the piece placed is taken from the inventory's stack of the type and rank, whatever
    // object was given: the stack itself when it holds one piece, else a new artifact split off it
    // (new id, fresh booster; the stack's record keeps the new count); an object a stack absorbed,
    // or one on a unit, is never placed itself.
    bool Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot, bool saveData);
    // Reports.
    bool Remove(IArtifact* artifact, SimUnit& unit) override;
    // false for null; else off the unit with its booster and back into the inventory (a stack of
    // its type and rank absorbs it), saved.
    bool Remove(IArtifact* artifact, SimUnit& unit, bool report);
    // Every slot's artifact, in slot order, until a removal fails.
    void RemoveAll(SimUnit& unit) override;
    // The artifact's record (found by its id, else appended) takes its fields and its booster's
    // times; nothing for an artifact of no manager's.
    void SaveArtifact(IArtifact& artifact) override;
    void DestroyFreeArtifact(IArtifact& artifact) override;
    const std::vector<IArtifact*>& AvailableArtifacts() const override { return m_AvailableArtifacts; }

    // A candidate's weight in a draw: a farm or stable type WEIGHT_HELD when the town's unit holds
    // it at that rank, else WEIGHT_NEW, and WEIGHT_NO_TOWN without a town; a dock type
    // WEIGHT_DOCK; a type for every unit 0 (never drawn).
    static float CandidateWeight(const ArtifactSettings& settings, int32_t rank, const SimPort* port);

private:
    // One candidate of a draw: a type at a rank and its interval on the cumulative weight line.
    struct ArtifactInfo
    {
        const ArtifactSettings* Settings = nullptr;
        int32_t ArtifactLevel = 0;
        float ProbValMin = 0.0f;
        float ProbValMax = 0.0f;
    };

    // The artifact made by this manager behind the interface, or nullptr.
    Artifact* Own(IArtifact* artifact) const;
    // An artifact of the type and rank with a new booster of the rank's setup; nullptr when the
    // rank has no setup or the type's booster settings are missing.
    Artifact* Make(const ArtifactSettings& settings, int32_t id, int32_t rank, int32_t count);
    // Into the inventory, or into the stack of its type and rank; the object holding it after.
    Artifact* SetAsAvailable_AndSave(Artifact& artifact, bool isLoadingOperation);
    // The first inventory stack of the type and rank, or -1.
    int32_t GetIndex(const Artifact& artifact) const;
    // The candidates into m_Tmp; the total weight less 0.00001.
    float GenerateListOfArtifacts(SimPort* port, int32_t minLevel, int32_t maxLevel,
                                  AssignmentType assignment, bool unique);
    // One draw off the candidates (unique: the picked one leaves); -1 when nothing was hit.
    int32_t Draw(float& total, bool unique);
    IArtifact* GenerateInto(SimPort* port, bool registerArtifact, AssignmentType assignment, int32_t count,
                            bool unique, std::vector<IArtifact*>* artifacts, int32_t minLevel,
                            int32_t maxLevel);
    // The placed piece for Assign (see there), or nullptr to refuse.
    Artifact* PieceToPlace(Artifact& artifact, bool saveData);
    DataArtifact* FindRecord(int32_t id);
    // The stack's record takes its new count; the absorbed one's record, if any, is dead.
    void UpdateSaveDataAfterArtifactFuse(Artifact& stack, const Artifact& absorbed);
    void LoadArtifact(SimPort* port, const DataArtifact& record);
    SimUnit* UnitOf(SimPort& port, const DataArtifact& record) const;
    void DeleteDeadRecords();

    DataWorld& m_DataWorld;
    std::vector<IArtifact*> m_AvailableArtifacts;
    std::vector<ArtifactInfo> m_Tmp;
    std::vector<std::unique_ptr<Artifact>> m_Owned;
    std::unique_ptr<ArtifactMerge> m_Merge;
};

} // namespace Ostrel::Game
