#pragma once

// How a type describes itself to the JSON mapper and the type information.
//
// A record lists its own members, in declaration order, in a static DescribeType; its base
// describes the base's members in its own. Fields and properties are given apart; modifiers after
// a member apply to that member:
//
//     class Dock : public SimUnit
//     {
//     public:
//         int32_t Level = 0;
//         const std::string& Name() const { return m_Name; }
//         void SetName(std::string name) { m_Name = std::move(name); }
//
//         static void DescribeType(Json::TypeBuilder<Dock>& t)
//         {
//             t.Name("Ostrel.Game.Dock").Base<SimUnit>()
//                 .Property("Name", &Dock::Name, &Dock::SetName)
//                 .Field("Level", &Dock::Level)
//                 .Field("m_Cargo", &Dock::m_Cargo).Private().SerializeField().SerializedAs("Cargo");
//         }
//
//     private:
//         std::string m_Name;
//         LargeNumber m_Cargo;
//     };
//
// An enumeration (or a class that cannot hold a static member) is described by a free function
// found by argument-dependent lookup, declared next to the type:
//
//     enum class EStatus { Idle, Busy };
//     inline void DescribeType(Json::TypeBuilder<EStatus>& t)
//     {
//         t.Name("Ostrel.Game.EStatus").Value("Idle", EStatus::Idle).Value("Busy", EStatus::Busy);
//     }
//
// Without Name() the full name is the C++ name with "::" as '.'; give it for every saved type (it
// is what "$Type" holds) and join a nested type to its enclosing one with '+' ("Ns.Outer+Inner").
// Concrete types of a polymorphic family (abstract or with an abstract base) must also be
// registered by name at start-up, TypeRegistry::Instance().Register<Dock>(), so that "$Type" can
// find them. Describing a member name twice along a base chain is refused when the type is
// described.

