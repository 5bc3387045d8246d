#pragma once

#include <string>

namespace Ostrel::Shared
{

// The fixed secrets of the save system's encrypted formats: the save file's AES key, the older
// encrypted save store (read only, to migrate it) and the device options file. Files written by
// earlier builds can only be read with the values they were written with, so these are
// configuration, not code: the game installs its own values at start-up with Set, and the
// built-in ones below serve until then (and in tests). None of them is ever logged.
struct SaveCryptoSettings
{
    // The key of the encrypted local save files: 16 characters, used as their UTF-8 bytes.
    std::string SaveFileKey = "Gv5NcR8wTj2Hd6y-";
    // The older store: the salt appended to every name part before hashing (32 upper-case
    // hexadecimal digits), and the DES key and vector (8 ASCII letters or digits each).
    std::string OldStoreSalt = "5B1D07F4E2A9C3386D0E4F71A2B9C5D8";
    std::string OldStoreDesKey = "Pk4XeWu7";
    std::string OldStoreDesIV = "Lr2DsY6m";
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
