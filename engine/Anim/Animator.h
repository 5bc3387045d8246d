#pragma once

#include "engine/Anim/AnimationPose.h"
#include "engine/Anim/AnimationSystem.h"
#include "engine/Anim/AnimatorController.h"
#include "engine/Anim/StateMachineBehaviour.h"
#include "engine/Core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// Where one layer of an animator stands: its state (or the state it is moving to) and how far.
struct AnimatorStateInfo
{
    const std::string* StateName = nullptr;
    int32_t StateIndex = -1;
    // Seconds in the state / its length: grows past 1 while a repeating clip goes round.
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    float Speed = 1.0f;
    bool Loop = false;

    const std::string& Name() const;
    bool IsName(std::string_view name) const { return StateName != nullptr && *StateName == name; }
};

enum class AnimatorUpdateMode : uint8_t
{
    Normal,       // scaled frame time
    UnscaledTime, // real frame time: runs also while the game's time is stopped
};

// Runs the state machines of a controller on its scene object: parameters set by the game drive
// the transitions between states, each state plays its clip on the object and the objects below
// it, and state behaviours run on entering, staying in and leaving states.
//
//   auto* animator =
//   chest->AddComponent<Engine::Animator>(Engine::AnimationAssets::LoadController("Anim/Chest/Chest"));
//   animator->SetBool("Open", true);
//   if (animator->GetCurrentAnimatorStateInfo(0).IsName("Chest_End")) ...
//
// A layer enters its default state on the first step after the animator is enabled; disabling
// the animator resets it (parameters to their defaults, layers to their default states).
class Animator : public AnimatedComponent
{
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy has the same controller and settings, starting afresh.
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }

    // Parameters by name; an unknown name or a parameter of another type is ignored with a
    // warning line (reads give 0 / false).
    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to a state at a normalised time now (layer -1: the first layer that has it); the state
    // left gets its exit call and the new one its enter call.
    void Play(std::string_view state, int32_t layer = -1, float normalizedTime = 0.0f);
    // Moves to a state with a cross-fade of the given seconds.
    void CrossFade(std::string_view state, float seconds, int32_t layer = -1, float normalizedTime = 0.0f);

    int32_t LayerCount() const;
    float GetLayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The state a transition moves to (an empty info without a transition).
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    // The name of layer's current state ("" before the first step).
    const std::string& CurrentStateName(int32_t layer = 0) const;

    // Parameters back to their defaults, layers to their default states (entered at the next step),
    // the clips bound again to the objects below.
    void Rebind();
    // Steps the machines by deltaTime seconds now (as the frame loop does, at the animator's speed).
    using Component::Update;
    void Update(float deltaTime);

    // The first state behaviour of type T of this animator's states, or nullptr.
    template <class T>
    T* GetBehaviour() const
    {
        for (const auto& layer : m_Behaviours)
            for (const auto& state : layer)
                for (const auto& behaviour : state)
                    if (auto* found = dynamic_cast<T*>(behaviour.get()))
                        return found;
        return nullptr;
    }

    // Raised for each clip event passed, after the object's receivers.
    Event<const AnimationEvent&> EventFired;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float deltaTime, float unscaledDeltaTime) override;

private:
    struct Layer
    {
        bool entered = false;
        int32_t current = -1;
        double time = 0.0;
        bool currentFromStart = false;
        int32_t next = -1;
        double nextTime = 0.0;
        bool nextFromStart = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
    };
    enum class Hook : uint8_t
    {
        Enter,
        Update,
        Exit,
    };

    void Build();
    void ResetState();
    int32_t Parameter(std::string_view name, AnimatorParameterType type, bool reading) const;
    const AnimatorState* StateAt(int32_t layer, int32_t state) const;
    float StateLength(int32_t layer, int32_t state) const;
    AnimatorStateInfo Info(int32_t layer, int32_t state, double time) const;
    // Calls a hook of a state's behaviours; false when a behaviour destroyed the animator.
    bool Call(Hook hook, int32_t layer, int32_t state, double time);
    bool Conditions(const AnimatorTransition& transition) const;
    // Starts the first transition that can be taken; false when the animator was destroyed.
    bool TryTransitions(int32_t layer, double previousNormalized, bool& took);
    bool Begin(int32_t layer, const AnimatorTransition& transition);
    bool Jump(int32_t layer, int32_t state, double time, float fadeSeconds);
    void MoveTo(std::string_view state, int32_t layer, float normalizedTime, float fadeSeconds);
    bool StepLayer(int32_t layer, float deltaTime);
    // The animator still exists (alive) and was neither rebuilt nor reset since generation.
    static bool Unchanged(const Animator* self, const std::weak_ptr<const void>& alive, uint32_t generation);
    void Evaluate();

    std::shared_ptr<const AnimatorController> m_Controller;
    float m_Speed = 1.0f;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    std::vector<float> m_Values;
    std::vector<Layer> m_Layers;
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> m_Behaviours;
    std::vector<std::vector<int32_t>> m_Bindings; // pose binding per layer and state
    AnimationPose m_Pose;
    bool m_Built = false;
    uint32_t m_Generation = 0; // changes when the machines are rebuilt or reset
};

} // namespace Engine
