#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

// The small JSON the platform stand-ins read and write: one object of keys to plain values
// (the remote configuration file, the stored activation, the records of the local logs).
class FlatJson
{
public:
    // One key with its value's text: a string's content, a number's or a boolean's literal
    // ("12", "1.5e3", "true").
    using Entry = std::pair<std::string, std::string>;

    // Files larger than this are refused (they are hand-edited settings, never large).
    static constexpr size_t MaxTextBytes = 1 << 20;

    // Reads one object whose values are strings, numbers or booleans; a key with null counts as
    // absent. Keys stay in text order; a key given twice keeps its last value at its first place.
    // Anything else (a nested object or array, broken syntax, text after the object, an oversize
    // text) gives nullopt and says what and where in error.
    static std::optional<std::vector<Entry>> ParseObject(std::string_view text, std::string& error);

    // Appends text as a JSON string with quotes. Control characters and the characters that JSON
    // reserves are escaped; bytes that are not valid UTF-8 become U+FFFD, so the line stays valid.
    static void AppendString(std::string& out, std::string_view text);
    // Appends a number: integers exactly, doubles in their shortest exact form; a value that JSON
    // cannot write (infinity, not a number) is written as null.
    static void AppendInteger(std::string& out, int64_t value);
    static void AppendDouble(std::string& out, double value);

    // Writes entries as one object of string values, one key per line.
    static std::string WriteObject(const std::vector<Entry>& entries);
};

} // namespace Engine
