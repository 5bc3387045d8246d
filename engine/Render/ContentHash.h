#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine
{

// Folds plain values (without padding) into a key of what a picture depends on, eight bytes at a
// time: a renderer's content key, a backdrop band's, a drawn item's. Each fold maps the key one to
// one for a given word, so keys that differ in one value alone never meet.
class ContentHash
{
public:
    template <typename T>
    ContentHash& Add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if constexpr (sizeof(T) <= sizeof(uint64_t))
        {
            uint64_t word = 0;
            std::memcpy(&word, &value, sizeof(T));
            Fold(word);
        }
        else
            AddBytes(&value, sizeof(T));
        return *this;
    }
    // A run of plain bytes (vertices, pixels), eight at a time, the last few as one word.
    ContentHash& AddBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8)
        {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Fold(word);
        }
        if (i < size)
        {
            uint64_t word = 0;
            std::memcpy(&word, bytes + i, size - i);
            Fold(word);
        }
        return *this;
    }
    // Never 0 (0 means no key).
    uint64_t Value() const { return m_Hash == 0 ? 1 : m_Hash; }

private:
    void Fold(uint64_t word)
    {
        m_Hash = (m_Hash ^ word) * 1099511628211ull;
        m_Hash ^= m_Hash >> 29;
    }

    uint64_t m_Hash = 14695981039346656037ull;
};

} // namespace Engine
