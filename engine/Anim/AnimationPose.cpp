/*
 * Turns clip times into values on scene objects. Bind resolves a clip's curves to channels, one
 * per object and property, so that clips moving the same thing meet in one place. A frame needs
 * BeginFrame, then for each layer BeginLayer, an Add per playing clip and EndLayer, and at last
 * Apply, the only step that writes to the objects. The playback rules beside it settle which wrap
 * mode is in force, which clip time a running time stands for, and which events a move passes.
 */
#include "engine/Anim/AnimationPose.h"

#include "engine/Anim/Targets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// ---- playback rules ----------------------------------------------------------------------------

WrapMode ClipPlayback::Resolve(WrapMode own, const AnimationClip& clip)
{
    const WrapMode wrap = own == WrapMode::Default ? clip.Wrap : own;
    return wrap == WrapMode::Default ? WrapMode::Once : wrap;
}

float ClipPlayback::SampleTime(const AnimationClip& clip, WrapMode wrap, double time)
{
    const double length = clip.Duration();
    // Also keeps the fmod calls below from dividing by 0, which gives NaN.
    if (length <= 0.0)
        return 0.0f;
    switch (wrap)
    {
    case WrapMode::Loop:
    {
        // fmod keeps the sign of time, so a negative time needs the shift: with length 2, time 5
        // gives 1 and -0.5 gives 1.5. A time of exactly 2 is the start again, not the end.
        const double t = std::fmod(time, length);
        return static_cast<float>(t < 0.0 ? t + length : t);
    }
    case WrapMode::PingPong:
    {
        // One period is there and back: with length 2, time 3 gives 4 - 3 = 1 on the way back and
        // 5 gives 1 on the way out. Negative times mirror the positive ones.
        double t = std::fmod(std::abs(time), 2.0 * length);
        if (t > length)
            t = 2.0 * length - t;
        return static_cast<float>(t);
    }
    default:
        return static_cast<float>(std::clamp(time, 0.0, length));
    }
}

namespace
{
void Raise(GameObject& object, Event<const AnimationEvent&>& subscribers, const AnimationEvent& event)
{
    for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>())
        receiver->OnAnimationEvent(event);
    subscribers.Invoke(event);
}

bool Between(double at, double from, double to, bool includeFrom)
{
    return from <= to ? (at > from || (includeFrom && at >= from)) && at <= to
                      : (at < from || (includeFrom && at <= from)) && at >= to;
}
} // namespace

