// The tutorial director's frame over the late-game first town's economy (its SimPort and the
// player's balances, through the tutorial's town view): one frame with a step waiting on its
// prerequisites (SEND_WAGGON, which reads the stable and its waggons every frame and waits for
// good, since the late-game stable works by itself) and one with a step running its completion
// test (FARM_HELP, which reads the farm's manual cargo every frame and needs taps it never gets).
// The economy stands still meanwhile (the director only reads it). Its peer in the same run is
// FirstTownBareSimPortFrame (GameBench.cpp): the economy of that town alone. Allocations are counted per
// frame.
#include "Features/Tutorial/TutorialClock.h"
#include "Features/Tutorial/TutorialDirector.h"
#include "Features/Tutorial/TutorialSimTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameUnlocks.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace
{

using namespace Ostrel::Game;

// The tutorial's now, moved by the benchmark a frame at a time.
class FrameClock final : public ITutorialClock
{
public:
    float Now() const override { return Seconds; }
    float Seconds = 0.0f;
};

void DirectorFrame(benchmark::State& state, TutorialStepValue saved, TutorialStepStatus expected)
{
    Bench::RunningGame game;
    DataWorld world;
    world.TutorialSetup = {TutorialDirector::SAVE_VERSION, int32_t(saved)};
    GameUnlocks unlocks;
    GameBlackBoard board;
    FrameClock clock;
    TutorialSimTown town(game.Port(), &PlayerComponents::Parts(*Game::User())->Data);
    TutorialDirector director(world, unlocks, board, clock, nullptr, nullptr);
    director.Initialize(&town);
    const auto frame = [&]
    {
        clock.Seconds += float(Bench::RUNNING_FRAME);
        director.GameUpdate(Bench::RUNNING_FRAME);
    };
    // Past the help step's one-second delay, so that it runs.
    for (int32_t i = 0; i < 120; ++i)
        frame();
    if (director.CurrentStep() == nullptr || director.CurrentStep()->GetStep() != saved ||
        director.CurrentStep()->StepStatus() != expected)
        throw std::runtime_error("the step is not where the benchmark measures it");
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["still current"] =
        director.CurrentStep() != nullptr && director.CurrentStep()->GetStep() == saved;
}

void TutorialDirectorFrameWaiting(benchmark::State& state)
{
    DirectorFrame(state, TutorialStepValue::SEND_WAGGON, TutorialStepStatus::WaitingForStart);
}
BENCHMARK(TutorialDirectorFrameWaiting)->Unit(benchmark::kMicrosecond);

void TutorialDirectorFrameRunning(benchmark::State& state)
{
    DirectorFrame(state, TutorialStepValue::FARM_HELP, TutorialStepStatus::InProgress);
}
BENCHMARK(TutorialDirectorFrameRunning)->Unit(benchmark::kMicrosecond);

} // namespace
