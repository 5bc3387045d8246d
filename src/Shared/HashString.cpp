#include "Shared/HashString.h"

#include "Shared/Exceptions.h"

#include <utility>

namespace Ostrel::Shared
{

HashString::HashString(std::string text) : HashString(std::move(text), 0)
{
    m_Hash = Hash(m_String);
}

HashString::HashString(const char* text)
    : HashString(text != nullptr ? std::string(text)
                                 : throw ArgumentNullException("HashString: the text is null"))
{
}

HashString::HashString(std::string text, int32_t hash)
    : m_String(std::move(text)), m_Hash(hash), m_HasText(true)
{
}

const HashString& HashString::Empty()
{
    static const HashString empty{std::string()};
    return empty;
}

HashString HashString::FromSerialized(std::string text)
{
    const int32_t hash = text.empty() ? 0 : Hash(text);
    return HashString(std::move(text), hash);
}

int32_t HashString::Hash(std::string_view text)
{
    uint32_t hash = 2166136261u;
    for (const char c : text)
    {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t HashString::CompareTo(const HashString& other) const
{
    if (m_Hash < other.m_Hash)
        return -1;
    return m_Hash > other.m_Hash ? 1 : 0;
}

} // namespace Ostrel::Shared
