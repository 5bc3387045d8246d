// The waggons, the stable and the farm: the waggon's view and clip by phase, the half-wait of the
// turn, the speed profile, the exit's wiggle, the cargo stages; the stable's targets and
// recommendations; the farm's shadow cargo, clip speeds and recommendations.
#include "UnitVisualsTestSupport.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"

namespace UnitVisualsTest
{
namespace
{

using Ostrel::Game::ProductionVisual;
using Ostrel::Game::StableVisual;
using Ostrel::Game::WaggonVisual;
using Ostrel::Game::WaggonVisualState;
using WPhase = SimStable::SimWaggonPhase;
using View = WaggonVisualState::Type;

struct WaggonEntryCase
{
    const char* name;
    WPhase phase;
    View view;
    std::string_view clip; // "" for a stopped player
};

class WaggonEntryTest : public UnitVisualsFixture, public ::testing::WithParamInterface<WaggonEntryCase>
{
};

// Synchronize at ratio 0 is the moment of entry, where the figure picks its view and its clip. The
// phase, the active view, the clip and the player are checked together because one call has to
// change them all.
TEST_P(WaggonEntryTest, EnteringAPhaseSetsViewAndClip)
{
    WaggonVisual& waggon = NewWaggon();
    FakeWaggon sim;
    sim.Phase = GetParam().phase;
    waggon.Synchronize(sim, {10.0f, 20.0f, 0.0f}, 0.0f);
    EXPECT_EQ(waggon.CurrentPhase(), GetParam().phase);
    EXPECT_EQ(waggon.ActiveType(), GetParam().view);
    EXPECT_TRUE(waggon.View(GetParam().view)->GetGameObject().ActiveSelf());
    EXPECT_EQ(waggon.CurrentAnimation(), GetParam().clip);
    EXPECT_EQ(waggon.m_Animation->IsPlaying(), !GetParam().clip.empty());
    // The dust is checked for two phases, on when arriving and off when idle; the other phases
    // leave it open.
    const bool dust = waggon.m_WaggonParticles[0]->GetGameObject().ActiveSelf();
    if (GetParam().phase == WPhase::TravelingToLoadPoint1)
    {
        EXPECT_TRUE(dust);
    }
    if (GetParam().phase == WPhase::Idle)
    {
        EXPECT_FALSE(dust);
    }
}

// The left view belongs to the arrival alone; the other phases listed show the waggon from the
// Down view, and waiting, loading and unloading share the idle clip.
INSTANTIATE_TEST_SUITE_P(
    Waggons, WaggonEntryTest,
    ::testing::Values(
        WaggonEntryCase{"Idle", WPhase::Idle, View::Down, ""},
        WaggonEntryCase{"ToLoadPoint1", WPhase::TravelingToLoadPoint1, View::Left,
                        UnitTemplates::WAGGON_ARRIVAL_CLIP},
        WaggonEntryCase{"ToLoadPoint2", WPhase::TravelingToLoadPoint2, View::Down,
                        UnitTemplates::WAGGON_TURN_CLIP},
        WaggonEntryCase{"Waiting", WPhase::WaitingForLoading, View::Down, UnitTemplates::WAGGON_IDLE_CLIP},
        WaggonEntryCase{"Loading", WPhase::Loading, View::Down, UnitTemplates::WAGGON_IDLE_CLIP},
        WaggonEntryCase{"ToDock", WPhase::MovingToDock, View::Down, UnitTemplates::WAGGON_RUN_RIGHT_CLIP},
        WaggonEntryCase{"Unloading", WPhase::Unloading, View::Down, UnitTemplates::WAGGON_IDLE_CLIP}),
    CaseName());

// The phase has two halves: the waggon stands until ratio 0.5 and then covers the whole way. With
// r = 0.75 it has done (0.75 - 0.5) / 0.5 = half of the 200 units, so y is -100.
TEST_F(UnitVisualsFixture, TheTurnWaitsHalfThePhaseThenCoversTheWholeWay)
{
    WaggonVisual& waggon = NewWaggon();
    FakeWaggon sim;
    sim.Phase = WPhase::TravelingToLoadPoint1;
    // Ends the arrival at (100, 0, 0). The turn begins at the target of the phase before, so this
    // call sets its starting point.
    waggon.Synchronize(sim, {100.0f, 0.0f, 0.0f}, 1.0f);
    sim.Phase = WPhase::TravelingToLoadPoint2;
    const Engine::Vector3 load{100.0f, -200.0f, 0.0f};
    waggon.Synchronize(sim, load, 0.0f);
    EXPECT_EQ(waggon.RequestedPos(), Engine::Vector3(100.0f, 0.0f, 0.0f)); // where the last phase ends
    waggon.Synchronize(sim, load, 0.4f);
    EXPECT_EQ(waggon.RequestedPos(), Engine::Vector3(100.0f, 0.0f, 0.0f));
    waggon.Synchronize(sim, load, 0.75f);
    EXPECT_NEAR(waggon.RequestedPos().y, -100.0f, 0.001f);
    waggon.Synchronize(sim, load, 1.0f);
    EXPECT_NEAR(waggon.RequestedPos().y, -200.0f, 0.001f);
    // Synchronize works out the requested position, and the update is then expected to have put
    // the figure there, even with a first argument of zero.
    waggon.GameUpdate(0.0, 1.0);
    EXPECT_EQ(waggon.GetTransform().Position(), waggon.RequestedPos());
    // The turn clip gives way to the idle clip after its length.
    waggon.GameUpdate(1.0, 1.0);
    EXPECT_EQ(waggon.CurrentAnimation(), UnitTemplates::WAGGON_IDLE_CLIP);
}

// Between the ends the expected speeds are twice the distance to the nearer end, but at least 0.3:
// 0.25 gives 0.5, while 0.1 would give 0.2 and is raised to 0.3. Exactly 0 and 1 give 1, the speed
// of a waggon that is not under way.
TEST(WaggonSpeed, TheRunIsSlowAtItsEndsAndOneStandingStill)
{
    struct Case
    {
        float x;
        float speed;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 1.0f}, Case{0.1f, 0.3f}, Case{0.5f, 1.0f},
                         Case{0.25f, 0.5f}, Case{0.9f, 0.3f}})
    {
        EXPECT_NEAR(WaggonVisual::Speed(c.x), c.speed, 0.0001f) << c.x;
        float move = 0.0f;
        // EasyInOut gives two results, the eased position as its return value and the speed
        // through the second argument. That speed has to agree with Speed, or clip and movement
        // would drift apart.
        WaggonVisual::EasyInOut(c.x, move);
        EXPECT_NEAR(move, c.speed, 0.0001f) << c.x;
    }
    float move = 0.0f;
    // The position is quadratic and mirrored about the middle: 2 * 0.25 * 0.25 = 0.125 at a
    // quarter, and 1 - 0.125 = 0.875 at three quarters.
    EXPECT_FLOAT_EQ(WaggonVisual::EasyInOut(0.25f, move), 0.125f);
    EXPECT_FLOAT_EQ(WaggonVisual::EasyInOut(0.75f, move), 0.875f);
}

