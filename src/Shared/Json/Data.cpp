#include "Shared/Json/Data.h"

#include "Shared/Json/ByteScan.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/JsonText.h"
#include "Shared/Json/NodePool.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/TextBuffer.h"
#include "Shared/Json/TreeParser.h"
#include "Shared/Json/Writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <new>
#include <utility>

namespace Ostrel::Shared::Json
{
namespace
{

// Restores a writer's validation flag when a write ends, also by an error.
class ValidationOff
{
public:
    explicit ValidationOff(Writer& writer) : m_Writer(writer), m_Saved(writer.Validate())
    {
        writer.SetValidate(false);
    }
    ~ValidationOff() { m_Writer.SetValidate(m_Saved); }
    ValidationOff(const ValidationOff&) = delete;
    ValidationOff& operator=(const ValidationOff&) = delete;

private:
    Writer& m_Writer;
    bool m_Saved;
};

// Children are visited in order (written, destroyed), each a few ahead fetched into the cache,
// since a large tree's nodes are mostly out of it by the time they are visited again.
constexpr size_t PREFETCH_DISTANCE = 4;

// Before visiting child i of count: at the first, the first few are fetched; then each one
// PREFETCH_DISTANCE ahead.
template <typename Child>
void FetchAhead(size_t i, size_t count, const Child& child)
{
    if (i == 0)
    {
        for (size_t j = 0; j < PREFETCH_DISTANCE && j < count; ++j)
            __builtin_prefetch(child(j));
    }
    if (i + PREFETCH_DISTANCE < count)
        __builtin_prefetch(child(i + PREFETCH_DISTANCE));
}

// The room of the writing buffer kept from one text to the next.
constexpr size_t KEPT_BUFFER_ROOM = 4 << 20;

// The next token inside a value; the reader itself fails on a text that ends there, this covers a
// reader closed by its owner.
void NextToken(Reader& reader)
{
    if (!reader.Read())
        throw Exception(Messages::NotProperJsonText);
}

// The hash of a member name for the index: eight bytes at a time, multiplied and folded so that
// the low bits, which pick the slot, depend on every byte.
uint32_t KeyHash(std::string_view key)
{
    using namespace ByteScan;
    constexpr uint64_t MULTIPLIER = 0xFF51AFD7ED558CCDull;
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    const char* p = key.data();
    size_t left = key.size();
    for (; left >= 8; p += 8, left -= 8)
    {
        hash = (hash ^ Load(p)) * MULTIPLIER;
        hash ^= hash >> 29;
    }
    if (left != 0)
        hash = (hash ^ LoadPartial(p, left)) * MULTIPLIER;
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

} // namespace

std::string Data::Pair::ToString() const
{
    return "[" + Key + "," + (Value ? Value->ToString() : std::string()) + "]";
}

Data::Data(std::string value) : m_JsonType(EType::String)
{
    new (&m_Value.String) std::string(std::move(value));
}
Data::Data(const char* value)
{
    if (value != nullptr)
    {
        new (&m_Value.String) std::string(value);
        m_JsonType = EType::String;
    }
}
Data::Data(Members&& members) : m_JsonType(EType::Object)
{
    new (&m_Value.Object) ObjectStore{std::move(members), nullptr};
}
Data::Data(Elements&& elements) : m_JsonType(EType::Array)
{
    new (&m_Value.Array) Elements(std::move(elements));
}
Data::Data(std::string_view text) : m_JsonType(EType::String)
{
    new (&m_Value.String) std::string(text);
}

// A moved-from value keeps its kind with its value moved out, as a member-wise move leaves it.
Data::Data(Data&& other) noexcept
{
    MoveFrom(other);
}

Data& Data::operator=(Data&& other) noexcept
{
    if (&other != this)
    {
        Destroy();
        MoveFrom(other);
    }
    return *this;
}

static_assert(sizeof(Data) <= NodePool::BLOCK_SIZE);

void Data::Destroy()
{
    switch (m_JsonType)
    {
    case EType::String:
        m_Value.String.~basic_string();
        break;
    case EType::Object:
    {
        Members& members = m_Value.Object.Ordered;
        for (size_t i = 0; i < members.size(); ++i)
        {
            FetchAhead(i, members.size(), [&members](size_t j) { return members[j].Value.get(); });
            members[i].Value.reset();
        }
        m_Value.Object.~ObjectStore();
        break;
    }
    case EType::Array:
    {
        Elements& elements = m_Value.Array;
        for (size_t i = 0; i < elements.size(); ++i)
        {
            FetchAhead(i, elements.size(), [&elements](size_t j) { return elements[j].get(); });
            elements[i].reset();
        }
        m_Value.Array.~Elements();
        break;
    }
    default:
        break;
    }
    m_JsonType = EType::None;
}

void Data::MoveFrom(Data& other)
{
    switch (other.m_JsonType)
    {
    case EType::String:
        new (&m_Value.String) std::string(std::move(other.m_Value.String));
        break;
    case EType::Object:
        new (&m_Value.Object) ObjectStore(std::move(other.m_Value.Object));
        break;
    case EType::Array:
        new (&m_Value.Array) Elements(std::move(other.m_Value.Array));
        break;
    case EType::Bool:
        m_Value.Bool = other.m_Value.Bool;
        break;
    case EType::Int:
        m_Value.Int = other.m_Value.Int;
        break;
    case EType::Long:
        m_Value.Long = other.m_Value.Long;
        break;
    case EType::ULong:
        m_Value.ULong = other.m_Value.ULong;
        break;
    case EType::Double:
        m_Value.Double = other.m_Value.Double;
        break;
    case EType::None:
        break;
    }
    m_JsonType = other.m_JsonType;
    m_Json = std::move(other.m_Json);
    m_JsonPretty = other.m_JsonPretty;
}

const std::string& Data::AsString() const
{
    static const std::string EMPTY;
    return m_JsonType == EType::String ? m_Value.String : EMPTY;
}

Data Data::Object()
{
    return Data(Members());
}

Data Data::Array()
{
    return Data(Elements());
}

std::unique_ptr<Data> Data::Clone() const
{
    switch (m_JsonType)
    {
    case EType::String:
        return std::make_unique<Data>(m_Value.String);
    case EType::Object:
    {
        Members members;
        members.reserve(m_Value.Object.Ordered.size());
        for (const Pair& member : m_Value.Object.Ordered)
            members.push_back(Pair{member.Key, member.Value ? member.Value->Clone() : nullptr});
        auto copy = std::unique_ptr<Data>(new Data(std::move(members)));
        if (m_Value.Object.Index != nullptr)
            copy->BuildIndex();
        return copy;
    }
    case EType::Array:
    {
        Elements elements;
        elements.reserve(m_Value.Array.size());
        for (const std::unique_ptr<Data>& element : m_Value.Array)
            elements.push_back(element ? element->Clone() : nullptr);
        return std::unique_ptr<Data>(new Data(std::move(elements)));
    }
    case EType::Bool:
        return std::make_unique<Data>(m_Value.Bool);
    case EType::Int:
        return std::make_unique<Data>(m_Value.Int);
    case EType::Long:
        return std::make_unique<Data>(m_Value.Long);
    case EType::ULong:
        return std::make_unique<Data>(m_Value.ULong);
    case EType::Double:
        return std::make_unique<Data>(m_Value.Double);
    case EType::None:
        break;
    }
    return std::make_unique<Data>();
}

// ---- containers ---------------------------------------------------------------------------------

Data::Members& Data::EnsureMembers()
{
    if (m_JsonType == EType::None)
    {
        new (&m_Value.Object) ObjectStore();
        m_JsonType = EType::Object;
    }
    else if (m_JsonType != EType::Object)
        throw Exception(Messages::NotInitializedAsObject);
    return m_Value.Object.Ordered;
}

const Data::Members& Data::EnsureObject()
{
    return EnsureMembers();
}

Data::Elements& Data::EnsureArray()
{
    if (m_JsonType == EType::None)
    {
        new (&m_Value.Array) Elements();
        m_JsonType = EType::Array;
    }
    else if (m_JsonType != EType::Array)
        throw Exception(Messages::NotInitializedAsArray);
    return m_Value.Array;
}

size_t Data::MemberPosition(std::string_view key) const
{
    if (m_JsonType != EType::Object)
        return 0;
    const Members& members = m_Value.Object.Ordered;
    if (const uint32_t* index = m_Value.Object.Index.get())
    {
        const uint32_t mask = index[0];
        for (uint32_t slot = KeyHash(key) & mask;; slot = (slot + 1) & mask)
        {
            const uint32_t taken = index[1 + slot];
            if (taken == 0)
                return members.size();
            if (members[taken - 1].Key == key)
                return taken - 1;
        }
    }
    size_t position = 0;
    while (position < members.size() && members[position].Key != key)
        ++position;
    return position;
}

bool Data::IndexMember(size_t position)
{
    ObjectStore& object = m_Value.Object;
    // At most half the slots taken.
    if (object.Index == nullptr || 2 * (position + 1) > size_t(object.Index[0]) + 1)
    {
        const size_t slots = std::bit_ceil(std::max<size_t>(4 * (position + 1), 32));
        object.Index = std::make_unique<uint32_t[]>(1 + slots);
        object.Index[0] = static_cast<uint32_t>(slots - 1);
        for (size_t i = 0; i < position; ++i)
            IndexMember(i);
    }
    uint32_t* index = object.Index.get();
    const uint32_t mask = index[0];
    const std::string& key = object.Ordered[position].Key;
    for (uint32_t slot = KeyHash(key) & mask;; slot = (slot + 1) & mask)
    {
        uint32_t& taken = index[1 + slot];
        if (taken == 0)
        {
            taken = static_cast<uint32_t>(position + 1);
            return true;
        }
        if (object.Ordered[taken - 1].Key == key)
            return false;
    }
}

bool Data::BuildIndex()
{
    ObjectStore& object = m_Value.Object;
    for (size_t i = 0; i < object.Ordered.size(); ++i)
    {
        if (!IndexMember(i))
        {
            object.Index.reset();
            return false;
        }
    }
    return true;
}

Data& Data::Set(std::string key, std::unique_ptr<Data> value)
{
    Members& members = EnsureMembers();
    const size_t position = MemberPosition(key);
    if (position < members.size())
    {
        members[position].Value = std::move(value);
        return *this;
    }
    members.push_back(Pair{std::move(key), std::move(value)});
    if (m_Value.Object.Index != nullptr)
        IndexMember(position);
    else if (members.size() > INDEX_THRESHOLD)
        BuildIndex();
    return *this;
}

const Data::Members& Data::ObjectMembers() const
{
    static const Members NONE;
    return m_JsonType == EType::Object ? m_Value.Object.Ordered : NONE;
}

const Data::Elements& Data::ArrayElements() const
{
    static const Elements NONE;
    return m_JsonType == EType::Array ? m_Value.Array : NONE;
}

size_t Data::Count() const
{
    if (m_JsonType == EType::Object)
        return m_Value.Object.Ordered.size();
    return m_JsonType == EType::Array ? m_Value.Array.size() : 0;
}

Data* Data::Find(std::string_view key)
{
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

bool Data::Remove(std::string_view key)
{
    const size_t position = MemberPosition(key);
    if (m_JsonType != EType::Object || position == m_Value.Object.Ordered.size())
        return false;
    ObjectStore& object = m_Value.Object;
    object.Ordered.erase(object.Ordered.begin() + static_cast<std::ptrdiff_t>(position));
    // The positions behind it moved: the index is made again (or left out once the object is small).
    object.Index.reset();
    if (object.Ordered.size() > INDEX_THRESHOLD)
        BuildIndex();
    return true;
}

const Data* Data::Find(std::string_view key) const
{
    const size_t position = MemberPosition(key);
    return m_JsonType == EType::Object && position < m_Value.Object.Ordered.size()
               ? m_Value.Object.Ordered[position].Value.get()
               : nullptr;
}

// ---- equality -----------------------------------------------------------------------------------

bool Data::SameValue(const Data* a, const Data* b)
{
    if (a == nullptr)
        return b == nullptr || b->m_JsonType == EType::None;
    return a->Equals(b);
}

bool Data::Equals(const Data* x) const
{
    if (x == nullptr)
        return m_JsonType == EType::None;
    if (x == this)
        return true;
    if (x->m_JsonType != m_JsonType)
        return false;
    switch (m_JsonType)
    {
    case EType::None:
        return true;
    case EType::Bool:
        return m_Value.Bool == x->m_Value.Bool;
    case EType::Int:
        return m_Value.Int == x->m_Value.Int;
    case EType::Long:
        return m_Value.Long == x->m_Value.Long;
    case EType::ULong:
        return m_Value.ULong == x->m_Value.ULong;
    case EType::Double:
        return m_Value.Double == x->m_Value.Double ||
               (std::isnan(m_Value.Double) && std::isnan(x->m_Value.Double));
    case EType::String:
        return m_Value.String == x->m_Value.String;
    case EType::Object:
    {
        const Members& mine = m_Value.Object.Ordered;
        const Members& theirs = x->m_Value.Object.Ordered;
        if (mine.size() != theirs.size())
            return false;
        for (const Pair& member : mine)
        {
            const size_t position = x->MemberPosition(member.Key);
            if (position == theirs.size() || !SameValue(member.Value.get(), theirs[position].Value.get()))
                return false;
        }
        return true;
    }
    case EType::Array:
    {
        const Elements& mine = m_Value.Array;
        const Elements& theirs = x->m_Value.Array;
        if (mine.size() != theirs.size())
            return false;
        for (size_t i = 0; i < mine.size(); ++i)
        {
            if (!SameValue(mine[i].get(), theirs[i].get()))
                return false;
        }
        return true;
    }
    }
    return false;
}

// ---- writing ------------------------------------------------------------------------------------

const std::string& Data::ToJson(bool prettyPrint, bool regenerate) const
{
    if (m_Json && !regenerate && prettyPrint == m_JsonPretty)
        return *m_Json;
    // The text is written into a buffer that the thread keeps for the next text, so that a large
    // text is not copied at every growth, and then into the cache, which keeps its room too.
    thread_local TextBuffer buffer(512);
    buffer.Clear();
    if (prettyPrint)
    {
        Writer writer(&buffer);
        writer.SetPrettyPrint(true);
        writer.SetValidate(false);
        WriteJson(this, writer);
    }
    else
    {
        thread_local std::string scratch;
        WriteCompact(this, buffer, scratch);
    }
    if (m_Json)
        m_Json->assign(buffer.View());
    else
        m_Json = std::make_unique<std::string>(buffer.View());
    m_JsonPretty = prettyPrint;
    if (buffer.Capacity() > KEPT_BUFFER_ROOM)
        buffer.Release();
    return *m_Json;
}

std::string Data::ToJson() const
{
    return ToJson(false, false);
}

void Data::ToJson(Writer& writer) const
{
    ValidationOff validationOff(writer);
    WriteJson(this, writer);
}

void Data::WriteJson(const Data* obj, Writer& writer)
{
    if (obj == nullptr)
    {
        writer.Write(static_cast<const char*>(nullptr));
        return;
    }
    switch (obj->m_JsonType)
    {
    case EType::None:
        writer.Write(static_cast<const char*>(nullptr));
        return;
    case EType::Bool:
        writer.Write(obj->m_Value.Bool);
        return;
    case EType::Int:
        writer.Write(obj->m_Value.Int);
        return;
    case EType::Long:
        writer.Write(obj->m_Value.Long);
        return;
    case EType::ULong:
        writer.Write(obj->m_Value.ULong);
        return;
    case EType::Double:
        writer.Write(obj->m_Value.Double);
        return;
    case EType::String:
        writer.Write(std::string_view(obj->m_Value.String));
        return;
    case EType::Object:
    {
        writer.WriteObjectStart();
        const Members& members = obj->m_Value.Object.Ordered;
        for (size_t i = 0; i < members.size(); ++i)
        {
            FetchAhead(i, members.size(), [&members](size_t j) { return members[j].Value.get(); });
            writer.WritePropertyName(members[i].Key);
            WriteJson(members[i].Value.get(), writer);
        }
        writer.WriteObjectEnd();
        return;
    }
    case EType::Array:
    {
        writer.WriteArrayStart();
        const Elements& elements = obj->m_Value.Array;
        for (size_t i = 0; i < elements.size(); ++i)
        {
            FetchAhead(i, elements.size(), [&elements](size_t j) { return elements[j].get(); });
            WriteJson(elements[i].get(), writer);
        }
        writer.WriteArrayEnd();
        return;
    }
    }
    throw Exception(Messages::UnrecognizedType);
}

namespace
{

void Append(TextBuffer& out, char c)
{
    char* cursor = out.Reserve(1);
    *cursor = c;
    out.Commit(cursor + 1);
}

} // namespace

void Data::WriteCompact(const Data* obj, TextBuffer& out, std::string& scratch)
{
    if (obj == nullptr)
    {
        out.Append("null");
        return;
    }
    char* cursor;
    switch (obj->m_JsonType)
    {
    case EType::None:
        out.Append("null");
        return;
    case EType::Bool:
        out.Append(obj->m_Value.Bool ? "true" : "false");
        return;
    case EType::Int:
    case EType::Long:
    {
        cursor = out.Reserve(JsonText::MAX_INTEGER_LENGTH);
        const int64_t value = obj->m_JsonType == EType::Int ? obj->m_Value.Int : obj->m_Value.Long;
        out.Commit(std::to_chars(cursor, cursor + JsonText::MAX_INTEGER_LENGTH, value).ptr);
        return;
    }
    case EType::ULong:
        cursor = out.Reserve(JsonText::MAX_INTEGER_LENGTH);
        out.Commit(std::to_chars(cursor, cursor + JsonText::MAX_INTEGER_LENGTH, obj->m_Value.ULong).ptr);
        return;
    case EType::Double:
    {
        const double writable = JsonText::Writable(obj->m_Value.Double, false);
        cursor = out.Reserve(JsonText::FLOATING_ROOM);
        out.Commit(JsonText::PutFloating(cursor, writable, false, scratch));
        return;
    }
    case EType::String:
        cursor = out.Reserve(JsonText::QuotedRoom(obj->m_Value.String.size()));
        out.Commit(JsonText::PutQuoted(cursor, obj->m_Value.String));
        return;
    case EType::Object:
    {
        Append(out, '{');
        const Members& members = obj->m_Value.Object.Ordered;
        for (size_t i = 0; i < members.size(); ++i)
        {
            FetchAhead(i, members.size(), [&members](size_t j) { return members[j].Value.get(); });
            cursor = out.Reserve(JsonText::QuotedRoom(members[i].Key.size()) + 2);
            if (i > 0)
                *cursor++ = ',';
            cursor = JsonText::PutQuoted(cursor, members[i].Key);
            *cursor++ = ':';
            out.Commit(cursor);
            WriteCompact(members[i].Value.get(), out, scratch);
        }
        Append(out, '}');
        return;
    }
    case EType::Array:
    {
        Append(out, '[');
        const Elements& elements = obj->m_Value.Array;
        for (size_t i = 0; i < elements.size(); ++i)
        {
            FetchAhead(i, elements.size(), [&elements](size_t j) { return elements[j].get(); });
            if (i > 0)
                Append(out, ',');
            WriteCompact(elements[i].get(), out, scratch);
        }
        Append(out, ']');
        return;
    }
    }
    throw Exception(Messages::UnrecognizedType);
}

std::string Data::ToString() const
{
    return "Ostrel.Shared.Json.Data";
}

// ---- reading ------------------------------------------------------------------------------------

// Most texts are read straight into the tree; the token reader takes over for whatever the direct
// reading leaves to it (an error, trailing text, ...) and gives the very same result or error.
std::unique_ptr<Data> Data::FromJson(std::string_view json)
{
    std::unique_ptr<Data> tree;
    if (TreeParser::Parse(json, tree))
        return tree;
    Reader reader(json);
    if (!reader.Read())
        return nullptr;
    return Read(reader);
}

std::unique_ptr<Data> Data::Read(Reader& reader)
{
    const Reader::TokenValue& value = reader.Value();
    switch (reader.Token())
    {
    case Reader::EToken::ObjectStart:
        return ReadObject(reader);
    case Reader::EToken::ArrayStart:
        return ReadArray(reader);
    case Reader::EToken::Bool:
        return std::make_unique<Data>(std::get<bool>(value));
    case Reader::EToken::Int:
        return std::make_unique<Data>(std::get<int32_t>(value));
    case Reader::EToken::Long:
        return std::make_unique<Data>(std::get<int64_t>(value));
    case Reader::EToken::ULong:
        return std::make_unique<Data>(std::get<uint64_t>(value));
    case Reader::EToken::Double:
        return std::make_unique<Data>(std::get<double>(value));
    case Reader::EToken::String:
        return std::make_unique<Data>(std::string(std::get<std::string_view>(value)));
    case Reader::EToken::Null:
        return std::make_unique<Data>();
    default:
        throw Exception(Messages::NotProperJsonText);
    }
}

std::unique_ptr<Data> Data::ReadObject(Reader& reader)
{
    auto object = std::make_unique<Data>();
    object->EnsureObject();
    for (NextToken(reader); reader.Token() == Reader::EToken::PropertyName; NextToken(reader))
    {
        std::string key(std::get<std::string_view>(reader.Value()));
        NextToken(reader);
        object->Set(std::move(key), Read(reader));
    }
    return object;
}

std::unique_ptr<Data> Data::ReadArray(Reader& reader)
{
    auto array = std::make_unique<Data>();
    Elements& elements = array->EnsureArray();
    for (NextToken(reader); reader.Token() != Reader::EToken::ArrayEnd; NextToken(reader))
        elements.push_back(Read(reader));
    return array;
}

} // namespace Ostrel::Shared::Json
