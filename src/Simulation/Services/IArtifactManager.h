#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Services/ArtifactMergeOperation.h"
#include "Simulation/Services/Equipment.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{

// The game's artifact inventory, shared by all towns. The artifacts feature implements it
// (ArtifactManager); BasicArtifactManager is the plain one of tests of the economy. It saves
// through the persisted records. The manager owns every artifact it makes; callers hold them by
// pointer.
class IArtifactManager
{
public:
    virtual ~IArtifactManager() = default;

    // Once at the game's init, after the towns were built: the saved free artifacts into the
    // inventory, invalid saved records removed. Nothing for a manager without saved artifacts.
    virtual void GameInit() {}

    // Every artifact of the unit back to the inventory, saved.
    virtual void RemoveAll(SimUnit& unit) = 0;
    // Makes up to count random artifacts for the assignment with ranks in [minLevel, maxLevel]
    // (each kind at most once when unique), appends them to artifacts and registers them when
    // asked; returns the last one made, or nullptr. The manager owns what it makes.
    virtual IArtifact* GenerateArtifacts(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                         int32_t count, bool unique, std::vector<IArtifact*>& artifacts,
                                         int32_t minLevel, int32_t maxLevel) = 0;
    // GenerateArtifacts of one artifact, not unique, with no output list.
    virtual IArtifact* GenerateArtifact(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                        int32_t minLevel, int32_t maxLevel) = 0;
    // An unregistered artifact of that type and rank with count pieces; a negative instanceId
    // takes a new one. nullptr (logged) when the type or the rank does not exist.
    virtual IArtifact* CreateArtifact(const Shared::SettingsID& artifactId, int32_t instanceId, int32_t count,
                                      int32_t rank) = 0;
    // Takes the next free artifact instance id.
    virtual int32_t GenerateInstanceId() = 0;
    // Consumes one piece of the inventory's stack of the artifact's type and rank (nothing without
    // such a stack).
    virtual void DestroyFreeArtifact(IArtifact& artifact) = 0;
    // Puts an unregistered artifact into the inventory and returns it, or the stack of the same
    // kind and rank that absorbed it; a registered one is returned unchanged.
    virtual IArtifact* RegisterNewArtifact(IArtifact* artifact) = 0;
    // With a registered artifact, a unit with a captain, a slot below its slot count and no
    // artifact of that kind on the unit: stores it in the slot with its booster, saves and
    // answers true; otherwise changes nothing and answers false.
    virtual bool Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot) = 0;
    // false for nullptr; else the artifact off the unit with its booster, back into the inventory,
    // saved, true.
    virtual bool Remove(IArtifact* artifact, SimUnit& unit) = 0;
    // Restores the town's saved artifacts onto its units, without saving.
    virtual void GameStart(SimPort& port) = 0;
    // Writes the artifact, with its booster's expiration and cooldown, into its persisted record.
    virtual void SaveArtifact(IArtifact& artifact) = 0;
    // The unassigned artifacts.
    virtual const std::vector<IArtifact*>& AvailableArtifacts() const = 0;

    // The foundry's merges. A manager without a foundry prepares nothing, starts nothing and has
    // nothing running.
    using OnMergeStarted = std::function<void(bool started, ArtifactMergeOperation* operation)>;
    // A merge of the first three of the items (all of one rank) with a drawn result and price, not
    // paid; nullptr for fewer than three items.
    virtual ArtifactMergeOperation* PrepareMerge(std::span<IArtifact* const> /*originalItems*/)
    {
        return nullptr;
    }
    // A free merge slot, three sources and a result.
    virtual bool CanMerge(const ArtifactMergeOperation* /*operation*/) const { return false; }
    // Pays the price and, on success, consumes the three sources and starts the merge; whether the
    // purchase was started. onFinished gets the running merge, or false and nullptr.
    virtual bool DoMerge(ArtifactMergeOperation* /*operation*/, OnMergeStarted /*onFinished*/)
    {
        return false;
    }
    // The running merges.
    virtual std::span<ArtifactMergeOperation* const> MergeInProgress() const { return {}; }
    // The completed merges whose results are among the items are claimed into the inventory;
    // nullptr claims every completed merge. Saved.
    virtual void ClaimAllMergedItems(const std::vector<IArtifact*>* /*itemsToClaim*/) {}
    // Every running merge completes now; saved.
    virtual bool FinishAnyMergeInProgress() { return true; }
};

} // namespace Ostrel::Game
