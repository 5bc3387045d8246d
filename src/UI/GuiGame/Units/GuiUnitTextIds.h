#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// The text ids of the unit screens (data/Texts/Units.*.txt).
struct GuiUnitTextIds
{
    // "level / target level" ({0} the level, {1} the next big star's level or the maximum).
    static constexpr int32_t LevelFormat = 20100040;
    // Value rows.
    static constexpr int32_t DockIncome = 20100010;
    static constexpr int32_t DockCapacity = 20100026;
    static constexpr int32_t StableTransport = 20100014;
    static constexpr int32_t ProductionLoad = 20100020;
    static constexpr int32_t ProductionWorkerCapacity = 20100022;
    static constexpr int32_t ProductionPerSec = 20100023;
    static constexpr int32_t StablePerSec = 20100024;
    static constexpr int32_t StableWaggonCapacity = 20100025;
    // Captain card without a captain: available, then locked, by unit kind.
    static constexpr int32_t NoCaptainDock = 20100112;
    static constexpr int32_t NoCaptainProduction = 20100124;
    static constexpr int32_t NoCaptainStable = 20100126;
    static constexpr int32_t NoCaptainLockedDock = 20100110;
    static constexpr int32_t NoCaptainLockedProduction = 20100132;
    static constexpr int32_t NoCaptainLockedStable = 20100134;
    // "Unlocks at level {0}".
    static constexpr int32_t CaptainUnlocksAt = 20100147;

    // The screens' own captions.
    static constexpr int32_t Upgrade = 20202000;
    static constexpr int32_t Free = 20202001;
    static constexpr int32_t Enhance = 20202002;
    static constexpr int32_t MaxLevel = 20202003;
    static constexpr int32_t Hint = 20202004;
    static constexpr int32_t Captain = 20202005;
    static constexpr int32_t Repaint = 20202006;
    static constexpr int32_t ChangeShip = 20202007;
    static constexpr int32_t ExclusiveShip = 20202008;
    static constexpr int32_t Enhancing = 20202009;
    static constexpr int32_t ShipBonus = 20202010;
    static constexpr int32_t Sale = 20202011;
};

} // namespace Ostrel::Game
