#pragma once

#include "Port/Life/AmbientLife.h"
#include "Simulation/Settings/AmbientLifeSetup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Game
{

// The gull that flies across the docks on screen: it flies its route and leaves untapped, or, when
// tapped, circles once (collect) and flies away.
class BirdVisual final : public AmbientVisual
{
public:
    enum class State : int32_t
    {
        StandBy = 0,
        Fly = 1,
        Collect = 2,
        FlyAway = 3,
    };

    BirdVisual() = default;
    BirdVisual(const BirdVisual& other);

    std::vector<std::string> m_FlyAnimation;
    std::vector<std::string> m_FlyAwayAnimation;

    State CurrentState() const { return m_State; }
    bool BirdIsReady() const { return m_State == State::StandBy; }

    // Nothing unless in StandBy: shown with a random tilt, flying.
    void Spawn(CollectCallback onCollect);
    void Finish();
    void SetNewState(State state);
    void OnBirdClicked();
    // One step of the state machine (the engine's per-frame call runs it).
    void UpdateState();

protected:
    void Update() override { UpdateState(); }

private:
    State m_State = State::StandBy;
};

// Sends a bird over the docks on screen now and then: the first one of a game 20 s later than the
// rest; the waits shorten over each group of five birds. A tap pays about a hundredth of a second
// of the town's income. Main thread only.
class BirdSpawner final : public AmbientSpawner
{
public:
    static constexpr float BIRD_SYNC_TIME = 0.5f;
    // A schedule overdue by more than this on arrival is redrawn from now.
    static constexpr float OVERDUE = 10.0f;
    static constexpr float HEIGHT_NEAR_TOP = 800.0f;
    static constexpr float HEIGHT = 500.0f;
    static constexpr float COIN_SCALE = 0.55f;
    static constexpr float TEXT_UP = 50.0f;

    BirdSpawner() = default;
    BirdSpawner(const BirdSpawner& other)
        : AmbientSpawner(other), m_BirdVisual(other.m_BirdVisual), m_BirdSpawnPoint(other.m_BirdSpawnPoint)
    {
    }

    BirdVisual* m_BirdVisual = nullptr;
    Engine::Transform* m_BirdSpawnPoint = nullptr;

    void Initialize(Town* town);
    void OnActivate();
    void OnDeactivate();
    using AmbientSpawner::GameUpdate;

    bool EnableInTheGame() const override;
    bool IsCreatureReady() const override;
    void Spawn() override;
    void OnBirdClicked(Engine::Transform& sourceTransform);

    // The bird waits scaled by the place in the current group of five birds.
    float SpawnSpeedupRatio() const;
    float MinSpawnTime() const;
    float MaxSpawnTime() const;
    const BirdSpawnerSetup& Setup() const { return m_Setup; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    BirdSpawnerSetup m_Setup;
};

} // namespace Ostrel::Game