#include "Shared/DateTime.h"
#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/ICustomSerialization.h"
#include "Shared/Json/TypeDescription.h"
#include "Shared/Json/TypeRegistry.h"
#include "Shared/OrderedMap.h"
#include "Shared/TimeSpan.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Shared::Json
{

namespace Detail
{
template <typename T>
struct VectorTraits : std::false_type
{
};
template <typename E, typename A>
struct VectorTraits<std::vector<E, A>> : std::true_type
{
    using Element = E;
};

template <typename T>
struct MapTraits : std::false_type
{
};
template <typename K, typename V>
struct MapTraits<OrderedMap<K, V>> : std::true_type
{
    using Key = K;
    using Value = V;
};

template <typename T>
struct PointerTraits : std::false_type
{
};
template <typename E>
struct PointerTraits<std::unique_ptr<E>> : std::true_type
{
    using Element = E;
};
template <typename E>
struct PointerTraits<std::shared_ptr<E>> : std::true_type
{
    using Element = E;
};

template <typename T>
struct OptionalTraits : std::false_type
{
};
template <typename E>
struct OptionalTraits<std::optional<E>> : std::true_type
{
    using Element = E;
};

template <typename T>
constexpr PrimitiveType PrimitiveOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Bool;
    else if constexpr (std::is_same_v<T, int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else if constexpr (std::is_same_v<T, Decimal>)
        return PrimitiveType::Decimal;
    else if constexpr (std::is_same_v<T, char16_t>)
        return PrimitiveType::Char;
    else if constexpr (std::is_same_v<T, std::string>)
        return PrimitiveType::String;
    else if constexpr (std::is_same_v<T, DateTime>)
        return PrimitiveType::DateTime;
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return PrimitiveType::TimeSpan;
    else
        return PrimitiveType::None;
}

// The names written for the built-in value types.
const char* PrimitiveName(PrimitiveType type);

template <typename T>
concept HasOwnDescription = requires(TypeBuilder<T>& builder)
{
    T::DescribeType(builder);
};
template <typename T>
concept HasFreeDescription = requires(TypeBuilder<T>& builder)
{
    DescribeType(builder);
};

template <typename T>
constexpr bool IsBuiltIn = PrimitiveOf<T>() != PrimitiveType::None || VectorTraits<T>::value
                           || MapTraits<T>::value || PointerTraits<T>::value || OptionalTraits<T>::value
                           || std::is_same_v<T, Data>;

// A record or enumeration described by its own code.
template <typename T>
constexpr bool IsUserDescribed = !IsBuiltIn<T> && (HasOwnDescription<T> || HasFreeDescription<T>);

// A source value as a converter receives it: strings arrive as std::string_view.
template <typename S>
decltype(auto) SourceValue(const void* value)
{
    if constexpr (std::is_same_v<S, std::string>)
        return std::string(*static_cast<const std::string_view*>(value));
    else if constexpr (std::is_same_v<S, std::string_view>)
        return *static_cast<const std::string_view*>(value);
    else
        return *static_cast<const S*>(value);
}

// The described type standing for a converter's source type (std::string for std::string_view).
template <typename S>
using SourceType = std::conditional_t<std::is_same_v<S, std::string_view>, std::string, S>;
} // namespace Detail

// Fills one type's description; see the top of this file.
template <typename T>
class TypeBuilder
{
public:
    // The full name as "$Type" writes it.
    TypeBuilder& Name(std::string fullName)
    {
        m_Type.m_FullName = std::move(fullName);
        return *this;
    }

    // The direct base, described by its own DescribeType.
    template <typename B>
    TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "B must be a base class of T");
        const TypeDescription& base = TypeRegistry::Instance().Get<B>();
        if (base.m_State == TypeDescription::EState::Placeholder)
            throw InvalidOperationException("The base type " + base.FullName() + " of " + m_Type.FullName() +
                                            " has no description.");
        m_Type.m_Base = &base;
        m_Type.m_Ops.ToBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    // Marks a type abstract that C++ can instantiate (C++ abstract classes are so already).
    TypeBuilder& Abstract()
    {
        static_assert(std::is_polymorphic_v<T>, "an abstract type needs virtual functions");
        m_Type.m_IsAbstract = true;
        return *this;
    }

    // A value type: never polymorphic, and a JSON null is refused ("Can't assign null to ...").
    TypeBuilder& ValueType()
    {
        m_Type.m_IsValueType = true;
        return *this;
    }

    // A value type that reads a JSON null as its default value.
    TypeBuilder& NullAsDefault()
    {
        m_Type.m_NullAsDefault = true;
        return *this;
    }

    // An engine base type: its members are not written, and polymorphism stops at it.
    TypeBuilder& EngineBase()
    {
        m_Type.m_IsEngineBase = true;
        return *this;
    }

    // The type converts implicitly from S; a JSON value of type S that fits no earlier rule is read
    // through T(S).
    template <typename S>
    TypeBuilder& ImplicitFrom()
    {
        m_Type.m_ImplicitConversions.push_back(
            {&TypeRegistry::Instance().Get<Detail::SourceType<S>>(), [](const void* source, void* target)
             { *static_cast<T*>(target) = T(Detail::SourceValue<S>(source)); }});
        return *this;
    }

    // An attribute placed on the class, for the type information.
    TypeBuilder& Attribute(std::shared_ptr<const Unsorted::Attribute> attribute)
    {
        m_Type.m_Info.Attributes.push_back(std::move(attribute));
        return *this;
    }

    // An instance field of T (a const member is read-only).
    template <typename M, typename C>
    requires std::is_same_v<C, T> TypeBuilder& Field(std::string name, M C::*field)
    {
        MemberDescription& member =
            AddMember(std::move(name), true, TypeRegistry::Instance().Get<std::remove_cv_t<M>>());
        member.IsReadOnly = std::is_const_v<M>;
        static_assert(sizeof(field) <= sizeof(member.FieldPointer));
        std::memcpy(member.FieldPointer.data(), &field, sizeof(field));
        member.FieldAddress = [](const MemberDescription& described, const void* object) -> void*
        {
            M T::*pointer;
            std::memcpy(&pointer, described.FieldPointer.data(), sizeof(pointer));
            return const_cast<std::remove_cv_t<M>*>(std::addressof(static_cast<const T*>(object)->*pointer));
        };
        return *this;
    }

    // A static field of T: described, never written or read.
    template <typename M>
    TypeBuilder& Field(std::string name, M*)
    {
        AddMember(std::move(name), true, TypeRegistry::Instance().Get<std::remove_cv_t<M>>()).IsStatic = true;
        return *this;
    }

    // A property with a getter only (never written or read): getter(const T&) gives the value.
    template <typename G>
    TypeBuilder& Property(std::string name, G getter)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<G&, const T&>>;
        MemberDescription& member = AddMember(std::move(name), false, TypeRegistry::Instance().Get<V>());
        member.HasGetter = true;
        member.GetValue = [getter](const void* object, FunctionRef<void(const void*)> use)
        {
            decltype(auto) value = std::invoke(getter, *static_cast<const T*>(object));
            use(std::addressof(value));
        };
        return *this;
    }

    // A property with a getter and a setter(T&, value).
    template <typename G, typename S>
    TypeBuilder& Property(std::string name, G getter, S setter)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<G&, const T&>>;
        static_assert(std::is_invocable_v<S&, T&, V&&>, "the setter must take the getter's value type");
        Property(std::move(name), std::move(getter));
        MemberDescription& member = Last();
        member.HasSetter = true;
        member.SetValue = [setter](void* object, FunctionRef<void(void*)> fill)
        {
            V value{};
            fill(std::addressof(value));
            std::invoke(setter, *static_cast<T*>(object), std::move(value));
        };
        return *this;
    }

    // Modifiers of the member added last.
    // A non-public field, or a property with a non-public getter and setter.
    TypeBuilder& Private()
    {
        MemberDescription& member = Last();
        member.IsPublic = !member.IsField;
        member.GetterIsPublic = member.IsField;
        member.SetterIsPublic = member.IsField;
        return *this;
    }
    TypeBuilder& PrivateGetter() { return PropertyFact(&MemberDescription::GetterIsPublic, false); }
    TypeBuilder& PrivateSetter() { return PropertyFact(&MemberDescription::SetterIsPublic, false); }
    // The engine's mark: a non-public member (or a property's non-public setter) is saved all the same.
    TypeBuilder& SerializeField()
    {
        Last().SerializeField = true;
        return *this;
    }
    // The mapper neither writes nor reads the member.
    TypeBuilder& NonSerialized()
    {
        Last().HasNonSerialized = true;
        return *this;
    }
    // The system-wide "not serialised" flag of a field.
    TypeBuilder& NotSerialized() { return FieldFact(&MemberDescription::IsNotSerialized, true); }
    TypeBuilder& ReadOnly() { return FieldFact(&MemberDescription::IsReadOnly, true); }
    // Written and read under name instead of the member's own name.
    TypeBuilder& SerializedAs(std::string name)
    {
        Last().SerializedAsAttribute = Json::SerializedAs(std::move(name));
        return *this;
    }

    // A member of an enumeration.
    TypeBuilder& Value(std::string name, T value) requires std::is_enum_v<T>
    {
        m_Type.m_EnumMembers.push_back(
            {std::move(name), static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value))});
        return *this;
    }

