/*
 * Runs tweens and sequences from one engine object: the Tweens functions take slots from pools and
 * fill them, Update steps them, and killed slots go back for reuse. A handle carries just a key,
 * which Find turns into a slot or null, so calls on dead handles do nothing. Update moves
 * top-level items through Advance, and a sequence moves its children along its own timeline.
 * Callbacks may make or kill tweens in the middle of a step, so m_Depth counts the work in
 * progress, and killed slots are cleaned when it is back at zero.
 */
#include "engine/Tween/Tweens.h"

#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Quaternion.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

namespace
{

// Ends the child lists and marks a slot without a parent. It equals the index of a default
// TweenKey, so Find turns an empty handle away by this value before it touches a pool.
constexpr uint32_t kNone = UINT32_MAX;
constexpr uint32_t kTweenBlock = 256;
constexpr uint32_t kSequenceBlock = 16;
// Used when something is made while the tween pool is still empty. Pools grow by whole blocks, so
// 200 tweens give one block of 256 slots, and 50 sequences give four blocks of 16, which is 64.
constexpr int32_t kDefaultTweens = 200;
constexpr int32_t kDefaultSequences = 50;

enum class Kind : uint8_t
{
    Position,
    LocalPosition,
    Scale,
    Rotation,
    LocalRotation,
    Alpha,
    Tint,
    Custom,
    Volume,
    Mixer,
    Callback, // a callback placed in a sequence
    Sequence,
};

using Getter = TweenGetter;
using Setter = TweenSetter;

// One pooled tween or sequence.
struct Slot
{
    // Goes up by one at each kill, which cuts off the handles made before. ReleasePending carries
    // it over when it cleans the slot.
    uint32_t generation = 1;
    bool used = false;
    bool killed = false;
    Kind kind = Kind::Custom;
    // How many of a value's four numbers count towards the distance of a speed-based tween.
    uint8_t components = 1;

    // Timing: elapsed counts the seconds played since the first run started.
    float duration = 0.0f;
    float delay = 0.0f;
    // Counts up to delay and stops there. Children of a sequence do without it: their delay is
    // added to their place on the timeline instead.
    float delayElapsed = 0.0f;
    // A double, so that small frame times still add up precisely in an endless tween that has been
    // running for hours.
    double elapsed = 0.0;
    int32_t loops = 1;
    int32_t completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    // Wins over ease when set; EaseAt looks here first.
    EaseFunction customEase = nullptr;
    bool playing = true;
    bool started = false; // start values taken
    // Kept apart from started because From takes the start values early, while OnStart still has
    // to wait until the tween first plays.
    bool startCalled = false;
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    int32_t id = 0;

    // Place in a sequence.
    uint32_t parent = kNone;
    // Where the child was placed, without its own delay; it begins to move at sequenceStart +
    // delay.
    float sequenceStart = 0.0f;
    uint32_t nextChild = kNone;
    uint32_t previousChild = kNone;

    // Sequence timeline.
    uint32_t firstChild = kNone;
    uint32_t lastChild = kNone;
    // Where Join places the next tween. Callbacks put into the sequence leave it as it was.
    float lastItemStart = 0.0f;

    // Target.
    const Object* target = nullptr;
    std::weak_ptr<const void> targetToken;
    // Needed beside the token because an empty weak_ptr counts as expired too: this flag tells a
    // tween that never had a target from one whose target is gone.
    bool hasTarget = false;
    // Which of the following pointers is set depends on kind. Read and Write follow the one for
    // the slot's kind without a null test, so whoever makes the slot must fill it in.
    Transform* transform = nullptr;
    IAlphaTarget* alpha = nullptr;
    IColorTarget* tint = nullptr;
    AudioSource* source = nullptr;
    int32_t mixerParameter = -1;
    Getter get;
    Setter set;

    TweenValue start;
    TweenValue end;      // as given (an offset when relative)
    TweenValue endValue; // the absolute end, known at the start

    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    // In a slot of kind Callback this holds the function placed in the sequence, which DriveChild
    // runs.
    TweenCallback onComplete;
    TweenCallback onKill;

    bool IsSequence() const { return kind == Kind::Sequence; }
    bool Endless() const { return loops < 0; }
    double FullDuration() const
    {
        // Infinity lets the callers clamp and compare without a special case: an endless tween's
        // time has no upper limit and never reaches the full duration.
        return Endless() ? std::numeric_limits<double>::infinity() : double(duration) * loops;
    }
};

// Slots in blocks that never move, so a callback that makes tweens (and so grows a pool) leaves
// the slots being stepped where they are.
class SlotPool
{
public:
    SlotPool(const char* what, uint32_t blockSize) : m_What(what), m_BlockSize(blockSize) {}

    uint32_t Capacity() const { return static_cast<uint32_t>(m_Blocks.size()) * m_BlockSize; }
    uint32_t Used() const { return Capacity() - static_cast<uint32_t>(m_Free.size()); }
    // Index 300 in blocks of 256 is slot 44 of block 1. The index is not checked, so it must be
    // below Capacity.
    Slot& operator[](uint32_t index) { return m_Blocks[index / m_BlockSize][index % m_BlockSize]; }

    void Reserve(uint32_t count)
    {
        while (Capacity() < count)
            AddBlock();
    }

    // Hands out a free slot and adds a block when there is none. Growing past a first block is
    // logged, since it means the reserved capacity was too small for the load.
    uint32_t Take()
    {
        if (m_Free.empty())
        {
            const uint32_t before = Capacity();
            AddBlock();
            if (before > 0)
                Debug::LogWarning("Tweens: the " + std::string(m_What) + " pool of " +
                                  std::to_string(before) + " is full; raised to " +
                                  std::to_string(Capacity()));
        }
        const uint32_t index = m_Free.back();
        m_Free.pop_back();
        return index;
    }

    void Give(uint32_t index) { m_Free.push_back(index); }

private:
    void AddBlock()
    {
        const uint32_t first = Capacity();
        m_Blocks.push_back(std::make_unique<Slot[]>(m_BlockSize));
        // Room for each slot of the pool, so that Give never has to allocate.
        m_Free.reserve(Capacity());
        // Pushed from high to low because Take reads from the back: a first block of 16 is handed
        // out as 0, 1, 2 and so on.
        for (uint32_t i = m_BlockSize; i > 0; --i)
            m_Free.push_back(first + i - 1);
    }

