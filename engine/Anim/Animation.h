#pragma once

#include "engine/Anim/AnimationClip.h"
#include "engine/Anim/AnimationPose.h"
#include "engine/Anim/AnimationSystem.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Animation;

// One clip of an Animation with its playback: time, speed, weight, wrap mode. Enabled means it
// plays; its weight says how much of the pose it makes.
class AnimationState
{
public:
    const std::string& Name() const { return m_Name; }
    const AnimationClip& Clip() const { return *m_Clip; }
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Seconds played (beyond the length for repeating clips).
    float Time() const { return static_cast<float>(m_Time); }
    void SetTime(float seconds);
    // Time / Length: 0.5 is the middle of the first pass, 1.5 of the second.
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    float Weight() const { return m_Weight; }
    void SetWeight(float weight);
    float Length() const { return m_Clip->Duration(); }
    WrapMode GetWrapMode() const { return m_Wrap; }
    void SetWrapMode(WrapMode wrap) { m_Wrap = wrap; }
    // The mode in force (the clip's when the state has none of its own).
    WrapMode EffectiveWrapMode() const { return ClipPlayback::Resolve(m_Wrap, *m_Clip); }

private:
    friend class Animation;

    std::string m_Name;
    std::shared_ptr<const AnimationClip> m_Clip;
    int32_t m_Binding = -1;
    bool m_Enabled = false;
    double m_Time = 0.0;
    float m_Speed = 1.0f;
    float m_Weight = 0.0f;
    WrapMode m_Wrap = WrapMode::Default;
    // A fade of the weight under way.
    bool m_Fading = false;
    float m_FadeTarget = 0.0f;
    float m_FadeRate = 0.0f; // weight per second
    bool m_StopWhenFaded = false;
    bool m_FromStart = false; // the next step raises the events at its start time too
    bool m_Ending = false;    // a clip played once reached its end in this step
};

// The clip player of a scene object ("legacy" animation): clips by name, played, cross-faded and
// blended, sampled at any time, with their events. It animates the object it sits on and the
// objects below it.
//
//   auto* animation =
//   chest->AddComponent<Engine::Animation>(Engine::AnimationAssets::LoadClip("Anim/Chest/Open"));
//   animation->Play("Open");                 // the clip's name
//   animation->State("Open")->SetSpeed(2.0f);
class Animation : public AnimatedComponent
{
public:
    Animation() = default;
    // A player with one clip, played each time the component is enabled when playAutomatically.
    explicit Animation(std::shared_ptr<const AnimationClip> clip, bool playAutomatically = true);
    // A copy has the same clips and settings, nothing playing.
    Animation(const Animation& other);

    // Adds a clip under a name (the clip's own name when empty); the first clip added is the
    // default clip. Adding under a name in use replaces that clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int32_t GetClipCount() const { return static_cast<int32_t>(m_States.size()); }
    // The default clip (nullptr without clips).
    const AnimationClip* Clip() const;
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    // A state by clip name, or nullptr.
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return State(name); }
    // Every state, in the order added: a view (no copy) that stays valid while no clip is added
    // or removed.
    auto States()
    {
        return m_States | std::views::transform([](const std::unique_ptr<AnimationState>& state)
                                                { return state.get(); });
    }

    bool PlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    // The wrap mode given to clips added from now on (Default: each clip's own).
    WrapMode GetWrapMode() const { return m_Wrap; }
    void SetWrapMode(WrapMode wrap) { m_Wrap = wrap; }

    // Plays a clip alone at full weight; the others stop. A clip already playing goes on from
    // where it is. False for an unknown name or an inactive component.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in to full weight over fadeLength seconds and the others out (they stop once
    // faded). A clip that was not playing starts from its beginning.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Fades the clip's weight towards targetWeight over fadeLength, leaving the others as they are.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // Stops every clip (or one) and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    // Rewinds every clip (or one) without stopping it.
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the pose of the enabled clips at their current times now, without moving them.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Raised for each clip event passed, after the object's receivers.
    Event<const AnimationEvent&> EventFired;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    AnimationState* Add(std::shared_ptr<const AnimationClip> clip, std::string name);
    void Evaluate();
    void EnsureBound();

    std::vector<std::unique_ptr<AnimationState>> m_States;
    bool m_PlayAutomatically = true;
    WrapMode m_Wrap = WrapMode::Default;
    AnimationPose m_Pose;
    bool m_Bound = false;
};

} // namespace Engine
