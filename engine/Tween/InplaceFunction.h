/*
 * Keeps one callable of any suitable type in a fixed buffer and reaches it through a table of
 * three functions made for its type. Store chooses between building the callable in the buffer and
 * keeping a heap pointer there, and picks the matching table. m_Ops doubles as the sign that
 * something is stored, so it is set and cleared together with the buffer's contents.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class Signature, size_t Capacity = 24>
class InplaceFunction;

// A move-only callable kept inside the object: a callable of up to Capacity bytes (a lambda that
// captures a pointer or two) is stored without touching the heap, so pooled objects that hold
// callbacks allocate nothing when they are reused. A larger callable still works; it is moved to
// the heap once, when it is stored.
template <class R, class... Args, size_t Capacity>
class InplaceFunction<R(Args...), Capacity>
{
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}

    // The first condition keeps this template from taking the place of the move constructor. The
    // second tests F& because the stored callable is called as an lvalue.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InplaceFunction> &&
             std::is_invocable_r_v<R, F&, Args...>) InplaceFunction(F&& callable)
    {
        Store(std::forward<F>(callable));
    }

    InplaceFunction(InplaceFunction&& other) noexcept { MoveFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept
    {
        if (this != &other)
        {
            Clear();
            MoveFrom(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t)
    {
        Clear();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Clear(); }

    explicit operator bool() const { return m_Ops != nullptr; }

    // Something must be stored: test with operator bool first. The call is const, yet the callable
    // may change its own captured state, as Storage hands out a non-const pointer.
    R operator()(Args... args) const { return m_Ops->invoke(Storage(), std::forward<Args>(args)...); }

    void Clear()
    {
        if (m_Ops)
        {
            m_Ops->destroy(Storage());
            m_Ops = nullptr;
        }
    }

    // Whether a callable of type F is kept inside the object.
    template <class F>
    static constexpr bool
        StoredInPlace = sizeof(F) <= Capacity &&
                        alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

private:
    struct Ops
    {
        R (*invoke)(void* storage, Args&&... args);
        void (*destroy)(void* storage);
        void (*move)(void* target, void* source);
    };

    template <class F>
    static constexpr Ops InPlaceOps = {[](void* storage, Args&&... args) -> R
                                       { return (*static_cast<F*>(storage))(std::forward<Args>(args)...); },
                                       [](void* storage) { static_cast<F*>(storage)->~F(); },
                                       [](void* target, void* source)
                                       {
                                           ::new (target) F(std::move(*static_cast<F*>(source)));
                                           // Moving also ends the source's lifetime, so MoveFrom
                                           // just empties the source's m_Ops; calling destroy as
                                           // well would run the destructor twice.
                                           static_cast<F*>(source)->~F();
                                       }};

    // The buffer holds a pointer here, so a move hands over that pointer and cannot throw,
    // whatever the callable's own move does.
    template <class F>
    static constexpr Ops HeapOps = {[](void* storage, Args&&... args) -> R
                                    { return (**static_cast<F**>(storage))(std::forward<Args>(args)...); },
                                    [](void* storage) { delete *static_cast<F**>(storage); },
                                    [](void* target, void* source)
                                    { *static_cast<F**>(target) = *static_cast<F**>(source); }};

    template <class F>
    void Store(F&& callable)
    {
        using Stored = std::decay_t<F>;
        // A null function or member pointer leaves the object empty, so that operator bool answers
        // false for it.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>)
        {
            if (callable == nullptr)
                return;
        }
        if constexpr (StoredInPlace<Stored>)
        {
            ::new (Storage()) Stored(std::forward<F>(callable));
            m_Ops = &InPlaceOps<Stored>;
        }
        else
        {
            *static_cast<Stored**>(Storage()) = new Stored(std::forward<F>(callable));
            m_Ops = &HeapOps<Stored>;
        }
    }

    // Expects this object to be empty, since it writes over the buffer without destroying
    // anything; the assignment calls Clear first.
    void MoveFrom(InplaceFunction& other) noexcept
    {
        if (other.m_Ops)
        {
            other.m_Ops->move(Storage(), other.Storage());
            m_Ops = other.m_Ops;
            other.m_Ops = nullptr;
        }
    }

    void* Storage() const { return const_cast<unsigned char*>(m_Storage); }

    // Never smaller than a pointer, which the heap form needs: a Capacity of 4 still gives 8 bytes
    // where pointers take 8.
    alignas(void*) unsigned char m_Storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* m_Ops = nullptr;
};

} // namespace Engine
