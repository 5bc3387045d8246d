/*
 * Stateless decisions that turn a stable's flags, waggon phases and times into what its panel
 * shows. The time scale passes through ReducedTimeScale first and its result goes to IconInterval.
 */
#include "SceneUI/Stable/StableRules.h"

namespace Ostrel::Game
{

StableRules::Buttons StableRules::Evaluate(bool automated, bool manuallyActive, bool anyWaggonWaiting,
                                           bool anyCargoToLoad, bool waggonLoading)
{
    // The hint needs the send button, while boost also stays for a loading waggon when send is
    // off.
    const bool send = !automated && !manuallyActive && anyWaggonWaiting;
    return {send, send && anyCargoToLoad, send || waggonLoading};
}

bool StableRules::BarEnabled(Phase phase)
{
    return phase == Phase::WaitingForLoading || phase == Phase::Loading || phase == Phase::MovingToDock ||
           phase == Phase::Unloading;
}

bool StableRules::WaggonBoostVisible(Phase phase)
{
    return phase != Phase::Loading && phase != Phase::WaitingForLoading;
}

float StableRules::ReducedTimeScale(float timeScale)
{
    // A scale of 2.0 gives 1.1 + 0.9 * 0.4 = 1.46, and 0.5 gives 0.9 - 0.4 * 0.4 = 0.74.
    if (timeScale > 1.1f)
        return 1.1f + (timeScale - 1.1f) * 0.4f;
    if (timeScale < 0.9f)
        return 0.9f - (0.9f - timeScale) * 0.4f;
    return timeScale;
}

float StableRules::IconInterval(float reducedTimeScale)
{
    // The test prevents a division by zero or a negative interval.
    return reducedTimeScale > 0.0f ? ICON_INTERVAL / reducedTimeScale : ICON_INTERVAL;
}

bool StableRules::UnloadIcon(Phase phase, double phaseRemaining, double phaseMax)
{
    return phase == Phase::Unloading &&
           (phaseRemaining >= UNLOAD_ICON_MIN_REMAINING || phaseMax < UNLOAD_SHORT_PHASE);
}

bool StableRules::LoadIcon(Phase phase, float secondsSinceLastLoad, double phaseRemaining)
{
    return secondsSinceLastLoad < LOAD_ICON_RECENT && phase == Phase::Loading &&
           phaseRemaining > LOAD_ICON_MIN_REMAINING;
}

} // namespace Ostrel::Game
