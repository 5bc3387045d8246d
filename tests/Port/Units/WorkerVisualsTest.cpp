// The porters and farm workers: their places around the group's points, how a figure follows its
// worker's phases (position, facing, clip, cargo texts), the clip speed, the dock group's switching
// and visibility, and reused figures.
#include "UnitVisualsTestSupport.h"

#include "Port/Units/VisualRandom.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/Application.h"
#include "engine/Core/Random.h"

#include <cmath>

namespace UnitVisualsTest
{
namespace
{

using Ostrel::Game::DockVisualWorkers;
using Ostrel::Game::VisualWorker;
using Ostrel::Game::VisualWorkers;
using AnimState = VisualWorker::AnimState;

// The expected place is given as a multiple of the offset, so the table holds whatever offset the
// test picks: x of -0.707 with an offset of 100 means -70.7 before the jitter.
struct RingCase
{
    const char* name;
    int32_t index;
    float x; // in units of the offset, before the jitter
    float y;
};

class RingTest : public UnitVisualsFixture, public ::testing::WithParamInterface<RingCase>
{
};

// The base group spaces its figures on rings of eight around each point; the jitter adds up to a
// tenth of the offset.
TEST_P(RingTest, FiguresStandOnRingsOfEight)
{
    VisualWorkers& group = *Engine::GameObject::Create("Group")->AddComponent<VisualWorkers>();
    const Engine::Vector3 offset{100.0f, 50.0f, 0.0f};
    const Engine::Vector3 place = group.ComputeOffsetForWorker(GetParam().index, offset);
    // Taking the expected place away leaves the jitter alone. It is never negative, so it moves a
    // figure towards positive x and y on either side of the point: index 8 with an offset of 100
    // lands between -200 and -190.
    const float jitterX = place.x - GetParam().x * offset.x;
    const float jitterY = place.y - GetParam().y * offset.y;
    EXPECT_GE(jitterX, -0.001f);
    EXPECT_LE(jitterX, 10.001f);
    // Each axis is divided by its own offset, which turns the jitter into a fraction: 4 on x is
    // 0.04, so y must have moved by 2. Separate draws for x and y would fail here.
    EXPECT_NEAR(jitterY / 50.0f, jitterX / 100.0f, 0.0001f); // one draw for all axes
    EXPECT_EQ(place.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Workers, RingTest,
    ::testing::Values(RingCase{"First", 0, -1.0f, 0.0f}, RingCase{"Second", 1, 1.0f, 0.0f},
                      RingCase{"UpperLeft", 2, -0.707f, 0.707f}, RingCase{"LowerRight", 3, 0.707f, -0.707f},
                      RingCase{"Up", 4, 0.0f, 1.0f}, RingCase{"Down", 5, 0.0f, -1.0f},
                      RingCase{"UpperRight", 6, 0.707f, 0.707f}, RingCase{"LowerLeft", 7, -0.707f, -0.707f},
                      RingCase{"SecondRingLeft", 8, -2.0f, 0.0f}, RingCase{"SecondRingRight", 9, 2.0f, 0.0f},
                      RingCase{"SecondRingUpperLeft", 10, -1.414f, 1.414f}),
    CaseName());

// The dock group counts outwards in pairs: indices 1 and 2 stand one step to the left and right, 3
// and 4 stand two steps away. The step length comes from m_UnloadPosOffset, while the offset
// passed in bounds only the jitter, 10 of its 20 on x and 5 of its 10 on y. Index 0 stands exactly
// on the point, without jitter.
TEST_F(UnitVisualsFixture, ADocksPortersStandAlternatelyLeftAndRightInStepsOfTheUnloadOffset)
{
    DockVisualWorkers& group = *Engine::GameObject::Create("Dock")->AddComponent<DockVisualWorkers>();
    group.m_UnloadPosOffset = {40.0f, 30.0f, 0.0f};
    const Engine::Vector3 offset{20.0f, 10.0f, 0.0f};
    EXPECT_EQ(group.ComputeOffsetForWorker(0, offset), Engine::Vector3());
    struct Expect
    {
        int32_t index;
        float steps; // signed: negative to the left
    };
    for (const Expect& e : {Expect{1, -1.0f}, Expect{2, 1.0f}, Expect{3, -2.0f}, Expect{4, 2.0f}})
    {
        const Engine::Vector3 place = group.ComputeOffsetForWorker(e.index, offset);
        // Absolute values let one pair of bounds serve both sides, because here the jitter points
        // away from the centre. Index 3 lies two steps left, so its x is between -80 and -90 and
        // beyond is between 0 and 10.
        const float beyond = std::abs(place.x) - std::abs(e.steps) * 40.0f; // the jitter, up to 10
        EXPECT_EQ(place.x < 0.0f, e.steps < 0.0f) << e.index;
        EXPECT_GE(beyond, -0.001f) << e.index;
        EXPECT_LE(beyond, 10.001f) << e.index;
        // The y of 30 in m_UnloadPosOffset takes no part in the place; only the jitter shows on
        // this axis.
        EXPECT_LE(std::abs(place.y), 5.001f) << e.index;
    }
}

struct PlaceCase
{
    const char* name;
    SimWorkerPhase phase;
    // Progress within the phase from 0 to 1. It moves the figure only in the traveling phases.
    double ratio;
    Engine::Vector3 expected; // load (0,0), unload (100,0), idle (50,50)
};

class PlaceTest : public UnitVisualsFixture, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(PlaceTest, AFigureStandsOrWalksByItsPhaseAndProgress)
{
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = GetParam().phase;
    worker.Ratio = GetParam().ratio;
    worker.Cargo = LargeNumber(5);
    // The figure starts away from its three points, so a phase that leaves it alone can be told
    // from one that places it.
    porter.GetTransform().SetPosition({-7.0f, -7.0f, 0.0f});
    // A negative capacity means that none is given, and the worker's own cargo counts.
    porter.Synchronize(worker, LargeNumber(-1));
    EXPECT_EQ(porter.Phase(), GetParam().phase);
    const Engine::Vector3 at = porter.GetTransform().Position();
    EXPECT_NEAR(at.x, GetParam().expected.x, 0.001f);
    EXPECT_NEAR(at.y, GetParam().expected.y, 0.001f);
}

// The standing phases ignore the ratio: Loading at 0.7 is still on the load point. A walk
// interpolates between its two ends, so Back at 0.25 has covered a quarter of the way from 100 to
// 0 and stands at 75, and ToIdle at 0.5 is halfway from (100,0) to (50,50), at (75,25). The last
// two cases keep the starting place of -7.
INSTANTIATE_TEST_SUITE_P(
    Workers, PlaceTest,
    ::testing::Values(PlaceCase{"Idle", SimWorkerPhase::Idle, 0.3, {50, 50, 0}},
                      PlaceCase{"Waiting", SimWorkerPhase::WaitingForLoading, 0.3, {0, 0, 0}},
                      PlaceCase{"Loading", SimWorkerPhase::Loading, 0.7, {0, 0, 0}},
                      PlaceCase{"ToTarget", SimWorkerPhase::TravelingToTarget, 0.25, {25, 0, 0}},
                      PlaceCase{"Unloading", SimWorkerPhase::Unloading, 0.5, {100, 0, 0}},
                      PlaceCase{"Back", SimWorkerPhase::TravelingBack, 0.25, {75, 0, 0}},
                      PlaceCase{"FromIdle", SimWorkerPhase::TravelingFromIdle, 0.5, {25, 25, 0}},
                      PlaceCase{"ToIdle", SimWorkerPhase::TravelingToIdle, 0.5, {75, 25, 0}},
                      PlaceCase{"BattleStays", SimWorkerPhase::BattleWithPirates, 0.5, {-7, -7, 0}},
                      PlaceCase{"RepairStays", SimWorkerPhase::Repair, 0.5, {-7, -7, 0}}),
    CaseName());

// What a figure shows after its first Synchronize in a phase. The next state is the one queued to
// follow the current clip, with NONE when nothing is queued.
struct EntryCase
{
    const char* name;
    SimWorkerPhase phase;
    double cargo;
    bool facesLeft; // the porter's load point lies to its left
    AnimState state;
    AnimState next;
    const char* text; // "" for none
};

class EntryTest : public UnitVisualsFixture, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(EntryTest, EnteringAPhaseSetsFacingClipAndText)
{
    VisualWorker& porter = NewPorter();
    // Both text switches are on for all cases, so a missing text is due to the phase or the cargo
    // and not to a switch.
    porter.ShowFlyoversOnLoad = true;
    porter.LoadFlyoverMinusSign = true;
    porter.ShowFlyoversOnUnload = true;
    // Facing right first makes a turn to the left visible, and shows which phases leave the facing
    // as it was.
    porter.RotateRight();
    FakeWorker worker;
    worker.Phase = GetParam().phase;
    worker.Cargo = LargeNumber(GetParam().cargo);
    // The text rises where the figure stood when it entered the phase.
    const Engine::Vector3 before = porter.GetTransform().Position();
    porter.Synchronize(worker, LargeNumber(-1));
    EXPECT_EQ(porter.FacesLeft(), GetParam().facesLeft);
    EXPECT_EQ(porter.CurrentAnimState(), GetParam().state);
    EXPECT_EQ(porter.NextAnimState(), GetParam().next);
    if (*GetParam().text == '\0')
        EXPECT_TRUE(Texts.empty());
    else
    {
        ASSERT_EQ(Texts.size(), 1u);
        EXPECT_EQ(Texts[0].Text, GetParam().text);
        EXPECT_EQ(Texts[0].Type, IPortHost::UnitFlyoverType::CARGO);
        // Synchronize may move the figure while entering the phase, as when unloading puts it on
        // the unload point, so the text is compared with the place saved before the call.
        EXPECT_EQ(Texts[0].Position, before + VisualWorker::FLYOVER_OFFSET);
    }
}

// Clip and text judge the cargo differently. Unloading 0.1 still plays the unload clip but is too
// little for a text, while a cargo of 0 falls back to the idle clip. Only the unload clip queues a
// successor, IDLE. Battle enters no clip at all, so the state of a fresh figure stays NONE.
INSTANTIATE_TEST_SUITE_P(
    Workers, EntryTest,
    ::testing::Values(
        EntryCase{"Idle", SimWorkerPhase::Idle, 5, true, AnimState::IDLE, AnimState::NONE, ""},
        EntryCase{"Waiting", SimWorkerPhase::WaitingForLoading, 5, true, AnimState::IDLE, AnimState::NONE,
                  ""},
        EntryCase{"LoadingWithCargo", SimWorkerPhase::Loading, 5, true, AnimState::LOAD, AnimState::NONE, ""},
        EntryCase{"LoadingNothing", SimWorkerPhase::Loading, 0, true, AnimState::IDLE, AnimState::NONE, ""},
        EntryCase{"LeavingWithFiveShowsMinus", SimWorkerPhase::TravelingToTarget, 5, false,
                  AnimState::WALK_CARGO, AnimState::NONE, "- 5"},
        EntryCase{"LeavingWithATenthShowsNothing", SimWorkerPhase::TravelingToTarget, 0.1, false,
                  AnimState::WALK_CARGO, AnimState::NONE, ""},
        // Unloading keeps the facing it had (turned right above).
        EntryCase{"UnloadingShowsPlus", SimWorkerPhase::Unloading, 5, false, AnimState::UNLOAD,
                  AnimState::IDLE, "+ 5"},
        EntryCase{"UnloadingATenthPlaysButShowsNothing", SimWorkerPhase::Unloading, 0.1, false,
                  AnimState::UNLOAD, AnimState::IDLE, ""},
        EntryCase{"UnloadingNothingIdles", SimWorkerPhase::Unloading, 0, false, AnimState::IDLE,
                  AnimState::NONE, ""},
        EntryCase{"Back", SimWorkerPhase::TravelingBack, 5, true, AnimState::WALK_WITHOUT_CARGO,
                  AnimState::NONE, ""},
        EntryCase{"FromIdle", SimWorkerPhase::TravelingFromIdle, 5, true, AnimState::WALK_WITHOUT_CARGO,
                  AnimState::NONE, ""},
        EntryCase{"ToIdle", SimWorkerPhase::TravelingToIdle, 5, true, AnimState::WALK_WITHOUT_CARGO,
                  AnimState::NONE, ""},
        EntryCase{"BattleChangesNothing", SimWorkerPhase::BattleWithPirates, 5, false, AnimState::NONE,
                  AnimState::NONE, ""}),
    CaseName());

TEST_F(UnitVisualsFixture, TheUnloadClipGivesWayToIdleOnceItsLengthHasPassed)
{
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::Unloading;
    worker.Cargo = LargeNumber(3);
    porter.Synchronize(worker, LargeNumber(-1));
    ASSERT_EQ(porter.CurrentAnimState(), AnimState::UNLOAD);
    // The timer starts at the clip's length and runs down with GameUpdate: the first 0.3 leaves
    // 0.2 and the clip stays, the second passes the end and the queued IDLE takes over.
    EXPECT_FLOAT_EQ(float(porter.NextAnimStateTimer()), 0.5f); // the unload clip's length
    porter.GameUpdate(0.3, 1.0);
    EXPECT_EQ(porter.CurrentAnimState(), AnimState::UNLOAD);
    porter.GameUpdate(0.3, 1.0);
    EXPECT_EQ(porter.CurrentAnimState(), AnimState::IDLE);
    // Only the prefix is compared, so any idle clip will do.
    EXPECT_TRUE(porter.CurrentAnim().starts_with(VisualWorker::IDLE_PREFIX));
}

// Place and phase are followed separately. A tiny step in progress must not move the figure, yet a
// new phase must still change its clip and its facing.
TEST_F(UnitVisualsFixture, APhaseChangeAtTheSameProgressChangesClipAndFacingButNotThePlace)
{
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::TravelingToTarget;
    worker.Ratio = 0.5;
    worker.Cargo = LargeNumber(2);
    porter.Synchronize(worker, LargeNumber(-1));
    ASSERT_NEAR(porter.GetTransform().Position().x, 50.0f, 0.001f);
    worker.Phase = SimWorkerPhase::TravelingBack;
    // The step of 0.00005 is below what moves a figure. Had it been applied, the way back would
    // give 49.995, which the tolerance of 0.001 below would reject.
    worker.Ratio = 0.50005;
    porter.Synchronize(worker, LargeNumber(-1));
    EXPECT_EQ(porter.CurrentAnimState(), AnimState::WALK_WITHOUT_CARGO);
    EXPECT_TRUE(porter.FacesLeft());
    EXPECT_NEAR(porter.GetTransform().Position().x, 50.0f, 0.001f);
    // A real step in progress places the figure by the new phase: three quarters of the way from
    // 100 back to 0 is 25.
    worker.Ratio = 0.75;
    porter.Synchronize(worker, LargeNumber(-1));
    EXPECT_NEAR(porter.GetTransform().Position().x, 25.0f, 0.001f);
}

// A capacity that is not negative replaces the worker's own cargo, for the choice to show a text
// as well as for the number in it.
TEST_F(UnitVisualsFixture, AGivenCapacityIsTheCargoOfEveryFigure)
{
    VisualWorker& porter = NewPorter();
    porter.ShowFlyoversOnUnload = true;
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::Unloading;
    worker.Cargo = LargeNumber(0); // its own last cargo would show nothing
    porter.Synchronize(worker, LargeNumber(7));
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0].Text, "+ 7");
}

TEST_F(UnitVisualsFixture, TheClipSpeedIsWrittenOnlyWhenItsSecondDecimalChanges)
{
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::TravelingBack;
    porter.Synchronize(worker, LargeNumber(-1));
    porter.GameUpdate(0.01, 1.0);
    // The clip needs a state in the player before its speed can be read below.
    ASSERT_NE(porter.m_Animation->State(porter.CurrentAnim()), nullptr);
    EXPECT_EQ(porter.AnimSpeedup(), 1.0);
    // Cut to two decimals, 1.009 is still 1.00, so neither the remembered speed nor the clip's own
    // is touched. Rounding would give 1.01 and fail here.
    porter.GameUpdate(0.01, 1.009);
    EXPECT_EQ(porter.AnimSpeedup(), 1.0);
    EXPECT_FLOAT_EQ(porter.m_Animation->State(porter.CurrentAnim())->Speed(), 1.0f);
    porter.GameUpdate(0.01, 1.5);
    EXPECT_EQ(porter.AnimSpeedup(), 1.5);
    EXPECT_FLOAT_EQ(porter.m_Animation->State(porter.CurrentAnim())->Speed(), 1.5f);
}

// While the host reports the figure as out of sight, the phase still chooses a clip but the player
// does not run. The remembered name lets a later GameUpdate start the clip without a new phase.
TEST_F(UnitVisualsFixture, AnInvisibleFigureKeepsItsPlayerStoppedAndRemembersTheClip)
{
    Host->Visibility = [](Engine::Vector3) { return false; };
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::TravelingBack;
    porter.Synchronize(worker, LargeNumber(-1));
    porter.GameUpdate(0.1, 1.0);
    EXPECT_FALSE(porter.m_Animation->IsPlaying());
    EXPECT_EQ(porter.CurrentAnim(), UnitTemplates::RUN_CLIP);
    // With no visibility function set, the figure counts as visible again.
    Host->Visibility = nullptr;
    porter.GameUpdate(0.1, 1.0);
    EXPECT_TRUE(porter.m_Animation->IsPlaying(std::string(UnitTemplates::RUN_CLIP)));
}

TEST_F(UnitVisualsFixture, ASmileHidesFiveSecondsAfterItShowed)
{
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    // One frame runs on the manual clock before the smile is shown, so the five seconds are
    // counted from this clock's time.
    Engine::Application::RunFrame();
    VisualWorker& porter = NewPorter();
    porter.ShowSmile(true);
    EXPECT_TRUE(porter.m_Smajlik->ActiveSelf());
    // The clock is advanced before each frame, because the frame is what carries the new time into
    // the engine.
    const auto frames = [&clock](int count)
    {
        for (int i = 0; i < count; ++i)
        {
            clock->Advance(0.1);
            Engine::Application::RunFrame();
        }
    };
    // 49 frames of 0.1 make 4.9 seconds and two more make 5.1. Both checks stay a tenth away from
    // the limit, so rounding in the sum cannot tip them. GameUpdate gets a step of 0, so it is the
    // engine's time that hides the smile.
    frames(49);
    porter.GameUpdate(0.0, 1.0);
    EXPECT_TRUE(porter.m_Smajlik->ActiveSelf());
    frames(2);
    porter.GameUpdate(0.0, 1.0);
    EXPECT_FALSE(porter.m_Smajlik->ActiveSelf());
    // -1 marks that no hiding is due.
    EXPECT_EQ(porter.HideSmileTime(), -1.0f);
}

// Mend: a figure back from the cache enters its worker's phase again from where it stands, even
// when the phase number is the one it last followed.
TEST_F(UnitVisualsFixture, AReusedFigureEntersItsPhaseAfresh)
{
    VisualWorker& porter = NewPorter();
    FakeWorker worker;
    worker.Phase = SimWorkerPhase::TravelingBack;
    worker.Ratio = 0.5;
    porter.Synchronize(worker, LargeNumber(-1));
    Cache->Return(&porter.GetGameObject());
    VisualWorker& again = NewPorter({0, 100, 0}, {100, 100, 0}, {50, 150, 0});
    // The same address proves that the cache gave back the returned figure. A new one would pass
    // the checks below without testing the reset.
    ASSERT_EQ(&again, &porter);
    // Without this reset the unchanged phase and ratio would look like nothing new, and the figure
    // would keep its old clip and place.
    EXPECT_EQ(again.Phase(), VisualWorker::NO_PHASE);
    again.Synchronize(worker, LargeNumber(-1));
    EXPECT_EQ(again.Phase(), SimWorkerPhase::TravelingBack);
    EXPECT_EQ(again.CurrentAnimState(), AnimState::WALK_WITHOUT_CARGO);
    EXPECT_NEAR(again.GetTransform().Position().y, 100.0f, 0.001f); // the new points, same progress
}

// A group of porters on one active dock. Town, Dock and Group are plain pointers to objects owned
// elsewhere; the dock belongs to the town's port.
class DockWorkersTest : public UnitVisualsFixture
{
protected:
    void SetUp() override
    {
        UnitVisualsFixture::SetUp();
        Town =
            &AddTown("Port.Test", 1,
                     [](Ostrel::Game::DataTown& data) { data.Port.m_Docks[0]->Status = DockStatus::ACTIVE; });
        Dock = Town->Port->Docks()[0].get();
        Group = UnitTemplates::BuildDockWorkersObject(nullptr, {0.0f, 0.0f, 0.0f}, 300.0f)
                    ->GetComponent<DockVisualWorkers>();
        Ostrel::Game::PortHostLink::Attach(Group->GetGameObject(), Host);
        Group->Initialize(*Dock, std::string(UnitTemplates::PORTER), nullptr);
    }
    PortTest::Town* Town = nullptr;
    SimDock* Dock = nullptr;
    DockVisualWorkers* Group = nullptr;
};

TEST_F(DockWorkersTest, TheGroupStartsSwitchedOffAndKeepsFiguresWhenTheCountShrinks)
{
    EXPECT_FALSE(Group->WorkersEnabled());
    Group->OnStatsUpdated(3);
    ASSERT_EQ(Group->ActiveWorkers(), 3);
    for (const VisualWorker* worker : Group->WorkerVisuals)
        EXPECT_FALSE(worker->IsActive);
    // A smaller count removes nobody: the three figures made before stay, and a later count of 4
    // adds just one.
    Group->OnStatsUpdated(1);
    EXPECT_EQ(Group->ActiveWorkers(), 3);
    Group->ActivateWorkers();
    Group->OnStatsUpdated(4);
    ASSERT_EQ(Group->ActiveWorkers(), 4);
    // The switch reaches the three figures made while the group was off as well as the fourth,
    // made after it was turned on.
    for (const VisualWorker* worker : Group->WorkerVisuals)
        EXPECT_TRUE(worker->IsActive);
    // Lower figures are drawn over higher ones.
    const auto& sorted = Group->RenderSortedWorkers();
    // The list runs from the highest idle place to the lowest, and equal heights are allowed in
    // either order.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorted[i - 1]->IdlePos.y, sorted[i]->IdlePos.y);
}

TEST_F(DockWorkersTest, AnOffScreenDockIsSkipped)
{
    Group->OnStatsUpdated(int32_t(Dock->SimWorkers().size()));
    Group->ActivateWorkers();
    Host->Visibility = [](Engine::Vector3) { return false; };
    // The dock's own switch wins over the one set by hand.
    Group->GameUpdate(0.1f, 0.1f, true);
    EXPECT_EQ(Group->WorkersEnabled(), Dock->WorkersActive());
    // NO_PHASE shows that no figure was synchronized with its worker, although the update itself
    // ran and set the switch.
    for (const VisualWorker* worker : Group->WorkerVisuals)
        EXPECT_EQ(worker->Phase(), VisualWorker::NO_PHASE);
}

TEST_F(DockWorkersTest, TheClipSpeedIsTheRawOverTheBoostedLoadTime)
{
    PortTest::SetOutput(*Dock, 1.0, 1.0);
    Dock->SimData().RawCurrentLevelData->LoadTime = 6.0;
    Dock->SimData().CurrentLevelData->LoadTime = 2.0;
    FakeWorker any;
    // A raw load time of 6 boosted down to 2 plays the clip 6 / 2 = 3 times as fast.
    EXPECT_DOUBLE_EQ(Group->GetWorkerAnimSpeedup(any), 3.0);
    Dock->SimData().CurrentLevelData->LoadTime = 0.0;
    // A boosted time of 0 gives the normal speed instead of a division by zero.
    EXPECT_DOUBLE_EQ(Group->GetWorkerAnimSpeedup(any), 1.0);
}

// The jitter must not draw from Engine::Random, or the number of figures shown would shift the
// values the simulation gets. After the same seed, the next value must still be the first one even
// though ten places were computed in between.
TEST_F(UnitVisualsFixture, TheFiguresRandomSourceLeavesTheEconomysAlone)
{
    Engine::Random::InitState(7);
    const float first = Engine::Random::Value();
    Engine::Random::InitState(7);
    VisualWorkers& group = *Engine::GameObject::Create("Group")->AddComponent<VisualWorkers>();
    for (int32_t i = 0; i < 10; ++i)
        group.ComputeOffsetForWorker(i, {10.0f, 10.0f, 0.0f});
    EXPECT_EQ(Engine::Random::Value(), first);
}

} // namespace
} // namespace UnitVisualsTest
