/*
 * Runs the dog from two sides that meet in the animator's parameters. A tap reaches OnTap through
 * the button; it reads the parameters, changes them and starts a coroutine for the bell or the
 * reward. The Decision and Sleeping behaviours write the same parameters as their states are
 * entered, updated and left, and the controller's transitions react to them. "SleepTime" carries
 * the nap: the sleeping state draws it, a tap lowers it, and the state's update compares its timer
 * with it.
 */
#include "Port/Life/Dog.h"

#include "Port/Life/LifeTown.h"
#include "Port/PortHost.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "Utils/AudioManager.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{

namespace
{
// Returned by value, so each holder keeps its own copy; without settings or their generic part it
// is a default DogSetup.
DogSetup SettingsSetup()
{
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Generic ? settings->Generic->DogsSetup : DogSetup();
}
} // namespace

void Dog::RegisterStates()
{
    Engine::StateMachineBehaviour::Register<DogAnimState_Decision>(std::string(DogAnimState_Decision::NAME));
    Engine::StateMachineBehaviour::Register<DogAnimState_Sleeping>(std::string(DogAnimState_Sleeping::NAME));
}

Dog::Dog()
{
    RegisterStates();
}

// Copies only the wired parts. The bell's audio and particles, the setup and the reward source
// start out empty; Start and the first reward fill them.
Dog::Dog(const Dog& other)
    : Component(other), m_Animator(other.m_Animator), m_Bell(other.m_Bell), m_Button(other.m_Button),
      m_RewardPos(other.m_RewardPos)
{
    RegisterStates();
}

// The copied pointers still name the source's parts. Mapping them gives the clone its own;
// otherwise a tap on the clone would drive the source's animator.
void Dog::OnCloned(const Engine::CloneMap& map)
{
    m_Animator = map.Map(m_Animator);
    m_Bell = map.Map(m_Bell);
    m_Button = map.Map(m_Button);
    m_RewardPos = map.Map(m_RewardPos);
}

void Dog::Start()
{
    m_Setup = SettingsSetup();
    if (m_Button != nullptr)
        m_Button->SetListener([this] { OnTap(); });
    if (m_Bell != nullptr)
    {
        // The true argument includes inactive objects, which matters because the bell is built
        // switched off.
        m_BellAudio = m_Bell->GetTransform().GetComponentInChildren<Engine::AudioSource>(true);
        m_BellParticle = m_Bell->GetTransform().GetComponentInChildren<Engine::ParticleSystem>(true);
    }
    // Half of the dogs start the scene awake.
    if (Engine::Random::Value() < 0.5f && m_Animator != nullptr)
        m_Animator->SetFloat(SLEEP_TIME, -1.0f);
}

void Dog::OnDestroy()
{
    StopAllCoroutines();
}

bool Dog::IsSleeping() const
{
    return m_Animator != nullptr && m_Animator->GetBool(SLEEPING);
}

bool Dog::BellRinging() const
{
    return m_Bell != nullptr && m_Bell->ActiveSelf();
}

void Dog::SetInteractable(bool interactable)
{
    if (m_Button != nullptr)
        m_Button->Interactable = interactable;
}

void Dog::OnTap()
{
    if (m_Animator == nullptr)
        return;
    if (m_Animator->GetBool(SLEEPING))
    {
        if (BellRinging())
            return;
        StartCoroutine(RingBell());
        // With a "SleepTime" of 30, a reduction of 10 and the timer at 22, the new limit is 20 and
        // the next update ends the nap. A result below zero does the same.
        m_Animator->SetFloat(SLEEP_TIME, m_Animator->GetFloat(SLEEP_TIME) - m_Setup.TapSleepTimeReduction);
    }
    else if (!m_Animator->GetBool(REWARD_TAKEN))
    {
        StartCoroutine(GiveReward());
        m_Animator->SetInteger(ACTION, REWARD_ACTION);
        // Set at once and not after the delay, so a further tap in this waking cycle pays nothing.
        // The next nap clears it.
        m_Animator->SetBool(REWARD_TAKEN, true);
    }
}

// An income of 20 with a share of 0.01 gives 0.2, which is raised to 1; an income of zero also
// pays 1.
LargeNumber Dog::RewardAmount(const LargeNumber& income, const DogSetup& setup)
{
    const LargeNumber amount = income * LargeNumber(TuningValue(setup.RewardAsPortProduction));
    return amount < LargeNumber(1) ? LargeNumber(1) : amount;
}

