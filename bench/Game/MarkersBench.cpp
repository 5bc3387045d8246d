// The notification markers and the manual boosters panel over the late-game first town (peer:
// FirstTownBareSimPortFrame of the same run): one recompute of the first dock's checker with a
// three-slot captain, an inventory of 100 free stacks and 10 captains to hire, and one refresh of a panel of
// three boosters (one ready, one running, one cooling). Allocations are counted once warm.
#include "Features/Boosters/BoostersPanelView.h"
#include "Features/Boosters/ManualBoostersUI.h"
#include "Features/Notifications/NotificationChecker.h"
#include "Game/Game.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimDock.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"
#include "bench/Screens/MeasureRounds.h"
#include "bench/SettingsClones.h"

#include <benchmark/benchmark.h>

namespace
{

using Ostrel::Game::Game;
using Ostrel::Game::GameSettings;

// The fixture: an inventory of 100 free stacks and 10 captains to hire besides the one on
// the dock.
constexpr size_t STACKS = 100;
constexpr size_t CAPTAINS_TO_HIRE = 10;

// Before the town is built: the shipped dock captains cloned until there is one for the dock and
// CAPTAINS_TO_HIRE more, the artifact types until their ranks make STACKS stacks.
void AddMarkerSettings()
{
    Bench::Clones<CaptainSettings>().clear();
    Bench::Clones<ArtifactSettings>().clear();
    GameSettings& settings = *GameSettings::Instance();
    const auto isDock = [](const CaptainSettings& captain)
    { return captain.Assigment == AssignmentType::Dock; };
    Bench::AddClonesUntil(*settings.Captains, isDock,
                          [&]
                          {
                              size_t docks = 0;
                              for (const CaptainSettings* captain : settings.Captains->GetAllOf(true))
                                  docks += isDock(*captain) ? 1 : 0;
                              return docks > CAPTAINS_TO_HIRE;
                          });
    Bench::AddClonesUntil(
        *settings.Artifacts, [](const ArtifactSettings&) { return true; },
        [&]
        {
            size_t stacks = 0;
            for (const ArtifactSettings* type : settings.Artifacts->GetAllOf(true))
                stacks += type->BoosterSetups.size();
            return stacks >= STACKS;
        });
}

// The first dock with the three-slot captain (put on it directly) and its slots filled
// with the lowest ranks the inventory holds; the inventory grown to stacks free artifacts.
SimDock& PreparedDock(size_t stacks)
{
    SimPort& port = *Game::Instance()->ActiveTown()->SimPort();
    SimDock& dock = *port.Docks().front();
    Ostrel::Game::ICaptainManager& captains = port.CaptainManager();
    if (const auto* toBuy = captains.CaptainsToBuy(dock))
    {
        for (Ostrel::Game::IPortCaptain* captain : *toBuy)
        {
            if (captain->Slots() < 3)
                continue;
            // Put on the dock directly: the hire's spend flow would ask the player to confirm the gems.
            dock.AssignCaptain(captain);
            break;
        }
    }
    Ostrel::Game::IArtifactManager& artifacts = *Game::Instance()->ArtifactManager();
    const auto all = Ostrel::Game::GameSettings::Instance()->Artifacts->GetAllOf(false);
    for (int32_t rank = 0; artifacts.AvailableArtifacts().size() < stacks && rank < 10; ++rank)
    {
        for (const ArtifactSettings* type : all)
        {
            if (artifacts.AvailableArtifacts().size() >= stacks)
                break;
            if (Ostrel::Game::IArtifact* made = artifacts.CreateArtifact(type->ID, -1, 1, rank))
                artifacts.RegisterNewArtifact(made);
        }
    }
    return dock;
}

void NotificationCheckerRecompute(benchmark::State& state)
{
    Bench::RunningGame game(0, Bench::RUNNING_WARM_FRAMES, AddMarkerSettings);
    SimDock& dock = PreparedDock(STACKS);
    SceneUI::NotificationChecker checker(game.Port(), dock);
    checker.AnyNotification(); // warm: the lists have their room
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        checker.ForceRefresh();
        benchmark::DoNotOptimize(checker.AnyNotification());
    }
    state.counters["allocs/recompute"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    const auto* toBuy = game.Port().CaptainManager().CaptainsToBuy(dock);
    state.counters["captain slots"] = double(dock.ArtifactSlots());
    state.counters["free stacks"] = double(Game::Instance()->ArtifactManager()->AvailableArtifacts().size());
    state.counters["captains to hire"] = double(toBuy != nullptr ? toBuy->size() : 0);
}
BENCHMARK(NotificationCheckerRecompute)->Unit(benchmark::kMicrosecond);

void ManualBoostersPanelRefresh(benchmark::State& state)
{
    Bench::RunningGame game(0, Bench::RUNNING_WARM_FRAMES, AddMarkerSettings);
    SimDock& dock = PreparedDock(STACKS);
    Ostrel::Game::IArtifactManager& artifacts = *Game::Instance()->ArtifactManager();
    for (int32_t slot = 0; slot < dock.ArtifactSlots(); ++slot)
    {
        for (Ostrel::Game::IArtifact* free : artifacts.AvailableArtifacts())
        {
            if (dock.GetArtifact(slot) == nullptr && artifacts.Assign(free, game.Port(), dock, slot))
                break;
        }
    }
    dock.ActivateManualBooster(1);
    if (dock.ManualBoosters().size() > 2 && dock.ManualBoosters()[2] != nullptr)
    {
        Booster& cooling = *dock.ManualBoosters()[2];
        const auto now = Ostrel::Shared::DateTime::UtcNow();
        cooling.SetExpirationCooldownValues(now.AddSeconds(-1),
                                            now.AddSeconds(cooling.MaxCooldownInSeconds() / 2));
    }
    SceneUI::BoostersPanelView view;
    SceneUI::ManualBoostersUI panel(view);
    panel.Activate(&dock);
    const auto now = Ostrel::Shared::DateTime::UtcNow();
    Bench::MeasureRounds(
        state, [&] { panel.UpdateBoosters(now); }, "allocs/refresh");
    state.counters["boosters"] = double(dock.ManualBoosters().size());
    int32_t buttons = 0;
    int32_t indicators = 0;
    for (int32_t i = 0; i < SceneUI::ManualBoostersUI::MAX_SHOWN; ++i)
    {
        buttons += panel.ButtonShown(i);
        indicators += panel.IndicatorShown(i);
    }
    state.counters["buttons"] = double(buttons);
    state.counters["indicators"] = double(indicators);
}
BENCHMARK(ManualBoostersPanelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
