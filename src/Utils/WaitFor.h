#pragma once

#include "Utils/WaitForUnscaledSeconds.h"

#include "engine/Core/Routine.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Ostrel::Shared
{

// The waits routines yield. Main thread only.
class WaitFor
{
public:
    // A scaled-time wait quantised to hundredths of a second and rounded up (never shorter than
    // asked, up to 0.01 s longer: 1 s waits 1.01 s), one shared object per duration; nullptr (the
    // next frame) for a duration <= 0.
    static const Engine::WaitForSeconds* Seconds(float seconds);
    // A new unscaled-time wait; nullptr unless seconds > 0.
    static std::shared_ptr<WaitForUnscaledSeconds> UnscaledSeconds(float seconds);
    // The shared end-of-frame wait.
    static const Engine::WaitForEndOfFrame* EndOfFrame();
    // A routine that waits while condition holds, checking it at once and then every `step`
    // seconds of scaled time (every frame for step <= 0), for at most realTimeout seconds of real
    // time; the time-out is tested before the condition. Callers read the state they waited for
    // once it ends. debugMessage is accepted for callers that name their waits.
    static Engine::Routine While(std::function<bool()> condition, float realTimeout, float step,
                                 std::string_view debugMessage = {});
};

} // namespace Ostrel::Shared
