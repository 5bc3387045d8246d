#pragma once

#include "Shared/Culture.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The formatter of every number the player sees: whole numbers with the culture's group
// separator, large numbers cut (never rounded) to at most three significant digits with a unit
// suffix ("1.23 K", "12.3 K", "123 K"), gems as plain whole numbers, and templates with "{0}" and
// "{1}". Digits are written from the right into one shared buffer and the result is the only
// string made. A text longer than the buffer (a long translated template) is written whole into
// a buffer of its own size. Main thread only; not re-entrant.
class GuiStringBuilder
{
public:
    static constexpr size_t BufferSize = 128;

    // Makes this formatter LargeNumber's display text (LargeNumberDisplay), for the economy's texts
    // too; the game's start-up does it once.
    static void InstallDisplay();

    // Takes the culture's minus sign, decimal and group separators for all numbers from now on;
    // null changes nothing. The current culture is taken when the class is first used.
    static void SetupLocalization(const Shared::Culture* culture);
    static const std::string& SGN();
    static const std::string& DEC_SEPARATOR();
    static const std::string& GRP_SEPARATOR();

    // The whole number; groups of three digits joined by GRP_SEPARATOR when separator is set.
    static std::string Get(int64_t x, bool separator);
    // A gem amount within the 32-bit range as plain digits; anything else in the large form with
    // decimals and without trailing zeros.
    static std::string Get(const Currency& x);
    // The large form: the mantissa cut to at most three significant digits (decimals only when
    // decimalDigits is set and the exponent is above 0), then a blank and the unit suffix.
    static std::string Get(const LargeNumber& x, bool decimalDigits, bool trailingZeroes);
    // The value that large form shows: x cut to the digits Get(x, decimalDigits, ...) writes
    // (12.75 shows 12, 1 999 with decimals shows 1.99 K).
    static LargeNumber ShownValue(const LargeNumber& x, bool decimalDigits);
    // format with its first "{0}" replaced by x; "" when format holds no "{0}".
    static std::string Get(std::string_view format, int32_t x, bool separator);
    static std::string Get(std::string_view format, const LargeNumber& x, bool decimalDigits,
                           bool trailingZeroes);
    // format with its first "{0}" replaced by x and its first "{1}" by y, in whichever order they
    // stand; "" unless both are present.
    static std::string Get(std::string_view format, int32_t x, int32_t y, bool separator);
};

} // namespace Ostrel::Game
