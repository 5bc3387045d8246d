/*
 * Parses JSON text into a tree of values, edits the tree and writes it back as compact JSON. Parse
 * refuses an oversize text, then runs a TreeParser, whose Value, Object and Array call each other
 * down the nesting while one shared JsonLexer keeps the position and the error text. A false
 * result passes straight up through the levels, so a half-built tree is never returned. An object
 * keeps its members in a list, in the order they were first set; Set looks a key up before adding
 * it, which keeps keys unique as long as callers add through it.
 */
#include "engine/Platform/JsonValue.h"

#include "engine/Platform/FlatJson.h"
#include "engine/Platform/JsonLexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace Engine
{
namespace
{

class TreeParser
{
public:
    TreeParser(std::string_view text, std::string& error, const JsonValue::Limits& limits)
        : m_Lexer(text, error), m_Limits(limits)
    {
    }

    std::optional<JsonValue> Document()
    {
        JsonValue value;
        m_Lexer.SkipSpace();
        if (!Value(value, 1))
            return std::nullopt;
        m_Lexer.SkipSpace();
        if (!m_Lexer.AtEnd())
            return m_Lexer.Fail("text after the value");
        return value;
    }

private:
    // depth is the level this value stands on, 1 for the outermost, and only containers are tested
    // against the limit. With MaxDepth 2, [[1]] is read and [[[1]]] fails at the third bracket.
    // The limit also bounds the recursion and so the stack it needs.
    bool Value(JsonValue& out, int32_t depth)
    {
        const char c = m_Lexer.Peek();
        if (c == '{' || c == '[')
        {
            if (depth > m_Limits.MaxDepth)
                return m_Lexer.Error("nesting deeper than " + std::to_string(m_Limits.MaxDepth) + " levels");
            return c == '{' ? Object(out, depth) : Array(out, depth);
        }
        if (c == '"')
        {
            std::string text;
            if (!m_Lexer.String(text))
                return false;
            out = JsonValue(std::move(text));
            return true;
        }
        // TakeWord looks at no character after the word, so in truex the word is taken and the
        // caller then fails on the x.
        if (m_Lexer.TakeWord("true"))
        {
            out = JsonValue(true);
            return true;
        }
        if (m_Lexer.TakeWord("false"))
        {
            out = JsonValue(false);
            return true;
        }
        if (m_Lexer.TakeWord("null"))
        {
            out = JsonValue();
            return true;
        }
        std::string_view literal;
        // Number comes last, so its error "a value expected" also answers for any character that
        // starts no value.
        if (!m_Lexer.Number(literal))
            return false;
        out = NumberOf(literal);
        return true;
    }

    static JsonValue NumberOf(std::string_view literal)
    {
        const char* first = literal.data();
        const char* last = literal.data() + literal.size();
        // A literal without point or exponent becomes an Integer if it fits 64 bits, so 42 and
        // 42.0 get different kinds. 9223372036854775808 is one too large and goes on to the double
        // path.
        if (literal.find_first_of(".eE") == std::string_view::npos)
        {
            int64_t integer = 0;
            const auto [end, ec] = std::from_chars(first, last, integer);
            if (ec == std::errc() && end == last)
                return JsonValue(integer);
        }
        double number = 0.0;
        const auto [end, ec] = std::from_chars(first, last, number);
        if (ec == std::errc::result_out_of_range)
            return JsonValue(literal.front() == '-' ? -HUGE_VAL : HUGE_VAL);
        return JsonValue(number);
    }

    bool Object(JsonValue& out, int32_t depth)
    {
        out = JsonValue::Object();
        m_Lexer.Skip();
        m_Lexer.SkipSpace();
        if (m_Lexer.Peek() == '}')
        {
            m_Lexer.Skip();
            return true;
        }
        while (true)
        {
            m_Lexer.SkipSpace();
            // Tested after each comma too, so {"a":1,} fails here. String relies on this test, as
            // it steps over the opening quote without looking at it.
            if (m_Lexer.Peek() != '"')
                return m_Lexer.Error("a key in quotes expected");
            std::string key;
            if (!m_Lexer.String(key))
                return false;
            m_Lexer.SkipSpace();
            if (!m_Lexer.Expect(':'))
                return false;
            m_Lexer.SkipSpace();
            JsonValue value;
            if (!Value(value, depth + 1))
                return false;
            // A repeated key replaces the earlier value but keeps its place: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2.
            out.Set(std::move(key), std::move(value));
            m_Lexer.SkipSpace();
            if (m_Lexer.Peek() == ',')
            {
                m_Lexer.Skip();
                continue;
            }
            return m_Lexer.Expect('}');
        }
    }

    bool Array(JsonValue& out, int32_t depth)
    {
        out = JsonValue::Array();
        m_Lexer.Skip();
        m_Lexer.SkipSpace();
        if (m_Lexer.Peek() == ']')
        {
            m_Lexer.Skip();
            return true;
        }
        while (true)
        {
            m_Lexer.SkipSpace();
            JsonValue value;
            // After a comma a value must follow: in [1,] this call meets the bracket and fails.
            if (!Value(value, depth + 1))
                return false;
            out.Elements().push_back(std::move(value));
            m_Lexer.SkipSpace();
            if (m_Lexer.Peek() == ',')
            {
                m_Lexer.Skip();
                continue;
            }
            return m_Lexer.Expect(']');
        }
    }

    JsonLexer m_Lexer;
    // A reference, so the limits must outlive the parser; the temporary Limits{} of the short
    // Parse lives until the call it is passed to has returned.
    const JsonValue::Limits& m_Limits;
};

// A static object, so that AsString can return a reference for a value of another kind; NoMembers
// does the same for Members.
const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

const std::vector<JsonValue::Member>& NoMembers()
{
    static const std::vector<JsonValue::Member> none;
    return none;
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : m_Kind(Kind::Bool), m_Bool(value) {}
// Without this overload a plain int would fit bool, int64_t and double equally well, and the call
// would be ambiguous.
JsonValue::JsonValue(int32_t value) : m_Kind(Kind::Integer), m_Integer(value) {}
JsonValue::JsonValue(int64_t value) : m_Kind(Kind::Integer), m_Integer(value) {}
JsonValue::JsonValue(double value) : m_Kind(Kind::Double), m_Double(value) {}
JsonValue::JsonValue(std::string value) : m_Kind(Kind::String), m_String(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : m_Kind(Kind::String), m_String(value) {}
// Without this overload a string literal would turn into a bool, since pointer to bool ranks
// before a conversion to std::string. The pointer must not be null.
JsonValue::JsonValue(const char* value) : m_Kind(Kind::String), m_String(value) {}

JsonValue JsonValue::Object()
{
    JsonValue value;
    value.m_Kind = Kind::Object;
    return value;
}

JsonValue JsonValue::Array()
{
    JsonValue value;
    value.m_Kind = Kind::Array;
    return value;
}

double JsonValue::AsDouble() const
{
    // Integers beyond 2^53 may be rounded here.
    if (m_Kind == Kind::Integer)
        return static_cast<double>(m_Integer);
    return m_Kind == Kind::Double ? m_Double : 0.0;
}

const std::string& JsonValue::AsString() const
{
    return m_Kind == Kind::String ? m_String : EmptyText();
}

const std::vector<JsonValue::Member>& JsonValue::Members() const
{
    return m_Kind == Kind::Object ? m_Members : NoMembers();
}

std::vector<JsonValue::Member>& JsonValue::Members()
{
    // Turns a value of another kind into an empty object and loses what it held; the const
    // overload leaves the value as it is.
    if (m_Kind != Kind::Object)
        *this = Object();
    return m_Members;
}

size_t JsonValue::Size() const
{
    if (m_Kind == Kind::Object)
        return m_Members.size();
    return m_Kind == Kind::Array ? m_Elements.size() : 0;
}

const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (m_Kind != Kind::Object)
        return nullptr;
    for (const Member& member : m_Members)
    {
        if (member.Key == key)
            return &member.Value;
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key)
{
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

// The key search makes each call linear in the number of members. The returned reference, like a
// pointer from Find, holds only until members are added or removed.
JsonValue& JsonValue::Set(std::string key, JsonValue value)
{
    if (m_Kind != Kind::Object)
        *this = Object();
    if (JsonValue* present = Find(key))
    {
        *present = std::move(value);
        return *present;
    }
    m_Members.push_back(Member{std::move(key), std::move(value)});
    return m_Members.back().Value;
}

bool JsonValue::Remove(std::string_view key)
{
    if (m_Kind != Kind::Object)
        return false;
    return std::erase_if(m_Members, [&](const Member& member) { return member.Key == key; }) > 0;
}

std::string JsonValue::ToJson() const
{
    std::string out;
    AppendJson(out);
    return out;
}

// Nested values append to the same string, so no text is built per level. Members come in list
// order, without spaces or line breaks.
void JsonValue::AppendJson(std::string& out) const
{
    switch (m_Kind)
    {
    case Kind::Null:
        out.append("null");
        return;
    case Kind::Bool:
        out.append(m_Bool ? "true" : "false");
        return;
    case Kind::Integer:
        FlatJson::AppendInteger(out, m_Integer);
        return;
    case Kind::Double:
        FlatJson::AppendDouble(out, m_Double);
        return;
    case Kind::String:
        FlatJson::AppendString(out, m_String);
        return;
    case Kind::Object:
        out.push_back('{');
        for (size_t i = 0; i < m_Members.size(); ++i)
        {
            if (i > 0)
                out.push_back(',');
            FlatJson::AppendString(out, m_Members[i].Key);
            out.push_back(':');
            m_Members[i].Value.AppendJson(out);
        }
        out.push_back('}');
        return;
    case Kind::Array:
        out.push_back('[');
        for (size_t i = 0; i < m_Elements.size(); ++i)
        {
            if (i > 0)
                out.push_back(',');
            m_Elements[i].AppendJson(out);
        }
        out.push_back(']');
        return;
    }
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error)
{
    return Parse(text, error, Limits{});
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string& error, const Limits& limits)
{
    // Checked before any parsing, so this error carries no offset.
    if (text.size() > limits.MaxBytes)
    {
        error = "the text is larger than " + std::to_string(limits.MaxBytes) + " bytes";
        return std::nullopt;
    }
    return TreeParser(text, error, limits).Document();
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    if (a.IsNumber() && b.IsNumber())
    {
        // Two integers are compared exactly, because as doubles 9007199254740993 and
        // 9007199254740992 would be equal. Mixed kinds go through AsDouble, so 1 equals 1.0.
        if (a.m_Kind == JsonValue::Kind::Integer && b.m_Kind == JsonValue::Kind::Integer)
            return a.m_Integer == b.m_Integer;
        return a.AsDouble() == b.AsDouble();
    }
    if (a.m_Kind != b.m_Kind)
        return false;
    switch (a.m_Kind)
    {
    case JsonValue::Kind::Null:
        return true;
    case JsonValue::Kind::Bool:
        return a.m_Bool == b.m_Bool;
    case JsonValue::Kind::String:
        return a.m_String == b.m_String;
    case JsonValue::Kind::Array:
        return a.m_Elements == b.m_Elements;
    case JsonValue::Kind::Object:
        // Member order does not matter. Given unique keys, equal sizes and each key of a found in
        // b mean the same set of keys.
        if (a.m_Members.size() != b.m_Members.size())
            return false;
        for (const JsonValue::Member& member : a.m_Members)
        {
            const JsonValue* other = b.Find(member.Key);
            if (other == nullptr || !(member.Value == *other))
                return false;
        }
        return true;
    default:
        return false;
    }
}

} // namespace Engine
