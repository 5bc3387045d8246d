/*
 * Turns a save counter into a stored file name and back. SaveName makes the plain name,
 * EncryptFileName puts a random character in front and rewrites its Base64 text for the file
 * system, and DecryptFileName undoes those steps. IsGameSave then reads the counter from the plain
 * name, so a stored name has to be decrypted before it is asked.
 */
#include "User/Save/SaveFileName.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/IStorage.h"
#include "Shared/Utf8.h"

#include <random>

namespace Ostrel::Game
{
namespace
{

constexpr std::string_view PREFIX_CHARACTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view SAVE_PREFIX = "Save.";

// The file names draw from a generator of their own, so that a save never moves the game's
// seeded random sequence.
char RandomPrefix()
{
    // Seeded once, on the first call, and then kept, so later names continue one random sequence.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, PREFIX_CHARACTERS.size() - 1);
    return PREFIX_CHARACTERS[pick(generator)];
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos)
    {
        text.replace(position, from.size(), to);
        // Stepping over the inserted text keeps it from being searched again, so the loop ends
        // even when to contains from.
        position += to.size();
    }
    return text;
}

// The length of the UTF-8 sequence that starts with byte lead (1 for anything malformed).
size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string SaveFileName::SaveName(uint64_t saveCounter)
{
    return std::string(SAVE_PREFIX) + std::to_string(saveCounter);
}

std::string SaveFileName::EncryptFileName(std::string_view plainName)
{
    std::string text(1, RandomPrefix());
    text.append(plainName);
    std::string stored = Shared::Base64Storage::ToBase64(Shared::Utf8Bytes(text));
    stored = ReplaceAll(std::move(stored), "/", "_");
    // Longer runs go first; were "=" replaced before "==", a double padding would come out as "##"
    // and not "$". "Save.12" with its prefix is 8 bytes, so its one "=" ends the name as "#";
    // "Save.1" is 7 bytes and ends in "$".
    stored = ReplaceAll(std::move(stored), "===", ".");
    stored = ReplaceAll(std::move(stored), "==", "$");
    return ReplaceAll(std::move(stored), "=", "#");
}

std::string SaveFileName::DecryptFileName(std::string_view storedName)
{
    std::string text(storedName);
    text = ReplaceAll(std::move(text), ".", "===");
    text = ReplaceAll(std::move(text), "$", "==");
    text = ReplaceAll(std::move(text), "#", "=");
    text = ReplaceAll(std::move(text), "_", "/");
    std::string plain = Shared::Base64Storage::FromBase64Text(text);
    // An empty text has no front() to read, so it is refused before the prefix is cut off.
    if (plain.empty())
        throw Shared::FormatException("A stored save name is empty.");
    // The decoded text is valid UTF-8, so its first character's sequence is whole.
    plain.erase(0, SequenceLength(static_cast<unsigned char>(plain.front())));
    return plain;
}

std::optional<std::string> SaveFileName::TryDecryptFileName(std::string_view storedName)
{
    try
    {
        return DecryptFileName(storedName);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

std::optional<uint64_t> SaveFileName::IsGameSave(std::string_view name)
{
    // Counts the digits from the end of the name, so what stands before "Save." does not matter:
    // "oldSave.12" yields 12.
    size_t digits = 0;
    while (digits < name.size() && name[name.size() - 1 - digits] >= '0' &&
           name[name.size() - 1 - digits] <= '9')
        ++digits;
    if (digits == 0 || name.size() - digits < SAVE_PREFIX.size() ||
        name.substr(name.size() - digits - SAVE_PREFIX.size(), SAVE_PREFIX.size()) != SAVE_PREFIX)
        return std::nullopt;
    uint64_t counter = 0;
    for (const char digit : name.substr(name.size() - digits))
    {
        const uint64_t value = uint64_t(digit - '0');
        // Tests before multiplying, as unsigned arithmetic would wrap. With counter
        // 1844674407370955161 a last digit of 5 still fits and gives the largest value, while 6
        // lowers the limit by one and yields none.
        if (counter > (UINT64_MAX - value) / 10)
            return std::nullopt;
        counter = counter * 10 + value;
    }
    return counter;
}

} // namespace Ostrel::Game
