#include "Utils/WaitFor.h"

#include "engine/Core/Time.h"

#include <cstdint>
#include <unordered_map>

namespace Ostrel::Shared
{
namespace
{
constexpr float Hundredth = 0.01f;
// The largest float below 1: adding it rounds every fraction of a hundredth up.
constexpr float RoundUp = 0.99999994f;
constexpr std::size_t InitialWaits = 64;

// Shared waits by duration in hundredths of a second. Only grows; nodes keep their address.
std::unordered_map<int32_t, Engine::WaitForSeconds>& SharedWaits()
{
    static std::unordered_map<int32_t, Engine::WaitForSeconds> waits = []
    {
        std::unordered_map<int32_t, Engine::WaitForSeconds> map;
        map.reserve(InitialWaits);
        return map;
    }();
    return waits;
}

// Hundredths of a second, rounded up, in single precision; saturated for absurd durations.
int32_t HundredthsKey(float seconds)
{
    const float quotient = seconds / Hundredth;
    const float shifted = quotient + RoundUp;
    if (!(shifted < 2147483648.0f))
        return INT32_MAX;
    return static_cast<int32_t>(shifted);
}

float RealNow()
{
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}
} // namespace

const Engine::WaitForSeconds* WaitFor::Seconds(float seconds)
{
    if (!(seconds > 0.0f))
        return nullptr;
    const int32_t key = HundredthsKey(seconds);
    auto& waits = SharedWaits();
    auto found = waits.find(key);
    if (found == waits.end())
        found = waits.emplace(key, Engine::WaitForSeconds(static_cast<float>(key) * Hundredth)).first;
    return &found->second;
}

std::shared_ptr<WaitForUnscaledSeconds> WaitFor::UnscaledSeconds(float seconds)
{
    if (!(seconds > 0.0f))
        return nullptr;
    return Engine::MakePooled<WaitForUnscaledSeconds>(seconds);
}

const Engine::WaitForEndOfFrame* WaitFor::EndOfFrame()
{
    static const Engine::WaitForEndOfFrame endOfFrame;
    return &endOfFrame;
}

Engine::Routine WaitFor::While(std::function<bool()> condition, float realTimeout, float step,
                               std::string_view)
{
    const float end = RealNow() + realTimeout;
    const Engine::WaitForSeconds* wait = Seconds(step);
    while (RealNow() < end && condition())
        co_yield wait;
}

} // namespace Ostrel::Shared
