#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine
{

// Folds plain values (without padding) into a key of what a picture depends on, FNV-1a over their
// bytes: a renderer's content key, a backdrop band's, a drawn item's.
class ContentHash
{
public:
    template <typename T>
    ContentHash& Add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes)
            m_Hash = (m_Hash ^ byte) * 1099511628211ull;
        return *this;
    }
    // A run of plain bytes (vertices, pixels), eight at a time.
    ContentHash& AddBytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8)
        {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            m_Hash = (m_Hash ^ word) * 1099511628211ull;
            m_Hash ^= m_Hash >> 29;
        }
        for (; i < size; ++i)
            m_Hash = (m_Hash ^ bytes[i]) * 1099511628211ull;
        return *this;
    }
    // Never 0 (0 means no key).
    uint64_t Value() const { return m_Hash == 0 ? 1 : m_Hash; }

private:
    uint64_t m_Hash = 14695981039346656037ull;
};

} // namespace Engine
