#pragma once

// Recycled memory for the small objects that come and go every frame: coroutine frames of
// routines, the wait objects they yield, the scheduler's records of them. Blocks are kept in size
// classes of 64 bytes up to 2 KiB; a block given back goes on its class's free list and serves the
// next request of that class, so a game in its steady state starts routines without touching the
// heap. Larger requests go to the global operator new.
//
// Each thread has its own free lists (no lock): a block may be given back on another thread than
// the one that took it, and then serves that thread. Under the address sanitizer every request
// goes to the heap, so that a use after free is still found.
//
//   void* block = Engine::BlockPool::Allocate(size);
//   Engine::BlockPool::Free(block, size);          // the same size
//   std::shared_ptr<Wait> wait = Engine::MakePooled<Wait>(args...);

#include <cstddef>
#include <memory>
#include <utility>

namespace Engine
{

namespace BlockPool
{
// A block of at least size bytes, aligned for any fundamental type.
void* Allocate(std::size_t size);
// Gives back a block from Allocate(size).
void Free(void* block, std::size_t size) noexcept;
// Blocks on this thread's free lists (for tests).
std::size_t FreeBlocks();
} // namespace BlockPool

// A standard allocator on the block pool, for containers and allocate_shared.
template <class T>
class PoolAllocator
{
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

// std::make_shared with the object and its control block in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace Engine
