#pragma once

#include "Simulation/ExtraDataDocks.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/SimData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Ostrel::Game
{
class GenericSettings;
}

// The economy's formulas: from a unit's setup and a level, the level record (output per second,
// price of the next level, workers, times, capacities, stars); the values of a dock stage; where
// the next and the previous big star lie. Stateless: every result is a new object.
//
// Output and price multiply along the upgrade curve level by level: a level where an upgrade row
// starts takes that row's factor (times a star's factor when a star is there too); a star level
// inside a row takes the star's factor times the row's; any other level above 1 the row's factor.
// Runs of ordinary levels cost one power each, so a level far up the curve costs steps in the
// number of rows, not of levels.
class SimUtils
{
public:
    // The level walk stops after this many steps whatever rows it is given (rows out of order
    // could otherwise walk forever).
    static constexpr int32_t MAX_LEVEL_WALK_STEPS = 10001;
    // The stable's extra unload time per active dock, as a share of its own unload time.
    static constexpr float STABLE_UNLOAD_PER_DOCK = 0.1f;

    // Fills simData from initVal and the rows of setup at level (clamped to 0 .. the setup's
    // maximum level). The capacities and CargoToMoneyRatio are left as they are. A setup
    // without upgrade rows cannot be walked: the initial values stay, with a logged error.
    static void ComputeBasicSimData(SimData& simData, const ProductionSetup& setup, int32_t level,
                                    const ProductionInitValue& initVal);
    static SimData ComputeProductionSimData(const ProductionSetup& setup, int32_t level);
    // Travel time times activeDocks, unload time plus a tenth of itself per active dock, then the
    // waggon capacity.
    static SimData ComputeStableSimData(const ProductionSetup& setup, int32_t level, int32_t activeDocks);
    // stage is the dock's 0-based index. A setup without stage rows falls back to its initial
    // values, with a logged error.
    static SimData ComputeDockSimData(const ProductionSetup& setup, int32_t level, int32_t stage);

    // Total capacity = (travel + load + unload) x value per second; per worker = total / workers.
    static void RecomputeUnitCapacity(SimData& simData);
    static void RecomputeProductionUnitCapacity(SimData& simData) { RecomputeUnitCapacity(simData); }
    // The stable's waggon capacity with the generic settings' dispatch and loading times.
    static void RecomputeStableCapacity(SimData& simData);
    static void RecomputeStableCapacity(SimData& simData, const Ostrel::Game::GenericSettings& generic);

    static const ProductionInitValue& GetInitValues(const ProductionSetup& setup)
    {
        return *setup.InitValues;
    }
    // The initial values of dock stage (1 = the first dock); none for stage >= 1 when the setup
    // has no stage rows.
    static std::optional<ProductionInitValueDocks> GetInitValues(const ProductionSetup& setup, int32_t stage);
    static ExtraDataDocks ComputeExtraDockData(const ProductionSetup& setup, int32_t stageZeroBased);

    // The row at index, or nullptr outside the rows.
    static const UpgradeProgress* GetUpgrade(const ProductionSetup& setup, int32_t index);
    static const StarBonus* GetStarBonus(const ProductionSetup& setup, int32_t index);
    static const StageSetup* GetStageSetup(const ProductionSetup& setup, int32_t stage);

    // The level of the first big star above level, -1 if none. When minorStarLevels is given it is
    // cleared and receives the minor star levels above level that lie before that big star (all
    // of them when there is none).
    static int32_t NextBigStarLevel(const ProductionSetup& setup, int32_t level,
                                    std::vector<int32_t>* minorStarLevels = nullptr);
    // The level of the last big star at or below level, -1 if none.
    static int32_t PrevBigStarLevel(const ProductionSetup& setup, int32_t level);
};
