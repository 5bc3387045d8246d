#pragma once

#include "Shared/Json/Attributes.h"
#include "Shared/TypeDescriptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Shared::Json
{

class ICustomSerialization;
class TypeDescription;
class TypeRegistry;
template <typename T>
class TypeBuilder;

// A non-owning reference to a callable, for callbacks that never outlive the call they are passed
// to. Costs one indirect call and never allocates.
template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)>
{
public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& function) // NOLINT: converts from any callable, as std::function does
        : m_Object(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          m_Call(
              [](void* object, Args... args) -> R {
                  return std::invoke(*static_cast<std::remove_reference_t<F>*>(object),
                                     std::forward<Args>(args)...);
              })
    {
    }

    R operator()(Args... args) const { return m_Call(m_Object, std::forward<Args>(args)...); }

private:
    void* m_Object;
    R (*m_Call)(void*, Args...);
};

// What a described type is, as far as the mapper is concerned.
enum class TypeKind : uint8_t
{
    Undescribed, // a class whose description has not been given (yet)
    Primitive,   // numbers, booleans, characters, decimals, dates, time spans and strings
    Enum,
    Object,     // a record written member by member
    List,       // std::vector: lists and arrays
    Dictionary, // OrderedMap: entries in insertion order
    Pointer,    // std::unique_ptr / std::shared_ptr: a reference that may be absent
    Optional,   // std::optional: a value that may be absent
    Data,       // the JSON value tree, which writes its own text
};

// The built-in value types, by the names the written type names and messages use.
enum class PrimitiveType : uint8_t
{
    None,
    Bool,     // bool, System.Boolean
    SByte,    // int8_t
    Byte,     // uint8_t
    Int16,    // int16_t
    UInt16,   // uint16_t
    Int32,    // int32_t
    UInt32,   // uint32_t
    Int64,    // int64_t
    UInt64,   // uint64_t
    Single,   // float
    Double,   // double
    Decimal,  // Ostrel::Decimal
    Char,     // char16_t: one UTF-16 unit
    String,   // std::string
    DateTime, // Shared::DateTime
    TimeSpan, // Shared::TimeSpan
    Count,
};

// One field or property of a described type, with the facts that decide whether the mapper writes
// and reads it.
struct MemberDescription
{
    std::string Name; // as declared
    const TypeDescription* Type = nullptr;
    bool IsField = true;

    // Properties: a getter (public or not) and a setter (public or not).
    bool HasGetter = false;
    bool GetterIsPublic = true;
    bool HasSetter = false;
    bool SetterIsPublic = true;

    // Fields.
    bool IsStatic = false;
    bool IsReadOnly = false;
    bool IsPublic = true;
    bool IsNotSerialized = false; // the system-wide "not serialised" flag of a field

    // Attributes.
    bool SerializeField = false; // the engine's mark that asks for a non-public member to be saved
    bool HasNonSerialized = false;
    std::optional<SerializedAs> SerializedAsAttribute;

    // Access, through a pointer to the object's subobject of the declaring level. A field gives
    // its address (FieldAddress reads the member pointer kept in FieldPointer); a property hands
    // its getter's value to use (GetValue), and lets fill put a new value into a default temporary
    // that is then given to its setter (SetValue).
    void* (*FieldAddress)(const MemberDescription& member, const void* object) = nullptr;
    alignas(std::max_align_t) std::array<unsigned char, 16> FieldPointer{};
    std::function<void(const void* object, FunctionRef<void(const void* value)> use)> GetValue;
    std::function<void(void* object, FunctionRef<void(void* value)> fill)> SetValue;

    // The name the member is written and read under.
    const std::string& JsonName() const { return SerializedAsAttribute ? SerializedAsAttribute->Name : Name; }

    // A property: a public getter, no NonSerialized, and a setter that is public or marked with the
    // serialise-field mark. A field: an instance field, not read-only, not flagged not-serialised,
    // no NonSerialized, public or marked with the serialise-field mark.
    bool IsAccepted() const;
};

