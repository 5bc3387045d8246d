#pragma once

#include "Shared/Exceptions.h"
#include "Utils/ArrayExtension.h"
#include "Utils/PooledHandle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// A temporary array of T (a vector whose length the holder keeps) taken from the pool of arrays of
// T, so that code that runs often need not allocate. The handle owns the array until Return() (or
// its destruction) gives it back.
template <typename T>
class PooledArray : public PooledHandle<PooledArray<T>, T>
{
    using Base = PooledHandle<PooledArray<T>, T>;
    friend Base;

public:
    PooledArray() = default;

    // An array of exactly length default elements: the first pooled array of that length, else a new
    // one. A negative length raises ArgumentOutOfRangeException.
    static PooledArray Get(int32_t length);

    T& operator[](size_t index) { return (**this)[index]; }
    const T& operator[](size_t index) const { return (**this)[index]; }

private:
    static constexpr std::string_view SECOND_RETURN =
        "PooledArray: an array was given back twice; the second return is ignored";

    explicit PooledArray(std::vector<T>&& array) : Base(std::move(array)) {}
    // Every element back to the default value.
    static void PrepareForPool(std::vector<T>& array) { ArrayExtension::Clear(array); }
};

template <typename T>
PooledArray<T> PooledArray<T>::Get(int32_t length)
{
    if (length < 0)
        throw ArgumentOutOfRangeException("PooledArray: the length must not be negative");
    const auto& pool = Base::Pool();
    for (size_t i = 0; i < pool.size(); ++i)
    {
        if (pool[i].size() == static_cast<size_t>(length))
            return PooledArray(Base::TakeFromPool(i));
    }
    return PooledArray(std::vector<T>(static_cast<size_t>(length)));
}

} // namespace Ostrel::Shared
