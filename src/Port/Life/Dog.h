#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/AmbientLifeSetup.h"
#include "engine/Anim/StateMachineBehaviour.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class LifeButton;
struct LifeTown;

// The port's dog: it runs a few random idle actions, then naps, driven by its animator (a decision
// state that picks the actions and a sleeping state that times the nap). Tapping the sleeping dog
// rings its bell and cuts the nap short; tapping the awake dog once per waking cycle makes it react
// and pays a few coins sized by the town's income. Main thread only.
class Dog final : public Engine::Component
{
public:
    // Animator parameters.
    static constexpr std::string_view SLEEPING = "Sleeping";
    static constexpr std::string_view SLEEP_TIME = "SleepTime";
    static constexpr std::string_view ACTION = "Action";
    static constexpr std::string_view REWARD_TAKEN = "RewardTaken";
    // "Action" values: no more actions in this cycle, and the reaction to a reward tap.
    static constexpr int32_t NO_ACTION = -1;
    static constexpr int32_t IDLE_ACTIONS = 3;
    static constexpr int32_t REWARD_ACTION = 3;
    static constexpr float REWARD_COINS_SCATTER = 50.0f;
    static constexpr float REWARD_COINS_SCALE = 0.5f;
    static constexpr int32_t REWARD_COINS = 3;
    static constexpr float REWARD_COINS_DELAY = 0.03f;
    // The bell's sound (a resource path), heard in the game's sound group.
    static constexpr std::string_view BELL_SOUND = "Audio/Bell";

    Dog();
    Dog(const Dog& other);

    // The template's parts (set by the template builder; copies follow their instance).
    Engine::Animator* m_Animator = nullptr;
    Engine::GameObject* m_Bell = nullptr;
    LifeButton* m_Button = nullptr;
    Engine::Transform* m_RewardPos = nullptr;

    const DogSetup& Setup() const { return m_Setup; }
    // The source text of the dog's reward, once it paid ("" before).
    const std::string& RewardSource() const { return m_RewardSource; }
    bool IsSleeping() const;
    bool BellRinging() const;

    // A tap on the dog.
    void OnTap();
    // The coins of a reward: the share of the income, at least one coin.
    static LargeNumber RewardAmount(const LargeNumber& income, const DogSetup& setup);

    // The state behaviours' names in the controller; registered with the engine on first use.
    static void RegisterStates();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine RingBell();
    Engine::Routine GiveReward();
    void SetInteractable(bool interactable);

    Engine::AudioSource* m_BellAudio = nullptr;
    Engine::ParticleSystem* m_BellParticle = nullptr;
    DogSetup m_Setup;
    std::string m_RewardSource;
};

// Base of the dog's animator state behaviours: the tuning, taken from the generic settings on
// first use.
class DogAnimState : public Engine::StateMachineBehaviour
{
protected:
    const DogSetup& Setup();

private:
    bool m_HasSetup = false;
    DogSetup m_Setup;
};

// Chooses what the dog does next: a new waking cycle draws how many idle actions it runs; each
// entry picks one of them, and when none remain sends -1 (time to sleep).
class DogAnimState_Decision final : public DogAnimState
{
public:
    static constexpr std::string_view NAME = "DogAnimState_Decision";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int32_t layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                     int32_t layer) override;

    int32_t RemainingActions() const { return m_RemainingActions; }

private:
    int32_t m_RemainingActions = -1;
};

// The nap: draws its length, re-arms the reward, and ends it ("Sleeping" false) once the time has
// passed.
class DogAnimState_Sleeping final : public DogAnimState
{
public:
    static constexpr std::string_view NAME = "DogAnimState_Sleeping";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int32_t layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                       int32_t layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                     int32_t layer) override;

    float Timer() const { return m_Timer; }

private:
    float m_Timer = 0.0f;
};

} // namespace Ostrel::Game
