// The writing half of the mapper: the value rules, in order.
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/ICustomSerialization.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/MapperTables.h"
#include "Shared/Utf8.h"

#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{

namespace
{

using namespace MapperDetail;

// Writes one value and everything below it. Value picks the rule for a type, and the pointer,
// list, dictionary and object rules call Value again for what they hold, so the call stack follows
// the nesting of the document. The writer is borrowed and must outlive this object.
class ValueWriter
{
public:
    explicit ValueWriter(Writer& writer) : m_Writer(writer) {}

    // The order of the tests decides which rule wins. Pointers, optionals, Data, lists,
    // dictionaries and the primitives Exact takes return before the exporter lookup, so an
    // exporter registered for one of them is not used here. Enums, objects and the other
    // primitives look for an exporter first.
    void Value(const TypeDescription& type, const void* value, int32_t depth)
    {
        // The outermost value has depth 0, so a value at exactly MAX_DEPTH is still written and
        // one level more fails. An object that reaches itself through its members ends here
        // instead of recursing without end.
        if (depth > Mapper::MAX_DEPTH)
            throw Exception(Messages::MaxNestingDepth);
        switch (type.Kind())
        {
        case TypeKind::Pointer:
        case TypeKind::Optional:
            Held(type, value, depth);
            return;
        case TypeKind::Data:
            m_Writer.WriteJson(static_cast<const Data*>(value)->ToJson());
            return;
        case TypeKind::Primitive:
            if (Exact(type.Primitive(), value))
                return;
            break;
        case TypeKind::List:
            List(type, value, depth);
            return;
        case TypeKind::Dictionary:
            Dictionary(type, value, depth);
            return;
        default:
            break;
        }
        // The exporter gets the writer itself and must write the complete value, because nothing
        // is added after it returns.
        if (const Mapper::ExporterFunc* exporter = Mapper::GetCustomExporter(type))
        {
            (*exporter)(value, m_Writer);
            return;
        }
        switch (type.Kind())
        {
        case TypeKind::Primitive:
            BuiltIn(type.Primitive(), value);
            return;
        case TypeKind::Enum:
            Enum(type, value);
            return;
        case TypeKind::Object:
            Object(type, value, depth);
            return;
        default:
            ThrowUndescribed(type);
        }
    }

private:
    // A pointer or optional: its value, by the value's own type, or null.
    void Held(const TypeDescription& type, const void* holder, int32_t depth)
    {
        const void* value = type.Ops().Pointee(holder);
        if (value == nullptr)
        {
            // The cast gives the null a pointer type, which selects the overload for C strings.
            m_Writer.Write(static_cast<const char*>(nullptr));
            return;
        }
        // RuntimeType takes value by reference and may move it to the most-derived object. It must
        // therefore finish before value is passed on, which is why the two calls are separate
        // statements.
        const TypeDescription& actual = RuntimeType(*type.Element(), value);
        // The depth stays the same, since a pointer or optional adds no bracket to the text.
        Value(actual, value, depth);
    }

    // Strings, doubles, 32- and 64-bit integers and booleans, before any exporter.
    bool Exact(PrimitiveType primitive, const void* value)
    {
        switch (primitive)
        {
        case PrimitiveType::String:
            m_Writer.Write(std::string_view(*static_cast<const std::string*>(value)));
            return true;
        case PrimitiveType::Double:
            m_Writer.Write(*static_cast<const double*>(value));
            return true;
        case PrimitiveType::Int32:
            m_Writer.Write(*static_cast<const int32_t*>(value));
            return true;
        case PrimitiveType::Int64:
            m_Writer.Write(*static_cast<const int64_t*>(value));
            return true;
        case PrimitiveType::Bool:
            m_Writer.Write(*static_cast<const bool*>(value));
            return true;
        default:
            return false;
        }
    }

    // The built-in exporters.
    void BuiltIn(PrimitiveType primitive, const void* value)
    {
        switch (primitive)
        {
        case PrimitiveType::SByte:
            // The small integer kinds are widened to 32 bits, which holds their full ranges: a
            // byte of 200 stays 200 and a signed byte of -5 stays -5.
            m_Writer.Write(int32_t(*static_cast<const int8_t*>(value)));
            break;
        case PrimitiveType::Byte:
            m_Writer.Write(int32_t(*static_cast<const uint8_t*>(value)));
            break;
        case PrimitiveType::Int16:
            m_Writer.Write(int32_t(*static_cast<const int16_t*>(value)));
            break;
        case PrimitiveType::UInt16:
            m_Writer.Write(int32_t(*static_cast<const uint16_t*>(value)));
            break;
        case PrimitiveType::UInt32:
            // Goes out as 64 bits because the upper half of the range does not fit int32_t:
            // 4000000000 would turn into -294967296.
            m_Writer.Write(uint64_t(*static_cast<const uint32_t*>(value)));
            break;
        case PrimitiveType::UInt64:
            m_Writer.Write(*static_cast<const uint64_t*>(value));
            break;
        case PrimitiveType::Single:
            m_Writer.Write(*static_cast<const float*>(value));
            break;
        case PrimitiveType::Decimal:
            m_Writer.Write(*static_cast<const Decimal*>(value));
            break;
        case PrimitiveType::Char:
        {
            std::string text;
            Utf8::Append(text, *static_cast<const char16_t*>(value));
            m_Writer.Write(std::string_view(text));
            break;
        }
        case PrimitiveType::DateTime:
            // The buffer still holds the last date or time span, so it is emptied before new text
            // is appended.
            m_Scratch.clear();
            static_cast<const DateTime*>(value)->AppendFormatted(m_Scratch);
            m_Writer.Write(std::string_view(m_Scratch));
            break;
        case PrimitiveType::TimeSpan:
            m_Scratch.clear();
            static_cast<const TimeSpan*>(value)->AppendFormatted(m_Scratch);
            m_Writer.Write(std::string_view(m_Scratch));
            break;
        default:
            break;
        }
    }

