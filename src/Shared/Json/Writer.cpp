#include "Shared/Json/Writer.h"

#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Utf8.h"
#include "Shared/Log.h"
#include "Shared/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

// The largest double whose 15-digit text reads back as a finite double: the 15-digit rounding of
// the largest double itself (1.79769313486232E+308) is beyond the double range.
constexpr double LARGEST_WRITABLE_DOUBLE = 1.79769313486231e308;

// A value the reader can read back: NaN becomes 0 and an infinity the largest finite value of
// its sign, each with a logged error.
double Writable(double value, bool single)
{
    if (std::isnan(value))
    {
        Log::ErrorAlways("Json Writer: NaN can not be written as a number, 0.0 written instead");
        return 0.0;
    }
    const double largest = single ? double(std::numeric_limits<float>::max()) : LARGEST_WRITABLE_DOUBLE;
    if (std::isinf(value))
        Log::ErrorAlways("Json Writer: Infinity can not be written as a number, the largest finite value written "
                         "instead");
    else if (single || std::fabs(value) <= largest)
        return value;
    return std::copysign(largest, value);
}

template <typename T>
std::string_view IntegerText(T value, char (&buffer)[24])
{
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string_view(buffer, static_cast<size_t>(result.ptr - buffer));
}

} // namespace

const char Writer::HEX_DIGITS[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                     '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

Writer::Writer(int32_t capacity) : m_StrBuilder(&m_OwnBuffer)
{
    if (capacity < 0)
        throw ArgumentOutOfRangeException("capacity");
    m_OwnBuffer.reserve(static_cast<size_t>(capacity));
}

Writer::Writer(std::string* sb) : m_StrBuilder(sb)
{
    if (sb == nullptr)
        throw ArgumentNullException("string builder");
}

void Writer::Reset()
{
    m_StrBuilder->clear();
    m_Context = Context();
    m_ContextsStack.clear();
    m_Closed = false;
    m_LinesCount = 0;
    m_IndentValue = 0;
}

// ---- placement ----------------------------------------------------------------------------------

void Writer::DoValidation(Condition condition)
{
    if (!m_Context.ExpectingValue)
        ++m_Context.Count;
    if (!m_Validate)
        return;
    if (m_Closed)
        throw Exception(Messages::StringAlreadyClosed);
    const bool memberDue = m_Context.InObject && !m_Context.ExpectingValue;
    switch (condition)
    {
    case Condition::InArray:
        if (!m_Context.InArray)
            throw Exception(Messages::NotInArray);
        break;
    case Condition::InObject:
        if (!memberDue)
            throw Exception(Messages::NotInObjectOrValue);
        break;
    case Condition::Property:
        if (!memberDue)
            throw Exception(Messages::NotInProperty);
        break;
    case Condition::NotProperty:
        if (memberDue)
            throw Exception(Messages::PropertyExpected);
        break;
    case Condition::Value:
        if (!m_Context.InArray && !m_Context.ExpectingValue)
            throw Exception(Messages::ValueNotAllowed);
        break;
    }
}

// The separator before a token: nothing before the first token of the text or before a member's
// value; else a comma between members or elements, and a line feed when pretty printing.
void Writer::PutNewLine(bool addComma)
{
    if (m_LinesCount < std::numeric_limits<int32_t>::max())
        ++m_LinesCount;
    if (m_LinesCount == 1 || m_Context.ExpectingValue)
        return;
    if (addComma && m_Context.Count > 1)
        m_StrBuilder->push_back(',');
    if (m_PrettyPrint)
        m_StrBuilder->push_back('\n');
}

void Writer::PutIndent()
{
    if (m_PrettyPrint && !m_Context.ExpectingValue && m_IndentValue > 0)
        m_StrBuilder->append(static_cast<size_t>(m_IndentValue), ' ');
}

void Writer::Put(std::string_view text)
{
    PutIndent();
    m_StrBuilder->append(text);
}

void Writer::PutString(std::string_view text)
{
    PutIndent();
    std::string& out = *m_StrBuilder;
    out.push_back('"');
    const char* p = text.data();
    const char* end = p + text.size();
    const char* run = p;
    while (p < end)
    {
        const uint8_t escape = ESCAPES[static_cast<uint8_t>(*p)];
        if (escape == 0)
        {
            ++p;
            continue;
        }
        out.append(run, p);
        if (escape == NON_ASCII)
        {
            const Utf8::Decoded decoded = Utf8::Decode(p, end, true);
            p += decoded.Length;
            if (decoded.CodePoint > 0xFFFF)
            {
                PutEscape(0xD800 + ((decoded.CodePoint - 0x10000) >> 10));
                PutEscape(0xDC00 + ((decoded.CodePoint - 0x10000) & 0x3FF));
            }
            else
                PutEscape(decoded.CodePoint);
        }
        else if (escape == 'u')
            PutEscape(static_cast<uint8_t>(*p++));
        else
        {
            const char pair[2] = {'\\', static_cast<char>(escape)};
            out.append(pair, 2);
            ++p;
        }
        run = p;
    }
    out.append(run, end);
    out.push_back('"');
}

void Writer::PutEscape(uint32_t unit)
{
    for (int32_t i = 0; i < 4; ++i)
        m_HexSequence[5 - i] = HEX_DIGITS[(unit >> (4 * i)) & 0xF];
    m_StrBuilder->append(m_HexSequence, sizeof m_HexSequence);
}

// ---- values -------------------------------------------------------------------------------------

void Writer::BeginValue()
{
    DoValidation(Condition::Value);
    PutNewLine(true);
}

void Writer::Write(bool value)
{
    BeginValue();
    Put(value ? "true" : "false");
    EndValue();
}

void Writer::Write(int32_t value)
{
    char buffer[24];
    BeginValue();
    Put(IntegerText(value, buffer));
    EndValue();
}

void Writer::Write(int64_t value)
{
    char buffer[24];
    BeginValue();
    Put(IntegerText(value, buffer));
    EndValue();
}

void Writer::Write(uint64_t value)
{
    char buffer[24];
    BeginValue();
    Put(IntegerText(value, buffer));
    EndValue();
}

void Writer::Write(float value) { PutFloating(value, true); }

void Writer::Write(double value) { PutFloating(value, false); }

void Writer::PutFloating(double value, bool single)
{
    BeginValue();
    PutIndent();
    std::string& out = *m_StrBuilder;
    const size_t start = out.size();
    const double writable = Writable(value, single);
    if (single)
        AppendFormatted(out, static_cast<float>(writable), "G7");
    else
        AppendFormatted(out, writable, "G15");
    if (std::string_view(out).substr(start).find_first_of(".E") == std::string_view::npos)
        out.append(".0");
    EndValue();
}

void Writer::Write(const Decimal& value)
{
    BeginValue();
    Put(value.ToString());
    EndValue();
}

void Writer::Write(std::string_view value)
{
    BeginValue();
    PutString(value);
    EndValue();
}

void Writer::Write(const char* value)
{
    if (value != nullptr)
    {
        Write(std::string_view(value));
        return;
    }
    BeginValue();
    Put("null");
    EndValue();
}

void Writer::WriteJson(std::string_view json)
{
    BeginValue();
    m_StrBuilder->append(json);
    EndValue();
}

void Writer::WriteJson(const char* json)
{
    if (json != nullptr)
        WriteJson(std::string_view(json));
    else
        Write(json);
}

// ---- structure ----------------------------------------------------------------------------------

void Writer::OpenContainer(bool array, char bracket)
{
    DoValidation(Condition::NotProperty);
    PutNewLine(true);
    Put(std::string_view(&bracket, 1));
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
    PutNewLine(false);
    Unindent();
    Put(std::string_view(&bracket, 1));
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
    PutNewLine(true);
    PutString(name);
    if (m_PrettyPrint)
    {
        const int32_t length = Utf8::Utf16Length(name);
        m_Context.Padding = std::max(m_Context.Padding, length);
        m_StrBuilder->append(static_cast<size_t>(m_Context.Padding - length + 1), ' ');
        m_StrBuilder->append(": ");
    }
    else
        m_StrBuilder->push_back(':');
    m_Context.ExpectingValue = true;
}

} // namespace Ostrel::Shared::Json
