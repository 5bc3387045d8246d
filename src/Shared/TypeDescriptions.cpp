/*
 * One process-wide map from C++ type to description, built on the first Instance call; Find
 * returns pointers into it, which a later Add for the same type overwrites in place and Clear
 * leaves dangling.
 */
#include "Shared/TypeDescriptions.h"

namespace Ostrel::Unsorted
{

TypeDescriptionList& TypeDescriptionList::Instance()
{
    static TypeDescriptionList list;
    return list;
}

void TypeDescriptionList::Add(std::type_index type, TypeDescription description)
{
    m_Descriptions.insert_or_assign(type, std::move(description));
}

const TypeDescription* TypeDescriptionList::Find(std::type_index type) const
{
    const auto found = m_Descriptions.find(type);
    return found == m_Descriptions.end() ? nullptr : &found->second;
}

} // namespace Ostrel::Unsorted
