/*
 * Flies one bird across the visible docks and pays when it is tapped. BirdSpawner draws the next
 * due time from waits scaled by the world's count of birds sent, and its Spawn sets the start
 * point before it hands the bird a click callback. BirdVisual then advances by clip progress:
 * untapped it goes from Fly straight back to StandBy, tapped it passes through Collect and FlyAway
 * first. Initialize prepares the bird, which has to be in StandBy before it can be sent again.
 */
#include "Port/Life/Birds.h"

#include "Port/Docks/DockVisual.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Town.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Game
{

// ---- the bird ----------------------------------------------------------------------------------

BirdVisual::BirdVisual(const BirdVisual& other)
    : AmbientVisual(other), m_FlyAnimation(other.m_FlyAnimation), m_FlyAwayAnimation(other.m_FlyAwayAnimation)
{
}

void BirdVisual::Spawn(CollectCallback onCollect)
{
    if (m_State != State::StandBy)
        return;
    Show(std::move(onCollect), [this] { OnBirdClicked(); });
    // The tilt is redrawn for each flight: a draw of 0 gives -15 degrees, 0.5 gives -2.5 and 1
    // gives 10.
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Value() * 25.0f - 15.0f});
    SetNewState(State::Fly);
}

// Writes the state itself because SetNewState calls this method for StandBy; calling back into it
// would never end.
void BirdVisual::Finish()
{
    m_State = State::StandBy;
    Hide();
}

void BirdVisual::SetNewState(State state)
{
    m_State = state;
    switch (state)
    {
    case State::StandBy:
        Finish();
        break;
    case State::Fly:
        PlayRandom(m_FlyAnimation);
        break;
    case State::Collect:
        PlayRandom(m_CollectAnimation);
        break;
    case State::FlyAway:
        if (m_Root != nullptr)
        {
            m_Root->SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::Value() * 15.0f - 10.0f});
            // The clip may have carried the root away from the object. Its world position is read
            // before anything moves, then the object goes there and the root's offset is cleared,
            // so the fly-away starts where the bird was tapped. Clearing the offset first would
            // lose that place.
            const Engine::Vector3 at = m_Root->Position();
            GetTransform().SetPosition(at);
            m_Root->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        PlayRandom(m_FlyAwayAnimation);
        DeactivateButton();
        break;
    }
}

// Switching the button off before the reward keeps one flight from paying twice.
void BirdVisual::OnBirdClicked()
{
    DeactivateButton();
    SetNewState(State::Collect);
    Collected();
}

void BirdVisual::UpdateState()
{
    switch (m_State)
    {
    case State::Fly:
        if (NormalizedTime() >= END_TIME)
            SetNewState(State::StandBy);
        break;
    case State::Collect:
        if (!IsPlaying() || NormalizedTime() >= END_TIME)
            SetNewState(State::FlyAway);
        break;
    case State::FlyAway:
        if (!IsPlaying() || NormalizedTime() >= END_TIME)
            SetNewState(State::StandBy);
        break;
    case State::StandBy:
        Finish();
        break;
    }
}

// ---- the spawner -------------------------------------------------------------------------------

void BirdSpawner::OnCloned(const Engine::CloneMap& map)
{
    // Without this mapping a cloned spawner would go on steering the bird and spawn point of its
    // source.
    m_BirdVisual = map.Map(m_BirdVisual);
    m_BirdSpawnPoint = map.Map(m_BirdSpawnPoint);
}

void BirdSpawner::Initialize(Town* town)
{
    GameSettings* settings = GameSettings::Instance();
    m_Setup = settings != nullptr && settings->Generic ? settings->Generic->BirdSetup : BirdSpawnerSetup();
    if (m_BirdVisual != nullptr)
        m_BirdVisual->Initialize();
    Bind(town);
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
}

bool BirdSpawner::EnableInTheGame() const
{
    return GameServices::Unlocks().BirdUnlocked();
}

