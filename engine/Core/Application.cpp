/*
 * Drives the program: Run alternates platform events, one RunFrame and a wait until a quit is
 * requested, then calls Shutdown. RunFrame steps the engine's systems in a fixed order, so that
 * later steps work on what earlier ones produced in the same frame. Flags, events and the render
 * hook live in one process-wide state, with the pacing mode kept beside it. Pause and focus
 * changes reach the components first and the event subscribers after.
 */
#include "engine/Core/Application.h"

#include "engine/Anim/AnimationSystem.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Component.h"
#include "engine/Core/Device.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Core/ObjectWorld.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Resources.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Canvas.h"
#include "engine/Input/Input.h"
#include "engine/Tween/Tweens.h"

#include <chrono>
#include <thread>

namespace Engine
{

namespace
{
struct AppState
{
    // Only asks the loop to end; quitting and shutDown are set later, when Shutdown really runs.
    bool quitRequested = false;
    bool quitting = false;
    bool shutDown = false;
    bool playing = false;
    bool inFrame = false;
    bool paused = false;
    bool focused = true;
    bool backKeyDown = false;
    // A press that came between frames, held for the next RunFrame to deliver.
    bool backKeyPending = false;
    Event<> quittingEvent;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> backKeyPressed;
    std::function<void()> render;
};

AppState& State()
{
    static AppState* state = new AppState();
    return *state;
}

Application::Pacing& PacingSetting()
{
    static Application::Pacing pacing = Application::Pacing::RealTime;
    return pacing;
}

// The clock of a run as fast as possible: time moves only when a frame ends, by one whole frame of
// the target rate. Counting frames since the last change of rate keeps the sum exact (60 frames at
// 30 per second are exactly 2 s).
class FrameStepClock final : public IClock
{
public:
    double Now() const override { return m_Base + double(m_Frames) / double(m_Rate); }

    void Step(int32_t rate)
    {
        if (rate <= 0)
            rate = Application::FALLBACK_FRAME_RATE;
        if (rate != m_Rate)
        {
            // The time so far is folded into the base before count and rate change. Example: after
            // 60 frames at 30 the base becomes 2 s, and the next frame at 60 gives 2 + 1/60 s.
            m_Base = Now();
            m_Frames = 0;
            m_Rate = rate;
        }
        ++m_Frames;
    }

private:
    double m_Base = 0.0;
    int64_t m_Frames = 0;
    int32_t m_Rate = Application::FALLBACK_FRAME_RATE;
};

// Sleeps until the next frame is due at the target frame rate (a steady schedule; a loop that
// fell behind by more than a frame starts a new schedule instead of rushing to catch up), or, when
// running as fast as possible, moves the frame clock on by one frame instead.
class FramePacer
{
public:
    explicit FramePacer(Application::Pacing pacing)
    {
        if (pacing == Application::Pacing::AsFastAsPossible)
        {
            m_StepClock = std::make_shared<FrameStepClock>();
            // Time now reads this clock, so game time stands still within a frame and moves only
            // in Wait.
            Time::SetClock(m_StepClock);
        }
    }

    void Wait()
    {
        if (m_StepClock)
            m_StepClock->Step(Time::TargetFrameRate());
        else
            Sleep();
    }

private:
    void Sleep()
    {
        using Clock = std::chrono::steady_clock;
        // Read on each wait, so a new target rate takes hold at the end of the current frame.
        const int32_t fps = Time::TargetFrameRate();
        const Clock::time_point now = Clock::now();
        if (fps <= 0)
        {
            // Keeps the schedule at the present, so a target set later does not start out behind.
            m_Next = now;
            return;
        }
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        m_Next += period;
        // Example with a 20 ms period and a frame due at 100 ms: at 110 ms the schedule stands and
        // the next frame is due at 120 ms; at 130 ms it starts again from 130 ms.
        if (m_Next < now - period || m_Next > now + period)
            m_Next = now;
        std::this_thread::sleep_until(m_Next);
    }

