/*
 * Tests the Coroutines host, its runners and the WaitFor helpers by stepping the engine frame by
 * frame on a manual clock. Routines write to one shared event list, and a test compares what was
 * written after each Start or Frame. Start runs a routine's first step at once, and later steps
 * come from frames. Each started routine occupies a runner whose stack holds it and its nested
 * routines. Freed runners are moved behind the used ones by a cleanup, so runner indices and
 * LastUsed change over time.
 */
#include "Shared/CapturedLog.h"
#include "Utils/Coroutines.h"
#include "Utils/WaitFor.h"

#include "engine/Core/Application.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "support/Globals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Ostrel::Shared;

namespace
{
using Strings = std::vector<std::string>;

// A function-local static, created on first use, that lets free coroutines and tests share one
// list without passing it around.
Strings& Events()
{
    static Strings events;
    return events;
}

void Record(std::string event)
{
    Events().push_back(std::move(event));
}

// Returns the events so far and leaves the list empty, so the next comparison sees just what
// happened in between.
Strings TakeEvents()
{
    return std::exchange(Events(), {});
}

// Records name.0, name.1 ... one per step, yielding `wait` after each, then name.end.
Engine::Routine Steps(std::string name, int32_t count, const Engine::WaitForSeconds* wait = nullptr)
{
    for (int32_t i = 0; i < count; ++i)
    {
        Record(name + "." + std::to_string(i));
        // A null wait resumes in the next frame.
        co_yield wait;
    }
    Record(name + ".end");
}

// The name is taken by value because a by-value parameter is stored in the coroutine's own frame.
// A reference could dangle once the caller's temporary is gone.
Engine::Routine Forever(std::string name)
{
    while (true)
    {
        Record(name);
        co_yield nullptr;
    }
}

// A fresh engine and routine host per test, driven frame by frame with a manual clock.
class Routines : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Time::SetClock(m_Clock);
        // Without this frame, the first Frame() of a test would start the clock instead of
        // advancing time.
        Engine::Application::RunFrame(); // the first frame starts the clock
        Events().clear();
    }
    void TearDown() override
    {
        Events().clear();
        GlobalsFixture::TearDown();
    }

    // 0.125 is exact in binary, so frames add up without rounding error: eight of them are exactly
    // 1 s, and tests can count frames up to a boundary.
    void Frame(double seconds = 0.125)
    {
        m_Clock->Advance(seconds);
        Engine::Application::RunFrame();
    }
    void Frames(int32_t count, double seconds = 0.125)
    {
        for (int32_t i = 0; i < count; ++i)
            Frame(seconds);
    }

    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
};
} // namespace

// ---- WaitFor -----------------------------------------------------------------------------------

TEST(WaitFor, SecondsAreQuantisedUpToHundredths)
{
    struct KeyCase
    {
        float Seconds;
        int32_t Key;
    };
    // The key is the wait in hundredths, rounded to a value above the request: 0.25 s becomes 26,
    // a wait of 0.26 s, and 0.011 s becomes 2. The extra hundredth at most keeps a wait from
    // ending too soon.
    const KeyCase cases[] = {{0.01f, 2},  {0.1f, 11},  {0.25f, 26}, {0.3f, 31},
                             {1.0f, 101}, {2.0f, 201}, {0.011f, 2}};
    for (const KeyCase& c : cases)
    {
        const Engine::WaitForSeconds* wait = WaitFor::Seconds(c.Seconds);
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->Seconds(), static_cast<float>(c.Key) * 0.01f) << c.Seconds;
    }
    EXPECT_EQ(WaitFor::Seconds(0.25f), WaitFor::Seconds(0.25f));
    // 0.255 s also falls on key 26, so both calls return the same shared object. 0.3 s has key 31
    // and gets another.
    EXPECT_EQ(WaitFor::Seconds(0.25f), WaitFor::Seconds(0.255f));
    EXPECT_NE(WaitFor::Seconds(0.25f), WaitFor::Seconds(0.3f));
}

