/*
 * Links the static Play routine to a component it never creates itself: the loaded scene's Intro
 * publishes itself in s_Instance on Awake, and Play polls that pointer.
 */
#include "Game/Intro.h"

#include "Utils/WaitFor.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneManager.h"

namespace Ostrel::Game
{

void Intro::Awake()
{
    s_Instance = this;
}

void Intro::OnDestroy()
{
    // Clears only its own registration, so an instance destroyed late cannot wipe out a newer one.
    if (s_Instance == this)
        s_Instance = nullptr;
}

bool Intro::Finished() const
{
    // An intro whose animation could not be loaded has nothing to wait for.
    return m_IntroAnim == nullptr || m_IntroAnim->Controller() == nullptr ||
           m_IntroAnim->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f;
}

Engine::Routine Intro::Play()
{
    Engine::Scene* scene = Engine::SceneManager::LoadScene(INTRO_SCENE, Engine::LoadSceneMode::Additive);
    co_yield Shared::WaitFor::While([] { return s_Instance == nullptr; }, WAKE_TIMEOUT, CHECK_STEP,
                                    "Intro: waiting for the intro scene");
    if (scene != nullptr)
        Engine::SceneManager::SetActiveScene(scene);
    // If no component woke, this condition is false at once, so a missing intro costs only the
    // first wait.
    co_yield Shared::WaitFor::While([] { return s_Instance != nullptr && !s_Instance->Finished(); },
                                    ANIMATION_TIMEOUT, CHECK_STEP, "Intro: waiting for the animation");
    s_Instance = nullptr;
    if (scene != nullptr)
        Engine::SceneManager::UnloadScene(scene);
}

} // namespace Ostrel::Game