private:
    friend class TypeRegistry;

    explicit TypeBuilder(TypeDescription& type) : m_Type(type)
    {
        if constexpr (std::is_class_v<T> && !Detail::IsBuiltIn<T>)
            m_Type.m_Kind = TypeKind::Object;
    }

    // Whether Get<T>() can describe T by itself.
    // (An enumeration without one stays a placeholder that reads and writes numbers.)
    static constexpr bool CanDescribe = Detail::IsBuiltIn<T> || Detail::IsUserDescribed<T>;

    // The facts known from the C++ type alone, set when the registry first meets it.
    static void Prepare(TypeDescription& type)
    {
        constexpr PrimitiveType primitive = Detail::PrimitiveOf<T>();
        static_assert(primitive != PrimitiveType::None || std::is_class_v<T> || std::is_enum_v<T>,
                      "this type cannot be mapped to JSON: use an exact-width integer, float, double, "
                      "bool, char16_t or a described type");
        type.m_FullName = primitive != PrimitiveType::None ? Detail::PrimitiveName(primitive)
                          : std::is_same_v<T, Data>        ? "Ostrel.Shared.Json.Data"
                                                           : TypeNameOf(typeid(T));
        type.m_Ops = MakeOperations();
        type.m_IsAbstract = std::is_abstract_v<T>;
        type.m_Primitive = primitive;
        if constexpr (primitive != PrimitiveType::None)
        {
            type.m_Kind = TypeKind::Primitive;
            type.m_IsValueType = primitive != PrimitiveType::String;
        }
        else if constexpr (std::is_enum_v<T>)
        {
            using U = std::underlying_type_t<T>;
            type.m_Kind = TypeKind::Enum;
            type.m_IsValueType = true;
            type.m_EnumIsWide = sizeof(U) == 8 || (sizeof(U) == 4 && std::is_unsigned_v<U>);
        }
        else if constexpr (Detail::VectorTraits<T>::value)
            type.m_Kind = TypeKind::List;
        else if constexpr (Detail::MapTraits<T>::value)
            type.m_Kind = TypeKind::Dictionary;
        else if constexpr (Detail::PointerTraits<T>::value)
            type.m_Kind = TypeKind::Pointer;
        else if constexpr (Detail::OptionalTraits<T>::value)
            type.m_Kind = TypeKind::Optional;
        else if constexpr (std::is_same_v<T, Data>)
            type.m_Kind = TypeKind::Data;
    }

    // The element types of the built-in containers, or the type's own description.
    void DescribeOwn()
    {
        TypeRegistry& registry = TypeRegistry::Instance();
        if constexpr (Detail::VectorTraits<T>::value)
            m_Type.m_Element = &registry.Get<typename Detail::VectorTraits<T>::Element>();
        else if constexpr (Detail::MapTraits<T>::value)
        {
            m_Type.m_Key = &registry.Get<typename Detail::MapTraits<T>::Key>();
            m_Type.m_Element = &registry.Get<typename Detail::MapTraits<T>::Value>();
        }
        else if constexpr (Detail::PointerTraits<T>::value)
            m_Type.m_Element = &registry.Get<typename Detail::PointerTraits<T>::Element>();
        else if constexpr (Detail::OptionalTraits<T>::value)
            m_Type.m_Element = &registry.Get<typename Detail::OptionalTraits<T>::Element>();
        else if constexpr (Detail::IsBuiltIn<T>)
            return;
        else if constexpr (Detail::HasOwnDescription<T>)
            T::DescribeType(*this);
        else if constexpr (Detail::HasFreeDescription<T>)
            DescribeType(*this);
    }

    static TypeDescription::Operations MakeOperations()
    {
        TypeDescription::Operations ops;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        {
            ops.Create = []() -> void* { return new T(); };
            ops.Destroy = [](void* object) { delete static_cast<T*>(object); };
            if constexpr (std::is_move_assignable_v<T>)
                ops.AssignDefault = [](void* object) { *static_cast<T*>(object) = T(); };
        }
        if constexpr (std::is_polymorphic_v<T>)
        {
            ops.DynamicType = [](const void* object) -> const std::type_info*
            { return &typeid(*static_cast<const T*>(object)); };
            ops.MostDerived = [](const void* object) -> const void*
            { return dynamic_cast<const void*>(static_cast<const T*>(object)); };
        }
        if constexpr (std::is_base_of_v<ICustomSerialization, T>)
            ops.AsCustomSerialization = [](const void* object) -> const ICustomSerialization*
            { return static_cast<const T*>(object); };
        if constexpr (std::is_enum_v<T>)
            AddEnumOperations(ops);
        else if constexpr (Detail::VectorTraits<T>::value)
            AddListOperations(ops);
        else if constexpr (Detail::MapTraits<T>::value)
            AddMapOperations(ops);
        else if constexpr (Detail::PointerTraits<T>::value)
            AddPointerOperations(ops);
        else if constexpr (Detail::OptionalTraits<T>::value)
            AddOptionalOperations(ops);
        return ops;
    }

    static void AddEnumOperations(TypeDescription::Operations& ops)
    {
        using U = std::underlying_type_t<T>;
        ops.GetEnum = [](const void* value) -> int64_t
        { return static_cast<int64_t>(static_cast<U>(*static_cast<const T*>(value))); };
        ops.SetEnum = [](void* value, int64_t number)
        { *static_cast<T*>(value) = static_cast<T>(static_cast<U>(number)); };
    }

    static void AddListOperations(TypeDescription::Operations& ops)
    {
        using E = typename Detail::VectorTraits<T>::Element;
        ops.Clear = [](void* list) { static_cast<T*>(list)->clear(); };
        ops.ForEachElement = [](const void* list, FunctionRef<void(const void*)> use)
        {
            for (const E& element : *static_cast<const T*>(list))
                use(std::addressof(element));
        };
        ops.AppendElement = [](void* list, FunctionRef<void(void*)> fill)
        {
            T& elements = *static_cast<T*>(list);
            if constexpr (std::is_same_v<E, bool>)
            {
                bool value = false;
                fill(&value);
                elements.push_back(value);
            }
            else
            {
                E& element = elements.emplace_back();
                try
                {
                    fill(std::addressof(element));
                }
                catch (...)
                {
                    elements.pop_back();
                    throw;
                }
            }
        };
    }

    static void AddMapOperations(TypeDescription::Operations& ops)
    {
        using K = typename Detail::MapTraits<T>::Key;
        using V = typename Detail::MapTraits<T>::Value;
        ops.Clear = [](void* map) { static_cast<T*>(map)->Clear(); };
        ops.ForEachEntry = [](const void* map, FunctionRef<void(const void*, const void*)> use)
        {
            for (const auto& [key, value] : *static_cast<const T*>(map))
                use(std::addressof(key), std::addressof(value));
        };
        ops.SetEntry = [](void* map, FunctionRef<void(void*)> fillKey, FunctionRef<void(void*)> fillValue)
        {
            K key{};
            fillKey(std::addressof(key));
            V value{};
            fillValue(std::addressof(value));
            static_cast<T*>(map)->InsertOrAssign(std::move(key), std::move(value));
        };
    }

    static void AddPointerOperations(TypeDescription::Operations& ops)
    {
        using E = typename Detail::PointerTraits<T>::Element;
        static_assert(!std::is_polymorphic_v<E> || std::has_virtual_destructor_v<E>,
                      "a polymorphic type held by a pointer needs a virtual destructor");
        ops.Pointee = [](const void* holder) -> const void* { return static_cast<const T*>(holder)->get(); };
        ops.Reset = [](void* holder, void* object)
        { static_cast<T*>(holder)->reset(static_cast<E*>(object)); };
    }

    static void AddOptionalOperations(TypeDescription::Operations& ops)
    {
        ops.Pointee = [](const void* holder) -> const void*
        {
            const T& optional = *static_cast<const T*>(holder);
            return optional ? std::addressof(*optional) : nullptr;
        };
        ops.Reset = [](void* holder, void*) { static_cast<T*>(holder)->reset(); };
        // Assigning a value-initialised element instead of emplace(): clang's constraint check of
        // emplace() can find a nested class with member initialisers not default-constructible.
        ops.Emplace = [](void* holder) -> void*
        {
            T& optional = *static_cast<T*>(holder);
            optional = typename T::value_type();
            return std::addressof(*optional);
        };
    }

    MemberDescription& AddMember(std::string name, bool isField, const TypeDescription& type)
    {
        std::vector<MemberDescription>& members = isField ? m_Type.m_Fields : m_Type.m_Properties;
        MemberDescription& member = members.emplace_back();
        member.Name = std::move(name);
        member.Type = &type;
        member.IsField = isField;
        m_LastIsField = isField;
        return member;
    }

    MemberDescription& Last()
    {
        std::vector<MemberDescription>& members = m_LastIsField ? m_Type.m_Fields : m_Type.m_Properties;
        if (members.empty())
            throw InvalidOperationException("A member modifier needs a member before it in " +
                                            m_Type.FullName());
        return members.back();
    }

    TypeBuilder& PropertyFact(bool MemberDescription::*fact, bool value)
    {
        if (m_LastIsField)
            throw InvalidOperationException("Only a property of " + m_Type.FullName() +
                                            " has a getter and setter");
        Last().*fact = value;
        return *this;
    }

    TypeBuilder& FieldFact(bool MemberDescription::*fact, bool value)
    {
        if (!m_LastIsField)
            throw InvalidOperationException("Only a field of " + m_Type.FullName() + " takes this modifier");
        Last().*fact = value;
        return *this;
    }

    TypeDescription& m_Type;
    bool m_LastIsField = true;
};