    const char* m_What;
    uint32_t m_BlockSize;
    std::vector<std::unique_ptr<Slot[]>> m_Blocks;
    std::vector<uint32_t> m_Free; // taken from the back: lowest index first
};

// m_Active holds keys in the order they were made, and Update follows that order, so of two
// top-level tweens on the same property the later one has the last word. m_Pending holds killed
// slots that wait to be cleaned.
class TweenEngine
{
public:
    static TweenEngine& Instance()
    {
        // Created on first use and never deleted, so handles used while the program shuts down
        // still find an engine.
        static TweenEngine* engine = new TweenEngine();
        return *engine;
    }

    // Grows the pools but never shrinks them; negative counts are taken as 0. Both key lists get
    // room for the full pools, which spares the steps from allocating later.
    void SetCapacity(int32_t tweens, int32_t sequences)
    {
        m_Tweens.Reserve(static_cast<uint32_t>(std::max(tweens, 0)));
        m_Sequences.Reserve(static_cast<uint32_t>(std::max(sequences, 0)));
        m_Active.reserve(m_Tweens.Capacity() + m_Sequences.Capacity());
        m_Pending.reserve(m_Tweens.Capacity() + m_Sequences.Capacity());
    }
    SlotPool& Tweens() { return m_Tweens; }
    SlotPool& Sequences() { return m_Sequences; }

    // The gate for handles from outside. A slot must be in use, not killed and of the same
    // generation, so a handle kept after its tween died gives null even when the slot already
    // serves another tween.
    Slot* Find(TweenKey key)
    {
        if (key.index == kNone)
            return nullptr;
        SlotPool& pool = key.sequence ? m_Sequences : m_Tweens;
        if (key.index >= pool.Capacity())
            return nullptr;
        Slot& slot = pool[key.index];
        return slot.used && !slot.killed && slot.generation == key.generation ? &slot : nullptr;
    }
    // No checks, unlike Find: for keys just made or just found. It also reaches a slot that was
    // killed but not yet cleaned.
    Slot& At(TweenKey key) { return (key.sequence ? m_Sequences : m_Tweens)[key.index]; }
    Slot& Child(uint32_t index) { return m_Tweens[index]; }
    TweenKey ChildKey(uint32_t index) { return {index, m_Tweens[index].generation, false}; }

    TweenKey Make(Kind kind, float duration)
    {
        if (m_Tweens.Capacity() == 0)
            SetCapacity(kDefaultTweens, kDefaultSequences);
        SlotPool& pool = kind == Kind::Sequence ? m_Sequences : m_Tweens;
        const uint32_t index = pool.Take();
        Slot& slot = pool[index];
        // The other fields still have their defaults, because ReleasePending resets a slot before
        // giving it back. That is why just a few are set here.
        const uint32_t generation = slot.generation;
        slot.used = true;
        slot.killed = false;
        slot.kind = kind;
        slot.duration = std::max(duration, 0.0f);
        slot.ease = kind == Kind::Sequence ? Ease::Linear : DefaultEase;
        const TweenKey key{index, generation, kind == Kind::Sequence};
        if (m_Active.size() == m_Active.capacity())
            m_Active.reserve(m_Active.capacity() * 2 + 16);
        m_Active.push_back(key);
        return key;
    }

    // Removes a tween: its handles stop naming it at once; the slot is cleaned and reused once no
    // step or callback can still be running on it.
    void Kill(TweenKey key, bool callOnKill)
    {
        Slot* slot = Find(key);
        if (slot == nullptr)
            return;
        // Marked before OnKill runs, so a Kill on the same handle from inside that callback finds
        // nothing and returns.
        slot->killed = true;
        ++slot->generation;
        if (slot->IsSequence())
        {
            // Children go with their sequence, and their own OnKill is not called. They are marked
            // and get a new generation like the sequence itself, so handles to them die at the
            // same moment.
            for (uint32_t child = slot->firstChild; child != kNone; child = m_Tweens[child].nextChild)
            {
                Slot& c = m_Tweens[child];
                c.killed = true;
                ++c.generation;
                m_Pending.push_back({child, c.generation, false});
            }
        }
        m_Pending.push_back({key.index, slot->generation, key.sequence});
        if (callOnKill && slot->onKill)
        {
            ++m_Depth; // the slot is cleaned only after its callback returned
            Call(slot->onKill);
            --m_Depth;
        }
        // At depth zero no step is under way and the slot can be cleaned at once. Otherwise the
        // outermost step does it when it ends.
        if (m_Depth == 0)
            ReleasePending();
    }

    void Update(float deltaTime, float unscaledDeltaTime)
    {
        // While this is above zero, a kill inside a callback just marks its slot, so m_Active
        // keeps its length and order during the loop below.
        ++m_Depth;
        // Tweens made by callbacks during this step are appended and wait for the next one.
        const size_t count = m_Active.size();
        for (size_t i = 0; i < count; ++i)
        {
            const TweenKey key = m_Active[i];
            Slot* slot = Find(key);
            // Children are passed over because their sequence moves them; stepping them here as
            // well would move them twice.
            if (slot == nullptr || slot->parent != kNone || !slot->playing || slot->complete)
                continue;
            if (!Alive(*slot))
            {
                Kill(key, false); // the target is gone: silently
                continue;
            }
            float dt = slot->unscaled ? unscaledDeltaTime : deltaTime;
            if (slot->delayElapsed < slot->delay)
            {
                slot->delayElapsed += dt;
                if (slot->delayElapsed < slot->delay)
                    continue;
                // What is left of the step after the delay is played at once. With a delay of 0.5
                // and 0.4 already waited, a step of 0.2 plays the first 0.1 seconds.
                dt = slot->delayElapsed - slot->delay;
                slot->delayElapsed = slot->delay;
            }
            Advance(key, slot->elapsed + dt);
        }
        --m_Depth;
        if (m_Depth == 0)
            ReleasePending();
    }

