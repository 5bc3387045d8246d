#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

// Source of real time for the frame loop. The game uses the steady system clock; tests install a
// manual clock and advance it by hand.
class IClock
{
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary fixed start.
    virtual double Now() const = 0;
};

class ManualClock final : public IClock
{
public:
    double Now() const override { return m_Now; }
    void Advance(double seconds) { m_Now += seconds; }
    void Set(double seconds) { m_Now = seconds; }

private:
    double m_Now = 0.0;
};

// Frame timing, read by game code, advanced once per frame by the frame loop. Everything but
// TimeSinceLevelLoad belongs to the main thread.
class Time
{
public:
    // Scaled seconds of the current frame (unscaled × time scale).
    static float DeltaTime();
    // Real seconds of the current frame, capped by MaximumDeltaTime.
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled and real seconds since the first frame.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // Scaled seconds since the current scene was loaded (restarts at every scene load). Safe to
    // read from any thread: it is the value the last frame or scene load left.
    static float TimeSinceLevelLoad();
    static void MarkLevelLoaded();
    // Number of frames begun so far (0 before the first frame).
    static int64_t FrameCount();
    // Real seconds since the clock was installed, read live (not per frame).
    static double RealtimeSinceStartup();
    // Frames per second the loop aims for; -1 runs as fast as it can.
    static int32_t TargetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Installs the clock (the time base restarts at zero). Without one, the steady clock is used.
    static void SetClock(std::shared_ptr<IClock> clock);
    static const IClock& Clock();
    // Starts a new frame: reads the clock, updates the frame times and the frame count.
    static void BeginFrame();
    // Back to the state of a fresh process (between tests); keeps the installed clock.
    static void Reset();
};

} // namespace Engine
