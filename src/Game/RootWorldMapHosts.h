#pragma once

#include "Features/MapRewards/MapRewardsPart.h"
#include "SceneUI/WorldMap/WorldMapUIHost.h"

namespace Ostrel::Game
{

class Game;

// The world map overlays' host in the running game: the expeditions of the game's expeditions
// part and their screens.
class RootWorldMapUIHost final : public SceneUI::IWorldMapUIHost
{
public:
    // The game must outlive the host.
    explicit RootWorldMapUIHost(const Game& game) : m_Game(game) {}

    IExpeditions* Expeditions() const override;
    bool OpenExpedition(I_Expedition& expedition, std::function<void()> closed) override;
    bool OpenExpeditionSent(I_Expedition& expedition) override;

private:
    const Game& m_Game;
};

// The map pick-ups' host in the running game: the world map's picture.
class RootMapRewardsHost final : public IMapRewardsHost
{
public:
    explicit RootMapRewardsHost(const Game& game) : m_Game(game) {}

    Engine::Transform* MapRoot() const override;

private:
    const Game& m_Game;
};

} // namespace Ostrel::Game
