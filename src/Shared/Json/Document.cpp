/*
 * Turns JSON text into a Data tree or into a flat list of text pairs, and writes both back out as
 * JSON. Parse refuses oversized text, lets ReadOne drive the reader, then checks the nesting and
 * last of all cleans the strings of the finished tree; ParseFlatObject puts the reader's tokens
 * straight into entries without building a tree. The helpers under both report trouble by throwing
 * Exception or by filling the error string, and the two parse functions turn either into an empty
 * result with the error set. On the way out AppendJson recurses through the children, and
 * AppendString does the quoting for the tree and the flat form alike.
 */
#include "Shared/Json/Document.h"

#include "Shared/Json/Exception.h"
#include "Shared/Json/Reader.h"
#include "Shared/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Ostrel::Shared::Json::Document
{
namespace
{

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The reader keeps a lone surrogate escape ("\ud83d") in its three-byte form, which is no valid
// UTF-8: a document's text has U+FFFD in its place.
void ReplaceLoneSurrogates(std::string& text)
{
    for (size_t at = text.find('\xED'); at != std::string::npos; at = text.find('\xED', at + 1))
    {
        if (at + 2 < text.size() && static_cast<uint8_t>(text[at + 1]) >= 0xA0)
            text.replace(at, 3, "\xEF\xBF\xBD");
    }
}

// Cleans the whole tree in place, member names included, by recursing into every child that is
// present.
void ReplaceLoneSurrogates(Data& value)
{
    switch (value.JsonType())
    {
    case EType::String:
        // The search comes first so that a string without the byte ED is neither copied nor
        // rebuilt.
        if (value.AsString().find('\xED') != std::string::npos)
        {
            // Data hands its string out as const only, so a copy is repaired and a new value
            // assigned over the old one.
            std::string text = value.AsString();
            ReplaceLoneSurrogates(text);
            value = Data(std::move(text));
        }
        return;
    case EType::Object:
        // The loop calls begin(), which turns a None value into an empty object; the case above it
        // keeps None values out, so they stay None.
        for (Data::Pair& member : value)
        {
            ReplaceLoneSurrogates(member.Key);
            if (member.Value)
                ReplaceLoneSurrogates(*member.Value);
        }
        return;
    case EType::Array:
        for (std::unique_ptr<Data>& element : value.EnsureArray())
        {
            if (element)
                ReplaceLoneSurrogates(*element);
        }
        return;
    default:
        return;
    }
}

// Containers inside one another, the value's own included.
int32_t Depth(const Data* value)
{
    // ObjectMembers and ArrayElements are empty for other kinds, so both loops can run on any
    // value. A scalar or an absent value counts 0, {} counts 1 and [[1]] counts 2.
    if (value == nullptr)
        return 0;
    int32_t deepest = 0;
    for (const Data::Pair& member : value->ObjectMembers())
        deepest = std::max(deepest, Depth(member.Value.get()));
    for (const std::unique_ptr<Data>& element : value->ArrayElements())
        deepest = std::max(deepest, Depth(element.get()));
    const EType type = value->JsonType();
    return type == EType::Object || type == EType::Array ? deepest + 1 : 0;
}

// The next token inside a value (the reader fails itself on a text that ends inside one).
void Next(Reader& reader)
{
    if (!reader.Read())
        throw Exception(Messages::NotProperJsonText);
}

// The first document of the reader's text; nullptr with error set when another one follows.
std::unique_ptr<Data> OnlyDocument(Reader& reader, std::string& error)
{
    // Data::Read expects the reader to stand on the value's first token already.
    Next(reader);
    std::unique_ptr<Data> value = Data::Read(reader);
    // Another token after the value means that more text follows, so the value already read is
    // dropped.
    if (reader.Read())
    {
        error = "text after the value";
        return nullptr;
    }
    return value;
}

// The reader takes an object or an array at the top; any other value is read as the one element
// of an array around it.
std::unique_ptr<Data> ReadOne(std::string_view text, std::string& error)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    if (first != text.end() && (*first == '{' || *first == '['))
    {
        Reader reader(text);
        return OnlyDocument(reader, error);
    }
    std::string wrapped;
    wrapped.reserve(text.size() + 2);
    // The text 5 is read as [5]. Blank text becomes [] and ends as "no value"; 1,2 becomes an
    // array of two and is refused below.
    wrapped.append("[").append(text).append("]");
    Reader reader(std::move(wrapped));
    std::unique_ptr<Data> array = OnlyDocument(reader, error);
    if (array == nullptr)
        return nullptr;
    Data::Elements& elements = array->EnsureArray();
    if (elements.size() != 1)
    {
        error = elements.empty() ? "no value" : "text after the value";
        return nullptr;
    }
    // A null may be an absent element; it is returned as a None value, because nullptr from here
    // means failure. The element is moved out before the array around it is destroyed.
    return elements[0] ? std::move(elements[0]) : std::make_unique<Data>();
}

// A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 gives a=3, b=2.
// The key is cleaned before the search, so names are compared in the form in which they are
// stored.
void Store(std::vector<Entry>& entries, std::string key, std::string value)
{
    ReplaceLoneSurrogates(key);
    ReplaceLoneSurrogates(value);
    const auto present =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
    if (present != entries.end())
        present->second = std::move(value);
    else
        entries.emplace_back(std::move(key), std::move(value));
}

// Expects the reader on the object's start token and stops at the first token that is not a
// property name.
std::vector<Entry> ReadFlat(Reader& reader)
{
    std::vector<Entry> entries;
    for (Next(reader); reader.Token() == Reader::EToken::PropertyName; Next(reader))
    {
        // Value gives only a view, so the name is copied before the reader moves on to the
        // member's value.
        std::string key(std::get<std::string_view>(reader.Value()));
        Next(reader);
        switch (reader.Token())
        {
        case Reader::EToken::String:
            Store(entries, std::move(key), std::string(std::get<std::string_view>(reader.Value())));
            break;
        case Reader::EToken::Int:
        case Reader::EToken::Long:
        case Reader::EToken::ULong:
        case Reader::EToken::Double:
            // The entry takes the reader's own text of the number instead of one formatted again
            // from the parsed value.
            Store(entries, std::move(key), std::string(reader.NumberText()));
            break;
        case Reader::EToken::Bool:
            Store(entries, std::move(key), std::get<bool>(reader.Value()) ? "true" : "false");
            break;
        case Reader::EToken::Null:
            // A null removes an earlier entry of that name and adds none. The key needs the same
            // cleaning as in Store, or it would not match the stored name.
            ReplaceLoneSurrogates(key);
            std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
            break;
        default:
            throw Exception("only plain values (text, number, true, false, null) are allowed");
        }
    }
    return entries;
}

} // namespace

