#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ShipSettings;

namespace Engine
{
class GameObject;
}

namespace Ostrel::Shared
{
class GlobalResourceCache;
}

namespace Ostrel::Game
{

// The dock's scene content built in code: the dock template (its status groups, anchors and cargo
// pile), the dock art of the six star stages in each variant with its build animation, the debris
// cliff with its clearing animation, the buoy, the cliff lock, the fireworks and the rebuild
// scaffold. Register puts each builder under its resource name; Precache fills the game's
// template-instance cache with them for a number of docks.
class DockTemplates
{
public:
    static constexpr std::string_view DOCK = "Ports/Common/Dock";
    static constexpr std::string_view CLIFF = "Port/Docks/Cliff";
    static constexpr std::string_view BUOY = "Port/Docks/Buoy";
    static constexpr std::string_view CLIFF_LOCK = "Port/Docks/CliffLock";
    static constexpr std::string_view FIREWORKS = "Port/Docks/Fireworks";
    static constexpr std::string_view SCAFFOLD = "Port/Docks/Scaffold";
    static constexpr std::string_view ART_STEM = "DockArt";
    static constexpr int32_t ART_VARIANTS = 3;
    static constexpr int32_t CARGO_OBJECTS = 12;
    // Percent thresholds of the build and clearing clips.
    static constexpr int32_t BUILD_BEATS = 5;

    static void BuildDock(Engine::GameObject& root);
    // stage 0..5, variant 1..ART_VARIANTS.
    static void BuildDockArt(Engine::GameObject& root, int32_t stage, int32_t variant);
    static void BuildCliff(Engine::GameObject& root);
    static void BuildBuoy(Engine::GameObject& root);
    static void BuildCliffLock(Engine::GameObject& root);
    static void BuildFireworks(Engine::GameObject& root);
    static void BuildScaffold(Engine::GameObject& root);

    static void Register();
    // Pools for that many docks (the dock template itself and every part).
    static void Precache(Shared::GlobalResourceCache& cache, int32_t docks);
    static std::string ArtTemplateName(int32_t stage, int32_t variant);
};

// The ship models of every ship kind, one template per kind's model path, drawn by its size
// category: hull and sails on two palette materials, idle, departure, arrival and turn clips, and
// the extent the dock layout measures.
class ShipTemplates
{
public:
    // How far the ship sails out of the picture, world units.
    static constexpr float SAIL_OUT_DISTANCE = 1400.0f;
    static constexpr float DEPARTURE_SECONDS = 4.0f;
    static constexpr float ARRIVAL_SECONDS = 4.0f;

    static void BuildShip(Engine::GameObject& root, int32_t category);
    // Registers the model of every loaded ship kind under its resource path.
    static void Register();
    // The art folder's name of a size category ("Tiny" ... "Legendary").
    static std::string_view CategoryName(int32_t category);
};

} // namespace Ostrel::Game
