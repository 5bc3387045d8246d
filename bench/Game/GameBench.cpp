// One whole frame of the game root, headless and without drawing (the engine's frame with the
// root's fifteen steps), with the shipped data: the first town in the late game, all its docks
// working at a high level with a captain on every unit (hired in the save), a global, a town and a
// ship booster running, loaded from the player's save. Beside it, in the same run, the bare economy frame of
// the same town (its booster manager and SimPort alone) and the economy benchmark's own SimPort
// frame (bench/Simulation, compiled into this program). Allocations are counted per frame once
// warm; save passes are counted apart, since a pass (about once a second while records change)
// writes files. And the lifecycle registry's update pass alone. And, over the same town, the reward
// model's claim of a chest-sized list and a unique draw of three artifacts.
#include "Game/Game.h"
#include "Game/MainScene.h"
#include "Port/Town.h"
#include "Shared/DateTime.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "User/RewardService.h"
#include "User/User.h"
#include "Utils/CachedDateTime.h"
#include "Utils/GameFramework.h"
#include "bench/AllocationCounter.h"
#include "bench/Game/MeasureGameFrames.h"
#include "bench/LateGameSave.h"
#include "bench/RunningGame.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderDevice.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Ostrel::Game::Game;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::SettingsID;

constexpr double FRAME = Bench::RUNNING_FRAME;
// Drawn frames before the measured ones: a minute of play, in which the figures have walked,
// leaned and turned through every pose they take, so the sprite caches hold every raster.
constexpr int32_t WARM_DRAWN_FRAMES = 3600;

using Bench::CHECKED_DRAWN_FRAMES;
using Bench::Measure;
using Bench::RunningGame;

void GameFrame(benchmark::State& state)
{
    RunningGame game;
    Measure(state, game, [&] { game.Frame(); });
}
BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond);

void FirstTownBareSimPortFrame(benchmark::State& state)
{
    RunningGame game;
    Measure(state, game, [&] { game.BareFrame(); });
}
BENCHMARK(FirstTownBareSimPortFrame)->Unit(benchmark::kMicrosecond);

// The reward model in the same run: the claim of a chest-sized list and one unique draw of three
// artifacts, over the late-game town (peer: FirstTownBareSimPortFrame).
constexpr int64_t REWARD_ITERATIONS = 20000;

Ostrel::Game::GeneralRewardDefinition Defined(void (*set)(Ostrel::Game::GeneralRewardDefinition&))
{
    Ostrel::Game::GeneralRewardDefinition definition;
    set(definition);
    return definition;
}

// A x2 card, coins of ten minutes of the town's income, gems, a booster, an artifact and fame.
const std::vector<Ostrel::Game::GeneralRewardDefinition>& ChestSizedList()
{
    using D = Ostrel::Game::GeneralRewardDefinition;
    static const std::vector<D> list = {
        Defined([](D& d) { d.Multiplier = 2; }),
        Defined([](D& d) { d.PortProduction = 600.0f; }),
        Defined([](D& d) { d.Currency = Ostrel::Game::Currency::Hard(LargeNumber(5)); }),
        Defined([](D& d) { d.Booster = SettingsID("Booster.Global_2x_1h"); }),
        Defined([](D& d) { d.ArtifactLevel = 1; }),
        Defined([](D& d) { d.Fame = 10; }),
    };
    return list;
}

void RewardClaimChestSizedList(benchmark::State& state)
{
    RunningGame game;
    Ostrel::Game::IRewardService& rewards = Ostrel::Game::RewardService::Current();
    SimPort& port = game.Port();
    int64_t claimAllocations = 0;
    for (auto _ : state)
    {
        // A new list each time: a claim multiplies its list in place.
        state.PauseTiming();
        const Ostrel::Game::IRewardService::RewardList list =
            Ostrel::Game::RewardService::CreateAll(ChestSizedList(), &port);
        const int64_t before = Bench::AllocationCount();
        state.ResumeTiming();
        rewards.Claim(list, "Chest.Bench", {}, &port);
        state.PauseTiming();
        claimAllocations += Bench::AllocationCount() - before;
        state.ResumeTiming();
    }
    state.counters["allocs/claim"] =
        benchmark::Counter(double(claimAllocations), benchmark::Counter::kAvgIterations);
    state.counters["artifact stacks"] =
        double(Game::Instance()->ArtifactManager()->AvailableArtifacts().size());
}
BENCHMARK(RewardClaimChestSizedList)->Unit(benchmark::kMicrosecond)->Iterations(REWARD_ITERATIONS);

