#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Settings/Sprite.h"

#include <cstdint>

namespace Ostrel::Game
{

// Small helpers of the screens.
class GuiUtils
{
public:
    // The picture of the currency's kind, as the generic settings name it (the amount is not looked
    // at); none for a kind without one.
    static Sprite GetImage(const Currency& currency) { return GetImage(currency.Type()); }
    static Sprite GetImage(E_Currency currencyType);
    // The text id of the kind's name; -1 for a kind without a name.
    static int32_t GetName(const Currency& currency) { return GetName(currency.Type()); }
    static int32_t GetName(E_Currency currencyType);

    // Whether a countdown label showing currTime seconds must be redrawn, having last shown
    // prevTime: with a day or more left every hour, under an hour every second, otherwise every
    // minute; a rise of the remaining time never redraws. True also stores currTime in prevTime.
    static bool UpdateShortTime(int32_t currTime, int32_t& prevTime);
};

} // namespace Ostrel::Game
