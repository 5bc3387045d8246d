/*
 * Drives the application through single frames or its own run loop and checks what happens when:
 * the order of work in a frame, the clock, quitting, the back key, posted tasks and touches.
 * Probes, routines and hooks append names to one event list through Record, and TakeEvents hands
 * that list over and empties it, so a test drains setup events before the step it measures. Engine
 * state is reached through static calls, so a test that changes stored state also has to put it
 * back.
 */
#include "EngineFixture.h"

#include "Shared/Log.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Input/Input.h"

#include <atomic>
#include <thread>

using namespace EngineTests;
using Engine::Application;
using Seq = std::vector<std::string>;

namespace
{
class ApplicationTest : public EngineFixture
{
};

// Records before it yields, so an event appears each time the routine is resumed with the plain
// null wait.
Engine::Routine EveryFrame()
{
    for (;;)
    {
        EngineFixture::Record("routine");
        co_yield nullptr;
    }
}

// Yields before it records, so merely starting the routine never adds an event; the first one
// comes once the end of a frame is reached.
Engine::Routine AtEndOfFrame()
{
    for (;;)
    {
        co_yield Engine::WaitForEndOfFrame{};
        EngineFixture::Record("endOfFrame");
    }
}

TEST_F(ApplicationTest, FrameRunsInTheFixedOrder)
{
    Probe* probe = MakeProbe("p");
    Probe* doomed = MakeProbe("d");
    // Gets the probes through their first frame, so that their startup events are not mixed into
    // the measured one.
    Frame();
    Engine::RoutineScheduler::Instance().Start(EveryFrame());
    Engine::RoutineScheduler::Instance().Start(AtEndOfFrame());
    Application::SetRenderHook([] { Record("render"); });
    Engine::MainThreadQueue::Post([] { Record("task"); });
    // The object is destroyed in the middle of the frame, yet its OnDisable and OnDestroy are
    // expected only after the end-of-frame routines, and no update of "d" appears in between.
    probe->onUpdate = [doomed](Probe&) { Engine::Object::Destroy(&doomed->GetGameObject()); };
    // Drops everything recorded by the setup, including what starting the routines may have
    // recorded; the posted task still waits for the next frame.
    TakeEvents();
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"task", "p.Update", "routine", "p.LateUpdate", "render", "endOfFrame",
                                 "d.OnDisable", "d.OnDestroy"}));
}

TEST_F(ApplicationTest, TimeAdvancesOncePerFrame)
{
    Frame(0.5);
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
    Frame(0.25);
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.25f);
}

// A watchdog thread stamps its log lines with the time since the level load while the main loop
// advances the time (the thread sanitizer build checks the reads).
TEST_F(ApplicationTest, TimeSinceLevelLoadCanBeReadFromAnotherThread)
{
    std::atomic<bool> done{false};
    // A plain bool is enough: only the reader thread touches it while running, and join() orders
    // its writes before the check below.
    bool neverBack = true;
    std::thread reader(
        [&]
        {
            float previous = 0.0f;
            while (!done.load())
            {
                const float now = Engine::Time::TimeSinceLevelLoad();
                neverBack = neverBack && now >= previous;
                previous = now;
            }
        });
    Frames(200, 0.01); // the first frame has no elapsed time
    done.store(true);
    reader.join();
    EXPECT_TRUE(neverBack);
    // 200 frames give 199 steps of 0.01, which is 1.99 seconds; the tolerance absorbs rounding.
    EXPECT_NEAR(Engine::Time::TimeSinceLevelLoad(), 1.99f, 1e-4f);
}

