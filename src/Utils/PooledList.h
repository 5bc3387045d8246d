#pragma once

#include "Utils/PooledHandle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// A temporary list of T taken from the pool of lists of T, so that code that runs often need not
// allocate. The handle owns the list until Return() (or its destruction) gives it back.
//
//     auto ids = PooledList<int32_t>::Get(16);
//     ids->push_back(7);
//     ids.Return();
template <typename T>
class PooledList : public PooledHandle<PooledList<T>, T>
{
    using Base = PooledHandle<PooledList<T>, T>;
    friend Base;

public:
    PooledList() = default;

    // An empty list with room for at least capacity items: walking the pool in order, the first list
    // with that room; when none has it, the largest (the later of equal ones) grown to capacity; with
    // an empty pool, a new list with room for the larger of capacity and 4.
    static PooledList Get(int32_t capacity);
    // Get(number of items of content), filled with the items of content in order.
    template <typename Range>
    static PooledList GetCopy(const Range& content);

private:
    static constexpr std::string_view SECOND_RETURN =
        "PooledList: a list was given back twice; the second return is ignored";

    explicit PooledList(std::vector<T>&& list) : Base(std::move(list)) {}
    // Empty, keeping its room.
    static void PrepareForPool(std::vector<T>& list) { list.clear(); }
    // Index of the pooled list that Get(capacity) takes; the pool must not be empty.
    static size_t SelectCandidate(size_t capacity);
};

template <typename T>
size_t PooledList<T>::SelectCandidate(size_t capacity)
{
    const auto& pool = Base::Pool();
    size_t candidate = 0;
    size_t largest = 0;
    for (size_t i = 0; i < pool.size(); ++i)
    {
        const size_t room = pool[i].capacity();
        if (room >= largest)
        {
            candidate = i;
            largest = room;
        }
        if (room >= capacity)
            break;
    }
    return candidate;
}

template <typename T>
PooledList<T> PooledList<T>::Get(int32_t capacity)
{
    const size_t wanted = static_cast<size_t>(std::max(capacity, 0));
    std::vector<T> list;
    if (Base::Pool().empty())
        list.reserve(std::max<size_t>(wanted, 4));
    else
    {
        list = Base::TakeFromPool(SelectCandidate(wanted));
        list.reserve(wanted);
    }
    return PooledList(std::move(list));
}

template <typename T>
template <typename Range>
PooledList<T> PooledList<T>::GetCopy(const Range& content)
{
    PooledList list = Get(static_cast<int32_t>(std::size(content)));
    list->insert(list->end(), std::begin(content), std::end(content));
    return list;
}

} // namespace Ostrel::Shared
