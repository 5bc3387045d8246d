#pragma once

#include <cstdint>
#include <string>

// The ids of a town's economic units. A town's id is its 1-based position in the game's list of
// ports shifted left by 12 bits (the first town is 4096); the production sets bit 9, the stable
// bit 8, and a dock puts its 1-based number in bits 0 to 7 (at most 255 docks). The layout is part
// of the save (unit boosters) and of the analytics data, so it must not change.
class SimIdHelper
{
public:
    static constexpr int32_t PORT_SHIFT = 12;
    static constexpr int32_t PRODUCTION_BIT = 1 << 9;
    static constexpr int32_t STABLE_BIT = 1 << 8;
    static constexpr int32_t DOCK_MASK = 0xFF;

    static int32_t GeneratePortID(int32_t portIndex) { return int32_t(uint32_t(portIndex) << PORT_SHIFT); }
    static int32_t GenerateProductionID(int32_t portIndex)
    {
        return GeneratePortID(portIndex) | PRODUCTION_BIT;
    }
    static int32_t GenerateStableID(int32_t portIndex) { return GeneratePortID(portIndex) | STABLE_BIT; }
    // dockIndex is the 1-based dock number.
    static int32_t GenerateDockID(int32_t portIndex, int32_t dockIndex)
    {
        return GeneratePortID(portIndex) + dockIndex;
    }

    // The town index (arithmetic shift).
    static int32_t PortIndex(int32_t id) { return id >> PORT_SHIFT; }
    static bool IsProduction(int32_t id) { return (id & PRODUCTION_BIT) != 0; }
    static bool IsStable(int32_t id) { return (id & STABLE_BIT) != 0; }
    static bool IsDock(int32_t id) { return (id & DOCK_MASK) != 0; }
    // For a dock, its 1-based number.
    static int32_t DockIndex(int32_t id) { return id & DOCK_MASK; }

    // "PRODUCTION", "STABLE", "DOCK.<number>" or "UNKNOWN.<id>", tested in that order. The text
    // does not name the town. It is also the analytics asset id of the unit.
    static std::string IDToString(int32_t id);
    // The analytics asset type of the unit: "PRODUCTION", "STABLE", "DOCK" or "UNKNOWN".
    static std::string AssetType(int32_t id);
};