// Answers false once a receiver or subscriber has destroyed the object; the caller must then leave
// it alone.
bool ClipPlayback::RaiseEvents(GameObject& object, Event<const AnimationEvent&>& subscribers,
                               const AnimationClip& clip, WrapMode wrap, double from, double to,
                               bool includeFrom)
{
    if (clip.Events.empty() || (from == to && !includeFrom))
        return true;
    const std::weak_ptr<const void> alive = object.LifeToken();
    const double length = clip.Duration();
    const bool repeats = (wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && length > 0.0;
    if (!repeats)
    {
        // A step from 1.8 to 2.5 in a clip of length 2 becomes 1.8 to 2 and raises an event at 2;
        // the next step has both ends at 2 and raises nothing.
        const double a = std::clamp(from, 0.0, length);
        const double b = std::clamp(to, 0.0, length);
        if (a == b && !(includeFrom && from == to))
            return true;
        for (const AnimationEvent& event : clip.Events)
        {
            if (Between(event.Time, a, b, includeFrom))
            {
                Raise(object, subscribers, event);
                if (alive.expired())
                    return false;
            }
        }
        return true;
    }
    // Repeating: every pass of the clip that the move touches, in playing order.
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    // Floor, not truncation, so negative times land in negative passes. With length 2, a step from
    // 1.5 to 4.5 touches passes 0, 1 and 2.
    const auto first = static_cast<int64_t>(std::floor(lo / length));
    const auto last = static_cast<int64_t>(std::floor(hi / length));
    const bool forward = to >= from;
    for (int64_t step = 0; step <= last - first; ++step)
    {
        const int64_t pass = forward ? first + step : last - step;
        const bool mirrored = wrap == WrapMode::PingPong && pass % 2 != 0;
        const size_t count = clip.Events.size();
        for (size_t k = 0; k < count; ++k)
        {
            // In a mirrored pass the events come last to first.
            const bool reversed = mirrored == forward;
            // Playing backwards turns the order once more: a backward move goes last to first
            // through a plain pass and first to last through a mirrored one. This relies on the
            // events being sorted by Prepare.
            const AnimationEvent& event = clip.Events[reversed ? count - 1 - k : k];
            // With length 2, an event at 0.5 sits 1.5 into the mirrored pass 1, at running time
            // 3.5.
            const double local = mirrored ? length - event.Time : event.Time;
            if (Between(double(pass) * length + local, from, to, includeFrom))
            {
                Raise(object, subscribers, event);
                if (alive.expired())
                    return false;
            }
        }
    }
    return true;
}

// ---- pose --------------------------------------------------------------------------------------

namespace
{
template <class Target>
std::weak_ptr<const void> LifeOf(Target* target)
{
    // Targets are interfaces, so the object behind one is found by a cast. One that is no Object
    // gets an empty token, which counts as expired: its channel is neither read nor written.
    const auto* object = dynamic_cast<const Object*>(target);
    return object ? object->LifeToken() : std::weak_ptr<const void>();
}
} // namespace

void AnimationPose::Clear()
{
    m_Channels.clear();
    m_Bindings.clear();
}

// A clip is known by its address, kept without ownership, so it must outlive the binding. Binding
// it again gives the same index.
int32_t AnimationPose::Bind(GameObject& root, const AnimationClip& clip)
{
    for (size_t i = 0; i < m_Bindings.size(); ++i)
    {
        if (m_Bindings[i].clip == &clip)
            return static_cast<int32_t>(i);
    }
    Binding binding;
    binding.clip = &clip;
    binding.channels.reserve(clip.Curves.size());
    for (const AnimationCurve& curve : clip.Curves)
        binding.channels.push_back(ChannelFor(root, curve));
    m_Bindings.push_back(std::move(binding));
    return static_cast<int32_t>(m_Bindings.size()) - 1;
}

// Looks up every path and target again. The clips are copied out before Clear and bound in the
// same order, so indices handed out earlier stay right.
void AnimationPose::Rebind(GameObject& root)
{
    std::vector<const AnimationClip*> clips;
    for (const Binding& binding : m_Bindings)
        clips.push_back(binding.clip);
    Clear();
    for (const AnimationClip* clip : clips)
        Bind(root, *clip);
}

// Gives the shared channel of the object and property, or -1 when the path or the target component
// is missing; Add skips such curves, so the rest of the clip still plays.
int32_t AnimationPose::ChannelFor(GameObject& root, const AnimationCurve& curve)
{
    Transform* transform = curve.Path.empty() ? &root.GetTransform() : root.GetTransform().Find(curve.Path);
    if (transform == nullptr)
        return -1;
    GameObject& object = transform->GetGameObject();
    for (size_t i = 0; i < m_Channels.size(); ++i)
    {
        if (m_Channels[i].object == &object && m_Channels[i].property == curve.Property)
            return static_cast<int32_t>(i);
    }
    Channel channel;
    channel.property = curve.Property;
    channel.object = &object;
    channel.transform = transform;
    switch (curve.Property)
    {
    case AnimatedProperty::Color:
        channel.color = object.GetComponent<IColorTarget>();
        if (channel.color == nullptr)
            return -1;
        channel.alive = LifeOf(channel.color);
        break;
    case AnimatedProperty::Alpha:
        // An opacity of its own (a canvas group's) goes before the alpha of a tint on the same
        // object (its image's): the group fades everything below it.
        for (IAlphaTarget* target : object.GetComponents<IAlphaTarget>())
        {
            if (dynamic_cast<IColorTarget*>(target) == nullptr)
            {
                channel.alpha = target;
                break;
            }
        }
        if (channel.alpha == nullptr)
            channel.alpha = object.GetComponent<IAlphaTarget>();
        if (channel.alpha == nullptr)
            return -1;
        channel.alive = LifeOf(channel.alpha);
        break;
    case AnimatedProperty::Sprite:
        channel.sprite = object.GetComponent<ISpriteTarget>();
        if (channel.sprite == nullptr)
            return -1;
        channel.alive = LifeOf(channel.sprite);
        break;
    default:
        channel.alive = transform->LifeToken();
        break;
    }
    m_Channels.push_back(channel);
    return static_cast<int32_t>(m_Channels.size()) - 1;
}

void AnimationPose::BeginFrame()
{
    for (Channel& channel : m_Channels)
        channel.touched = false;
}

// Clears the sums of one layer but not value and touched, which carry the result of the layers
// below up to this one.
void AnimationPose::BeginLayer()
{
    for (Channel& channel : m_Channels)
    {
        std::fill(std::begin(channel.sum), std::end(channel.sum), 0.0f);
        channel.weight = 0.0f;
        channel.bestWeight = 0.0f;
    }
}

void AnimationPose::Add(int32_t binding, float time, float weight)
{
    // The negated test turns away a NaN weight too.
    if (binding < 0 || binding >= static_cast<int32_t>(m_Bindings.size()) || !(weight > 0.0f))
        return;
    const Binding& bound = m_Bindings[static_cast<size_t>(binding)];
    for (size_t i = 0; i < bound.channels.size(); ++i)
    {
        const int32_t index = bound.channels[i];
        if (index < 0)
            continue;
        Channel& channel = m_Channels[static_cast<size_t>(index)];
        const AnimationCurve& curve = bound.clip->Curves[i];
        if (curve.Property == AnimatedProperty::Sprite || curve.Property == AnimatedProperty::Active)
        {
            // Sprites and flags cannot be averaged, so the heaviest clip wins; on equal weights
            // the one added first stays.
            if (weight > channel.bestWeight)
            {
                channel.bestWeight = weight;
                if (curve.Property == AnimatedProperty::Sprite)
                    channel.bestSprite = curve.SpriteAt(time);
                else
                {
                    float flag[4] = {0, 0, 0, 0};
                    curve.Evaluate(time, flag);
                    channel.bestFlag = flag[0];
                }
            }
            continue;
        }
        float value[4] = {0, 0, 0, 0};
        curve.Evaluate(time, value);
        for (int c = 0; c < 4; ++c)
            channel.sum[c] += value[c] * weight;
        channel.weight += weight;
    }
}

void AnimationPose::EndLayer(float layerWeight)
{
    layerWeight = std::clamp(layerWeight, 0.0f, 1.0f);
    if (layerWeight <= 0.0f)
        return;
    for (Channel& channel : m_Channels)
    {
        const bool discrete =
            channel.property == AnimatedProperty::Sprite || channel.property == AnimatedProperty::Active;
        if (discrete)
        {
            // A layer takes over a sprite or flag from half weight up; below that it counts only
            // where no lower layer has set one.
            if (channel.bestWeight > 0.0f && (layerWeight >= 0.5f || !channel.touched))
            {
                channel.value[0] = channel.bestFlag;
                channel.chosenSprite = channel.bestSprite;
                channel.touched = true;
            }
            continue;
        }
        if (!(channel.weight > 0.0f))
            continue;
        // The base for blending: the result of lower layers, or the object's present value for the
        // first layer to touch the channel.
        float below[4];
        if (channel.touched)
            std::copy(std::begin(channel.value), std::end(channel.value), below);
        else
            Read(channel, below);
        const int32_t count = AnimationCurve::ComponentCount(channel.property);
        for (int32_t c = 0; c < count; ++c)
        {
            // Weights adding up to 1 or more are averaged: 2 and 4 at weight 1 each give 6 / 2 =
            // 3. A smaller sum leaves the rest to the base: 8 at 0.25 over 4 gives 2 + 4 * 0.75 =
            // 5, and a layer weight of 0.5 then gives 4.5.
            const float layer = channel.weight >= 1.0f ? channel.sum[c] / channel.weight
                                                       : channel.sum[c] + below[c] * (1.0f - channel.weight);
            channel.value[c] = below[c] + (layer - below[c]) * layerWeight;
        }
        channel.touched = true;
    }
}

void AnimationPose::Read(Channel& channel, float out[4]) const
{
    std::fill(out, out + 4, 0.0f);
    if (channel.alive.expired())
        return;
    switch (channel.property)
    {
    case AnimatedProperty::LocalPosition:
    {
        const Vector3 v = channel.transform->LocalPosition();
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
        break;
    }
    case AnimatedProperty::LocalEulerAngles:
    {
        const Vector3 v = channel.transform->LocalEulerAngles();
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
        break;
    }
    case AnimatedProperty::LocalScale:
    {
        const Vector3 v = channel.transform->LocalScale();
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
        break;
    }
    case AnimatedProperty::Color:
    {
        const Color c = channel.color->GetColor();
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        break;
    }
    case AnimatedProperty::Alpha:
        out[0] = channel.alpha->GetAlpha();
        break;
    case AnimatedProperty::Active:
    case AnimatedProperty::Sprite:
        break;
    }
}

void AnimationPose::Apply()
{
    for (Channel& channel : m_Channels)
    {
        // Checked just before each write, as an earlier write may run code that destroys a later
        // target.
        if (channel.touched && !channel.alive.expired())
            Write(channel);
    }
}

void AnimationPose::Write(Channel& channel)
{
    const float* v = channel.value;
    switch (channel.property)
    {
    case AnimatedProperty::LocalPosition:
        channel.transform->SetLocalPosition({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalEulerAngles:
        channel.transform->SetLocalEulerAngles({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::LocalScale:
        channel.transform->SetLocalScale({v[0], v[1], v[2]});
        break;
    case AnimatedProperty::Color:
        channel.color->SetColor({v[0], v[1], v[2], v[3]});
        break;
    case AnimatedProperty::Alpha:
        channel.alpha->SetAlpha(v[0]);
        break;
    case AnimatedProperty::Active:
    {
        const bool active = v[0] >= 0.5f;
        if (channel.object->ActiveSelf() != active)
            channel.object->SetActive(active);
        break;
    }
    case AnimatedProperty::Sprite:
    {
        // Static because shownSprite keeps its address after the call.
        static const std::string none;
        const std::string* sprite = channel.chosenSprite ? channel.chosenSprite : &none;
        // Compares with the path this channel set last, not with the target's own, so a path set
        // from elsewhere stays until the animated one changes.
        if (channel.shownSprite == nullptr || *channel.shownSprite != *sprite)
        {
            channel.shownSprite = sprite;
            channel.sprite->SetSpritePath(*sprite);
        }
        break;
    }
    }
}

} // namespace Engine
