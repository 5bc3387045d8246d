#pragma once

#include "Simulation/Units/SimStable.h"
#include "engine/Core/Vector3.h"

#include <cstdint>

namespace Ostrel::Game
{

// What the stable's panel shows of its waggons and how often: the "send" button while a waggon
// waits at the loading point and nobody drives the stable, its hint while the farm has cargo, the
// general boost button, each waggon's cargo bar and boost button by the waggon's phase, and the
// regular stream of cargo icons of loading and unloading waggons.
class StableRules
{
public:
    using Phase = SimStable::SimWaggonPhase;

    static constexpr float REFRESH_INTERVAL = 0.1f;
    static constexpr float CHECK_INTERVAL = 4.5f;
    // Seconds of unscaled time between two cargo icons at world time scale 1.
    static constexpr float ICON_INTERVAL = 0.15f;
    // An unloading waggon sends icons while this much of its phase is left, or for a whole phase
    // shorter than UNLOAD_SHORT_PHASE.
    static constexpr double UNLOAD_ICON_MIN_REMAINING = 0.2;
    static constexpr double UNLOAD_SHORT_PHASE = 0.35;
    // A loading waggon sends icons within LOAD_ICON_RECENT seconds of its last load while more than
    // LOAD_ICON_MIN_REMAINING of its phase is left.
    static constexpr float LOAD_ICON_RECENT = 0.2f;
    static constexpr double LOAD_ICON_MIN_REMAINING = 0.1;
    static constexpr size_t WAGGON_WIDGET_CAPACITY = 10;

    struct Buttons
    {
        bool Send = false;
        bool SendHint = false;
        bool Boost = false;
        bool operator==(const Buttons&) const = default;
    };

    static Buttons Evaluate(bool automated, bool manuallyActive, bool anyWaggonWaiting, bool anyCargoToLoad,
                            bool waggonLoading);
    // The general boost taps the loading waggon of a driven stable, else it sends the waggons.
    static bool BoostTapsCargo(bool automated, bool manuallyActive) { return automated || manuallyActive; }
    // A waggon's cargo bar shows from the loading point to the end of its unloading.
    static bool BarEnabled(Phase phase);
    // A waggon's boost button shows except at the loading point.
    static bool WaggonBoostVisible(Phase phase);
    // The world time scale softened as the icons follow it: unchanged within 0.9..1.1, beyond
    // that only 40 % of the change.
    static float ReducedTimeScale(float timeScale);
    // Seconds of unscaled time between two icons at this softened time scale.
    static float IconInterval(float reducedTimeScale);
    static bool UnloadIcon(Phase phase, double phaseRemaining, double phaseMax);
    static bool LoadIcon(Phase phase, float secondsSinceLastLoad, double phaseRemaining);
};

} // namespace Ostrel::Game
