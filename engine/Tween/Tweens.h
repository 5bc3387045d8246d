#pragma once

#include "engine/Anim/Targets.h"
#include "engine/Core/Object.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"
#include "engine/Tween/Tween.h"

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Engine
{

class AudioSource;
class RectTransform;
class Transform;

// Up to four floats: the value a tween moves (a number, a vector, a colour, a rotation).
struct TweenValue
{
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// How a custom tween reads and writes its value (room for a wrapped callback of its own).
using TweenGetter = InplaceFunction<void(TweenValue&), 40>;
using TweenSetter = InplaceFunction<void(const TweenValue&), 40>;

// Things that fade: objects with an opacity (canvas groups; images, texts and sprites through
// their tint).
template <class T>
concept FadeTarget = std::derived_from<T, Object> && std::derived_from<T, IAlphaTarget>;
template <class T>
concept TintTarget = std::derived_from<T, Object> && std::derived_from<T, IColorTarget>;
// Values a custom tween moves.
template <class T>
concept TweenableValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

// The tween engine: makes tweens and sequences from pools sized once, and steps them every frame
// (the frame loop calls Update after the components' Update).
//
//   Engine::Tweens::SetCapacity(3125, 50);                          // at start-up
//   Engine::Tweens::LocalMove(badge, {0.0f, 40.0f, 0.0f}, 0.4f).SetRelative().SetLoops(2,
//   Engine::LoopType::Yoyo); Engine::Sequence show = Engine::Tweens::NewSequence();
//   show.Append(Engine::Tweens::Scale(panel, 1.0f, 0.25f)).Join(Engine::Tweens::Fade(*group, 1.0f, 0.25f))
//       .OnComplete([this] { OnShown(); });
//
// A tween takes its start value when it starts (after its delay), not when it is made. A tween
// made before the frame's tween step (between frames, or in a component's Update) moves in that
// step; one made by a tween's callback during the step first moves in the next frame. Tweens
// whose target object is gone are killed silently. Making tweens takes pooled slots: nothing is allocated per
// tween while the pools last; when they run out they grow (with a warning line). Main thread only.
class Tweens
{
public:
    // Pool sizes for tweens and for sequences (only grows them).
    static void SetCapacity(int32_t tweens, int32_t sequences);
    static int32_t TweenCapacity();
    static int32_t SequenceCapacity();
    // Tweens and sequences that exist now (playing, paused, or waiting for their delay).
    static int32_t TweenCount();
    static int32_t SequenceCount();

    // Transforms: world position, local position, local scale, world and local rotation (to Euler
    // angles in degrees, by the shortest way).
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration)
    {
        return Scale(target, {to, to, to}, duration);
    }
    static Tween Rotate(Transform& target, Vector3 toEulerDegrees, float duration);
    static Tween LocalRotate(Transform& target, Vector3 toEulerDegrees, float duration);

    // A GUI rectangle's anchored position and its size beyond its anchors (SizeDelta).
    static Tween AnchorPos(RectTransform& target, Vector2 to, float duration);
    static Tween SizeDelta(RectTransform& target, Vector2 to, float duration);

    // Opacity and tint of a canvas group, an image, a text or a sprite.
    template <FadeTarget T>
    static Tween Fade(T& target, float toAlpha, float duration)
    {
        return MakeFade(target, static_cast<IAlphaTarget&>(target), toAlpha, duration);
    }
    template <TintTarget T>
    static Tween Tint(T& target, Color to, float duration)
    {
        return MakeTint(target, static_cast<IColorTarget&>(target), to, duration);
    }

    // A number from one value to another, handed to onValue at every step.
    static Tween Float(float from, float to, float duration, InplaceFunction<void(float)> onValue);
    // Any value reached through a getter and a setter:
    //   Tweens::To([rect] { return rect->AnchoredPosition(); },
    //              [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, Vector2{0, 120},
    //              0.3f).SetTarget(rect);
    template <TweenableValue T, class Getter, class Setter>
    requires std::is_invocable_r_v<T, Getter&> && std::is_invocable_v<Setter&, T>
    static Tween To(Getter getter, Setter setter, T to, float duration)
    {
        return MakeCustom(
            Components<T>(),
            [getter = std::move(getter)](TweenValue& value) mutable { value = Pack(T(getter())); },
            [setter = std::move(setter)](const TweenValue& value) mutable { setter(Unpack<T>(value)); },
            Pack(to), duration);
    }

    // An audio source's volume, and an exposed mixer parameter in dB ("SoundsVolume").
    static Tween Volume(AudioSource& target, float to, float duration);
    static Tween MixerFloat(std::string_view parameter, float to, float duration);

    static Sequence NewSequence();

    // Kills or completes the tweens and sequences whose target is the given object; answers how
    // many there were.
    static int32_t Kill(const Object* target, bool complete = false);
    static int32_t Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int32_t KillAll(bool complete = false);

    // One step of every tween: scaled tweens by deltaTime, unscaled ones by unscaledDeltaTime.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // The step of the frame loop (the frame's scaled and unscaled times).
    static void Update();

    // Drops every tween and sequence and the pools (between tests).
    static void Reset();

    template <class T>
    static TweenValue Pack(T value)
    {
        TweenValue packed;
        if constexpr (std::same_as<T, float>)
            packed.v[0] = value;
        else if constexpr (std::same_as<T, Vector2>)
            packed = {{value.x, value.y, 0.0f, 0.0f}};
        else if constexpr (std::same_as<T, Vector3>)
            packed = {{value.x, value.y, value.z, 0.0f}};
        else
            packed = {{value.r, value.g, value.b, value.a}};
        return packed;
    }
    template <class T>
    static T Unpack(const TweenValue& value)
    {
        if constexpr (std::same_as<T, float>)
            return value.v[0];
        else if constexpr (std::same_as<T, Vector2>)
            return {value.v[0], value.v[1]};
        else if constexpr (std::same_as<T, Vector3>)
            return {value.v[0], value.v[1], value.v[2]};
        else
            return {value.v[0], value.v[1], value.v[2], value.v[3]};
    }

private:
    template <class T>
    static constexpr uint8_t Components()
    {
        if constexpr (std::same_as<T, float>)
            return 1;
        else if constexpr (std::same_as<T, Vector2>)
            return 2;
        else if constexpr (std::same_as<T, Vector3>)
            return 3;
        else
            return 4;
    }

    static Tween MakeFade(const Object& owner, IAlphaTarget& target, float toAlpha, float duration);
    static Tween MakeTint(const Object& owner, IColorTarget& target, Color to, float duration);
    static Tween MakeCustom(uint8_t components, TweenGetter getter, TweenSetter setter, TweenValue to,
                            float duration);
};

} // namespace Engine
