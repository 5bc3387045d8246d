/*
 * Runs a controller's layered state machines and poses the object from them. Build turns the
 * controller into parameter values, per-layer playback, state behaviours and clip bindings, which
 * the other methods index by layer, state and parameter number. Each step advances a layer's time,
 * raises clip events, tries transitions, ends a finished fade and calls the update hooks; once all
 * layers are through, Evaluate blends the clips into m_Pose. Hooks and event handlers may destroy,
 * reset or rebuild the animator, so the methods that run them answer false afterwards and their
 * callers must return without touching members.
 */
#include "engine/Anim/Animator.h"

#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
const char* TypeName(AnimatorParameterType type)
{
    switch (type)
    {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// Every parameter is held as a float whatever its type: an Int default of 2.7 becomes 2, and a
// Bool or Trigger default of 0.5 becomes 1.
float InitialValue(const AnimatorParameter& parameter)
{
    switch (parameter.Type)
    {
    case AnimatorParameterType::Float:
        return parameter.Default;
    case AnimatorParameterType::Int:
        return std::trunc(parameter.Default);
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        return parameter.Default != 0.0f ? 1.0f : 0.0f;
    }
    return 0.0f;
}
} // namespace

const std::string& AnimatorStateInfo::Name() const
{
    // Name answers a reference, so an info without a state needs a string that lives on after the
    // call.
    static const std::string none;
    return StateName ? *StateName : none;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : m_Controller(std::move(controller))
{
}

// A copy takes over the settings and shares the controller, but not the parameter values, current
// states or bindings; it builds those for its own object.
Animator::Animator(const Animator& other)
    : AnimatedComponent(other), m_Controller(other.m_Controller), m_Speed(other.m_Speed),
      m_UpdateMode(other.m_UpdateMode)
{
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_Controller = std::move(controller);
    // While inactive the building is left to OnEnable, Update or MoveTo, whichever runs first and
    // finds this unset.
    m_Built = false;
    if (IsActiveAndEnabled())
        Build();
}

// Values, layers, behaviours and clip bindings for the controller.
void Animator::Build()
{
    // Set even when there is no controller, so that nothing tries to build again until
    // SetController clears it.
    m_Built = true;
    // Tells callers further up the stack, in the middle of a hook or event, that their layer and
    // behaviour references no longer hold.
    ++m_Generation;
    m_Pose.Clear();
    m_Values.clear();
    m_Layers.clear();
    m_Behaviours.clear();
    m_Bindings.clear();
    if (!m_Controller)
        return;
    for (const AnimatorParameter& parameter : m_Controller->Parameters)
        m_Values.push_back(InitialValue(parameter));
    m_Layers.resize(m_Controller->Layers.size());
    m_Behaviours.resize(m_Controller->Layers.size());
    m_Bindings.resize(m_Controller->Layers.size());
    for (size_t l = 0; l < m_Controller->Layers.size(); ++l)
    {
        const AnimatorLayer& layer = m_Controller->Layers[l];
        // The base layer has nothing below it to blend over, so the weight the controller gives it
        // is ignored.
        m_Layers[l].weight = l == 0 ? 1.0f : layer.Weight;
        m_Behaviours[l].resize(layer.States.size());
        for (size_t s = 0; s < layer.States.size(); ++s)
        {
            const AnimatorState& state = layer.States[s];
            // Bindings are indexed by state, so a state without a clip still takes a slot, holding
            // -1; Evaluate skips such states before reading it.
            m_Bindings[l].push_back(state.Motion ? m_Pose.Bind(GetGameObject(), *state.Motion) : -1);
            for (const std::string& name : state.Behaviours)
            {
                if (std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviour::Create(name))
                    m_Behaviours[l][s].push_back(std::move(behaviour));
                else
                    Debug::LogWarning("Animator: no state behaviour registered as '" + name + "'");
            }
        }
    }
}

// Puts parameters and playback back to the start but keeps layer weights, behaviours and clip
// bindings, so enabling again needs no new binding. The fresh Layer makes the next step enter the
// default state. No exit hooks run for the states dropped here.
void Animator::ResetState()
{
    ++m_Generation;
    if (!m_Controller)
        return;
    for (size_t i = 0; i < m_Values.size() && i < m_Controller->Parameters.size(); ++i)
        m_Values[i] = InitialValue(m_Controller->Parameters[i]);
    for (size_t l = 0; l < m_Layers.size(); ++l)
    {
        const float weight = m_Layers[l].weight;
        m_Layers[l] = Layer();
        m_Layers[l].weight = weight;
    }
}

// Starts over completely: besides binding the clips to the present hierarchy, it puts parameters,
// layer weights and states back to the controller's and creates new behaviours.
void Animator::Rebind()
{
    Build();
}

void Animator::OnEnable()
{
    AnimatedComponent::OnEnable();
    if (!m_Built)
        Build();
}

void Animator::OnDisable()
{
    ResetState();
    AnimatedComponent::OnDisable();
}

// ---- parameters --------------------------------------------------------------------------------

int32_t Animator::Parameter(std::string_view name, AnimatorParameterType type, bool reading) const
{
    // Turns a name into an index into m_Values. An unknown name or a wrong type warns and answers
    // -1, on which the setters do nothing and the getters answer 0 or false.
    const int32_t index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0 || static_cast<size_t>(index) >= m_Values.size())
    {
        Debug::LogWarning("Animator: '" + Name() + "' has no parameter '" + std::string(name) + "'");
        return -1;
    }
    const AnimatorParameterType actual = m_Controller->Parameters[static_cast<size_t>(index)].Type;
    // A trigger may be read as a bool but not set as one: GetBool works on it, SetBool warns.
    const bool compatible = actual == type || (reading && type == AnimatorParameterType::Bool &&
                                               actual == AnimatorParameterType::Trigger);
    if (!compatible)
    {
        Debug::LogWarning("Animator: parameter '" + std::string(name) + "' of '" + Name() + "' is a " +
                          TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const
{
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int32_t i = Parameter(name, AnimatorParameterType::Float, false); i >= 0)
        m_Values[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const
{
    const int32_t i = Parameter(name, AnimatorParameterType::Float, true);
    return i >= 0 ? m_Values[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int32_t value)
{
    if (const int32_t i = Parameter(name, AnimatorParameterType::Int, false); i >= 0)
        m_Values[static_cast<size_t>(i)] = static_cast<float>(value);
}
int32_t Animator::GetInteger(std::string_view name) const
{
    const int32_t i = Parameter(name, AnimatorParameterType::Int, true);
    return i >= 0 ? static_cast<int32_t>(m_Values[static_cast<size_t>(i)]) : 0;
}
void Animator::SetBool(std::string_view name, bool value)
{
    if (const int32_t i = Parameter(name, AnimatorParameterType::Bool, false); i >= 0)
        m_Values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const
{
    const int32_t i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && m_Values[static_cast<size_t>(i)] != 0.0f;
}
// The trigger stays up until a transition that tests it is taken, ResetTrigger is called or the
// animator is reset.
void Animator::SetTrigger(std::string_view name)
{
    if (const int32_t i = Parameter(name, AnimatorParameterType::Trigger, false); i >= 0)
        m_Values[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name)
{
    if (const int32_t i = Parameter(name, AnimatorParameterType::Trigger, false); i >= 0)
        m_Values[static_cast<size_t>(i)] = 0.0f;
}

// ---- states ------------------------------------------------------------------------------------

const AnimatorState* Animator::StateAt(int32_t layer, int32_t state) const
{
    // A state of -1 stands for "no state" throughout, and gets null here just like an index out of
    // range.
    if (!m_Controller || layer < 0 || layer >= static_cast<int32_t>(m_Controller->Layers.size()))
        return nullptr;
    const auto& states = m_Controller->Layers[static_cast<size_t>(layer)].States;
    return state >= 0 && state < static_cast<int32_t>(states.size()) ? &states[static_cast<size_t>(state)]
                                                                     : nullptr;
}

// A state with no clip, or with one of zero length, counts as one second long, so normalised times
// always have a divisor above zero.
float Animator::StateLength(int32_t layer, int32_t state) const
{
    const AnimatorState* found = StateAt(layer, state);
    const float length = found && found->Motion ? found->Motion->Duration() : 1.0f;
    return length > 0.0f ? length : 1.0f;
}

AnimatorStateInfo Animator::Info(int32_t layer, int32_t state, double time) const
{
    AnimatorStateInfo info;
    const AnimatorState* found = StateAt(layer, state);
    if (found == nullptr)
        return info;
    info.StateName = &found->Name;
    info.StateIndex = state;
    info.Length = StateLength(layer, state);
    // Not wrapped: 3 seconds into a clip of 2 gives 1.5, one full pass and half of the next.
    info.NormalizedTime = static_cast<float>(time / info.Length);
    info.Speed = found->Speed;
    info.Loop = found->Motion && found->Motion->IsLooping();
    return info;
}

int32_t Animator::LayerCount() const
{
    return static_cast<int32_t>(m_Layers.size());
}

float Animator::GetLayerWeight(int32_t layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_Layers[static_cast<size_t>(layer)].weight : 0.0f;
}

// Weights are limited to 0..1, so 1.5 is stored as 1. Layer 0 and layers out of range are left
// alone without a warning.
void Animator::SetLayerWeight(int32_t layer, float weight)
{
    if (layer > 0 && layer < LayerCount())
        m_Layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    const Layer& l = m_Layers[static_cast<size_t>(layer)];
    return Info(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    const Layer& l = m_Layers[static_cast<size_t>(layer)];
    return Info(layer, l.next, l.nextTime);
}

// A fade is running exactly while next holds a state index.
bool Animator::IsInTransition(int32_t layer) const
{
    return layer >= 0 && layer < LayerCount() && m_Layers[static_cast<size_t>(layer)].next >= 0;
}

// The reference outlives the temporary info because it leads to the name in the controller, or to
// the static empty string.
const std::string& Animator::CurrentStateName(int32_t layer) const
{
    return GetCurrentAnimatorStateInfo(layer).Name();
}

// Runs one hook on each behaviour of a state, in the order they were created, and answers false as
// soon as one has destroyed, reset or rebuilt the animator. Play or CrossFade inside a hook is no
// such change, so the remaining behaviours still get the call. They all receive the same info,
// taken before the first.
bool Animator::Call(Hook hook, int32_t layer, int32_t state, double time)
{
    if (state < 0)
        return true;
    const auto& behaviours = m_Behaviours[static_cast<size_t>(layer)][static_cast<size_t>(state)];
    if (behaviours.empty())
        return true;
    const std::weak_ptr<const void> alive = LifeToken();
    const uint32_t generation = m_Generation;
    const AnimatorStateInfo info = Info(layer, state, time);
    for (size_t i = 0; i < behaviours.size(); ++i)
    {
        StateMachineBehaviour& behaviour = *behaviours[i];
        if (hook == Hook::Enter)
            behaviour.OnStateEnter(*this, info, layer);
        else if (hook == Hook::Update)
            behaviour.OnStateUpdate(*this, info, layer);
        else
            behaviour.OnStateExit(*this, info, layer);
        // Tested before the loop looks at behaviours again, because a rebuild or the destructor
        // has freed that vector.
        if (!Unchanged(this, alive, generation))
            return false;
    }
    return true;
}

// All conditions must hold, and an empty list holds. A parameter index out of range fails the
// transition, which Begin relies on when it indexes without a check.
bool Animator::Conditions(const AnimatorTransition& transition) const
{
    for (const AnimatorCondition& condition : transition.Conditions)
    {
        if (condition.ParameterIndex < 0 || static_cast<size_t>(condition.ParameterIndex) >= m_Values.size())
            return false;
        const float value = m_Values[static_cast<size_t>(condition.ParameterIndex)];
        bool holds = false;
        switch (condition.Mode)
        {
        case AnimatorConditionMode::If:
            holds = value != 0.0f;
            break;
        case AnimatorConditionMode::IfNot:
            holds = value == 0.0f;
            break;
        case AnimatorConditionMode::Greater:
            holds = value > condition.Threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = value < condition.Threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = value == condition.Threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = value != condition.Threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Runs only once the transition is fully open, so a trigger is kept while another condition or the
// exit time still blocks the way.
bool Animator::Begin(int32_t layer, const AnimatorTransition& transition)
{
    // Triggers that opened the way are used up.
    for (const AnimatorCondition& condition : transition.Conditions)
    {
        const auto index = static_cast<size_t>(condition.ParameterIndex);
        if (m_Controller->Parameters[index].Type == AnimatorParameterType::Trigger)
            m_Values[index] = 0.0f;
    }
    // Offset is a fraction of the target's length: 0.25 into a 2 second state starts at 0.5
    // seconds.
    const double time = double(transition.Offset) * StateLength(layer, transition.ToIndex);
    return Jump(layer, transition.ToIndex, time, transition.Duration);
}

// Moves a layer to a state, at once or with a cross-fade.
bool Animator::Jump(int32_t layer, int32_t state, double time, float fadeSeconds)
{
    Layer& l = m_Layers[static_cast<size_t>(layer)];
    // Without a current state there is nothing to fade from, and the move is immediate whatever
    // the duration.
    if (fadeSeconds > 0.0f && l.current >= 0)
    {
        // A fade begun during another replaces its target: the state half faded in gets its exit,
        // while current stays the one being faded from.
        if (l.next >= 0 && !Call(Hook::Exit, layer, l.next, l.nextTime))
            return false;
        l.next = state;
        l.nextTime = time;
        // Makes the first step in the state also raise events placed exactly at its starting time.
        l.nextFromStart = true;
        l.transitionElapsed = 0.0f;
        l.transitionDuration = fadeSeconds;
        return Call(Hook::Enter, layer, state, time);
    }
    // Copied before the fade is cancelled, so the exit hooks get the times at which both states
    // were left, while IsInTransition already answers false inside them.
    const int32_t left = l.current;
    const double leftTime = l.time;
    const int32_t pending = l.next;
    const double pendingTime = l.nextTime;
    l.next = -1;
    if (pending >= 0 && !Call(Hook::Exit, layer, pending, pendingTime))
        return false;
    if (left >= 0 && !Call(Hook::Exit, layer, left, leftTime))
        return false;
    Layer& now = m_Layers[static_cast<size_t>(layer)];
    now.entered = true;
    // Stored before the enter hook runs, so that the hook finds the new state as the current one.
    now.current = state;
    now.time = time;
    now.currentFromStart = true;
    return Call(Hook::Enter, layer, state, time);
}

// Takes the first open transition. The answer is false only when a hook ended the step; finding no
// transition answers true with took left false.
bool Animator::TryTransitions(int32_t layer, double previousNormalized, bool& took)
{
    took = false;
    const AnimatorLayer& data = m_Controller->Layers[static_cast<size_t>(layer)];
    const Layer& l = m_Layers[static_cast<size_t>(layer)];
    const double normalized = l.time / StateLength(layer, l.current);
    const bool looping = Info(layer, l.current, l.time).Loop;
    // Transitions from any state come first, then those of the current state, each in order.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const AnimatorTransition& transition : data.Transitions)
        {
            const bool fromAny = transition.FromIndex < 0;
            if (fromAny != (pass == 0) || (!fromAny && transition.FromIndex != l.current))
                continue;
            if (fromAny && transition.ToIndex == l.current && !transition.CanTransitionToSelf)
                continue;
            // With neither an exit time nor a condition nothing would hold it back, so it is never
            // taken.
            if (!transition.HasExitTime && transition.Conditions.empty())
                continue;
            if (transition.HasExitTime)
            {
                const double exit = transition.ExitTime;
                // On a looping state an exit time below 1 comes round in every pass. With 0.75,
                // going from 1.7 to 1.8 lifts the floor from 0 to 1 and passes; 1.8 to 1.9 stays
                // at 1 and does not, so the conditions must hold in the crossing frame. In the
                // other cases it stays passed once reached: 2.5 on a loop means two and a half
                // passes.
                const bool passed = exit < 1.0 && looping ? std::floor(previousNormalized - exit) <
                                                                std::floor(normalized - exit)
                                                          : normalized >= exit;
                if (!passed)
                    continue;
            }
            if (!Conditions(transition))
                continue;
            took = true;
            return Begin(layer, transition);
        }
    }
    return true;
}

bool Animator::Unchanged(const Animator* self, const std::weak_ptr<const void>& alive, uint32_t generation)
{
    // The order matters: self may already be destroyed, and its generation may be read only while
    // the token is alive.
    return !alive.expired() && self->m_Generation == generation;
}

// Advances one layer by one frame. The layer's next state is read afresh after each stage that can
// run game code, since a handler may have called Play or CrossFade.
bool Animator::StepLayer(int32_t layer, float deltaTime)
{
    const std::weak_ptr<const void> alive = LifeToken();
    const uint32_t generation = m_Generation;
    // The first step after a build or reset enters the default state at time 0, then goes on to
    // advance it by this frame's time.
    if (!m_Layers[static_cast<size_t>(layer)].entered)
    {
        const AnimatorLayer& data = m_Controller->Layers[static_cast<size_t>(layer)];
        if (!Jump(layer, data.DefaultIndex, 0.0, 0.0f))
            return false;
    }
    Layer* l = &m_Layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, l->current);
    if (current == nullptr)
        return true;
    const double before = l->time;
    const double previousNormalized = before / StateLength(layer, l->current);
    // A state's Speed scales only its own clock, so the two sides of a fade can run at different
    // rates while the fade itself elapses in plain deltaTime.
    l->time += double(deltaTime) * current->Speed;
    double nextBefore = l->nextTime;
    if (l->next >= 0)
    {
        if (const AnimatorState* next = StateAt(layer, l->next))
            l->nextTime += double(deltaTime) * next->Speed;
        l->transitionElapsed += deltaTime;
    }
    // Clip events of the state (and of the state faded to).
    if (current->Motion)
    {
        // The flag is used up here: an event at exactly the starting time is raised in the state's
        // first step, and later steps leave out events at their own start, which the step before
        // has covered.
        const bool fromStart = std::exchange(l->currentFromStart, false);
        if (!ClipPlayback::RaiseEvents(GetGameObject(), EventFired, *current->Motion,
                                       ClipPlayback::Resolve(WrapMode::Default, *current->Motion), before,
                                       l->time, fromStart) ||
            !Unchanged(this, alive, generation))
            return false;
    }
    l = &m_Layers[static_cast<size_t>(layer)];
    if (l->next >= 0)
    {
        const AnimatorState* next = StateAt(layer, l->next);
        if (next != nullptr && next->Motion)
        {
            const bool fromStart = std::exchange(l->nextFromStart, false);
            if (!ClipPlayback::RaiseEvents(GetGameObject(), EventFired, *next->Motion,
                                           ClipPlayback::Resolve(WrapMode::Default, *next->Motion),
                                           nextBefore, l->nextTime, fromStart) ||
                !Unchanged(this, alive, generation))
                return false;
        }
    }
    l = &m_Layers[static_cast<size_t>(layer)];
    // Transitions wait while a fade runs; until it ends, only Play or CrossFade can redirect the
    // layer.
    if (l->next < 0)
    {
        bool took = false;
        if (!TryTransitions(layer, previousNormalized, took))
            return false;
    }
    l = &m_Layers[static_cast<size_t>(layer)];
    // A fade begun by a transition just above has an elapsed time of 0 and a duration over 0, so
    // it lasts at least until the next step.
    if (l->next >= 0 && l->transitionElapsed >= l->transitionDuration)
    {
        const int32_t left = l->current;
        const double leftTime = l->time;
        l->current = l->next;
        l->time = l->nextTime;
        // The state was stepped while it faded in and its enter hook ran when the fade began, so
        // only the old state's exit is left to call.
        l->currentFromStart = false;
        l->next = -1;
        if (!Call(Hook::Exit, layer, left, leftTime))
            return false;
    }
    l = &m_Layers[static_cast<size_t>(layer)];
    // During a fade both states are updated, the one being left first. The target is copied
    // beforehand because that first hook may move the layer.
    const int32_t next = l->next;
    const double nextTime = l->nextTime;
    if (!Call(Hook::Update, layer, l->current, l->time))
        return false;
    return next < 0 || Call(Hook::Update, layer, next, nextTime);
}

void Animator::Evaluate()
{
    m_Pose.BeginFrame();
    for (size_t layer = 0; layer < m_Layers.size(); ++layer)
    {
        const Layer& l = m_Layers[layer];
        const auto index = static_cast<int32_t>(layer);
        m_Pose.BeginLayer();
        float fade = 0.0f;
        // 0.1 seconds into a fade of 0.4 gives 0.25, so the old state weighs 0.75 and the new one
        // 0.25.
        if (l.next >= 0)
            fade = l.transitionDuration > 0.0f
                       ? std::clamp(l.transitionElapsed / l.transitionDuration, 0.0f, 1.0f)
                       : 1.0f;
        auto add = [&](int32_t state, double time, float weight)
        {
            const AnimatorState* found = StateAt(index, state);
            // A state without a clip adds nothing: when a state with a clip has faded a quarter of
            // the way into one, the layer's weights sum to 0.75 and the rest is left to the value
            // below.
            if (found == nullptr || !found->Motion)
                return;
            const float at = ClipPlayback::SampleTime(
                *found->Motion, ClipPlayback::Resolve(WrapMode::Default, *found->Motion), time);
            m_Pose.Add(m_Bindings[layer][static_cast<size_t>(state)], at, weight);
        };
        add(l.current, l.time, 1.0f - fade);
        if (l.next >= 0)
            add(l.next, l.nextTime, fade);
        m_Pose.EndLayer(layer == 0 ? 1.0f : l.weight);
    }
    m_Pose.Apply();
}

// Takes deltaTime as given; m_Speed and the choice between scaled and real time are applied in
// Step.
void Animator::Update(float deltaTime)
{
    if (!m_Built)
        Build();
    if (!m_Controller || m_Layers.empty())
        return;
    // A step stops where a behaviour or event handler destroyed, reset or rebuilt the animator.
    for (size_t layer = 0; layer < m_Layers.size(); ++layer)
    {
        // Evaluate is skipped as well, since the animator may be gone; one that was only reset or
        // rebuilt is posed again from its next step.
        if (!StepLayer(static_cast<int32_t>(layer), deltaTime))
            return;
    }
    Evaluate();
}

void Animator::Step(float deltaTime, float unscaledDeltaTime)
{
    Update((m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime) * m_Speed);
}

void Animator::Play(std::string_view state, int32_t layer, float normalizedTime)
{
    MoveTo(state, layer, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int32_t layer, float normalizedTime)
{
    MoveTo(state, layer, normalizedTime, std::max(seconds, 0.0f));
}

void Animator::MoveTo(std::string_view state, int32_t layer, float normalizedTime, float fadeSeconds)
{
    // Lets a state be chosen before the first enable: OnEnable then finds the animator built and
    // keeps the choice.
    if (!m_Built)
        Build();
    if (!m_Controller)
        return;
    // A negative layer searches them all, and only the first that has a state of this name is
    // moved.
    for (int32_t l = 0; l < LayerCount(); ++l)
    {
        if (layer >= 0 && l != layer)
            continue;
        const AnimatorLayer& data = m_Controller->Layers[static_cast<size_t>(l)];
        const int32_t index = data.FindState(state);
        if (index < 0)
            continue;
        // A fade starts from a state: a layer not yet in one enters its default state first.
        if (fadeSeconds > 0.0f && !m_Layers[static_cast<size_t>(l)].entered &&
            !Jump(l, data.DefaultIndex, 0.0, 0.0f))
            return;
        // normalizedTime counts in lengths of the target: 0.5 in a 2 second state starts at 1
        // second. The answer can be dropped, as no member is touched after the call.
        Jump(l, index, double(normalizedTime) * StateLength(l, index), fadeSeconds);
        return;
    }
    Debug::LogWarning("Animator: '" + Name() + "' has no state '" + std::string(state) + "'");
}

} // namespace Engine
