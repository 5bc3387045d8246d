#pragma once

// Routines: functions that run one step per frame (or per wait) on the engine's routine scheduler.
//
// A routine is a C++20 coroutine returning Engine::Routine. Each `co_yield` ends a step and says
// when the scheduler resumes the routine:
//
//   co_yield nullptr;                          // (or `co_yield {};`) in the next frame
//   co_yield Engine::WaitForSeconds(0.5f);     // once the scaled game clock advanced by 0.5 s
//   co_yield shared;                           // a `const WaitForSeconds*`: the same (nullptr = next frame)
//   co_yield Engine::WaitForEndOfFrame{};      // at the end of this frame, after drawing
//   co_yield Engine::WaitUntil([&] { return ready; });   // a custom wait: resumes in the first frame in
//                                              // which KeepWaiting() is false (tested once per frame,
//                                              // from the next frame on)
//   co_yield OtherRoutine(args);               // runs the nested routine to its end, then continues
//   co_return;                                 // ends the routine
//
// Example:
//
//   Engine::Routine Blink(Engine::GameObject* target, int32_t times)
//   {
//       for (int32_t i = 0; i < times; ++i)
//       {
//           target->SetActive(!target->ActiveSelf());
//           co_yield Engine::WaitForSeconds(0.25f);
//       }
//   }
//
//   // in a component:  StartCoroutine(Blink(GetGameObject(), 6));
//   // without owner:   Engine::RoutineScheduler::Instance().Start(Blink(obj, 6), ownerOrNull);
//
// Starting runs the first step at once (inside the Start call). Parameters are kept in the
// coroutine frame, so pass by value or by pointer to something that outlives the routine; never
// capture locals by reference in a lambda coroutine that returns before the routine ends.
//
// A Routine can also be stepped by hand (MoveNext / Current), which is how a host that nests
// routines itself drives them; the scheduler is not involved then.

#include "engine/Core/BlockPool.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine
{

// Resume once the scaled game clock has advanced by the given seconds (0 or less: next frame).
class WaitForSeconds
{
public:
    explicit WaitForSeconds(float seconds) : m_Seconds(seconds) {}
    float Seconds() const { return m_Seconds; }

private:
    float m_Seconds;
};

// Resume at the end of the current frame, after drawing.
class WaitForEndOfFrame
{
};

// A wait with a keep-waiting test, asked once per frame; the routine resumes in the first frame in
// which it answers false.
class CustomYieldInstruction
{
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

// Waits while the predicate holds.
class WaitWhile final : public CustomYieldInstruction
{
public:
    explicit WaitWhile(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool KeepWaiting() override { return m_Predicate && m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// Waits until the predicate holds.
class WaitUntil final : public CustomYieldInstruction
{
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    bool KeepWaiting() override { return m_Predicate && !m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

class YieldValue;

// The coroutine type of routines. Move-only; owns its coroutine frame (destroyed with it).
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed (empty) or moved-from routine.
    bool Valid() const { return static_cast<bool>(m_Handle); }
    explicit operator bool() const { return Valid(); }
    // True once the body has returned (or for an empty routine).
    bool Done() const;

    // Runs the body up to its next co_yield (true) or to its end (false). An exception thrown by
    // the body leaves here; the routine then counts as done.
    bool MoveNext();
    // The value yielded by the last step (next frame before the first step and after the end).
    YieldValue& Current();

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

// What a routine yields: one of the waits above, or a nested routine. Move-only.
class YieldValue
{
public:
    enum class Kind
    {
        NextFrame,
        Seconds,
        EndOfFrame,
        Custom,
        Nested,
    };

    YieldValue() = default;
    YieldValue(std::nullptr_t) {}
    YieldValue(const WaitForSeconds& wait) : m_Kind(Kind::Seconds), m_Seconds(wait.Seconds()) {}
    // A shared wait object; nullptr means the next frame.
    YieldValue(const WaitForSeconds* wait)
        : m_Kind(wait ? Kind::Seconds : Kind::NextFrame), m_Seconds(wait ? wait->Seconds() : 0.0f)
    {
    }
    YieldValue(const WaitForEndOfFrame&) : m_Kind(Kind::EndOfFrame) {}
    YieldValue(const WaitForEndOfFrame* wait) : m_Kind(wait ? Kind::EndOfFrame : Kind::NextFrame) {}
    // A custom wait owned elsewhere; it must outlive the wait. nullptr means the next frame.
    YieldValue(CustomYieldInstruction* wait) : m_Kind(wait ? Kind::Custom : Kind::NextFrame), m_Custom(wait)
    {
    }
    // A custom wait shared with (or handed to) the routine; nullptr means the next frame.
    template <class T>
    requires std::is_base_of_v<CustomYieldInstruction, T> YieldValue(std::shared_ptr<T> wait)
        : YieldValue(wait.get())
    {
        m_Owned = std::move(wait);
    }
    template <class T>
    requires std::is_base_of_v<CustomYieldInstruction, T> YieldValue(std::unique_ptr<T> wait)
        : YieldValue(std::shared_ptr<T>(std::move(wait)))
    {
    }
    // A custom wait by value (WaitUntil, WaitWhile, or any other kind).
    template <class T>
    requires std::is_base_of_v<CustomYieldInstruction, std::remove_cvref_t<T>> &&
        (!std::is_lvalue_reference_v<T>)YieldValue(T&& wait)
        : YieldValue(MakePooled<std::remove_cvref_t<T>>(std::forward<T>(wait)))
    {
    }
    YieldValue(Routine&& nested);

    YieldValue(YieldValue&&) noexcept = default;
    YieldValue& operator=(YieldValue&&) noexcept = default;
    YieldValue(const YieldValue&) = delete;
    YieldValue& operator=(const YieldValue&) = delete;
    ~YieldValue();

    Kind GetKind() const { return m_Kind; }
    // Scaled seconds of a Seconds wait.
    float Seconds() const { return m_Seconds; }
    // The wait of a Custom value, else nullptr.
    CustomYieldInstruction* Custom() const { return m_Custom; }
    // Hands out the routine of a Nested value (leaving this value as next frame).
    Routine TakeNested();

private:
    Kind m_Kind = Kind::NextFrame;
    float m_Seconds = 0.0f;
    CustomYieldInstruction* m_Custom = nullptr;
    std::shared_ptr<CustomYieldInstruction> m_Owned;
    Routine m_Nested;
};

struct Routine::promise_type
{
    YieldValue current;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(YieldValue value)
    {
        current = std::move(value);
        return {};
    }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // Coroutine frames come from the block pool: routines start and end every frame.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }
};

} // namespace Engine
