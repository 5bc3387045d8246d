#pragma once

#include <string>

namespace Ostrel::Shared
{

// The fixed secrets of the save system's two DES-encrypted formats: the older encrypted save
// store (read only, to migrate it) and the device options file. Files written by earlier builds
// can only be read with the values they were written with, so these are configuration, not
// code: the game installs its own values at start-up with Set, and the built-in ones below serve
// until then (and in tests).
struct SaveCryptoSettings
{
    // The older store: the salt appended to every name part before hashing (32 upper-case
    // hexadecimal digits), and the DES key and vector (8 ASCII letters or digits each).
    std::string OldStoreSalt = "47C431157E6D0556379792D9486D1BAE";
    std::string OldStoreDesKey = "knlCIWUt";
    std::string OldStoreDesIV = "F6MT2oeO";
    // The options file's DES key and vector (8 ASCII letters or digits each).
    std::string OptionsDesKey = "AhQGQRxl";
    std::string OptionsDesIV = "Y5663FP5";

    // The values in force.
    static const SaveCryptoSettings& Current();
    // Installs new values; ArgumentException, leaving the current ones, when one is not of its form.
    static void Set(const SaveCryptoSettings& settings);
    // Back to the built-in values.
    static void Reset();
};

} // namespace Ostrel::Shared
