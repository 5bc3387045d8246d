// The tutorial overlay director's frame over the running late-game first town: the dock upgrade's
// overlay, which follows dock 1's upgrade button (its screen rectangle projected through the game
// camera every frame) and re-checks the allowed control, plus the six hand hints' checks a unit
// panel makes each frame. Its peer in the same run is FirstTownBareSimPortFrame (GameBench.cpp):
// the economy of the same town alone. Allocations are counted per frame once warm.
#include "Features/Tutorial/Overlay/TutorialHandUI.h"
#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"
#include "Features/Tutorial/Overlay/TutorialOverlayGameWorld.h"
#include "Features/Tutorial/Overlay/TutorialOverlaySteps.h"
#include "Game/Game.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace
{

using namespace Ostrel::Game;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int32_t WARM_FRAMES = 60;

void TutorialOverlayFollowingFrame(benchmark::State& state)
{
    Bench::RunningGame game;
    // The late save's tutorial record never opened the dock's upgrade button: it is opened as the
    // tutorial's dock upgrade step opens it, so that the step's overlay has its button to follow.
    GameServices::Unlocks().SetDockUpgradeUnlocked(true);
    for (int32_t i = 0; i < WARM_FRAMES; ++i)
        game.Frame();
    TutorialOverlayGameWorld world(Ostrel::Game::Game::Instance()->Towns());
    world.TownsBuilt();
    GuiTutorialDirector director(world, TutorialOverlaySteps::Make());
    TutorialHandUI hands(nullptr, nullptr);
    const auto frame = [&]
    {
        director.UpdateStatus(TutorialStepValue::DOCK_UPGRADE, TutorialStepStatus::InProgress);
        director.GameUpdate(FRAME);
        int32_t showable = 0;
        for (const TutorialHandUI::TutorialInfo* info :
             {&hands.BoosterTutorial, &hands.ArtifactTutorial, &hands.DockWorkerHelpTutorial,
              &hands.ProductionUpgradeTutorial, &hands.StableUpgradeTutorial, &hands.DockUpgradeTutorial})
            showable += TutorialHandUI::CanShowTutorial(*info) ? 1 : 0;
        benchmark::DoNotOptimize(showable);
    };
    for (int32_t i = 0; i < WARM_FRAMES; ++i)
        frame();
    const GuiTutorialStep* step = director.ActiveStep();
    if (step == nullptr || !step->Hint(TutorialHintSlot::Main).Shown)
        throw std::runtime_error("the dock upgrade's hint is not shown");
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    director.LiftAll();
}
BENCHMARK(TutorialOverlayFollowingFrame)->Unit(benchmark::kMicrosecond);

} // namespace
