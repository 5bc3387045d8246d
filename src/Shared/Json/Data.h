#pragma once

#include "Shared/Json/EType.h"
#include "Shared/Json/IWrapper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrel::Shared::Json
{

class Reader;
class Writer;

// One JSON value of any kind: the generic value tree. An element or member value may be absent
// (nullptr), which counts as a None value; a Data owns its children. Object members keep their
// insertion order. Not copyable: a value has one owner.
class Data final : public IWrapper
{
public:
    // One object member.
    struct Pair
    {
        std::string Key;
        std::unique_ptr<Data> Value;

        // "[key,value]" with the value's text form.
        std::string ToString() const;
    };

    using Members = std::vector<Pair>;
    using Elements = std::vector<std::unique_ptr<Data>>;

    // A None value.
    Data() = default;
    explicit Data(bool value);
    explicit Data(int32_t value);
    explicit Data(int64_t value);
    explicit Data(uint64_t value);
    explicit Data(double value);
    explicit Data(std::string value);
    // A string; nullptr, an absent string, gives a None value.
    explicit Data(const char* value);
    Data(Data&&) = default;
    Data& operator=(Data&&) = default;

    // Reads the value that starts at the reader's current token (the reader has just returned
    // true from Read) up to its last token.
    static std::unique_ptr<Data> Read(Reader& reader);
    // The first document of the text; nullptr when the text holds none.
    static std::unique_ptr<Data> FromJson(std::string_view json);

    EType JsonType() const { return m_JsonType; }
    bool AsBool() const { return m_Bool; }
    int32_t AsInt() const { return m_Int; }
    int64_t AsLong() const { return m_Long; }
    uint64_t AsULong() const { return m_ULong; }
    double AsDouble() const { return m_Double; }
    const std::string& AsString() const { return m_String; }

    // The members in insertion order; a None value becomes an empty object first. Any other kind
    // fails with "Not initialized as object!".
    const Members& EnsureObject();
    // The elements; a None value becomes an empty array first. Any other kind fails with
    // "Not initialized as array!".
    Elements& EnsureArray();

    // Sets a member (EnsureObject first): a present name keeps its place and takes the new value.
    Data& Set(std::string key, std::unique_ptr<Data> value);
    // The member's value, or nullptr when the name is missing or its value absent.
    const Data* Find(std::string_view key) const;

    // Equal kinds and values; objects regardless of member order, arrays element by element; an
    // absent value equals a None one.
    bool Equals(const Data* x) const;
    bool Equals(const Data& x) const { return Equals(&x); }

    // The value's text, cached: the cache is returned while it was made with the same layout and
    // regenerate is false. Changes to the value do not refresh the cache; regenerate does.
    const std::string& ToJson(bool prettyPrint, bool regenerate) const;
    // ToJson(false, false).
    std::string ToJson() const override;
    // Writes the value into the caller's writer with validation off for the duration.
    void ToJson(Writer& writer) const override;
    // Writes a value (absent or None as null).
    static void WriteJson(const Data* obj, Writer& writer);

    // The text form of a value: its type name, as for any object without a text form of its own.
    std::string ToString() const;

    // The members in insertion order (EnsureObject first).
    Members::iterator begin() { return EnsureMembers().begin(); }
    Members::iterator end() { return EnsureMembers().end(); }

private:
    struct KeyHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    // Objects look members up through a hash index once they have more members than this, and
    // by a scan below.
    static constexpr size_t INDEX_THRESHOLD = 8;
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    Members& EnsureMembers();
    // The position of a member in m_Ordered; m_Ordered.size() when the name is missing.
    size_t MemberPosition(std::string_view key) const;
    static bool SameValue(const Data* a, const Data* b);
    static std::unique_ptr<Data> ReadObject(Reader& reader);
    static std::unique_ptr<Data> ReadArray(Reader& reader);

    mutable std::unique_ptr<std::string> m_Json;
    EType m_JsonType = EType::None;
    mutable bool m_JsonPretty = false;
    Elements m_Array;
    bool m_Bool = false;
    double m_Double = 0.0;
    int32_t m_Int = 0;
    int64_t m_Long = 0;
    uint64_t m_ULong = 0;
    // Member name -> position in m_Ordered, made once the object is large.
    std::unique_ptr<Index> m_Object;
    Members m_Ordered;
    std::string m_String;
};

} // namespace Ostrel::Shared::Json
