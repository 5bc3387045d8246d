/*
 * Runs each started routine step by step, holding it as an Entry in the one shared State. Start
 * takes the first step at once through Advance, which notes when the routine began to wait.
 * ResumeFrame and ResumeEndOfFrame then walk the entries with Pass, each with its own test of what
 * is due, and due entries go back to Advance. Stopping drops an idle entry's stack at once and a
 * running one's after its step; ended entries stay listed until a Pass moves them to the spares.
 */
#include "engine/Core/RoutineScheduler.h"

#include "engine/Core/Debug.h"
#include "engine/Core/Time.h"

#include <exception>
#include <string>
#include <vector>

namespace Engine
{

namespace
{
// One started routine: the stack of nested routines (bottom = the one started) and what the top
// one waits for (its Current value).
struct Entry
{
    uint64_t id = 0;
    const void* owner = nullptr;
    std::vector<Routine> stack;
    int64_t yieldFrame = 0;
    bool yieldedAtEndOfFrame = false;
    double waitStart = 0.0;
    // True while Advance steps this stack; Stop and Pass must then leave its frames alone.
    bool running = false;
    bool stopRequested = false;

    bool Alive() const { return !stack.empty() && !stopRequested; }
    YieldValue& Wait() { return stack.back().Current(); }
};

// Drops the coroutine frames; destructors that run meanwhile see an empty stack. The stack keeps
// its room for the record's next use.
void DropStack(Entry& entry)
{
    std::vector<Routine> dying;
    dying.swap(entry.stack);
    dying.clear();
    if (entry.stack.empty())
        entry.stack.swap(dying);
}
} // namespace

struct RoutineScheduler::State
{
    // Held by pointer, so an Entry& stays valid when a routine calls Start in mid-step and the
    // vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    // Records of ended routines, reused by the next starts (with their stacks' room).
    std::vector<std::unique_ptr<Entry>> spare;
    // Only counts up, even across Reset, so an old handle can't match a reused record.
    uint64_t lastId = 0;

    std::unique_ptr<Entry> NewEntry()
    {
        if (spare.empty())
            return std::make_unique<Entry>();
        std::unique_ptr<Entry> entry = std::move(spare.back());
        spare.pop_back();
        *entry = Entry{.stack = std::move(entry->stack)};
        return entry;
    }

    // Moves the records of ended routines to the spares.
    void DropEnded()
    {
        const auto ended = [](const std::unique_ptr<Entry>& entry)
        { return !entry->running && entry->stack.empty(); };
        // Compacts in place and keeps the order: of A, B (ended) and C, B goes to the spares and C
        // moves into its slot.
        auto kept = entries.begin();
        for (auto& entry : entries)
        {
            if (ended(entry))
                spare.push_back(std::move(entry));
            else
                *kept++ = std::move(entry);
        }
        entries.erase(kept, entries.end());
    }
    bool inEndOfFrame = false;

    Entry* Find(uint64_t id) const
    {
        for (const auto& entry : entries)
        {
            if (entry->id == id)
                return entry.get();
        }
        return nullptr;
    }

    // Steps the top routine until something waits: a finished nested routine lets its parent go
    // on at once, a yielded routine takes its first step at once.
    void Advance(Entry& entry)
    {
        entry.running = true;
        try
        {
            // Example: A yields nested B, so the stack is [A, B]; B steps, is popped when it
            // finishes, and A steps again, all in this call. A Stop from inside the step ends the
            // loop, as Alive() turns false.
            while (entry.Alive())
            {
                if (!entry.stack.back().MoveNext())
                {
                    entry.stack.pop_back();
                    continue;
                }
                YieldValue& yielded = entry.Wait();
                if (yielded.GetKind() == YieldValue::Kind::Nested)
                {
                    Routine nested = yielded.TakeNested();
                    if (nested.Valid())
                        entry.stack.push_back(std::move(nested));
                    continue;
                }
                // The due tests read these three. The start time is scaled, so a Seconds wait
                // stands still while the time scale is 0.
                entry.yieldFrame = Time::FrameCount();
                entry.yieldedAtEndOfFrame = inEndOfFrame;
                entry.waitStart = Time::TimeSinceStart();
                break;
            }
        }
        catch (const std::exception& e)
        {
            Debug::LogException(std::string("Routine ended by an exception: ") + e.what());
            // The whole stack ends, parents too: an exception in a nested routine does not reach
            // the one that yielded it.
            entry.stopRequested = true;
        }
        catch (...)
        {
            Debug::LogException("Routine ended by an unknown exception");
            entry.stopRequested = true;
        }
        // The frames may go only now; dropping them during the step would destroy a coroutine that
        // is still executing.
        entry.running = false;
        if (entry.stopRequested)
            DropStack(entry);
    }

