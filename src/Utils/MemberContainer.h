#pragma once

#include "Shared/FieldInfo.h"
#include "Utils/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// The values of an object's fields whose declared type is T or derives from T, in field order, so
// that an owner can run one action over all of them. The owner lists its fields in DescribeFields
// (see FieldInfo). Fields of other declared types are never looked at, and empty fields are left
// out. Filled once by the constructor: later changes of the owner's fields are not seen.
template <typename T>
class MemberContainer
{
public:
    template <typename Parent>
    explicit MemberContainer(Parent& parent, BindingFlags binding = BindingFlags::Default)
    {
        m_Instancies.reserve(10);
        MemberIterator(parent, binding,
                       [this](const FieldInfo&, T& value) { m_Instancies.push_back(&value); });
    }

    // Calls callbeck once per collected value, in order; an empty callback does nothing. An error
    // raised by the callback stops the walk and reaches the caller.
    void ForEach(const std::function<void(T&)>& callbeck) const
    {
        if (!callbeck)
            return;
        for (T* value : m_Instancies)
            callbeck(*value);
    }

    int32_t Count() const { return static_cast<int32_t>(m_Instancies.size()); }
    const std::vector<T*>& Instancies() const { return m_Instancies; }

    // Calls visit(field, value) for each field of parent taken by binding whose declared type is T or
    // derives from it and which holds a value, in field order.
    template <typename Parent, typename Visit>
    static void MemberIterator(Parent& parent, BindingFlags binding, Visit&& visit)
    {
        auto walk = [&](FieldInfo field, auto& storage)
        {
            using Storage = std::remove_cvref_t<decltype(storage)>;
            using Declared = typename FieldValue<Storage>::Declared;
            if constexpr (std::is_convertible_v<Declared*, T*>)
            {
                if (!field.Matches(binding))
                    return;
                field.DeclaredType = &typeid(Declared);
                field.IsDeclaredTypeSerializable = &Unsorted::TypeInfo::IsSerializable<Declared>;
                if (T* value = FieldValue<Storage>::Get(storage))
                    visit(std::as_const(field), *value);
            }
        };
        parent.DescribeFields(walk);
    }

protected:
    std::vector<T*> m_Instancies;
};

} // namespace Ostrel::Shared