    // Moves a top-level tween or sequence to a time, with its callbacks.
    void Advance(TweenKey key, double time)
    {
        Slot& slot = At(key);
        if (slot.IsSequence())
            AdvanceSequence(key, time);
        else
            AdvanceTween(key, time, true);
        // Looked up again, as the callbacks may have killed it. The kill comes after the move, so
        // OnComplete runs before OnKill.
        Slot* after = Find(key);
        if (after != nullptr && after->complete && after->autoKill && after->parent == kNone)
            Kill(key, true);
    }

    // Moves a tween to a time since its start (no delay); with callbacks, fires those the move
    // passes. Answers false when a callback killed it.
    bool AdvanceTween(TweenKey key, double time, bool callbacks)
    {
        Slot* slot = &At(key);
        if (!Alive(*slot))
            return slot->parent != kNone; // a child with a lost target is skipped, not killed
        if (!slot->started)
            Startup(*slot);
        if (callbacks && !slot->startCalled)
        {
            slot->startCalled = true;
            if (slot->onStart)
            {
                ++m_Depth;
                Call(slot->onStart);
                --m_Depth;
                // Blocks do not move, so the old pointer would still be readable, but a killed
                // slot must not be played on. Find tells the two cases apart, here and after each
                // callback below.
                if ((slot = Find(key)) == nullptr)
                    return false;
            }
        }
        const double full = slot->FullDuration();
        time = std::clamp(time, 0.0, full);
        const int32_t before = slot->completedLoops;
        int32_t loop = 0;
        float position = 0.0f;
        int32_t completed = 0;
        // There is no length to divide by. A tween without duration finishes all its runs in one
        // move, and Apply then takes progress 1; an endless one stays in its first run and never
        // completes.
        if (slot->duration <= 0.0f)
        {
            loop = slot->Endless() ? 0 : slot->loops - 1;
            position = 0.0f;
            completed = slot->Endless() ? 0 : slot->loops;
        }
        else if (time >= full)
        {
            // The end belongs to the last run, not to the start of another. With 3 runs of 1
            // second, time 3 is run 2 at position 1, so the end value is written.
            loop = slot->loops - 1;
            position = slot->duration;
            completed = slot->loops;
        }
        else
        {
            // With runs of 1 second, time 2.5 is run 2 at position 0.5, with 2 runs completed. The
            // run number is capped because an endless tween could outgrow an int32_t.
            const double runs = std::floor(time / slot->duration);
            loop = static_cast<int32_t>(std::min(runs, double(std::numeric_limits<int32_t>::max())));
            position = static_cast<float>(time - runs * slot->duration);
            completed = loop;
        }
        slot->elapsed = time;
        slot->completedLoops = completed;
        // The new time and value are in place before any further callback runs, so a callback that
        // asks the handle sees the state after the move.
        Apply(*slot, loop, position);
        const bool finished = !slot->Endless() && completed >= slot->loops;
        const bool wasComplete = slot->complete;
        slot->complete = finished;
        if (!callbacks)
            return true;
        ++m_Depth;
        bool alive = true;
        if (slot->onUpdate)
        {
            Call(slot->onUpdate);
            alive = (slot = Find(key)) != nullptr;
        }
        // A long step can end several runs: going from 0 to 2.5 with 1-second runs calls
        // OnStepComplete twice, though OnUpdate was called once. A move backwards calls it not at
        // all.
        for (int32_t run = before; alive && run < completed; ++run)
        {
            if (slot->onStepComplete)
            {
                Call(slot->onStepComplete);
                alive = (slot = Find(key)) != nullptr;
            }
        }
        // wasComplete keeps OnComplete from firing again when a tween that stayed after its end is
        // moved to the end once more.
        if (alive && finished && !wasComplete && slot->onComplete)
        {
            Call(slot->onComplete);
            alive = Find(key) != nullptr;
        }
        --m_Depth;
        return alive;
    }

    void AdvanceSequence(TweenKey key, double time)
    {
        Slot* seq = &At(key);
        if (!Alive(*seq))
        {
            Kill(key, false);
            return;
        }
        ++m_Depth;
        // From here on Adoptable refuses new children, so the timeline's length stays fixed while
        // it plays.
        seq->started = true;
        if (!seq->startCalled)
        {
            seq->startCalled = true;
            if (seq->onStart)
            {
                Call(seq->onStart);
                if ((seq = Find(key)) == nullptr)
                {
                    --m_Depth;
                    return;
                }
            }
        }
        const double full = seq->FullDuration();
        time = std::clamp(time, 0.0, full);
        const double length = seq->duration;
        // Walk run by run, so that every run plays its children and callbacks to its end.
        int32_t run = seq->completedLoops;
        // How far into the current run the last step got; completedLoops is also the number of
        // that run.
        double position = seq->elapsed - double(run) * length;
        const bool wasComplete = seq->complete;
        bool alive = true;
        while (alive)
        {
            // With a length of 2, a step from 1.5 to 4.5 goes through three runs: run 0 from 1.5
            // to 2, run 1 from 0 to 2, and run 2 from 0 to 0.5.
            const bool lastRun = !seq->Endless() && run >= seq->loops - 1;
            const double runEnd = length <= 0.0 ? 0.0 : double(run + 1) * length;
            const bool crossesEnd = length <= 0.0 || time >= runEnd;
            const double target = crossesEnd ? length : time - double(run) * length;
            alive = DriveSequence(key, run, position, target);
            if (!alive || !crossesEnd)
                break;
            seq = &At(key);
            seq->completedLoops = run + 1;
            if (seq->onStepComplete)
            {
                Call(seq->onStepComplete);
                if (Find(key) == nullptr)
                {
                    alive = false;
                    break;
                }
                seq = &At(key);
            }
            if (lastRun)
            {
                seq->complete = true;
                break;
            }
            ++run;
            position = 0.0;
            // The next run starts from the children's start values. A yoyo goes on from where it
            // is, as its next run plays back from the end.
            if (seq->loopType != LoopType::Yoyo)
                Rewind(*seq);
            if (length <= 0.0)
                break; // an empty endless sequence: one run per step
        }
        if (alive)
        {
            seq = &At(key);
            seq->elapsed = seq->complete ? full : time;
            if (seq->onUpdate)
            {
                Call(seq->onUpdate);
                alive = (seq = Find(key)) != nullptr;
            }
            // OnUpdate comes first and may kill the sequence, in which case OnComplete is not
            // called.
            if (alive && seq->complete && !wasComplete && seq->onComplete)
                Call(seq->onComplete);
        }
        --m_Depth;
    }

