#include "Shared/Json/Data.h"

#include "Shared/Json/Exception.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/Writer.h"

#include <cmath>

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

// The next token inside a value; the reader itself fails on a text that ends there, this covers a
// reader closed by its owner.
void NextToken(Reader& reader)
{
    if (!reader.Read())
        throw Exception(Messages::NotProperJsonText);
}

} // namespace

std::string Data::Pair::ToString() const
{
    return "[" + Key + "," + (Value ? Value->ToString() : std::string()) + "]";
}

Data::Data(bool value) : m_JsonType(EType::Bool), m_Bool(value) {}
Data::Data(int32_t value) : m_JsonType(EType::Int), m_Int(value) {}
Data::Data(int64_t value) : m_JsonType(EType::Long), m_Long(value) {}
Data::Data(uint64_t value) : m_JsonType(EType::ULong), m_ULong(value) {}
Data::Data(double value) : m_JsonType(EType::Double), m_Double(value) {}
Data::Data(std::string value) : m_JsonType(EType::String), m_String(std::move(value)) {}
Data::Data(const char* value)
{
    if (value != nullptr)
        *this = Data(std::string(value));
}

// ---- containers ---------------------------------------------------------------------------------

Data::Members& Data::EnsureMembers()
{
    if (m_JsonType == EType::None)
        m_JsonType = EType::Object;
    else if (m_JsonType != EType::Object)
        throw Exception(Messages::NotInitializedAsObject);
    return m_Ordered;
}

const Data::Members& Data::EnsureObject()
{
    return EnsureMembers();
}

Data::Elements& Data::EnsureArray()
{
    if (m_JsonType == EType::None)
        m_JsonType = EType::Array;
    else if (m_JsonType != EType::Array)
        throw Exception(Messages::NotInitializedAsArray);
    return m_Array;
}

size_t Data::MemberPosition(std::string_view key) const
{
    if (m_Object)
    {
        const auto found = m_Object->find(key);
        return found == m_Object->end() ? m_Ordered.size() : found->second;
    }
    size_t position = 0;
    while (position < m_Ordered.size() && m_Ordered[position].Key != key)
        ++position;
    return position;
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
    if (m_Object)
        m_Object->emplace(key, position);
    members.push_back(Pair{std::move(key), std::move(value)});
    if (!m_Object && members.size() > INDEX_THRESHOLD)
    {
        m_Object = std::make_unique<Index>();
        for (size_t i = 0; i < members.size(); ++i)
            m_Object->emplace(members[i].Key, i);
    }
    return *this;
}

const Data* Data::Find(std::string_view key) const
{
    const size_t position = MemberPosition(key);
    return position < m_Ordered.size() ? m_Ordered[position].Value.get() : nullptr;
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
        return m_Bool == x->m_Bool;
    case EType::Int:
        return m_Int == x->m_Int;
    case EType::Long:
        return m_Long == x->m_Long;
    case EType::ULong:
        return m_ULong == x->m_ULong;
    case EType::Double:
        return m_Double == x->m_Double || (std::isnan(m_Double) && std::isnan(x->m_Double));
    case EType::String:
        return m_String == x->m_String;
    case EType::Object:
        if (m_Ordered.size() != x->m_Ordered.size())
            return false;
        for (const Pair& member : m_Ordered)
        {
            const size_t position = x->MemberPosition(member.Key);
            if (position == x->m_Ordered.size() ||
                !SameValue(member.Value.get(), x->m_Ordered[position].Value.get()))
                return false;
        }
        return true;
    case EType::Array:
        if (m_Array.size() != x->m_Array.size())
            return false;
        for (size_t i = 0; i < m_Array.size(); ++i)
        {
            if (!SameValue(m_Array[i].get(), x->m_Array[i].get()))
                return false;
        }
        return true;
    }
    return false;
}

// ---- writing ------------------------------------------------------------------------------------

const std::string& Data::ToJson(bool prettyPrint, bool regenerate) const
{
    if (m_Json && !regenerate && prettyPrint == m_JsonPretty)
        return *m_Json;
    Writer writer(512);
    writer.SetPrettyPrint(prettyPrint);
    writer.SetValidate(false);
    WriteJson(this, writer);
    m_Json = std::make_unique<std::string>(writer.ToString());
    m_JsonPretty = prettyPrint;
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
        writer.Write(obj->m_Bool);
        return;
    case EType::Int:
        writer.Write(obj->m_Int);
        return;
    case EType::Long:
        writer.Write(obj->m_Long);
        return;
    case EType::ULong:
        writer.Write(obj->m_ULong);
        return;
    case EType::Double:
        writer.Write(obj->m_Double);
        return;
    case EType::String:
        writer.Write(std::string_view(obj->m_String));
        return;
    case EType::Object:
        writer.WriteObjectStart();
        for (const Pair& member : obj->m_Ordered)
        {
            writer.WritePropertyName(member.Key);
            WriteJson(member.Value.get(), writer);
        }
        writer.WriteObjectEnd();
        return;
    case EType::Array:
        writer.WriteArrayStart();
        for (const auto& element : obj->m_Array)
            WriteJson(element.get(), writer);
        writer.WriteArrayEnd();
        return;
    }
    throw Exception(Messages::UnrecognizedType);
}

std::string Data::ToString() const
{
    return "Ostrel.Shared.Json.Data";
}

// ---- reading ------------------------------------------------------------------------------------

std::unique_ptr<Data> Data::FromJson(std::string_view json)
{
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
