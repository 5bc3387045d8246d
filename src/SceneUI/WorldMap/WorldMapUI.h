#pragma once

#include "Port/WorldMap/WorldMapUI.h"

#include <vector>

namespace Ostrel::Game
{
class WorldMap;
}

namespace SceneUI
{

class TownUI;

// The world map's overlays: it gives every town pin of the map its marker (TownUI) at the game-init
// step, and hands the markers the map's start, activation, deactivation and frame time. IsActive
// tells everybody whether the world map is the active region. Main thread only.
class WorldMapUI final : public Ostrel::Game::IWorldMapUI
{
public:
    explicit WorldMapUI(Ostrel::Game::WorldMap& map) : m_Map(map) {}
    ~WorldMapUI() override;

    static bool IsActive() { return s_Active; }

    void GameInit() override;
    void GameStart() override;
    void Activate() override;
    void Deactivate() override;
    void GameUpdate(float deltaTime, float deltaTimeUnscaled) override;

    const std::vector<TownUI*>& Towns() const { return m_Towns; }

private:
    static inline bool s_Active = false;
    Ostrel::Game::WorldMap& m_Map;
    bool m_Initialized = false;
    std::vector<TownUI*> m_Towns;
};

} // namespace SceneUI