    // Its number: 64-bit and unsigned 32-bit kinds as an unsigned 64-bit number, others as 32-bit.
    void Enum(const TypeDescription& type, const void* value)
    {
        // The number arrives as a signed 64-bit value whatever the enum's own size. A wide -1 is
        // written as 18446744073709551615, which the reading half casts back to -1, while a narrow
        // -1 is written as -1.
        const int64_t number = type.Ops().GetEnum(value);
        if (type.EnumIsWide())
            m_Writer.Write(static_cast<uint64_t>(number));
        else
            m_Writer.Write(static_cast<int32_t>(number));
    }

    void List(const TypeDescription& type, const void* list, int32_t depth)
    {
        m_Writer.WriteArrayStart();
        type.Ops().ForEachElement(list,
                                  [&](const void* element) { Value(*type.Element(), element, depth + 1); });
        m_Writer.WriteArrayEnd();
    }

    void Dictionary(const TypeDescription& type, const void* map, int32_t depth)
    {
        // Fetched before the object is opened, so an unsupported key type fails even for an empty
        // dictionary.
        const KeyConverters keys = GetKeyConverters(type);
        std::string text;
        m_Writer.WriteObjectStart();
        type.Ops().ForEachEntry(map,
                                [&](const void* key, const void* value)
                                {
                                    // A missing converter was already refused by GetKeyConverters,
                                    // so null here means that the key is a std::string.
                                    if (keys.ToString == nullptr)
                                        m_Writer.WritePropertyName(*static_cast<const std::string*>(key));
                                    else
                                    {
                                        (*keys.ToString)(key, &text);
                                        m_Writer.WritePropertyName(text);
                                    }
                                    Value(*type.Element(), value, depth + 1);
                                });
        m_Writer.WriteObjectEnd();
    }

    void Object(const TypeDescription& type, const void* object, int32_t depth)
    {
        m_Writer.WriteObjectStart();
        // Null for a type without custom serialization. An object that asks to be skipped still
        // leaves an empty pair of braces, because the start is already written and a value is due
        // at this place.
        const auto asCustom = type.Ops().AsCustomSerialization;
        if (asCustom != nullptr && asCustom(object)->SkipWholeContent())
        {
            m_Writer.WriteObjectEnd();
            return;
        }
        // The type name has to come before the members: ReadPrelude looks for it in the first
        // member and nowhere else.
        if (type.IsPolymorphic())
            TypeName(type, depth + 1);
        // Holds the object's address for each class level, so that a member declared by a base is
        // reached through the base part. The const is cast away because the reading half uses the
        // same helper on objects it changes.
        const ObjectLevels levels(type, const_cast<void*>(object));
        for (const auto& [member, level] : type.ExportMembers())
        {
            m_Writer.WritePropertyName(member->JsonName());
            // A field is written straight from its address. A member without one hands its value
            // to the callback.
            if (member->FieldAddress != nullptr)
                Value(*member->Type, member->FieldAddress(*member, levels[level]), depth + 1);
            else
                member->GetValue(levels[level],
                                 [&](const void* value) { Value(*member->Type, value, depth + 1); });
        }
        m_Writer.WriteObjectEnd();
    }

    void TypeName(const TypeDescription& type, int32_t depth)
    {
        // A name that reading could not resolve would make the text impossible to load.
        if (!type.IsRegisteredByName())
            throw InvalidOperationException("Type " + type.FullName() +
                                            " is written with its type name but not registered by name.");
        // The name counts as a nested value like the members, so a polymorphic object at exactly
        // MAX_DEPTH fails here even if it has no members.
        if (depth > Mapper::MAX_DEPTH)
            throw Exception(Messages::MaxNestingDepth);
        m_Writer.WritePropertyName(Mapper::TYPE_MEMBER);
        m_Writer.Write(std::string_view(type.FullName()));
    }

    Writer& m_Writer;
    std::string m_Scratch; // the text of a date or time span, reused from value to value
};

// True while this thread is writing with the shared writer. Being per thread, it tells a nested
// call apart from another thread's call, which should wait for the lock.
thread_local bool t_Writing = false;

std::string WriteDocument(Writer& writer, const TypeDescription& type, const void* obj, bool prettyPrint)
{
    // The writer may still hold an earlier document, or half of one if an exporter threw, so it is
    // reset at the start and not at the end.
    writer.Reset();
    writer.SetPrettyPrint(prettyPrint);
    const TypeDescription& actual = RuntimeType(type, obj);
    ValueWriter(writer).Value(actual, obj, 0);
    return writer.ToString();
}

} // namespace

std::string Mapper::ToJson(const TypeDescription& type, const void* obj, bool prettyPrint)
{
    // An exporter that writes a document of its own while the shared writer is busy gets a writer
    // of its own.
    if (t_Writing)
    {
        // Locking again on this thread would be undefined for a std::mutex, and the reset would
        // wipe the outer document.
        Writer writer(1024);
        return WriteDocument(writer, type, obj, prettyPrint);
    }
    Tables& tables = GetTables();
    std::lock_guard lock(tables.WriterLock);
    t_Writing = true;
    try
    {
        std::string text = WriteDocument(tables.SharedWriter, type, obj, prettyPrint);
        t_Writing = false;
        return text;
    }
    catch (...)
    {
        // If the flag stayed set, each later call on this thread would build its own writer. The
        // lock is released as the exception leaves the function.
        t_Writing = false;
        throw;
    }
}

} // namespace Ostrel::Shared::Json
