#pragma once

#include "Shared/HashString.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Ostrel::Shared
{

// The name of a designer-authored settings object: a text of the form kind, dot, name
// ("Chest.Free"). An id has three states: absent (default-constructed: a record that names no
// settings object), empty (made from "") and a text. Absent ids are equal to each other and to no
// present id; present ids compare their texts ordinally (case-sensitive), the hash serving only as
// the bucket hash.
class SettingsID
{
public:
    // The absent id.
    SettingsID() = default;
    explicit SettingsID(std::string id) : m_Value(std::move(id)) {}
    // A null text raises ArgumentNullException.
    explicit SettingsID(const char* id) : m_Value(id) {}
    // An id read from serialised data (see HashString::FromSerialized).
    explicit SettingsID(HashString value) : m_Value(std::move(value)) {}

    // The wrapped text and hash; the value without a text for the absent id.
    const HashString& Value() const { return m_Value; }
    bool IsAbsent() const { return !m_Value.HasText(); }
    // True when the text equals "" (false for the absent id, which has no text).
    bool IsEmpty() const { return m_Value.HasText() && m_Value.String().empty(); }
    // Present and not empty: an id that can stand as a condition.
    explicit operator bool() const { return m_Value.HasText() && !m_Value.String().empty(); }

    // Ordinal equality of the texts; the absent id equals only the absent id.
    bool Equals(const SettingsID& other) const;
    int32_t GetHashCode() const { return m_Value.GetHashCode(); }
    // The order of the HashStrings: by hash, not alphabetical.
    int32_t CompareTo(const SettingsID& other) const { return m_Value.CompareTo(other.m_Value); }

    const std::string& ToString() const { return m_Value.String(); }
    operator const std::string&() const { return m_Value.String(); }

    friend bool operator==(const SettingsID& a, const SettingsID& b) { return a.Equals(b); }
    // A total order that agrees with ==: by hash (as CompareTo), then by text, the absent id first
    // among equal hashes. Lets ids key ordered maps without merging colliding texts.
    friend std::strong_ordering operator<=>(const SettingsID& a, const SettingsID& b);

private:
    HashString m_Value;
};

class SettingsIDExtensions
{
public:
    // Present and not empty (the same test as the bool conversion).
    static bool HasValue(const SettingsID& id) { return static_cast<bool>(id); }
};

} // namespace Ostrel::Shared

template <>
struct std::hash<Ostrel::Shared::SettingsID>
{
    size_t operator()(const Ostrel::Shared::SettingsID& id) const
    {
        return static_cast<uint32_t>(id.GetHashCode());
    }
};
