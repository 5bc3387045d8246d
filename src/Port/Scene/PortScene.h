#pragma once

#include "Port/PortBaseResizer.h"
#include "engine/Core/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PortSettings;

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class SceneCache;

// The port scene's content as code, one named builder per template: the port scene that every
// town instantiates, a town's base picture (land with the town, the farm plot and the stable yard,
// the beach, the start of the quay and the sea below), the dock (its site in the water until it is
// built, then its pier; a piece of shore that stretches over the dock's height) and the dock panel.
// World units are half a reference pixel: a port is 1080 units wide, the width of the screen.
// Main thread only.
class PortScene
{
public:
    static constexpr const char* DOCK_TEMPLATE = "Ports/Common/Dock";
    static constexpr const char* DOCK_PANEL_TEMPLATE = "Ports/Common/DockPanel";
    // Dock objects and panels precached per saved dock (plus five), at most one per possible dock.
    static constexpr int32_t PRECACHE_PER_DOCK = 1;
    static constexpr int32_t PRECACHE_MAX = 60;
    // Figures precached: porters per look grow with the docks; the farm workers and waggons of the
    // shown town.
    static constexpr int32_t PORTERS_PER_DOCK = 2;
    static constexpr int32_t PORTERS_MAX = 120;
    static constexpr int32_t FARM_WORKERS = 12;
    static constexpr int32_t WAGGONS = 8;

    static constexpr float BASE_WIDTH = 1080.0f;
    // The base picture's extent; below its beach only the shore runs on, under the first docks.
    static constexpr float BASE_BOTTOM = -800.0f;
    static constexpr float BASE_TOP = 1000.0f;
    // The base's layout box for each screen shape: taller screens show more of the land above.
    // Each box ends at the beach, where the first dock starts, and its top leaves a strip of land
    // above the farm's and the stable's roofs for the status bar and the objective over them.
    static constexpr PortBaseResizer::ColliderSizes BOX_4_3{{0.0f, 210.0f}, {BASE_WIDTH, 1020.0f}};
    static constexpr PortBaseResizer::ColliderSizes BOX_16_9{{0.0f, 310.0f}, {BASE_WIDTH, 1220.0f}};
    static constexpr PortBaseResizer::ColliderSizes BOX_19_9{{0.0f, 350.0f}, {BASE_WIDTH, 1300.0f}};
    // Where the farm and the stable stand on the base (base-local).
    static constexpr Engine::Vector2 FARM_POS{-250.0f, 260.0f};
    static constexpr Engine::Vector2 STABLE_POS{260.0f, 230.0f};
    // The dock's parts, dock-local (a dock's centre lies DOCK_X_OFFSET right of the port's centre).
    static constexpr float SHORE_LEFT = -570.0f;
    static constexpr float SHORE_GRASS_WIDTH = 130.0f;
    static constexpr float SHORE_SAND_WIDTH = 40.0f;
    // The sea under the whole column of docks.
    static constexpr float SEA_DEPTH = 80000.0f;

    // The port scene template (a Port naming the dock panel template), owned by the caller.
    static std::unique_ptr<Engine::GameObject> BuildPortTemplate();
    // A town's base picture named name (its settings' base path), inactive, under parent.
    static Engine::GameObject* BuildTownBase(std::string name, Engine::Transform* parent);
    // A dock template named name (a dock visual with its site, pier, ship place, panel place and
    // shore piece), inactive, under parent.
    static Engine::GameObject* BuildDockTemplate(std::string name, Engine::Transform* parent);
    // The dock panel template, inactive, under parent: the installed builder's (the overlay layer's
    // panel), else a panel without a picture.
    static Engine::GameObject* BuildDockPanelTemplate(Engine::Transform* parent);
    using DockPanelBuilder = Engine::GameObject* (*)(Engine::Transform* parent);
    // nullptr restores the plain panel.
    static void SetDockPanelBuilder(DockPanelBuilder builder);
    // Adds the panels that float over a town base (the overlay layer's) to each base built from now
    // on: given the base, its farm and its stable. nullptr: bases without panels.
    using TownPanelsBuilder = void (*)(Engine::GameObject& base, Engine::GameObject& farm,
                                       Engine::GameObject& stable);
    static void SetTownPanelsBuilder(TownPanelsBuilder builder);
    // Fills the scene cache: one base per distinct base path of the ports, and one dock template
    // per distinct dock path and the panel template to precache. The objects go under the cache's own object.
    static void Populate(SceneCache& cache, const std::vector<const PortSettings*>& ports);
    // The moving figures under the names the port settings give them (dock worker looks, the
    // farm worker, the waggon), one template per distinct name, for the scene cache to precache.
    static void PopulateFigures(SceneCache& cache, const std::vector<const PortSettings*>& ports);
};

} // namespace Ostrel::Game
