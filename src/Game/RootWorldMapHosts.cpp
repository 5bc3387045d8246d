/*
 * Connects the world map's screens to the expeditions part and its rewards to the map's picture.
 */
#include "Game/RootWorldMapHosts.h"

#include "Features/Expeditions/ExpeditionsPart.h"
#include "Game/Game.h"
#include "Port/WorldMap/WorldMap.h"
#include "engine/Core/Transform.h"

namespace Ostrel::Game
{

// Null when the game has no expeditions part, so callers must test the result.
IExpeditions* RootWorldMapUIHost::Expeditions() const
{
    const ExpeditionsPart* part = m_Game.Part<ExpeditionsPart>();
    return part != nullptr ? part->Manager() : nullptr;
}

bool RootWorldMapUIHost::OpenExpedition(I_Expedition& expedition, std::function<void()> closed)
{
    return ExpeditionsPart::OpenExpedition(expedition, std::move(closed));
}

bool RootWorldMapUIHost::OpenExpeditionSent(I_Expedition& expedition)
{
    return ExpeditionsPart::OpenSent(expedition);
}

Engine::Transform* RootMapRewardsHost::MapRoot() const
{
    ::Ostrel::Game::WorldMap* map = m_Game.WorldMap();
    // The lookup goes by the object's name, "Map", the same one the race's host uses.
    return map != nullptr ? map->GetTransform().Find("Map") : nullptr;
}

} // namespace Ostrel::Game
