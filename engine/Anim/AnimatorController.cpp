/*
 * Checks a controller from the outside in: parameters first, then each layer's states, its default
 * state and its transitions with their conditions. The order matters, because transitions are
 * resolved against states and parameters already known to be distinct. Names become indices
 * written back into the same objects, and both lookups answer -1 for an unknown name. The first
 * fault ends the work with a text saying where it lies, so indices after that point keep their
 * former values.
 */
#include "engine/Anim/AnimatorController.h"

#include <cmath>

namespace Engine
{

// An exact comparison, case included, in which the first match wins; Prepare leans on that to spot
// duplicates.
int32_t AnimatorLayer::FindState(std::string_view name) const
{
    for (size_t i = 0; i < States.size(); ++i)
    {
        if (States[i].Name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < Parameters.size(); ++i)
    {
        if (Parameters[i].Name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// The stored indices go stale when states or parameters are added, removed or reordered, so this
// must run again after such an edit. Clips and behaviour names are not looked at.
std::string AnimatorController::Prepare()
{
    const std::string where = "controller '" + Name + "': ";
    for (size_t i = 0; i < Parameters.size(); ++i)
    {
        // A duplicate finds its earlier twin: with "Open" at 0 and 2, the lookup for 2 answers 0
        // and the check fails.
        if (Parameters[i].Name.empty() || FindParameter(Parameters[i].Name) != static_cast<int32_t>(i))
            return where + "parameter names must be given and distinct";
        if (!std::isfinite(Parameters[i].Default))
            return where + "parameter '" + Parameters[i].Name + "' needs a number as its default";
    }
    if (Layers.empty())
        return where + "it has no layers";
    for (AnimatorLayer& layer : Layers)
    {
        const std::string inLayer = where + "layer '" + layer.Name + "': ";
        if (layer.States.empty())
            return inLayer + "it has no states";
        if (!std::isfinite(layer.Weight))
            return inLayer + "its weight must be a number";
        for (size_t i = 0; i < layer.States.size(); ++i)
        {
            const AnimatorState& state = layer.States[i];
            if (state.Name.empty() || layer.FindState(state.Name) != static_cast<int32_t>(i))
                return inLayer + "state names must be given and distinct";
            if (!std::isfinite(state.Speed))
                return inLayer + "state '" + state.Name + "' needs a number as its speed";
        }
        // Index 0 exists here, since a layer without states was turned away above.
        layer.DefaultIndex = layer.DefaultState.empty() ? 0 : layer.FindState(layer.DefaultState);
        if (layer.DefaultIndex < 0)
            return inLayer + "no default state '" + layer.DefaultState + "'";
        for (AnimatorTransition& transition : layer.Transitions)
        {
            const std::string what =
                inLayer + "transition '" + transition.From + "' -> '" + transition.To + "': ";
            // -1 stands both for any state and for a name not found, which is why the check below
            // compares the name as well.
            transition.FromIndex =
                transition.From == AnimatorTransition::AnyState ? -1 : layer.FindState(transition.From);
            if (transition.FromIndex < 0 && transition.From != AnimatorTransition::AnyState)
                return what + "no such source state";
            transition.ToIndex = layer.FindState(transition.To);
            if (transition.ToIndex < 0)
                return what + "no such target state";
            // A NaN duration would pass the comparison with 0, so it takes isfinite to catch it.
            // The exit time is checked even when HasExitTime is off.
            if (!std::isfinite(transition.ExitTime) || !std::isfinite(transition.Duration) ||
                !std::isfinite(transition.Offset) || transition.Duration < 0.0f)
                return what + "exit time, duration and offset must be numbers (no negative duration)";
            for (AnimatorCondition& condition : transition.Conditions)
            {
                condition.ParameterIndex = FindParameter(condition.Parameter);
                if (condition.ParameterIndex < 0)
                    return what + "no parameter '" + condition.Parameter + "'";
                const AnimatorParameterType type =
                    Parameters[static_cast<size_t>(condition.ParameterIndex)].Type;
                const bool flag =
                    type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                const bool flagMode = condition.Mode == AnimatorConditionMode::If ||
                                      condition.Mode == AnimatorConditionMode::IfNot;
                // Type and mode must pair up: a Trigger with If passes, an Int with If or a Bool
                // with Greater fails.
                if (flag != flagMode)
                    return what + "condition on '" + condition.Parameter +
                           "' does not fit the parameter's type";
                if (!std::isfinite(condition.Threshold))
                    return what + "condition thresholds must be numbers";
            }
        }
    }
    return {};
}

} // namespace Engine
