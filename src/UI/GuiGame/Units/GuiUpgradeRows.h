#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiStringBuilder.h"

#include <memory>
#include <string>

namespace Ostrel::Game
{

// What the upgrade screens' value rows compute from a unit's level records.
struct GuiUpgradeRows
{
    // The unit's four level records: current and next, boosted (C, N) and raw (RC, RN).
    struct Levels
    {
        explicit Levels(const SimUnit* unit)
        {
            if (unit == nullptr)
                return;
            const SimUnitData& data = unit->SimData();
            C = data.CurrentLevelData;
            N = data.NextLevelData;
            RC = data.RawCurrentLevelData;
            RN = data.RawNextLevelData;
        }
        bool Valid() const { return C && N && RC && RN; }

        std::shared_ptr<SimData> C;
        std::shared_ptr<SimData> N;
        std::shared_ptr<SimData> RC;
        std::shared_ptr<SimData> RN;
    };

    // A number's display text (decimals, no trailing zeros).
    static std::string Number(const LargeNumber& number)
    {
        return GuiStringBuilder::Get(number, true, false);
    }
    // The seconds of one work cycle: unload, load and travel, summed in that order.
    static LargeNumber CycleTime(const SimData& data)
    {
        return LargeNumber(data.UnloadTime + data.LoadTime + data.TravelTime);
    }
    // The cargo unloaded per second of unload time.
    static LargeNumber UnloadRate(const SimData& data)
    {
        return data.TotalCapacity / LargeNumber(data.UnloadTime);
    }
};

} // namespace Ostrel::Game