// The description of one C++ type: its name as "$Type" writes it, its kind, its base and members,
// and the operations the mapper needs to create, fill and walk its values without knowing the type
// at compile time. Made and owned by the TypeRegistry; never changes once complete, and never
// moves, so descriptions can point at each other.
class TypeDescription
{
public:
    // Functions made per type by TypeBuilder; a function a kind does not use stays null.
    struct Operations
    {
        // A new default value on the heap (null when abstract or without a default constructor).
        void* (*Create)() = nullptr;
        void (*Destroy)(void* object) = nullptr;
        // Resets a value to its default.
        void (*AssignDefault)(void* object) = nullptr;
        // The direct base subobject of an object.
        void* (*ToBase)(void* object) = nullptr;
        // Polymorphic classes: the runtime type and the address of the most-derived object.
        const std::type_info* (*DynamicType)(const void* object) = nullptr;
        const void* (*MostDerived)(const void* object) = nullptr;
        const ICustomSerialization* (*AsCustomSerialization)(const void* object) = nullptr;
        // Enumerations: the value as a 64-bit number (unsigned types zero-extended).
        int64_t (*GetEnum)(const void* value) = nullptr;
        void (*SetEnum)(void* value, int64_t number) = nullptr;
        // Lists and dictionaries.
        void (*Clear)(void* container) = nullptr;
        void (*ForEachElement)(const void* list, FunctionRef<void(const void* element)> use) = nullptr;
        void (*AppendElement)(void* list, FunctionRef<void(void* element)> fill) = nullptr;
        void (*ForEachEntry)(const void* map,
                             FunctionRef<void(const void* key, const void* value)> use) = nullptr;
        // Adds or replaces an entry: fillKey fills a default key first, then fillValue a default value.
        void (*SetEntry)(void* map, FunctionRef<void(void* key)> fillKey,
                         FunctionRef<void(void* value)> fillValue) = nullptr;
        // Pointers and optionals: the value held (null when absent); Reset empties the holder, or,
        // for a pointer, takes ownership of object (of the element type); Emplace puts a default
        // value in an optional and returns it.
        const void* (*Pointee)(const void* holder) = nullptr;
        void (*Reset)(void* holder, void* object) = nullptr;
        void* (*Emplace)(void* holder) = nullptr;
    };

    struct EnumMember
    {
        std::string Name;
        int64_t Value;
    };

    // A conversion from a value of Source (strings given as std::string_view) into a target value.
    struct Conversion
    {
        const TypeDescription* Source;
        void (*Convert)(const void* source, void* target);
    };

    // A member as written and read: its description and the level of the base chain that declares
    // it (0 for the type itself).
    struct ExportMember
    {
        const MemberDescription* Member;
        uint32_t Level;
    };

    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    const std::type_info& CppType() const { return *m_CppType; }
    // Dense number of the description, in creation order.
    uint32_t Id() const { return m_Id; }
    // "Namespace.Name", nested types joined with '+' ("Ostrel.Game.Town", "Outer+Inner").
    const std::string& FullName() const { return m_FullName; }
    // The name without its namespace and enclosing types.
    std::string_view Name() const;

    TypeKind Kind() const { return m_Kind; }
    PrimitiveType Primitive() const { return m_Primitive; }
    bool IsComplete() const { return m_State == EState::Complete; }
    bool IsValueType() const { return m_IsValueType; }
    bool IsAbstract() const { return m_IsAbstract; }
    // An engine base type: its members are not the record's, and the base chain ends with it.
    bool IsEngineBase() const { return m_IsEngineBase; }
    // A JSON null reads as the default value (reference kinds, and value types that ask for it).
    bool AcceptsNull() const { return !m_IsValueType || m_NullAsDefault; }
    // Abstract, or derived from an abstract type below the root: values carry "$Type".
    bool IsPolymorphic() const { return m_IsPolymorphic; }
    // Found by its full name when "$Type" is read.
    bool IsRegisteredByName() const { return m_RegisteredByName; }

    const TypeDescription* Base() const { return m_Base; }
    // The element type of a list, pointer or optional; the value type of a dictionary.
    const TypeDescription* Element() const { return m_Element; }
    // The key type of a dictionary.
    const TypeDescription* Key() const { return m_Key; }

