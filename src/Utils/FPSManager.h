#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Ostrel
{

// Arbitrates the engine's target frame rate between a default and temporary requests. A
// request raises the rate at once; a release lowers it only after a delay of some frames, so
// quick release and re-request pairs do not make the rate flicker. A request is tied to its
// owner through a weak reference: it counts only while the owner lives, and keeps it from
// nobody's destruction. Main thread only.
class FPSManager
{
public:
    // The owner of a request: any object held by a shared pointer (or a liveness token).
    using Owner = std::weak_ptr<const void>;

    static bool IsInitialized() { return m_Current != -1; }
    static int32_t Current() { return m_Current; }

    // Applies the default rate unless the arbiter already runs.
    static void Initialize();
    // Hands the rate to the engine at once and cancels any scheduled recompute.
    static void SetFPS(int32_t fps);
    // Changes the default; the next Update recomputes.
    static void SetDefaultFPS(int32_t fps);
    static void Request(const Owner& who, int32_t fps);
    // Drops every request of who (and of dead owners) and schedules a recompute
    // delayFrameCount frames from now; an already scheduled later frame stays.
    static void Release(const Owner& who, int32_t delayFrameCount);
    // Once per frame: at the scheduled frame, the highest live request or the default.
    static void Update();

    // Back to the state of a fresh process (between tests).
    static void Reset();

private:
    static constexpr int32_t DEFAULT_FPS = 30;
    static constexpr int64_t NOTHING_SCHEDULED = INT64_MAX;

    static bool IsOwnedBy(const Owner& owner, const Owner& who);

    static inline std::vector<std::pair<Owner, int32_t>> m_RequestedFPS;
    static inline int32_t m_Default = DEFAULT_FPS;
    static inline int32_t m_Current = -1;
    static inline int64_t m_NextUpdateFrameCount = NOTHING_SCHEDULED;
};

} // namespace Ostrel