// The game's log stamps its lines with the time since the level load that the frame loop leaves.
TEST_F(ApplicationTest, TheLogIsStampedWithTheTimeSinceTheLevelLoad)
{
    Frames(502, 0.25); // the first frame has no elapsed time
    // 501 steps of 0.25 make 125.25 seconds, or 2 minutes 5.250 seconds. A quarter is exact in
    // binary, so the values can be compared without a tolerance.
    EXPECT_EQ(Ostrel::Shared::Log::SceneSeconds(), Engine::Time::TimeSinceLevelLoad());
    EXPECT_EQ(Ostrel::Shared::Log::Finalize("text", true), "[ 00:02:05.250 ]   text");
    Engine::Time::MarkLevelLoaded();
    EXPECT_EQ(Ostrel::Shared::Log::Finalize("text", true), "[ 00:00:00.000 ]   text");
}

TEST_F(ApplicationTest, QuitSequenceRunsOnceInOrder)
{
    MakeProbe("p");
    TakeEvents();
    Application::Quitting().Subscribe([] { Record("callback1"); });
    // Tells apart a callback that runs with the quitting flag already set from one that runs
    // before it.
    Application::Quitting().Subscribe(
        [] { Record(Application::IsQuitting() ? "callback2 quitting" : "callback2"); });
    Engine::Prefs::SetInt("QuitTest", 7);
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    const int64_t frames = Application::Run();
    EXPECT_EQ(frames, 0) << "a quit asked for before the loop runs no frame";
    EXPECT_EQ(TakeEvents(), (Seq{"p.Quit", "callback1", "callback2 quitting", "p.OnDisable", "p.OnDestroy"}));
    // Drops the values held in memory, so the 7 read next has to come from what the quit sequence
    // stored.
    Engine::Prefs::Reset();
    EXPECT_EQ(Engine::Prefs::GetInt("QuitTest"), 7) << "the preferences were saved at quit";
    // Clears the stored value as well, so it does not remain for later runs.
    Engine::Prefs::DeleteAll();
    Engine::Prefs::Save();
    Application::Shutdown();
    EXPECT_TRUE(TakeEvents().empty()) << "the sequence runs once";
}

TEST_F(ApplicationTest, RunStopsAfterTheFrameThatAskedToQuit)
{
    Probe* probe = MakeProbe("p");
    probe->onUpdate = [](Probe&)
    {
        if (Engine::Time::FrameCount() == 3)
            Application::Quit();
    };
    int32_t pumps = 0;
    // The frame that calls Quit still completes and is counted, so Run returns 3, and the pump
    // callback has run once for each frame.
    EXPECT_EQ(Application::Run([&] { ++pumps; }), 3);
    EXPECT_EQ(pumps, 3);
    EXPECT_FALSE(Application::IsPlaying());
}

// As fast as possible: no sleeping, and the game's clock moves by exactly one frame of the target
// rate per frame, also when the rate changes on the way.
TEST_F(ApplicationTest, RunAsFastAsPossibleAdvancesTheClockByWholeFrames)
{
    Application::SetPacing(Application::Pacing::AsFastAsPossible);
    Engine::Time::SetTargetFrameRate(30);
    std::vector<float> deltas;
    // A negative start value makes the check fail if frame 61 is never reached.
    double clockAtSixty = -1.0;
    MakeProbe("p")->onUpdate = [&](Probe&)
    {
        deltas.push_back(Engine::Time::DeltaTime());
        // Frame 61 has 60 steps behind it, because the first has no elapsed time: 60 / 30 = 2
        // seconds. The clock is read before the rate changes.
        if (Engine::Time::FrameCount() == 61)
            clockAtSixty = Engine::Time::RealtimeSinceStartup();
        if (Engine::Time::FrameCount() == 61)
            Engine::Time::SetTargetFrameRate(60);
        if (Engine::Time::FrameCount() == 64)
            Application::Quit();
    };
    EXPECT_EQ(Application::Run(), 64);
    EXPECT_EQ(clockAtSixty, 2.0) << "60 frames at 30 per second";
    // Stops the test here on a wrong size, since the checks below index the vector directly.
    ASSERT_EQ(deltas.size(), 64u);
    EXPECT_EQ(deltas[0], 0.0f) << "the first frame has no time before it";
    // Index 60 is frame 61, whose delta was fixed before its update changed the rate; the new step
    // therefore first shows at index 61.
    for (size_t frame = 1; frame < 61; ++frame)
        EXPECT_EQ(deltas[frame], float(1.0 / 30.0)) << frame;
    EXPECT_EQ(deltas[61], float(1.0 / 60.0));
    EXPECT_EQ(deltas[63], float(1.0 / 60.0));

    Application::Reset();
    EXPECT_EQ(Application::GetPacing(), Application::Pacing::RealTime);
}

