/*
 * Text helpers over UTF-8 strings that measure length and position in UTF-16 code units.
 * SafeLength and SafeSubString both walk the text with Utf16Cursor, so their indexes agree, at a
 * cost linear in the text. FastFormat fills its placeholders through ReplaceAll, and Unescape
 * turns backslash escapes into characters, joining surrogate pairs. Malformed escapes and negative
 * substring arguments throw, whereas ParseInt32 reports bad input as an empty optional.
 */
#include "Shared/StringExtension.h"

#include "Shared/Exceptions.h"
#include "Shared/Utf8.h"

#include <charconv>
#include <limits>
#include <optional>

namespace Ostrel::Shared
{
namespace
{

// Bytes of the UTF-8 character that starts with lead; a stray byte counts as a character of its own.
size_t CharBytes(unsigned char lead)
{
    // Only the lead byte is looked at; the bytes after it are not checked to be continuations.
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xC0 && lead < 0xE0)
        return 2;
    return 1;
}

// Walks a UTF-8 text one character at a time, counting UTF-16 code units.
struct Utf16Cursor
{
    std::string_view text;
    size_t byte = 0;
    int64_t units = 0;

    bool AtEnd() const { return byte >= text.size(); }
    size_t NextBytes() const
    {
        // A character cut off by the end of the text is clamped to the bytes left, so the cursor
        // never passes the end. If only two bytes of a three-byte character remain, this gives 2.
        return std::min(CharBytes(static_cast<unsigned char>(text[byte])), text.size() - byte);
    }
    // Characters beyond the basic plane take two UTF-16 code units.
    int64_t NextUnits() const { return NextBytes() == 4 ? 2 : 1; }
    void Advance()
    {
        units += NextUnits();
        byte += NextBytes();
    }
};

// The search resumes after each token in the source text, so an inserted value is not searched in
// the same pass. The token must not be empty: it would match at the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view value)
{
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from))
    {
        result.append(text, from, at - from).append(value);
        from = at + token.size();
    }
    result.append(text, from);
    return result;
}

std::optional<uint32_t> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// The code unit of "\uXXXX" starting at str[at] (the backslash), or none when it is not one.
std::optional<uint32_t> CodeUnitAt(std::string_view str, size_t at)
{
    // The length test comes first because at may lie past the end, as when the second half of a
    // pair is looked for after the last escape.
    if (at + 6 > str.size() || str[at] != '\\' || str[at + 1] != 'u')
        return std::nullopt;
    uint32_t unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i)
    {
        const auto digit = HexDigit(str[i]);
        if (!digit)
            return std::nullopt;
        unit = unit * 16 + *digit;
    }
    return unit;
}

bool IsHighSurrogate(uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Appends the character of the "\u" escape at str[at]; returns the bytes of escape text it used
// (12 for a surrogate pair written as two escapes).
size_t AppendCodeUnitEscape(std::string& out, std::string_view str, size_t at)
{
    const auto unit = CodeUnitAt(str, at);
    if (!unit)
        throw FormatException("Unescape: \\u must be followed by four hexadecimal digits");
    if (IsHighSurrogate(*unit))
    {
        const auto low = CodeUnitAt(str, at + 6);
        if (low && IsLowSurrogate(*low))
        {
            Utf8::Append(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
            return 12;
        }
    }
    // A surrogate without its partner has no UTF-8 form and becomes U+FFFD. Only its own 6 bytes
    // are used up, so whatever follows is still read in its own right.
    Utf8::Append(out, IsHighSurrogate(*unit) || IsLowSurrogate(*unit) ? 0xFFFD : *unit);
    return 6;
}

// The character a one-letter escape stands for, or none when the letter is no escape.
std::optional<char> SimpleEscape(char letter)
{
    switch (letter)
    {
    // Takes the single digit and no octal number: \012 gives a NUL followed by the text 12.
    case '0':
        return '\0';
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '\\':
        return '\\';
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int32_t> StringExtension::ParseInt32(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this test "+-5" would parse as -5.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // Parsed as 64 bits because the sign is already stripped: the magnitude of -2147483648 does
    // not fit 32 bits until it is negated. Digits too many even for 64 bits set error.
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused rather than read as 12.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    value = negative ? -value : value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t StringExtension::SafeLength(std::string_view str)
{
    Utf16Cursor cursor{str};
    while (!cursor.AtEnd())
        cursor.Advance();
    return static_cast<int32_t>(cursor.units);
}

std::string StringExtension::FastFormat(std::string_view text, std::string_view arg0)
{
    return ReplaceAll(text, "{0}", arg0);
}

std::string StringExtension::FastFormat(std::string_view text, std::string_view arg0, std::string_view arg1)
{
    return ReplaceAll(ReplaceAll(text, "{0}", arg0), "{1}", arg1);
}

bool StringExtension::FastStartsWith(std::string_view str, std::string_view pattern)
{
    return str.starts_with(pattern);
}

bool StringExtension::FastEndsWith(std::string_view str, std::string_view pattern)
{
    return str.ends_with(pattern);
}

std::string StringExtension::SafeSubString(std::string_view str, int32_t startIndex, int32_t length)
{
    if (startIndex < 0 || length < 0)
        throw ArgumentOutOfRangeException("SafeSubString: startIndex and length must not be negative");
    // A start inside a surrogate pair moves on past that character, and a start beyond the text
    // gives an empty result.
    Utf16Cursor cursor{str};
    while (!cursor.AtEnd() && cursor.units < startIndex)
        cursor.Advance();
    const size_t first = cursor.byte;
    // Summed in 64 bits, since two large int32_t values would overflow.
    const int64_t end = int64_t(startIndex) + length;
    // A character is taken only if all its units fit, so a pair is never split. For a four-byte
    // character followed by "ab", start 1 and length 2 make end 3: the cursor skips to unit 2,
    // takes the a and stops.
    while (!cursor.AtEnd() && cursor.units + cursor.NextUnits() <= end)
        cursor.Advance();
    return std::string(str.substr(first, cursor.byte - first));
}

std::string StringExtension::Unescape(std::string_view str)
{
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size();)
    {
        // Copying byte by byte is enough, as no byte of a multi-byte UTF-8 character equals a
        // backslash.
        if (str[i] != '\\')
        {
            out += str[i++];
            continue;
        }
        if (i + 1 == str.size())
            throw FormatException("Unescape: the text ends with a backslash");
        if (str[i + 1] == 'u')
        {
            i += AppendCodeUnitEscape(out, str, i);
            continue;
        }
        const auto escaped = SimpleEscape(str[i + 1]);
        // For an unknown letter only the backslash is written and skipped; the next turn copies
        // the letter, so \q stays \q.
        out += escaped.value_or('\\');
        i += escaped ? 2 : 1;
    }
    return out;
}

// Gives each thread one buffer that lives as long as the thread, with room for 512 bytes reserved
// on first use. It is not cleared here, so a caller finds the text left by the previous use, and
// nested users on one thread share the same string.
std::string& StringExtension::StrBuilder()
{
    thread_local std::string m_StrBuilder = []
    {
        std::string builder;
        builder.reserve(512);
        return builder;
    }();
    return m_StrBuilder;
}

} // namespace Ostrel::Shared
