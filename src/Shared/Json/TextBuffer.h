#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{

// A growable text buffer for writing: a writer reserves room for the most a token can take,
// writes through the returned cursor and commits where it stopped, so that a token costs one
// capacity check. The text is copied only by ToString.
class TextBuffer
{
public:
    explicit TextBuffer(size_t capacity = 0) { Reserve(capacity); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // A cursor at the end of the text with room for at least count characters.
    char* Reserve(size_t count)
    {
        if (m_Capacity - m_Size < count)
            Grow(count);
        return m_Data.get() + m_Size;
    }
    // Ends the text at a cursor handed out by Reserve (moved on by what was written).
    void Commit(const char* end) { m_Size = static_cast<size_t>(end - m_Data.get()); }

    void Append(std::string_view text)
    {
        if (text.empty())
            return;
        char* cursor = Reserve(text.size());
        std::memcpy(cursor, text.data(), text.size());
        Commit(cursor + text.size());
    }
    void Clear() { m_Size = 0; }
    // Empties the buffer and gives its room back.
    void Release()
    {
        m_Data.reset();
        m_Size = 0;
        m_Capacity = 0;
    }

    std::string_view View() const { return std::string_view(m_Data.get(), m_Size); }
    std::string ToString() const { return std::string(View()); }
    size_t Size() const { return m_Size; }
    size_t Capacity() const { return m_Capacity; }

private:
    void Grow(size_t count);

    std::unique_ptr<char[]> m_Data;
    size_t m_Size = 0;
    size_t m_Capacity = 0;
};

} // namespace Ostrel::Shared::Json
