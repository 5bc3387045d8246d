#pragma once

#include <cstdint>
#include <vector>

namespace SceneUI
{

// The state of the foundry's marker on the world map; derived from the stars at every start.
enum class FoundryUIState : int32_t
{
    StarLocked = 0,
    StarUnlocking = 1,
    Unlocked = 2,
};

// The rules of the foundry's marker, apart from any drawing: its first state and what its merge
// status shows.
class FoundryUIRules
{
public:
    static constexpr float MERGE_CHECK_STEP = 1.0f;

    // One merge slot as the marker sees it.
    struct Merge
    {
        bool HoldsArtifact = false;
        bool Completed = false;
    };
    struct MergeStatus
    {
        bool Running = false; // a merge is under way
        bool Badge = false;   // a merge is finished and waits
    };

    static FoundryUIState StartState(int32_t stars, int32_t unlockStars)
    {
        return stars < unlockStars ? FoundryUIState::StarLocked : FoundryUIState::Unlocked;
    }
    // Over the merges holding an artifact: running when one is not completed, the badge when one is.
    static MergeStatus StatusOf(const std::vector<Merge>& merges);
};

} // namespace SceneUI
