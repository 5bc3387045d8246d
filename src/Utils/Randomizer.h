#pragma once

#include "Utils/ListExtension.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace Ostrel
{

// Draws items at random without repetition: each cycle draws every item once, in random order,
// before any item comes again. Draws use the engine's seeded random source. Main thread only.
template <typename T>
class Randomizer
{
public:
    Randomizer() { m_Buffer.reserve(10); }
    // The items of collection, in order; the first draw starts a cycle.
    template <typename Collection>
    explicit Randomizer(const Collection& collection) : m_Buffer(std::begin(collection), std::end(collection))
    {
    }

    int32_t Count() const { return static_cast<int32_t>(m_Buffer.size()); }

    // Appends item behind the undrawn items: it can be drawn from the next cycle on.
    void Add(const T& item) { m_Buffer.push_back(item); }

    // Removes the first equal item; an item not yet drawn shortens the current cycle by one.
    void Remove(const T& item)
    {
        const auto found = std::find(m_Buffer.begin(), m_Buffer.end(), item);
        if (found == m_Buffer.end())
            return;
        if (found - m_Buffer.begin() < m_RndBufferLastIndex)
            --m_RndBufferLastIndex;
        m_Buffer.erase(found);
    }

    // The next random item; the default value when there are no items.
    T RandomOrDefault()
    {
        if (m_Buffer.empty())
            return T{};
        if (m_RndBufferLastIndex == 0)
            Shuffle();
        const int32_t j = Engine::Random::Range(0, m_RndBufferLastIndex);
        --m_RndBufferLastIndex;
        Shared::ListExtension::Swap(m_Buffer, j, m_RndBufferLastIndex);
        return m_Buffer[static_cast<size_t>(m_RndBufferLastIndex)];
    }

    // Shuffles every item and starts a new cycle.
    void Shuffle()
    {
        Shared::ListExtension::Shuffle(m_Buffer);
        m_RndBufferLastIndex = Count();
    }

private:
    // Positions below m_RndBufferLastIndex hold the items not yet drawn in this cycle.
    std::vector<T> m_Buffer;
    int32_t m_RndBufferLastIndex = 0;
};

} // namespace Ostrel
