#pragma once

#include "engine/Core/Vector3.h"

#include <cstdint>

namespace Ostrel::Game
{

// What the farm's panel shows of its workers and when it looks again: the "send the workers"
// button while they stand idle and sending is unlocked, the boost button with it or while they
// work once boosting is unlocked, and what a press of the boost button does.
class ProductionRules
{
public:
    // Seconds between two refreshes of the panel (the first runs when it is shown).
    static constexpr float REFRESH_INTERVAL = 0.1f;
    // Seconds between two low-production checks (after the first delay).
    static constexpr float CHECK_INTERVAL = 4.0f;
    // The upgrade hint's hand taps this point, under the upgrade button's middle.
    static constexpr Engine::Vector3 UPGRADE_HINT_OFFSET{50.0f, -55.0f, 0.0f};

    struct Buttons
    {
        bool Send = false;
        bool Boost = false;
        bool operator==(const Buttons&) const = default;
    };

    enum class BoostAction
    {
        // The idle workers start, as from the send button.
        StartWorkers,
        // The working farm gets a cargo tap.
        CargoTap,
    };

    static Buttons Evaluate(bool canBeManuallyActivated, bool workersIdle, bool sendUnlocked,
                            bool boostUnlocked);
    static BoostAction OnBoost(bool canBeManuallyActivated)
    {
        return canBeManuallyActivated ? BoostAction::StartWorkers : BoostAction::CargoTap;
    }
};

} // namespace Ostrel::Game
