/*
 * Evaluates animation curves at a given time and checks clips before they are played. Prepare
 * establishes what the rest relies on: keys in time order for the binary search, values of the
 * right size for the unchecked indexing in Evaluate, and events sorted by time. A clip built in
 * code therefore goes through Prepare before its curves are evaluated. Evaluate and SpriteAt only
 * read, so players can share one clip.
 */
#include "engine/Anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
// The key index i with keys[i].Time <= time < keys[i + 1].Time (keys not empty, time inside).
template <class Key>
size_t Segment(const std::vector<Key>& keys, float time)
{
    // upper_bound finds the first key later than time; the one before it starts the segment. Of
    // keys sharing a time the last wins: with times 0, 1, 1, 2 and time 1 the result is 2, so two
    // keys at one time make a jump.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.Time; });
    return static_cast<size_t>(std::max<std::ptrdiff_t>(after - keys.begin() - 1, 0));
}

// Catmull-Rom slope at key i of one component, flat at both ends.
float Slope(const std::vector<Keyframe>& keys, size_t i, int32_t c)
{
    if (i == 0 || i + 1 >= keys.size())
        return 0.0f;
    // Keys at 0, 1 and 3 seconds with values 0, 2 and 6 give the middle one (6 - 0) / 3 = 2 per
    // second.
    const float span = keys[i + 1].Time - keys[i - 1].Time;
    return span > 0.0f ? (keys[i + 1].Value[c] - keys[i - 1].Value[c]) / span : 0.0f;
}
} // namespace

int32_t AnimationCurve::ComponentCount(AnimatedProperty property)
{
    switch (property)
    {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalEulerAngles:
    case AnimatedProperty::LocalScale:
        return 3;
    case AnimatedProperty::Color:
        return 4;
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Active:
        return 1;
    case AnimatedProperty::Sprite:
        return 0;
    }
    return 0;
}

// Writes just the property's numbers: the rest of out, or the whole of it without keys, stays as
// the caller set it.
void AnimationCurve::Evaluate(float time, float out[4]) const
{
    const int32_t count = ComponentCount(Property);
    if (Keys.empty())
        return;
    if (time <= Keys.front().Time || Keys.size() == 1)
    {
        std::copy_n(Keys.front().Value.begin(), count, out);
        return;
    }
    if (time >= Keys.back().Time)
    {
        std::copy_n(Keys.back().Value.begin(), count, out);
        return;
    }
    const size_t i = Segment(Keys, time);
    const Keyframe& a = Keys[i];
    const Keyframe& b = Keys[i + 1];
    const float span = b.Time - a.Time;
    const float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    // An active flag is held whatever the interpolation says, as nothing lies between on and off.
    const bool constant =
        Interpolation == CurveInterpolation::Constant || Property == AnimatedProperty::Active;
    for (int32_t c = 0; c < count; ++c)
    {
        if (constant)
            out[c] = a.Value[c];
        else if (Interpolation == CurveInterpolation::Linear)
            out[c] = a.Value[c] + (b.Value[c] - a.Value[c]) * t;
        else
        {
            // Cubic Hermite between the two keys.
            const float t2 = t * t;
            const float t3 = t2 * t;
            // The slopes are per second, so span scales them to the segment. From 0 to 10 over 2
            // seconds with flat ends, time 0.5 has t = 0.25 and gives 10 * 0.15625 = 1.5625, where
            // a line gives 2.5.
            out[c] = (2.0f * t3 - 3.0f * t2 + 1.0f) * a.Value[c] +
                     (t3 - 2.0f * t2 + t) * span * Slope(Keys, i, c) + (-2.0f * t3 + 3.0f * t2) * b.Value[c] +
                     (t3 - t2) * span * Slope(Keys, i + 1, c);
        }
    }
}

const std::string* AnimationCurve::SpriteAt(float time) const
{
    if (Sprites.empty())
        return nullptr;
    if (time <= Sprites.front().Time)
        return &Sprites.front().Sprite;
    // The pointer leads into the curve, so it holds only while the sprite keys stay unchanged.
    return &Sprites[Segment(Sprites, time)].Sprite;
}

float AnimationCurve::EndTime() const
{
    const float keys = Keys.empty() ? 0.0f : Keys.back().Time;
    const float sprites = Sprites.empty() ? 0.0f : Sprites.back().Time;
    return std::max(keys, sprites);
}

float AnimationClip::Duration() const
{
    if (Length >= 0.0f)
        return Length;
    float length = 0.0f;
    for (const AnimationCurve& curve : Curves)
        length = std::max(length, curve.EndTime());
    for (const AnimationEvent& event : Events)
        length = std::max(length, event.Time);
    return length;
}

std::string AnimationClip::Prepare()
{
    const std::string where = "clip '" + Name + "': ";
    if (!std::isfinite(Length) || !std::isfinite(FrameRate) || FrameRate <= 0.0f)
        return where + "its length and frame rate must be numbers (a positive frame rate)";
    for (size_t i = 0; i < Curves.size(); ++i)
    {
        const AnimationCurve& curve = Curves[i];
        const std::string which = where + "curve " + std::to_string(i) + " ('" + curve.Path + "'): ";
        const int32_t count = AnimationCurve::ComponentCount(curve.Property);
        const bool sprite = curve.Property == AnimatedProperty::Sprite;
        if (sprite ? curve.Sprites.empty() : curve.Keys.empty())
            return which + "it has no keys";
        float last = -INFINITY;
        for (const Keyframe& key : curve.Keys)
        {
            if (!std::isfinite(key.Time) || key.Time < 0.0f || key.Time < last)
                return which + "key times must be numbers from 0 up, in order";
            if (static_cast<int32_t>(key.Value.size()) != count)
                return which + "each key needs " + std::to_string(count) + " value(s)";
            for (const float value : key.Value)
            {
                if (!std::isfinite(value))
                    return which + "key values must be numbers";
            }
            last = key.Time;
        }
        last = -INFINITY;
        for (const SpriteKey& key : curve.Sprites)
        {
            if (!std::isfinite(key.Time) || key.Time < 0.0f || key.Time < last)
                return which + "sprite key times must be numbers from 0 up, in order";
            last = key.Time;
        }
    }
    for (const AnimationEvent& event : Events)
    {
        if (!std::isfinite(event.Time) || event.Time < 0.0f)
            return where + "event times must be numbers from 0 up";
    }
    // Runs after the time checks, since a NaN would break the ordering the sort needs. Stable, so
    // events at one time keep their listed order.
    std::stable_sort(Events.begin(), Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
    // Stored so that Duration no longer scans: a last key at 1.5 and an event at 2 give 2. A
    // length of 0 or more is kept even when keys lie beyond it.
    if (Length < 0.0f)
        Length = Duration();
    if (Wrap == WrapMode::Default)
        Wrap = WrapMode::Once;
    return {};
}

} // namespace Engine