    // Plays the children of one run of a sequence from one position of the run to another.
    bool DriveSequence(TweenKey key, int32_t run, double from, double to)
    {
        Slot& seq = At(key);
        // Odd runs of a yoyo go backwards. In a sequence of length 2, positions 0.5 to 0.7 of run
        // 1 become timeline times 1.5 to 1.3.
        const bool backwards = seq.loopType == LoopType::Yoyo && run % 2 == 1;
        const float length = seq.duration;
        const bool eased = seq.customEase != nullptr || seq.ease != Ease::Linear;
        auto timeline = [&](double position)
        {
            double t = backwards ? length - position : position;
            // The easing bends the sequence's time as a whole; each child then applies its own
            // curve to the time it gets.
            if (eased && length > 0.0f)
                t = double(length) * double(EaseAt(seq, float(t / length)));
            return t;
        };
        const double a = timeline(from);
        const double b = timeline(to);
        // The start of a run fires what sits at 0, except where a yoyo's backward run just did.
        const bool runStart = from <= 0.0 && !backwards && (run == 0 || seq.loopType != LoopType::Yoyo);
        const uint32_t generation = seq.generation;
        // Backwards, later children first, so that earlier ones end up on top.
        const bool forwards = b >= a;
        for (uint32_t child = forwards ? seq.firstChild : seq.lastChild; child != kNone;)
        {
            const uint32_t next = forwards ? m_Tweens[child].nextChild : m_Tweens[child].previousChild;
            // The generation is compared as well because DriveChild answers true for a callback
            // child even when that callback killed the sequence.
            if (!DriveChild(child, a, b, runStart) || At(key).generation != generation)
                return false;
            child = next;
        }
        return true;
    }

    // Moves one child of a sequence as the timeline goes from a to b.
    bool DriveChild(uint32_t index, double a, double b, bool inclusiveStart)
    {
        Slot& child = m_Tweens[index];
        const TweenKey key = ChildKey(index);
        const double begin = double(child.sequenceStart) + child.delay;
        if (child.kind == Kind::Callback)
        {
            // The step's start is left out and its end counts, so neighbouring steps do not both
            // fire a callback on their border. One at 1.0 fires in the step from 0.9 to 1.0 and
            // not in the one from 1.0 to 1.1.
            const bool passed = b >= a ? (begin > a || (inclusiveStart && begin >= a)) && begin <= b
                                       : begin >= b && begin < a;
            if (passed && child.onComplete)
            {
                ++m_Depth;
                Call(child.onComplete);
                --m_Depth;
            }
            return true;
        }
        const double full = child.FullDuration();
        const double lo = std::min(a, b);
        const double hi = std::max(a, b);
        if (b >= a)
        {
            const bool reached = hi > begin || (inclusiveStart && hi >= begin);
            // A child already completed before this step is left alone, so it does not keep
            // writing its end value over a later child on the same property.
            if (!reached || (child.complete && lo >= begin + full))
                return true;
        }
        else if (!child.started || lo > begin + full || (hi < begin && child.elapsed <= 0.0))
            return true;
        if (b < a)
            child.complete = false;
        // The time may lie outside the child's range; AdvanceTween clamps it, which puts the child
        // exactly on its start or end. Callbacks fire just on the way forward.
        return AdvanceTween(key, b - begin, b >= a);
    }

    // Back to the start of a run: children to their start values, ready to fire again.
    void Rewind(Slot& seq)
    {
        // Last to first, so that when two children move the same property, the start value of the
        // earlier one is what remains.
        for (uint32_t index = seq.lastChild; index != kNone; index = m_Tweens[index].previousChild)
        {
            Slot& child = m_Tweens[index];
            if (child.kind == Kind::Callback || !child.started)
                continue;
            AdvanceTween(ChildKey(index), 0.0, false);
            // A child without duration comes back from AdvanceTween as complete with its runs
            // counted, so both are cleared here; otherwise it would not fire its callbacks in the
            // next run.
            child.complete = false;
            child.completedLoops = 0;
        }
    }

    bool Alive(const Slot& slot) const { return !slot.hasTarget || !slot.targetToken.expired(); }

    // Start values, taken when the tween starts.
    void Startup(Slot& slot)
    {
        slot.started = true;
        // The start is read before the end is worked out because a relative end builds on it. This
        // happens when the tween starts, not when it is made, so changes to the target during the
        // delay are taken into account.
        Read(slot, slot.start);
        slot.endValue = slot.end;
        if (slot.kind == Kind::Rotation || slot.kind == Kind::LocalRotation)
        {
            // Rotations are given as Euler angles in three numbers and kept from here on as
            // quaternions in four. A relative one is the start rotation multiplied by the given
            // turn, not a sum of numbers.
            Quaternion to = Quaternion::Euler(slot.end.v[0], slot.end.v[1], slot.end.v[2]);
            if (slot.relative)
                to = Quaternion{slot.start.v[0], slot.start.v[1], slot.start.v[2], slot.start.v[3]} * to;
            slot.endValue = {{to.x, to.y, to.z, to.w}};
        }
        else if (slot.relative)
        {
            for (int i = 0; i < 4; ++i)
                slot.endValue.v[i] = slot.start.v[i] + slot.end.v[i];
        }
        // Until now duration held the speed. From (0, 0, 0) to (3, 4, 0) at speed 10 the distance
        // is 5, which makes 0.5 seconds; a speed of 0 gives 0 and ends the tween at once. Clearing
        // the flag marks duration as seconds.
        if (slot.speedBased)
        {
            float distance = 0.0f;
            for (int i = 0; i < slot.components; ++i)
                distance += (slot.endValue.v[i] - slot.start.v[i]) * (slot.endValue.v[i] - slot.start.v[i]);
            const float speed = slot.duration;
            slot.duration = speed > 0.0f ? std::sqrt(distance) / speed : 0.0f;
            slot.speedBased = false;
        }
    }

    float EaseAt(const Slot& slot, float t) const
    {
        return slot.customEase ? slot.customEase(std::clamp(t, 0.0f, 1.0f)) : Evaluate(slot.ease, t);
    }

