#include "Shared/Json/Writer.h"

#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/ByteScan.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Utf8.h"
#include "Shared/Log.h"
#include "Shared/NumberFormatter.h"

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

// The bytes of a string that are written as they are (printable ASCII other than the quotation
// mark and the backslash) go out eight at a time: copies the run from p and returns where it
// stops. The cursor has room for eight characters per remaining byte of at least eight.
const char* CopyPlainRun(const char* p, const char* end, char*& cursor)
{
    using namespace ByteScan;
    for (; end - p >= 8; p += 8, cursor += 8)
    {
        const uint64_t word = Load(p);
        std::memcpy(cursor, &word, sizeof word);
        const uint64_t stops =
            Below(word, 0x20) | Equal(word, '"') | Equal(word, '\\') | Equal(word, 0x7F) | NonAscii(word);
        if (stops != 0)
        {
            cursor += First(stops);
            return p + First(stops);
        }
    }
    for (; p < end && ESCAPES[static_cast<uint8_t>(*p)] == 0; ++p)
        *cursor++ = *p;
    return p;
}

char* Copy(char* cursor, std::string_view text)
{
    if (!text.empty())
        std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

char* Blanks(char* cursor, int32_t count)
{
    if (count <= 0)
        return cursor;
    std::memset(cursor, ' ', static_cast<size_t>(count));
    return cursor + count;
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
        Log::ErrorAlways("Json Writer: Infinity can not be written as a number, the largest finite value written "
                         "instead");
        return std::copysign(largest, value);
    }
    return std::fabs(value) > largest ? std::copysign(largest, value) : value;
}

// The "G7" (float) or "G15" (double) text of a finite value as the number formatter gives it, made
// from the shortest digits that read back. When there are few enough of them (at most 6 for a
// float, 15 for a double) they are the rounded digits too, since no other decimal of that many
// digits lies as close to the value; otherwise false, and the value needs the full rounding.
bool AppendShortGeneral(std::string& out, double value, bool single)
{
    char text[32];
    const std::to_chars_result shortest =
        single ? std::to_chars(text, text + sizeof text, static_cast<float>(value), std::chars_format::scientific)
               : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* p = text;
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    char digits[24];
    int32_t count = 0;
    for (; *p != 'e'; ++p)
    {
        if (*p != '.')
            digits[count++] = *p;
    }
    const int32_t precision = single ? 7 : 15;
    const int32_t maxShortDigits = single ? 6 : 15;
    if (count > maxShortDigits)
        return false;
    const bool negativeExponent = p[1] == '-';
    int32_t exponent = 0;
    std::from_chars(p + 2, shortest.ptr, exponent);
    exponent = negativeExponent ? -exponent : exponent;
    if (negative)
        out.push_back('-');
    if (exponent < -4 || exponent >= precision)
    {
        // Scientific: the first digit, the others after a point, 'E', a sign and two digits.
        out.push_back(digits[0]);
        if (count > 1)
            out.append(".").append(digits + 1, static_cast<size_t>(count - 1));
        out.append(negativeExponent ? "E-" : "E+");
        if (std::abs(exponent) < 10)
            out.push_back('0');
        char exponentDigits[8];
        const auto written = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, std::abs(exponent));
        out.append(exponentDigits, written.ptr);
    }
    else if (exponent < 0)
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits, static_cast<size_t>(count));
    else
    {
        const int32_t integerDigits = exponent + 1;
        out.append(digits, static_cast<size_t>(std::min(count, integerDigits)));
        if (count > integerDigits)
            out.append(".").append(digits + integerDigits, static_cast<size_t>(count - integerDigits));
        else
            out.append(static_cast<size_t>(integerDigits - count), '0');
    }
    return true;
}

} // namespace