TEST(WaitFor, NoWaitForNothing)
{
    EXPECT_EQ(WaitFor::Seconds(0.0f), nullptr);
    EXPECT_EQ(WaitFor::Seconds(-1.0f), nullptr);
    // NaN compares false with every number, so a plain check for zero or less would let it
    // through.
    EXPECT_EQ(WaitFor::Seconds(std::nanf("")), nullptr);
    EXPECT_EQ(WaitFor::UnscaledSeconds(0.0f), nullptr);
    EXPECT_EQ(WaitFor::UnscaledSeconds(-2.0f), nullptr);
    // A duration that vanishes against the rounding addend is a zero-length wait.
    ASSERT_NE(WaitFor::Seconds(1e-10f), nullptr);
    EXPECT_EQ(WaitFor::Seconds(1e-10f)->Seconds(), 0.0f);
    // An absurd duration saturates instead of wrapping into a negative wait.
    EXPECT_GT(WaitFor::Seconds(1e12f)->Seconds(), 2e7f);
    // Scaled and end-of-frame waits are shared objects, but each unscaled wait is made anew, so
    // two equal requests give different pointers.
    EXPECT_NE(WaitFor::UnscaledSeconds(1.0f), WaitFor::UnscaledSeconds(1.0f));
    EXPECT_EQ(WaitFor::EndOfFrame(), WaitFor::EndOfFrame());
}

TEST_F(Routines, SecondsNeverResumesEarly)
{
    Coroutines::Start(Steps("w", 1, WaitFor::Seconds(1.0f)), true);
    EXPECT_EQ(TakeEvents(), Strings{"w.0"});
    Frames(8); // exactly 1 s: a wait of 1 s would end here
    EXPECT_TRUE(Events().empty());
    // The wait is 1.01 s, so the ninth frame, at 1.125 s, is the first one past it.
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"w.end"});
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 1.125);
}

TEST_F(Routines, UnscaledWaitIgnoresTheTimeScale)
{
    // At scale 0 the scaled time stands still, so the first routine cannot finish however many
    // frames run.
    Engine::Time::SetTimeScale(0.0f);
    Coroutines::Start(Steps("scaled", 1, WaitFor::Seconds(0.5f)), true);
    auto unscaled = []() -> Engine::Routine
    {
        co_yield WaitFor::UnscaledSeconds(0.5f);
        Record("unscaled.end");
    };
    Coroutines::Start(unscaled(), true);
    TakeEvents();
    Frames(3);
    EXPECT_TRUE(Events().empty());
    // The fourth frame brings real time to 0.5 s and the unscaled wait ends right there, without
    // the extra hundredth that scaled waits get.
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"unscaled.end"});
    Frames(20);
    EXPECT_TRUE(Events().empty());
}

TEST_F(Routines, WhileChecksAtOnceAndHonoursItsTimeOut)
{
    int32_t checks = 0;
    // The comma operator counts the call and then yields the fixed answer, so checks tells how
    // often the condition was asked.
    auto never = [&checks] { return ++checks, false; };
    Engine::Routine finished = WaitFor::While(never, 5.0f, 0.1f);
    // These routines are stepped by hand, without a scheduler. False means finished: the condition
    // is asked in the very first step and ends the wait.
    EXPECT_FALSE(finished.MoveNext());
    EXPECT_EQ(checks, 1);

    checks = 0;
    auto always = [&checks] { return ++checks, true; };
    for (const float timeout : {0.0f, -1.0f})
    {
        // A time-out of zero or less has already run out, so the routine ends without asking the
        // condition, and checks stays 0.
        Engine::Routine expired = WaitFor::While(always, timeout, 0.1f);
        EXPECT_FALSE(expired.MoveNext());
    }
    EXPECT_EQ(checks, 0);

    Engine::Routine waiting = WaitFor::While(always, 1.0f, 0.1f);
    ASSERT_TRUE(waiting.MoveNext());
    EXPECT_EQ(waiting.Current().GetKind(), Engine::YieldValue::Kind::Seconds);
    EXPECT_EQ(waiting.Current().Seconds(), WaitFor::Seconds(0.1f)->Seconds());
    // No frame runs here. The routine reads the clock itself, and at 0.5 s of its 1 s it asks a
    // second time.
    m_Clock->Advance(0.5);
    EXPECT_TRUE(waiting.MoveNext());
    EXPECT_EQ(checks, 2);
    m_Clock->Advance(0.5); // real time-out reached: the condition is not asked again
    EXPECT_FALSE(waiting.MoveNext());
    EXPECT_EQ(checks, 2);

    // With a polling interval of 0 there is no timed wait to yield, so the condition is asked in
    // each frame.
    Engine::Routine everyFrame = WaitFor::While(always, 1.0f, 0.0f);
    ASSERT_TRUE(everyFrame.MoveNext());
    EXPECT_EQ(everyFrame.Current().GetKind(), Engine::YieldValue::Kind::NextFrame);
}

