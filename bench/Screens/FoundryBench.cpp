// The captain screen's lists and the foundry over the running game (the late-game first town,
// bench/RunningGame.h), each round beside BM_PopupOpenClose of this program:
//  - BM_CaptainListOpen: dock 1's captain list opened (the list built, weighed, sorted and shown as
//    cards) and closed again, without a frame between (BM_PopupOpenClose runs a GUI frame after
//    each open and each close);
//  - BM_ArtifactListOpen: the artifact list of dock 1's first slot the same way, over an inventory
//    of one stack of every dock artifact type and rank;
//  - BM_MergeScreenRefresh: one re-draw of the open foundry over the same inventory (buckets,
//    shuffle, a new preparation, the widgets).
// The shipped settings have 3 dock captains and 15 dock stacks: before the town is built, the dock
// captains and dock artifact types are cloned into their registries until dock 1 is offered 40
// captains and the inventory holds 100 stacks.
// Reported per round: the allocations, and the list's length.
#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Artifacts/GuiItemMergeScreen.h"
#include "Features/Captains/CaptainPart.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"
#include "bench/Screens/MeasureRounds.h"
#include "bench/SettingsClones.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr int32_t kWarmFrames = 120;
constexpr int32_t kCaptains = 40;
constexpr int32_t kStacks = 100;

using Ostrel::Game::GameSettings;

bool SuitsDock(AssignmentType kind)
{
    return kind == AssignmentType::Dock || kind == AssignmentType::All;
}

template <class T>
std::vector<const T*> DockOnly(GameSettings::Manager<T>& registry, AssignmentType T::*kind)
{
    std::vector<const T*> found;
    for (const T* settings : registry.GetAllOf(true))
    {
        if (settings->*kind == AssignmentType::Dock)
            found.push_back(settings);
    }
    if (found.empty())
        throw std::runtime_error("the settings have no dock-only object to clone");
    return found;
}

// The shipped dock captains cloned until there are kCaptains of them.
void AddDockCaptains()
{
    Bench::Clones<CaptainSettings>().clear();
    auto& registry = *GameSettings::Instance()->Captains;
    const std::vector<const CaptainSettings*> patterns = DockOnly(registry, &CaptainSettings::Assigment);
    for (size_t n = patterns.size(); n < size_t(kCaptains); ++n)
        Bench::AddClone(registry, *patterns[n % patterns.size()], n);
}

int32_t DockStacks()
{
    int32_t stacks = 0;
    for (const ArtifactSettings* type : GameSettings::Instance()->Artifacts->GetAllOf(true))
        stacks += SuitsDock(type->Assignment) ? int32_t(type->BoosterSetups.size()) : 0;
    return stacks;
}

// The shipped dock artifact types cloned until their ranks make at least kStacks stacks.
void AddDockArtifacts()
{
    Bench::Clones<ArtifactSettings>().clear();
    auto& registry = *GameSettings::Instance()->Artifacts;
    const std::vector<const ArtifactSettings*> patterns = DockOnly(registry, &ArtifactSettings::Assignment);
    for (size_t n = 0; DockStacks() < kStacks; ++n)
        Bench::AddClone(registry, *patterns[n % patterns.size()], n);
}

void AddDockSettings()
{
    AddDockCaptains();
    AddDockArtifacts();
}

// One stack of every dock artifact type at every rank it has, kStacks at most.
int32_t FillInventory()
{
    Ostrel::Game::IArtifactManager& artifacts = *Ostrel::Game::Game::Instance()->ArtifactManager();
    int32_t stacks = 0;
    for (const ArtifactSettings* type : GameSettings::Instance()->Artifacts->GetAllOf(true))
    {
        for (int32_t rank = 0;
             SuitsDock(type->Assignment) && rank < int32_t(type->BoosterSetups.size()) && stacks < kStacks;
             ++rank, ++stacks)
            artifacts.RegisterNewArtifact(artifacts.CreateArtifact(type->ID, -1, 1, rank));
    }
    return int32_t(artifacts.AvailableArtifacts().size());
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
    Bench::RunningGame game(0, kWarmFrames, AddDockSettings);
    int64_t length = 0;
    Bench::MeasureRounds(state, [&] { OpenAndClose(game, true, length); });
    state.counters["captains"] = double(length);
}

void BM_ArtifactListOpen(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames, AddDockSettings);
    state.counters["stacks"] = double(FillInventory());
    int64_t length = 0;
    Bench::MeasureRounds(state, [&] { OpenAndClose(game, false, length); });
    state.counters["listed"] = double(length);
}

void BM_MergeScreenRefresh(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames, AddDockSettings);
    state.counters["stacks"] = double(FillInventory());
    Ostrel::Game::GuiGameMain& main = *Ostrel::Game::GuiGameMain::Instance();
    Ostrel::Game::ArtifactPart::OpenMergeScreen(main);
    auto* screen = dynamic_cast<Ostrel::Game::GuiItemMergeScreen*>(main.Top());
    if (screen == nullptr)
    {
        state.SkipWithError("the foundry did not open");
        return;
    }
    Bench::MeasureRounds(state, [&] { screen->OnRefreshButton(); });
    main.CloseAll();
}

} // namespace

BENCHMARK(BM_CaptainListOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArtifactListOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeScreenRefresh)->Unit(benchmark::kMicrosecond);
