// The first town's chests in the running game (the late-game first town, bench/RunningGame.h),
// beside the frames of GameBench.cpp in the same run:
//  - FirstTownFrameSevenChestsWaiting: the root's whole frame (headless, not drawn) with seven
//    chest kinds each holding one waiting chest, their models floating by the docks and the chest
//    buttons following them every frame; its peer is GameFrame, the same town without chests
//    (every kind locked, as a save that never met the chests' tutorial step has them);
//  - ChestPathFrame: the chest path's own per-frame steps in that town, the chest spawner's update
//    (its models checked against the town's chests and kept in their slots) and the buttons'
//    placement over the models, its peer FirstTownBareSimPortFrame;
//  - ChestManagerCheck: the manager's once-a-second check over those seven kinds (each has its
//    chest, so none spawns), beside FirstTownBareSimPortFrame: one check against one frame, so
//    at 30 frames a second its share of the game's time is a thirtieth of that ratio.
// The shipped port chests are three kinds: before the town is built, their chest settings are
// cloned into the registry and listed as port chests until there are seven, every kind spawning at
// once and up to many a day. Allocations are counted once warm.
#include "Features/Chests/ChestManager.h"
#include "Features/Chests/ChestSpawnerUI.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Town.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "bench/AllocationCounter.h"
#include "bench/Game/MeasureGameFrames.h"
#include "bench/RunningGame.h"
#include "bench/Screens/MeasureRounds.h"
#include "bench/SettingsClones.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::GenericSettings;

constexpr size_t CHEST_KINDS = 7;
constexpr int32_t MANY_A_DAY = 1000;
// The frames after the kinds are unlocked: each spawns at its next once-a-second check, its model
// sails in and settles.
constexpr int32_t SPAWN_FRAMES = 1200;

// The shipped port chests, then clones of them, seven kinds spawning at once.
void ListSevenPortChests()
{
    Bench::Clones<ChestSettings>().clear();
    GameSettings& settings = *GameSettings::Instance();
    std::vector<GenericSettings::PortChestsData>& listed = settings.Generic->PortChests;
    if (listed.empty())
        throw std::runtime_error("the settings list no port chest");
    const std::vector<GenericSettings::PortChestsData> shipped = listed;
    for (size_t n = listed.size(); n < CHEST_KINDS; ++n)
    {
        GenericSettings::PortChestsData entry = shipped[n % shipped.size()];
        const ChestSettings* pattern = settings.Chests->Get(entry.Chest);
        if (pattern == nullptr)
            throw std::runtime_error("the port chest " + entry.Chest.ToString() + " has no settings");
        entry.Chest = Bench::AddClone(*settings.Chests, *pattern, n).ID;
        listed.push_back(entry);
    }
    for (GenericSettings::PortChestsData& entry : listed)
    {
        entry.MaxChestsPerDay = MANY_A_DAY;
        entry.FirstSpawnCooldownInSec = 0.0;
        entry.FirstSpawnCooldownRandomAdd = 0.0;
    }
}

Ostrel::Game::ChestSpawnerUI* Buttons()
{
    auto* panel = Ostrel::Game::Game::Instance()->ActiveTown()->TutorialData_Internal().ChestSpawnerUI;
    return dynamic_cast<Ostrel::Game::ChestSpawnerUI*>(panel);
}

// The game with the seven kinds, each holding its chest; false, the benchmark skipped with why
// not, otherwise.
bool SevenChestsWaiting(benchmark::State& state, Bench::RunningGame& game)
{
    const auto skip = [&state](const std::string& why)
    {
        state.SkipWithError(why.c_str());
        return false;
    };
    for (ChestSettings::Rarity rarity : {ChestSettings::Rarity::FREE, ChestSettings::Rarity::BASIC,
                                         ChestSettings::Rarity::EPIC, ChestSettings::Rarity::LEGENDARY})
        game.Port().UnlockChest(rarity, false);
    for (int32_t i = 0; i < SPAWN_FRAMES; ++i)
        game.Frame();
    const Ostrel::Game::ChestSpawnerUI* buttons = Buttons();
    if (game.Port().AvailableChests().size() != CHEST_KINDS)
        return skip(std::to_string(game.Port().AvailableChests().size()) + " chests wait, not 7");
    if (buttons == nullptr || buttons->Buttons().size() != CHEST_KINDS)
        return skip("the chests have not a button each");
    return true;
}

void FirstTownFrameSevenChestsWaiting(benchmark::State& state)
{
    Bench::RunningGame game(0, Bench::RUNNING_WARM_FRAMES, ListSevenPortChests);
    if (!SevenChestsWaiting(state, game))
        return;
    Bench::Measure(state, game, [&] { game.Frame(); });
    state.counters["chests waiting"] = double(game.Port().AvailableChests().size());
    state.counters["chest buttons"] = double(Buttons()->Buttons().size());
}
BENCHMARK(FirstTownFrameSevenChestsWaiting)->Unit(benchmark::kMicrosecond);

void ChestPathFrame(benchmark::State& state)
{
    Bench::RunningGame game(0, Bench::RUNNING_WARM_FRAMES, ListSevenPortChests);
    if (!SevenChestsWaiting(state, game))
        return;
    const auto& town = Ostrel::Game::Game::Instance()->ActiveTown()->TutorialData_Internal();
    Ostrel::Game::ChestVisualSpawner& spawner = *town.ChestVisualSpawner;
    Ostrel::Game::ChestSpawnerUI& buttons = *Buttons();
    constexpr float FRAME = float(Bench::RUNNING_FRAME);
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        spawner.GameUpdate(FRAME, FRAME);
        buttons.GameUpdate(FRAME);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["chest models"] = double(spawner.ActiveChests().size());
}
BENCHMARK(ChestPathFrame)->Unit(benchmark::kMicrosecond);

void ChestManagerCheck(benchmark::State& state)
{
    Bench::RunningGame game(0, Bench::RUNNING_WARM_FRAMES, ListSevenPortChests);
    if (!SevenChestsWaiting(state, game))
        return;
    Ostrel::Game::IChestManager& manager = game.Port().ChestManager();
    // Each update a little over the interval runs exactly one check.
    constexpr float STEP = Ostrel::Game::ChestManager::CHECK_INTERVAL * 1.001f;
    Bench::MeasureRounds(
        state, [&] { manager.GameUpdate(STEP); }, "allocs/check");
    state.counters["chests waiting"] = double(game.Port().AvailableChests().size());
}
BENCHMARK(ChestManagerCheck)->Unit(benchmark::kMicrosecond);

} // namespace
