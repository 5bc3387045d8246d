#pragma once

#include "Utils/GamePart.h"

#include <memory>

namespace Engine
{
class GameObject;
} // namespace Engine

namespace Ostrel::Game
{

class Game;

// Joins the panels that float over the port and the world's floating texts to the running game:
// the town base's farm panel and promotion marker, the world flyovers with one set-up per kind
// the port raises and their view and time scale (what the dock panels, the figures and the
// creatures reach goes through the port world's host, GamePortHost). Main thread only.
class OverlayWiring
{
public:
    // Where the farm's and the stable's panels stand from their buildings, and the promotion
    // marker on the base.
    static constexpr float FARM_PANEL_X = 60.0f;
    static constexpr float FARM_PANEL_Y = -60.0f;
    static constexpr float STABLE_PANEL_X = 20.0f;
    static constexpr float STABLE_PANEL_Y = -60.0f;
    static constexpr float PROMOTE_X = 0.0f;
    static constexpr float PROMOTE_Y = 560.0f;

    // Lets every town base the port scene builds carry the overlay panels (the main scene calls
    // it before it fills the scene cache).
    static void InstallTownPanels();
    // The overlay panels on one town base.
    static void BuildTownPanels(Engine::GameObject& base, Engine::GameObject& farm,
                                Engine::GameObject& stable);

    // The scene object of the world flyovers (a set-up per kind), active.
    static Engine::GameObject* BuildFlyovers();
    // The root's part that drives the scene's world flyovers: it builds them when it is made.
    static std::unique_ptr<IGamePart> MakeFlyoverManager();

    // The world flyovers' view and time scale over the running root (installed when it wakes,
    // removed when it ends).
    static void Install(Game& game);
    static void Uninstall();
};

} // namespace Ostrel::Game
