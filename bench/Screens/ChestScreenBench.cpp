// The chest screen over the running game (the late-game first town, bench/RunningGame.h), beside
// BM_PopupOpenClose of this program and a peer over the same running game:
//  - BM_ChestScreenOpenClose: one round opens the chest screen for a reward chest of the bronze
//    kind (its model placed, its texts and rewards refreshed), runs a game frame, closes it and runs
//    a frame again;
//  - BM_GamePopupOpenClose: the same round with the generic popup in place of the chest screen, the
//    like-with-like peer of the first (BM_PopupOpenClose runs GUI frames over a bare screen list).
// Reported per round: the allocations.
#include "Features/Chests/GuiChestOpenScreen.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"
#include "bench/Screens/MeasureRounds.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int32_t kWarmFrames = 120;

void BM_ChestScreenOpenClose(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames);
    Ostrel::Game::GuiGameMain& main = *Ostrel::Game::GuiGameMain::Instance();
    const ChestSettings* kind =
        Ostrel::Game::GameSettings::Instance()->Chests->Get(Ostrel::Shared::SettingsID("Chest.Bronze"));
    // One reward chest, shown again each round (a chest made per round would stay with its town).
    Ostrel::Game::IChest* chest = kind != nullptr ? game.Port().CreateRewardChest(*kind) : nullptr;
    if (chest == nullptr)
    {
        state.SkipWithError("no reward chest");
        return;
    }
    Bench::MeasureRounds(state,
                         [&]
                         {
                             if (auto* screen = main.OpenScreen<Ostrel::Game::GuiChestOpenScreen>(true))
                                 screen->SetData(game.Port(), *chest, nullptr);
                             game.Frame();
                             main.CloseAll();
                             game.Frame();
                         });
}

void BM_GamePopupOpenClose(benchmark::State& state)
{
    Bench::RunningGame game(0, kWarmFrames);
    Ostrel::Game::GuiGameMain& main = *Ostrel::Game::GuiGameMain::Instance();
    Bench::MeasureRounds(state,
                         [&]
                         {
                             main.ShowPopup("Harbour news", "A merchant ship is due at noon.", false);
                             game.Frame();
                             main.CloseAll();
                             game.Frame();
                         });
}

} // namespace

BENCHMARK(BM_ChestScreenOpenClose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePopupOpenClose)->Unit(benchmark::kMicrosecond);
