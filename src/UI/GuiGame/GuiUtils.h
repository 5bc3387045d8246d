#pragma once

#include <cstdint>

namespace Ostrel::Game
{

// Small helpers of the screens.
class GuiUtils
{
public:
    // Whether a countdown label showing currTime seconds must be redrawn, having last shown
    // prevTime: with a day or more left every hour, under an hour every second, otherwise every
    // minute; a rise of the remaining time never redraws. True also stores currTime in prevTime.
    static bool UpdateShortTime(int32_t currTime, int32_t& prevTime);
};

} // namespace Ostrel::Game
