#include "UI/GuiGame/GuiUtils.h"

namespace Ostrel::Game
{

bool GuiUtils::UpdateShortTime(int32_t currTime, int32_t& prevTime)
{
    constexpr int64_t Day = 86400, Hour = 3600, Minute = 60;
    const int64_t dropped = int64_t(prevTime) - currTime;
    const int64_t step = currTime >= Day ? Hour : (currTime < Hour ? 1 : Minute);
    if (dropped < step)
        return false;
    prevTime = currTime;
    return true;
}

} // namespace Ostrel::Game