    std::shared_ptr<FrameStepClock> m_StepClock;
    std::chrono::steady_clock::time_point m_Next = std::chrono::steady_clock::now();
};
} // namespace

int64_t Application::Run(const std::function<void()>& pumpEvents)
{
    AppState& state = State();
    MainThreadQueue::BindToCurrentThread();
    state.playing = true;
    FramePacer pacer(PacingSetting());
    int64_t frames = 0;
    while (!state.quitRequested)
    {
        if (pumpEvents)
            pumpEvents();
        // A quit that arrives with the events ends the loop without one more frame.
        if (state.quitRequested)
            break;
        RunFrame();
        ++frames;
        pacer.Wait();
    }
    // Runs while playing is still true, so quit callbacks see IsPlaying as true.
    Shutdown();
    state.playing = false;
    return frames;
}

void Application::RunFrame()
{
    AppState& state = State();
    ObjectWorld& world = ObjectWorld::Instance();
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
    state.inFrame = true;
    Time::BeginFrame();
    // Delivered inside the frame and ahead of the updates, so BackKeyDown holds for all of them.
    if (state.backKeyPending)
    {
        state.backKeyPending = false;
        state.backKeyDown = true;
        state.backKeyPressed.Invoke();
    }
    MainThreadQueue::RunPending();
    world.RunStarts();
    world.RunUpdates();
    Tweens::Update();
    scheduler.ResumeFrame();
    // Comes before the late updates, so LateUpdate can work on this frame's animated state.
    AnimationSystem::Update();
    world.RunLateUpdates();
    // Follows the component updates, so volumes they or a music fade set are applied in the same
    // frame.
    AudioSystem::Update();
    Canvas::UpdateCanvases();
    if (state.render)
        state.render();
    scheduler.ResumeEndOfFrame();
    // Left until after drawing and the end-of-frame routines, which may still use the objects to
    // be destroyed.
    world.ProcessDestroys();
    // Cleared near the end, so the steps above all see the same input events.
    Input::EndFrame();
    state.backKeyDown = false;
    state.inFrame = false;
}

void Application::Shutdown()
{
    AppState& state = State();
    if (state.shutDown)
        return;
    // Set before any callback runs, so a callback that calls Shutdown returns at once instead of
    // starting the sequence again.
    state.shutDown = true;
    state.quitting = true;
    ObjectWorld::Instance().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    state.quittingEvent.Invoke();
    // Saved after the quit callbacks, so preferences they change are included.
    Prefs::Save();
    // Routines go before the objects, so none is left waiting on an object already destroyed.
    RoutineScheduler::Instance().StopAll();
    ObjectWorld::Instance().DestroyAll();
}

void Application::Quit()
{
    // The request stays set until Reset; a Run called before that runs no frames and returns 0.
    State().quitRequested = true;
}

bool Application::QuitRequested()
{
    return State().quitRequested;
}

bool Application::IsQuitting()
{
    return State().quitting;
}

bool Application::IsPlaying()
{
    return State().playing;
}

bool Application::InFrame()
{
    return State().inFrame;
}

void Application::SetPaused(bool paused)
{
    AppState& state = State();
    if (state.paused == paused)
        return;
    // Stored before the broadcast, so callbacks that ask IsPaused get the new value. A repeated
    // report of the same state has already returned above.
    state.paused = paused;
    ObjectWorld::Instance().Broadcast([paused](Component& component)
                                      { component.OnApplicationPause(paused); });
    state.pauseChanged.Invoke(paused);
}

bool Application::IsPaused()
{
    return State().paused;
}

void Application::SetFocused(bool focused)
{
    AppState& state = State();
    // The state starts as focused, so a first report of true sends nothing.
    if (state.focused == focused)
        return;
    state.focused = focused;
    ObjectWorld::Instance().Broadcast([focused](Component& component)
                                      { component.OnApplicationFocus(focused); });
    state.focusChanged.Invoke(focused);
}

bool Application::IsFocused()
{
    return State().focused;
}

void Application::PressBackKey()
{
    AppState& state = State();
    // Several presses between two frames merge into one, as only a flag is kept.
    if (!state.inFrame)
    {
        state.backKeyPending = true;
        return;
    }
    // Inside a frame the press counts at once, so steps that ran earlier in this frame have missed
    // it.
    state.backKeyDown = true;
    state.backKeyPressed.Invoke();
}

bool Application::BackKeyDown()
{
    return State().backKeyDown;
}

Event<>& Application::Quitting()
{
    return State().quittingEvent;
}

Event<bool>& Application::PauseChanged()
{
    return State().pauseChanged;
}

Event<bool>& Application::FocusChanged()
{
    return State().focusChanged;
}

Event<>& Application::BackKeyPressed()
{
    return State().backKeyPressed;
}

void Application::SetPacing(Pacing pacing)
{
    PacingSetting() = pacing;
}

Application::Pacing Application::GetPacing()
{
    return PacingSetting();
}

void Application::SetRenderHook(std::function<void()> render)
{
    // An empty function removes the hook, and RunFrame then skips drawing.
    State().render = std::move(render);
}

void Application::Reset()
{
    Tweens::Reset();
    SceneManager::Reset();
    AnimationSystem::Reset();
    // Ends the voices and empties the clip cache but leaves the sound device open, unlike Close.
    AudioSystem::Reset();
    AudioMixer::Reset();
    AudioListener::Reset();
    Resources::Reset();
    RoutineScheduler::Instance().Reset();
    MainThreadQueue::Reset();
    Prefs::Reset();
    Paths::Reset();
    Device::Reset();
    Screen::Reset();
    Input::Reset();
    Time::Reset();
    // Assigns into the same object, so references handed out by Quitting and the other event
    // getters still point to live events.
    State() = AppState();
    // Kept outside AppState, so the line above does not cover it.
    PacingSetting() = Pacing::RealTime;
}

} // namespace Engine
