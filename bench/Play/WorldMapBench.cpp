// The world map's frame as the player sees it, beside the late town's frames of the same program
// run (PlayBench.cpp, LateTownFrameDrawnWithHud): the late-game save on the world map with its
// town markers, the foundry's marker, the destination markers of the expeditions around the
// towns, the race's pin and the day's pick-ups popped up, one of them claimed just before the
// measured frames so that its coins fly to the HUD; the HUD over it, every frame drawn through the
// window's render hook on the headless software device. Its peer of the same run is the bare map:
// the same save, picture, pins and HUD with the overlays taken away before the map opens. After the
// timed frames both count the allocations of a minute of warm frames more.

#include "bench/FrameCost.h"
#include "bench/Play/PlayedGame.h"

#include "Features/MapRewards/MapRewardsManager.h"
#include "Features/MapRewards/MapRewardsUI.h"
#include "Game/Game.h"
#include "Port/WorldMap/WorldMap.h"
#include "SceneUI/WorldMap/ExpeditionUI.h"
#include "SceneUI/WorldMap/WorldMapUI.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

using PlayBench::PlayedGame;

// Two minutes of map time: every pick-up has popped up, every raster is cached.
constexpr int32_t WARM_MAP_FRAMES = 3600;
constexpr int32_t MAP_ITERATIONS = 600;
// A minute of map frames after the timed ones, for their allocations once warm.
constexpr int32_t CHECKED_FRAMES = 1800;

bool OpenMap(PlayedGame& game, std::string& error)
{
    Ostrel::Game::Game* root = Ostrel::Game::Game::Instance();
    if (root == nullptr || !root->ShowMap())
        return error = "the world map does not open", false;
    game.Frames(WARM_MAP_FRAMES);
    return true;
}

// The first pick-up waiting for its tap is claimed: its coins fly during the measured frames.
int32_t ClaimOne()
{
    auto* map = Ostrel::Game::Game::Instance()->WorldMap();
    auto* pickups = map->GetGameObject().GetComponentInChildren<Ostrel::Game::MapRewardsManager>(true);
    if (pickups == nullptr)
        return 0;
    for (Ostrel::Game::MapRewardUI* bubble : pickups->Bubbles())
        if (bubble->Tap())
            return 1;
    return 0;
}

int32_t ShownExpeditions()
{
    auto& ui = dynamic_cast<SceneUI::WorldMapUI&>(Ostrel::Game::Game::Instance()->WorldMap()->WorldMapUI());
    int32_t shown = 0;
    for (SceneUI::ExpeditionUI* marker : ui.Expeditions())
        shown += marker->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    return shown;
}

// The overlays taken away: the map's default overlays, every marker's object destroyed.
void TakeOverlaysAway()
{
    Ostrel::Game::WorldMap* map = Ostrel::Game::Game::Instance()->WorldMap();
    map->SetWorldMapUI(std::make_unique<Ostrel::Game::IWorldMapUI>());
    std::vector<Engine::GameObject*> overlays;
    for (Engine::Transform* child : map->GetGameObject().GetComponentsInChildren<Engine::Transform>(true))
    {
        const std::string& name = child->GetGameObject().Name();
        if (name == "Map Rewards" || name == "Star Part" || name == "Price Part" || name == "Tier Part" ||
            name == "Running" || name == "Badge" || name.starts_with("Expedition "))
            overlays.push_back(&child->GetGameObject());
    }
    for (Engine::GameObject* overlay : overlays)
        Engine::Object::Destroy(overlay);
}

void WorldMapFrameDrawnBare(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    std::string error;
    TakeOverlaysAway();
    if (!game.StartDrawing(error) || !OpenMap(game, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::MeasureFrames(state, [&] { game.Frame(); });
    Bench::CountWarmAllocations(
        state, [&] { game.Frame(); }, CHECKED_FRAMES);
    if (const char* folder = std::getenv("MARIGOLD_PLAY_PICTURES"))
        game.SaveScreenshot(std::filesystem::path(folder) / "world-map-bare-frame.png", error);
}
BENCHMARK(WorldMapFrameDrawnBare)->Unit(benchmark::kMicrosecond)->Iterations(MAP_ITERATIONS);

void WorldMapFrameDrawnWithMarkers(benchmark::State& state)
{
    PlayedGame game(PlayedGame::Start::LateGameSave);
    std::string error;
    if (!game.StartDrawing(error) || !OpenMap(game, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["bubbles_claimed"] = double(ClaimOne());
    state.counters["expedition_markers"] = double(ShownExpeditions());
    Bench::MeasureFrames(state, [&] { game.Frame(); });
    Bench::CountWarmAllocations(
        state, [&] { game.Frame(); }, CHECKED_FRAMES);
    if (const char* folder = std::getenv("MARIGOLD_PLAY_PICTURES"))
        game.SaveScreenshot(std::filesystem::path(folder) / "world-map-frame.png", error);
}
BENCHMARK(WorldMapFrameDrawnWithMarkers)->Unit(benchmark::kMicrosecond)->Iterations(MAP_ITERATIONS);

} // namespace
