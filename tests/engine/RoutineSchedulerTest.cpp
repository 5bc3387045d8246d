/*
 * Checks when the scheduler resumes, nests, stops and drops coroutines. The routines record marks
 * through the fixture, and the tests advance time with Frame or Frames and compare what TakeEvents
 * returns. Start runs a routine's first step at once, so many tests call TakeEvents right after it
 * to discard the opening marks. The scheduler is a shared instance, reached from the tests, from
 * routine bodies and through a component's StartCoroutine.
 */
#include "EngineFixture.h"

#include "engine/Core/Debug.h"
#include "engine/Core/RoutineScheduler.h"

#include <stdexcept>

using namespace EngineTests;
using Engine::Routine;
using Engine::RoutineScheduler;
using Seq = std::vector<std::string>;

namespace
{
class RoutineSchedulerTest : public EngineFixture
{
protected:
    RoutineScheduler& Scheduler() { return RoutineScheduler::Instance(); }
};

// Records "<tag><step>@<frame>" at every step.
void Mark(const std::string& tag, int32_t step)
{
    // Tag "r", step 1 in frame 1 gives "r1@1". A tag may end in a digit, so "a20@1" in a later
    // test means tag "a2", step 0.
    EngineFixture::Record(tag + std::to_string(step) + "@" + std::to_string(Engine::Time::FrameCount()));
}

// The tag is taken by value because the coroutine frame outlives the call, and a reference to a
// temporary would dangle after the first suspension. With steps at 0 the loop is skipped and the
// routine ends in its first step, after one mark.
Routine Steps(std::string tag, Engine::YieldValue (*wait)(), int32_t steps)
{
    for (int32_t i = 0; i < steps; ++i)
    {
        Mark(tag, i);
        co_yield wait();
    }
    Mark(tag, steps);
}

Engine::YieldValue NextFrame()
{
    return nullptr;
}

TEST_F(RoutineSchedulerTest, NothingResumesInTheNextFrame)
{
    Engine::RoutineHandle handle = Scheduler().Start(Steps("r", NextFrame, 2));
    EXPECT_EQ(TakeEvents(), (Seq{"r0@0"})) << "the first step runs inside Start";
    EXPECT_TRUE(Scheduler().IsRunning(handle));
    Frame();
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"r1@1", "r2@2"}));
    EXPECT_FALSE(Scheduler().IsRunning(handle));
    EXPECT_EQ(Scheduler().Count(), 0u);
}

Routine WaitSeconds(float seconds)
{
    Mark("w", 0);
    co_yield Engine::WaitForSeconds(seconds);
    Mark("w", 1);
}

// One wait with the frame in which it must end. A negative resumeFrame means that the routine must
// not resume while the test runs.
struct SecondsCase
{
    const char* name;
    float timeScale;
    float seconds;
    int64_t resumeFrame; // frames of 0.1 s each; frame 1 has no elapsed time
};

class ScaledSecondsTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<SecondsCase>
{
};

TEST_P(ScaledSecondsTest, ResumesOnceTheScaledClockAdvancedEnough)
{
    const SecondsCase c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    Frame(); // start inside a frame, as game code does
    Scheduler().Start(WaitSeconds(c.seconds));
    TakeEvents();
    std::string resumed;
    // The limit of 40 frames ends the loop for the stopped clock, where nothing is ever recorded
    // and resumed stays empty.
    for (int32_t i = 0; i < 40 && resumed.empty(); ++i)
    {
        Frame();
        const Seq events = TakeEvents();
        if (!events.empty())
            resumed = events.front();
    }
    EXPECT_EQ(resumed, c.resumeFrame < 0 ? std::string() : "w1@" + std::to_string(c.resumeFrame));
}

