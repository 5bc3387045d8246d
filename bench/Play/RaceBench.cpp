// The race's frame as the player sees it, beside the late town's frames of the same program run
// (PlayBench.cpp): the late-game save on the world map, a race started with a Tiny ship of the
// first town (its tutorials seen), five racers sailing, a contest open (the player never presses,
// so it stays open to the finish), waves drifting, the race HUD over it, every frame drawn
// through the window's render hook on the headless software device.
#include "bench/FrameCost.h"
#include "bench/Play/PlayedGame.h"

#include "Features/Race/MiniGames.h"
#include "Game/Game.h"
#include "Port/Town.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace
{

using PlayBench::PlayedGame;

constexpr int32_t WARM_RACE_FRAMES = 150;
constexpr int32_t RACE_ITERATIONS = 450;
constexpr int32_t MAX_START_FRAMES = 600;

// The race of the late save's first town from the world map, its contest open; false with why not.
bool StartRace(PlayedGame& game, std::string& error)
{
    using namespace Ostrel::Game;
    Game* root = Game::Instance();
    auto* games = root != nullptr ? root->Part<MiniGames>() : nullptr;
    if (games == nullptr || games->Race() == nullptr)
        return error = "no race in the game", false;
    Game::User()->Get<UserWorld>()->Data().Race.Tutorial = true;
    if (!root->SwitchGameRegions())
        return error = "the world map does not open", false;
    game.Frames(10);
    RaceStartData data;
    data.TownID = root->Towns()[0]->ID();
    data.PlayerShip = ShipBuilder::GetShipDefaultVariant(
        GameSettings::Instance()->Ships->Get(Ostrel::Shared::SettingsID("Ship.101_Tiny_Sloop")));
    if (!games->Race()->Run(data))
        return error = "the race does not start", false;
    for (int32_t i = 0; i < MAX_START_FRAMES && !games->Race()->Race().ContestOpen(); ++i)
        game.Frame();
    if (!games->Race()->Race().ContestOpen())
        return error = "no contest opened", false;
    return true;
}

void RaceFrameDrawnWithHud(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    std::string error;
    if (!game.StartDrawing(error) || !StartRace(game, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    game.Frames(WARM_RACE_FRAMES); // warms the ships' rasters and the HUD's texts
    Bench::MeasureFrames(state, [&] { game.Frame(); });
    const auto* games = Ostrel::Game::Game::Instance()->Part<Ostrel::Game::MiniGames>();
    state.counters["contest_open"] = games->Race()->Race().ContestOpen() ? 1.0 : 0.0;
    state.counters["racers_finished"] = double(games->Race()->Race().FinishedCount());
    if (const char* folder = std::getenv("MARIGOLD_PLAY_PICTURES"))
        game.SaveScreenshot(std::filesystem::path(folder) / "race-frame.png", error);
}
BENCHMARK(RaceFrameDrawnWithHud)->Unit(benchmark::kMicrosecond)->Iterations(RACE_ITERATIONS);

} // namespace
