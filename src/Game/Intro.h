#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Engine
{
class Animator;
}

namespace Ostrel::Game
{

// The component of the intro scene: a short animation of the harbour at dawn, played once per
// device before the first region opens. Play loads the scene, waits for this component to wake
// (at most 5 s of real time) and for its animation to finish (at most 20 s more), then unloads it;
// both waits end silently at their limits, and the start-up goes on. Main thread only.
class Intro final : public Engine::Component
{
public:
    static constexpr const char* INTRO_SCENE = "Intro_Marigold";
    static constexpr float WAKE_TIMEOUT = 5.0f;
    static constexpr float ANIMATION_TIMEOUT = 20.0f;
    static constexpr float CHECK_STEP = 0.1f;

    explicit Intro(Engine::Animator* animation = nullptr) : m_IntroAnim(animation) {}
    Intro(const Intro&) = delete;

    static Intro* Instance() { return s_Instance; }
    static Engine::Routine Play();

    // Whether the animation has played to its end (an intro without one has).
    bool Finished() const;
    void SetAnimation(Engine::Animator* animation) { m_IntroAnim = animation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Intro* s_Instance = nullptr;
    Engine::Animator* m_IntroAnim;
};

} // namespace Ostrel::Game
