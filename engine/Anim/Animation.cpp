/*
 * Plays named clips on a game object, mixing the running ones by weight. Play, CrossFade, Blend
 * and Stop only set flags, times, weights and fade rates on the clip states; the pose reaches the
 * object through Step or Sample. Step advances the enabled states, raises their events, then has
 * Evaluate mix and apply the pose. States must be bound to the pose first, which EnsureBound does
 * on the first enable or Sample. Event handlers may change the clips or destroy the component in
 * mid-step, so Step checks for both.
 */
#include "engine/Anim/Animation.h"

#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

// ---- AnimationState ----------------------------------------------------------------------------

void AnimationState::SetEnabled(bool enabled)
{
    // Only a change from off to on marks a fresh start; enabling a running state again leaves the
    // flag alone. Step hands the flag to RaiseEvents once and clears it.
    if (enabled && !m_Enabled)
        m_FromStart = true;
    m_Enabled = enabled;
}

void AnimationState::SetTime(float seconds)
{
    // NaN or infinity becomes 0, since it would otherwise stay in the time through every later
    // step.
    m_Time = std::isfinite(seconds) ? seconds : 0.0;
    m_FromStart = true;
}

float AnimationState::NormalizedTime() const
{
    const float length = Length();
    // Not wrapped: 2.5 s into a looping 1 s clip gives 2.5. An empty clip gives 0 rather than a
    // division by zero.
    return length > 0.0f ? static_cast<float>(m_Time / length) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized)
{
    SetTime(normalized * Length());
}

void AnimationState::SetWeight(float weight)
{
    m_Weight = std::max(std::isfinite(weight) ? weight : 0.0f, 0.0f);
    // Ends a running fade, or the next Step would move the weight away from the value just set.
    m_Fading = false;
}

// ---- Animation ---------------------------------------------------------------------------------

Animation::Animation(std::shared_ptr<const AnimationClip> clip, bool playAutomatically)
    : m_PlayAutomatically(playAutomatically)
{
    if (clip)
        AddClip(std::move(clip));
}

Animation::Animation(const Animation& other)
    : AnimatedComponent(other), m_PlayAutomatically(other.m_PlayAutomatically), m_Wrap(other.m_Wrap)
{
    // Copies each state's clip, name, speed and wrap mode, but not its time, weight or enabled
    // flag. Bindings are left out too, as they belong to the other object.
    for (const auto& state : other.m_States)
    {
        AnimationState* copy = Add(state->m_Clip, state->m_Name);
        copy->m_Speed = state->m_Speed;
        copy->m_Wrap = state->m_Wrap;
    }
}

AnimationState* Animation::Add(std::shared_ptr<const AnimationClip> clip, std::string name)
{
    auto state = std::make_unique<AnimationState>();
    state->m_Name = std::move(name);
    state->m_Clip = std::move(clip);
    state->m_Wrap = m_Wrap;
    // Before the first binding this is skipped, and EnsureBound later binds all states together.
    if (m_Bound)
        state->m_Binding = m_Pose.Bind(GetGameObject(), *state->m_Clip);
    m_States.push_back(std::move(state));
    // The state is held by unique_ptr, so this pointer stays valid when the vector grows or is
    // rotated.
    return m_States.back().get();
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name)
{
    if (!clip)
        return;
    if (name.empty())
        name = clip->Name;
    for (auto& state : m_States)
    {
        if (state->m_Name == name)
        {
            // A name already in use keeps its state, with its speed and wrap mode, but gets the
            // new clip, stopped and rewound.
            state->m_Clip = std::move(clip);
            state->m_Enabled = false;
            state->m_Time = 0.0;
            if (m_Bound)
                state->m_Binding = m_Pose.Bind(GetGameObject(), *state->m_Clip);
            return;
        }
    }
    Add(std::move(clip), std::move(name));
}

void Animation::RemoveClip(std::string_view name)
{
    // Destroys the state, so pointers obtained earlier from State for this name must not be used
    // afterwards.
    std::erase_if(m_States, [name](const auto& state) { return state->m_Name == name; });
}