Engine::Routine Dog::RingBell()
{
    SetInteractable(false);
    if (m_Bell != nullptr)
    {
        m_Bell->SetActive(true);
        if (m_BellParticle != nullptr)
            m_BellParticle->Play();
        if (m_BellAudio != nullptr)
        {
            // Heard at the sound option's volume once the game has made its sound group.
            if (const int32_t sounds = Engine::AudioMixer::FindGroup(AudioManager::SOUNDS_GROUP); sounds >= 0)
                m_BellAudio->SetOutputGroup(sounds);
            m_BellAudio->Play();
        }
        // Waits one frame before the first check, so the bell is shown briefly even when it has
        // neither sound nor particles.
        co_yield nullptr;
        while ((m_BellAudio != nullptr && m_BellAudio->IsPlaying()) ||
               (m_BellParticle != nullptr && m_BellParticle->IsAlive(true)))
            co_yield nullptr;
        m_Bell->SetActive(false);
    }
    SetInteractable(true);
}

Engine::Routine Dog::GiveReward()
{
    SetInteractable(false);
    co_yield Engine::WaitForSeconds(m_Setup.RewardDelay);
    // The town and its income are read after the delay, so the reward is sized by the income at
    // the moment of paying.
    const LifeTown town = LifeTown::Of(*this);
    if (town.SimPort != nullptr)
    {
        if (m_RewardSource.empty())
            m_RewardSource = town.Name() + ".Dog";
        const LargeNumber amount =
            RewardAmount(AmbientRewardBase(IPortHost::Of(*this), *town.SimPort), m_Setup);
        PayAmbientReward(amount, m_RewardSource);
        if (m_RewardPos != nullptr)
        {
            IPortHost::Of(*this).ShowCoinBurst(*m_RewardPos, {REWARD_COINS_SCATTER, REWARD_COINS_SCATTER},
                                               REWARD_COINS_SCALE, REWARD_COINS, REWARD_COINS_DELAY);
            const Engine::Vector3 at = m_RewardPos->Position();
            IPortHost::Of(*this).ShowFlyoverInfo(FlyoverUIType::SOFT_CURRENCY,
                                                 GuiFlyovers::FormatPlusCurrency(amount), Sprite(),
                                                 {at.x + 70.0f, at.y + 10.0f, at.z});
        }
    }
    SetInteractable(true);
}

// ---- the animator states -----------------------------------------------------------------------

const DogSetup& DogAnimState::Setup()
{
    if (!m_HasSetup)
    {
        m_Setup = SettingsSetup();
        m_HasSetup = true;
    }
    return m_Setup;
}

void DogAnimState_Decision::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                         int32_t)
{
    if (m_RemainingActions == -1)
    {
        const DogSetup& setup = Setup();
        m_RemainingActions = Engine::Random::Range(setup.MinActionsPerCycle, setup.MaxActionsPerCycle);
        animator.SetInteger(Dog::ACTION, Engine::Random::Range(0, Dog::IDLE_ACTIONS));
    }
    else
    {
        // A draw of 2 gives an entry with 2 left and one with 1 left, both idle, then one with 0
        // that sends -1. Leaving that entry takes the counter to -1, so the first entry after the
        // nap draws again.
        animator.SetInteger(Dog::ACTION, m_RemainingActions > 0 ? Engine::Random::Range(0, Dog::IDLE_ACTIONS)
                                                                : Dog::NO_ACTION);
    }
}

void DogAnimState_Decision::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int32_t)
{
    m_RemainingActions -= 1;
}

void DogAnimState_Sleeping::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                         int32_t)
{
    const DogSetup& setup = Setup();
    animator.SetFloat(Dog::SLEEP_TIME, Engine::Random::Range(setup.MinSleepTime, setup.MaxSleepTime));
    // Has to be true while the nap runs, because the controller leaves this state as soon as it is
    // false.
    animator.SetBool(Dog::SLEEPING, true);
    animator.SetInteger(Dog::ACTION, 0);
    animator.SetBool(Dog::REWARD_TAKEN, false);
    m_Timer = 0.0f;
}

void DogAnimState_Sleeping::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                          int32_t)
{
    // A timer of -1 marks a nap that has already ended; it stays so until the next entry sets it
    // to 0.
    if (m_Timer == -1.0f)
        return;
    m_Timer += Engine::Time::DeltaTime();
    if (m_Timer > animator.GetFloat(Dog::SLEEP_TIME))
    {
        m_Timer = -1.0f;
        // The controller wakes the dog when "Sleeping" drops.
        animator.SetBool(Dog::SLEEPING, false);
    }
}

void DogAnimState_Sleeping::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int32_t)
{
    // Covers an exit that did not come from the timer, so OnTap never takes an awake dog for a
    // sleeping one.
    animator.SetBool(Dog::SLEEPING, false);
}

} // namespace Ostrel::Game
