/*
 * Answers the HUD's questions by walking from Game::Instance() to the active region, town, port or
 * camera on each call. No pointer from that walk is kept between calls, so a region switch or a
 * vanished root shows in the very next answer. The port scene queries share ActivePortScene, while
 * the simulation port comes straight from the town. The only state held here belongs to the map
 * marker: MapMarkerWanted creates the checker, and OnMapActivated passes the activation on to it.
 */
#include "Game/HudGame.h"

#include "Game/Game.h"
#include "Game/MetaHosts.h"
#include "Port/GameCamera.h"
#include "Port/Port.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Settings/CommoditySettings.h"

namespace Ostrel::Game
{
namespace
{

// The active town's port scene; nullptr without a root, an active town or its scene.
Port* ActivePortScene()
{
    const Game* game = Game::Instance();
    const Town* town = game != nullptr ? game->ActiveTown() : nullptr;
    return town != nullptr ? town->Port() : nullptr;
}

} // namespace

HudRegionKind HudGame::ActiveRegionKind() const
{
    const Game* game = Game::Instance();
    if (game == nullptr || game->ActiveRegion() == nullptr)
        return HudRegionKind::None;
    // The town is tested before the world map. An active region that is neither gives None, just
    // as having no region does.
    if (game->ActiveTown() != nullptr)
        return HudRegionKind::Town;
    // Both sides are compared as IGameRegion pointers, so the map's address is adjusted to that
    // base if needed. A null world map cannot match, because the active region is known to be
    // non-null here.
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

void HudGame::Towns(std::vector<TownEntry>& towns) const
{
    // Emptied before the root is looked up, so a caller reusing its vector gets no stale entries
    // when there is no game.
    towns.clear();
    if (const Game* game = Game::Instance())
    {
        // Unavailable towns are listed too; the flag in the entry tells them apart.
        for (const Town* town : game->Towns())
            towns.push_back({town->SimPort(), town->IsAvailable()});
    }
}

const BoosterManager::BoosterList* HudGame::ActiveGlobalBoosters() const
{
    const Game* game = Game::Instance();
    // The list comes back by reference, which cannot express absence, so the manager is tested
    // first. The caller receives a pointer to that list, not a copy.
    return game != nullptr && game->Boosters() != nullptr ? &game->ActiveGlobalBoosters() : nullptr;
}

bool HudGame::IsVisible(Engine::Vector3 point, bool ignoreSafeArea) const
{
    const Game* game = Game::Instance();
    const GameCamera* camera = game != nullptr ? game->Camera() : nullptr;
    // Without a camera every point counts as visible.
    return camera == nullptr || camera->IsPointVisible(point, ignoreSafeArea);
}

std::optional<Engine::Vector3> HudGame::LastDockPos() const
{
    const Port* port = ActivePortScene();
    return port != nullptr ? std::optional(port->LastDockPos()) : std::nullopt;
}

std::optional<Engine::Vector3> HudGame::ProductionPos() const
{
    const Port* port = ActivePortScene();
    return port != nullptr ? std::optional(port->ProductionPos()) : std::nullopt;
}

void HudGame::ScrollToView(Engine::Vector3 target, bool superFast, bool ignoreSafeArea)
{
    const Game* game = Game::Instance();
    if (Town* town = game != nullptr ? game->ActiveTown() : nullptr)
        town->ScrollToView(target, superFast, ignoreSafeArea);
}

bool HudGame::LowProductionWarning() const
{
    const Port* port = ActivePortScene();
    return port != nullptr && port->LowProductionWarning();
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

bool HudGame::MiniGameRunning() const
{
    const Game* game = Game::Instance();
    // The qualified name selects the free function; unqualified, the name would find this member,
    // which takes no argument.
    return game != nullptr && ::Ostrel::Game::MiniGameRunning(*game);
}

bool HudGame::MapMarkerWanted()
{
    // Tested first, so that no checker is created before there is a root for it to look at.
    if (Game::Instance() == nullptr)
        return false;
    if (m_MapChecker == nullptr)
        m_MapChecker = NotificationsPart::MakeMapChecker(m_MapSource);
    return m_MapChecker->ShowMarker();
}

void HudGame::OnMapActivated()
{
    // An activation before the first MapMarkerWanted is dropped; it does not create the checker.
    if (m_MapChecker != nullptr)
        m_MapChecker->OnMapActivated();
}

} // namespace Ostrel::Game