    static bool DueInFrame(Entry& entry, int64_t frame, double now)
    {
        // A routine that yielded in frame 5 is due in frame 6 at the earliest, even with a wait of
        // 0 seconds.
        if (entry.yieldFrame >= frame)
            return false;
        YieldValue& wait = entry.Wait();
        switch (wait.GetKind())
        {
        case YieldValue::Kind::NextFrame:
            return true;
        case YieldValue::Kind::Seconds:
            return now - entry.waitStart >= static_cast<double>(wait.Seconds());
        case YieldValue::Kind::Custom:
            return !wait.Custom()->KeepWaiting();
        case YieldValue::Kind::EndOfFrame:
        case YieldValue::Kind::Nested:
            return false;
        }
        return false;
    }

    bool DueAtEndOfFrame(Entry& entry, int64_t frame)
    {
        // A yield during the update of frame 7 is due at the end of frame 7; one made in that end
        // pass waits for the end of frame 8.
        return entry.Wait().GetKind() == YieldValue::Kind::EndOfFrame &&
               !(entry.yieldedAtEndOfFrame && entry.yieldFrame == frame);
    }

    template <class Due>
    void Pass(Due due)
    {
        // Routines started during the walk lie beyond count and had their first step in Start.
        // This walk removes entries only after the loop, so its indices stay right.
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
        {
            Entry& entry = *entries[i];
            if (!entry.Alive() || entry.running)
                continue;
            bool isDue = false;
            try
            {
                isDue = due(entry);
            }
            catch (const std::exception& e)
            {
                Debug::LogException(std::string("Routine wait failed: ") + e.what());
                entry.stopRequested = true;
                DropStack(entry);
            }
            if (isDue)
                Advance(entry);
        }
        DropEnded();
    }
};

// Defined here because deleting State through unique_ptr needs the complete type.
RoutineScheduler::RoutineScheduler() : m_State(std::make_unique<State>()) {}
RoutineScheduler::~RoutineScheduler() = default;

RoutineScheduler& RoutineScheduler::Instance()
{
    // Never destroyed: components and routines may outlive static destruction order.
    static RoutineScheduler* instance = new RoutineScheduler();
    return *instance;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner)
{
    if (!routine.Valid())
        return {};
    std::unique_ptr<Entry> entry = m_State->NewEntry();
    // Ids start at 1, as 0 is the empty handle.
    entry->id = ++m_State->lastId;
    entry->owner = owner;
    entry->stack.push_back(std::move(routine));
    // Taken before the move empties the local pointer. The entry is listed before its first step,
    // so that step can already find or stop its own routine.
    Entry& started = *entry;
    m_State->entries.push_back(std::move(entry));
    m_State->Advance(started);
    return RoutineHandle(started.id);
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    Entry* entry = handle ? m_State->Find(handle.Id()) : nullptr;
    if (entry == nullptr || !entry->Alive())
        return;
    entry->stopRequested = true;
    if (!entry->running)
        DropStack(*entry);
}

void RoutineScheduler::StopAll(const void* owner)
{
    if (owner == nullptr)
        return;
    // Ids are gathered first: dropping a stack runs destructors, which may start routines and grow
    // the list during the walk.
    std::vector<uint64_t> ids;
    for (const auto& entry : m_State->entries)
    {
        if (entry->owner == owner && entry->Alive())
            ids.push_back(entry->id);
    }
    for (uint64_t id : ids)
        Stop(RoutineHandle(id));
}

void RoutineScheduler::StopAll()
{
    std::vector<uint64_t> ids;
    for (const auto& entry : m_State->entries)
        ids.push_back(entry->id);
    for (uint64_t id : ids)
        Stop(RoutineHandle(id));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    // False from the moment a stop is requested, even if the routine's step has yet to return.
    const Entry* entry = handle ? m_State->Find(handle.Id()) : nullptr;
    return entry != nullptr && entry->Alive();
}

size_t RoutineScheduler::Count() const
{
    size_t count = 0;
    for (const auto& entry : m_State->entries)
        count += entry->Alive() ? 1 : 0;
    return count;
}

size_t RoutineScheduler::CountOwnedBy(const void* owner) const
{
    size_t count = 0;
    for (const auto& entry : m_State->entries)
        count += entry->Alive() && entry->owner == owner ? 1 : 0;
    return count;
}

void RoutineScheduler::ResumeFrame()
{
    const int64_t frame = Time::FrameCount();
    const double now = Time::TimeSinceStart();
    m_State->Pass([frame, now](Entry& entry) { return State::DueInFrame(entry, frame, now); });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    const int64_t frame = Time::FrameCount();
    m_State->inEndOfFrame = true;
    m_State->Pass([this, frame](Entry& entry) { return m_State->DueAtEndOfFrame(entry, frame); });
    m_State->inEndOfFrame = false;
}

void RoutineScheduler::Reset()
{
    // Stops first, while the list is intact, as destructors run by it may call back into the
    // scheduler.
    StopAll();
    m_State->entries.clear();
    m_State->spare.clear();
    m_State->inEndOfFrame = false;
}

} // namespace Engine