std::unique_ptr<Data> Parse(std::string_view text, std::string& error, const Limits& limits)
{
    if (text.size() > limits.MaxBytes)
    {
        error = "the text is larger than " + std::to_string(limits.MaxBytes) + " bytes";
        return nullptr;
    }
    std::unique_ptr<Data> value;
    try
    {
        value = ReadOne(text, error);
    }
    catch (const Exception& failure)
    {
        error = failure.Message();
        return nullptr;
    }
    if (value == nullptr)
        return nullptr;
    // A value nested exactly MaxDepth levels deep still passes. The array that ReadOne puts around
    // a scalar is gone by now and does not count.
    if (Depth(value.get()) > limits.MaxDepth)
    {
        error = "nesting deeper than " + std::to_string(limits.MaxDepth) + " levels";
        return nullptr;
    }
    ReplaceLoneSurrogates(*value);
    return value;
}

Kind KindOf(const Data* value)
{
    if (value == nullptr)
        return Kind::Null;
    switch (value->JsonType())
    {
    case EType::None:
        return Kind::Null;
    case EType::Bool:
        return Kind::Bool;
    case EType::Int:
    case EType::Long:
        return Kind::Integer;
    case EType::ULong:
        // Integer promises a value that fits int64_t: 9223372036854775807 held as ULong is an
        // Integer, 9223372036854775808 is reported as Double.
        return value->AsULong() <= uint64_t(INT64_MAX) ? Kind::Integer : Kind::Double;
    case EType::Double:
        return Kind::Double;
    case EType::String:
        return Kind::String;
    case EType::Object:
        return Kind::Object;
    case EType::Array:
        return Kind::Array;
    }
    return Kind::Null;
}

int64_t AsInteger(const Data& value)
{
    // Gives 0 for anything that is not an Integer. This check also keeps the ULong cast below
    // within range, and leaves only Long for the default case.
    if (KindOf(&value) != Kind::Integer)
        return 0;
    switch (value.JsonType())
    {
    case EType::Int:
        return value.AsInt();
    case EType::ULong:
        return static_cast<int64_t>(value.AsULong());
    default:
        return value.AsLong();
    }
}

double AsNumber(const Data& value)
{
    switch (value.JsonType())
    {
    case EType::Double:
        return value.AsDouble();
    case EType::ULong:
        // Converted directly, since AsInteger would give 0 for a value above INT64_MAX.
        return static_cast<double>(value.AsULong());
    default:
        // Int and Long arrive here, and so does every kind that is no number, which gives 0. Whole
        // numbers beyond 2^53 may be rounded.
        return static_cast<double>(AsInteger(value));
    }
}

std::string ToJson(const Data* value)
{
    std::string out;
    AppendJson(out, value);
    return out;
}

