#include "engine/Platform/FlatJson.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Engine
{
namespace
{

void AppendUtf8(std::string& out, uint32_t codePoint)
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

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t codePoint = 0;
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
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF)
        return 0;
    return length;
}

class Parser
{
public:
    Parser(std::string_view text, std::string& error) : m_Text(text), m_Error(error) {}

    std::optional<std::vector<FlatJson::Entry>> Object()
    {
        std::vector<FlatJson::Entry> entries;
        SkipSpace();
        if (!Expect('{'))
            return std::nullopt;
        SkipSpace();
        if (Peek() == '}')
        {
            ++m_Pos;
            return Finish(std::move(entries));
        }
        while (true)
        {
            SkipSpace();
            std::string key;
            if (Peek() != '"')
                return Fail("a key in quotes expected");
            if (!String(key))
                return std::nullopt;
            SkipSpace();
            if (!Expect(':'))
                return std::nullopt;
            SkipSpace();
            std::optional<std::string> value;
            if (!Value(value))
                return std::nullopt;
            if (value)
                Store(entries, std::move(key), std::move(*value));
            else
                Remove(entries, key);
            SkipSpace();
            if (Peek() == ',')
            {
                ++m_Pos;
                continue;
            }
            if (!Expect('}'))
                return std::nullopt;
            return Finish(std::move(entries));
        }
    }

private:
    std::optional<std::vector<FlatJson::Entry>> Finish(std::vector<FlatJson::Entry> entries)
    {
        SkipSpace();
        if (m_Pos != m_Text.size())
            return Fail("text after the object");
        return entries;
    }

    static void Store(std::vector<FlatJson::Entry>& entries, std::string key, std::string value)
    {
        for (FlatJson::Entry& entry : entries)
        {
            if (entry.first == key)
            {
                entry.second = std::move(value);
                return;
            }
        }
        entries.emplace_back(std::move(key), std::move(value));
    }

    static void Remove(std::vector<FlatJson::Entry>& entries, const std::string& key)
    {
        std::erase_if(entries, [&](const FlatJson::Entry& entry) { return entry.first == key; });
    }

    // A plain value; nullopt in value for null.
    bool Value(std::optional<std::string>& value)
    {
        const char c = Peek();
        if (c == '"')
        {
            std::string text;
            if (!String(text))
                return false;
            value = std::move(text);
            return true;
        }
        if (c == '{' || c == '[')
            return Error("only plain values (text, number, true, false, null) are allowed");
        for (const std::string_view word : {std::string_view("true"), std::string_view("false")})
        {
            if (m_Text.substr(m_Pos, word.size()) == word)
            {
                m_Pos += word.size();
                value = std::string(word);
                return true;
            }
        }
        if (m_Text.substr(m_Pos, 4) == "null")
        {
            m_Pos += 4;
            value.reset();
            return true;
        }
        return Number(value);
    }

    bool Number(std::optional<std::string>& value)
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
        value = std::string(m_Text.substr(start, m_Pos - start));
        return true;
    }

    bool Digits()
    {
        const size_t start = m_Pos;
        while (m_Pos < m_Text.size() && m_Text[m_Pos] >= '0' && m_Text[m_Pos] <= '9')
            ++m_Pos;
        return m_Pos > start;
    }

    bool String(std::string& out)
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

    bool Hex4(uint32_t& unit)
    {
        if (m_Pos + 4 > m_Text.size())
            return Error("four hexadecimal digits expected");
        const auto [end, ec] = std::from_chars(m_Text.data() + m_Pos, m_Text.data() + m_Pos + 4, unit, 16);
        if (ec != std::errc() || end != m_Text.data() + m_Pos + 4)
            return Error("four hexadecimal digits expected");
        m_Pos += 4;
        return true;
    }

    bool Unicode(std::string& out)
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

    char Peek() const { return m_Pos < m_Text.size() ? m_Text[m_Pos] : '\0'; }

    bool Expect(char c)
    {
        if (Peek() != c)
            return Error(std::string("'") + c + "' expected");
        ++m_Pos;
        return true;
    }

    void SkipSpace()
    {
        while (m_Pos < m_Text.size() && (m_Text[m_Pos] == ' ' || m_Text[m_Pos] == '\t' ||
                                         m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r'))
            ++m_Pos;
    }

    std::nullopt_t Fail(const std::string& what)
    {
        m_Error = what + " at offset " + std::to_string(m_Pos);
        return std::nullopt;
    }

    bool Error(const std::string& what)
    {
        Fail(what);
        return false;
    }

    std::string_view m_Text;
    std::string& m_Error;
    size_t m_Pos = 0;
};

} // namespace

std::optional<std::vector<FlatJson::Entry>> FlatJson::ParseObject(std::string_view text, std::string& error)
{
    if (text.size() > MaxTextBytes)
    {
        error = "the text is larger than " + std::to_string(MaxTextBytes) + " bytes";
        return std::nullopt;
    }
    return Parser(text, error).Object();
}

void FlatJson::AppendString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    size_t i = 0;
    while (i < text.size())
    {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c >= 0x80)
        {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0)
            {
                out.append("\xEF\xBF\xBD");
                ++i;
            }
            else
            {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c)
        {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (c < 0x20 || c == 0x7F)
            {
                out.append("\\u00");
                out.push_back(Hex[c >> 4]);
                out.push_back(Hex[c & 0xF]);
            }
            else
            {
                out.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.push_back('"');
}

void FlatJson::AppendInteger(std::string& out, int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void FlatJson::AppendDouble(std::string& out, double value)
{
    if (!std::isfinite(value))
    {
        out.append("null");
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string FlatJson::WriteObject(const std::vector<Entry>& entries)
{
    std::string out = "{";
    for (size_t i = 0; i < entries.size(); ++i)
    {
        out.append(i == 0 ? "\n  " : ",\n  ");
        AppendString(out, entries[i].first);
        out.append(": ");
        AppendString(out, entries[i].second);
    }
    out.append(entries.empty() ? "}\n" : "\n}\n");
    return out;
}

} // namespace Engine
