#include "Shared/Json/Writer.h"

#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/ByteScan.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/NumberText.h"
#include "Shared/Log.h"
#include "Shared/NumberFormatter.h"
#include "Shared/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Ostrel::Shared::Json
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

// The most characters one byte of a string can become: a malformed byte or a control character
// is a six-character escape.
constexpr size_t MAX_ESCAPED_PER_BYTE = 6;

// Room for a quoted string: the quotes, the escapes and the eight characters a copy of a run may
// put beyond it.
constexpr size_t QuotedRoom(size_t length)
{
    return 2 + MAX_ESCAPED_PER_BYTE * length + 8;
}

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

char* Copy(char* cursor, std::string_view text)
{
    if (!text.empty())
        std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

// The largest double whose 15-digit text reads back as a finite double: the 15-digit rounding of
// the largest double itself (1.79769313486232E+308) is beyond the double range.
constexpr double LARGEST_WRITABLE_DOUBLE = 1.79769313486231e308;

// A value the reader can read back: NaN becomes 0 and an infinity the largest finite value of
// its type and sign, each with a logged error; a double too large for its 15-digit text becomes
// the largest writable one.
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

// The longest text of a whole number.
constexpr size_t MAX_INTEGER_LENGTH = 24;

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

} // namespace

const char Writer::HEX_DIGITS[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                     '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
const std::array<char, 512> Writer::HEX_PAIRS = MakeHexPairs(HEX_DIGITS);

Writer::Writer(int32_t capacity) : m_StrBuilder(&m_OwnBuffer)
{
    if (capacity < 0)
        throw ArgumentOutOfRangeException("capacity");
    m_OwnBuffer.Reserve(static_cast<size_t>(capacity));
}

Writer::Writer(TextBuffer* sb) : m_StrBuilder(sb)
{
    if (sb == nullptr)
        throw ArgumentNullException("string builder");
}

void Writer::Reset()
{
    m_StrBuilder->Clear();
    m_Context = Context();
    m_ContextsStack.clear();
    m_Closed = false;
    m_LinesCount = 0;
    m_IndentValue = 0;
}

// ---- placement ----------------------------------------------------------------------------------

void Writer::Refuse(std::string_view message)
{
    throw Exception(message);
}

char* Writer::Put(char* cursor, std::string_view text) const
{
    return Copy(PutIndent(cursor), text);
}

char* Writer::PutString(char* cursor, std::string_view text)
{
    cursor = PutIndent(cursor);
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

// The six characters of the escape are put together in a register and stored at once, eight bytes
// wide (the cursor has room for that beyond the string).
char* Writer::PutEscape(char* cursor, uint32_t unit)
{
    uint16_t high;
    uint16_t low;
    std::memcpy(&high, &HEX_PAIRS[2 * ((unit >> 8) & 0xFF)], sizeof high);
    std::memcpy(&low, &HEX_PAIRS[2 * (unit & 0xFF)], sizeof low);
    const uint64_t escape = uint64_t('\\') | uint64_t('u') << 8 | uint64_t(high) << 16 | uint64_t(low) << 32;
    std::memcpy(cursor, &escape, sizeof escape);
    return cursor + ESCAPE_LENGTH;
}

// ---- values -------------------------------------------------------------------------------------

// A plain value token: the text, indented.
void Writer::PutValue(std::string_view text)
{
    PutFormatted(text.size(), [text](char* cursor) { return Copy(cursor, text); });
}

// A plain value token whose text (at most maxLength characters) format writes at a cursor,
// returning its end.
template <typename Format>
void Writer::PutFormatted(size_t maxLength, const Format& format)
{
    DoValidation(Condition::Value);
    char* cursor = PutIndent(PutNewLine(Reserve(maxLength), true));
    Commit(format(cursor));
    m_Context.ExpectingValue = false;
}

void Writer::Write(bool value)
{
    PutValue(value ? "true" : "false");
}

void Writer::Write(int32_t value)
{
    Write(static_cast<int64_t>(value));
}

void Writer::Write(int64_t value)
{
    PutFormatted(MAX_INTEGER_LENGTH, [value](char* cursor)
                 { return std::to_chars(cursor, cursor + MAX_INTEGER_LENGTH, value).ptr; });
}

void Writer::Write(uint64_t value)
{
    PutFormatted(MAX_INTEGER_LENGTH, [value](char* cursor)
                 { return std::to_chars(cursor, cursor + MAX_INTEGER_LENGTH, value).ptr; });
}

void Writer::Write(float value)
{
    PutFloating(value, true);
}

void Writer::Write(double value)
{
    PutFloating(value, false);
}

void Writer::PutFloating(double value, bool single)
{
    const double writable = Writable(value, single);
    // The text is written in place; only a value outside the short path's range is formatted
    // apart first.
    PutFormatted(NumberText::GENERAL_ROOM,
                 [this, writable, single](char* cursor)
                 {
                     char* end = NumberText::FormatGeneral(
                         cursor, single ? static_cast<double>(static_cast<float>(writable)) : writable,
                         single ? 7 : 15);
                     if (end == nullptr)
                     {
                         m_NumberText.clear();
                         if (single)
                             AppendFormatted(m_NumberText, static_cast<float>(writable), "G7");
                         else
                             AppendFormatted(m_NumberText, writable, "G15");
                         end = Copy(cursor, m_NumberText);
                     }
                     return WithPointZero(cursor, end);
                 });
}

void Writer::Write(const Decimal& value)
{
    PutValue(m_NumberText = value.ToString());
}

void Writer::Write(std::string_view value)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(QuotedRoom(value.size())), true);
    Commit(PutString(cursor, value));
    m_Context.ExpectingValue = false;
}