void AppendJson(std::string& out, const Data* value)
{
    switch (value == nullptr ? EType::None : value->JsonType())
    {
    case EType::None:
        out.append("null");
        return;
    case EType::Bool:
        out.append(value->AsBool() ? "true" : "false");
        return;
    case EType::Int:
    case EType::Long:
        AppendInteger(out, value->JsonType() == EType::Int ? value->AsInt() : value->AsLong());
        return;
    case EType::ULong:
    {
        // The largest uint64_t has 20 digits, so the conversion always fits. to_chars writes no
        // terminator; the returned pointer marks the end.
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value->AsULong()).ptr);
        return;
    }
    case EType::Double:
        AppendDouble(out, value->AsDouble());
        return;
    case EType::String:
        AppendString(out, value->AsString());
        return;
    case EType::Object:
    {
        out.push_back('{');
        const Data::Members& members = value->ObjectMembers();
        for (size_t i = 0; i < members.size(); ++i)
        {
            if (i > 0)
                out.push_back(',');
            AppendString(out, members[i].Key);
            out.push_back(':');
            AppendJson(out, members[i].Value.get());
        }
        out.push_back('}');
        return;
    }
    case EType::Array:
    {
        out.push_back('[');
        const Data::Elements& elements = value->ArrayElements();
        for (size_t i = 0; i < elements.size(); ++i)
        {
            if (i > 0)
                out.push_back(',');
            AppendJson(out, elements[i].get());
        }
        out.push_back(']');
        return;
    }
    }
}

// Appends the text in quotes. Valid UTF-8 beyond ASCII is copied through unescaped; control
// characters, the quote and the backslash are escaped.
void AppendString(std::string& out, std::string_view text)
{
    static constexpr char HEX[] = "0123456789abcdef";
    out.push_back('"');
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end;)
    {
        const auto c = static_cast<uint8_t>(*p);
        if (c >= 0x80)
        {
            const Utf8::Decoded decoded = Utf8::Decode(p, end, false);
            if (decoded.Valid)
            {
                out.append(p, decoded.Length);
                p += decoded.Length;
            }
            else
            {
                // Only one byte is skipped, so decoding tries again at the very next one and a
                // valid character after a bad byte is kept. Each byte at which decoding fails
                // gives its own U+FFFD.
                out.append("\xEF\xBF\xBD");
                ++p;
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
                out.push_back(HEX[c >> 4]);
                out.push_back(HEX[c & 0xF]);
            }
            else
                out.push_back(static_cast<char>(c));
        }
        ++p;
    }
    out.push_back('"');
}

void AppendInteger(std::string& out, int64_t value)
{
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendDouble(std::string& out, double value)
{
    // JSON has no form for NaN or the infinities, so they are written as null and do not read back
    // as numbers.
    if (!std::isfinite(value))
    {
        out.append("null");
        return;
    }
    char buffer[32];
    // Without a format, to_chars picks the shortest text that gives the same double. 3.0 becomes
    // 3, and 1e20 becomes 1e+20, which has its exponent already. 2^63 comes out as
    // 9223372036854775808, digits alone, and is therefore written again as 9.223372036854776e+18.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // Digits alone read back as a whole number, which the reader takes only within 64 bits: a
    // larger one is written with an exponent, so that it reads back as this double.
    if (std::fabs(value) >= 0x1p63 &&
        std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) == end)
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    out.append(buffer, end);
}

// An empty object gives an empty list, while nullopt stands for failure, with the reason in error.
std::optional<std::vector<Entry>> ParseFlatObject(std::string_view text, std::string& error)
{
    if (text.size() > MAX_FLAT_BYTES)
    {
        error = "the text is larger than " + std::to_string(MAX_FLAT_BYTES) + " bytes";
        return std::nullopt;
    }
    try
    {
        Reader reader(text);
        // Text without any token gets the same error as text that starts with something other than
        // an object.
        if (!reader.Read() || reader.Token() != Reader::EToken::ObjectStart)
        {
            error = "an object expected";
            return std::nullopt;
        }
        std::vector<Entry> entries = ReadFlat(reader);
        if (reader.Read())
        {
            error = "text after the object";
            return std::nullopt;
        }
        return entries;
    }
    catch (const Exception& failure)
    {
        error = failure.Message();
        return std::nullopt;
    }
}

// Every value is written as a string, so an entry read from the number 5 comes out as "5";
// ParseFlatObject takes both to the same entry. Names are written as given, without a check for
// duplicates.
std::string WriteFlatObject(const std::vector<Entry>& entries)
{
    std::string out = "{";
    for (size_t i = 0; i < entries.size(); ++i)
    {
        out.append(i == 0 ? "\n  " : ",\n  ");
        AppendString(out, entries[i].first);
        out.append(": ");
        AppendString(out, entries[i].second);
    }
    // No entries give {} on one line; otherwise the closing brace gets a line of its own. Both
    // forms end with a newline.
    out.append(entries.empty() ? "}\n" : "\n}\n");
    return out;
}

} // namespace Ostrel::Shared::Json::Document
