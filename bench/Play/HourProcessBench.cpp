// The resident memory of the game binary over an hour of the game's clock of scripted play, a
// whole process from an empty data folder, beside an hour of like play inside this program
// (PlayBench.cpp, ScriptedHourMemory: bench/Play/ScriptedPlayer.h's ten-second rounds that buy
// upgrades every round and draw one frame in 30, where this script buys every third round and a
// window run draws every frame, so the two growths are read side by side, not as a ratio) and
// the smallest SDL program's first frame (ProcessBench.cpp, PeerStartToFirstFrame) of the same run.
//
// The play is a script of the game's own scripted player (app/PlayScript.h): the new player's
// first minutes of tests/app/scripts/first-minutes.json (the tutorial's first steps, the first dock
// and its ship, the farm's workers, upgrades, the free captain), then rounds of ongoing play until
// the hour is over: each round (five to ten seconds) sends and helps the farm, the waggon and the docks, and
// every third one buys dock, farm and stable levels and clears and builds the next dock when it can. It is
// compressed as every script run is: the frames run back to back and the game's clock moves by
// one whole 30 fps frame per frame, so an hour of the game's clock is 108 000 real frames played
// in however much wall time they take (the counters say how much); headless, no frame is drawn
// but the script's screenshots; in a window (under a virtual display) every frame is drawn.
//
// The process's resident set and its anonymous part are read from /proc when the log says which
// script step starts at which frame: at the first step at or after minute 10, 35 and 60.
#include "bench/Play/ChildProcess.h"
#include "bench/Play/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;
using PlayBench::ChildProcess;
using PlayBench::TempFolder;

constexpr double MB = 1024.0 * 1024.0;
constexpr int64_t FRAMES_PER_MINUTE = 30 * 60;
constexpr int64_t FROM_MINUTE = 10;
constexpr int64_t HALF_MINUTE = 35;
constexpr int64_t TO_MINUTE = 60;
// Rounds of five to ten seconds each: more than the hour needs; the game quits at minute 61.
constexpr int32_t ROUNDS = 800;
constexpr auto STEP_TIMEOUT = std::chrono::seconds(120);

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Round(int32_t round)
{
    std::string steps = "    {\"tap\": \"Close\", \"optional\": true, \"label\": \"round " +
                        std::to_string(round) +
                        "\"},\n"
                        "    {\"tap\": [\"Production UI/Go Workers/Body\", \"Production UI/Boost\"], "
                        "\"optional\": true, \"repeat\": 5, \"gap\": 0.2},\n"
                        "    {\"tap\": [\"Stable UI/Send Waggons/Body\", \"Stable UI/Boost\"], "
                        "\"optional\": true, \"repeat\": 5, \"gap\": 0.2},\n"
                        "    {\"tap\": [\"Send Workers/Body\", \"Active/Boost\"], \"optional\": true, "
                        "\"repeat\": 5, \"gap\": 0.2},\n";
    if (round % 3 == 0)
    {
        for (const char* unit : {"Dock", "Production", "Stable"})
        {
            const std::string screen = std::string("GuiUpgradeScreen") + unit;
            const std::string open = std::string(unit) == "Dock"         ? "Active/Upgrade"
                                     : std::string(unit) == "Production" ? "Production UI/Upgrade"
                                                                         : "Stable UI/Upgrade";
            steps += "    {\"tap\": \"" + open +
                     "\", \"optional\": true},\n"
                     "    {\"tap\": \"" +
                     screen +
                     "/Panel/Upgrade Button/Buy\", \"optional\": true, "
                     "\"repeat\": 10, \"gap\": 0.1},\n"
                     "    {\"tap\": \"" +
                     screen + "/Panel/Close\", \"optional\": true},\n";
        }
        steps += "    {\"tap\": [\"Waiting For Clear Debris/Clear Debris\", \"Waiting For Build/Build\"], "
                 "\"optional\": true},\n"
                 "    {\"tap\": \"In Building/Building/Button\", \"optional\": true, \"repeat\": 50, "
                 "\"gap\": 0.1},\n"
                 "    {\"tap\": \"Ship Item(Clone)\", \"optional\": true},\n";
    }
    return steps + "    {\"wait\": 5},\n";
}