TEST_F(UnitVisualsFixture, TheDockRunScalesItsClipSpeedByTheProfile)
{
    WaggonVisual& waggon = NewWaggon();
    waggon.m_DockMoveAnimSpeed = 2.0f;
    FakeWaggon sim;
    sim.Phase = WPhase::MovingToDock;
    // The ratio is the clip's base speed times the profile: at 0.1 that is 2.0 * 0.3 = 0.6, and at
    // 0 and 0.5 it is 2.0 * 1.0.
    for (const auto& [r, ratio] : {std::pair{0.0f, 2.0f}, std::pair{0.1f, 0.6f}, std::pair{0.5f, 2.0f}})
    {
        waggon.Synchronize(sim, {0.0f, -500.0f, 0.0f}, r);
        EXPECT_NEAR(waggon.AnimRatio(), ratio, 0.0001f) << r;
    }
}

TEST_F(UnitVisualsFixture, TheExitWigglesLeftThenRightEveryFifthOfItsTimeToTheEnd)
{
    Generic().WaggonTravelTimeToEnd = 5.0;
    WaggonVisual& waggon = NewWaggon();
    FakeWaggon sim;
    sim.Phase = WPhase::MovingToDock;
    // Ends the dock run at the origin, from where the exit starts. With the end straight below, x
    // is the wiggle alone and y is the plain way, -1000 * r.
    waggon.Synchronize(sim, {0.0f, 0.0f, 0.0f}, 1.0f);
    sim.Phase = WPhase::TravelingOutOfScreen;
    const Engine::Vector3 end{0.0f, -1000.0f, 0.0f};
    struct Case
    {
        float r;
        std::string_view clip;
        float sideways;
    };
    // Worked out, the sideways values are about -102.1, -141.7, 4.2 and -102.1. For r = 0.5 the
    // right-hand part is (0.625 - 0.3) / 0.7 of 116.7, counted from -50.
    for (const Case c :
         {Case{0.01f, UnitTemplates::WAGGON_RUN_LEFT_CLIP, -100.0f - 50.0f * 0.0125f / 0.3f},
          Case{0.2f, UnitTemplates::WAGGON_RUN_LEFT_CLIP, -100.0f - 50.0f * 0.25f / 0.3f},
          Case{0.5f, UnitTemplates::WAGGON_RUN_RIGHT_CLIP, -50.0f + (350.0f / 3.0f) * 0.325f / 0.7f},
          Case{0.81f, UnitTemplates::WAGGON_RUN_LEFT_CLIP, -100.0f - 50.0f * 0.0125f / 0.3f}})
    {
        waggon.Synchronize(sim, end, c.r);
        EXPECT_EQ(waggon.CurrentAnimation(), c.clip) << c.r;
        EXPECT_NEAR(waggon.RequestedPos().x, c.sideways, 0.01f) << c.r;
        EXPECT_NEAR(waggon.RequestedPos().y, -1000.0f * c.r, 0.01f) << c.r;
    }
}

