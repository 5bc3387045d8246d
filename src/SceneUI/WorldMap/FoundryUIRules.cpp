/*
 * Reduces the merge slots to two independent flags.
 */
#include "SceneUI/WorldMap/FoundryUIRules.h"

namespace SceneUI
{

FoundryUIRules::MergeStatus FoundryUIRules::StatusOf(const std::vector<Merge>& merges)
{
    MergeStatus status;
    for (const Merge& merge : merges)
    {
        if (!merge.HoldsArtifact)
            continue;
        // One completed and one unfinished merge set both flags; an empty list sets neither.
        status.Running = status.Running || !merge.Completed;
        status.Badge = status.Badge || merge.Completed;
    }
    return status;
}

} // namespace SceneUI
