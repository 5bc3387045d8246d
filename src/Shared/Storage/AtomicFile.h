#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// Whole-file reads and crash-safe replacement of small files, and the steps such a replacement is
// made of, for stores that follow a file protocol of their own.
//
// The steps answer an empty text on success, else what failed, as
// "Cannot <step> '<path>': <reason>".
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

    // Writes all of content to a staging file (created or truncated), flushes it to disk, closes
    // it and renames it to target, so that target, when it appears, is whole. On failure the
    // staging file is removed and target is untouched.
    static std::string WriteStaged(const std::filesystem::path& staging, const std::filesystem::path& target,
                                   std::string_view content);
    // Renames from to to, replacing to in one step (the old file is never deleted first).
    static std::string Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Flushes a folder's entries (the renames made in it) to disk; an empty path is the current
    // folder. File systems that cannot flush a folder count as success.
    static std::string FlushFolder(const std::filesystem::path& folder);
};

} // namespace Ostrel::Shared
