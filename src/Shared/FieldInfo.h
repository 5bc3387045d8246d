#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Ostrel::Shared
{

// Which fields a walk over an object's fields takes: instance or static, public or non-public (a
// field counts when one flag of each pair matches it). Default means instance fields, public and
// non-public.
enum class BindingFlags : uint32_t
{
    Default = 0,
    Instance = 1u << 0,
    Static = 1u << 1,
    Public = 1u << 2,
    NonPublic = 1u << 3,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b)
{
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr bool HasFlag(BindingFlags flags, BindingFlags flag)
{
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

// One field of an object as the member containers and the type information see it. An owner lists
// its fields, in declaration order, in a member function template
//
//     template <typename Visit>
//     void DescribeFields(Visit& visit)
//     {
//         visit({.Name = "m_Ports"}, m_Ports);                    // non-public instance field
//         visit({.Name = "Counter", .IsPublic = true}, Counter);
//     }
//
// (a derived class calls its base's DescribeFields where the base's fields come). A field may hold
// its value directly or through a pointer, unique_ptr, shared_ptr or optional (absent when empty);
// its declared type is then the pointed-to type. The walk fills DeclaredType and
// IsDeclaredTypeSerializable itself.
struct FieldInfo
{
    std::string_view Name{};
    bool IsPublic = false;
    bool IsStatic = false;
    // A non-public field marked to be serialised all the same.
    bool SerializeField = false;
    const std::type_info* DeclaredType = nullptr;
    bool (*IsDeclaredTypeSerializable)() = nullptr;

    bool Matches(BindingFlags binding) const
    {
        if (binding == BindingFlags::Default)
            binding = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
        return HasFlag(binding, IsStatic ? BindingFlags::Static : BindingFlags::Instance) &&
               HasFlag(binding, IsPublic ? BindingFlags::Public : BindingFlags::NonPublic);
    }
};

// How a field's storage reaches its value: the declared type and a pointer to the value, or
// nullptr when the field is empty.
template <typename Field>
struct FieldValue
{
    using Declared = Field;
    static Field* Get(Field& field) { return &field; }
};

template <typename U>
struct FieldValue<U*>
{
    using Declared = U;
    static U* Get(U* field) { return field; }
};

template <typename U, typename D>
struct FieldValue<std::unique_ptr<U, D>>
{
    using Declared = U;
    static U* Get(const std::unique_ptr<U, D>& field) { return field.get(); }
};

template <typename U>
struct FieldValue<std::shared_ptr<U>>
{
    using Declared = U;
    static U* Get(const std::shared_ptr<U>& field) { return field.get(); }
};

template <typename U>
struct FieldValue<std::optional<U>>
{
    using Declared = U;
    static U* Get(std::optional<U>& field) { return field ? &*field : nullptr; }
};

} // namespace Ostrel::Shared
