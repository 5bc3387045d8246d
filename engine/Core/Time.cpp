/*
 * Keeps the frame times in one static TimeState. BeginFrame reads the installed clock and turns
 * the step since its last reading into a capped delta, a scaled delta and running totals, which
 * the getters return until the next frame. RealtimeSinceStartup reads the clock directly instead.
 * The time since the level load also goes to an atomic and to the log at each frame, level load
 * and reset.
 */
#include "engine/Core/Time.h"

#include "Shared/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Engine
{
namespace
{
class SteadyClock final : public IClock
{
public:
    double Now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

struct TimeState
{
    // Must stay declared before startTime, whose initializer reads it.
    std::shared_ptr<IClock> clock = std::make_shared<SteadyClock>();
    double startTime = clock->Now();
    double lastFrameTime = 0.0;
    bool hasFrame = false;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double timeSinceStart = 0.0;
    double unscaledTimeSinceStart = 0.0;
    double levelLoadTime = 0.0;
    int64_t frameCount = 0;
    int32_t targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
};

TimeState& State()
{
    static TimeState state;
    return state;
}

// The time since the level load as the frame loop last left it, for readers on any thread. Only
// the main thread stores it; the log stamps its lines with the same value (its lines are also
// written by watchdog threads).
std::atomic<float>& PublishedTimeSinceLevelLoad()
{
    static std::atomic<float> published{0.0f};
    return published;
}

void PublishTimeSinceLevelLoad(const TimeState& s)
{
    const auto seconds = static_cast<float>(s.timeSinceStart - s.levelLoadTime);
    // Relaxed order is enough: the number stands alone, and no other data is handed over with it.
    PublishedTimeSinceLevelLoad().store(seconds, std::memory_order_relaxed);
    Ostrel::Shared::Log::SetSceneSeconds(seconds);
}
} // namespace

float Time::DeltaTime()
{
    return State().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}
float Time::TimeScale()
{
    return State().timeScale;
}
void Time::SetTimeScale(float scale)
{
    // A negative scale becomes 0, which halts scaled time; the current frame's delta keeps the old
    // scale.
    State().timeScale = std::max(0.0f, scale);
}
double Time::TimeSinceStart()
{
    return State().timeSinceStart;
}
double Time::UnscaledTimeSinceStart()
{
    return State().unscaledTimeSinceStart;
}
float Time::TimeSinceLevelLoad()
{
    return PublishedTimeSinceLevelLoad().load(std::memory_order_relaxed);
}
void Time::MarkLevelLoaded()
{
    State().levelLoadTime = State().timeSinceStart;
    PublishTimeSinceLevelLoad(State());
}
int64_t Time::FrameCount()
{
    return State().frameCount;
}
double Time::RealtimeSinceStartup()
{
    return State().clock->Now() - State().startTime;
}
int32_t Time::TargetFrameRate()
{
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int32_t fps)
{
    State().targetFrameRate = fps <= 0 ? -1 : fps;
}
float Time::MaximumDeltaTime()
{
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds)
{
    // Must not be negative, as BeginFrame clamps between 0 and this value.
    State().maximumDeltaTime = seconds;
}

void Time::SetClock(std::shared_ptr<IClock> clock)
{
    TimeState& s = State();
    s.clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    s.startTime = s.clock->Now();
    // The last reading came from the previous clock, so the next frame must not subtract it and
    // gets a delta of 0. The totals and the frame count carry on.
    s.hasFrame = false;
}

const IClock& Time::Clock()
{
    return *State().clock;
}

void Time::BeginFrame()
{
    TimeState& s = State();
    const double now = s.clock->Now();
    const double elapsed = s.hasFrame ? now - s.lastFrameTime : 0.0;
    s.lastFrameTime = now;
    s.hasFrame = true;
    // With the default cap of 1/3 s, a stall of 0.5 s counts as about 0.333 s, or 0.667 scaled
    // seconds at time scale 2. The lower bound covers a clock that was set back.
    s.unscaledDeltaTime = static_cast<float>(std::clamp(elapsed, 0.0, double(s.maximumDeltaTime)));
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.unscaledTimeSinceStart += s.unscaledDeltaTime;
    s.timeSinceStart += s.deltaTime;
    ++s.frameCount;
    PublishTimeSinceLevelLoad(s);
}

void Time::Reset()
{
    TimeState& s = State();
    // Saved because the fresh TimeState brings its own SteadyClock, which would replace an
    // installed one.
    std::shared_ptr<IClock> clock = s.clock;
    s = TimeState{};
    s.clock = clock;
    s.startTime = clock->Now();
    PublishTimeSinceLevelLoad(s);
}

} // namespace Engine