namespace
{
// Keeps the caller's pointer, so the flag must outlive the routine.
Engine::Routine WaitWhileBusy(const bool* busy)
{
    Record("before");
    co_yield WaitFor::While([busy] { return *busy; }, 10.0f, 0.1f);
    Record("after");
}
} // namespace

TEST_F(Routines, WhileAlreadyFalseCostsNoFrame)
{
    // On the engine's scheduler the caller goes on in the same step.
    const bool idle = false;
    Engine::RoutineScheduler::Instance().Start(WaitWhileBusy(&idle));
    EXPECT_EQ(TakeEvents(), (Strings{"before", "after"}));
    // The host's runner lets a parent whose nested routine ended in its first step go on in the
    // next frame.
    Coroutines::Start(WaitWhileBusy(&idle), true);
    EXPECT_EQ(TakeEvents(), Strings{"before"});
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"after"});
}

TEST_F(Routines, WhileWaitsUntilTheConditionTurnsFalse)
{
    bool busy = true;
    Coroutines::Start(WaitWhileBusy(&busy), true);
    // The polling wait of 0.11 s is shorter than a frame of 0.125 s, so the condition is asked
    // again in each frame and a change is noticed in the next one.
    Frames(4);
    EXPECT_EQ(TakeEvents(), Strings{"before"});
    busy = false;
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"after"});
}

// ---- runners and nesting -----------------------------------------------------------------------

TEST_F(Routines, NestedRoutineStartsAtOnceAndItsParentGoesOnInTheSameStep)
{
    auto parent = []() -> Engine::Routine
    {
        Record("parent.start");
        // The child's first step runs within the same Start call, which is why "child.0" is
        // recorded before any frame.
        co_yield Steps("child", 1, WaitFor::Seconds(0.2f));
        Record("parent.end");
    };
    Coroutines::Start(parent(), true);
    EXPECT_EQ(TakeEvents(), (Strings{"parent.start", "child.0"}));
    Frame(); // 0.125 s of the child's 0.21 s wait
    EXPECT_TRUE(Events().empty());
    // At 0.25 s the child's 0.21 s wait is over. It ends, and the parent goes on in the same step
    // without losing a frame.
    Frame();
    EXPECT_EQ(TakeEvents(), (Strings{"child.end", "parent.end"}));
    EXPECT_FALSE(Coroutines::Runners()[0]->Coroutine);
}

TEST_F(Routines, NestedRoutineEndingInItsFirstStepLetsTheParentGoOnNextFrame)
{
    auto parent = []() -> Engine::Routine
    {
        Record("parent.start");
        // With a count of 0 the child ends in its first step. The parent then resumes one frame
        // later, unlike after a child that waited first.
        co_yield Steps("instant", 0);
        Record("parent.end");
    };
    Coroutines::Start(parent(), true);
    EXPECT_EQ(TakeEvents(), (Strings{"parent.start", "instant.end"}));
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"parent.end"});
}

TEST_F(Routines, RunnerYieldsWhatTheInnermostRoutineYields)
{
    const Engine::WaitForSeconds* wait = WaitFor::Seconds(0.5f);
    // A coroutine lambda reads its captures from the closure object, so the closure is kept in a
    // variable that outlives the steps.
    auto parent = [wait]() -> Engine::Routine { co_yield Steps("child", 2, wait); };
    Coroutines::Start(parent(), true);
    const Coroutines::Runner& runner = *Coroutines::Runners()[0];
    // The stack holds the parent and its child. The runner has to pass on the child's wait: if it
    // yielded a plain next frame, "child.1" would appear too early.
    EXPECT_EQ(runner.Stack.size(), 2u);
    Frames(4); // 0.5 s: the child's 0.51 s wait is not over
    EXPECT_EQ(TakeEvents(), Strings{"child.0"});
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"child.1"});
}

TEST_F(Routines, FinishedRunnersAreCompactedOncePerSecond)
{
    Coroutines::Start(Steps("a", 1), true);
    Coroutines::Start(Forever("b"), true);
    Frame();
    // "a" has ended and its runner 0 is free, but "b" still sits at index 1, so the last used
    // index does not drop yet.
    EXPECT_EQ(Coroutines::LastUsed(), 1);
    // More than a second has passed by now, so the cleanup has moved "b" to index 0 and the free
    // runner behind it.
    Frames(8);
    EXPECT_EQ(Coroutines::LastUsed(), 0);
    EXPECT_TRUE(Coroutines::Runners()[0]->Coroutine);
    // The free runner is taken again by the next start.
    const Coroutines::Runner* free = Coroutines::Runners()[1].get();
    Coroutines::Start(Forever("c"), true);
    EXPECT_EQ(Coroutines::Runners()[1].get(), free);
}