TEST_F(UnitVisualsFixture, CargoFillsTheStagesFromTheFirst)
{
    WaggonVisual& waggon = NewWaggon();
    WaggonVisualState& view = *waggon.View(View::Down);
    // Fatal, because the counter below looks up five stages by name and uses what it finds without
    // a check.
    ASSERT_EQ(view.CargoStageCount(), 5);
    const auto shown = [&view]
    {
        int32_t count = 0;
        for (int32_t i = 0; i < 5; ++i)
            count += view.GetTransform().Find("Cargo/Stage" + std::to_string(i))->GetGameObject().ActiveSelf()
                         ? 1
                         : 0;
        return count;
    };
    waggon.SetCargo(0.5);
    EXPECT_EQ(view.CurrentStage(), 2);
    EXPECT_EQ(shown(), 3);
    waggon.SetCargo(1.0);
    EXPECT_EQ(shown(), 5);
    // Going down matters as much as going up: stages shown for a full load must be hidden again.
    waggon.SetCargo(0.1);
    EXPECT_EQ(shown(), 1);
    waggon.SetCargo(0.0);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(view.CurrentStage(), -1);
}

// A capacity of zero leaves no fraction to work out from a load of 5. The waggon must then look
// empty, not full or stuck at some stage.
TEST_F(UnitVisualsFixture, AWaggonWithNoRoomShowsNoCargo)
{
    Ostrel::Game::WaggonVisuals& group =
        *Engine::GameObject::Create("Waggons")->AddComponent<Ostrel::Game::WaggonVisuals>();
    Ostrel::Game::PortHostLink::Attach(group.GetGameObject(), Host);
    group.Init(std::string(UnitTemplates::WAGGON));
    EXPECT_EQ(group.ActivateNewWaggons(1), 0);
    EXPECT_EQ(group.ActivateNewWaggons(1), 1);
    FakeWaggon sim;
    sim.Load = LargeNumber(5);
    sim.Max = LargeNumber(0);
    std::vector<SimStable::ISimWaggon*> waggons{&sim};
    // One info slot for the one simulated waggon in the list.
    std::vector<Ostrel::Game::WaggonVisibleInfo> info(1);
    group.Synchronize(waggons, info, 0.1, nullptr);
    EXPECT_EQ(group.Waggons()[0]->View(View::Down)->CurrentStage(), -1);
    EXPECT_EQ(group.GUICargoProgressPivot(0), group.Waggons()[0]->View(View::Down)->CargoProgressPos());
    // An index past the waggons is answered with null, so callers have to check the pivot before
    // using it.
    EXPECT_EQ(group.GUICargoProgressPivot(3), nullptr);
}

