/*
 * Computes a unit's level record by walking the upgrade and star rows from level 1, gathering the
 * factors as doubles and applying them to the initial values once at the end. For a dock, the
 * initial values are first scaled to its stage and then go through the same walk. Capacities come
 * last, because they are products of the finished times, output and worker count. Rows are looked
 * up by index, and a nullptr row is the normal sign that a curve has no further row. Nothing is
 * kept between calls.
 */
#include "Simulation/SimUtils.h"

#include "Shared/Log.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Ostrel::Game::Currency;

namespace
{

// Callers rely on the nullptr for indices just outside the rows, such as -1 for the row before the
// first. The pointer leads into the setup's own rows, so it is valid only as long as they are.
template <class Row>
const Row* RowAt(std::span<const Row> rows, int32_t index)
{
    return index >= 0 && size_t(index) < rows.size() ? &rows[size_t(index)] : nullptr;
}

// The running state of the level walk.
struct LevelWalk
{
    // Both factors start at 1, so a walk that takes no step leaves the initial values unchanged.
    double Value = 1;
    double Cost = 1;
    int32_t Workers = 0;
    // Counts only the stars whose reward is above 1; the others still move Star on.
    int32_t BigStars = 0;
    int32_t Upgrade = 0; // index of the current upgrade row
    int32_t Star = 0;    // index of the next star row
    int32_t Level = 1;   // the next level to account for

    void Multiply(double value, double cost)
    {
        Value *= value;
        Cost *= cost;
    }
};

// The last level of the run that starts at the walk's level and ends before (or at) boundary.
int32_t RunEnd(int32_t level, int32_t boundary)
{
    // With a boundary at 10, a run from level 4 ends at 9, so that level 10 gets a step of its
    // own; from level 10 itself the result is 10.
    return level <= boundary - 1 ? boundary - 1 : boundary;
}

// One step of the walk up to level L: a row start, a star level, or a run of ordinary levels.
void WalkStep(LevelWalk& walk, const ProductionSetup& setup, int32_t L, const UpgradeProgress& cur)
{
    const UpgradeProgress* next = SimUtils::GetUpgrade(setup, walk.Upgrade + 1);
    const StarBonus* star = SimUtils::GetStarBonus(setup, walk.Star);
    const int32_t j = walk.Level;
    // The last level this step covers if it turns out to be an ordinary run: the nearest of L, the
    // next row and the next star. From level 1 with a row at 10, a star at 25 and L = 30 it is 9.
    int32_t end = L;
    if (next != nullptr && L >= next->StartLevel)
        end = RunEnd(j, next->StartLevel);
    if (star != nullptr && L >= star->LevelToAchieve)
        end = std::min(RunEnd(j, star->LevelToAchieve), end);

    // Row starts and stars are recognised by equality, which works because a run stops one level
    // short of them.
    const bool rowStart = next != nullptr && j == next->StartLevel;
    if (rowStart)
    {
        // From the next step on this row is the current one; cur still refers to the row before
        // it.
        ++walk.Upgrade;
        walk.Multiply(next->ValueMult, next->CostMult);
    }
    const bool starLevel = star != nullptr && j == star->LevelToAchieve;
    if (starLevel)
    {
        // At a row start the new row's factor has just been applied, so the star adds only its
        // own. Inside a row the star level must also bring the row's ordinary factor, as no run
        // covers it.
        if (rowStart)
            walk.Multiply(star->ValueMult, star->CostMult);
        else
            walk.Multiply(star->ValueMult * cur.ValueMult, star->CostMult * cur.CostMult);
        ++walk.Star;
        walk.Workers += star->ExtraWorkers;
        if (star->StarsReward > 1)
            ++walk.BigStars;
    }
    if (!rowStart && !starLevel)
    {
        // The number of levels that take the row's factor. Level 1 is the unit's initial state and
        // takes none: levels 1 to 9 give 8, levels 11 to 20 give 10.
        const double runLength = (j == 1 ? 0 : 1) + end - j;
        walk.Multiply(std::pow(cur.ValueMult, runLength), std::pow(cur.CostMult, runLength));
        // Moves to the last level of the run; the increment below, shared by all kinds of step,
        // then passes it.
        walk.Level = end;
    }
    ++walk.Level;
}

// The star facts of the level the walk ended on.
void SetStarFacts(SimData& simData, const ProductionSetup& setup, const LevelWalk& walk, int32_t L)
{
    // walk.Star is the next star to reach, so the one before it is the last star passed. If none
    // was passed the index is -1 and the lookup gives nullptr.
    const StarBonus* last = SimUtils::GetStarBonus(setup, walk.Star - 1);
    if (last != nullptr && last->LevelToAchieve == L)
    {
        simData.StarReward = last->StarsReward;
        simData.StarTimer = last->StarsReward >= 2 ? last->Timer : 0.0;
        return;
    }
    // A reward of -1 marks a level that is not a star level.
    simData.StarReward = -1;
    simData.StarTimer = 0.0;
}

// The integer part of a non-negative double, saturated, NaN as 0.
int32_t SaturatingCount(double value, int32_t max)
{
    // Written as a negation because NaN fails every comparison. This test and the one against max
    // come before the cast, as converting NaN or an out-of-range double to int32_t is undefined.
    if (!(value > 0))
        return 0;
    return value >= double(max) ? max : int32_t(value);
}

// Compounds the row's factors over the given number of stages; 0 stages multiply by 1.
void MultiplyStage(ProductionInitValueDocks& values, const StageSetup& row, int32_t stages)
{
    values.ValuePerSec *= LargeNumber(std::pow(row.ValueMult, stages));
    values.Cost = values.Cost * LargeNumber(std::pow(row.CostMult, stages));
    values.BuildCost = values.BuildCost * LargeNumber(std::pow(row.BuildMultCost, stages));
}

// Must follow MultiplyStage, because the price is a share of the build cost already scaled to the
// stage.
void SetDebris(ProductionInitValueDocks& values, const StageSetup& row)
{
    values.ClearDebrisCost = values.BuildCost * LargeNumber(row.ClearDebrisMultCost);
    values.ClearDebrisTime = row.ClearDebrisTime;
}

} // namespace

