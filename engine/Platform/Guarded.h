#pragma once

#include <mutex>
#include <utility>

namespace Engine
{

// A value that any thread may read and that is replaced now and then: an installed service, a
// hook, a handler. Readers get a copy, so a replacement never pulls the value from under them.
template <typename T>
class Guarded
{
public:
    Guarded() = default;
    explicit Guarded(T initial) : m_Value(std::move(initial)) {}

    T Get() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Value;
    }

    void Set(T value)
    {
        std::lock_guard lock(m_Mutex);
        m_Value = std::move(value);
    }

private:
    mutable std::mutex m_Mutex;
    T m_Value{};
};

} // namespace Engine
