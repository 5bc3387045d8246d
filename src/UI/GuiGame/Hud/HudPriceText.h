#pragma once

#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <string>

namespace Ostrel::Game
{

// The text of a price on the HUD. The number formatter cuts digits it does not show, which is
// right for a balance (never more than the player has) but would make a price look lower than it
// is: a price of 1.239 K would read "1.23 K" beside a balance of 1.234 K that also reads "1.23 K".
// So a price is raised to the next number the formatter can show exactly before it is written:
// the shown price is never below the price, and a balance below the price never reads as high.
class HudPriceText
{
public:
    // The price's text: gems as whole numbers, other kinds in the large form with decimals.
    static std::string Get(const Currency& price);
    // The smallest amount at least as large as amount that the formatter shows without cutting;
    // zero and negative amounts are returned as they are.
    static LargeNumber ShownCeiling(const LargeNumber& amount, bool wholeNumbers);
};

} // namespace Ostrel::Game
