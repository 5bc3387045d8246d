/*
 * Decides from the farm's state and the unlocks which worker buttons show.
 */
#include "SceneUI/Production/ProductionRules.h"

namespace Ostrel::Game
{

ProductionRules::Buttons ProductionRules::Evaluate(bool canBeManuallyActivated, bool workersIdle,
                                                   bool sendUnlocked, bool boostUnlocked)
{
    const bool send = canBeManuallyActivated && sendUnlocked;
    // Boost follows send, so idle workers can bring up both even while boosting is locked.
    return {send, send || (!workersIdle && boostUnlocked)};
}

} // namespace Ostrel::Game
