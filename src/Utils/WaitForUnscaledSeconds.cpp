/*
 * Fixes the end time once, at construction; KeepWaiting then compares the unscaled clock with it
 * and stops the wait on reaching it.
 */
#include "Utils/WaitForUnscaledSeconds.h"

#include "engine/Core/Time.h"

namespace Ostrel::Shared
{
namespace
{
float UnscaledNow()
{
    return static_cast<float>(Engine::Time::UnscaledTimeSinceStart());
}
} // namespace

WaitForUnscaledSeconds::WaitForUnscaledSeconds(float seconds) : endTime(UnscaledNow() + seconds) {}

bool WaitForUnscaledSeconds::KeepWaiting()
{
    return endTime > UnscaledNow();
}

} // namespace Ostrel::Shared