    // This type's own members, in declaration order.
    const std::vector<MemberDescription>& Properties() const { return m_Properties; }
    const std::vector<MemberDescription>& Fields() const { return m_Fields; }
    // The members written and read: own properties, base properties, own fields, base fields,
    // accepted ones only.
    const std::vector<ExportMember>& ExportMembers() const { return m_ExportMembers; }
    // The member read under jsonName, or null. hint is the position expected next; it speeds up
    // reading members in the order they were written.
    const ExportMember* FindMember(std::string_view jsonName, size_t& hint) const;
    // The type, its base, the base's base ... (the member levels come first).
    const std::vector<const TypeDescription*>& Chain() const { return m_Chain; }
    // How many levels of Chain declare members (the chain stops contributing at an engine base).
    uint32_t MemberLevels() const { return m_MemberLevels; }
    // This type or one of its bases is other.
    bool IsAssignableTo(const TypeDescription& other) const;

    const std::vector<EnumMember>& EnumMembers() const { return m_EnumMembers; }
    // The enumeration's underlying type is 32-bit unsigned or 64-bit: written as unsigned 64-bit.
    bool EnumIsWide() const { return m_EnumIsWide; }
    const std::vector<Conversion>& ImplicitConversions() const { return m_ImplicitConversions; }
    const Operations& Ops() const { return m_Ops; }

    // What the type information (Unsorted::TypeInfo) reads of the type.
    const Unsorted::TypeDescription& Info() const { return m_Info; }

private:
    friend class TypeRegistry;
    template <typename T>
    friend class TypeBuilder;

    enum class EState : uint8_t
    {
        Placeholder, // nothing described (yet); its operations are there
        Describing,
        Described, // members given, waiting for the derived facts
        Complete,
    };

    using Prepare = void (*)(TypeDescription&);

    // prepare sets the facts known from the C++ type alone.
    TypeDescription(const std::type_info& type, uint32_t id, Prepare prepare)
        : m_CppType(&type), m_Id(id), m_Prepare(prepare)
    {
        m_Prepare(*this);
    }

    // Forgets what a failed description gave.
    void ResetToPlaceholder();
    // Computes the facts that need the bases and elements (names, chain, member lists, polymorphism).
    void Finish();
    void FinishObject();
    void FinishContainerName();

    const std::type_info* m_CppType;
    uint32_t m_Id;
    Prepare m_Prepare;
    EState m_State = EState::Placeholder;
    std::string m_FullName;
    TypeKind m_Kind = TypeKind::Undescribed;
    PrimitiveType m_Primitive = PrimitiveType::None;
    bool m_IsValueType = false;
    bool m_IsAbstract = false;
    bool m_IsEngineBase = false;
    bool m_NullAsDefault = false;
    bool m_IsPolymorphic = false;
    bool m_RegisteredByName = false;
    bool m_EnumIsWide = false;
    const TypeDescription* m_Base = nullptr;
    const TypeDescription* m_Element = nullptr;
    const TypeDescription* m_Key = nullptr;
    std::vector<MemberDescription> m_Properties;
    std::vector<MemberDescription> m_Fields;
    std::vector<ExportMember> m_ExportMembers;
    std::unordered_map<std::string_view, size_t> m_ReadMembers; // JSON name -> position in m_ExportMembers
    std::vector<const TypeDescription*> m_Chain;
    uint32_t m_MemberLevels = 0;
    std::vector<EnumMember> m_EnumMembers;
    std::vector<Conversion> m_ImplicitConversions;
    Operations m_Ops;
    Unsorted::TypeDescription m_Info;
};

// The subobject of an object at each member level of its type's chain (a base's members are read
// and written through the base subobject).
class ObjectLevels
{
public:
    ObjectLevels(const TypeDescription& type, void* object);
    ObjectLevels(const ObjectLevels&) = delete;
    ObjectLevels& operator=(const ObjectLevels&) = delete;
    void* operator[](uint32_t level) const { return m_Levels[level]; }

private:
    static constexpr size_t INLINE_LEVELS = 8;
    std::array<void*, INLINE_LEVELS> m_Inline{};
    std::vector<void*> m_Heap;
    void** m_Levels;
};

// The readable name of a C++ type ("Engine::Color" as "Engine.Color").
std::string TypeNameOf(const std::type_info& type);

} // namespace Ostrel::Shared::Json
