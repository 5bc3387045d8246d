#include "engine/Platform/JsonLexer.h"

#include <charconv>
#include <system_error>

namespace Engine
{

// The code point is taken unchecked, so the caller must keep it at or below 0x10FFFF and outside
// the surrogates, as Unicode does. U+20AC takes the three-byte branch and gives E2 82 AC.
void JsonLexer::AppendUtf8(std::string& out, uint32_t codePoint)
{
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// Needs i inside the text, since the lead byte is read unchecked. An ASCII byte gives 0 as well,
// so a caller has to handle those bytes itself.
size_t JsonLexer::Utf8SequenceLength(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t codePoint = 0;
    // C0 and C1 could only start overlong two-byte forms; because they are left out here, the
    // overlong test below needs no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        codePoint = lead & 0x0F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        codePoint = lead & 0x07;
    }
    else
    {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 AF decodes to 0x2F, which needs no three bytes, and F4 90 80 80 to 0x110000, past the
    // last code point; both give 0.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF)
        return 0;
    return length;
}

void JsonLexer::SkipSpace()
{
    while (m_Pos < m_Text.size() &&
           (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t' || m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r'))
        ++m_Pos;
}

bool JsonLexer::Expect(char c)
{
    if (Peek() != c)
        return Error(std::string("'") + c + "' expected");
    ++m_Pos;
    return true;
}

bool JsonLexer::TakeWord(std::string_view word)
{
    // substr throws when m_Pos lies past the end, so Skip may be called only after Peek has shown
    // a character.
    if (m_Text.substr(m_Pos, word.size()) != word)
        return false;
    m_Pos += word.size();
    return true;
}

bool JsonLexer::Number(std::string_view& literal)
{
    const size_t start = m_Pos;
    if (Peek() == '-')
        ++m_Pos;
    if (!Digits())
        return Error("a value expected");
    if (Peek() == '.')
    {
        ++m_Pos;
        if (!Digits())
            return Error("digits expected after the point");
    }
    if (Peek() == 'e' || Peek() == 'E')
    {
        ++m_Pos;
        if (Peek() == '+' || Peek() == '-')
            ++m_Pos;
        if (!Digits())
            return Error("digits expected in the exponent");
    }
    literal = m_Text.substr(start, m_Pos - start);
    return true;
}

bool JsonLexer::Digits()
{
    const size_t start = m_Pos;
    while (m_Pos < m_Text.size() && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9')
        ++m_Pos;
    return m_Pos > start;
}

bool JsonLexer::String(std::string& out)
{
    ++m_Pos; // the opening quote
    while (m_Pos < m_Text.size())
    {
        const char c = m_Text[m_Pos];
        if (c == '"')
        {
            ++m_Pos;
            return true;
        }
        // The cast matters where char is signed: bytes of 0x80 and above would be negative and
        // count as control characters.
        if (static_cast<uint8_t>(c) < 0x20)
            return Error("a control character inside a text");
        if (c != '\\')
        {
            out.push_back(c);
            ++m_Pos;
            continue;
        }
        if (++m_Pos >= m_Text.size())
            break;
        const char escape = m_Text[m_Pos++];
        switch (escape)
        {
        case '"':
        case '\\':
        case '/':
            out.push_back(escape);
            break;
        case 'b':
            out.push_back('\b');
            break;
        case 'f':
            out.push_back('\f');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'u':
            if (!Unicode(out))
                return false;
            break;
        default:
            return Error("an unknown escape");
        }
    }
    return Error("a text without its closing quote");
}

bool JsonLexer::Hex4(uint32_t& unit)
{
    if (m_Pos + 4 > m_Text.size())
        return Error("four hexadecimal digits expected");
    const auto [end, ec] = std::from_chars(m_Text.data() + m_Pos, m_Text.data() + m_Pos + 4, unit, 16);
    // from_chars stops at the first character that is no hexadecimal digit, so for 12G4 end stands
    // after two and the escape is refused.
    if (ec != std::errc() || end != m_Text.data() + m_Pos + 4)
        return Error("four hexadecimal digits expected");
    m_Pos += 4;
    return true;
}

bool JsonLexer::Unicode(std::string& out)
{
    uint32_t unit = 0;
    if (!Hex4(unit))
        return false;
    if (unit >= 0xD800 && unit <= 0xDBFF && m_Text.substr(m_Pos, 2) == "\\u")
    {
        const size_t back = m_Pos;
        m_Pos += 2;
        uint32_t low = 0;
        if (!Hex4(low))
            return false;
        if (low >= 0xDC00 && low <= 0xDFFF)
        {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            return true;
        }
        m_Pos = back;
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    return true;
}

std::nullopt_t JsonLexer::Fail(const std::string& what)
{
    m_Error = what + " at offset " + std::to_string(m_Pos);
    return std::nullopt;
}

} // namespace Engine