// Mend: a waggon back from the cache starts from where it stands, not from its old targets.
TEST_F(UnitVisualsFixture, AReusedWaggonStartsItsPhaseFromWhereItStands)
{
    WaggonVisual& waggon = NewWaggon();
    FakeWaggon sim;
    sim.Phase = WPhase::MovingToDock;
    // Leaves the figure with a target at y -900, which must not survive its way through the cache.
    waggon.Synchronize(sim, {0.0f, -900.0f, 0.0f}, 0.5f);
    Cache->Return(&waggon.GetGameObject());
    WaggonVisual& again = NewWaggon();
    // The test proves something just when the cache hands out the same object again, so anything
    // else ends it here.
    ASSERT_EQ(&again, &waggon);
    again.GetTransform().SetPosition({300.0f, 300.0f, 0.0f});
    // NewWaggon has already called Init at the old place. After the move it is called again,
    // because Init takes the current position as the start.
    again.Init();
    again.Synchronize(sim, {300.0f, -300.0f, 0.0f}, 0.5f);
    EXPECT_EQ(again.PrevTarget(), Engine::Vector3(300.0f, 300.0f, 0.0f));
    // Half of the way from 300 to -300 is 0. Had the old target of -900 been kept as the start,
    // the middle would be -600.
    EXPECT_NEAR(again.RequestedPos().y, 0.0f, 0.001f);
}

// A town with docks, its stable visual built from the template and bound to the economy.
class StableVisualTest : public UnitVisualsFixture
{
protected:
    // Binds the stable to a town's economy and puts three docks at y -1000, -1700 and -2400.
    // SetDocks starts with none of them active; a test chooses the number itself.
    void SetUp() override
    {
        UnitVisualsFixture::SetUp();
        Town = &AddTown("Port.Test");
        Stable = UnitTemplates::BuildStableObject(nullptr, {0.0f, 0.0f, 0.0f})->GetComponent<StableVisual>();
        Ostrel::Game::PortHostLink::Attach(Stable->GetGameObject(), Host);
        Stable->SimUnit = &Town->Port->Stable();
        Stable->SimPort = Town->Port.get();
        Stable->Initialize(Settings());
        for (int32_t i = 0; i < 3; ++i)
        {
            Engine::GameObject* dock = Engine::GameObject::Create("Dock");
            dock->AddComponent<Ostrel::Game::DockVisual>();
            dock->GetTransform().SetPosition({0.0f, -1000.0f - 700.0f * float(i), 0.0f});
            Docks.push_back(dock->GetComponent<Ostrel::Game::DockVisual>());
        }
        Stable->SetDocks(Docks, 0);
        Stable->GameInit();
    }
    Engine::Vector3 Waypoint(size_t i) const { return Ostrel::Game::DockWaggonWaypoint(*Docks[i]); }

    PortTest::Town* Town = nullptr;
    StableVisual* Stable = nullptr;
    std::vector<Ostrel::Game::DockVisual*> Docks;
};

// The exit point lies past the last active dock by a step of distance * docks / travel time * time
// to the end. With 4.0 and 2.0 set here, one dock gives half of the way from the load point and
// three docks give one and a half times the pitch.
TEST_F(StableVisualTest, TheExitHeadsPastTheLastDockOrToTheIdlePoint)
{
    PortTest::SetOutput(Town->Port->Stable(), 10.0, 10.0);
    Town->Port->Stable().SimData().CurrentLevelData->TravelTime = 4.0;
    Generic().WaggonTravelTimeToEnd = 2.0;
    Stable->ActiveDocksCountChanged(0);
    // With no dock there is no direction to leave in, so the target is the idle point.
    EXPECT_EQ(Stable->ExitTarget(), Stable->IdlePos->Position());
    // One dock: on from its waypoint, away from the load point (only y and z of the step count).
    Stable->ActiveDocksCountChanged(1);
    const Engine::Vector3 one = Waypoint(0) - Stable->LoadPosition();
    const Engine::Vector3 exitOne = Stable->ExitTarget();
    // The step leaves x alone: the waggon stays in the lane of the waypoint however far to the
    // side the load point is.
    EXPECT_FLOAT_EQ(exitOne.x, Waypoint(0).x);
    EXPECT_FLOAT_EQ(exitOne.y, Waypoint(0).y + one.y * 1.0f / 4.0f * 2.0f);
    // Three docks: on from the last one by the dock pitch, three docks' worth of the run's pace.
    Stable->ActiveDocksCountChanged(3);
    const Engine::Vector3 exitThree = Stable->ExitTarget();
    // Here the step uses the distance between the last two docks, not the way from the load point.
    // If the waypoints keep the docks' spacing of 700, it is 700 * 3 / 4 * 2 = 1050 further down.
    EXPECT_FLOAT_EQ(exitThree.y, Waypoint(2).y + (Waypoint(2).y - Waypoint(1).y) * 3.0f / 4.0f * 2.0f);
}

