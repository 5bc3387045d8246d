// The limited offers' per-frame work over the late-game first town, beside the bare town frame of
// the same run (peer: FirstTownBareSimPortFrame, or OffersPeerBareTownFrame below when run alone):
// the scheduler's countdown with its 10 s check and the HUD column's button countdowns with its
// 10 s slot refresh, each frame 1/60 s, every offer already started and its popup seen (the steady
// state of a session); and one check and one slot refresh forced every iteration.
#include "Features/Offers/GuiOffers.h"
#include "Features/Offers/Offers.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScreen.h"
#include "UI/GuiGame/Hud/GuiActionBar.h"
#include "User/Components/UserStatistics.h"
#include "bench/AllocationCounter.h"
#include "bench/RunningGame.h"
#include "engine/Core/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{

using Ostrel::Game::Game;
using Ostrel::Game::GuiGameMain;
using Ostrel::Game::GuiOffers;
using Ostrel::Game::Offers;

constexpr float FRAME = float(Bench::RUNNING_FRAME);

GuiOffers* Column()
{
    GuiGameMain* main = GuiGameMain::Instance();
    Ostrel::Game::GuiActionBar* bar = main != nullptr ? main->Hud().ActionBar : nullptr;
    Engine::GameObject* slot = bar != nullptr ? bar->GetParts().OffersObject : nullptr;
    return slot != nullptr ? slot->GetComponentInChildren<GuiOffers>(true) : nullptr;
}

// The shop unlocked after twelve hours of play, then a few minutes of frames in which every popup
// that opens is closed again: afterwards each check finds every offer running or resting.
void Settle(Bench::RunningGame& game)
{
    Ostrel::Game::GameServices::Unlocks().SetShopUnlocked(true);
    ::Statistics& global = Game::User()->Get<Ostrel::Game::UserStatistics>()->Global();
    global.GameplayTime.Add(43200.0);
    for (int32_t i = 0; i < 60 * 120; ++i)
    {
        game.Frame();
        if (Ostrel::Game::GuiScreen* top = GuiGameMain::Instance()->Top())
            top->Close();
    }
}

void Report(benchmark::State& state, int64_t before)
{
    state.counters["allocs/iteration"] =
        benchmark::Counter(double(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    const Offers* offers = Offers::Instance();
    state.counters["popups seen"] = offers != nullptr ? double(offers->ShownOffers().size()) : 0.0;
    const GuiOffers* column = Column();
    state.counters["buttons shown"] = column != nullptr ? double(column->Selection().size()) : 0.0;
}

// Steps the scheduler and the column by these times each iteration.
void Step(benchmark::State& state, float schedulerTime, float columnTime)
{
    Bench::RunningGame game;
    Settle(game);
    Offers* offers = Offers::Instance();
    GuiOffers* column = Column();
    if (offers == nullptr || column == nullptr)
    {
        state.SkipWithError("no offers in the running game");
        return;
    }
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        offers->GameUpdate(schedulerTime);
        column->GameUpdate(columnTime, columnTime);
    }
    Report(state, before);
}

void OffersFrame(benchmark::State& state)
{
    Step(state, FRAME, FRAME);
}
BENCHMARK(OffersFrame)->Unit(benchmark::kMicrosecond);

void OffersForcedCheckAndRefresh(benchmark::State& state)
{
    Step(state, Offers::UPDATE_PERIOD, GuiOffers::UPDATE_PERIOD);
}
BENCHMARK(OffersForcedCheckAndRefresh)->Unit(benchmark::kMicrosecond);

// The peer in this program's own run: the economy of the shown town alone.
void OffersPeerBareTownFrame(benchmark::State& state)
{
    Bench::RunningGame game;
    Settle(game);
    for (auto _ : state)
        game.BareFrame();
}
BENCHMARK(OffersPeerBareTownFrame)->Unit(benchmark::kMicrosecond);

} // namespace
