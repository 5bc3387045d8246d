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

// Powers of ten from 1e-60 to 1e40, close enough to tell them from a power of two.
constexpr std::array<double, 101> MakePowersOfTen()
{
    std::array<double, 101> powers{};
    powers[60] = 1.0;
    for (size_t i = 61; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10.0;
    for (size_t i = 60; i > 0; --i)
        powers[i - 1] = powers[i] / 10.0;
    return powers;
}

constexpr std::array<double, 101> POWERS_OF_TEN = MakePowersOfTen();

// The shortest digits that read back as a finite float or double, and their decimal exponent.
struct ShortestDigits
{
    char Digits[24];
    int32_t Count = 0;
    int32_t Exponent = 0;
    bool Negative = false;
};

ShortestDigits Shortest(double value, bool single)
{
    char text[32];
    const std::to_chars_result result =
        single ? std::to_chars(text, text + sizeof text, static_cast<float>(value),
                               std::chars_format::scientific)
               : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    ShortestDigits shortest;
    const char* p = text;
    shortest.Negative = *p == '-';
    p += shortest.Negative ? 1 : 0;
    for (; *p != 'e'; ++p)
    {
        if (*p != '.')
            shortest.Digits[shortest.Count++] = *p;
    }
    std::from_chars(p + 2, result.ptr, shortest.Exponent);
    shortest.Exponent = p[1] == '-' ? -shortest.Exponent : shortest.Exponent;
    return shortest;
}

// Whether the shortest digits are also the digits rounded to the format's precision: no other
// decimal of that precision lies as close to the value. That holds when they are no more than
// the precision and the decimals of that precision lie no closer together than the value's
// neighbours (always for a normal double at 15 digits; for a float at 7 digits not in every
// range, so it is checked).
bool ShortestIsRounded(const ShortestDigits& shortest, double value, bool single, int32_t precision)
{
    if (!single)
        return true;
    // A shortest "1" may stand for a value just below that power of ten.
    const int32_t decade = shortest.Exponent - (shortest.Count == 1 && shortest.Digits[0] == '1' ? 1 : 0);
    const double neighbourDistance = std::ldexp(1.0, std::ilogb(value) - 23);
    const int32_t spacingExponent = decade - (precision - 1);
    return spacingExponent >= -60 && spacingExponent <= 40 &&
           neighbourDistance <= POWERS_OF_TEN[static_cast<size_t>(spacingExponent + 60)];
}

// Rounds shortest digits longer than the precision to it. Rounding them rounds the value itself
// unless a rounding midpoint lay between the two, which would be a decimal of at most one digit
// more, at least as close to the value: the shortest digits would be that midpoint (one digit
// more, ending in 5) or shorter. So only that case is left to the full rounding (false).
bool RoundLongShortest(ShortestDigits& digits, int32_t precision)
{
    const char next = digits.Digits[precision];
    if (digits.Count == precision + 1 && next == '5')
        return false;
    digits.Count = precision;
    if (next >= '5')
    {
        int32_t i = precision - 1;
        for (; i >= 0 && digits.Digits[i] == '9'; --i)
            digits.Digits[i] = '0';
        if (i >= 0)
            ++digits.Digits[i];
        else
        {
            digits.Digits[0] = '1';
            ++digits.Exponent;
        }
    }
    while (digits.Count > 1 && digits.Digits[digits.Count - 1] == '0')
        --digits.Count;
    return true;
}

// The digits of a value rounded to the precision, taken from its shortest digits when they tell
// them; false when the value needs the full rounding. Zero qualifies; subnormal values do not.
bool RoundedFromShortest(ShortestDigits& digits, double value, bool single, int32_t precision)
{
    if (value == 0.0)
        return true;
    const bool normal = single ? std::isnormal(static_cast<float>(value)) : std::isnormal(value);
    if (!normal)
        return false;
    return digits.Count <= precision ? ShortestIsRounded(digits, value, single, precision)
                                     : RoundLongShortest(digits, precision);
}

// The 7 significant digits of a float from 1E-06 up to 1E+07, rounded half to even: scaled by a
// power of ten up to 1E+12 into [1E+06, 1E+07), the float is exact in a double, so rounding
// that double to a whole number rounds the float's own value. False outside that range.
bool RoundedFloatDigits(float value, ShortestDigits& digits)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 1e-6 && magnitude < 1e7))
        return false;
    // The logarithm may be off by one next to a power of ten; the scaled value is exact.
    int32_t exponent = static_cast<int32_t>(std::floor(std::log10(magnitude)));
    auto scale = [&] { return magnitude * POWERS_OF_TEN[static_cast<size_t>(6 - exponent + 60)]; };
    double scaled = scale();
    exponent += scaled >= 1e7 ? 1 : scaled < 1e6 ? -1 : 0;
    if (exponent < -6 || exponent > 6)
        return false;
    scaled = scale();
    auto whole = static_cast<int64_t>(std::nearbyint(scaled));
    if (whole == 10'000'000)
    {
        whole = 1'000'000;
        ++exponent;
    }
    while (whole % 10 == 0)
        whole /= 10;
    const std::to_chars_result written =
        std::to_chars(digits.Digits, digits.Digits + sizeof digits.Digits, whole);
    digits.Count = static_cast<int32_t>(written.ptr - digits.Digits);
    digits.Exponent = exponent;
    digits.Negative = std::signbit(value);
    return true;
}

// The general format of those digits, as the number formatter writes it: fixed-point notation
// while the exponent lies from -4 to precision - 1, else scientific with 'E', a sign and at
// least two exponent digits. Returns the end of the text.
char* GeneralText(char* out, const ShortestDigits& shortest, int32_t precision)
{
    const int32_t count = shortest.Count;
    const int32_t exponent = shortest.Exponent;
    if (shortest.Negative)
        *out++ = '-';
    if (exponent < -4 || exponent >= precision)
    {
        *out++ = shortest.Digits[0];
        if (count > 1)
        {
            *out++ = '.';
            out = std::copy(shortest.Digits + 1, shortest.Digits + count, out);
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10)
            *out++ = '0';
        return std::to_chars(out, out + 8, std::abs(exponent)).ptr;
    }
    if (exponent < 0)
    {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(shortest.Digits, shortest.Digits + count, out);
    }
    const int32_t integerDigits = exponent + 1;
    out = std::copy(shortest.Digits, shortest.Digits + std::min(count, integerDigits), out);
    if (count <= integerDigits)
        return std::fill_n(out, integerDigits - count, '0');
    *out++ = '.';
    return std::copy(shortest.Digits + integerDigits, shortest.Digits + count, out);
}

// The longest texts of a whole number and of a floating-point number in the general format.
constexpr size_t MAX_INTEGER_LENGTH = 24;
constexpr size_t MAX_FLOATING_LENGTH = 48;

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
    const int32_t precision = single ? 7 : 15;
    ShortestDigits digits;
    if ((single && RoundedFloatDigits(static_cast<float>(writable), digits)) ||
        RoundedFromShortest(digits = Shortest(writable, single), writable, single, precision))
    {
        PutFormatted(MAX_FLOATING_LENGTH, [&](char* cursor)
                     { return WithPointZero(cursor, GeneralText(cursor, digits, precision)); });
        return;
    }
    m_NumberText.clear();
    if (single)
        AppendFormatted(m_NumberText, static_cast<float>(writable), "G7");
    else
        AppendFormatted(m_NumberText, writable, "G15");
    PutFormatted(m_NumberText.size() + 2,
                 [this](char* cursor) { return WithPointZero(cursor, Copy(cursor, m_NumberText)); });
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
