/*
 * Keeps the entries in a vector, which holds their order, and a hash index from key to vector
 * position for lookup. Booleans go through the virtual SetInt and GetInt, so an override of those
 * also governs them.
 */
#include "Shared/Storage/KeyValueStorage.h"

#include "Shared/Log.h"

namespace Ostrel::Shared
{

void KeyValueStorage::SetBool(std::string_view key, bool val)
{
    SetInt(key, val ? 1 : 0);
}

void KeyValueStorage::SetInt(std::string_view key, int32_t val)
{
    SetValue(key, val);
}

bool KeyValueStorage::GetBool(std::string_view key, bool defVal) const
{
    return GetInt(key, defVal ? 1 : 0) != 0;
}

int32_t KeyValueStorage::GetInt(std::string_view key, int32_t defVal) const
{
    const auto found = m_Index.find(std::string(key));
    if (found == m_Index.end())
        return defVal;
    const Value& value = m_Dictionary[found->second].second;
    if (const int32_t* number = std::get_if<int32_t>(&value))
        return *number;
    const std::string line = "KeyValueStorage: the value of '" + std::string(key) +
                             "' is not a 32-bit integer; the default is used";
    Log::ErrorAlways(std::string_view(line));
    return defVal;
}

void KeyValueStorage::SetValue(std::string_view key, Value value)
{
    // The size taken before the append is the position the new entry gets. Positions stay valid
    // because entries are never removed singly; a known key only has its value replaced.
    const auto [found, added] = m_Index.try_emplace(std::string(key), m_Dictionary.size());
    if (added)
        m_Dictionary.emplace_back(std::string(key), std::move(value));
    else
        m_Dictionary[found->second].second = std::move(value);
}

void KeyValueStorage::Clear()
{
    m_Dictionary.clear();
    m_Index.clear();
}

} // namespace Ostrel::Shared