void SimUtils::ComputeBasicSimData(SimData& simData, const ProductionSetup& setup, int32_t level,
                                   const ProductionInitValue& initVal)
{
    // The inner max keeps the upper bound from dropping below 0, since std::clamp needs ordered
    // bounds. At level 0 the loop below does not run and the initial values stand.
    const int32_t L = std::clamp(level, 0, std::max(0, setup.MaxLevel()));
    LevelWalk walk;
    if (setup.UpgradeProgress.empty() && L >= 1)
        Ostrel::Shared::Log::ErrorAlways(
            "SimUtils: a unit setup without upgrade rows keeps its initial values");
    for (int32_t steps = 0; walk.Level <= L && steps < MAX_LEVEL_WALK_STEPS; ++steps)
    {
        // Looked up again on each step, because the step before may have entered a new row.
        const UpgradeProgress* cur = GetUpgrade(setup, walk.Upgrade);
        if (cur == nullptr)
            break;
        WalkStep(walk, setup, L, *cur);
    }
    simData.ValuePerSec = initVal.ValuePerSec * LargeNumber(walk.Value);
    simData.NextLevelCost = initVal.Cost * LargeNumber(walk.Cost);
    // The level does not change the times; the stable adjusts its own after this call.
    simData.LoadTime = initVal.LoadTime;
    simData.TravelTime = initVal.TravelTime;
    simData.UnloadTime = initVal.UnloadTime;
    simData.Workers = initVal.Workers + walk.Workers;
    simData.ActiveStars = walk.BigStars;
    SetStarFacts(simData, setup, walk, L);
}

SimData SimUtils::ComputeProductionSimData(const ProductionSetup& setup, int32_t level)
{
    SimData data;
    ComputeBasicSimData(data, setup, level, *setup.InitValues);
    RecomputeProductionUnitCapacity(data);
    return data;
}

