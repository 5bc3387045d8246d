// The ship model following its ship: the phase table, the repeated phase, the money texts, the
// departure timing, and a working dock's ship in step with the economy frame by frame.
#include "DockVisualsFixture.h"

#include "Port/Docks/ShipVisual.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/Transform.h"

#include <gtest/gtest.h>

namespace DockVisualsTest
{

using Ostrel::Game::FlyoverUIType;
using Ostrel::Game::ShipVisual;
using Ostrel::Shared::SettingsID;
using Phase = SimWorkerPhase;

class ShipVisualTest : public DockVisualsFixture
{
protected:
    // A model of the test ship bound to no ship.
    ShipVisual& Model()
    {
        ShipSettings& settings = *Ostrel::Game::GameSettings::Instance()->Ships->Get(SettingsID("Ship.Test"));
        auto* model = dynamic_cast<ShipVisual*>(
            Ostrel::Game::ShipBuilder::GetShipVisual(settings, &Root->GetTransform()));
        // Without a ship the model has nothing to follow by itself, so what it shows depends on
        // the arguments that a test passes to Synchronize.
        model->Initialize(nullptr, &settings);
        return *model;
    }
    // A working dock 0 with cargo on its pile.
    Ostrel::Game::DockVisual& WorkingDock()
    {
        Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
        Records[0]->Status = DockStatus::ACTIVE;
        Records[0]->Level = 20;
        Build(1);
        InitAll();
        // The pile is filled beforehand, so the ship has cargo to load without waiting for
        // production.
        Dock(0).SetStoredCargo(LargeNumber(100000));
        // A captain loads the ship by itself, trip after trip.
        Dock(0).ActiveShip().OnManagerActivation(true);
        return Show(0);
    }
};

struct PhaseCase
{
    const char* name;
    Phase phase;
    const char* clip; // the clip started ("" none)
    // Mirrored means a negative x scale on the model's root, which turns the ship to face the
    // other way.
    bool mirrored;
    bool shown;
};

class ShipPhaseTest : public ShipVisualTest, public ::testing::WithParamInterface<PhaseCase>
{
};

TEST_P(ShipPhaseTest, EachPhaseStartsItsClipAndFacesItsWay)
{
    ShipVisual& model = Model();
    // The model is first put into a phase that is not in the table. Each tested phase is then a
    // real change, since repeating a phase starts nothing.
    model.Synchronize(Phase::WaitingForLoading, 0.0f, 1.0f, 1.0f, false);
    EngineClock->Advance(0.1);
    Engine::Application::RunFrame();
    model.Synchronize(GetParam().phase, 1.0f, 1.0f, 1.0f, false);
    EngineClock->Advance(0.1);
    Engine::Application::RunFrame();
    EXPECT_EQ(model.LastClip(), GetParam().clip);
    EXPECT_EQ(model.Root()->LocalScale().x < 0.0f, GetParam().mirrored);
    EXPECT_EQ(model.Root()->GetGameObject().ActiveSelf(), GetParam().shown);
    EXPECT_EQ(model.LastSyncPhase(), GetParam().phase);
}

// Idle names a clip and is mirrored although the root is hidden. Unloading already faces the way
// back, because the ship turns at the start of the sale, while Loading and Repair share the idle
// clip unmirrored.
INSTANTIATE_TEST_SUITE_P(
    Ships, ShipPhaseTest,
    ::testing::Values(PhaseCase{"Idle", Phase::Idle, "ShipIdle", true, false},
                      PhaseCase{"Loading", Phase::Loading, "ShipIdle", false, true},
                      PhaseCase{"Departure", Phase::TravelingToTarget, "ShipDeparture", false, true},
                      PhaseCase{"Unloading", Phase::Unloading, "ShipTurn", true, true},
                      PhaseCase{"Return", Phase::TravelingBack, "ShipArrival", true, true},
                      PhaseCase{"Repair", Phase::Repair, "ShipIdle", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShipVisualTest, TheSamePhaseAgainStartsNothing)
{
    ShipVisual& model = Model();
    model.Synchronize(Phase::TravelingToTarget, 10.0f, 1.0f, 1.0f, false);
    EngineClock->Advance(0.5);
    Engine::Application::RunFrame();
    ASSERT_TRUE(model.OperationRunning());
    const float time =
        model.GetGameObject().GetComponent<Engine::Animation>()->State("ShipDeparture")->Time();
    // The same phase with less time left, as the economy reports it while a trip goes on. If this
    // call restarted the clip, the next 0.5 s would only bring it back to the time noted above,
    // not past it.
    model.Synchronize(Phase::TravelingToTarget, 9.5f, 1.0f, 1.0f, false);
    EngineClock->Advance(0.5);
    Engine::Application::RunFrame();
    EXPECT_GT(model.GetGameObject().GetComponent<Engine::Animation>()->State("ShipDeparture")->Time(), time)
        << "the clip goes on";
}

TEST_F(ShipVisualTest, DepartureStartsFromWhereTheTripStands)
{
    // The expected value is 1 - remaining * speed / length, held at 0 or above. With length 4, 1 s
    // left at speed 1 gives 0.75, and 2 s at speed 2 gives 0. With 10 s left the result would be
    // -1.5, so the clip starts at its beginning. A scale of 2 changes nothing in these cases.
    const struct
    {
        float length, remaining, speed, scale, expected;
    } cases[] = {{4, 10, 1, 1, 0.0f},
                 {4, 1, 1, 1, 0.75f},
                 {4, 2, 2, 1, 0.0f},
                 {4, 1, 1, 2, 0.75f},
                 {4, 3, 1, 2, 0.25f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ShipVisual::DepartureNormalizedTime(c.length, c.remaining, c.speed, c.scale),
                        c.expected)
            << c.remaining << " " << c.speed << " " << c.scale;
}

TEST_F(ShipVisualTest, ALongReturnWaitsFirstThenPlaysTheWholeArrival)
{
    ShipVisual& model = Model();
    model.Synchronize(Phase::TravelingBack, 10.0f, 1.0f, 1.0f, false);
    EngineClock->Advance(0.05);
    Engine::Application::RunFrame();
    // The arrival takes 4 / 0.95, about 4.21 s. Of the 10 s trip about 5.79 s are left over, and
    // the ship waits that long before the clip starts, so that both end together.
    const float length = 4.0f / 0.95f;
    // The frame of 0.05 s that has passed is not taken off: ArrivalDelay tells the wait as
    // planned, not what remains of it.
    EXPECT_NEAR(model.ArrivalDelay(), 10.0f - length, 1e-4);
    EXPECT_FLOAT_EQ(model.StartNormalizedTime(), 0.0f);
}

// Money texts at the sale: the type by currency and booster, the bonus only above a boost of 0.0001.
TEST_F(ShipVisualTest, TheSaleShowsTheMoneyTextByCurrencyAndBooster)
{
    Ostrel::Game::DockVisual& visual = WorkingDock();
    ASSERT_NE(visual.ActiveShip, nullptr);
    const struct
    {
        Ostrel::Game::E_Currency currency;
        bool booster;
        FlyoverUIType type;
    } cases[] = {{Ostrel::Game::E_Currency::Soft, false, FlyoverUIType::SOFT_CURRENCY},
                 {Ostrel::Game::E_Currency::Soft, true, FlyoverUIType::BOOSTED_SOFT_CURRENCY},
                 {Ostrel::Game::E_Currency::Coal, false, FlyoverUIType::COAL_CURRENCY},
                 {Ostrel::Game::E_Currency::Coal, true, FlyoverUIType::BOOSTED_COAL_CURRENCY}};
    ShipVisual& model = *visual.ActiveShip;
    // Run to a sale so that the ship carries a trip's cargo.
    for (int i = 0; i < 4000 && (Dock(0).ActiveShip().CurrentPhase() != Phase::Unloading ||
                                 Dock(0).ActiveShip().LastCargo().IsZero());
         ++i)
        Frame(0.05f);
    // The loop also ends after 4000 frames of 0.05 s, that is 200 s of game time. These two checks
    // tell a sale that was reached from a run that gave up.
    ASSERT_EQ(Dock(0).ActiveShip().CurrentPhase(), Phase::Unloading);
    ASSERT_FALSE(Dock(0).ActiveShip().LastCargo().IsZero());
    for (const auto& c : cases)
    {
        // Emptied for each case, so that the size check counts the texts of this one sale.
        Flyovers.clear();
        Dock(0).ActiveShip().ProducedCurrency = c.currency;
        // The model already stands in Unloading, and the same phase again would start nothing.
        // Going through Loading first makes the next call a new sale, which shows its text at
        // once, without a frame in between.
        model.Synchronize(Phase::Loading, 0.0f, 1.0f, 1.0f, c.booster);
        model.Synchronize(Phase::Unloading, 1.0f, 1.0f, 1.0f, c.booster);
        ASSERT_EQ(Flyovers.size(), 1u) << "no money boost, no bonus text";
        EXPECT_EQ(Flyovers[0].Type, c.type);
        // Searching backwards from position 0 can only match there, so a result of 0 means that
        // the text begins with "+ ".
        EXPECT_EQ(Flyovers[0].Text.rfind("+ ", 0), 0u) << Flyovers[0].Text;
        EXPECT_NEAR(Flyovers[0].Position.y, model.Root()->Position().y + 150.0f, 1e-3);
    }
    Dock(0).ActiveShip().ProducedCurrency = Ostrel::Game::E_Currency::Hard;
    Flyovers.clear();
    model.Synchronize(Phase::Loading, 0.0f, 1.0f, 1.0f, false);
    model.Synchronize(Phase::Unloading, 1.0f, 1.0f, 1.0f, false);
    EXPECT_TRUE(Flyovers.empty()) << "gems show no main text";
}

// The visual follows the economy at every frame: the shown ship phase and the model's phase equal
// the simulated ship's, and the model is hidden only while the ship is stopped. A headless run
// without drawing runs these very frames.
TEST_F(ShipVisualTest, AWorkingShipStaysInStepWithTheEconomyEveryFrame)
{
    Ostrel::Game::DockVisual& visual = WorkingDock();
    std::vector<Phase> phases;
    for (int i = 0; i < 2400; ++i)
    {
        // The fixture's Frame steps the economy before the visuals, so both must agree within the
        // same frame; a visual that lagged by one frame would fail at the first change of phase.
        Frame(1.0f / 30.0f);
        const Phase simulated = Dock(0).ActiveShip().CurrentPhase();
        // Two separate records are compared with the simulation: the phase the dock visual shows,
        // and the phase last passed on to the ship model.
        ASSERT_EQ(visual.ShownShipPhase(), simulated) << i;
        ASSERT_NE(visual.ActiveShip, nullptr);
        ASSERT_EQ(visual.ActiveShip->LastSyncPhase(), simulated) << i;
        ASSERT_EQ(visual.ActiveShip->Root()->GetGameObject().ActiveSelf(), simulated != Phase::Idle);
        // Only changes are kept, so the list stays short and holds the phases in the order they
        // were passed through.
        if (phases.empty() || phases.back() != simulated)
            phases.push_back(simulated);
    }
    // 80 s: whole trips out and back.
    EXPECT_NE(std::find(phases.begin(), phases.end(), Phase::TravelingToTarget), phases.end());
    EXPECT_NE(std::find(phases.begin(), phases.end(), Phase::TravelingBack), phases.end());
    EXPECT_NE(std::find(phases.begin(), phases.end(), Phase::Unloading), phases.end());
}

} // namespace DockVisualsTest
