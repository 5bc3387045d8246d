/*
 * Hands out fixed-size memory blocks from a free list per thread, so most of the work needs no
 * lock. An empty list is refilled with a batch from a shared stack behind a mutex, or with a new
 * slab if the stack is empty. A list that grows too long gives a batch back, and an ending thread
 * returns all it has. Without pooling, the calls go to operator new and delete.
 */
#include "Shared/Json/NodePool.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace Ostrel::Shared::Json
{

// A stack of batches, each a chain whose first block links the next batch.
struct NodePool::Shared
{
    std::mutex Mutex;
    FreeBlock* Top = nullptr;
    size_t Count = 0; // blocks in all batches

    // The links are kept inside the free blocks themselves, so the stack needs no memory of its
    // own. The caller must hold Mutex.
    void Push(Chain batch)
    {
        if (batch.Count == 0)
            return;
        batch.Head->NextBatch = Top;
        batch.Head->BatchCount = batch.Count;
        Top = batch.Head;
        Count += batch.Count;
    }
    Chain Pop()
    {
        if (Top == nullptr)
            return Chain{};
        const Chain batch{Top, Top->BatchCount};
        Top = Top->NextBatch;
        Count -= batch.Count;
        return batch;
    }
    // Gives a whole chain back, a batch at a time.
    void PushAll(Chain& chain)
    {
        while (chain.Count > 0)
            Push(chain.Cut(std::min(chain.Count, BATCH)));
    }
};

struct NodePool::LocalEnd
{
    bool Armed = false;

    // Sets Ended so that blocks freed or requested later in the thread's shutdown go straight to
    // the shared stack, one at a time.
    ~LocalEnd()
    {
        Shared& shared = TheShared();
        const std::lock_guard lock(shared.Mutex);
        shared.PushAll(t_Local.Free);
        t_Local.Active = false;
        t_Local.Ended = true;
    }
};

thread_local NodePool::LocalEnd NodePool::t_LocalEnd;

// Never destroyed: a tree held by a static object may be destroyed after everything else.
NodePool::Shared& NodePool::TheShared()
{
    static auto* shared = new Shared();
    return *shared;
}

void NodePool::Start()
{
    // Touching the thread-local object constructs it, and that schedules its destructor for the
    // end of the thread.
    t_LocalEnd.Armed = true;
    t_Local.Active = true;
}

NodePool::Chain NodePool::NewSlab()
{
    auto* slab = static_cast<unsigned char*>(::operator new(BATCH* BLOCK_SIZE));
    Chain chain{};
    for (size_t i = BATCH; i > 0; --i)
        chain.Push(reinterpret_cast<FreeBlock*>(slab + (i - 1) * BLOCK_SIZE));
    return chain;
}

void* NodePool::AllocateSlow()
{
    if constexpr (!POOLED)
        return ::operator new(BLOCK_SIZE);
    Shared& shared = TheShared();
    if (t_Local.Ended)
    {
        // The thread is ending: one block, the rest of its batch left for the others.
        const std::lock_guard lock(shared.Mutex);
        Chain batch = shared.Pop();
        if (batch.Count == 0)
            batch = NewSlab();
        void* block = batch.Pop();
        shared.Push(batch);
        return block;
    }
    if (!t_Local.Active)
        Start();
    {
        const std::lock_guard lock(shared.Mutex);
        t_Local.Free = shared.Pop();
    }
    // Runs after the lock is released, so other threads do not wait for the allocation.
    if (t_Local.Free.Count == 0)
        t_Local.Free = NewSlab();
    return t_Local.Free.Pop();
}

void NodePool::FreeSlow(void* block) noexcept
{
    if (block == nullptr)
        return;
    if constexpr (!POOLED)
    {
        ::operator delete(block);
        return;
    }
    Shared& shared = TheShared();
    if (t_Local.Ended)
    {
        Chain single{};
        single.Push(static_cast<FreeBlock*>(block));
        const std::lock_guard lock(shared.Mutex);
        shared.Push(single);
        return;
    }
    if (!t_Local.Active)
        Start();
    // Keeps a thread that mainly frees blocks from hoarding them.
    if (t_Local.Free.Count >= LOCAL_LIMIT)
    {
        Chain batch = t_Local.Free.Cut(BATCH);
        const std::lock_guard lock(shared.Mutex);
        shared.Push(batch);
    }
    t_Local.Free.Push(static_cast<FreeBlock*>(block));
}

// Leaves out the blocks in the threads' own lists.
size_t NodePool::SharedFreeCount()
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.Mutex);
    return shared.Count;
}

} // namespace Ostrel::Shared::Json
