#include "engine/Core/BlockPool.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace Engine::BlockPool
{
namespace
{
constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 32; // 64 bytes to 2 KiB

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooling = false;
#else
constexpr bool Pooling = true;
#endif
#else
constexpr bool Pooling = true;
#endif

// Set once this thread's free lists are gone: a block given back later (by a static object's
// destructor, say) goes straight to the heap.
thread_local bool t_ListsGone = false;

struct FreeBlock
{
    FreeBlock* next;
};

// One thread's free lists; the blocks go back to the heap when the thread ends.
class FreeLists
{
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists()
    {
        for (FreeBlock*& head : m_Heads)
        {
            while (head != nullptr)
                ::operator delete(std::exchange(head, head->next));
        }
        t_ListsGone = true;
    }

    void* Take(std::size_t sizeClass)
    {
        FreeBlock*& head = m_Heads[sizeClass];
        if (head == nullptr)
            return ::operator new((sizeClass + 1) * Granule);
        --m_Count;
        return std::exchange(head, head->next);
    }
    void Give(void* block, std::size_t sizeClass) noexcept
    {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = m_Heads[sizeClass];
        m_Heads[sizeClass] = freed;
        ++m_Count;
    }
    std::size_t Count() const { return m_Count; }

private:
    std::array<FreeBlock*, Classes> m_Heads{};
    std::size_t m_Count = 0;
};

FreeLists& Lists()
{
    static thread_local FreeLists lists;
    return lists;
}

// The class of a size, or Classes when it is too large for the pool.
std::size_t ClassOf(std::size_t size)
{
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / Granule;
    return Pooling && !t_ListsGone ? std::min(sizeClass, Classes) : Classes;
}
} // namespace

void* Allocate(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    return sizeClass < Classes ? Lists().Take(sizeClass) : ::operator new(size);
}

void Free(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < Classes)
        Lists().Give(block, sizeClass);
    else
        ::operator delete(block);
}

std::size_t FreeBlocks()
{
    return Lists().Count();
}

} // namespace Engine::BlockPool
