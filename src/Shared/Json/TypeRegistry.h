#pragma once

#include "Shared/Json/TypeDescription.h"
#include "Shared/TypeDescriptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Ostrel::Shared::Json
{

// The one table of type descriptions (see TypeBuilder for how a type describes itself).
//
// Get<T>() gives the description of any type the mapper can handle, made on first request:
// numbers, strings, dates, enumerations, std::vector, OrderedMap, std::unique_ptr, std::shared_ptr,
// std::optional, Data, and every class or enumeration with a DescribeType function. A class without
// one gets a placeholder that Describe<T>(...) can fill in later (for types this program does not
// own, such as the engine's). Register<T>() also makes a type findable by its full name, which is
// what reading "$Type" needs: only registered types are ever made from a name.
//
// Descriptions never change once complete and live as long as the program; the registry also
// answers the type information's questions (as an Unsorted::ITypeDescriptions), falling back to
// the hand-written TypeDescriptionList for classes it does not describe. Thread-safe.
class TypeRegistry final : public Unsorted::ITypeDescriptions
{
public:
    static TypeRegistry& Instance();

    template <typename T>
    const TypeDescription& Get();

    // Get<T>() and findable by full name. Two types under one name are refused (ArgumentException).
    template <typename T>
    const TypeDescription& Register();

    // Describes a type that has no DescribeType of its own, with describe(TypeBuilder<T>&), and
    // registers it by name. A type already described is left as it is.
    template <typename T, typename DescribeFn>
    const TypeDescription& Describe(DescribeFn&& describe);

    // The registered type of that full name, or null.
    const TypeDescription* FindByName(std::string_view fullName) const;
    // The description made for a C++ type, or null when none was requested yet.
    const TypeDescription* FindType(const std::type_info& type) const;

    // Unsorted::ITypeDescriptions: the base, class attributes and "serialisable" mark of a described
    // record; other classes from the default TypeDescriptionList.
    const Unsorted::TypeDescription* Find(std::type_index type) const override;

private:
    TypeRegistry() = default;

    TypeDescription& Entry(const std::type_info& type, TypeDescription::Prepare prepare);
    template <typename T, typename Fill>
    void Run(TypeDescription& type, Fill&& fill);
    void BeginDescribe(TypeDescription& type);
    void EndDescribe(TypeDescription& type);
    void AbortDescribe(TypeDescription& type);
    void FinishPending();
    void FinishOne(TypeDescription& type, std::exception_ptr& firstError);
    void AddName(TypeDescription& type);

    mutable std::recursive_mutex m_Lock;
    std::unordered_map<std::type_index, std::unique_ptr<TypeDescription>> m_Types;
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::unordered_map<std::string, TypeDescription*, NameHash, std::equal_to<>> m_ByName;
    std::vector<TypeDescription*> m_Pending; // described, their derived facts still to compute
    int32_t m_DescribeDepth = 0;
};

} // namespace Ostrel::Shared::Json

#include "Shared/Json/TypeBuilder.h"
