#pragma once

#include "Shared/StringFormat.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// Fast string helpers. Texts are UTF-8; lengths and positions count UTF-16 code units, as the game's
// texts are measured everywhere else; comparisons are ordinal. A text that may be missing is passed
// as an empty one. Everything here may run on any thread.
class StringExtension
{
public:
    // Number of UTF-16 code units of the text.
    static int32_t SafeLength(std::string_view str);
    // The text read as a whole decimal int32, as the platform's integer parse reads it: blanks
    // (space, tab to carriage return) around it and an optional sign, then nothing but digits.
    // None for any other text and for a value beyond the int32 range.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static bool HasValue(std::string_view str) { return !str.empty(); }

    // Every "{0}" replaced by arg0; no other formatting.
    static std::string FastFormat(std::string_view text, std::string_view arg0);
    // Every "{0}" replaced by arg0, then every "{1}" of that result (also one that came with arg0)
    // replaced by arg1.
    static std::string FastFormat(std::string_view text, std::string_view arg0, std::string_view arg1);
    // Composite formatting of one to three values ("{0:N2}", alignment, "{{"), numbers in the current
    // culture, built in the thread's reused builder. A malformed format raises FormatException. With
    // one or two texts as arguments the plain replacement above is chosen instead.
    template <typename... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3 &&
             (sizeof...(Args) == 3 ||
              !(std::convertible_to<const Args&, std::string_view> && ...))) static std::string
        FastFormat(std::string_view format, const Args&... args)
    {
        std::string& builder = StrBuilder();
        builder.clear();
        AppendFormat(builder, format, args...);
        return builder;
    }

    // True for an empty pattern; else whether str begins (ends) with pattern.
    static bool FastStartsWith(std::string_view str, std::string_view pattern);
    static bool FastEndsWith(std::string_view str, std::string_view pattern);
    static bool FastEquals(std::string_view str, std::string_view pattern) { return str == pattern; }

    // length code units from startIndex, cut at the end of str; "" when startIndex is at or past the
    // end. A character of two code units that the cut would split is left out. Negative arguments
    // raise ArgumentOutOfRangeException.
    static std::string SafeSubString(std::string_view str, int32_t startIndex, int32_t length);

    // The text with its backslash escapes replaced: \0 \a \b \f \n \r \t \v, \\ and \u with four
    // hexadecimal digits (a UTF-16 code unit; a surrogate pair gives its character, a lone surrogate
    // U+FFFD). Before any other character the backslash stays. A backslash at the end of the text, or
    // \u without four hexadecimal digits, raises FormatException.
    static std::string Unescape(std::string_view str);

private:
    // The thread's formatting builder, created with room for 512 characters.
    static std::string& StrBuilder();
};

} // namespace Ostrel::Shared
