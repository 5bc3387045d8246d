#pragma once

#include <cstdint>
#include <string>

class LargeNumber;

// How numbers are shown to the player. The number formatter belongs to the screen layer, which
// the simulation may not include: that layer installs its two functions here when it starts
// (GuiStringBuilder does so as soon as it is linked in). Until then, and after Reset, a plain form
// is used: the mantissa's decimal text, a blank and the unit suffix ("1.500 K"), and the plain
// digits of whole numbers. Main thread only.
class LargeNumberDisplay
{
public:
    // The text of a large number with decimals and without trailing zeros ("1.23 K").
    using NumberText = std::string (*)(const LargeNumber& value);
    // The text of a whole number with group separators ("1,234").
    using IntegerText = std::string (*)(int64_t value);

    static void Install(NumberText number, IntegerText integer);
    // Back to the plain form.
    static void Reset();

    static std::string Text(const LargeNumber& value);
    static std::string Text(int64_t value);
};
