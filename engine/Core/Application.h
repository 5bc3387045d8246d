#pragma once

#include "engine/Core/Event.h"

#include <cstdint>
#include <functional>

namespace Engine
{

// The frame loop and the application's state.
//
// One frame (RunFrame), in this order:
//  1. the frame time advances (Time::BeginFrame); tasks posted to MainThreadQueue run;
//  2. Start of components that have not started yet, then Update of every component, then the
//     tweens step;
//  3. the routine scheduler resumes the routines due; the clip players, animators and particle
//     effects step;
//  4. LateUpdate of every component; the sound voices take their volumes and end when over; the
//     GUI canvases are laid out;
//  5. the render hook draws;
//  6. end of frame: end-of-frame waits resume, then the objects and components whose Destroy
//     was asked for are destroyed; the frame's input events are cleared.
//
// Platform events arrive between frames through SetPaused, SetFocused, PressBackKey and Quit.
// Quit is a request: the loop ends after the current frame and Shutdown then runs the quit
// sequence. Main thread only.
class Application
{
public:
    // How Run spends the time between frames.
    enum class Pacing
    {
        // Sleeps to hold Time::TargetFrameRate on the installed clock (no sleep without a target).
        RealTime,
        // Runs the frames back to back as fast as the machine can, on a clock of its own that lets
        // exactly one frame of the target rate pass per frame (of FALLBACK_FRAME_RATE without a
        // target): the game sees the very frames a paced run would, only sooner.
        AsFastAsPossible,
    };
    static constexpr int32_t FALLBACK_FRAME_RATE = 60;

    // RealTime until told otherwise (and after Reset). Read when Run starts.
    static void SetPacing(Pacing pacing);
    static Pacing GetPacing();

    // Runs frames until Quit is asked for, then Shutdown. pumpEvents runs before every frame
    // (the platform layer delivers its events there). Between frames it keeps the pacing set.
    // Returns the number of frames run.
    static int64_t Run(const std::function<void()>& pumpEvents = {});
    static void RunFrame();

    // The quit sequence, once: OnApplicationQuit of the components, the Quitting subscribers
    // (quit callbacks) in order, the preferences saved, every routine stopped and every scene
    // object destroyed.
    static void Shutdown();

    // Asks the loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    // True from the start of the quit sequence on.
    static bool IsQuitting();
    // True while the loop runs frames (the game is "playing").
    static bool IsPlaying();
    // True inside RunFrame.
    static bool InFrame();

    // The app went to the background (true) or came back (false). Sends OnApplicationPause and
    // raises PauseChanged when the state changes; going to the background saves the preferences.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // The window gained or lost input focus. Sends OnApplicationFocus and raises FocusChanged
    // when the state changes.
    static void SetFocused(bool focused);
    static bool IsFocused();

    // The back key (Escape) went down: BackKeyDown is true until the end of this frame (or of the
    // next one when pressed between frames) and BackKeyPressed is raised.
    static void PressBackKey();
    static bool BackKeyDown();

    static Event<>& Quitting();
    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    static Event<>& BackKeyPressed();

    // Draws the frame (step 5); the platform layer installs it.
    static void SetRenderHook(std::function<void()> render);

    // A fresh state (between tests): every scene, object, routine, queued task, subscriber and
    // time value is dropped.
    static void Reset();
};

} // namespace Engine
