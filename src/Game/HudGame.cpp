#include "Game/HudGame.h"

#include "Game/Game.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Settings/CommoditySettings.h"

namespace Ostrel::Game
{

HudRegionKind HudGame::ActiveRegionKind() const
{
    const Game* game = Game::Instance();
    if (game == nullptr || game->ActiveRegion() == nullptr)
        return HudRegionKind::None;
    if (game->ActiveTown() != nullptr)
        return HudRegionKind::Town;
    return game->ActiveRegion() == static_cast<const IGameRegion*>(game->WorldMap()) ? HudRegionKind::WorldMap
                                                                                     : HudRegionKind::None;
}

Shared::SettingsID HudGame::ActiveRegionID() const
{
    const Game* game = Game::Instance();
    if (game == nullptr || game->ActiveRegion() == nullptr)
        return {};
    return game->ActiveRegion()->ID();
}

::SimPort* HudGame::ActiveTownPort() const
{
    const Game* game = Game::Instance();
    return game != nullptr && game->ActiveTown() != nullptr ? game->ActiveTown()->SimPort() : nullptr;
}

std::vector<IHudGame::TownEntry> HudGame::Towns() const
{
    std::vector<TownEntry> towns;
    if (const Game* game = Game::Instance())
    {
        for (const Town* town : game->Towns())
            towns.push_back({town->SimPort(), town->IsAvailable()});
    }
    return towns;
}

const BoosterManager::BoosterList* HudGame::ActiveGlobalBoosters() const
{
    const Game* game = Game::Instance();
    return game != nullptr && game->Boosters() != nullptr ? &game->ActiveGlobalBoosters() : nullptr;
}

Sprite HudGame::PrimaryCommoditySmallSprite() const
{
    const Game* game = Game::Instance();
    const CommoditySettings* commodity = game != nullptr ? game->PrimaryCommodity() : nullptr;
    return commodity != nullptr ? commodity->Sprite().Small() : Sprite();
}

bool HudGame::SwitchGameRegions()
{
    Game* game = Game::Instance();
    return game != nullptr && game->SwitchGameRegions();
}

} // namespace Ostrel::Game