    // Sets the value of one run at a position in it.
    void Apply(Slot& slot, int32_t loop, float position)
    {
        float t = slot.duration > 0.0f ? position / slot.duration : 1.0f;
        int32_t base = 0;
        // Turned before the easing, so the way back retraces the way out: a quarter into run 1 has
        // the value of three quarters into run 0.
        if (slot.loopType == LoopType::Yoyo && loop % 2 == 1)
            t = 1.0f - t;
        else if (slot.loopType == LoopType::Incremental)
            base = loop;
        const float eased = EaseAt(slot, t);
        TweenValue value;
        if (slot.kind == Kind::Rotation || slot.kind == Kind::LocalRotation)
        {
            // Unclamped because back and elastic curves leave the range 0 to 1, and the rotation
            // has to overshoot with them.
            const Quaternion q = Quaternion::SlerpUnclamped(
                {slot.start.v[0], slot.start.v[1], slot.start.v[2], slot.start.v[3]},
                {slot.endValue.v[0], slot.endValue.v[1], slot.endValue.v[2], slot.endValue.v[3]}, eased);
            value = {{q.x, q.y, q.z, q.w}};
        }
        else
        {
            for (int i = 0; i < 4; ++i)
            {
                const float change = slot.endValue.v[i] - slot.start.v[i];
                value.v[i] = slot.start.v[i] + change * (float(base) + eased);
            }
        }
        Write(slot, value);
    }

    void Read(Slot& slot, TweenValue& value)
    {
        switch (slot.kind)
        {
        case Kind::Position:
            value = Tweens::Pack(slot.transform->Position());
            break;
        case Kind::LocalPosition:
            value = Tweens::Pack(slot.transform->LocalPosition());
            break;
        case Kind::Scale:
            value = Tweens::Pack(slot.transform->LocalScale());
            break;
        case Kind::Rotation:
        case Kind::LocalRotation:
        {
            const Quaternion q =
                slot.kind == Kind::Rotation ? slot.transform->Rotation() : slot.transform->LocalRotation();
            value = {{q.x, q.y, q.z, q.w}};
            break;
        }
        case Kind::Alpha:
            value.v[0] = slot.alpha->GetAlpha();
            break;
        case Kind::Tint:
            value = Tweens::Pack(slot.tint->GetColor());
            break;
        case Kind::Custom:
            if (slot.get)
                slot.get(value);
            break;
        case Kind::Volume:
            value.v[0] = slot.source->Volume();
            break;
        case Kind::Mixer:
            value.v[0] = AudioMixer::GetFloat(slot.mixerParameter);
            break;
        case Kind::Callback:
        case Kind::Sequence:
            break;
        }
    }

    void Write(Slot& slot, const TweenValue& value)
    {
        switch (slot.kind)
        {
        case Kind::Position:
            slot.transform->SetPosition(Tweens::Unpack<Vector3>(value));
            break;
        case Kind::LocalPosition:
            slot.transform->SetLocalPosition(Tweens::Unpack<Vector3>(value));
            break;
        case Kind::Scale:
            slot.transform->SetLocalScale(Tweens::Unpack<Vector3>(value));
            break;
        case Kind::Rotation:
            slot.transform->SetRotation({value.v[0], value.v[1], value.v[2], value.v[3]});
            break;
        case Kind::LocalRotation:
            slot.transform->SetLocalRotation({value.v[0], value.v[1], value.v[2], value.v[3]});
            break;
        case Kind::Alpha:
            slot.alpha->SetAlpha(value.v[0]);
            break;
        case Kind::Tint:
            slot.tint->SetColor(Tweens::Unpack<Color>(value));
            break;
        case Kind::Custom:
            if (slot.set)
                slot.set(value);
            break;
        case Kind::Volume:
            slot.source->SetVolume(value.v[0]);
            break;
        case Kind::Mixer:
            AudioMixer::SetFloat(slot.mixerParameter, value.v[0]);
            break;
        case Kind::Callback:
        case Kind::Sequence:
            break;
        }
    }

    // Runs a callback; one that fails is logged and the step goes on.
    void Call(const TweenCallback& callback)
    {
        // An exception must not pass the callers: they lower m_Depth by hand after the call, and a
        // count left too high would keep killed slots from ever being cleaned.
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            Debug::LogException(std::string("Tween callback failed: ") + e.what());
        }
        catch (...)
        {
            Debug::LogException("Tween callback failed");
        }
    }

    void ReleasePending()
    {
        for (const TweenKey& key : m_Pending)
        {
            SlotPool& pool = key.sequence ? m_Sequences : m_Tweens;
            Slot& slot = pool[key.index];
            // An entry that no longer fits its slot is passed over, so no slot is given back to
            // the pool twice.
            if (!slot.used || slot.generation != key.generation)
                continue;
            const uint32_t generation = slot.generation;
            slot.onStart = nullptr;
            slot.onUpdate = nullptr;
            slot.onStepComplete = nullptr;
            slot.onComplete = nullptr;
            slot.onKill = nullptr;
            slot.get = nullptr;
            slot.set = nullptr;
            slot = Slot();
            // A fresh Slot has generation 1, which could match old handles again, so the raised
            // number is put back.
            slot.generation = generation;
            pool.Give(key.index);
        }
        m_Pending.clear();
        // Drops keys of killed tweens and keeps the others in order. Until this runs, the loops
        // over m_Active skip such keys through Find.
        std::erase_if(m_Active, [this](const TweenKey& key) { return Find(key) == nullptr; });
    }

    // Top-level tweens and sequences, made first to last.
    template <class Visit>
    int32_t ForEachTop(Visit visit)
    {
        int32_t found = 0;
        ++m_Depth;
        // Fixed in advance, so tweens made by callbacks during the walk are not visited. The
        // raised depth lets the visitor kill what it visits without shortening the list.
        const size_t count = m_Active.size();
        for (size_t i = 0; i < count; ++i)
        {
            const TweenKey key = m_Active[i];
            Slot* slot = Find(key);
            if (slot != nullptr && slot->parent == kNone && visit(key, *slot))
                ++found;
        }
        --m_Depth;
        if (m_Depth == 0)
            ReleasePending();
        return found;
    }

