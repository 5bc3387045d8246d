#pragma once

#include "Shared/Json/EType.h"
#include "Shared/Json/IWrapper.h"
#include "Shared/Json/NodePool.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared::Json
{

class Reader;
class TextBuffer;
class Writer;

// One JSON value of any kind: the generic value tree. An element or member value may be absent
// (nullptr), which counts as a None value; a Data owns its children. Object members keep their
// insertion order. Not copyable: a value has one owner. A value holds one of its kinds at a time,
// so a node stays small.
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
    explicit Data(bool value) : m_JsonType(EType::Bool) { m_Value.Bool = value; }
    explicit Data(int32_t value) : m_JsonType(EType::Int) { m_Value.Int = value; }
    explicit Data(int64_t value) : m_JsonType(EType::Long) { m_Value.Long = value; }
    explicit Data(uint64_t value) : m_JsonType(EType::ULong) { m_Value.ULong = value; }
    explicit Data(double value) : m_JsonType(EType::Double) { m_Value.Double = value; }
    explicit Data(std::string value);
    // A string; nullptr, an absent string, gives a None value.
    explicit Data(const char* value);
    Data(Data&& other) noexcept;
    Data& operator=(Data&& other) noexcept;
    // An empty object; an empty array.
    static Data Object();
    static Data Array();
    ~Data() override
    {
        if (HoldsContainerOrString())
            Destroy();
    }

    // Values made with new take their memory from the node pool.
    static void* operator new(size_t size)
    {
        return size <= NodePool::BLOCK_SIZE ? NodePool::Allocate() : ::operator new(size);
    }
    static void operator delete(void* block, size_t size) noexcept
    {
        if (size <= NodePool::BLOCK_SIZE)
            NodePool::Free(block);
        else
            ::operator delete(block);
    }

    // Reads the value that starts at the reader's current token (the reader has just returned
    // true from Read) up to its last token.
    static std::unique_ptr<Data> Read(Reader& reader);
    // The first document of the text; nullptr when the text holds none.
    static std::unique_ptr<Data> FromJson(std::string_view json);

    // The value of its kind; a value of another kind gives false, 0 or the empty string.
    EType JsonType() const { return m_JsonType; }
    bool AsBool() const { return m_JsonType == EType::Bool && m_Value.Bool; }
    int32_t AsInt() const { return m_JsonType == EType::Int ? m_Value.Int : 0; }
    int64_t AsLong() const { return m_JsonType == EType::Long ? m_Value.Long : 0; }
    uint64_t AsULong() const { return m_JsonType == EType::ULong ? m_Value.ULong : 0; }
    double AsDouble() const { return m_JsonType == EType::Double ? m_Value.Double : 0.0; }
    const std::string& AsString() const;

    // The members of an object, the elements of an array, without changing the value: empty for
    // any other kind. Count is the number of either (0 for any other kind).
    const Members& ObjectMembers() const;
    const Elements& ArrayElements() const;
    size_t Count() const;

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
    Data* Find(std::string_view key);
    // Removes the member; false when the value is no object or has no such member.
    bool Remove(std::string_view key);

    // A copy of the value with all of its children (an absent child stays absent).
    std::unique_ptr<Data> Clone() const;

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
    friend class TreeParser;

    // Objects look members up through a hash index once they have more members than this, and
    // by a scan below.
    static constexpr size_t INDEX_THRESHOLD = 8;

    // An object's members and, once it is large, the index: an open-addressing table of member
    // positions (slot 0 holds the table's mask, a free slot 0, a taken one the position + 1).
    struct ObjectStore
    {
        Members Ordered;
        std::unique_ptr<uint32_t[]> Index;
    };

    // The value is one of these, by m_JsonType: nothing for None, the scalars, the string, the
    // members or the elements.
    union Storage
    {
        Storage() {}
        ~Storage() {}
        bool Bool;
        int32_t Int;
        int64_t Long;
        uint64_t ULong;
        double Double;
        std::string String;
        ObjectStore Object;
        Elements Array;
    };

    // An object that takes the members as they are (names unique), an array of the elements, or
    // a string.
    explicit Data(Members&& members);
    explicit Data(Elements&& elements);
    explicit Data(std::string_view text);

    bool HoldsContainerOrString() const
    {
        return m_JsonType == EType::String || m_JsonType == EType::Object || m_JsonType == EType::Array;
    }
    void Destroy();
    void MoveFrom(Data& other);
    Members& EnsureMembers();
    // The position of a member in the members; their count when the name is missing.
    size_t MemberPosition(std::string_view key) const;
    // Makes the index over every member; false when two members have the same name (the index
    // is then left out).
    bool BuildIndex();
    // Enters the member at position into the index (growing it when it gets full); false when a
    // member of that name is there already.
    bool IndexMember(size_t position);
    static bool SameValue(const Data* a, const Data* b);
    // The text a writer makes of the value compact, with validation off, from its start: written
    // straight into the buffer, with no placement to check and no nesting to keep.
    static void WriteCompact(const Data* obj, TextBuffer& out, std::string& scratch);
    static std::unique_ptr<Data> ReadObject(Reader& reader);
    static std::unique_ptr<Data> ReadArray(Reader& reader);

    Storage m_Value;
    mutable std::unique_ptr<std::string> m_Json;
    EType m_JsonType = EType::None;
    mutable bool m_JsonPretty = false;
};

} // namespace Ostrel::Shared::Json