void ArtifactUniqueDrawOfThree(benchmark::State& state)
{
    RunningGame game;
    Ostrel::Game::IArtifactManager& artifacts = *Game::Instance()->ArtifactManager();
    std::vector<Ostrel::Game::IArtifact*> made;
    made.reserve(3);
    // Warm: the candidate list has its room.
    artifacts.GenerateArtifacts(nullptr, false, AssignmentType::All, 3, true, made, 0, 0);
    // The peer of the draw's allocations: three artifacts made without a draw.
    const int64_t beforeMade = Bench::AllocationCount();
    for (int32_t i = 0; i < 3; ++i)
        artifacts.CreateArtifact(made[size_t(i)]->SettingsID(), -1, 1, 0);
    const int64_t threeMade = Bench::AllocationCount() - beforeMade;
    const int64_t before = Bench::AllocationCount();
    int64_t failed = 0;
    for (auto _ : state)
    {
        made.clear();
        failed +=
            artifacts.GenerateArtifacts(nullptr, false, AssignmentType::All, 3, true, made, 0, 0) == nullptr;
        benchmark::DoNotOptimize(made.data());
    }
    state.counters["allocs/draw"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["allocs of three artifacts made"] = double(threeMade);
    state.counters["draws without three"] = double(failed);
}
BENCHMARK(ArtifactUniqueDrawOfThree)->Unit(benchmark::kMicrosecond)->Iterations(REWARD_ITERATIONS);

// The scripted touch of a fling-and-bounce scroll, one step per frame over a 600-frame (10 s)
// cycle: a fast drag up the screen and a release (a fling down the port that bounces off its
// bottom), then after 5 s a fast drag down (a fling back that bounces off the top).
void ScriptedFling(int64_t frame)
{
    const int64_t step = frame % 600;
    const bool down = step >= 300;
    const int64_t t = step % 300;
    const float from = down ? 800.0f : 150.0f;
    const float to = down ? 150.0f : 800.0f;
    if (t == 0)
        Engine::Input::FingerDown(0, {270.0f, from});
    else if (t <= 8)
        Engine::Input::FingerMoved(0, {270.0f, from + (to - from) * (float(t) / 8.0f)});
    else if (t == 9)
        Engine::Input::FingerUp(0, {270.0f, to});
}

// The first town scrolled by that script, each frame drawn headless in the software renderer
// (the game frame plus the drawing; the peer is FirstTownBareSimPortFrame of the same run).
void FirstTownFlingFrameWithDrawing(benchmark::State& state)
{
    RunningGame game;
    std::string error;
    std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    if (!device)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    int64_t frame = 0;
    auto step = [&]
    {
        ScriptedFling(frame++);
        game.Frame();
        device->RenderFrame();
    };
    for (int32_t i = 0; i < WARM_DRAWN_FRAMES; ++i) // six fling cycles
        step();
    Measure(state, game, step, CHECKED_DRAWN_FRAMES);
    Engine::Input::Reset();
}
BENCHMARK(FirstTownFlingFrameWithDrawing)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The late-game town with 60 docks and all its visuals (docks, ships, porters, waggons, the farm
// and the stable), standing at the top of the port: each frame drawn headless in the software
// renderer, the same frame without drawing, and the bare economy frame of the same town (its
// booster manager and SimPort alone) as the peer, each from its own start-up in one run.
constexpr int32_t LATE_TOWN_DOCKS = 60;

void LateTown60DocksFrameWithDrawing(benchmark::State& state)
{
    RunningGame game(LATE_TOWN_DOCKS);
    std::string error;
    std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(540, 960, error);
    if (!device)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    auto step = [&]
    {
        game.Frame();
        device->RenderFrame();
    };
    for (int32_t i = 0; i < WARM_DRAWN_FRAMES; ++i)
        step();
    Measure(state, game, step, CHECKED_DRAWN_FRAMES);
}
BENCHMARK(LateTown60DocksFrameWithDrawing)->Unit(benchmark::kMicrosecond)->Iterations(600);

void LateTown60DocksFrame(benchmark::State& state)
{
    RunningGame game(LATE_TOWN_DOCKS);
    Measure(state, game, [&] { game.Frame(); });
}
BENCHMARK(LateTown60DocksFrame)->Unit(benchmark::kMicrosecond);

void LateTown60DocksBareSimPortFrame(benchmark::State& state)
{
    RunningGame game(LATE_TOWN_DOCKS);
    Measure(state, game, [&] { game.BareFrame(); });
}
BENCHMARK(LateTown60DocksBareSimPortFrame)->Unit(benchmark::kMicrosecond);

} // namespace

namespace
{

// A registered object that does almost nothing, so that the pass itself is measured.
class Ticker final : public Ostrel::Game::GameFramework
{
public:
    explicit Ticker(Priority priority) : m_Priority(priority) {}
    Ticker(const Ticker&) = delete;
    Priority ObjectPriority() const override { return m_Priority; }
    EventType RegisterFor() const override { return EventType::Update; }
    void GameUpdate(float deltaTime, float) override { Elapsed += deltaTime; }

    float Elapsed = 0.0f;

private:
    Priority m_Priority;
};

// The registry's update pass over 200 objects spread over the four buckets.
void RegistryUpdatePass(benchmark::State& state)
{
    Ostrel::Game::GameFrameworkManager manager;
    for (int32_t i = 0; i < 200; ++i)
        manager.Register(Engine::GameObject::Create("Ticker")->AddComponent<Ticker>(
            static_cast<Ostrel::Game::GameFramework::Priority>(i % 4)));
    manager.GameInit();
    manager.GameStart();
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        manager.GameUpdate(float(FRAME), float(FRAME));
    state.counters["allocs/pass"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    Engine::Application::Reset();
}
BENCHMARK(RegistryUpdatePass)->Unit(benchmark::kMicrosecond);

} // namespace
