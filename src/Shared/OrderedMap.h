#pragma once

#include "Shared/Exceptions.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

namespace Detail
{
// Hashing that lets a map keyed by std::string be searched with a string_view without a copy.
struct TransparentStringHash
{
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

template <typename K>
struct OrderedMapHash
{
    using Type = std::hash<K>;
    using Equal = std::equal_to<K>;
};

template <>
struct OrderedMapHash<std::string>
{
    using Type = TransparentStringHash;
    using Equal = std::equal_to<>;
};
} // namespace Detail

// A dictionary that walks its entries in insertion order, so that saved and written output comes
// out the same on every run. Replacing a value keeps the entry's place; removing an entry keeps the
// order of the others. Lookups are hashed; removal costs a pass over the later entries.
//
// Iteration gives std::pair<K, V>; a key must not be changed through an iterator.
template <typename K, typename V>
class OrderedMap
{
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const value_type& entry : entries)
            InsertOrAssign(entry.first, entry.second);
    }

    size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }

    // Adds a new entry; a key already present raises ArgumentException.
    V& Add(K key, V value)
    {
        if (ContainsKey(key))
            throw ArgumentException("An item with the same key has already been added.");
        return Append(std::move(key), std::move(value));
    }

    // Sets the value of key: a new key is appended, a present one keeps its place.
    V& InsertOrAssign(K key, V value)
    {
        if (V* found = Find(key))
            return *found = std::move(value);
        return Append(std::move(key), std::move(value));
    }

    // The value of key, appended as a default value when the key is new.
    V& operator[](const K& key)
    {
        if (V* found = Find(key))
            return *found;
        return Append(key, V{});
    }

    // The value of key; a missing key raises KeyNotFoundException.
    const V& At(const K& key) const
    {
        if (const V* found = Find(key))
            return *found;
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }

    template <typename Key>
    V* Find(const Key& key)
    {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }

    template <typename Key>
    const V* Find(const Key& key) const
    {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    template <typename Key>
    bool ContainsKey(const Key& key) const
    {
        return m_Index.find(key) != m_Index.end();
    }

    bool TryGetValue(const K& key, V& value) const
    {
        const V* found = Find(key);
        if (found != nullptr)
            value = *found;
        return found != nullptr;
    }

    // Removes the entry of key; false when there is none.
    bool Remove(const K& key)
    {
        const auto found = m_Index.find(key);
        if (found == m_Index.end())
            return false;
        const size_t position = found->second;
        m_Index.erase(found);
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : m_Index)
        {
            if (entryPosition > position)
                --entryPosition;
        }
        return true;
    }

    void Clear()
    {
        m_Entries.clear();
        m_Index.clear();
    }

    void Reserve(size_t count)
    {
        m_Entries.reserve(count);
        m_Index.reserve(count);
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    // The same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.m_Entries == b.m_Entries; }

private:
    using Hash = typename Detail::OrderedMapHash<K>::Type;
    using Equal = typename Detail::OrderedMapHash<K>::Equal;

    V& Append(K key, V value)
    {
        value_type& entry = m_Entries.emplace_back(std::move(key), std::move(value));
        try
        {
            m_Index.emplace(entry.first, m_Entries.size() - 1);
        }
        catch (...)
        {
            m_Entries.pop_back();
            throw;
        }
        return entry.second;
    }

    std::vector<value_type> m_Entries;
    std::unordered_map<K, size_t, Hash, Equal> m_Index;
};

} // namespace Ostrel::Shared
