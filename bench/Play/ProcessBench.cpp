// The game as a player starts it, a whole process each time, beside the smallest SDL program doing
// the same (bench/Peers/SdlPeer.cpp), in the same run:
//  - the start-up of a late-game save to the first frame that draws the HUD (the process started,
//    the loading scene, the town, drawing included), headless and in a window, with the peak
//    resident memory of the process, against the peer's first presented frame;
//  - the processor time of the game left alone in a window at its 30 frames a second (and, as its
//    peer, the late town in the unpaced loop of --fast), the first
//    town at the start of a game and the late town, each drawing only where a frame changed and
//    the same build drawing every frame whole (MARIGOLD_REDRAW=full), against the peer presenting
//    the same window 30 times a second; and the late town headless, where no frame is drawn.
// The window figures need a display: run the program under a virtual one (xvfb-run -a).
#include "bench/EveryFeatureSave.h"
#include "bench/Play/ChildProcess.h"
#include "bench/Play/TempFolder.h"

#include "Game/Game.h"
#include "Game/MainScene.h"
#include "Shared/DateTime.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "support/Globals.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using PlayBench::ChildProcess;
using Folder = PlayBench::TempFolder;

constexpr double MB = 1024.0 * 1024.0;
constexpr const char* HUD_OBJECT = "GuiStatusBar";
constexpr auto START_TIMEOUT = std::chrono::seconds(60);

// The late-game save of the first town, made once as the game writes it (its calendar now, the
// intro played), copied into a fresh data folder for each run.
const fs::path& LateGameFolder()
{
    static Folder folder("marigold_bench_process_late_");
    static bool written = false;
    if (!written)
    {
        written = true;
        TestSupport::ResetGlobals();
        Engine::Paths::SetDataDirOverride(folder.Path());
        Engine::Prefs::Reset();
        Ostrel::Game::MainScene::StartUp();
        Bench::WriteEveryFeatureSave(Ostrel::Shared::DateTime::UtcNow());
        Engine::Prefs::SetInt(Ostrel::Game::Game::INTRO_PLAYED_KEY, 1);
        if (!Engine::Prefs::Save() || !fs::exists(Engine::Prefs::FilePath()))
            throw std::runtime_error("the late game's preferences were not written");
        TestSupport::ResetGlobals();
        Engine::Paths::Reset();
    }
    return folder.Path();
}

bool HasDisplay(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
        return true;
    state.SkipWithError("no display: run under a virtual one (xvfb-run -a)");
    return false;
}

// Runs a program to its first drawn frame (the line it prints then) as many times as the state
// asks; its mean time to that line and its largest peak resident memory up to that line go into
// the counters.
template <typename Run>
void StartFigures(benchmark::State& state, const std::string& line, Run run)
{
    double seconds = 0.0;
    double peak = 0.0;
    for (auto _ : state)
    {
        Folder folder("marigold_bench_process_run_");
        std::unique_ptr<ChildProcess> child = run(folder.Path());
        const std::optional<double> drawn = child->WaitForLine(line, START_TIMEOUT);
        // The program's own peak so far, read while it still runs (its first frame is drawn).
        const double drawnPeak = child->ResidentNow().PeakBytes;
        child->Wait(std::chrono::seconds(30));
        if (!drawn)
        {
            state.SkipWithError(("no first frame:\n" + child->Output()).c_str());
            return;
        }
        seconds += *drawn;
        peak = std::max(peak, drawnPeak);
    }
    state.counters["start_s"] = seconds / double(state.iterations());
    state.counters["peak_MB"] = peak / MB;
}

// Arguments: headless (1) or in a window (0).
void GameStartToFirstHudFrame(benchmark::State& state)
{
    const bool headless = state.range(0) != 0;
    if (!headless && !HasDisplay(state))
        return;
    StartFigures(
        state, std::string("First frame drawing ") + HUD_OBJECT,
        [headless](const fs::path& folder)
        {
            fs::copy(LateGameFolder(), folder, fs::copy_options::recursive);
            std::vector<std::string> args{"--data-dir", folder.string(), "--until-drawn", HUD_OBJECT};
            if (headless)
                args.insert(args.end(), {"--headless", "--screenshot", (folder / "first.png").string()});
            return std::make_unique<ChildProcess>(MARIGOLD_GAME_BINARY, args);
        });
}
BENCHMARK(GameStartToFirstHudFrame)
    ->ArgName("headless")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

