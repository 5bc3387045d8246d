#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// Whole-file reads and crash-safe replacement of small files.
class AtomicFile
{
public:
    // The file's bytes, or nullopt when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& file);
    // Replaces file with content: writes file + ".temp", flushes it to disk, renames it over file
    // and flushes the folder, so a crash leaves the old or the new content, never a partial one.
    // Returns an empty text on success, else what failed.
    static std::string Write(const std::filesystem::path& file, std::string_view content);
    // Copies a damaged file to the first free name of file + ".damaged", ".damaged-2", ... and
    // returns that name, or nullopt when the copy failed.
    static std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file);
};

} // namespace Engine
