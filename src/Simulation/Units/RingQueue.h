#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A first-in first-out queue over one reusable buffer: popping keeps the slot for the next push,
// so a queue that stays within its capacity never allocates. It grows (doubling) only when full.
template <class T>
class RingQueue
{
public:
    explicit RingQueue(size_t capacity) : m_Items(capacity > 0 ? capacity : 1) {}

    bool Empty() const { return m_Count == 0; }
    size_t Count() const { return m_Count; }
    size_t Capacity() const { return m_Items.size(); }
    const T& Front() const { return m_Items[m_Head]; }

    void Push(T item)
    {
        if (m_Count == m_Items.size())
            Grow();
        m_Items[(m_Head + m_Count) % m_Items.size()] = std::move(item);
        ++m_Count;
    }
    void Pop()
    {
        m_Head = (m_Head + 1) % m_Items.size();
        --m_Count;
    }
    void Clear()
    {
        m_Head = 0;
        m_Count = 0;
    }

private:
    void Grow()
    {
        std::vector<T> items(m_Items.size() * 2);
        for (size_t i = 0; i < m_Count; ++i)
            items[i] = std::move(m_Items[(m_Head + i) % m_Items.size()]);
        m_Items = std::move(items);
        m_Head = 0;
    }

    std::vector<T> m_Items;
    size_t m_Head = 0;
    size_t m_Count = 0;
};
