#pragma once

#include "Shared/Exceptions.h"
#include "Utils/MemberContainer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// A MemberContainer with a dictionary over the same values, keyed by a key computed per field.
// A later field with the same key replaces the earlier value (the key keeps its first place).
// Entries are walked in insertion order.
template <typename TKey, typename T>
class MemberMap : public MemberContainer<T>
{
public:
    // The key under which a field's value is stored.
    using GetIndex = std::function<TKey(const FieldInfo& field, T& obj)>;

    template <typename Parent>
    MemberMap(Parent& parent, const GetIndex& indexer, BindingFlags binding = BindingFlags::Default)
        : MemberContainer<T>(parent, binding)
    {
        m_Map.reserve(10);
        MemberContainer<T>::MemberIterator(
            parent, binding, [&](const FieldInfo& field, T& value) { Store(indexer(field, value), value); });
    }

    // The values keyed by their field's name.
    template <typename Parent>
    static MemberMap<std::string, T> FromFieldName(Parent& parent,
                                                   BindingFlags binding = BindingFlags::Default)
    {
        return MemberMap<std::string, T>(parent, &FieldName, binding);
    }

    // The value under key; a missing key raises KeyNotFoundException.
    T& operator[](const TKey& key) const
    {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        return *m_Map[found->second].second;
    }

    bool TryGet(const TKey& key, T*& value) const
    {
        const auto found = m_Index.find(key);
        value = found == m_Index.end() ? nullptr : m_Map[found->second].second;
        return value != nullptr;
    }

    using MemberContainer<T>::ForEach;
    // Calls callbeck for every (key, value) entry in insertion order; an empty callback does nothing.
    void ForEach(const std::function<void(const TKey&, T&)>& callbeck) const
    {
        if (!callbeck)
            return;
        for (const auto& [key, value] : m_Map)
            callbeck(key, *value);
    }

private:
    static std::string FieldName(const FieldInfo& field, T&) { return std::string(field.Name); }

    void Store(TKey key, T& value)
    {
        const auto [found, added] = m_Index.try_emplace(key, m_Map.size());
        if (added)
            m_Map.emplace_back(std::move(key), &value);
        else
            m_Map[found->second].second = &value;
    }

    std::vector<std::pair<TKey, T*>> m_Map;
    std::unordered_map<TKey, size_t> m_Index;
};

} // namespace Ostrel::Shared
