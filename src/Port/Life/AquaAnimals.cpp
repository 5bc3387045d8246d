/*
 * Lets one sea animal surface beside a visible dock, wait for a tap and swim off. Initialize finds
 * the animal, either the spawner's own or one from the shared cache, and hangs it under the spawn
 * point; Spawn later moves that point and starts the animal. From then on the animal steps through
 * its own states by clip progress and two timers until it is back in StandBy, where it can be
 * spawned again. A tap runs from the button through OnClicked to the spawner's callback, which
 * pays the reward. GameDone ends the use of the animal, so a new Initialize has to come before the
 * next Spawn.
 */
#include "Port/Life/AquaAnimals.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Life/LifeTemplates.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Game
{

// ---- the animal --------------------------------------------------------------------------------

AquaAnimalVisual::AquaAnimalVisual(const AquaAnimalVisual& other)
    : AmbientVisual(other), WaitForCollectTime(other.WaitForCollectTime),
      m_SwimAnimation(other.m_SwimAnimation), m_WaitForCollectAnimation(other.m_WaitForCollectAnimation),
      m_SwimAwayAnimation(other.m_SwimAwayAnimation)
{
}

// A call while the animal is still out does nothing, so the running visit keeps its callback and
// its clip.
void AquaAnimalVisual::Spawn(CollectCallback onCollect)
{
    if (m_State != State::StandBy)
        return;
    Show(std::move(onCollect), [this] { OnClicked(); });
    SetNewState(State::Swim);
}

// Sets the state directly instead of through SetNewState, which calls Finish for StandBy; going
// through it here would recurse without end. Repeated calls are expected, since UpdateState makes
// one per frame in StandBy.
void AquaAnimalVisual::Finish()
{
    m_State = State::StandBy;
    Hide();
}

void AquaAnimalVisual::SetNewState(State state)
{
    m_State = state;
    switch (state)
    {
    case State::StandBy:
        Finish();
        break;
    case State::Swim:
        PlayRandom(m_SwimAnimation);
        break;
    case State::WaitForCollect:
        // The wait is read on entering this state, not at spawn time. That is why the spawner may
        // set WaitForCollectTime after it has called Spawn.
        m_WaitForCollectTimer = WaitForCollectTime;
        PlayRandom(m_WaitForCollectAnimation);
        break;
    case State::Collect:
        PlayRandom(m_CollectAnimation);
        break;
    case State::SwimAway:
        // The dive is blended over the clip that was playing rather than started afresh, so
        // UpdateState needs this counter at zero to know when the blend is over.
        m_CrossFadeTime = 0.0f;
        if (m_Animation != nullptr)
            m_Animation->Blend(GetAnimation(m_SwimAwayAnimation), 1.0f, BLEND_TIME);
        // An animal that was not tapped still has its button on here; once it dives it must no
        // longer pay.
        DeactivateButton();
        break;
    }
}

// The button goes off first so that a second tap during the jump cannot pay again. The state
// changes before Collected, so whatever the reward triggers already sees the animal in Collect.
void AquaAnimalVisual::OnClicked()
{
    DeactivateButton();
    SetNewState(State::Collect);
    Collected();
}

void AquaAnimalVisual::UpdateState()
{
    const float deltaTime = Engine::Time::DeltaTime();
    switch (m_State)
    {
    case State::Swim:
        if (NormalizedTime() >= END_TIME)
            SetNewState(State::WaitForCollect);
        break;
    case State::WaitForCollect:
        m_WaitForCollectTimer -= deltaTime;
        if (m_WaitForCollectTimer <= 0.0f)
            SetNewState(State::SwimAway);
        break;
    case State::Collect:
        if (!IsPlaying() || NormalizedTime() >= END_TIME)
            SetNewState(State::SwimAway);
        break;
    case State::SwimAway:
    {
        // The blend counts as done once the frame times add up to BLEND_TIME: with frames of 0.016
        // s, six give 0.096 and the seventh gives 0.112, which passes 0.1.
        bool blended = m_CrossFadeTime >= BLEND_TIME;
        if (!blended)
        {
            m_CrossFadeTime += deltaTime;
            if (m_CrossFadeTime >= BLEND_TIME)
            {
                // The waiting clip that was blended out stops (one drawn from its list).
                if (m_Animation != nullptr && !m_WaitForCollectAnimation.empty())
                    m_Animation->Stop(m_WaitForCollectAnimation[size_t(
                        Engine::Random::Range(0, int32_t(m_WaitForCollectAnimation.size())))]);
                blended = true;
            }
        }
        const float time = NormalizedTime();
        // A looping clip can jump past the end between two frames, for example from 0.97 to 0.005,
        // and miss END_TIME. A time below WRAP_TIME therefore also ends the dive, but only after
        // the blend, because a dive that has just begun has such a low time too.
        if (!IsPlaying() || time >= END_TIME || (blended && time < WRAP_TIME))
            Finish();
        break;
    }
    case State::StandBy:
        Finish();
        break;
    }
}

// ---- the spawner -------------------------------------------------------------------------------

void AquaAnimalSpawner::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor takes over the source's pointers; mapping them here makes the clone
    // move its own spawn point and animal instead of the source's.
    m_AquaticAnimalSpawnPoint = map.Map(m_AquaticAnimalSpawnPoint);
    m_AquaticAnimalVisual = map.Map(m_AquaticAnimalVisual);
}

