/*
 * Looks up currency pictures and names in the current settings and paces the redrawing of
 * countdown labels.
 */
#include "UI/GuiGame/GuiUtils.h"

#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"

namespace Ostrel::Game
{

Sprite GuiUtils::GetImage(E_Currency currencyType)
{
    return GenericSettingsAccess::Current().CurrencyImage(currencyType);
}

int32_t GuiUtils::GetName(E_Currency currencyType)
{
    return GenericSettingsAccess::Current().CurrencyName(currencyType);
}

bool GuiUtils::UpdateShortTime(int32_t currTime, int32_t& prevTime)
{
    constexpr int64_t Day = 86400, Hour = 3600, Minute = 60;
    const int64_t dropped = int64_t(prevTime) - currTime;
    // The new time picks the step: after 7250, 7191 is 59 lower and waits, while 7190 reaches the
    // minute and redraws.
    const int64_t step = currTime >= Day ? Hour : (currTime < Hour ? 1 : Minute);
    if (dropped < step)
        return false;
    prevTime = currTime;
    return true;
}

} // namespace Ostrel::Game