bool BirdSpawner::IsCreatureReady() const
{
    return m_BirdVisual != nullptr && m_BirdVisual->BirdIsReady();
}

float BirdSpawner::SpawnSpeedupRatio() const
{
    const int32_t count = IPortHost::Of(*this).World().BirdSpawnCount;
    return 0.4f + std::clamp(float(count % 5) / 5.0f, 0.0f, 1.0f) * 0.6f;
}

float BirdSpawner::MinSpawnTime() const
{
    return m_Setup.MinSpawnTime * SpawnSpeedupRatio();
}

float BirdSpawner::MaxSpawnTime() const
{
    return m_Setup.MaxSpawnTime * SpawnSpeedupRatio();
}

void BirdSpawner::OnActivate()
{
    if (m_BirdVisual != nullptr)
        m_BirdVisual->Finish();
    const float now = Now();
    const float min = MinSpawnTime();
    const float max = MaxSpawnTime();
    if (m_SpawnTime <= 0.0f)
    {
        // The extra delay depends on the world's count rather than on this spawner, so a new
        // spawner in a world that has already sent a bird does not add it again.
        const float extra =
            IPortHost::Of(*this).World().BirdSpawnCount <= 0 ? m_Setup.InitExtraSpawnTime : 0.0f;
        m_SpawnTime = now + std::clamp(extra + min + (max - min) * Engine::Random::Value(), 0.0f,
                                       std::numeric_limits<float>::max());
    }
    else if (now - m_SpawnTime > OVERDUE)
    {
        // A long-missed flight is redrawn without the minimum wait, so the bird may come almost at
        // once. One that is late by OVERDUE or less keeps its old time.
        m_SpawnTime = now + (max - min) * Engine::Random::Value();
    }
    m_UpdateTimer = 0.0f;
}

void BirdSpawner::OnDeactivate()
{
    if (m_BirdVisual != nullptr)
        m_BirdVisual->Finish();
}

void BirdSpawner::Spawn()
{
    if (m_Town.Port == nullptr || m_BirdVisual == nullptr || m_BirdSpawnPoint == nullptr)
        return;
    const std::vector<DockVisual*>& docks = m_Town.Port->DockVisuals;
    const auto [first, last] = VisibleDocks(int32_t(docks.size()));
    if (first < 0)
        return;
    // The start is raised further when one of the two topmost docks, index 0 or 1, is the first
    // visible one.
    const float height = first < 2 ? HEIGHT_NEAR_TOP : HEIGHT;
    // The range ends one dock before the last visible one: docks 2 to 4 give 2 and 3. With one or
    // two visible docks both ends are the same dock, and the start height does not vary.
    const int32_t second = last > first ? last - 1 : last;
    const Engine::Vector3 a = docks[size_t(first)]->DockUIPos();
    const Engine::Vector3 b = docks[size_t(second)]->DockUIPos();
    const float u1 = Engine::Random::Value();
    const float u2 = Engine::Random::Value();
    const Engine::Vector3 from{a.x, a.y + height, a.z};
    m_BirdSpawnPoint->SetPosition(
        {m_OrigPosition.x + (u1 * 200.0f - 100.0f), from.y + u2 * (b.y - a.y), from.z + u2 * (b.z - a.z)});
    m_BirdVisual->Spawn([this](Engine::Transform& source) { OnBirdClicked(source); });
    const float min = MinSpawnTime();
    const float max = MaxSpawnTime();
    m_SpawnTime = Now() + min + (max - min) * Engine::Random::Value();
    // Counted after the next wait is drawn, so that wait still uses the old count: the one after
    // the very first bird has ratio 0.4 again.
    IPortHost::Of(*this).World().BirdSpawnCount += 1;
}

void BirdSpawner::OnBirdClicked(Engine::Transform& sourceTransform)
{
    Reward(sourceTransform, m_Setup.MinRewardAsPortProduction, m_Setup.MaxRewardAsPortProduction, COIN_SCALE,
           TEXT_UP, "Bird");
}

} // namespace Ostrel::Game