TEST_F(ApplicationTest, BackKeyBetweenFramesIsSeenInTheNextFrame)
{
    int32_t pressed = 0;
    Application::BackKeyPressed().Subscribe([&] { ++pressed; });
    Seq seen;
    MakeProbe("p")->onUpdate = [&seen](Probe&)
    { seen.push_back(Application::BackKeyDown() ? "down" : "up"); };
    Frame();
    Application::PressBackKey();
    // Pressing the key only queues it: subscribers are notified in the next frame, where
    // BackKeyDown is also true, for that frame alone.
    EXPECT_EQ(pressed, 0);
    Frame();
    EXPECT_EQ(pressed, 1);
    Frame();
    EXPECT_EQ(seen, (Seq{"up", "down", "up"}));
}

TEST_F(ApplicationTest, TasksPostedFromOtherThreadsRunOnTheMainThread)
{
    std::atomic<int32_t> ran{0};
    // Not atomic, because the tasks that write it are expected to run one after another on the
    // main thread, inside Frame().
    bool onMain = true;
    Engine::MainThreadQueue::BindToCurrentThread();
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&]
            {
                for (int32_t i = 0; i < 100; ++i)
                    Engine::MainThreadQueue::Post(
                        [&]
                        {
                            onMain = onMain && Engine::MainThreadQueue::IsMainThread();
                            ++ran;
                        });
            });
    }
    // All posting must be over before the count is read; 4 threads with 100 tasks each leave
    // exactly 400 pending.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Engine::MainThreadQueue::Pending(), 400u);
    Frame();
    EXPECT_EQ(ran.load(), 400);
    EXPECT_TRUE(onMain);
}

TEST_F(ApplicationTest, TaskPostedByATaskWaitsAndAThrowingTaskIsContained)
{
    Engine::MainThreadQueue::Post(
        []
        {
            Record("first");
            // Posted while the queue is being run, so it is left for the next frame; a task that
            // reposts itself cannot keep one frame going forever.
            Engine::MainThreadQueue::Post([] { Record("later"); });
        });
    // The exception must neither leave Frame() nor keep the task behind it from running.
    Engine::MainThreadQueue::Post([] { throw std::runtime_error("task failed"); });
    Engine::MainThreadQueue::Post([] { Record("second"); });
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"first", "second"}));
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"later"}));
}

TEST_F(ApplicationTest, MouseTouchLivesForItsFrames)
{
    Engine::Input::FingerDown(0, {10.0f, 20.0f});
    EXPECT_EQ(Engine::Input::TouchCount(), 1u);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    Frame();
    Engine::Input::FingerMoved(0, {15.0f, 20.0f});
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
    // The delta is the new position minus the old one: 15 - 10 = 5 in x, and 0 in y.
    EXPECT_EQ(Engine::Input::GetTouch(0).deltaPosition, Engine::Vector2(5.0f, 0.0f));
    // With no move since the last frame, the phase falls back to Stationary.
    Frame();
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Stationary);
    Engine::Input::FingerUp(0, {15.0f, 20.0f});
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    // An ended touch stays readable until the next frame has passed, then it is removed.
    Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0u);
}

TEST_F(ApplicationTest, TapBetweenTwoFramesShowsBeganThenEnded)
{
    Engine::Input::FingerDown(0, {1.0f, 1.0f});
    // Finger down and up arrive within one frame. Began is kept for that frame and Ended is held
    // over to the next, so code polling once per frame sees both phases.
    Engine::Input::FingerUp(0, {1.0f, 1.0f});
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    Frame();
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Engine::Input::TouchCount(), 0u);
}
} // namespace
