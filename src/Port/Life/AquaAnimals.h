#pragma once

#include "Port/Life/AmbientLife.h"
#include "Simulation/Settings/AmbientLifeSetup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Game
{

// The dolphin that surfaces beside a dock on screen: it swims up, waits a few seconds to be
// tapped, and dives; a tap makes it jump (collect) before it dives.
class AquaAnimalVisual final : public AmbientVisual
{
public:
    enum class State : int32_t
    {
        StandBy = 0,
        Swim = 1,
        WaitForCollect = 2,
        Collect = 3,
        SwimAway = 4,
    };
    static constexpr float BLEND_TIME = 0.1f;
    // A wrapped clip is below this normalised time.
    static constexpr float WRAP_TIME = 0.01f;

    AquaAnimalVisual() = default;
    AquaAnimalVisual(const AquaAnimalVisual& other);

    float WaitForCollectTime = 5.0f;
    std::vector<std::string> m_SwimAnimation;
    std::vector<std::string> m_WaitForCollectAnimation;
    std::vector<std::string> m_SwimAwayAnimation;

    State CurrentState() const { return m_State; }
    bool IsReady() const { return m_State == State::StandBy; }

    void Spawn(CollectCallback onCollect);
    void Finish();
    void SetNewState(State state);
    void OnClicked();
    void UpdateState();

protected:
    void Update() override { UpdateState(); }

private:
    State m_State = State::StandBy;
    float m_WaitForCollectTimer = -1.0f;
    float m_CrossFadeTime = 0.0f;
};

// Lets the sea animal surface beside a dock on screen now and then. A tap pays one to two
// seconds of the town's income. Main thread only.
class AquaAnimalSpawner final : public AmbientSpawner
{
public:
    static constexpr float OVERDUE = 15.0f;
    static constexpr float LATE_EXTRA = 15.0f;
    static constexpr float CLOSED_DOCK_DROP = -150.0f;
    static constexpr float COIN_SCALE = 0.6f;
    static constexpr float TEXT_UP = 100.0f;

    AquaAnimalSpawner() = default;
    AquaAnimalSpawner(const AquaAnimalSpawner& other)
        : AmbientSpawner(other), m_AquaticAnimalSpawnPoint(other.m_AquaticAnimalSpawnPoint),
          m_AquaticAnimalVisual(other.m_AquaticAnimalVisual)
    {
    }

    Engine::Transform* m_AquaticAnimalSpawnPoint = nullptr;
    AquaAnimalVisual* m_AquaticAnimalVisual = nullptr;

    // Keeps one instance of the animal template in the shared cache and takes it unless the
    // spawner has its own.
    void Initialize(Town* town, std::string resourcePath);
    void OnActivate();
    void OnDeactivate();
    using AmbientSpawner::GameUpdate;
    // Gives the cached animal back.
    void GameDone();

    bool EnableInTheGame() const override;
    bool IsCreatureReady() const override;
    void Spawn() override;
    void OnAnimalClicked(Engine::Transform& sourceTransform);

    const std::string& AnimalTemplate() const { return m_ResourcePath; }
    const AquaAnimalSpawnerSetup& Setup() const { return m_Setup; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    AquaAnimalSpawnerSetup m_Setup;
    std::string m_ResourcePath;
    bool m_FromCache = false;
};

} // namespace Ostrel::Game
