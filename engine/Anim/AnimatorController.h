#pragma once

#include "engine/Anim/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class AnimatorParameterType : uint8_t
{
    Float,
    Int,
    Bool,
    // A bool that a transition using it clears again.
    Trigger,
};

struct AnimatorParameter
{
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    // The starting value (for ints the whole part, for bools and triggers set when not 0).
    float Default = 0.0f;
};

// How a condition compares its parameter: If and IfNot for bools and triggers, Greater, Less,
// Equals and NotEqual against the threshold for numbers.
enum class AnimatorConditionMode : uint8_t
{
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition
{
    std::string Parameter;
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;

    int32_t ParameterIndex = -1; // set by Prepare
};

// A way from one state (or from any state, From = "Any") to another. It is taken when all its
// conditions hold and, with an exit time, once the state's normalised time has passed it (below
// 1: in every pass of a repeating clip). Duration is the cross-fade in seconds; Offset the
// normalised time the next state starts at. A transition with neither conditions nor an exit time
// is never taken.
struct AnimatorTransition
{
    static constexpr std::string_view AnyState = "Any";

    std::string From;
    std::string To;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;
    float Offset = 0.0f;
    // For transitions from any state: also taken while already in the target state.
    bool CanTransitionToSelf = false;
    std::vector<AnimatorCondition> Conditions;

    int32_t FromIndex = -1; // -1 any state; set by Prepare
    int32_t ToIndex = -1;
};

struct AnimatorState
{
    std::string Name;
    // Resource path of the state's clip ("Anim/Chest/Chest_Idle"); empty for a state without one
    // (it lasts one second).
    std::string Clip;
    float Speed = 1.0f;
    // Names of registered state behaviours; each animator makes its own instances.
    std::vector<std::string> Behaviours;

    std::shared_ptr<const AnimationClip> Motion; // the clip itself, set by the loader or by code
};

struct AnimatorLayer
{
    std::string Name;
    float Weight = 1.0f;
    std::string DefaultState; // empty: the first state
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;

    int32_t DefaultIndex = 0; // set by Prepare
    int32_t FindState(std::string_view name) const;
};

// The state machines of an animator, an asset shared by every animator that uses it (held as
// std::shared_ptr<const AnimatorController>): parameters, and layers of states with clips and the
// transitions between them. Build it in code or read it from the data folder (AnimationAssets).
class AnimatorController
{
public:
    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    // Checks the controller and resolves its names to indices. Answers an empty text when it is
    // fine, else what is wrong with it.
    std::string Prepare();
    int32_t FindParameter(std::string_view name) const;
};

} // namespace Engine