// The value is the unit's output and the reference what it is measured against. A warning is due
// when twice the value is still below the reference: 40 gives 80 and warns, 50 gives exactly 100
// and does not. A higher level is due for a value below the reference.
struct RecommendCase
{
    const char* name;
    double value;
    double reference;
    bool warning;
    bool higher; // a higher level than the current one
};

class RecommendTest : public StableVisualTest, public ::testing::WithParamInterface<RecommendCase>
{
};

TEST_P(RecommendTest, TheStableRecommendsALevelUpToItsMaximum)
{
    SimStable& stable = Town->Port->Stable();
    PortTest::SetOutput(stable, GetParam().value, GetParam().value);
    const auto [level, warning] = Stable->RecommendedLevel(LargeNumber(GetParam().reference));
    EXPECT_EQ(warning, GetParam().warning);
    EXPECT_EQ(level > stable.Level(), GetParam().higher);
    EXPECT_LE(level, stable.MaxLevel()); // mend: never past the last level
    // The flag is read after RecommendedLevel and reflects that call, so the order of the two
    // cannot be swapped.
    EXPECT_EQ(Stable->IsLowProductionWarning(), GetParam().warning && GetParam().higher);
}

INSTANTIATE_TEST_SUITE_P(Stable, RecommendTest,
                         ::testing::Values(RecommendCase{"FarTooWeak", 40.0, 100.0, true, true},
                                           RecommendCase{"WeakButNotFar", 60.0, 100.0, false, true},
                                           RecommendCase{"HalfIsNoWarning", 50.0, 100.0, false, true},
                                           RecommendCase{"Equal", 100.0, 100.0, false, false},
                                           RecommendCase{"Stronger", 200.0, 100.0, false, false}),
                         CaseName());

class ProductionVisualTest : public UnitVisualsFixture
{
protected:
    // The worker prefab goes into the settings before Initialize receives them, and the unit and
    // port are bound before that, as in the full scene.
    void SetUp() override
    {
        UnitVisualsFixture::SetUp();
        Town = &AddTown("Port.Test");
        Farm = UnitTemplates::BuildProductionObject(nullptr, {0.0f, 0.0f, 0.0f})
                   ->GetComponent<ProductionVisual>();
        Ostrel::Game::PortHostLink::Attach(Farm->GetGameObject(), Host);
        Farm->SimUnit = &Town->Port->Production();
        Farm->SimPort = Town->Port.get();
        Settings().ProductionWorkerPrefab = UnitTemplates::FARM_WORKER;
        Farm->Initialize(Settings());
        Farm->GameInit();
    }
    PortTest::Town* Town = nullptr;
    ProductionVisual* Farm = nullptr;
};

// A glide lasts 0.3 s, so one update of 0.15 covers half of it: from 0 to 300 the shown value
// passes 150. The updates of zero length let the farm notice the new cargo and begin the glide
// without using up any of its time.
TEST_F(ProductionVisualTest, TheShadowCargoGlidesToTheStoredCargoInATenthsOfASecond)
{
    SimProduction& production = Town->Port->Production();
    Farm->GameUpdate(0.0f, 0.0f);
    production.SetStoredCargo(LargeNumber(300));
    Farm->GameUpdate(0.0f, 0.0f);
    Farm->GameUpdate(0.15f, 0.15f);
    EXPECT_NEAR(Farm->ShadowCargo.ToDouble(), 150.0, 0.01);
    Farm->GameUpdate(0.15f, 0.15f);
    EXPECT_NEAR(Farm->ShadowCargo.ToDouble(), 300.0, 0.01);
    // A change in the middle of a glide starts a new one from the shown value.
    production.SetStoredCargo(LargeNumber(100));
    Farm->GameUpdate(0.0f, 0.0f);
    Farm->GameUpdate(0.15f, 0.15f);
    EXPECT_NEAR(Farm->ShadowCargo.ToDouble(), 200.0, 0.01);
    production.SetStoredCargo(LargeNumber(0));
    Farm->GameUpdate(0.0f, 0.0f);
    Farm->GameUpdate(0.15f, 0.15f);
    EXPECT_NEAR(Farm->ShadowCargo.ToDouble(), 100.0, 0.01);
}