const char Writer::HEX_DIGITS[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                     '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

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

void Writer::Refuse(std::string_view message) { throw Exception(message); }

// The separator before a token: nothing before the first token of the text or before a member's
// value; else a comma between members or elements, and a line feed when pretty printing.
char* Writer::PutNewLine(char* cursor, bool addComma)
{
    if (m_LinesCount < std::numeric_limits<int32_t>::max())
        ++m_LinesCount;
    if (m_LinesCount == 1 || m_Context.ExpectingValue)
        return cursor;
    if (addComma && m_Context.Count > 1)
        *cursor++ = ',';
    if (m_PrettyPrint)
        *cursor++ = '\n';
    return cursor;
}

char* Writer::PutIndent(char* cursor) const
{
    return m_PrettyPrint && !m_Context.ExpectingValue ? Blanks(cursor, m_IndentValue) : cursor;
}

char* Writer::Put(char* cursor, std::string_view text) const { return Copy(PutIndent(cursor), text); }

char* Writer::PutString(char* cursor, std::string_view text)
{
    cursor = PutIndent(cursor);
    *cursor++ = '"';
    const char* p = text.data();
    const char* end = p + text.size();
    while ((p = CopyPlainRun(p, end, cursor)) != end)
    {
        const uint8_t escape = ESCAPES[static_cast<uint8_t>(*p)];
        if (escape == NON_ASCII)
        {
            const Utf8::Decoded decoded = Utf8::Decode(p, end, true);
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
    }
    *cursor++ = '"';
    return cursor;
}

char* Writer::PutEscape(char* cursor, uint32_t unit)
{
    for (int32_t i = 0; i < 4; ++i)
        m_HexSequence[5 - i] = HEX_DIGITS[(unit >> (4 * i)) & 0xF];
    return Copy(cursor, std::string_view(m_HexSequence, sizeof m_HexSequence));
}

// ---- values -------------------------------------------------------------------------------------

// A plain value token: the text, indented.
void Writer::PutValue(std::string_view text)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(text.size()), true);
    Commit(Put(cursor, text));
    m_Context.ExpectingValue = false;
}

void Writer::Write(bool value) { PutValue(value ? "true" : "false"); }

void Writer::Write(int32_t value) { Write(static_cast<int64_t>(value)); }

void Writer::Write(int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    PutValue(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void Writer::Write(uint64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    PutValue(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
}

void Writer::Write(float value) { PutFloating(value, true); }

void Writer::Write(double value) { PutFloating(value, false); }

void Writer::PutFloating(double value, bool single)
{
    m_NumberText.clear();
    const double writable = Writable(value, single);
    if (!AppendShortGeneral(m_NumberText, writable, single))
    {
        if (single)
            AppendFormatted(m_NumberText, static_cast<float>(writable), "G7");
        else
            AppendFormatted(m_NumberText, writable, "G15");
    }
    if (m_NumberText.find_first_of(".E") == std::string::npos)
        m_NumberText.append(".0");
    PutValue(m_NumberText);
}

void Writer::Write(const Decimal& value) { PutValue(m_NumberText = value.ToString()); }

void Writer::Write(std::string_view value)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(2 + MAX_ESCAPED_PER_BYTE * value.size()), true);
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
    m_ContextsStack.push_back(m_Context);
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

void Writer::WriteObjectStart() { OpenContainer(false, '{'); }

void Writer::WriteObjectEnd() { CloseContainer(Condition::InObject, '}'); }

void Writer::WriteArrayStart() { OpenContainer(true, '['); }

void Writer::WriteArrayEnd() { CloseContainer(Condition::InArray, ']'); }

void Writer::WritePropertyName(std::string_view name)
{
    DoValidation(Condition::Property);
    const int32_t length = m_PrettyPrint ? Utf8::Utf16Length(name) : 0;
    m_Context.Padding = std::max(m_Context.Padding, length);
    char* cursor = Reserve(2 + MAX_ESCAPED_PER_BYTE * name.size() + static_cast<size_t>(m_Context.Padding) + 3);
    cursor = PutString(PutNewLine(cursor, true), name);
    if (m_PrettyPrint)
        cursor = Copy(Blanks(cursor, m_Context.Padding - length + 1), ": ");
    else
        *cursor++ = ':';
    Commit(cursor);
    m_Context.ExpectingValue = true;
}

} // namespace Ostrel::Shared::Json