void AquaAnimalSpawner::Initialize(Town* town, std::string resourcePath)
{
    m_ResourcePath = std::move(resourcePath);
    GameSettings* settings = GameSettings::Instance();
    // Without game settings the spawner runs on the default values of the setup.
    m_Setup = settings != nullptr && settings->Generic ? settings->Generic->AquaAnimalSetup
                                                       : AquaAnimalSpawnerSetup();
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    // The templates are registered before LoadTemplate asks for one by path.
    LifeTemplates::RegisterAnimals();
    if (cache != nullptr && !m_ResourcePath.empty() &&
        Engine::Resources::LoadTemplate(m_ResourcePath) != nullptr)
    {
        if (!cache->HasPool(m_ResourcePath))
            cache->Precache(m_ResourcePath, 1);
        if (m_AquaticAnimalVisual == nullptr)
        {
            Engine::GameObject* object = cache->Get(m_ResourcePath);
            m_AquaticAnimalVisual = object != nullptr ? object->GetComponent<AquaAnimalVisual>() : nullptr;
            // Remembers who owns the animal: GameDone returns it to the cache only when it was
            // taken from there. An object without the animal component goes straight back below.
            m_FromCache = m_AquaticAnimalVisual != nullptr;
            if (object != nullptr && !m_FromCache)
                cache->Return(object);
        }
    }
    if (m_AquaticAnimalVisual != nullptr)
    {
        m_AquaticAnimalVisual->Initialize();
        if (m_AquaticAnimalSpawnPoint != nullptr)
        {
            m_AquaticAnimalVisual->GetTransform().SetParent(m_AquaticAnimalSpawnPoint, false);
            // With a zero local position the animal sits exactly on the spawn point, so Spawn
            // places it by moving that point alone.
            m_AquaticAnimalVisual->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
    }
    Bind(town);
}

// Clearing the pointer makes IsCreatureReady false and turns Spawn, OnActivate and OnDeactivate
// into no-ops for the animal, so none of them touches an object that is back in the pool.
void AquaAnimalSpawner::GameDone()
{
    if (m_FromCache && m_AquaticAnimalVisual != nullptr && IPortHost::Of(*this).ResourceCache() != nullptr)
        IPortHost::Of(*this).ResourceCache()->Return(&m_AquaticAnimalVisual->GetGameObject());
    m_AquaticAnimalVisual = nullptr;
    m_FromCache = false;
}

bool AquaAnimalSpawner::EnableInTheGame() const
{
    return GameServices::Unlocks().SeaAnimalUnlocked();
}

bool AquaAnimalSpawner::IsCreatureReady() const
{
    return m_AquaticAnimalVisual != nullptr && m_AquaticAnimalVisual->IsReady();
}

void AquaAnimalSpawner::OnActivate()
{
    if (m_AquaticAnimalVisual != nullptr)
        m_AquaticAnimalVisual->Finish();
    const float now = Now();
    const float min = m_Setup.MinSpawnTime;
    const float max = m_Setup.MaxSpawnTime;
    // Zero or less means that no visit has been scheduled yet. The clamp keeps a negative sum of
    // settings from placing the first visit in the past.
    if (m_SpawnTime <= 0.0f)
    {
        m_SpawnTime =
            now + std::clamp(m_Setup.InitExtraSpawnTime + min + (max - min) * Engine::Random::Value(), 0.0f,
                             std::numeric_limits<float>::max());
    }
    else if (now - m_SpawnTime > OVERDUE)
    {
        // A visit missed by more than OVERDUE is moved at least LATE_EXTRA ahead: at 100 s, one
        // due at 80 s is 20 s late and comes at 115 s or later. One due at 90 s keeps its time.
        m_SpawnTime = now + LATE_EXTRA + (max - min) * Engine::Random::Value();
    }
    m_UpdateTimer = 0.0f;
}

void AquaAnimalSpawner::OnDeactivate()
{
    if (m_AquaticAnimalVisual != nullptr)
        m_AquaticAnimalVisual->Finish();
}

void AquaAnimalSpawner::Spawn()
{
    if (m_Town.Port == nullptr || m_AquaticAnimalVisual == nullptr || m_AquaticAnimalSpawnPoint == nullptr)
        return;
    const std::vector<DockVisual*>& docks = m_Town.Port->DockVisuals;
    const auto [first, last] = VisibleDocks(int32_t(docks.size()));
    // Leaving here keeps m_SpawnTime as it is, so the visit stays due while no dock is visible.
    if (first < 0)
        return;
    // The upper bound of Range is exclusive, hence last + 1 to include the last visible dock.
    DockVisual& dock = *docks[size_t(Engine::Random::Range(first, last + 1))];
    const Engine::Vector3 anchor =
        dock.AnimalDummy() != nullptr ? dock.AnimalDummy()->Position() : dock.GetTransform().Position();
    // Beside a dock that is not active the animal surfaces 150 units lower.
    const float drop = dock.IsActive() ? 0.0f : CLOSED_DOCK_DROP;
    m_AquaticAnimalSpawnPoint->SetPosition(
        {m_OrigPosition.x + Engine::Random::Value() * 100.0f - 100.0f, anchor.y + drop, 0.0f});
    // The callback holds this spawner by pointer, so the spawner must outlive the visit.
    m_AquaticAnimalVisual->Spawn([this](Engine::Transform& source) { OnAnimalClicked(source); });
    m_AquaticAnimalVisual->WaitForCollectTime = m_Setup.WaitForCollectTime;
    m_SpawnTime = Now() + m_Setup.MinSpawnTime +
                  (m_Setup.MaxSpawnTime - m_Setup.MinSpawnTime) * Engine::Random::Value();
}

void AquaAnimalSpawner::OnAnimalClicked(Engine::Transform& sourceTransform)
{
    Reward(sourceTransform, m_Setup.MinRewardAsPortProduction, m_Setup.MaxRewardAsPortProduction, COIN_SCALE,
           TEXT_UP, "AquaticAnimal");
}

} // namespace Ostrel::Game