TEST_F(Routines, RoutineEndingInItsFirstStepFreesItsRunnerAtOnce)
{
    const Engine::RoutineHandle handle = Coroutines::Start(Steps("a", 0), true);
    // The handle is valid although the routine is already over, so a valid handle does not mean
    // that something is still running.
    EXPECT_TRUE(handle);
    EXPECT_FALSE(Coroutines::Runners()[0]->Coroutine);
    // Compacts at once instead of waiting for the next timed cleanup. With no runner in use the
    // index becomes -1.
    Coroutines::Cleanup();
    EXPECT_EQ(Coroutines::LastUsed(), -1);
}

// ---- stopping ----------------------------------------------------------------------------------

TEST_F(Routines, StopByHandle)
{
    const Engine::RoutineHandle a = Coroutines::Start(Forever("a"), true);
    Coroutines::Start(Forever("b"), true);
    TakeEvents();
    Coroutines::Stop(a);
    // An empty handle matches no runner, so "b" keeps going.
    Coroutines::Stop(Engine::RoutineHandle());
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"b"});
    EXPECT_TRUE(Coroutines::Runners()[0]->Stack.empty());
    EXPECT_EQ(Coroutines::Runners()[0]->Owner, nullptr);
}

TEST_F(Routines, StopByOwnerAndKindStopsOnlyTheLatestMatch)
{
    // Owners and kinds are compared by address, so these equal zeros are four different
    // identities.
    const int owner = 0;
    const int other = 0;
    const int kind = 0;
    const int otherKind = 0;
    Coroutines::Start(Forever("first"), &owner, true, &kind);
    Coroutines::Start(Forever("second"), &owner, true, &kind);
    Coroutines::Start(Forever("foreign"), &other, true, &kind);
    Coroutines::Start(Forever("different"), &owner, true, &otherKind);
    TakeEvents();
    // "first" and "second" both match, and the one started later is stopped. The call with a null
    // kind after it stops nothing.
    Coroutines::Stop(&owner, &kind);
    Coroutines::Stop(&owner, nullptr);
    Frame();
    EXPECT_EQ(TakeEvents(), (Strings{"first", "foreign", "different"}));
}

TEST_F(Routines, StopAllByOwnerAndStopAll)
{
    const int owner = 0;
    Coroutines::Start(Forever("mine"), &owner, true);
    Coroutines::Start(Forever("free"), true);
    Coroutines::Start(Forever("mine too"), &owner, true);
    TakeEvents();
    // A null owner does not stand for routines without an owner: "free" has none and survives this
    // call.
    Coroutines::StopAll(nullptr);
    Coroutines::StopAll(&owner);
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"free"});
    Coroutines::StopAll();
    EXPECT_EQ(Coroutines::LastUsed(), -1);
    Frame();
    EXPECT_TRUE(Events().empty());
}

TEST_F(Routines, SceneLoadStopsRunnersStartedWithStopOnLoad)
{
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
    Coroutines::Start(Forever("stops"), true);
    Coroutines::Start(Forever("stays"), false);
    TakeEvents();
    Engine::SceneManager::LoadScene("Next");
    // The runner started with true was stopped during the load itself, and the cleanup that
    // followed moved "stays" from index 1 to 0 before any frame.
    EXPECT_EQ(Coroutines::LastUsed(), 0);
    Frame();
    EXPECT_EQ(TakeEvents(), Strings{"stays"});
    EXPECT_NE(Engine::GameObject::Find("Coroutines"), nullptr);
}

// A stopped runner that is taken again is never stepped by the routine that drove it before.
TEST_F(Routines, RetakenRunnerIsNotSteppedByItsOldDriver)
{
    const Engine::RoutineHandle old = Coroutines::Start(Steps("old", 1, WaitFor::Seconds(0.5f)), true);
    const Coroutines::Runner* runner = Coroutines::Runners()[0].get();
    Coroutines::Stop(old);
    // Frees the stopped runner for reuse, so the next start takes the very same object.
    Coroutines::Cleanup();
    Coroutines::Start(Forever("new"), true);
    ASSERT_EQ(Coroutines::Runners()[0].get(), runner);
    TakeEvents();
    // The old wait of 0.51 s would run out in the fifth of these frames. If its driver still
    // reached the runner, there would be an "old.end" or more than eight "new" events.
    Frames(8);
    EXPECT_EQ(TakeEvents(), Strings(8, "new"));
}

