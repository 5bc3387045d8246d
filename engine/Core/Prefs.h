#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

// The device preference store: int, float and string values by key, kept in memory and written
// to one file ("Prefs.txt" in the persistent data folder) by Save, and at application quit.
//
// The file is replaced atomically: a temporary file is written and flushed to disk, then renamed
// over the old one, so a crash leaves either the old or the new store. The store is read on first
// use. A damaged file (unreadable, malformed, failed checksum) gives an empty store and an error
// line, and the damaged file is kept beside it as "Prefs.txt.damaged" (then "-2", "-3" ...).
//
// A value read with another type than it was written with gives the default, as for a missing
// key. Main thread only.
class Prefs
{
public:
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store when it changed since the last write. False (with an error line) when the
    // file could not be written; the values stay in memory.
    static bool Save();

    static std::filesystem::path FilePath();

    // Forgets the values in memory without saving; the next use reads the file again from the
    // current persistent data folder (a restart, in tests).
    static void Reset();
};

} // namespace Engine