// The wait starts in frame 1, so frame n has seen (n - 1) steps of 0.1 s times the scale. At
// double speed the clock reads 0.2, 0.4 and 0.6 in frames 2 to 4, which first reaches 0.5 in frame
// 4. At half speed it gains 0.05 a frame and reaches 0.2 in frame 5.
INSTANTIATE_TEST_SUITE_P(Waits, ScaledSecondsTest,
                         ::testing::Values(SecondsCase{"NoWait", 1.0f, 0.0f, 2},         // next frame
                                           SecondsCase{"NegativeWait", 1.0f, -1.0f, 2},  // next frame
                                           SecondsCase{"QuarterSecond", 1.0f, 0.25f, 4}, // 0.3 s at frame 4
                                           SecondsCase{"ThreeTenths", 1.0f, 0.3f, 5}, // may fall just short
                                           SecondsCase{"TwiceAsFast", 2.0f, 0.5f, 4},
                                           SecondsCase{"HalfAsFast", 0.5f, 0.2f, 5},
                                           SecondsCase{"StoppedClock", 0.0f, 0.1f, -1}), // never resumes
                         [](const ::testing::TestParamInfo<SecondsCase>& info)
                         { return std::string(info.param.name); });

// The routine holds just a pointer, so the wait object must live until the routine has resumed.
Routine SharedWait(const Engine::WaitForSeconds* wait)
{
    Mark("s", 0);
    co_yield wait;
    Mark("s", 1);
}

TEST_F(RoutineSchedulerTest, SharedSecondsWaitAndNullPointer)
{
    static const Engine::WaitForSeconds shared(0.15f);
    Frame();
    Scheduler().Start(SharedWait(&shared));
    Scheduler().Start(SharedWait(nullptr));
    TakeEvents();
    Frames(3);
    // The null pointer acts as a wait for the next frame, so the routine started second resumes
    // first, in frame 2. The shared wait of 0.15 s has seen 0.1 s by then and ends in frame 3, at
    // 0.2 s.
    EXPECT_EQ(TakeEvents(), (Seq{"s1@2", "s1@3"}));
}

Routine EndOfFrameTwice()
{
    Mark("e", 0);
    co_yield Engine::WaitForEndOfFrame{};
    Mark("e", 1);
    co_yield Engine::WaitForEndOfFrame{};
    Mark("e", 2);
}

TEST_F(RoutineSchedulerTest, EndOfFrameResumesAfterLateUpdate)
{
    Probe* probe = MakeProbe("p");
    probe->onUpdate = [](Probe& self)
    {
        // Update runs each frame, so the check on the frame number keeps a second routine from
        // being started in frame 2.
        if (Engine::Time::FrameCount() == 1)
            self.StartCoroutine(EndOfFrameTwice());
    };
    TakeEvents();
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"p.Start", "p.Update", "e0@1", "p.LateUpdate", "e1@1"}));
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"p.Update", "p.LateUpdate", "e2@2"}))
        << "a wait yielded at the end of a frame is for the end of the next one";
}

// The wait is taken by value and moved into the yield, because it may hold a unique owner that
// cannot be copied.
Routine WaitFor(Engine::YieldValue wait)
{
    Mark("c", 0);
    co_yield std::move(wait);
    Mark("c", 1);
}

TEST_F(RoutineSchedulerTest, CustomWaitIsTestedOncePerFrameFromTheNextFrame)
{
    int32_t tests = 0;
    bool open = false;
    Scheduler().Start(WaitFor(Engine::WaitUntil(
        [&]
        {
            ++tests;
            return open;
        })));
    TakeEvents();
    // Starting the routine does not call the condition. Frames 1 to 3 test it once each, and the
    // test in frame 4 sees true and resumes the routine in that same frame.
    EXPECT_EQ(tests, 0);
    Frames(3);
    EXPECT_EQ(tests, 3);
    open = true;
    Frame();
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(TakeEvents(), (Seq{"c1@4"}));
    Frames(2);
    EXPECT_EQ(tests, 4) << "no test after the routine went on";
}

TEST_F(RoutineSchedulerTest, CustomWaitKindsOfOwnership)
{
    // A wait owned elsewhere (by pointer), a shared one, a unique one.
    int32_t frames = 0;
    // This wait is passed by pointer, so the test keeps ownership and the object must outlive the
    // routine.
    Engine::WaitWhile owned([&] { return frames < 2; });
    Scheduler().Start(WaitFor(&owned));
    Scheduler().Start(WaitFor(std::make_shared<Engine::WaitWhile>([&] { return frames < 2; })));
    Scheduler().Start(WaitFor(std::make_unique<Engine::WaitWhile>([&] { return frames < 2; })));
    TakeEvents();
    // The conditions capture this counter by reference. It is 0, 1 and 2 during frames 1, 2 and 3,
    // so "frames < 2" first fails in frame 3 and the three routines go on there.
    for (frames = 0; frames < 3; ++frames)
        Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"c1@3", "c1@3", "c1@3"}));
}