void Writer::Write(const char* value)
{
    if (value != nullptr)
        Write(std::string_view(value));
    else
        PutValue("null");
}

void Writer::WriteJson(std::string_view json)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(json.size()), true);
    Commit(Copy(cursor, json));
    m_Context.ExpectingValue = false;
}

void Writer::WriteJson(const char* json)
{
    if (json != nullptr)
        WriteJson(std::string_view(json));
    else
        PutValue("null");
}

// ---- structure ----------------------------------------------------------------------------------

void Writer::OpenContainer(bool array, char bracket)
{
    DoValidation(Condition::NotProperty);
    char* cursor = PutNewLine(Reserve(1), true);
    Commit(Put(cursor, std::string_view(&bracket, 1)));
    // Saved field by field: the fields were just written one by one, and a copy of the whole
    // would wait for those writes to reach memory.
    Context& saved = m_ContextsStack.emplace_back();
    saved.Count = m_Context.Count;
    saved.InArray = m_Context.InArray;
    saved.InObject = m_Context.InObject;
    saved.ExpectingValue = m_Context.ExpectingValue;
    saved.Padding = m_Context.Padding;
    Indent();
    m_Context = Context();
    m_Context.InArray = array;
    m_Context.InObject = !array;
}

void Writer::CloseContainer(Condition condition, char bracket)
{
    DoValidation(condition);
    // Only reachable with validation off: there is no container to close.
    if (m_ContextsStack.empty())
        throw InvalidOperationException("Stack empty.");
    char* cursor = PutNewLine(Reserve(1), false);
    Unindent();
    Commit(Put(cursor, std::string_view(&bracket, 1)));
    m_Context = m_ContextsStack.back();
    m_ContextsStack.pop_back();
    if (m_ContextsStack.empty())
        m_Closed = true;
    else
        m_Context.ExpectingValue = false;
}

void Writer::WriteObjectStart()
{
    OpenContainer(false, '{');
}

void Writer::WriteObjectEnd()
{
    CloseContainer(Condition::InObject, '}');
}

void Writer::WriteArrayStart()
{
    OpenContainer(true, '[');
}

void Writer::WriteArrayEnd()
{
    CloseContainer(Condition::InArray, ']');
}

void Writer::WritePropertyName(std::string_view name)
{
    DoValidation(Condition::Property);
    const int32_t length = m_PrettyPrint ? Utf8::Utf16Length(name) : 0;
    m_Context.Padding = std::max(m_Context.Padding, length);
    char* cursor = Reserve(QuotedRoom(name.size()) + static_cast<size_t>(m_Context.Padding) + 3);
    cursor = PutString(PutNewLine(cursor, true), name);
    if (m_PrettyPrint)
        cursor = Copy(Blanks(cursor, m_Context.Padding - length + 1), ": ");
    else
        *cursor++ = ':';
    Commit(cursor);
    m_Context.ExpectingValue = true;
}

} // namespace Ostrel::Shared::Json
