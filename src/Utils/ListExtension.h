#pragma once

#include "Utils/ArrayExtension.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// Helpers for growable lists. Random choices draw from the engine's seeded random source ("a random
// index below n" is its uniform integer from 0 to n - 1). Main thread only.
class ListExtension
{
public:
    // Appends item unless an equal item is already in the list.
    template <typename T>
    static void AddUnique(std::vector<T>& list, const T& item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }

    // Removes and returns the last item; an empty list is an out-of-range error.
    template <typename T>
    static T PopLast(std::vector<T>& list)
    {
        if (list.empty())
            throw std::out_of_range("PopLast of an empty list");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // Removes the item at index by moving the last item into its place: order is not kept.
    // index must be a valid position.
    template <typename T>
    static void RemoveAtWithSwap(std::vector<T>& list, int32_t index)
    {
        const size_t last = list.size() - 1;
        if (static_cast<size_t>(index) < last)
            list[static_cast<size_t>(index)] = std::move(list[last]);
        list.pop_back();
    }

    template <typename T>
    static int32_t SafeCount(const std::vector<T>* list)
    {
        return list == nullptr ? 0 : static_cast<int32_t>(list->size());
    }

    // For n from the count down to 2: swaps the item at a random index below n with the item at n - 1.
    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        ArrayExtension::Shuffle(list);
    }

    // Exchanges two items; both indices must be valid.
    template <typename T>
    static void Swap(std::vector<T>& list, int32_t index1, int32_t index2)
    {
        if (index1 != index2)
            std::swap(list[static_cast<size_t>(index1)], list[static_cast<size_t>(index2)]);
    }

    // The item at a random index below the count; the default value for an empty list.
    template <typename T>
    static T RandomOrDefault(const std::vector<T>& list)
    {
        return ArrayExtension::RandomOrDefault(list);
    }
};

} // namespace Ostrel::Shared
