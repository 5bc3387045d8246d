#pragma once

#include "Simulation/Numbers/Currency.h"

#include <vector>

namespace Ostrel::Game
{

class IArtifact;

// One merge of three free artifacts of a rank into one artifact of the next rank, as the foundry's
// screens see it: prepared (sources, result and price drawn, not paid) or running (paid, its
// result waiting for its finish time). The artifact manager owns the operations and reuses them.
class ArtifactMergeOperation
{
public:
    virtual ~ArtifactMergeOperation() = default;

    // An invalidated operation is dropped (prepared ones go back to the manager's pool).
    bool IsInvalid() const { return m_IsInvalid; }

    // The artifacts the merge takes its first three pieces from.
    virtual const std::vector<IArtifact*>& OriginalArtifacts() const = 0;
    // The resulting artifact (not the player's until claimed); nullptr when none could be drawn.
    virtual IArtifact* Artifact() const = 0;
    virtual const Currency& Cost() const = 0;
    // The highest price the merge of this rank can cost.
    virtual const Currency& MaxCost() const = 0;
    virtual bool MergeInProgress() const = 0;
    // In progress and its time is over.
    virtual bool MergeCompleted() const = 0;
    // Seconds to the finish time: 0 while not in progress, negative once over.
    virtual double RemainingTime() const = 0;
    virtual double MaxDuration() const = 0;
    virtual void Invalidate() = 0;

protected:
    bool m_IsInvalid = false;
};

} // namespace Ostrel::Game