SimData SimUtils::ComputeStableSimData(const ProductionSetup& setup, int32_t level, int32_t activeDocks)
{
    SimData data;
    ComputeBasicSimData(data, setup, level, *setup.InitValues);
    // With 3 active docks, a travel time of 4 and an unload time of 10 become 12 and about 13.
    // Both must be set before the capacity, which is computed from them.
    data.TravelTime *= activeDocks;
    const double unload = data.UnloadTime;
    data.UnloadTime = unload + activeDocks * (unload * double(STABLE_UNLOAD_PER_DOCK));
    RecomputeStableCapacity(data);
    return data;
}

SimData SimUtils::ComputeDockSimData(const ProductionSetup& setup, int32_t level, int32_t stage)
{
    SimData data;
    // Turns the 0-based dock index into the 1-based stage that GetInitValues counts in.
    const std::optional<ProductionInitValueDocks> initValues = GetInitValues(setup, stage + 1);
    if (!initValues)
        Ostrel::Shared::Log::ErrorAlways("SimUtils: a dock setup without stage rows uses its initial values");
    // Refers to the local optional or to the setup's own values; both outlive the walk below.
    const ProductionInitValue& values =
        initValues ? static_cast<const ProductionInitValue&>(*initValues) : *setup.InitValues;
    ComputeBasicSimData(data, setup, level, values);
    RecomputeUnitCapacity(data);
    return data;
}

void SimUtils::RecomputeUnitCapacity(SimData& simData)
{
    // Times of 2, 3 and 5 seconds at 7 per second give 70 for the unit, and 35 each for two
    // workers.
    simData.TotalCapacity =
        LargeNumber(simData.TravelTime + simData.LoadTime + simData.UnloadTime) * simData.ValuePerSec;
    simData.PerWorkerCapacity = simData.TotalCapacity / LargeNumber(simData.Workers);
}

void SimUtils::RecomputeStableCapacity(SimData& simData)
{
    RecomputeStableCapacity(simData, Ostrel::Game::GenericSettingsAccess::Current());
}

void SimUtils::RecomputeStableCapacity(SimData& simData, const Ostrel::Game::GenericSettings& generic)
{
    // A waggon leaves every dispatchPeriod seconds and needs trip seconds for the round; the
    // waggons on the way at once are counted, the last one by the share of the trip it has left.
    static constexpr int32_t MAX_WAGGONS = 1000;
    const double dispatchPeriod =
        generic.TimeToDispatchNewWaggon + (generic.WaggonTravelTimeToLoad + simData.LoadTime);
    const double trip = (simData.TravelTime + simData.LoadTime) + simData.UnloadTime;
    // When the round is shorter than the dispatch period, one waggon is enough and the period, not
    // the trip, sets the pace.
    double waggons = 1;
    double tripTime = dispatchPeriod;
    if (!(trip < dispatchPeriod))
    {
        // The cap bounds the loop: a dispatch period of 0 with a positive trip gives an infinite
        // quotient, which becomes 1000 rounds.
        const int32_t rounds = SaturatingCount(std::ceil(trip / dispatchPeriod) + 0.01, MAX_WAGGONS);
        waggons = 0;
        double remaining = trip;
        for (int32_t i = 0; i < rounds; ++i)
        {
            // A trip of 25 with a period of 10 takes 3 rounds and adds 25/25, 15/25 and 5/25, so
            // 1.8 waggons are on the way.
            waggons += remaining / trip;
            remaining -= dispatchPeriod;
            // A remainder this small counts as a finished trip, so rounding leftovers add no
            // further share.
            if (remaining <= 0.0001)
                break;
        }
        tripTime = trip;
    }
    simData.TotalCapacity = LargeNumber(tripTime) * simData.ValuePerSec;
    simData.PerWorkerCapacity = simData.TotalCapacity / LargeNumber(waggons);
}

