// The start of the game through its loading scene, offline, with the late-game save of the first
// town with every feature open (bench/EveryFeatureSave.h): from an engine with nothing loaded to the first
// frame of the main scene (the root initialised), frames paced at the game's 30 a second in real time as the
// window runs them. Beside it, in the same run, the bare engine start: an empty scene with a camera loaded
// and its first frame run. The loading sequence itself waits twice 0.2 s and polls the cloud services and the
// published version every 0.1 s.
#include "Game/Game.h"
#include "Game/Loading/LoadingScene.h"
#include "Game/MainScene.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Shared/Log.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "User/Components/PlayerComponents.h"
#include "User/Components/UserData.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"
#include "Utils/CloudServices.h"
#include "Utils/FPSManager.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/CloudSdk.h"
#include "engine/Render/Camera.h"

#include "bench/EveryFeatureSave.h"
#include "bench/Play/TempFolder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Ostrel::Game::Game;

constexpr double FRAME_SECONDS = 1.0 / 30.0;
constexpr int32_t FRAME_LIMIT = 300;

// The engine and the game's statics back to a fresh process.
void ResetAll()
{
    Engine::RoutineScheduler::Instance().StopAll();
    Engine::Application::Reset();
    Game::ResetStatics();
    Ostrel::Game::GuiGameInit::ResetStatics();
    Quillon::Plugins::AccountManager3::Reset();
    Ostrel::Game::CloudDatabase::Reset();
    Quillon::Plugins::CloudServices::Reset();
    Ostrel::Game::Analytics::Reset();
    Ostrel::Game::RemoteConfig::Reset();
    Ostrel::Game::GameServices::Reset();
    Ostrel::Game::GameSettings::Reset();
    Ostrel::FPSManager::Reset();
    Engine::CloudDatabaseService::Reset();
    Engine::CloudSdk::Reset();
    Engine::Prefs::Reset();
    Engine::Time::SetClock(nullptr);
    Engine::Time::Reset();
}

// The late-game save with every feature open (bench/EveryFeatureSave.h) in the data folder, the
// intro played.
void WriteLateGameSave()
{
    Bench::WriteEveryFeatureSave(Ostrel::Shared::DateTime::UtcNow());
    Engine::Prefs::SetInt(Game::INTRO_PLAYED_KEY, 1);
    Engine::Prefs::Save();
}

// Runs frames at 30 a second of real time until done() (at most FRAME_LIMIT); false when it never was.
template <typename Done>
bool RunPaced(Done done)
{
    Clock::time_point next = Clock::now();
    for (int32_t i = 0; i < FRAME_LIMIT; ++i)
    {
        Engine::Application::RunFrame();
        if (done())
            return true;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        std::this_thread::sleep_until(next);
    }
    return false;
}

using Folder = PlayBench::TempFolder;

void BM_StartThroughLoadingSceneOffline(benchmark::State& state)
{
    Engine::Debug::SetConsoleOutput(false);
    Engine::AudioSystem::SetDriver("dummy");
    Ostrel::Shared::Log::TimeStamps = false;
    Folder save("marigold_bench_startup_save_");
    ResetAll();
    Engine::Paths::SetDataDirOverride(save.Path());
    Ostrel::Game::MainScene::StartUp();
    WriteLateGameSave();
    ResetAll();
    double loadingSeconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        Folder run("marigold_bench_startup_run_");
        fs::copy(save.Path(), run.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ResetAll();
        Engine::Paths::SetDataDirOverride(run.Path());
        Engine::CloudSdk::SetDependenciesAvailable(false);
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        Ostrel::FPSManager::Initialize();
        Ostrel::Game::MainScene::Register();
        Ostrel::Game::LoadingScene::Register();
        Engine::SceneManager::LoadScene(Ostrel::Game::LoadingScene::NAME);
        const bool started = RunPaced(
            []
            {
                const Game* game = Game::Instance();
                return game != nullptr && game->Initialized();
            });
        // The first frame of the main scene.
        Engine::Application::RunFrame();
        loadingSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        state.PauseTiming();
        if (!started || Game::User() == nullptr || Game::User()->LoadedFrom() != "local save")
            state.SkipWithError("the game did not start from the late-game save");
        Engine::SceneManager::Reset();
        ResetAll();
        Engine::Paths::Reset();
        state.ResumeTiming();
    }
    state.counters["start_s"] = benchmark::Counter(loadingSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartThroughLoadingSceneOffline)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_BareEngineStartToFirstFrame(benchmark::State& state)
{
    Engine::Debug::SetConsoleOutput(false);
    for (auto _ : state)
    {
        state.PauseTiming();
        ResetAll();
        state.ResumeTiming();
        Engine::SceneManager::RegisterScene(
            "Bare",
            [](Engine::Scene&)
            {
                auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
                camera->SetMainCamera(true);
            });
        Engine::SceneManager::LoadScene("Bare");
        Engine::Application::RunFrame();
        state.PauseTiming();
        Engine::SceneManager::Reset();
        state.ResumeTiming();
    }
    ResetAll();
}
BENCHMARK(BM_BareEngineStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