void PeerStartToFirstFrame(benchmark::State& state)
{
    const bool headless = state.range(0) != 0;
    if (!headless && !HasDisplay(state))
        return;
    StartFigures(state, "First frame drawn",
                 [headless](const fs::path&)
                 {
                     std::vector<std::string> args{"--first-frame"};
                     if (headless)
                         args.emplace_back("--headless");
                     return std::make_unique<ChildProcess>(MARIGOLD_SDL_PEER, args);
                 });
}
BENCHMARK(PeerStartToFirstFrame)
    ->ArgName("headless")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The first town is left alone this long before the measured stretch (the loading screen and the
// intro of a first start are over by then).
constexpr double WARM_SECONDS = 9.0;
constexpr double MEASURED_SECONDS = 10.0;

// Samples a running process's processor time over the measured stretch, after the warm-up.
double CoreShare(const std::function<double()>& cpuSeconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(WARM_SECONDS));
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(MEASURED_SECONDS));
    const double cpu = cpuSeconds() - cpuStart;
    return 100.0 * cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum Town : int64_t
{
    FIRST_TOWN = 0,
    LATE_TOWN = 1,
};
enum Drawing : int64_t
{
    WINDOW = 0,       // drawing only where a frame changed
    HEADLESS = 1,     // drawing nothing
    WINDOW_WHOLE = 2, // drawing every frame whole
};

// Arguments: the town, and how it is drawn.
void GameIdleCpu(benchmark::State& state)
{
    const auto town = static_cast<Town>(state.range(0));
    const auto drawing = static_cast<Drawing>(state.range(1));
    if (drawing != HEADLESS && !HasDisplay(state))
        return;
    double share = 0.0;
    for (auto _ : state)
    {
        Folder run("marigold_bench_process_idle_");
        if (town == LATE_TOWN)
            fs::copy(LateGameFolder(), run.Path(), fs::copy_options::recursive);
        std::vector<std::string> args{"--data-dir", run.Path().string()};
        if (drawing == HEADLESS)
            args.emplace_back("--headless");
        std::vector<std::string> environment;
        if (drawing == WINDOW_WHOLE)
            environment.emplace_back("MARIGOLD_REDRAW=full");
        ChildProcess game(MARIGOLD_GAME_BINARY, args, environment);
        if (!game.WaitForLine("Marigold starting", START_TIMEOUT))
        {
            state.SkipWithError(("the game did not start:\n" + game.Output()).c_str());
            return;
        }
        share = CoreShare([&game] { return game.CpuSeconds(); });
        game.Stop();
    }
    state.counters["core_%"] = share;
}
BENCHMARK(GameIdleCpu)
    ->ArgNames({"town", "drawing"})
    ->Args({FIRST_TOWN, WINDOW})
    ->Args({FIRST_TOWN, WINDOW_WHOLE})
    ->Args({LATE_TOWN, WINDOW})
    ->Args({LATE_TOWN, WINDOW_WHOLE})
    ->Args({LATE_TOWN, HEADLESS})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The late town in the unpaced loop (--fast: frames back to back, the game's clock one 30 fps
// frame per frame), the peer of GameIdleCpu's paced late town; arguments: how it is drawn (a
// window draws every frame, headless none). Besides the share of a core, the frames it ran per
// second of wall time from its start to its stop (the start-up counted in).
void GameUnpacedCpu(benchmark::State& state)
{
    const auto drawing = static_cast<Drawing>(state.range(0));
    if (drawing != HEADLESS && !HasDisplay(state))
        return;
    double share = 0.0;
    double framesPerSecond = 0.0;
    for (auto _ : state)
    {
        Folder run("marigold_bench_process_fast_");
        fs::copy(LateGameFolder(), run.Path(), fs::copy_options::recursive);
        std::vector<std::string> args{"--fast", "--data-dir", run.Path().string()};
        if (drawing == HEADLESS)
            args.emplace_back("--headless");
        ChildProcess game(MARIGOLD_GAME_BINARY, args);
        const std::optional<double> started = game.WaitForLine("Marigold starting", START_TIMEOUT);
        if (!started)
        {
            state.SkipWithError(("the game did not start:\n" + game.Output()).c_str());
            return;
        }
        const auto from = std::chrono::steady_clock::now();
        share = CoreShare([&game] { return game.CpuSeconds(); });
        game.Stop();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        const size_t at = game.Output().find("Marigold stopped after ");
        if (at != std::string::npos)
            framesPerSecond = std::atof(game.Output().c_str() + at + 23) / wall;
    }
    state.counters["core_%"] = share;
    state.counters["frames_per_s"] = framesPerSecond;
}
BENCHMARK(GameUnpacedCpu)
    ->ArgName("drawing")
    ->Arg(WINDOW)
    ->Arg(HEADLESS)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

void PeerIdleCpu(benchmark::State& state)
{
    if (!HasDisplay(state))
        return;
    double share = 0.0;
    for (auto _ : state)
    {
        ChildProcess peer(MARIGOLD_SDL_PEER,
                          {"--present-seconds", std::to_string(WARM_SECONDS + MEASURED_SECONDS + 2.0)});
        share = CoreShare([&peer] { return peer.CpuSeconds(); });
        peer.Stop();
    }
    state.counters["core_%"] = share;
}
BENCHMARK(PeerIdleCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
