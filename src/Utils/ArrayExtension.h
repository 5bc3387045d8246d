#pragma once

#include "engine/Core/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

namespace Ostrel::Shared
{

// Helpers for arrays: any random-access range of fixed length (std::vector, std::array, a span).
// Random choices draw from the engine's seeded random source. Main thread only.
class ArrayExtension
{
public:
    // Sets every element to the default value.
    template <std::ranges::random_access_range Array>
    static void Clear(Array&& array)
    {
        std::ranges::fill(array, std::ranges::range_value_t<Array>{});
    }

    // The length; 0 for no array.
    template <std::ranges::sized_range Array>
    static int32_t SafeLength(const Array* array)
    {
        return array == nullptr ? 0 : static_cast<int32_t>(std::ranges::size(*array));
    }

    // For n from the length down to 2: swaps the element at a random index below n with element n - 1.
    template <std::ranges::random_access_range Array>
    static void Shuffle(Array&& array)
    {
        const auto first = std::ranges::begin(array);
        for (int32_t n = static_cast<int32_t>(std::ranges::size(array)); n >= 2; --n)
            std::iter_swap(first + Engine::Random::Range(0, n), first + (n - 1));
    }

    // Sorts in place (not stable); comparison(a, b) is negative when a goes before b.
    template <std::ranges::random_access_range Array, typename Comparison>
    static void Sort(Array&& array, Comparison comparison)
    {
        std::ranges::sort(array, [&](const auto& a, const auto& b) { return comparison(a, b) < 0; });
    }

    template <std::ranges::input_range Array, typename T>
    static bool Contains(const Array& array, const T& item)
    {
        return std::ranges::find(array, item) != std::ranges::end(array);
    }

    // Index of the first element for which match is true, or -1 (also for an empty array).
    template <std::ranges::random_access_range Array, typename Match>
    static int32_t FindIndexOf(const Array& array, Match match)
    {
        const auto found = std::ranges::find_if(array, match);
        return found == std::ranges::end(array) ? -1
                                                : static_cast<int32_t>(found - std::ranges::begin(array));
    }

    // The element at a random index below the length; the default value for an empty array.
    template <std::ranges::random_access_range Array>
    static std::ranges::range_value_t<Array> RandomOrDefault(const Array& array)
    {
        const auto length = static_cast<int32_t>(std::ranges::size(array));
        if (length == 0)
            return {};
        return std::ranges::begin(array)[Engine::Random::Range(0, length)];
    }
};

} // namespace Ostrel::Shared
