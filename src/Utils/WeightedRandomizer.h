#pragma once

#include <utility>
#include <vector>

namespace Ostrel
{

// Items with their weights kept as running totals: each item is stored with the sum of the weights
// up to and including its own.
template <typename T>
class WeightedRandomizer
{
public:
    WeightedRandomizer() { m_Buffer.reserve(10); }

    void Add(const T& item, float weight)
    {
        m_WeightsSum += weight;
        m_Buffer.emplace_back(item, m_WeightsSum);
    }

    // Each item with its running total, in the order added.
    const std::vector<std::pair<T, float>>& Items() const { return m_Buffer; }
    float WeightsSum() const { return m_WeightsSum; }

private:
    std::vector<std::pair<T, float>> m_Buffer;
    float m_WeightsSum = 0.0f;
};

} // namespace Ostrel
