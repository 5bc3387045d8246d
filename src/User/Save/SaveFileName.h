#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The names of the numbered local saves. A plain name ("Save.12") is stored in a scrambled form:
// one random letter or digit in front, the UTF-8 bytes in Base64, and the characters a file name
// should not hold replaced ("/" by "_", "===" by ".", "==" by "$", "=" by "#"). The same plain
// name therefore gets another stored name on every pass.
class SaveFileName
{
public:
    // The plain name of a numbered save.
    static std::string SaveName(uint64_t saveCounter);

    static std::string EncryptFileName(std::string_view plainName);
    // The plain name of a stored one; FormatException when it is not such a name.
    static std::string DecryptFileName(std::string_view storedName);
    // The same, or none instead of the exception.
    static std::optional<std::string> TryDecryptFileName(std::string_view storedName);

    // The counter of a numbered save's name: the name ends in "Save." and decimal digits (found
    // anywhere, not only at the start) that read as an unsigned 64-bit number; none otherwise.
    static std::optional<uint64_t> IsGameSave(std::string_view name);
};

} // namespace Ostrel::Game
