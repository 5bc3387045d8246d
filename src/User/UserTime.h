#pragma once

#include "Shared/DateTime.h"
#include "Shared/TimeSpan.h"

#include <cmath>
#include <cstdint>

namespace Ostrel::Game
{

// date + seconds (rounded to whole milliseconds, as DateTime::AddSeconds), held to the range of
// dates instead of failing: a saved date from a damaged save cannot stop the game.
inline Shared::DateTime AddSecondsClamped(Shared::DateTime date, double seconds)
{
    if (std::isnan(seconds))
        return date;
    const double ticks = std::round(seconds * 1000.0) * double(Shared::TimeSpan::TicksPerMillisecond);
    const int64_t max = Shared::DateTime::MaxTicks;
    if (ticks >= double(max) || (ticks > 0.0 && int64_t(ticks) > max - date.Ticks()))
        return Shared::DateTime(max, date.Kind());
    if (ticks <= -double(max) || (ticks < 0.0 && -int64_t(ticks) > date.Ticks()))
        return Shared::DateTime(0, date.Kind());
    return date.AddTicks(int64_t(ticks));
}

} // namespace Ostrel::Game