    void CompleteNow(TweenKey key)
    {
        Slot* slot = Find(key);
        // An endless tween has no end to jump to, and a child's time belongs to its sequence; both
        // are left as they are.
        if (slot == nullptr || slot->parent != kNone || slot->Endless())
            return;
        // Counts the delay as served, so the jump works on a tween that has not begun yet.
        slot->delayElapsed = slot->delay;
        ++m_Depth;
        Advance(key, slot->FullDuration());
        --m_Depth;
        if (m_Depth == 0)
            ReleasePending();
    }

    void RestartNow(TweenKey key)
    {
        Slot* slot = Find(key);
        if (slot == nullptr || slot->parent != kNone)
            return;
        if (slot->IsSequence())
        {
            // One that never started has no start values to go back to; then just the clocks below
            // are reset.
            if (slot->started)
            {
                slot->completedLoops = 0;
                slot->elapsed = 0.0;
                Rewind(*slot);
            }
        }
        else if (slot->started)
        {
            // Writes the start value kept from the first start; it is not read from the target
            // again. Callbacks stay silent, and as startCalled is left alone, OnStart does not
            // fire a second time once it has fired.
            AdvanceTween(key, 0.0, false);
        }
        slot = Find(key);
        if (slot == nullptr)
            return;
        // Set again after the move because a tween without duration reports itself complete even
        // at time 0.
        slot->elapsed = 0.0;
        slot->completedLoops = 0;
        slot->complete = false;
        slot->delayElapsed = 0.0f;
        slot->playing = true;
    }

    // Drops everything without calling OnKill. The blocks being stepped would go too, so this must
    // not run inside a callback, and as generations begin at 1 again, handles from before must not
    // be used afterwards.
    void Reset()
    {
        m_Active.clear();
        m_Pending.clear();
        m_Tweens = SlotPool("tween", kTweenBlock);
        m_Sequences = SlotPool("sequence", kSequenceBlock);
        m_Depth = 0;
    }

    int32_t m_Depth = 0;

private:
    TweenEngine() = default;

    SlotPool m_Tweens{"tween", kTweenBlock};
    SlotPool m_Sequences{"sequence", kSequenceBlock};
    std::vector<TweenKey> m_Active;
    std::vector<TweenKey> m_Pending;
};

TweenEngine& Engine()
{
    return TweenEngine::Instance();
}

Tween MakeTween(Kind kind, uint8_t components, const Object* target, float duration)
{
    const TweenKey key = Engine().Make(kind, duration);
    Slot& slot = Engine().At(key);
    slot.components = components;
    if (target != nullptr)
    {
        slot.target = target;
        // The engine watches the target's life through this token instead of asking the object,
        // which may no longer exist by then.
        slot.targetToken = target->LifeToken();
        slot.hasTarget = true;
    }
    return Tween(key);
}

Tween MakeTransformTween(Kind kind, Transform& target, Vector3 to, float duration)
{
    Tween tween = MakeTween(kind, 3, &target, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.transform = &target;
    slot.end = Tweens::Pack(to);
    return tween;
}

// A child of a sequence, or nullptr (with a warning) when the tween cannot be added.
Slot* Adoptable(TweenKey sequence, const Tween& tween)
{
    Slot* seq = Engine().Find(sequence);
    Slot* child = Engine().Find(tween.Key());
    if (seq == nullptr || child == nullptr)
        return nullptr;
    // Sequences do not nest, and a tween that already took its start values or has a parent is
    // refused, because it can follow just one timeline.
    if (child->parent != kNone || child->IsSequence() || child->started)
    {
        Debug::LogWarning("Tweens: a tween already started or in a sequence cannot be added to another one");
        return nullptr;
    }
    if (seq->started)
    {
        Debug::LogWarning("Tweens: tweens are added to a sequence before it starts");
        return nullptr;
    }
    if (child->Endless())
    {
        Debug::LogWarning("Tweens: an endless tween in a sequence plays once");
        // An endless child would give the timeline an infinite length, so it is cut to one run.
        child->loops = 1;
    }
    return child;
}

// Links a child into the sequence's timeline, kept in order of start time.
void Place(TweenKey sequence, uint32_t index, float start)
{
    Slot& seq = Engine().At(sequence);
    Slot& child = Engine().Child(index);
    child.parent = sequence.index;
    child.sequenceStart = std::max(start, 0.0f);
    const float begin = child.sequenceStart + child.delay;
    uint32_t previous = seq.lastChild;
    while (previous != kNone)
    {
        Slot& other = Engine().Child(previous);
        if (other.sequenceStart + other.delay <= begin)
            break;
        previous = other.previousChild;
    }
    // The place that must point to the new child: the list's head, or the previous child's
    // nextChild. Its old value becomes the child's next one, so it has to be read before index is
    // written to it.
    uint32_t& link = previous == kNone ? seq.firstChild : Engine().Child(previous).nextChild;
    child.nextChild = link;
    child.previousChild = previous;
    (child.nextChild == kNone ? seq.lastChild : Engine().Child(child.nextChild).previousChild) = index;
    link = index;
    seq.lastItemStart = child.sequenceStart;
    const double end = double(begin) + (child.kind == Kind::Callback ? 0.0 : child.FullDuration());
    // The sequence grows to the latest end among its children. A child placed at 1 with a delay of
    // 0.5 and 2 runs of 1 second makes it at least 3.5 seconds long.
    seq.duration = std::max(seq.duration, static_cast<float>(end));
}

} // namespace

// ---- handles -----------------------------------------------------------------------------------

bool TweenBase::IsActive() const
{
    return Engine().Find(m_Key) != nullptr;
}
bool TweenBase::IsPlaying() const
{
    const Slot* slot = Engine().Find(m_Key);
    return slot != nullptr && slot->playing && !slot->complete;
}
bool TweenBase::IsComplete() const
{
    const Slot* slot = Engine().Find(m_Key);
    return slot != nullptr && slot->complete;
}
float TweenBase::Duration(bool includeLoops) const
{
    const Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr)
        return 0.0f;
    if (!includeLoops)
        return slot->duration;
    return slot->Endless() ? -1.0f : slot->duration * float(slot->loops);
}
float TweenBase::Elapsed(bool includeLoops) const
{
    const Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr)
        return 0.0f;
    if (includeLoops)
        return static_cast<float>(slot->elapsed);
    // At the end the subtraction below would give 0: with 3 runs of 2 seconds it is 6 - 3 * 2. The
    // last run counts as fully played instead.
    if (slot->complete)
        return slot->duration;
    return static_cast<float>(slot->elapsed - double(slot->completedLoops) * slot->duration);
}
int32_t TweenBase::CompletedLoops() const
{
    const Slot* slot = Engine().Find(m_Key);
    return slot ? slot->completedLoops : 0;
}
const Object* TweenBase::Target() const
{
    const Slot* slot = Engine().Find(m_Key);
    return slot ? slot->target : nullptr;
}

