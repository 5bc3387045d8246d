#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class Animator;
struct AnimatorStateInfo;

// Code that runs with an animator state: when the state is entered (a transition into it starts),
// on each frame while it plays, and when it is left (the transition out of it ends). A controller
// names behaviours per state; each animator makes its own instances from the registered makers,
// so a behaviour may keep state of its own.
//
//   Engine::StateMachineBehaviour::Register<DogAnimState_Sleeping>("DogAnimState_Sleeping");
class StateMachineBehaviour
{
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/)
    {
    }
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/)
    {
    }
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Makes behaviours of that name from now on (a second registration replaces the first).
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name)
    {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    // A new behaviour of that name, or nullptr when none is registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
    static void ResetRegistry();
};

} // namespace Engine
