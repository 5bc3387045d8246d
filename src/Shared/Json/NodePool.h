#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define MARIGOLD_JSON_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARIGOLD_JSON_NODE_POOL 0
#endif
#endif
#ifndef MARIGOLD_JSON_NODE_POOL
#define MARIGOLD_JSON_NODE_POOL 1
#endif

namespace Ostrel::Shared::Json
{

// Blocks of one size for the nodes of the value tree, so that a tree of many thousand values
// costs a few heap allocations rather than one per value. Each thread keeps the blocks given back
// to it for its next nodes; past a limit, and when the thread ends, they go in batches to a shared
// stack that every thread draws a batch from before it asks the heap for a new slab. The slabs
// stay for the process: the pool holds as much as the most nodes that lived at once.
//
// Under the address sanitizer every block comes from the heap on its own, so that the sanitizer
// still sees each node's lifetime.
class NodePool
{
public:
    // The size of every block.
    static constexpr size_t BLOCK_SIZE = 64;
    // Blocks a thread keeps for itself at most (1 MB); above, a batch goes to the shared stack.
    static constexpr size_t LOCAL_LIMIT = 16384;
    // Blocks moved at once between a thread and the shared stack, and blocks of one slab.
    static constexpr size_t BATCH = 256;
    // Whether blocks are pooled (false under the address sanitizer).
    static constexpr bool POOLED = MARIGOLD_JSON_NODE_POOL != 0;

    // A block of BLOCK_SIZE bytes, aligned as the heap aligns.
    static void* Allocate()
    {
        if constexpr (POOLED)
        {
            Local& local = t_Local;
            if (local.Free.Head != nullptr) [[likely]]
                return local.Free.Pop();
        }
        return AllocateSlow();
    }

    // Gives a block of Allocate back, from any thread; nullptr is ignored.
    static void Free(void* block) noexcept
    {
        if constexpr (POOLED)
        {
            Local& local = t_Local;
            if (local.Active && local.Free.Count < LOCAL_LIMIT && block != nullptr) [[likely]]
            {
                local.Free.Push(static_cast<FreeBlock*>(block));
                return;
            }
        }
        FreeSlow(block);
    }

    // The blocks this thread holds for its next nodes, and those on the shared stack (for tests).
    static size_t LocalFreeCount() { return t_Local.Free.Count; }
    static size_t SharedFreeCount();

private:
    struct FreeBlock
    {
        FreeBlock* Next;
        // In the first block of a batch on the shared stack: the batch below and its size.
        FreeBlock* NextBatch;
        size_t BatchCount;
    };

    // A chain of free blocks.
    struct Chain
    {
        FreeBlock* Head;
        size_t Count;

        void Push(FreeBlock* block)
        {
            block->Next = Head;
            Head = block;
            ++Count;
        }
        FreeBlock* Pop()
        {
            FreeBlock* block = Head;
            Head = block->Next;
            --Count;
            // The next block's link is read at the next pop.
            __builtin_prefetch(Head);
            return block;
        }
        // Cuts the first count blocks (count at most Count, above 0) off as a chain of their own.
        Chain Cut(size_t count)
        {
            Chain front{Head, count};
            FreeBlock* last = Head;
            for (size_t i = 1; i < count; ++i)
                last = last->Next;
            Head = last->Next;
            last->Next = nullptr;
            Count -= count;
            return front;
        }
    };

    // This thread's blocks, all zero at first. Trivially destructible, so that it may still be
    // used while the thread ends, after its blocks were given back.
    struct Local
    {
        Chain Free;
        bool Active; // started and not ending: blocks given back stay with the thread
        bool Ended;  // the thread is ending: blocks go straight to the shared stack
    };

    // The batches every thread draws from, and what gives a thread's blocks to them when the
    // thread ends.
    struct Shared;
    struct LocalEnd;

    static Shared& TheShared();
    static void* AllocateSlow();
    static void FreeSlow(void* block) noexcept;
    static void Start();
    static Chain NewSlab();

    static inline thread_local Local t_Local{};
    static thread_local LocalEnd t_LocalEnd;
};

} // namespace Ostrel::Shared::Json
