#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// One JSON value of any kind, with its children: the documents of the cloud database stand-ins
// and the local account file. Objects keep their members in insertion order. Whole numbers that
// fit in 64 bits are kept exactly as integers; every other number is a double. Copyable.
class JsonValue
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Double,
        String,
        Object,
        Array,
    };

    struct Member;

    // What Parse accepts.
    struct Limits
    {
        size_t MaxBytes = size_t(64) << 20;
        int32_t MaxDepth = 64;
    };

    // Defined where Member is complete: a vector of an incomplete type may not be built inline.
    JsonValue();
    explicit JsonValue(bool value);
    explicit JsonValue(int32_t value);
    explicit JsonValue(int64_t value);
    explicit JsonValue(double value);
    explicit JsonValue(std::string value);
    explicit JsonValue(std::string_view value);
    explicit JsonValue(const char* value);
    static JsonValue Object();
    static JsonValue Array();

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsObject() const { return m_Kind == Kind::Object; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Double; }

    // The value as its kind; the default of the type for another kind.
    bool AsBool() const { return m_Kind == Kind::Bool && m_Bool; }
    int64_t AsInteger() const { return m_Kind == Kind::Integer ? m_Integer : 0; }
    // Integers convert.
    double AsDouble() const;
    const std::string& AsString() const;

    // Members of an object, elements of an array (empty for other kinds). The changeable members
    // make any other kind an empty object first.
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    const std::vector<JsonValue>& Elements() const { return m_Elements; }
    std::vector<JsonValue>& Elements() { return m_Elements; }
    // Members or elements.
    size_t Size() const;

    // The member's value; nullptr when this is no object or has no such member.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // Sets a member (any other kind becomes an empty object first): a present key keeps its place.
    JsonValue& Set(std::string key, JsonValue value);
    // Removes a member; false when there was none.
    bool Remove(std::string_view key);

    // Compact JSON text. Texts are escaped (invalid UTF-8 becomes U+FFFD), doubles that JSON
    // cannot write become null.
    std::string ToJson() const;
    void AppendJson(std::string& out) const;

    // One JSON document: the whole text must be one value (white space around it allowed). A
    // malformed, oversize or too deeply nested text gives nullopt and says what and where in error.
    static std::optional<JsonValue> Parse(std::string_view text, std::string& error);
    static std::optional<JsonValue> Parse(std::string_view text, std::string& error, const Limits& limits);

    // Same kind and value; objects regardless of member order; an integer equals the double of
    // the same value.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    int64_t m_Integer = 0;
    double m_Double = 0.0;
    std::string m_String;
    std::vector<Member> m_Members;
    std::vector<JsonValue> m_Elements;
};

struct JsonValue::Member
{
    std::string Key;
    JsonValue Value;
};

} // namespace Engine
