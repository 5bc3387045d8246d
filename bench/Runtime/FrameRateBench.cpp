// Processor share of an idle frame loop: the loop sleeps to hold the target rate that the
// frame-rate arbiter sets, so an idle port at the default 30 fps should use far less than one
// core. The peer runs the same loop without a target rate (as fast as it can).
#include "Utils/FPSManager.h"
#include "engine/Core/Application.h"
#include "engine/Core/Time.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace
{

constexpr int64_t FRAMES = 60;

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs FRAMES frames of an empty scene; the argument says whether the arbiter's default applies.
void BM_IdleFrameLoop(benchmark::State& state)
{
    const bool paced = state.range(0) != 0;
    double cpu = 0.0;
    double wall = 0.0;
    for (auto _ : state)
    {
        Engine::Application::Reset();
        Ostrel::FPSManager::Reset();
        if (paced)
            Ostrel::FPSManager::Initialize();
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        const int64_t start = Engine::Time::FrameCount();
        Engine::Application::Run(
            [start]
            {
                if (Engine::Time::FrameCount() - start >= FRAMES)
                    Engine::Application::Quit();
            });
        cpu += ProcessCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["target_fps"] = paced ? Ostrel::FPSManager::Current() : -1;
    state.counters["cores_used"] = cpu / wall;
    state.counters["frames_per_s"] = double(FRAMES) * double(state.iterations()) / wall;
}

} // namespace

BENCHMARK(BM_IdleFrameLoop)
    ->ArgName("paced")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
