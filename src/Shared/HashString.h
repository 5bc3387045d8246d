#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Ostrel::Shared
{

// A text together with its 32-bit hash, computed once when the value is made. Equality and order
// look at the hash only, so a dictionary keyed by HashString costs one integer comparison per probe.
//
// The hash is the program's one string hash (see Hash): ids hashed when assets load, when they are
// read from JSON and when they are built at run time must agree.
class HashString
{
public:
    // Equality and hashing by the stored hash only, for dictionaries keyed by HashString:
    // std::unordered_map<HashString, T, HashString::HashStringComparer, HashString::HashStringComparer>.
    struct HashStringComparer
    {
        bool Equals(const HashString& x, const HashString& y) const { return x.m_Hash == y.m_Hash; }
        int32_t GetHashCode(const HashString& x) const { return x.m_Hash; }
        bool operator()(const HashString& x, const HashString& y) const { return Equals(x, y); }
        size_t operator()(const HashString& x) const { return static_cast<uint32_t>(GetHashCode(x)); }
    };

    static constexpr HashStringComparer Comparer{};

    // The value without a text (what a default record holds): no text and hash 0.
    HashString() = default;
    // Stores the text and its hash.
    explicit HashString(std::string text);
    // The same; a null text raises ArgumentNullException.
    explicit HashString(const char* text);

    // The value made from "" (its hash is the hash of "").
    static const HashString& Empty();

    // A value filled from serialised data: the hash is recomputed from the text, and an empty text
    // gets the hash 0 (not the hash of "", which only values built from "" carry).
    static HashString FromSerialized(std::string text);

    // FNV-1a (32 bit) over the UTF-8 bytes of the text, seen as a signed number.
    static int32_t Hash(std::string_view text);

    const std::string& String() const { return m_String; }
    const std::string& ToString() const { return m_String; }
    operator const std::string&() const { return m_String; }
    // False only for the value without a text (a default record's).
    bool HasText() const { return m_HasText; }

    bool Equals(const HashString& other) const { return m_Hash == other.m_Hash; }
    int32_t GetHashCode() const { return m_Hash; }
    // -1, 0 or 1 by the stored hash as a signed number.
    int32_t CompareTo(const HashString& other) const;

    friend bool operator==(const HashString& a, const HashString& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const HashString& a, const HashString& b)
    {
        return a.m_Hash <=> b.m_Hash;
    }

private:
    HashString(std::string text, int32_t hash);

    std::string m_String;
    int32_t m_Hash = 0;
    bool m_HasText = false;
};

} // namespace Ostrel::Shared

template <>
struct std::hash<Ostrel::Shared::HashString>
{
    size_t operator()(const Ostrel::Shared::HashString& value) const
    {
        return Ostrel::Shared::HashString::Comparer(value);
    }
};