TEST_F(ProductionVisualTest, TheFarmKeepsOneFigurePerWorkerAndGivesThemBackOnLeaving)
{
    Farm->GameUpdate(0.1f, 0.1f);
    ASSERT_NE(Farm->m_VisualWorkers, nullptr);
    EXPECT_EQ(Farm->m_VisualWorkers->ActiveWorkers(), int32_t(Town->Port->Production().SimWorkers().size()));
    EXPECT_GT(Farm->m_VisualWorkers->ActiveWorkers(), 0);
    // Giving the figures back leaves the group object in place, so it can still be asked for its
    // count, and the next update fills it again from the simulation.
    Farm->WorkersDeinit();
    EXPECT_EQ(Farm->m_VisualWorkers->ActiveWorkers(), 0);
    Farm->GameUpdate(0.1f, 0.1f);
    EXPECT_GT(Farm->m_VisualWorkers->ActiveWorkers(), 0);
}

// The speedup is the raw time divided by the boosted one, so the clip still fits a shortened
// phase: loading 4.0 / 2.0 = 2, unloading 3.0 / 1.0 = 3, and both ways of travelling 5.0 / 1.0 =
// 5. Waiting and idling have no such time and keep 1.
TEST_F(ProductionVisualTest, FarmWorkersClipSpeedFollowsThePhasesTime)
{
    SimProduction& production = Town->Port->Production();
    PortTest::SetOutput(production, 1.0, 1.0);
    SimData& raw = *production.SimData().RawCurrentLevelData;
    SimData& boosted = *production.SimData().CurrentLevelData;
    // The three quotients differ on purpose of the check: a phase that read the wrong pair of
    // times would give another number.
    raw.LoadTime = 4.0;
    boosted.LoadTime = 2.0;
    raw.UnloadTime = 3.0;
    boosted.UnloadTime = 1.0;
    raw.TravelTime = 5.0;
    boosted.TravelTime = 1.0;
    struct Case
    {
        SimWorkerPhase phase;
        double speedup;
    };
    for (const Case c :
         {Case{SimWorkerPhase::Loading, 2.0}, Case{SimWorkerPhase::Unloading, 3.0},
          Case{SimWorkerPhase::TravelingToTarget, 5.0}, Case{SimWorkerPhase::TravelingToIdle, 5.0},
          Case{SimWorkerPhase::WaitingForLoading, 1.0}, Case{SimWorkerPhase::Idle, 1.0}})
    {
        FakeWorker worker;
        worker.Phase = c.phase;
        EXPECT_DOUBLE_EQ(Farm->GetWorkerAnimSpeedup(worker), c.speedup) << int32_t(c.phase);
    }
}

TEST_F(ProductionVisualTest, TheFarmRecommendsLevelsUpToItsMaximum)
{
    SimProduction& production = Town->Port->Production();
    PortTest::SetOutput(production, 100.0, 100.0);
    // Output equal to the reference needs nothing, so the current level comes back without a
    // warning.
    EXPECT_EQ(Farm->RecommendedLevel(LargeNumber(100)), std::make_pair(production.Level(), false));
    PortTest::SetOutput(production, 50.0, 50.0);
    const auto [level, warning] = Farm->RecommendedLevel(LargeNumber(100));
    EXPECT_FALSE(warning); // twice the value is not below the reference
    EXPECT_GT(level, production.Level());
    EXPECT_LE(level, production.MaxLevel());
    // The farm's flag is not the returned warning: it is set here although the warning is false,
    // while the stable at the same half of the reference leaves its own flag unset.
    EXPECT_TRUE(Farm->IsLowProductionWarning());
    EXPECT_EQ(Farm->SendButtonPos(), Farm->m_VisualWorkers->IdlePos() + Engine::Vector3(0.0f, 90.0f, 0.0f));
}

} // namespace
} // namespace UnitVisualsTest
