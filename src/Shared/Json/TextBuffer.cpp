/*
 * Moves the buffer's text into a larger block, at least doubling the capacity so that repeated
 * small appends seldom copy it again.
 */
#include "Shared/Json/TextBuffer.h"

#include <algorithm>

namespace Ostrel::Shared::Json
{

void TextBuffer::Grow(size_t count)
{
    const size_t capacity = std::max({m_Size + count, 2 * m_Capacity, size_t(64)});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_Size != 0)
        std::memcpy(data.get(), m_Data.get(), m_Size);
    m_Data = std::move(data);
    m_Capacity = capacity;
}

} // namespace Ostrel::Shared::Json
