// The figures a player feels, each beside its peer from the same run:
//  - the frame of the late-game first town with all its visuals and the HUD, the whole game root
//    drawn through the window's render hook (the headless software device), against the bare
//    economy frame of the same town from the same save (its booster manager and SimPort alone),
//    and the root's frame without drawing between them;
//  - the idle game in the engine's own frame loop at its frame-rate target (30 fps), processor
//    time as a share of one core, against the same game in the unpaced loop (frames back to back);
//  - the resident memory over an hour of game clock of scripted play from a first start, and its
//    growth from minute 10 to minute 60;
//  - (bench/Loading/StartupBench.cpp, compiled into this program) the offline start of a late-game
//    save to the first frame of the main scene.
#include "bench/FrameCost.h"
#include "bench/Play/PlayedGame.h"
#include "bench/Play/ScriptedPlayer.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderDevice.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace
{

using PlayBench::PlayedGame;

// A minute of play before the measured frames: the figures have taken every pose by then, so the
// sprite caches hold every raster.
constexpr int32_t WARM_FRAMES = 3600;
constexpr int32_t FRAME_ITERATIONS = 600;

// Where the benchmarks write what they drew, when MARIGOLD_PLAY_PICTURES names a folder.
void KeepPicture(PlayedGame& game, const char* name)
{
    const char* folder = std::getenv("MARIGOLD_PLAY_PICTURES");
    std::string error;
    if (folder != nullptr && !game.SaveScreenshot(std::filesystem::path(folder) / name, error))
        std::fprintf(stderr, "picture %s not written: %s\n", name, error.c_str());
}

// A minute of frames after the timed ones, for their allocations once warm (as the map's frames).
constexpr int32_t CHECKED_FRAMES = 1800;

void LateTownFrameDrawnWithHud(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    std::string error;
    if (!game.StartDrawing(error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    game.Frames(WARM_FRAMES); // warms the sprite and text caches
    // The share of the screen's tiles drawn again, as a window drawing only what changed would.
    double tiles = 0.0;
    double drawn = 0.0;
    Bench::MeasureFrames(state,
                         [&]
                         {
                             game.Frame();
                             tiles += double(game.Device()->Stats().tiles);
                             drawn += double(game.Device()->Stats().tilesDrawn);
                         });
    state.counters["tiles_drawn_%"] = tiles > 0.0 ? 100.0 * drawn / tiles : 0.0;
    Bench::CountWarmAllocations(
        state, [&] { game.Frame(); }, CHECKED_FRAMES);
    KeepPicture(game, "late-town-frame.png");
}
BENCHMARK(LateTownFrameDrawnWithHud)->Unit(benchmark::kMicrosecond)->Iterations(FRAME_ITERATIONS);

void LateTownFrameNotDrawn(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    game.Frames(WARM_FRAMES);
    Bench::MeasureFrames(state, [&] { game.Frame(); });
}
BENCHMARK(LateTownFrameNotDrawn)->Unit(benchmark::kMicrosecond);

void LateTownBareSimPortFrame(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    game.Frames(WARM_FRAMES);
    Bench::MeasureFrames(state, [&] { game.BareFrame(); });
    state.counters["docks"] = double(game.Port().Docks().size());
    state.counters["ships"] = double(game.Port().GetNumberOfShips());
}
BENCHMARK(LateTownBareSimPortFrame)->Unit(benchmark::kMicrosecond);

constexpr double IDLE_WARM_SECONDS = 1.0;
constexpr double IDLE_SECONDS = 5.0;

// The late town left alone in the engine's frame loop; arguments: paced (the frame-rate target
// held by sleeping) or not, drawn (the window's render hook) or not.
void IdleGameCpu(benchmark::State& state)
{
    const bool paced = state.range(0) != 0;
    const bool drawn = state.range(1) != 0;
    PlayedGame::LoopFigures figures;
    for (auto _ : state)
    {
        PlayedGame game(PlayedGame::Start::LateGameSave);
        std::string error;
        if (drawn && !game.StartDrawing(error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        figures = game.RunLoop(paced, IDLE_WARM_SECONDS, IDLE_SECONDS);
    }
    state.counters["core_%_main_thread"] = 100.0 * figures.ThreadCpuSeconds / figures.WallSeconds;
    state.counters["core_%_process"] = 100.0 * figures.ProcessCpuSeconds / figures.WallSeconds;
    state.counters["frames_per_s"] = double(figures.Frames) / figures.WallSeconds;
    state.counters["cpu_ms/frame"] = 1000.0 * figures.ThreadCpuSeconds / double(figures.Frames);
    state.counters["target_fps"] = figures.TargetFrameRate;
}
BENCHMARK(IdleGameCpu)
    ->ArgNames({"paced", "drawn"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The resident set of the process, the part of it not backed by files (heap, stacks, anonymous
// maps: what a leak grows; the rest is mostly program code paged in as new paths run), and the
// heap's bytes in use, in bytes.
double ResidentBytes(bool anonymousOnly = false)
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    long shared = 0;
    statm >> pages >> resident >> shared;
    return double(anonymousOnly ? resident - shared : resident) * double(::sysconf(_SC_PAGESIZE));
}

double HeapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The bytes of the drawing's sprite rasters (none when nothing is drawn).
double RasterBytes(const PlayedGame& game)
{
    return game.Device() != nullptr ? double(game.Device()->SpriteTextures().Bytes()) : 0.0;
}

constexpr double MINUTE = 60.0;
constexpr double FROM_MINUTE = 10.0;
constexpr double TO_MINUTE = 60.0;
// The second half of that stretch, to tell a steady growth from a step.
constexpr double HALF_MINUTE = 35.0;
// A drawn hour draws one frame in this many, so that the drawing's caches are exercised while the
// hour takes a minute of wall time.
constexpr int32_t DRAW_EVERY = 30;

// The argument says whether frames are drawn. Drawing decides which of two overlapping buttons a
// tap reaches (the one drawn last), so the two hours may play differently: the counters say how
// far each got.
void ScriptedHourMemory(benchmark::State& state)
{
    constexpr double MB = 1024.0 * 1024.0;
    const bool drawn = state.range(0) != 0;
    for (auto _ : state)
    {
        PlayedGame game(PlayedGame::Start::FirstStart);
        std::string error;
        if (drawn && !game.StartDrawing(error, DRAW_EVERY))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        PlayBench::ScriptedPlayer player(game);
        std::string failed;
        if (!player.PlayFirstMinutes(failed))
        {
            state.SkipWithError(("the scripted player could not play " + failed).c_str());
            return;
        }
        double rssFrom = 0.0;
        double rssHalf = 0.0;
        double anonFrom = 0.0;
        double anonHalf = 0.0;
        double heapFrom = 0.0;
        double heapHalf = 0.0;
        double rasterFrom = 0.0;
        double rssPeak = 0.0;
        int64_t allocationsFrom = 0;
        double minute = 0.0;
        while (game.GameSeconds() < TO_MINUTE * MINUTE)
        {
            player.PlayRound();
            if (game.GameSeconds() >= (minute + 1.0) * MINUTE)
            {
                minute = std::floor(game.GameSeconds() / MINUTE);
                rssPeak = std::max(rssPeak, ResidentBytes());
                if (rssFrom == 0.0 && minute >= FROM_MINUTE)
                {
                    rssFrom = ResidentBytes();
                    anonFrom = ResidentBytes(true);
                    heapFrom = HeapInUseBytes();
                    rasterFrom = RasterBytes(game);
                    allocationsFrom = Bench::AllocationCount();
                }
                if (rssHalf == 0.0 && minute >= HALF_MINUTE)
                {
                    rssHalf = ResidentBytes();
                    anonHalf = ResidentBytes(true);
                    heapHalf = HeapInUseBytes();
                }
            }
        }
        const double rssTo = ResidentBytes();
        const double anonTo = ResidentBytes(true);
        const double heapTo = HeapInUseBytes();
        if (drawn)
            KeepPicture(game, "scripted-hour-end.png");
        int32_t working = 0;
        for (const auto& dock : game.Port().Docks())
            working += dock->Status() >= DockStatus::ACTIVE ? 1 : 0;
        state.counters["rss_MB_min10"] = rssFrom / MB;
        state.counters["rss_MB_min60"] = rssTo / MB;
        state.counters["rss_growth_kB_10_to_60"] = (rssTo - rssFrom) / 1024.0;
        state.counters["rss_growth_kB_35_to_60"] = (rssTo - rssHalf) / 1024.0;
        state.counters["heap_growth_kB_35_to_60"] = (heapTo - heapHalf) / 1024.0;
        state.counters["anon_rss_MB_min60"] = anonTo / MB;
        state.counters["anon_rss_growth_kB_10_to_60"] = (anonTo - anonFrom) / 1024.0;
        state.counters["anon_rss_growth_kB_35_to_60"] = (anonTo - anonHalf) / 1024.0;
        state.counters["rss_peak_MB"] = std::max(rssPeak, rssTo) / MB;
        state.counters["heap_MB_min10"] = heapFrom / MB;
        state.counters["heap_growth_kB_10_to_60"] = (heapTo - heapFrom) / 1024.0;
        // Of which the sprite rasters, a cache of a bounded size.
        state.counters["sprite_raster_growth_kB_10_to_60"] = (RasterBytes(game) - rasterFrom) / 1024.0;
        state.counters["allocs/game_s_10_to_60"] =
            double(Bench::AllocationCount() - allocationsFrom) / ((TO_MINUTE - FROM_MINUTE) * MINUTE);
        state.counters["game_minutes"] = game.GameSeconds() / MINUTE;
        state.counters["taps"] = double(player.Taps());
        state.counters["docks_working"] = working;
        state.counters["farm_level"] = game.Port().Production().Level();
        state.counters["stable_level"] = game.Port().Stable().Level();
        state.counters["first_dock_level"] =
            game.Port().Docks().empty() ? 0 : game.Port().Docks()[0]->Level();
    }
}
BENCHMARK(ScriptedHourMemory)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
