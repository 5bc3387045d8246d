#pragma once

#include "Features/MapRewards/MapRewardsBubble.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/PointerEvents.h"

#include <functional>
#include <memory>

namespace Engine
{
class Animation;
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// A map pick-up's bubble on the world map: invisible for its spawn delay, popping up with its
// spawn clip, waiting for a tap, then playing its claim clip and reporting the claim to its
// callback (the manager grants the reward; the bubble only holds it). It shows its coin look for
// world-production coins and its gem look otherwise. It keeps its reward while the map is hidden
// (the map's picture is switched off in the towns): unclaimed bubbles wait for the player's
// return. Main thread only.
class MapRewardUI final : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    using ClaimCallback = std::function<void(MapRewardUI&)>;
    using State = MapRewardsBubble::State;
    static constexpr Engine::Vector2 SIZE{150.0f, 150.0f};

    MapRewardUI() = default;
    MapRewardUI(const MapRewardUI&) = delete;

    // A bubble with its looks and clips under the anchor (hidden until spawned).
    static MapRewardUI& Build(Engine::Transform& anchor);

    void Spawn(std::unique_ptr<GeneralReward> reward, float spawnTime, ClaimCallback claimCallback);
    // One frame of world-map time.
    void GameUpdate(float deltaTime);
    // The map is shown again: hiding the map stopped the clips, so the bubble takes up its look
    // where it was (a bubble that had popped up stays up).
    void OnWorldMapShown();

    State Current() const { return m_Bubble.Current(); }
    GeneralReward* Reward() const { return m_Reward.get(); }
    // Whether the bubble shows its coin look.
    bool ShowsCoins() const;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // A tap that is not the end of a drag: true when it claimed the bubble.
    bool Tap();

private:
    // The clips follow the bubble's state when it changes.
    void EnterState(State state);
    bool ClipPlaying() const;
    void SetSpawnSpeed(float speed);
    // False when the clip is missing.
    bool PlayClip(const char* clip);

    MapRewardsBubble m_Bubble;
    State m_Shown = State::Claimed;
    std::unique_ptr<GeneralReward> m_Reward;
    ClaimCallback m_Callback;
    Engine::Animation* m_Animation = nullptr;
    Engine::GameObject* m_Body = nullptr;
    Engine::GameObject* m_CoinGroup = nullptr;
    Engine::GameObject* m_GemGroup = nullptr;
};

} // namespace Ostrel::Game
