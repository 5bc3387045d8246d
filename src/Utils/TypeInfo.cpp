/*
 * Holds the shared state behind the TypeInfo templates: the cache and the current source of
 * descriptions, which falls back to the default list while none is set.
 */
#include "Utils/TypeInfo.h"

namespace Ostrel::Unsorted
{
namespace
{
const ITypeDescriptions* g_Descriptions = nullptr;
} // namespace

bool TypeInfo::IsSerializable(const Shared::FieldInfo& field)
{
    return (field.IsPublic || field.SerializeField) && field.IsDeclaredTypeSerializable != nullptr &&
           field.IsDeclaredTypeSerializable();
}

void TypeInfo::SetDescriptions(const ITypeDescriptions* descriptions)
{
    // Does not touch the cache: information found earlier stays until Reset.
    g_Descriptions = descriptions;
}

void TypeInfo::Reset()
{
    // Frees cached objects that have no other owner, so pointers from GetInfo must not be kept
    // across this call.
    Cache().clear();
    g_Descriptions = nullptr;
}

std::unordered_map<std::type_index, TypeInfo::InfoMap>& TypeInfo::Cache()
{
    static std::unordered_map<std::type_index, InfoMap> m_TypeInfoCache(20);
    return m_TypeInfoCache;
}

const ITypeDescriptions& TypeInfo::Descriptions()
{
    return g_Descriptions != nullptr ? *g_Descriptions : TypeDescriptionList::Instance();
}

bool TypeInfo::IsMarkedSerializable(std::type_index type)
{
    const TypeDescription* description = Descriptions().Find(type);
    return description != nullptr && description->Serializable;
}

} // namespace Ostrel::Unsorted
