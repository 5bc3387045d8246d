/*
 * Fills one value row per call, picked by index, from the four level records that
 * GuiUpgradeRows::Levels finds for the unit; without valid records, or for an index above 2, the
 * row stays as it came in.
 */
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"

#include "Simulation/SimData.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUpgradeRows.h"

namespace Ostrel::Game
{

void GuiUpgradeScreenStable::FillUpgradeValues(int32_t index, Upgrade& row)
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
        FillRow(row, GuiUnitTextIds::StablePerSec, GuiGame::FormatProductionPerSec(c.ValuePerSec),
                c.ValuePerSec, n.ValuePerSec);
        break;
    case 1:
    {
        using Rows = GuiUpgradeRows;
        // The unload rate is worked out for each of the four records first, so FakeBestValue
        // chooses between finished rates; the result is shown in the same per-second format as row
        // 0.
        const auto [current, next] = FakeBestValue(Rows::UnloadRate(c), Rows::UnloadRate(n),
                                                   Rows::UnloadRate(rc), Rows::UnloadRate(rn));
        FillRow(row, GuiUnitTextIds::StableTransport, GuiGame::FormatProductionPerSec(current), current,
                next);
        break;
    }
    case 2:
    {
        // A capacity is a plain amount, so it goes through Number and not the per-second format.
        const auto [current, next] = FakeBestValue(c.PerWorkerCapacity, n.PerWorkerCapacity,
                                                   rc.PerWorkerCapacity, rn.PerWorkerCapacity);
        FillRow(row, GuiUnitTextIds::StableWaggonCapacity, GuiUpgradeRows::Number(current), current, next);
        break;
    }
    default:
        break;
    }
}

} // namespace Ostrel::Game