Routine Child(int32_t waitFrames)
{
    Mark("child", 0);
    for (int32_t i = 0; i < waitFrames; ++i)
        co_yield nullptr;
    Mark("child", 1);
}

// Yielding a routine hands it over as a nested one, and the parent waits for its end. The plain
// yield afterwards shows that the parent returns to normal waiting for a frame.
Routine Parent(int32_t childWaitFrames)
{
    Mark("parent", 0);
    co_yield Child(childWaitFrames);
    Mark("parent", 1);
    co_yield nullptr;
    Mark("parent", 2);
}

// The child yields twice: it first suspends inside Start, suspends again in frame 1 and ends in
// frame 2. The parent's next mark falls in frame 2 as well, so the return from a nested routine
// costs no extra frame.
TEST_F(RoutineSchedulerTest, NestedRoutineRunsToItsEndFirst)
{
    Scheduler().Start(Parent(2));
    EXPECT_EQ(TakeEvents(), (Seq{"parent0@0", "child0@0"})) << "the nested routine starts at once";
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"child1@2", "parent1@2"})) << "the parent goes on in the same step";
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"parent2@3"}));
}

// With no waits in the child, the parent carries on inside Start up to its own first plain yield.
// That is why "parent1" has frame 0 and "parent2" is not there yet.
TEST_F(RoutineSchedulerTest, NestedRoutineEndingAtOnceCostsNoFrame)
{
    Scheduler().Start(Parent(0));
    EXPECT_EQ(TakeEvents(), (Seq{"parent0@0", "child0@0", "child1@0", "parent1@0"}));
    Scheduler().Start(WaitFor(Routine()));
    EXPECT_EQ(TakeEvents(), (Seq{"c0@0", "c1@0"})) << "an empty routine ends at once";
}

// A valid handle means that a routine was started, not that it still runs. An empty routine gives
// an invalid handle, while one that finished within Start gives a valid handle that is no longer
// running.
TEST_F(RoutineSchedulerTest, RoutineEndingInItsFirstStep)
{
    EXPECT_FALSE(Scheduler().Start(Routine()).Valid());
    Engine::RoutineHandle handle = Scheduler().Start(Steps("r", NextFrame, 0));
    EXPECT_TRUE(handle.Valid());
    EXPECT_FALSE(Scheduler().IsRunning(handle));
    Scheduler().Stop(handle); // no effect
    EXPECT_EQ(TakeEvents(), (Seq{"r0@0"}));
}

// Records when its frame is dropped.
struct Guard
{
    std::string tag;
    ~Guard() { EngineFixture::Record(tag + ".dropped"); }
};

Routine Forever(std::string tag)
{
    // The guard lives in the coroutine frame, so its destructor records the moment when that frame
    // is destroyed. The loop has no exit, so this happens when the routine is stopped from
    // outside.
    Guard guard{tag};
    for (;;)
    {
        Mark(tag, 0);
        co_yield nullptr;
    }
}

TEST_F(RoutineSchedulerTest, StopByHandleAndByOwner)
{
    // The owners are used just by address, as keys, so plain ints will do.
    int ownerA = 0;
    int ownerB = 0;
    Engine::RoutineHandle a1 = Scheduler().Start(Forever("a1"), &ownerA);
    Scheduler().Start(Forever("a2"), &ownerA);
    Engine::RoutineHandle b = Scheduler().Start(Forever("b"), &ownerB);
    Scheduler().Start(Forever("free"));
    TakeEvents();
    EXPECT_EQ(Scheduler().CountOwnedBy(&ownerA), 2u);

    Scheduler().Stop(a1);
    EXPECT_EQ(TakeEvents(), (Seq{"a1.dropped"})) << "the frame is dropped at once";
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a20@1", "b0@1", "free0@1"}));

    Scheduler().StopAll(&ownerA);
    // Null does not stand for routines without an owner: "free" was started without one and keeps
    // running. The overload without arguments, used below, stops those too.
    Scheduler().StopAll(nullptr); // no effect
    EXPECT_EQ(TakeEvents(), (Seq{"a2.dropped"}));
    EXPECT_TRUE(Scheduler().IsRunning(b));
    Scheduler().StopAll();
    EXPECT_EQ(TakeEvents(), (Seq{"b.dropped", "free.dropped"}));
    EXPECT_EQ(Scheduler().Count(), 0u);
}

