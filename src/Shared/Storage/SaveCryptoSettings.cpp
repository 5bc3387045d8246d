/*
 * Holds one process-wide set of values, which Current hands out by reference and Set and Reset
 * overwrite in place. A reference taken earlier therefore shows later changes.
 */
#include "Shared/Storage/SaveCryptoSettings.h"

#include "Shared/Exceptions.h"

#include <algorithm>

namespace Ostrel::Shared
{
namespace
{

constexpr size_t SALT_LENGTH = 32;
constexpr size_t DES_TEXT_LENGTH = 8;
constexpr size_t SAVE_KEY_LENGTH = 16;

SaveCryptoSettings& Installed()
{
    // Built on the first call, so code running during static initialisation can already use it.
    static SaveCryptoSettings settings;
    return settings;
}

template <typename Predicate>
void CheckForm(const std::string& value, size_t length, Predicate allowed, const char* what)
{
    // The message names the field but leaves out its value, which is a secret.
    if (value.size() != length || !std::all_of(value.begin(), value.end(), allowed))
        throw ArgumentException(std::string(what) + " is not of its form");
}

bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

const SaveCryptoSettings& SaveCryptoSettings::Current()
{
    return Installed();
}

void SaveCryptoSettings::Set(const SaveCryptoSettings& settings)
{
    // Every check comes before the assignment, so a throw leaves the installed values whole. The
    // range '!' to '~' is one byte per character in UTF-8, making 16 characters exactly 16 key
    // bytes.
    CheckForm(
        settings.SaveFileKey, SAVE_KEY_LENGTH, [](char c) { return c > ' ' && c < 0x7F; }, "SaveFileKey");
    CheckForm(settings.OldStoreSalt, SALT_LENGTH, IsUpperHexDigit, "OldStoreSalt");
    CheckForm(settings.OldStoreDesKey, DES_TEXT_LENGTH, IsAsciiLetterOrDigit, "OldStoreDesKey");
    CheckForm(settings.OldStoreDesIV, DES_TEXT_LENGTH, IsAsciiLetterOrDigit, "OldStoreDesIV");
    CheckForm(settings.OptionsDesKey, DES_TEXT_LENGTH, IsAsciiLetterOrDigit, "OptionsDesKey");
    CheckForm(settings.OptionsDesIV, DES_TEXT_LENGTH, IsAsciiLetterOrDigit, "OptionsDesIV");
    Installed() = settings;
}

void SaveCryptoSettings::Reset()
{
    Installed() = SaveCryptoSettings{};
}

} // namespace Ostrel::Shared
