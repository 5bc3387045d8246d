#pragma once

#include "Port/Life/LifeTown.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Animation;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class Town;

// What the bird's and the sea animal's visuals share: a clip player whose clips are drawn at
// random from lists, a moving body (the root) and a tap target on it whose listener is the
// creature's collect callback.
class AmbientVisual : public Engine::Component
{
public:
    // A clip counts as played out at this normalised time.
    static constexpr float END_TIME = 0.96f;

    using CollectCallback = std::function<void(Engine::Transform& sourceTransform)>;

    // The template's parts (set by the template builder; copies follow their instance).
    std::vector<std::string> m_CollectAnimation;
    Engine::Animation* m_Animation = nullptr;
    LifeButton* m_Button = nullptr;
    Engine::Transform* m_Root = nullptr;

    const std::string& CurrentAnimation() const { return m_CurrentAnimation; }
    // The normalised time of the clip playing (0 without one).
    float NormalizedTime() const;
    bool IsPlaying() const;
    // Hides the object until it is spawned.
    void Initialize();

protected:
    AmbientVisual() = default;
    AmbientVisual(const AmbientVisual& other);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the object at its parent's place with its body reset, the tap target listening.
    void Show(CollectCallback onCollect, std::function<void()> onClicked);
    // Removes the listener and hides the object.
    void Hide();
    // Only while listening: removes the listener and hides the tap target.
    void DeactivateButton();
    // The name of a random clip of the list, kept as the current one.
    const std::string& GetAnimation(const std::vector<std::string>& clips);
    // Stops the player and plays a random clip of the list.
    void PlayRandom(const std::vector<std::string>& clips);
    void Collected();

    CollectCallback m_OnCollect;
    bool m_ListenerRegistered = false;
    std::string m_CurrentAnimation;
};

// What the bird and the sea-animal spawners share: the due time on the scene clock, the attempts
// every half second of game time once due, the docks on screen, and the coin reward of a tap.
class AmbientSpawner : public Engine::Component
{
public:
    static constexpr float SYNC_TIME = 0.5f;

    // -1 while nothing is scheduled; else the scene-clock time the next creature is due.
    float SpawnTime() const { return m_SpawnTime; }
    void SetSpawnTime(float time) { m_SpawnTime = time; }
    Engine::Vector3 OrigPosition() const { return m_OrigPosition; }

    void GameUpdate(float deltaTime);
    // The creature is ready, the town is not scrolling by itself, the kind is unlocked, no screen
    // is open and the port has an open dock.
    bool CanSpawn() const;
    virtual void Spawn() = 0;
    virtual bool EnableInTheGame() const = 0;
    virtual bool IsCreatureReady() const = 0;

    // The first dock on screen and the last of the unbroken run from it; (-1, -1) when none is.
    static std::pair<int32_t, int32_t> VisibleDocks(int32_t dockCount);
    // The scene clock.
    static float Now();

protected:
    AmbientSpawner() = default;
    AmbientSpawner(const AmbientSpawner& other) : Component(other) {}

    // Binds the town of the port scene holding the spawner (region from town when given),
    // remembers the spawner's position; nothing is scheduled.
    void Bind(Town* town);
    // The reward of a tap: a share between min and max of the town's income, with coins flying from
    // the source and a floating text upUnits above it. Nothing is paid while the income shows as
    // zero.
    void Reward(Engine::Transform& source, float minShare, float maxShare, float coinScale, float upUnits,
                std::string_view rewardSource) const;

    LifeTown m_Town;
    float m_SpawnTime = -1.0f;
    float m_UpdateTimer = 0.0f;
    Engine::Vector3 m_OrigPosition;
};

} // namespace Ostrel::Game
