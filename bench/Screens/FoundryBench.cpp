// The captain screen's lists and the foundry over the running game (the late-game first town,
// bench/RunningGame.h), each round beside BM_PopupOpenClose of this program:
//  - BM_CaptainListOpen: dock 1's captain list opened (the list built, weighed, sorted and shown as
//    cards) and closed again, without a frame between (BM_PopupOpenClose runs a GUI frame after
//    each open and each close);
//  - BM_ArtifactListOpen: the artifact list of dock 1's first slot the same way, over an inventory
//    of one stack of every type and rank;
//  - BM_MergeScreenRefresh: one re-draw of the open foundry over the same inventory (buckets,
//    shuffle, a new preparation, the widgets).
// Reported per round: the allocations, and the list's length.
#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Features/Captains/CaptainPart.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int32_t kWarmFrames = 120;

// One stack of every artifact type at every rank it has.
int32_t FillInventory()
{
    Ostrel::Game::IArtifactManager& artifacts = *Ostrel::Game::Game::Instance()->ArtifactManager();
    for (const ArtifactSettings* type : Ostrel::Game::GameSettings::Instance()->Artifacts->GetAllOf(true))
    {
        for (int32_t rank = 0; rank < int32_t(type->BoosterSetups.size()); ++rank)
            artifacts.RegisterNewArtifact(artifacts.CreateArtifact(type->ID, -1, 1, rank));
    }
    return int32_t(artifacts.AvailableArtifacts().size());
}

template <class Round>
void Measure(benchmark::State& state, Round&& round)
{
    round();
    const int64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        round();
    state.counters["allocs/round"] = benchmark::Counter(double(Bench::AllocationCount() - allocations),
                                                        benchmark::Counter::kAvgIterations);
}

// The captain screen of dock 1 opened on its captain list (clickOnCaptain) or its first slot's
// artifacts, then closed with the list.
void OpenAndClose(Bench::RunningGame& game, bool captains, int64_t& length)
{
    Ostrel::Game::GuiGameMain& main = *Ostrel::Game::GuiGameMain::Instance();
    SimPort& port = game.Port();
    Ostrel::Game::CaptainPart::OpenHireCaptain(main, port, *port.Docks()[0], nullptr, captains, 0);
    if (auto* list = dynamic_cast<Ostrel::Game::GuiScrollListScreen*>(main.Top()))
        length = int64_t(captains ? list->CaptainHandler()->ActiveItems().size()
                                  : list->ArtifactHandler()->ActiveItems().size());
    main.CloseAll();
}

void BM_CaptainListOpen(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames);
    int64_t length = 0;
    Measure(state, [&] { OpenAndClose(game, true, length); });
    state.counters["captains"] = double(length);
}

void BM_ArtifactListOpen(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames);
    state.counters["stacks"] = double(FillInventory());
    int64_t length = 0;
    Measure(state, [&] { OpenAndClose(game, false, length); });
    state.counters["listed"] = double(length);
}

void BM_MergeScreenRefresh(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames);
    state.counters["stacks"] = double(FillInventory());
    Ostrel::Game::GuiGameMain& main = *Ostrel::Game::GuiGameMain::Instance();
    Ostrel::Game::ArtifactPart::OpenMergeScreen(main);
    auto* screen = dynamic_cast<Ostrel::Game::GuiItemMergeScreen*>(main.Top());
    if (screen == nullptr)
    {
        state.SkipWithError("the foundry did not open");
        return;
    }
    Measure(state, [&] { screen->OnRefreshButton(); });
    main.CloseAll();
}

} // namespace

BENCHMARK(BM_CaptainListOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArtifactListOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeScreenRefresh)->Unit(benchmark::kMicrosecond);
