#pragma once

#include "Utils/ListExtension.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// Reports a pooled list or array given back a second time: an assertion in debug builds, a logged
// error in release builds.
void ReportSecondReturn(std::string_view message);

// The common part of PooledList and PooledArray: a handle that owns one vector taken from the pool
// of its kind and gives it back once. Derived supplies the pool's rules:
//   static void PrepareForPool(std::vector<T>&)   how a vector is reset before it is pooled
//   static constexpr std::string_view SECOND_RETURN   the error text of a second return
// A default-constructed or moved-from handle holds nothing; giving it back does nothing. A handle that
// was given back stays "returned": a second Return() is reported and never reaches the pool, so one
// buffer can never be handed out twice. Moving buffers in and out of a warm pool allocates nothing.
template <typename Derived, typename T>
class PooledHandle
{
public:
    PooledHandle(PooledHandle&& other) noexcept { *this = std::move(other); }
    PooledHandle& operator=(PooledHandle&& other) noexcept
    {
        if (this != &other)
        {
            GiveBack();
            m_Items = std::move(other.m_Items);
            m_State = std::exchange(other.m_State, State::None);
        }
        return *this;
    }
    ~PooledHandle() { GiveBack(); }

    // Resets the vector and puts it back in the pool; the handle then holds nothing.
    void Return()
    {
        if (m_State == State::Returned)
            ReportSecondReturn(Derived::SECOND_RETURN);
        else
            GiveBack();
    }

    std::vector<T>& operator*() { return m_Items; }
    const std::vector<T>& operator*() const { return m_Items; }
    std::vector<T>* operator->() { return &m_Items; }
    const std::vector<T>* operator->() const { return &m_Items; }

    // Vectors waiting in the pool, and a way to drop them all between tests.
    static int32_t PoolCount() { return static_cast<int32_t>(Pool().size()); }
    static void ResetPool() { Pool().clear(); }

protected:
    PooledHandle() = default;
    explicit PooledHandle(std::vector<T>&& items) : m_Items(std::move(items)), m_State(State::Held) {}

    // One pool per kind and element type, created with room for 16 and growing without limit.
    static std::vector<std::vector<T>>& Pool()
    {
        static std::vector<std::vector<T>> m_Pool = []
        {
            std::vector<std::vector<T>> pool;
            pool.reserve(16);
            return pool;
        }();
        return m_Pool;
    }

    // Moves the pooled vector at index out of the pool, moving the pool's last entry into its place.
    static std::vector<T> TakeFromPool(size_t index)
    {
        auto& pool = Pool();
        std::vector<T> taken = std::move(pool[index]);
        ListExtension::RemoveAtWithSwap(pool, static_cast<int32_t>(index));
        return taken;
    }

private:
    enum class State
    {
        None,
        Held,
        Returned,
    };

    void GiveBack()
    {
        if (m_State != State::Held)
            return;
        Derived::PrepareForPool(m_Items);
        Pool().push_back(std::move(m_Items));
        m_Items = std::vector<T>();
        m_State = State::Returned;
    }

    std::vector<T> m_Items;
    State m_State = State::None;
};

} // namespace Ostrel::Shared