// The first minutes' script without its quit, then the rounds; written into folder.
fs::path WriteHourScript(const fs::path& folder)
{
    std::string script = ReadAll(fs::path(MARIGOLD_SCRIPTS_DIR) / "first-minutes.json");
    const size_t quit = script.rfind("{\"quit\": true}");
    if (quit == std::string::npos)
        throw std::runtime_error("first-minutes.json ends without its quit");
    std::string rounds;
    for (int32_t round = 1; round <= ROUNDS; ++round)
        rounds += Round(round);
    rounds += "    {\"wait\": 600}\n";
    script.replace(quit, script.find('}', quit) + 1 - quit, rounds);
    const fs::path file = folder / "hour.json";
    std::ofstream(file) << script;
    return file;
}

// The frame in a line "Script step N at frame F: ...", or -1.
int64_t StepFrame(const std::string& line)
{
    const size_t at = line.find(" at frame ");
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + 10);
}

// Arguments: headless (1) or in a window (0).
void GameProcessScriptedHourMemory(benchmark::State& state)
{
    const bool headless = state.range(0) != 0;
    if (!headless && (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0'))
    {
        state.SkipWithError("no display: run under a virtual one (xvfb-run -a)");
        return;
    }
    for (auto _ : state)
    {
        TempFolder data("marigold_bench_hour_data_");
        TempFolder out("marigold_bench_hour_out_");
        std::vector<std::string> args{"--seed",       "1",
                                      "--script",     WriteHourScript(out.Path()).string(),
                                      "--script-out", out.Path().string(),
                                      "--data-dir",   data.Path().string(),
                                      "--frames",     std::to_string((TO_MINUTE + 1) * FRAMES_PER_MINUTE)};
        if (headless)
            args.insert(args.begin(), "--headless");
        const auto start = std::chrono::steady_clock::now();
        ChildProcess game(MARIGOLD_GAME_BINARY, args);
        ChildProcess::Resident from;
        ChildProcess::Resident half;
        ChildProcess::Resident to;
        int64_t frame = 0;
        int64_t steps = 0;
        while (to.Bytes == 0.0 && game.WaitForLine("Script step ", STEP_TIMEOUT))
        {
            frame = StepFrame(game.FoundLine());
            ++steps;
            if (from.Bytes == 0.0 && frame >= FROM_MINUTE * FRAMES_PER_MINUTE)
                from = game.ResidentNow();
            if (half.Bytes == 0.0 && frame >= HALF_MINUTE * FRAMES_PER_MINUTE)
                half = game.ResidentNow();
            if (frame >= TO_MINUTE * FRAMES_PER_MINUTE)
                to = game.ResidentNow();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game.Wait(std::chrono::seconds(120));
        if (to.Bytes == 0.0 || game.Output().find("failed:") != std::string::npos)
        {
            const std::string& output = game.Output();
            state.SkipWithError(("the hour was not played (frame " + std::to_string(frame) + "):\n" +
                                 output.substr(output.size() > 4000 ? output.size() - 4000 : 0))
                                    .c_str());
            return;
        }
        state.counters["rss_MB_min10"] = from.Bytes / MB;
        state.counters["rss_MB_min60"] = to.Bytes / MB;
        state.counters["rss_growth_kB_10_to_60"] = (to.Bytes - from.Bytes) / 1024.0;
        state.counters["rss_growth_kB_35_to_60"] = (to.Bytes - half.Bytes) / 1024.0;
        state.counters["anon_rss_MB_min60"] = to.AnonymousBytes / MB;
        state.counters["anon_rss_growth_kB_10_to_60"] = (to.AnonymousBytes - from.AnonymousBytes) / 1024.0;
        state.counters["anon_rss_growth_kB_35_to_60"] = (to.AnonymousBytes - half.AnonymousBytes) / 1024.0;
        state.counters["rss_peak_MB"] = to.PeakBytes / MB;
        state.counters["wall_s_for_hour"] = wall;
        state.counters["game_minutes"] = double(frame) / double(FRAMES_PER_MINUTE);
        state.counters["script_steps"] = double(steps);
    }
}
BENCHMARK(GameProcessScriptedHourMemory)
    ->ArgName("headless")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