const AnimationClip* Animation::Clip() const
{
    return m_States.empty() ? nullptr : m_States.front()->m_Clip.get();
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip)
{
    if (!clip)
        return;
    const std::string name = clip->Name;
    if (State(name) == nullptr)
    {
        Add(std::move(clip), name);
        // Moves the new state to the front, where Clip and the unnamed Play look: A, B, C becomes
        // C, A, B.
        std::rotate(m_States.begin(), m_States.end() - 1, m_States.end());
    }
    else
    {
        auto it =
            std::find_if(m_States.begin(), m_States.end(), [&](const auto& s) { return s->m_Name == name; });
        std::rotate(m_States.begin(), it, it + 1);
    }
}

AnimationState* Animation::State(std::string_view name)
{
    for (auto& state : m_States)
    {
        if (state->m_Name == name)
            return state.get();
    }
    return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const
{
    return const_cast<Animation*>(this)->State(name);
}

bool Animation::Play()
{
    return !m_States.empty() && Play(m_States.front()->m_Name);
}

bool Animation::Play(std::string_view name)
{
    AnimationState* target = State(name);
    if (target == nullptr)
    {
        Debug::LogWarning("Animation: no clip named '" + std::string(name) + "' on '" + Name() + "'");
        return false;
    }
    if (!IsActiveAndEnabled())
        return false;
    // The other clips stop and rewind at once. All fades are cancelled, the target's included, so
    // none can change the weight set below.
    for (auto& state : m_States)
    {
        if (state.get() != target && state->m_Enabled)
        {
            state->m_Enabled = false;
            state->m_Time = 0.0;
        }
        state->m_Fading = false;
    }
    // The target isn't rewound: a clip already running carries on from its current time.
    target->SetEnabled(true);
    target->m_Weight = 1.0f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength)
{
    AnimationState* target = State(name);
    if (target == nullptr || !IsActiveAndEnabled())
        return;
    if (fadeLength <= 0.0f)
    {
        Play(name);
        return;
    }
    // Weight per second for a full fade from 0 to 1. With a fadeLength of 0.4 s the rate is 2.5,
    // so a clip at weight 0.5 is gone after 0.2 s.
    const float rate = 1.0f / fadeLength;
    for (auto& state : m_States)
    {
        if (state.get() == target || !state->m_Enabled)
            continue;
        state->m_Fading = true;
        state->m_FadeTarget = 0.0f;
        state->m_FadeRate = rate;
        state->m_StopWhenFaded = true;
    }
    if (!target->m_Enabled)
    {
        target->m_Time = 0.0;
        target->SetEnabled(true);
    }
    target->m_Fading = true;
    target->m_FadeTarget = 1.0f;
    target->m_FadeRate = rate;
    // The target may itself be fading out from an earlier CrossFade, so its order to stop is
    // withdrawn.
    target->m_StopWhenFaded = false;
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength)
{
    AnimationState* target = State(name);
    if (target == nullptr || !IsActiveAndEnabled())
        return;
    targetWeight = std::max(targetWeight, 0.0f);
    if (!target->m_Enabled)
    {
        target->m_Time = 0.0;
        // A clip that wasn't running starts silent and fades in; the other clips keep their
        // weights.
        target->m_Weight = 0.0f;
        target->SetEnabled(true);
    }
    if (fadeLength <= 0.0f)
    {
        target->SetWeight(targetWeight);
        return;
    }
    target->m_Fading = true;
    target->m_FadeTarget = targetWeight;
    // Scaled by the distance, so the fade lasts fadeLength whatever the start: from 0.2 to 0.8 in
    // 0.3 s is 2 per second.
    target->m_FadeRate = std::abs(targetWeight - target->m_Weight) / fadeLength;
    // A clip blended down to 0 stays enabled, so its time and events go on.
    target->m_StopWhenFaded = false;
}

void Animation::Stop()
{
    // Leaves the pose alone, so the object stays as the last Evaluate left it.
    for (auto& state : m_States)
    {
        state->m_Enabled = false;
        state->m_Time = 0.0;
        state->m_Fading = false;
    }
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = State(name))
    {
        state->m_Enabled = false;
        state->m_Time = 0.0;
        state->m_Fading = false;
    }
}

void Animation::Rewind()
{
    for (auto& state : m_States)
        state->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = State(name))
        state->SetTime(0.0f);
}

