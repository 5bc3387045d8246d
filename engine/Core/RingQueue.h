#pragma once

// A first-in first-out queue on one ring of slots that grows (doubling) only when full, so that a
// queue whose length stays bounded (a pool of free objects taken from the front and given back
// at the end) allocates nothing once it has room; std::deque allocates a block whenever its ends
// cross one.

#include <cstddef>
#include <utility>
#include <vector>

namespace Engine
{

template <class T>
class RingQueue
{
public:
    bool empty() const { return m_Count == 0; }
    std::size_t size() const { return m_Count; }

    void push_back(T value)
    {
        if (m_Count == m_Slots.size())
            Grow();
        m_Slots[(m_Head + m_Count) % m_Slots.size()] = std::move(value);
        ++m_Count;
    }
    // The oldest element (the queue must not be empty).
    T& front() { return m_Slots[m_Head]; }
    void pop_front()
    {
        m_Slots[m_Head] = T();
        m_Head = (m_Head + 1) % m_Slots.size();
        --m_Count;
    }
    void clear()
    {
        m_Slots.assign(m_Slots.size(), T());
        m_Head = 0;
        m_Count = 0;
    }
    // Calls f on each element, oldest first.
    template <class F>
    void ForEach(F&& f) const
    {
        for (std::size_t i = 0; i < m_Count; ++i)
            f(m_Slots[(m_Head + i) % m_Slots.size()]);
    }

private:
    void Grow()
    {
        std::vector<T> slots(m_Slots.empty() ? 8 : 2 * m_Slots.size());
        for (std::size_t i = 0; i < m_Count; ++i)
            slots[i] = std::move(m_Slots[(m_Head + i) % m_Slots.size()]);
        m_Slots = std::move(slots);
        m_Head = 0;
    }

    std::vector<T> m_Slots;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};

} // namespace Engine
