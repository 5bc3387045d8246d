/*
 * Turns an unlock share into the locked marker's ship count.
 */
#include "SceneUI/WorldMap/ExpeditionUIRules.h"

#include <algorithm>

namespace SceneUI
{

ExpeditionUIRules::LockedLabel ExpeditionUIRules::LockedLabelOf(float progress, int32_t needed)
{
    // Rounds down: 0.5 of 5 ships gives "2 / 5".
    const int32_t have = int32_t(std::clamp(progress, 0.0f, 1.0f) * float(needed));
    return {std::to_string(have) + " / " + std::to_string(needed), have >= needed};
}

} // namespace SceneUI
