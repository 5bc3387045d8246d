// The league's and the medals' steps in the late-game town, each beside the root's frame of the
// same game without drawing (LateTownFrameNotDrawn's frame), measured in the same benchmark:
//  - the league's update after a prestige change: the player's score, the 19 opponents' scores
//    computed from their planned play, the 20 rows sorted and placed, the change raised;
//  - a full medal refresh pass: every medal recomputed from its counter with its progress text.
// Each reports its time per step ("us/step"), the frame's ("frame_us") and the step as a share of
// the frame ("share_of_frame_%"), and its heap allocations per step once warm ("allocs/step").
#include "bench/AllocationCounter.h"
#include "bench/Play/PlayedGame.h"

#include "Game/Game.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "User/Components/UserMedals.h"
#include "User/User.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace
{

using PlayBench::PlayedGame;

constexpr int32_t WARM_FRAMES = 1800;
constexpr int32_t PEER_FRAMES = 600;

// The root's frame of the game without drawing, in microseconds (the peer).
double FrameMicroseconds(PlayedGame& game)
{
    const auto start = std::chrono::steady_clock::now();
    game.Frames(PEER_FRAMES);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           PEER_FRAMES;
}

// Runs step once per iteration, after a few warm calls, and reports it beside the frame.
template <class Step>
void MeasureSteps(benchmark::State& state, double frameMicroseconds, Step&& step)
{
    for (int32_t i = 0; i < 100; ++i)
        step();
    const int64_t allocations = Bench::AllocationCount();
    double seconds = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double iterations = double(state.iterations());
    const double stepMicroseconds = 1.0e6 * seconds / iterations;
    state.counters["us/step"] = stepMicroseconds;
    state.counters["frame_us"] = frameMicroseconds;
    state.counters["share_of_frame_%"] = 100.0 * stepMicroseconds / frameMicroseconds;
    state.counters["allocs/step"] = double(Bench::AllocationCount() - allocations) / iterations;
}

void LeagueUpdateAfterPrestigeChange(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    game.Frames(WARM_FRAMES);
    Ostrel::Game::User& user = *Ostrel::Game::Game::User();
    Ostrel::Game::UserLeaderboard& league = *user.Get<Ostrel::Game::UserLeaderboard>();
    Ostrel::Game::UserData& data = *user.Get<Ostrel::Game::UserData>();
    league.StartLeague();
    if (league.LeagueState() != Ostrel::Game::E_LeagueState::InProgress || league.Count() != 20)
    {
        state.SkipWithError("no league of 20 rows runs");
        return;
    }
    game.Frames(60);
    const double frame = FrameMicroseconds(game);
    MeasureSteps(state, frame, [&] { data.AddPrestige(1, "Bench"); });
    state.counters["rows"] = double(league.Count());
}
BENCHMARK(LeagueUpdateAfterPrestigeChange)->Unit(benchmark::kMicrosecond);

void MedalRefreshPass(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    game.Frames(WARM_FRAMES);
    Ostrel::Game::UserMedals& medals = *Ostrel::Game::Game::User()->Get<Ostrel::Game::UserMedals>();
    const double frame = FrameMicroseconds(game);
    MeasureSteps(state, frame, [&] { medals.RefreshAll(true); });
    state.counters["medals"] = double(medals.Count());
}
BENCHMARK(MedalRefreshPass)->Unit(benchmark::kMicrosecond);

} // namespace
