#include "Shared/Json/JsonText.h"

#include "Shared/Json/ByteScan.h"
#include "Shared/Log.h"
#include "Shared/NumberFormatter.h"
#include "Shared/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace Ostrel::Shared::Json::JsonText
{

namespace
{

constexpr uint8_t NON_ASCII = 0xFF;

// How each byte of a string is written: 0 as itself, a letter as backslash and that letter
// ('u': backslash-u and four hex digits), NON_ASCII: decoded and escaped per UTF-16 unit.
constexpr std::array<uint8_t, 256> MakeEscapes()
{
    std::array<uint8_t, 256> escapes{};
    for (size_t i = 0; i < 0x20; ++i)
        escapes[i] = 'u';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes[0x7F] = 'u';
    for (size_t i = 0x80; i < 256; ++i)
        escapes[i] = NON_ASCII;
    return escapes;
}

constexpr std::array<uint8_t, 256> ESCAPES = MakeEscapes();

// Flags the bytes of a word that are not written as they are: controls, '"', '\\', 0x7F and
// every byte of a non-ASCII character. Flipping bit 1 maps the controls and '"' (0x22) onto the
// bytes below 0x21; adding one to each byte sets the high bit of 0x7F too.
uint64_t EscapeStops(uint64_t word)
{
    using namespace ByteScan;
    return Below(word ^ (ONES * 0x02), 0x21) | Equal(word, '\\') | NonAscii((word + ONES) | word);
}

// The bytes of a string (begin to end) that are written as they are go out eight at a time:
// copies the run from p and returns where it stops. The last bytes of a string of eight or more
// are read as the last eight. The cursor has room for eight characters more than the rest of the
// string needs.
const char* CopyPlainRun(const char* begin, const char* p, const char* end, char*& cursor)
{
    using namespace ByteScan;
    while (p < end)
    {
        const size_t count = std::min<size_t>(static_cast<size_t>(end - p), 8);
        const uint64_t word = count == 8         ? Load(p)
                              : end - begin >= 8 ? LoadTail(end, count)
                                                 : LoadPartial(p, count);
        std::memcpy(cursor, &word, sizeof word);
        const uint64_t stops = LowBytes(EscapeStops(word), count);
        if (stops != 0)
        {
            cursor += First(stops);
            return p + First(stops);
        }
        p += count;
        cursor += count;
    }
    return p;
}

// The hex digits of every byte, two by two.
constexpr std::array<char, 512> MakeHexPairs(const char (&digits)[16])
{
    std::array<char, 512> pairs{};
    for (size_t i = 0; i < 256; ++i)
    {
        pairs[2 * i] = digits[i >> 4];
        pairs[2 * i + 1] = digits[i & 0xF];
    }
    return pairs;
}

constexpr std::array<char, 512> HEX_PAIRS = MakeHexPairs(HEX_DIGITS);

// The character at p (a byte of 0x80 or above), surrogates in their three-byte form accepted:
// well-formed characters decoded here, malformed sequences by the full decoder.
Utf8::Decoded DecodeCharacter(const char* p, const char* end)
{
    const auto lead = static_cast<uint8_t>(p[0]);
    auto byte = [p](int32_t i) { return static_cast<uint8_t>(p[i]); };
    auto continuation = [&byte](int32_t i) { return (byte(i) & 0xC0) == 0x80; };
    const ptrdiff_t left = end - p;
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && continuation(1))
        return {((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2, true};
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && continuation(1) && continuation(2) &&
        (lead != 0xE0 || byte(1) >= 0xA0))
        return {((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu), 3, true};
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && continuation(1) && continuation(2) && continuation(3) &&
        (lead != 0xF0 || byte(1) >= 0x90) && (lead != 0xF4 || byte(1) <= 0x8F))
    {
        return {((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) |
                    (byte(3) & 0x3Fu),
                4, true};
    }
    return Utf8::Decode(p, end, true);
}

// The six characters of an escape are put together in a register and stored at once, eight bytes
// wide (the cursor has room for that beyond the string).
char* PutEscape(char* cursor, uint32_t unit)
{
    uint16_t high;
    uint16_t low;
    std::memcpy(&high, &HEX_PAIRS[2 * ((unit >> 8) & 0xFF)], sizeof high);
    std::memcpy(&low, &HEX_PAIRS[2 * (unit & 0xFF)], sizeof low);
    const uint64_t escape = uint64_t('\\') | uint64_t('u') << 8 | uint64_t(high) << 16 | uint64_t(low) << 32;
    std::memcpy(cursor, &escape, sizeof escape);
    return cursor + 6;
}

char* Copy(char* cursor, std::string_view text)
{
    if (!text.empty())
        std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

// A floating-point text gets ".0" when it has neither a point nor an exponent, so that it reads
// back as a floating-point number. The cursor has room for it.
char* WithPointZero(char* begin, char* end)
{
    if (std::any_of(begin, end, [](char c) { return c == '.' || c == 'E'; }))
        return end;
    *end++ = '.';
    *end++ = '0';
    return end;
}

// The largest double whose 15-digit text reads back as a finite double: the 15-digit rounding of
// the largest double itself (1.79769313486232E+308) is beyond the double range.
constexpr double LARGEST_WRITABLE_DOUBLE = 1.79769313486231e308;

} // namespace

char* PutQuoted(char* cursor, std::string_view text)
{
    *cursor++ = '"';
    const char* p = text.data();
    const char* end = p + text.size();
    while ((p = CopyPlainRun(text.data(), p, end, cursor)) != end)
    {
        // Escaped characters often come in runs (words of another script): each is followed by
        // the next without looking for a plain run between them.
        uint8_t escape = ESCAPES[static_cast<uint8_t>(*p)];
        do
        {
            if (escape == NON_ASCII)
            {
                // Characters of two and three bytes, by far the most, are decoded here.
                const Utf8::Decoded decoded = DecodeCharacter(p, end);
                p += decoded.Length;
                if (decoded.CodePoint > 0xFFFF)
                {
                    cursor = PutEscape(cursor, 0xD800 + ((decoded.CodePoint - 0x10000) >> 10));
                    cursor = PutEscape(cursor, 0xDC00 + ((decoded.CodePoint - 0x10000) & 0x3FF));
                }
                else
                    cursor = PutEscape(cursor, decoded.CodePoint);
            }
            else if (escape == 'u')
                cursor = PutEscape(cursor, static_cast<uint8_t>(*p++));
            else
            {
                *cursor++ = '\\';
                *cursor++ = static_cast<char>(escape);
                ++p;
            }
        } while (p != end && (escape = ESCAPES[static_cast<uint8_t>(*p)]) != 0);
    }
    *cursor++ = '"';
    return cursor;
}

double Writable(double value, bool single)
{
    const double largest = single ? double(std::numeric_limits<float>::max()) : LARGEST_WRITABLE_DOUBLE;
    if (std::isnan(value))
    {
        Log::ErrorAlways("Json Writer: NaN can not be written as a number, 0.0 written instead");
        return 0.0;
    }
    if (std::isinf(value))
    {
        Log::ErrorAlways(
            "Json Writer: Infinity can not be written as a number, the largest finite value written "
            "instead");
        return std::copysign(largest, value);
    }
    return std::fabs(value) > largest ? std::copysign(largest, value) : value;
}

char* PutFloating(char* cursor, double writable, bool single, std::string& scratch)
{
    char* end = NumberText::FormatGeneral(
        cursor, single ? static_cast<double>(static_cast<float>(writable)) : writable, single ? 7 : 15);
    if (end == nullptr)
    {
        scratch.clear();
        if (single)
            AppendFormatted(scratch, static_cast<float>(writable), "G7");
        else
            AppendFormatted(scratch, writable, "G15");
        end = Copy(cursor, scratch);
    }
    return WithPointZero(cursor, end);
}

} // namespace Ostrel::Shared::Json::JsonText