Routine StopsItself(Engine::RoutineHandle* self)
{
    Guard guard{"self"};
    Mark("self", 0);
    // This yield is needed before the handle is used: the first step runs inside Start, before its
    // result has been assigned to the caller's handle.
    co_yield nullptr;
    RoutineScheduler::Instance().Stop(*self);
    Mark("self", 1); // the current step still ends normally
    co_yield nullptr;
    Mark("self", 2);
}

TEST_F(RoutineSchedulerTest, RoutineMayStopItself)
{
    Engine::RoutineHandle handle;
    handle = Scheduler().Start(StopsItself(&handle));
    Frame();
    Frame();
    // Stop lets the running step reach its next yield, so "self1" is still recorded. The routine
    // is not resumed after that, and its frame is dropped without "self2".
    EXPECT_EQ(TakeEvents(), (Seq{"self0@0", "self1@1", "self.dropped"}));
}

Routine Throws()
{
    Mark("t", 0);
    co_yield nullptr;
    throw std::runtime_error("broken");
}

// The routine that throws was started first, so the mark of "other" in the same frame shows that
// the scheduler goes on with the rest after logging the exception.
TEST_F(RoutineSchedulerTest, ExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    LogCapture exceptions(Engine::LogType::Exception);
    Scheduler().Start(Throws());
    Scheduler().Start(Forever("other"));
    TakeEvents();
    Frame();
    ASSERT_EQ(exceptions.Lines().size(), 1u);
    EXPECT_NE(exceptions.Lines()[0].find("broken"), std::string::npos);
    EXPECT_EQ(TakeEvents(), (Seq{"other0@1"}));
    EXPECT_EQ(Scheduler().Count(), 1u);
}

TEST_F(RoutineSchedulerTest, ComponentRoutinesStopWithTheirObject)
{
    Probe* probe = MakeProbe("p");
    probe->StartCoroutine(Forever("r"));
    TakeEvents();
    probe->SetEnabled(false);
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"p.OnDisable", "r0@1"})) << "disabling the component does not stop them";
    // Deactivating the object drops the routine at once, inside this call. OnDisable does not
    // appear again because the component was already disabled.
    probe->GetGameObject().SetActive(false);
    EXPECT_EQ(TakeEvents(), (Seq{"r.dropped"}));

    probe->GetGameObject().SetActive(true);
    // The component is still disabled here. An active object is enough to start routines, and "q"
    // runs although its component is off.
    EXPECT_FALSE(probe->StartCoroutine(Routine()).Valid());
    probe->StartCoroutine(Forever("q"));
    // Destruction is deferred: the routine still takes its step in the next frame, and then it is
    // dropped before OnDestroy runs.
    Engine::Object::Destroy(&probe->GetGameObject());
    TakeEvents();
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"q0@2", "q.dropped", "p.OnDestroy"}));
}

// Refusal means an invalid handle, one logged error and nothing left in the scheduler.
TEST_F(RoutineSchedulerTest, StartOnInactiveObjectIsRefused)
{
    LogCapture errors(Engine::LogType::Error);
    Probe* probe = MakeProbe("p");
    probe->GetGameObject().SetActive(false);
    EXPECT_FALSE(probe->StartCoroutine(Forever("r")).Valid());
    EXPECT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(Scheduler().Count(), 0u);
}

// Drives the routines without the scheduler, so no frame passes and the marks all carry frame 0.
// MoveNext returns true while the routine is suspended at a yield and false once it has ended.
TEST_F(RoutineSchedulerTest, StepByHand)
{
    Routine routine = Parent(1);
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current().GetKind(), Engine::YieldValue::Kind::Nested);
    // Takes the nested routine out of the yielded value, so from here on the test has to step it
    // itself. With one wait the child suspends on its first step and ends on its second, and then
    // the parent is resumed.
    Routine child = routine.Current().TakeNested();
    EXPECT_TRUE(child.MoveNext());
    EXPECT_FALSE(child.MoveNext());
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.Done());
    EXPECT_EQ(TakeEvents(), (Seq{"parent0@0", "child0@0", "child1@0", "parent1@0", "parent2@0"}));
}
} // namespace
