/*
 * Fills one value row per call, picked by index, from the four level records that
 * GuiUpgradeRows::Levels finds for the unit; without valid records, or for an index above 2, the
 * row stays as it came in.
 */
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"

#include "Simulation/SimData.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUpgradeRows.h"

namespace Ostrel::Game
{

void GuiUpgradeScreenProduction::FillUpgradeValues(int32_t index, Upgrade& row)
{
    const GuiUpgradeRows::Levels levels(Unit());
    if (!levels.Valid())
        return;
    const SimData& c = *levels.C;
    const SimData& n = *levels.N;
    const SimData& rc = *levels.RC;
    const SimData& rn = *levels.RN;
    switch (index)
    {
    case 0:
        FillRow(row, GuiUnitTextIds::ProductionPerSec, GuiGame::FormatProductionPerSec(c.ValuePerSec),
                c.ValuePerSec, n.ValuePerSec);
        break;
    case 1:
    {
        // FakeBestValue gets the capacities of both record pairs, and its result feeds the text as
        // well as the compared numbers, so the two agree.
        const auto [current, next] = FakeBestValue(c.PerWorkerCapacity, n.PerWorkerCapacity,
                                                   rc.PerWorkerCapacity, rn.PerWorkerCapacity);
        FillRow(row, GuiUnitTextIds::ProductionWorkerCapacity, GuiUpgradeRows::Number(current), current,
                next);
        break;
    }
    case 2:
    {
        // The load is a rate from C or N times a cycle time from RC or RN: a rate of 5 and a cycle
        // time of 12 give 60.
        const LargeNumber current = c.ValuePerSec * GuiUpgradeRows::CycleTime(rc);
        const LargeNumber next = n.ValuePerSec * GuiUpgradeRows::CycleTime(rn);
        FillRow(row, GuiUnitTextIds::ProductionLoad, GuiUpgradeRows::Number(current), current, next);
        break;
    }
    default:
        break;
    }
}

} // namespace Ostrel::Game
