#pragma once

#include "Port/WorldMap/WorldMapUI.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Data/DataMapRewards.h"
#include "Simulation/Settings/GenericSettings.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"

#include <memory>
#include <vector>

namespace Ostrel::Game
{

class MapRewardUI;

// The world map's pick-ups: at the first activation of the map in a run of the game it draws how
// many bubbles to show and which hold a gem (MapRewardsRules), puts each on its own anchor spot
// (its active child objects) with its spawn delay, and when one is tapped grants its reward
// (source "MapReward"), flies the coins or the gem to the HUD and counts the day's claim in the
// world record (saved with the next save). Claimed bubbles are destroyed; the others wait until
// the game ends. Only world-map time moves them. Main thread only.
class MapRewardsManager final : public Engine::Component, public IWorldMapOverlay
{
public:
    static constexpr const char* SOURCE = "MapReward";
    // The anchor spots, map-local: on open sea, clear of the markers and their names in the map's
    // first view.
    static constexpr Engine::Vector2 ANCHORS[] = {
        {-140.0f, 760.0f}, {400.0f, 130.0f}, {130.0f, -470.0f}, {-420.0f, 520.0f}, {40.0f, 40.0f}};

    MapRewardsManager() = default;
    MapRewardsManager(const MapRewardsManager&) = delete;

    // The manager and its anchor spots under the map's picture.
    static MapRewardsManager& Build(Engine::Transform& map);

    // The counters and settings the manager works with (either may be nullptr: no bubbles).
    void Bind(DataMapRewards* data, const GenericSettings::MapRewardsSetup* setup);

    void OnWorldMapActivation() override;
    void OnWorldMapUpdate(float deltaTime) override;

    // The bubbles alive (none before the first activation).
    const std::vector<MapRewardUI*>& Bubbles() const { return m_Buttons; }
    bool Spawned() const { return m_Spawned; }
    // The reward of a bubble of that kind (a gem, or coins of the best town's income).
    std::unique_ptr<GeneralReward> GetReward(bool diamond) const;
    // A tapped bubble: grants and counts its reward.
    void OnButton(MapRewardUI& button);

private:
    void Spawn();
    std::vector<Engine::Transform*> Anchors() const;

    DataMapRewards* m_Data = nullptr;
    const GenericSettings::MapRewardsSetup* m_Settings = nullptr;
    std::vector<MapRewardUI*> m_Buttons;
    bool m_Spawned = false;
};

} // namespace Ostrel::Game