void TweenBase::Play()
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->playing = true;
}
void TweenBase::Pause()
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->playing = false;
}
void TweenBase::TogglePause()
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->playing = !slot->playing;
}
void TweenBase::Restart()
{
    Engine().RestartNow(m_Key);
}
void TweenBase::Complete()
{
    Engine().CompleteNow(m_Key);
}
void TweenBase::Kill(bool complete)
{
    Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr)
        return;
    if (slot->parent != kNone)
    {
        Debug::LogWarning("Tweens: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete)
    {
        // With auto-kill off the tween stays after completing, and the Kill below removes it,
        // after OnComplete. An endless tween skips the completing and is just removed.
        slot->autoKill = false;
        Engine().CompleteNow(m_Key);
    }
    Engine().Kill(m_Key, true);
}

void TweenBase::DoSetEase(Ease ease) const
{
    if (Slot* slot = Engine().Find(m_Key))
    {
        slot->ease = ease;
        // Cleared because a custom curve would otherwise go on hiding the named one.
        slot->customEase = nullptr;
    }
}
void TweenBase::DoSetEase(EaseFunction ease) const
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->customEase = ease;
}
void TweenBase::DoSetDelay(float seconds) const
{
    Slot* slot = Engine().Find(m_Key);
    // Once a tween has started, its delay is behind it and a sequence may have been laid out
    // around it, so a later change is ignored.
    if (slot == nullptr || slot->started)
        return;
    slot->delay = std::max(seconds, 0.0f);
}
void TweenBase::DoSetLoops(int32_t loops, LoopType type) const
{
    Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr || slot->started)
        return;
    // Any negative number means endless, and 0 is raised to 1, so a tween runs at least once.
    slot->loops = loops < 0 ? -1 : std::max(loops, 1);
    slot->loopType = type;
}
void TweenBase::DoSetAutoKill(bool autoKill) const
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->autoKill = autoKill;
}
void TweenBase::DoSetUpdate(bool unscaledTime) const
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->unscaled = unscaledTime;
}
void TweenBase::DoSetRelative(bool relative) const
{
    Slot* slot = Engine().Find(m_Key);
    if (slot != nullptr && !slot->started)
        slot->relative = relative;
}
void TweenBase::DoSetSpeedBased(bool speedBased) const
{
    Slot* slot = Engine().Find(m_Key);
    // A sequence takes its length from its children, so a speed means nothing for it.
    if (slot != nullptr && !slot->started && !slot->IsSequence())
        slot->speedBased = speedBased;
}
void TweenBase::DoSetTarget(const Object* target) const
{
    Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr)
        return;
    slot->target = target;
    slot->hasTarget = target != nullptr;
    slot->targetToken = target ? target->LifeToken() : std::weak_ptr<const void>();
}
void TweenBase::DoSetId(int32_t id) const
{
    if (Slot* slot = Engine().Find(m_Key))
        slot->id = id;
}
void TweenBase::DoSetCallback(CallbackSlot which, TweenCallback callback) const
{
    Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr)
        return;
    switch (which)
    {
    case CallbackSlot::Start:
        slot->onStart = std::move(callback);
        break;
    case CallbackSlot::Update:
        slot->onUpdate = std::move(callback);
        break;
    case CallbackSlot::StepComplete:
        slot->onStepComplete = std::move(callback);
        break;
    case CallbackSlot::Complete:
        slot->onComplete = std::move(callback);
        break;
    case CallbackSlot::Kill:
        slot->onKill = std::move(callback);
        break;
    }
}

Tween& Tween::From()
{
    Slot* slot = Engine().Find(m_Key);
    if (slot == nullptr || slot->started || slot->kind == Kind::Callback)
        return *this;
    // Start now, then swap the ends: the given value becomes the start.
    Engine().Startup(*slot);
    // For a target at 5 and a given value of 2, start becomes 2 and endValue 5. With relative set,
    // the given value was already added to the start, giving 7 to start from; the flag is then
    // cleared as both ends are absolute.
    std::swap(slot->start, slot->endValue);
    slot->relative = false;
    slot->end = slot->endValue;
    // Shown at once, not after the delay. Since the tween now counts as started, delay and loops
    // have to be set before From.
    Engine().Write(*slot, slot->start);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween)
{
    // The sequence's current length is the start: after tweens of 1 and 0.5 seconds appended in
    // turn, they sit at 0 and 1, and the next goes to 1.5.
    if (Adoptable(m_Key, tween) != nullptr)
        Place(m_Key, tween.Key().index, Engine().At(m_Key).duration);
    return *this;
}
Sequence& Sequence::Join(const Tween& tween)
{
    if (Adoptable(m_Key, tween) != nullptr)
        Place(m_Key, tween.Key().index, Engine().At(m_Key).lastItemStart);
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& tween)
{
    if (Adoptable(m_Key, tween) != nullptr)
        Place(m_Key, tween.Key().index, atSeconds);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds)
{
    Slot* seq = Engine().Find(m_Key);
    if (seq != nullptr && !seq->started)
        seq->duration += std::max(seconds, 0.0f);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds)
{
    Slot* seq = Engine().Find(m_Key);
    if (seq == nullptr || seq->started)
        return *this;
    seconds = std::max(seconds, 0.0f);
    // Each child moves by the same amount, so the list stays sorted. lastItemStart moves along,
    // and Join still meets the same item.
    for (uint32_t child = seq->firstChild; child != kNone; child = Engine().Child(child).nextChild)
        Engine().Child(child).sequenceStart += seconds;
    seq->duration += seconds;
    seq->lastItemStart += seconds;
    return *this;
}
Sequence& Sequence::AppendCallback(TweenCallback callback)
{
    Slot* seq = Engine().Find(m_Key);
    return seq ? InsertCallback(seq->duration, std::move(callback)) : *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback)
{
    Slot* seq = Engine().Find(m_Key);
    if (seq == nullptr || seq->started)
        return *this;
    // A callback is a slot of the tween pool too, so it counts in TweenCount and towards the
    // pool's capacity.
    const TweenKey key = Engine().Make(Kind::Callback, 0.0f);
    Engine().At(key).onComplete = std::move(callback);
    const float lastStart = Engine().At(m_Key).lastItemStart;
    Place(m_Key, key.index, atSeconds);
    Engine().At(m_Key).lastItemStart = lastStart; // Join keeps joining the last tween
    return *this;
}

