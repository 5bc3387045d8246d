#pragma once

#include "engine/Tween/Ease.h"
#include "engine/Tween/InplaceFunction.h"

#include <cstdint>

namespace Engine
{

class Object;

// How a tween that runs several times starts each further run: from the start again, back and
// forth (every second run backwards), or on from where the last run ended.
enum class LoopType : uint8_t
{
    Restart,
    Yoyo,
    Incremental,
};

// A tween's callbacks. A callable capturing up to 24 bytes (a pointer or two and a number) is kept
// inside the pooled tween, so making and reusing tweens allocates nothing.
using TweenCallback = InplaceFunction<void()>;

// Which pooled tween or sequence a handle names. The generation changes whenever the slot is
// freed, so an old handle stops naming anything instead of naming the slot's next tween.
struct TweenKey
{
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    bool sequence = false;

    bool operator==(const TweenKey&) const = default;
};

// A handle to a running tween or sequence (see Tweens for making them). Handles are small values:
// copy them freely. Every call on the handle of a tween that was killed, or that completed and
// was killed automatically, does nothing and answers as for an inactive tween.
class TweenBase
{
public:
    // The tween exists (it was neither killed nor completed and killed automatically).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one run, or of all runs (-1 for endless loops); without the start delay.
    float Duration(bool includeLoops = true) const;
    // Seconds played in the current run, or since the start (without the delay).
    float Elapsed(bool includeLoops = true) const;
    int32_t CompletedLoops() const;
    // The object given with SetTarget or by the tween's maker (the transform, the faded graphic).
    const Object* Target() const;

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (values included) and playing again, delay and all.
    void Restart();
    // Jumps to the end: the end values, OnComplete, and the kill unless auto-kill is off.
    void Complete();
    // Removes the tween. Nothing of it is called afterwards; only OnKill runs, at once.
    // With complete, it first jumps to the end as Complete does.
    void Kill(bool complete = false);

    TweenKey Key() const { return m_Key; }
    explicit operator bool() const { return IsActive(); }

protected:
    TweenBase() = default;
    explicit TweenBase(TweenKey key) : m_Key(key) {}

    void DoSetEase(Ease ease) const;
    void DoSetEase(EaseFunction ease) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int32_t loops, LoopType type) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetUpdate(bool unscaledTime) const;
    void DoSetRelative(bool relative) const;
    void DoSetSpeedBased(bool speedBased) const;
    void DoSetTarget(const Object* target) const;
    void DoSetId(int32_t id) const;
    enum class CallbackSlot : uint8_t
    {
        Start,
        Update,
        StepComplete,
        Complete,
        Kill,
    };
    void DoSetCallback(CallbackSlot slot, TweenCallback callback) const;

    TweenKey m_Key;
};

// The settings shared by tweens and sequences; each returns the handle for chaining:
//
//   Engine::Tweens::Scale(panel, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetUpdate(true)
//       .OnComplete([this] { m_Open = true; });
template <class Derived>
class TweenSettings : public TweenBase
{
public:
    // The easing curve (quadratic ease-out for tweens unless set; sequences run linearly).
    Derived& SetEase(Ease ease)
    {
        DoSetEase(ease);
        return Self();
    }
    Derived& SetEase(EaseFunction ease)
    {
        DoSetEase(ease);
        return Self();
    }
    // Seconds before the first run starts (counted on the tween's own clock).
    Derived& SetDelay(float seconds)
    {
        DoSetDelay(seconds);
        return Self();
    }
    // Number of runs, -1 for endless ones.
    Derived& SetLoops(int32_t loops, LoopType type = LoopType::Restart)
    {
        DoSetLoops(loops, type);
        return Self();
    }
    // Off: the tween stays when it completes, to be played again (Restart) or killed by hand.
    Derived& SetAutoKill(bool autoKill)
    {
        DoSetAutoKill(autoKill);
        return Self();
    }
    // On: runs on unscaled (real) frame time, so it plays also at time scale 0.
    Derived& SetUpdate(bool unscaledTime)
    {
        DoSetUpdate(unscaledTime);
        return Self();
    }
    // The end value is an offset from the start value.
    Derived& SetRelative(bool relative = true)
    {
        DoSetRelative(relative);
        return Self();
    }
    // The duration given is a speed (units per second); the duration follows from the distance.
    Derived& SetSpeedBased(bool speedBased = true)
    {
        DoSetSpeedBased(speedBased);
        return Self();
    }
    // The object the tween belongs to: it is killed silently once that object is gone, and
    // Tweens::Kill(target) finds it.
    Derived& SetTarget(const Object* target)
    {
        DoSetTarget(target);
        return Self();
    }
    Derived& SetId(int32_t id)
    {
        DoSetId(id);
        return Self();
    }

    // When the first run starts (after the delay).
    Derived& OnStart(TweenCallback callback) { return Callback(CallbackSlot::Start, std::move(callback)); }
    // After every step that changed the values.
    Derived& OnUpdate(TweenCallback callback) { return Callback(CallbackSlot::Update, std::move(callback)); }
    // At the end of every run.
    Derived& OnStepComplete(TweenCallback callback)
    {
        return Callback(CallbackSlot::StepComplete, std::move(callback));
    }
    // At the end of the last run.
    Derived& OnComplete(TweenCallback callback)
    {
        return Callback(CallbackSlot::Complete, std::move(callback));
    }
    // When the tween is removed (killed, or completed and killed automatically).
    Derived& OnKill(TweenCallback callback) { return Callback(CallbackSlot::Kill, std::move(callback)); }

protected:
    TweenSettings() = default;
    explicit TweenSettings(TweenKey key) : TweenBase(key) {}

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    Derived& Callback(CallbackSlot slot, TweenCallback callback)
    {
        DoSetCallback(slot, std::move(callback));
        return Self();
    }
};

// One tween: a value of one target moving from its value at the start to an end value.
class Tween : public TweenSettings<Tween>
{
public:
    Tween() = default;
    explicit Tween(TweenKey key) : TweenSettings(key) {}

    // Turns the tween around: the target jumps to the given end value now and tweens back to the
    // value it had (with SetRelative before From, the given value is an offset from it).
    Tween& From();
};

// A timeline of tweens and callbacks, played as one tween. Tweens added to a sequence belong to
// it: they play, loop and die with it. Add tweens before the sequence starts.
class Sequence : public TweenSettings<Sequence>
{
public:
    Sequence() = default;
    explicit Sequence(TweenKey key) : TweenSettings(key) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the item appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At the given second of the timeline.
    Sequence& Insert(float atSeconds, const Tween& tween);
    // An empty stretch at the end, or at the start (moving everything else later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // A callback at the end of the timeline, or at a given second.
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);
};

} // namespace Engine