void Animation::Sample()
{
    // Poses the object at the current times without advancing them or raising events. It may come
    // before the first enable, hence the binding here.
    EnsureBound();
    Evaluate();
}

bool Animation::IsPlaying() const
{
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& state) { return state->m_Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = State(name);
    return state != nullptr && state->m_Enabled;
}

void Animation::EnsureBound()
{
    if (m_Bound)
        return;
    m_Bound = true;
    m_Pose.Clear();
    for (auto& state : m_States)
        state->m_Binding = m_Pose.Bind(GetGameObject(), *state->m_Clip);
}

void Animation::OnEnable()
{
    AnimatedComponent::OnEnable();
    EnsureBound();
    if (m_PlayAutomatically)
        Play();
}

void Animation::OnDisable()
{
    // Every clip is rewound here, so an automatic Play on the next enable starts from time 0.
    Stop();
    AnimatedComponent::OnDisable();
}

void Animation::Evaluate()
{
    m_Pose.BeginFrame();
    m_Pose.BeginLayer();
    for (auto& state : m_States)
    {
        // m_Time runs on unwrapped, so SampleTime maps it into the clip by wrap mode; disabled
        // states add nothing.
        if (state->m_Enabled)
            m_Pose.Add(state->m_Binding,
                       ClipPlayback::SampleTime(*state->m_Clip, state->EffectiveWrapMode(), state->m_Time),
                       state->m_Weight);
    }
    m_Pose.EndLayer(1.0f);
    m_Pose.Apply();
}

void Animation::Step(float deltaTime, float)
{
    // With nothing playing no pose is applied, so values set elsewhere on the object aren't
    // overwritten.
    if (!IsPlaying())
        return;
    // A handler may destroy this component; the token shows that without touching a member.
    const std::weak_ptr<const void> alive = LifeToken();
    // Goes by index and reads the size afresh, because a handler may add or remove clips during
    // the loop.
    for (size_t i = 0; i < m_States.size(); ++i)
    {
        AnimationState& state = *m_States[i];
        if (!state.m_Enabled)
            continue;
        const double before = state.m_Time;
        state.m_Time += double(deltaTime) * state.m_Speed;
        if (state.m_Fading)
        {
            const float step = state.m_FadeRate * deltaTime;
            // Lands exactly on the target instead of overshooting. At rate 2.5 and 60 fps a step
            // is about 0.042, so 0.95 goes to 0.992 and then to 1.
            if (std::abs(state.m_FadeTarget - state.m_Weight) <= step)
            {
                state.m_Weight = state.m_FadeTarget;
                state.m_Fading = false;
                if (state.m_StopWhenFaded && state.m_Weight <= 0.0f)
                {
                    // A clip faded out by CrossFade stops here, before its events for this step
                    // are raised.
                    state.m_Enabled = false;
                    state.m_Time = 0.0;
                    continue;
                }
            }
            else
                state.m_Weight += state.m_FadeTarget > state.m_Weight ? step : -step;
        }
        const WrapMode wrap = state.EffectiveWrapMode();
        // Cleared before the handlers run, so a handler that calls SetTime marks a new start for
        // the next step.
        const bool fromStart = std::exchange(state.m_FromStart, false);
        if (!ClipPlayback::RaiseEvents(GetGameObject(), EventFired, *state.m_Clip, wrap, before, state.m_Time,
                                       fromStart) ||
            alive.expired())
            return;
        // The address is compared before the state is read, since a removed clip's state no longer
        // exists.
        if (i >= m_States.size() || m_States[i].get() != &state || !state.m_Enabled)
            continue; // a handler changed the clips
        const double length = state.Length();
        // Only noted here, as Evaluate skips disabled states and would lose the last pose. Played
        // backwards, a clip ends at 0 instead of at its length.
        state.m_Ending =
            wrap == WrapMode::Once && (state.m_Speed >= 0.0f ? state.m_Time >= length : state.m_Time <= 0.0);
    }
    Evaluate();
    // A clip played once stops after showing its last pose, and rewinds.
    for (auto& state : m_States)
    {
        if (std::exchange(state->m_Ending, false))
        {
            state->m_Enabled = false;
            state->m_Time = 0.0;
        }
    }
}

} // namespace Engine
