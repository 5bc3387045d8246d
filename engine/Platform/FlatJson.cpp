#include "engine/Platform/FlatJson.h"

#include "engine/Platform/JsonLexer.h"

#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

class Parser
{
public:
    Parser(std::string_view text, std::string& error) : m_Lexer(text, error) {}

    std::optional<std::vector<FlatJson::Entry>> Object()
    {
        std::vector<FlatJson::Entry> entries;
        m_Lexer.SkipSpace();
        if (!m_Lexer.Expect('{'))
            return std::nullopt;
        m_Lexer.SkipSpace();
        if (m_Lexer.Peek() == '}')
        {
            m_Lexer.Skip();
            return Finish(std::move(entries));
        }
        while (true)
        {
            m_Lexer.SkipSpace();
            std::string key;
            if (m_Lexer.Peek() != '"')
                return m_Lexer.Fail("a key in quotes expected");
            if (!m_Lexer.String(key))
                return std::nullopt;
            m_Lexer.SkipSpace();
            if (!m_Lexer.Expect(':'))
                return std::nullopt;
            m_Lexer.SkipSpace();
            std::optional<std::string> value;
            if (!Value(value))
                return std::nullopt;
            if (value)
                Store(entries, std::move(key), std::move(*value));
            else
                Remove(entries, key);
            m_Lexer.SkipSpace();
            if (m_Lexer.Peek() == ',')
            {
                m_Lexer.Skip();
                continue;
            }
            if (!m_Lexer.Expect('}'))
                return std::nullopt;
            return Finish(std::move(entries));
        }
    }

private:
    std::optional<std::vector<FlatJson::Entry>> Finish(std::vector<FlatJson::Entry> entries)
    {
        m_Lexer.SkipSpace();
        if (!m_Lexer.AtEnd())
            return m_Lexer.Fail("text after the object");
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
        const char c = m_Lexer.Peek();
        if (c == '"')
        {
            std::string text;
            if (!m_Lexer.String(text))
                return false;
            value = std::move(text);
            return true;
        }
        if (c == '{' || c == '[')
            return m_Lexer.Error("only plain values (text, number, true, false, null) are allowed");
        for (const std::string_view word : {std::string_view("true"), std::string_view("false")})
        {
            if (m_Lexer.TakeWord(word))
            {
                value = std::string(word);
                return true;
            }
        }
        if (m_Lexer.TakeWord("null"))
        {
            value.reset();
            return true;
        }
        std::string_view literal;
        if (!m_Lexer.Number(literal))
            return false;
        value = std::string(literal);
        return true;
    }

    JsonLexer m_Lexer;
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
            const size_t length = JsonLexer::Utf8SequenceLength(text, i);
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