TEST_F(Routines, RoutineThatStopsItsOwnRunnerAndStartsAnother)
{
    auto self = [](Engine::RoutineHandle* own) -> Engine::Routine
    {
        Record("self.0");
        co_yield nullptr;
        // The routine stops itself in the middle of a step. Its frame must stay alive until that
        // step ends, because the code after this line still runs.
        Coroutines::Stop(*own);
        Coroutines::Cleanup();
        // Takes the runner that was just freed. "successor" is recorded inside this call and so
        // comes before "self.after stop".
        Coroutines::Start(Forever("successor"), true);
        Record("self.after stop");
        co_yield nullptr;
        Record("self.never");
    };
    Engine::RoutineHandle own;
    // Start runs the first step before it returns, so own is still empty then. The routine may
    // read it only after its first yield.
    own = Coroutines::Start(self(&own), true);
    const Coroutines::Runner* runner = Coroutines::Runners()[0].get();
    Frame();
    EXPECT_EQ(TakeEvents(), (Strings{"self.0", "successor", "self.after stop"}));
    EXPECT_EQ(Coroutines::Runners()[0].get(), runner);
    Frames(3);
    EXPECT_EQ(TakeEvents(), Strings(3, "successor"));
}

TEST_F(Routines, ThrowingStepIsLoggedAndFreesItsRunner)
{
    TestSupport::CapturedLog log;
    auto failing = []() -> Engine::Routine
    {
        co_yield nullptr;
        throw std::runtime_error("broken step");
    };
    Coroutines::Start(failing(), true);
    auto failingAtOnce = []() -> Engine::Routine
    {
        throw std::runtime_error("broken start");
        // Never reached, but the keyword is what makes the lambda a coroutine. Without it the call
        // itself would throw, before Start receives a routine.
        co_return;
    };
    Coroutines::Start(failingAtOnce(), true);
    // One frame is enough: the second routine already failed inside Start, and the first throws in
    // this step.
    Frame();
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "broken step"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "broken start"), 1);
    for (const auto& runner : Coroutines::Runners())
    {
        EXPECT_FALSE(runner->Coroutine);
        EXPECT_TRUE(runner->Stack.empty());
    }
    Coroutines::Cleanup();
    EXPECT_EQ(Coroutines::LastUsed(), -1);
}

// ---- host lifecycle ----------------------------------------------------------------------------

TEST_F(Routines, HostIsOneObjectThatSurvivesSceneLoads)
{
    Coroutines* host = Coroutines::GetInstance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Coroutines::GetInstance(), host);
    EXPECT_EQ(host->GetGameObject().Name(), "Coroutines");
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(Coroutines::GetInstance(), host);
}

TEST_F(Routines, NoStartWhileTheHostIsBeingDestroyedOrAfterIt)
{
    Coroutines::Start(Forever("a"), false);
    // The object goes away in the next frame, but starting is refused from this moment on, so no
    // routine is put on a dying host.
    Engine::Object::Destroy(&Coroutines::GetInstance()->GetGameObject());
    EXPECT_FALSE(Coroutines::Start(Forever("late"), true));
    Frame();
    // GetInstance does not make a new host once the old one was destroyed.
    EXPECT_EQ(Coroutines::GetInstance(), nullptr);
    EXPECT_FALSE(Coroutines::Start(Forever("after"), true));
    EXPECT_TRUE(Coroutines::Runners().empty());
    EXPECT_EQ(Coroutines::LastUsed(), -1);
    TakeEvents();
    Frame();
    EXPECT_TRUE(Events().empty());
    // Stopping still has to work without a host, for instance from an owner that is torn down
    // later. Neither the handle nor the owner address matches anything.
    Coroutines::Stop(Engine::RoutineHandle(1));
    Coroutines::StopAll(this);
}

TEST_F(Routines, NoStartOnceTheApplicationQuits)
{
    Coroutines::Start(Forever("a"), false);
    // Shutdown also removes the host, and the start that follows must not bring it back.
    Engine::Application::Shutdown();
    EXPECT_EQ(Coroutines::GetInstance(), nullptr);
    EXPECT_FALSE(Coroutines::Start(Forever("late"), true));
}
