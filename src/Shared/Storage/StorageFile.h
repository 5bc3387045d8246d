#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::Shared
{

// Whole-file reads and crash-safe replacement of one file of a store.
//
// Replacing writes the new content to "<path>.temp.part", flushes it to disk, renames it to
// "<path>.temp", renames that over "<path>" (the old file is never deleted first) and flushes
// the folder. A process killed at any moment thus leaves "<path>" with either its old or its new
// content. A "<path>.temp" file only ever comes into being by renaming a fully written and
// flushed ".part" file, so it is always whole: when "<path>" is missing but "<path>.temp" exists
// (a kill between the two renames of a first write, or a file left by an older build that
// deleted before moving), its content is the file's content. A ".part" file is never read.
class StorageFile
{
public:
    static inline constexpr const char* TEMP_SUFFIX = ".temp";
    static inline constexpr const char* PART_SUFFIX = ".temp.part";

    // Whether the file, or its whole ".temp" stand-in, exists.
    static bool Exists(const std::string& path);
    // The whole content of the file, else of its ".temp" stand-in; FileNotFoundException when
    // neither exists, IOException on any other failure.
    static std::vector<uint8_t> ReadBytes(const std::string& path);
    // The same content as UTF-8 text, read and decoded in one buffer.
    static std::string ReadText(const std::string& path);
    // Replaces the file's content as described above; IOException on failure, in which case
    // the old content is untouched.
    static void Write(const std::string& path, std::span<const uint8_t> data);
    // Removes the file and any ".temp" or ".part" file beside it; absent files are no error.
    static void Delete(const std::string& path);
};

} // namespace Ostrel::Shared
