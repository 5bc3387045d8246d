/*
 * Equality and ordering for ids, both keeping an absent id apart from one that holds an empty
 * text.
 */
#include "Shared/SettingsID.h"

namespace Ostrel::Shared
{

bool SettingsID::Equals(const SettingsID& other) const
{
    if (IsAbsent() || other.IsAbsent())
        return IsAbsent() == other.IsAbsent();
    return m_Value.String() == other.m_Value.String();
}

std::strong_ordering operator<=>(const SettingsID& a, const SettingsID& b)
{
    if (const auto byHash = a.GetHashCode() <=> b.GetHashCode(); byHash != 0)
        return byHash;
    // false sorts before true, so the swapped operands put the absent id first.
    if (a.IsAbsent() || b.IsAbsent())
        return b.IsAbsent() <=> a.IsAbsent();
    return a.ToString() <=> b.ToString();
}

} // namespace Ostrel::Shared