std::optional<ProductionInitValueDocks> SimUtils::GetInitValues(const ProductionSetup& setup, int32_t stage)
{
    ProductionInitValueDocks values(*setup.InitValues);
    if (stage <= 0)
        return values;
    if (setup.StageSetups.empty())
        return std::nullopt;
    // The build cost of stage 1 is the unlock cost; the stage factors compound from there.
    values.BuildCost = setup.InitValues->UnlockCost;
    int32_t start = 1;
    // Has no end condition: the last row has no following row, so the pass that reaches it
    // returns. The row at k exists because the rows are not empty and k advances only past a row
    // that has a successor. With rows starting at 1 and 4, stage 6 takes the first row's factors 3
    // times and the second's twice.
    for (int32_t k = 0;; ++k)
    {
        const StageSetup& row = *GetStageSetup(setup, k);
        const StageSetup* following = GetStageSetup(setup, k + 1);
        if (following != nullptr && stage >= following->StartStage)
        {
            MultiplyStage(values, row, following->StartStage - start);
            start = following->StartStage;
            continue;
        }
        const int32_t stages = stage - start;
        MultiplyStage(values, row, stages);
        values.BuildTime = row.BuildTime;
        const StageSetup* previous = GetStageSetup(setup, k - 1);
        // If the previous row covered just one stage, the first stage of this row takes its debris
        // values from that row. Stage 1 in the first row meets neither condition and keeps the
        // values it was constructed with.
        if (previous != nullptr && stages == 0 && previous->StartStage + 1 == stage)
            SetDebris(values, *previous);
        else if (stages > 0)
            SetDebris(values, row);
        return values;
    }
}

// Without stage rows the result stays default-constructed, and nothing is logged here.
ExtraDataDocks SimUtils::ComputeExtraDockData(const ProductionSetup& setup, int32_t stageZeroBased)
{
    ExtraDataDocks extra;
    if (const std::optional<ProductionInitValueDocks> values = GetInitValues(setup, stageZeroBased + 1))
    {
        extra.BuildCost = values->BuildCost;
        extra.ClearDebrisCost = values->ClearDebrisCost;
        extra.ClearDebrisTime = values->ClearDebrisTime;
    }
    return extra;
}

const UpgradeProgress* SimUtils::GetUpgrade(const ProductionSetup& setup, int32_t index)
{
    return RowAt(setup.UpgradeProgress, index);
}

const StarBonus* SimUtils::GetStarBonus(const ProductionSetup& setup, int32_t index)
{
    return RowAt(setup.StarBonus, index);
}

// Here stage is a 0-based row index, not a dock stage; one row can cover several stages.
const StageSetup* SimUtils::GetStageSetup(const ProductionSetup& setup, int32_t stage)
{
    return RowAt(setup.StageSetups, stage);
}

// Stops at the first big star in row order, so the star rows must ascend by level. With minor
// stars at 10 and 25 and a big one at 50, level 10 returns 50 and collects only 25.
int32_t SimUtils::NextBigStarLevel(const ProductionSetup& setup, int32_t level,
                                   std::vector<int32_t>* minorStarLevels)
{
    if (minorStarLevels != nullptr)
        minorStarLevels->clear();
    for (const StarBonus& star : setup.StarBonus)
    {
        if (star.LevelToAchieve <= level)
            continue;
        if (star.StarsReward > 1)
            return star.LevelToAchieve;
        if (minorStarLevels != nullptr)
            minorStarLevels->push_back(star.LevelToAchieve);
    }
    return -1;
}

// Goes through all rows and keeps the last match, which is the nearest big star when the rows
// ascend. A star exactly at level counts here, while NextBigStarLevel skips it.
int32_t SimUtils::PrevBigStarLevel(const ProductionSetup& setup, int32_t level)
{
    int32_t found = -1;
    for (const StarBonus& star : setup.StarBonus)
    {
        if (star.LevelToAchieve <= level && star.StarsReward > 1)
            found = star.LevelToAchieve;
    }
    return found;
}
