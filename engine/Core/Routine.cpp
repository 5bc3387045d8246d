/*
 * Steps and owns a coroutine frame through its handle, with yielded values and exceptions passing
 * through the promise.
 */
#include "engine/Core/Routine.h"

namespace Engine
{

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_Handle)
            m_Handle.destroy();
        // Emptying the source leaves one owner, so the frame is destroyed once.
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

bool Routine::Done() const
{
    return !m_Handle || m_Handle.done();
}

bool Routine::MoveNext()
{
    if (Done())
        return false;
    promise_type& promise = m_Handle.promise();
    // Cleared before resuming, so a body that ends without yielding leaves no stale wait in
    // Current.
    promise.current = YieldValue();
    m_Handle.resume();
    if (promise.exception)
        std::rethrow_exception(std::exchange(promise.exception, nullptr));
    return !m_Handle.done();
}

YieldValue& Routine::Current()
{
    static thread_local YieldValue none;
    if (!m_Handle)
    {
        // Callers get a mutable reference and may have changed the placeholder, so it is reset
        // each time.
        none = YieldValue();
        return none;
    }
    return m_Handle.promise().current;
}

YieldValue::YieldValue(Routine&& nested) : m_Kind(Kind::Nested), m_Nested(std::move(nested)) {}

YieldValue::~YieldValue() = default;

Routine YieldValue::TakeNested()
{
    Routine nested = std::move(m_Nested);
    m_Kind = Kind::NextFrame;
    return nested;
}

} // namespace Engine