// ---- TypeRegistry templates ---------------------------------------------------------------------

template <typename T>
const TypeDescription& TypeRegistry::Get()
{
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "describe the plain type");
    std::lock_guard lock(m_Lock);
    TypeDescription& type = Entry(typeid(T), &TypeBuilder<T>::Prepare);
    if constexpr (TypeBuilder<T>::CanDescribe)
    {
        if (type.m_State == TypeDescription::EState::Placeholder)
            Run<T>(type, [](TypeBuilder<T>& builder) { builder.DescribeOwn(); });
    }
    return type;
}

template <typename T>
const TypeDescription& TypeRegistry::Register()
{
    std::lock_guard lock(m_Lock);
    TypeDescription& type = const_cast<TypeDescription&>(Get<T>());
    AddName(type);
    return type;
}

template <typename T, typename DescribeFn>
const TypeDescription& TypeRegistry::Describe(DescribeFn&& describe)
{
    static_assert(!TypeBuilder<T>::CanDescribe, "this type describes itself: use Register<T>()");
    std::lock_guard lock(m_Lock);
    TypeDescription& type = Entry(typeid(T), &TypeBuilder<T>::Prepare);
    if (type.m_State == TypeDescription::EState::Placeholder)
        Run<T>(type, [&](TypeBuilder<T>& builder) { describe(builder); });
    AddName(type);
    return type;
}

template <typename T, typename Fill>
void TypeRegistry::Run(TypeDescription& type, Fill&& fill)
{
    BeginDescribe(type);
    try
    {
        TypeBuilder<T> builder(type);
        fill(builder);
    }
    catch (...)
    {
        AbortDescribe(type);
        throw;
    }
    EndDescribe(type);
}

} // namespace Ostrel::Shared::Json