// ---- Tweens ------------------------------------------------------------------------------------

void Tweens::SetCapacity(int32_t tweens, int32_t sequences)
{
    Engine().SetCapacity(tweens, sequences);
}
int32_t Tweens::TweenCapacity()
{
    return static_cast<int32_t>(Engine().Tweens().Capacity());
}
int32_t Tweens::SequenceCapacity()
{
    return static_cast<int32_t>(Engine().Sequences().Capacity());
}
int32_t Tweens::TweenCount()
{
    return static_cast<int32_t>(Engine().Tweens().Used());
}
int32_t Tweens::SequenceCount()
{
    return static_cast<int32_t>(Engine().Sequences().Used());
}

Tween Tweens::Move(Transform& target, Vector3 to, float duration)
{
    return MakeTransformTween(Kind::Position, target, to, duration);
}
Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration)
{
    return MakeTransformTween(Kind::LocalPosition, target, to, duration);
}
Tween Tweens::Scale(Transform& target, Vector3 to, float duration)
{
    return MakeTransformTween(Kind::Scale, target, to, duration);
}
Tween Tweens::Rotate(Transform& target, Vector3 toEulerDegrees, float duration)
{
    return MakeTransformTween(Kind::Rotation, target, toEulerDegrees, duration);
}
Tween Tweens::LocalRotate(Transform& target, Vector3 toEulerDegrees, float duration)
{
    return MakeTransformTween(Kind::LocalRotation, target, toEulerDegrees, duration);
}

Tween Tweens::MakeFade(const Object& owner, IAlphaTarget& target, float toAlpha, float duration)
{
    Tween tween = MakeTween(Kind::Alpha, 1, &owner, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.alpha = &target;
    slot.end.v[0] = toAlpha;
    return tween;
}

Tween Tweens::MakeTint(const Object& owner, IColorTarget& target, Color to, float duration)
{
    Tween tween = MakeTween(Kind::Tint, 4, &owner, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.tint = &target;
    slot.end = Pack(to);
    return tween;
}

Tween Tweens::Float(float from, float to, float duration, InplaceFunction<void(float)> onValue)
{
    Tween tween = MakeTween(Kind::Custom, 1, nullptr, duration);
    Slot& slot = Engine().At(tween.Key());
    // The getter answers the fixed start value, so Startup reads it like any other target's. With
    // SetRelative, from 2 with a given 3 ends at 5.
    slot.get = [from](TweenValue& value) { value.v[0] = from; };
    slot.set = [onValue = std::move(onValue)](const TweenValue& value)
    {
        if (onValue)
            onValue(value.v[0]);
    };
    slot.end.v[0] = to;
    return tween;
}

Tween Tweens::MakeCustom(uint8_t components, TweenGetter getter, TweenSetter setter, TweenValue to,
                         float duration)
{
    Tween tween = MakeTween(Kind::Custom, components, nullptr, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.get = std::move(getter);
    slot.set = std::move(setter);
    slot.end = to;
    return tween;
}

Tween Tweens::Volume(AudioSource& target, float to, float duration)
{
    Tween tween = MakeTween(Kind::Volume, 1, &target, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.source = &target;
    slot.end.v[0] = to;
    return tween;
}

Tween Tweens::MixerFloat(std::string_view parameter, float to, float duration)
{
    const int32_t index = AudioMixer::FindParameter(parameter);
    // Checked before a slot is taken. The empty handle answers as inactive, so a caller can go on
    // chaining settings on it without effect.
    if (index < 0)
    {
        Debug::LogWarning("Tweens: the mixer has no parameter \"" + std::string(parameter) + "\"");
        return Tween();
    }
    Tween tween = MakeTween(Kind::Mixer, 1, nullptr, duration);
    Slot& slot = Engine().At(tween.Key());
    slot.mixerParameter = index;
    slot.end.v[0] = to;
    return tween;
}

Sequence Tweens::NewSequence()
{
    return Sequence(Engine().Make(Kind::Sequence, 0.0f));
}

int32_t Tweens::Kill(const Object* target, bool complete)
{
    if (target == nullptr)
        return 0;
    // Top-level items are compared by their own target: a child inside a sequence is not found
    // through its target, while the sequence is if it was given one with SetTarget.
    return Engine().ForEachTop(
        [target, complete](TweenKey key, Slot& slot)
        {
            if (slot.target != target)
                return false;
            Tween(key).Kill(complete);
            return true;
        });
}

int32_t Tweens::Complete(const Object* target)
{
    if (target == nullptr)
        return 0;
    return Engine().ForEachTop(
        [target](TweenKey key, Slot& slot)
        {
            if (slot.target != target)
                return false;
            Engine().CompleteNow(key);
            return true;
        });
}

bool Tweens::IsTweening(const Object* target)
{
    if (target == nullptr)
        return false;
    // A tween still waiting out its delay counts as tweening; a paused or completed one does not.
    return Engine().ForEachTop([target](TweenKey, Slot& slot)
                               { return slot.target == target && slot.playing && !slot.complete; }) > 0;
}

int32_t Tweens::KillAll(bool complete)
{
    return Engine().ForEachTop(
        [complete](TweenKey key, Slot&)
        {
            Tween(key).Kill(complete);
            return true;
        });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime)
{
    Engine().Update(deltaTime, unscaledDeltaTime);
}

void Tweens::Update()
{
    // Passes both clocks, as each tween picks the scaled or the real one by its own setting.
    Engine().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void Tweens::Reset()
{
    Engine().Reset();
}

} // namespace Engine
