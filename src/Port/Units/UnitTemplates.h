#pragma once

#include "engine/Core/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The named builders of the port's moving figures and of the farm and stable scene objects, with
// their clips and art (data/Art/Port/Units). Figure templates live outside every scene and are
// precached into the shared template-instance cache under their names; the farm and the stable are
// built into a town's base picture.
//
//   auto porter = UnitTemplates::BuildPorterTemplate();
//   cache.Precache(porter.get(), 20); // the template outlives the pool
//   UnitTemplates::BuildProductionObject(&base->GetTransform(), {-300.0f, 300.0f, 0.0f});
class UnitTemplates
{
public:
    // Cache names of the templates.
    static constexpr std::string_view PORTER = "Ports/Common/Porter";
    static constexpr std::string_view FARM_WORKER = "Ports/Common/FarmWorker";
    static constexpr std::string_view WAGGON = "Ports/Common/Waggon";
    // Clip names.
    static constexpr std::string_view IDLE_CLIP_0 = "Worker_idle_0";
    static constexpr std::string_view IDLE_CLIP_1 = "Worker_idle_1";
    static constexpr std::string_view LOAD_CLIP = "Worker_load";
    static constexpr std::string_view UNLOAD_CLIP = "Worker_unload";
    static constexpr std::string_view RUN_CLIP = "Worker_run";
    static constexpr std::string_view RUN_CARGO_CLIP = "Worker_run_cargo";
    static constexpr std::string_view CONFUSED_CLIP = "Worker_confused";
    static constexpr std::string_view WAGGON_ARRIVAL_CLIP = "Waggon_arrival";
    static constexpr std::string_view WAGGON_TURN_CLIP = "Waggon_arrival_turn";
    static constexpr std::string_view WAGGON_IDLE_CLIP = "Waggon_idle";
    static constexpr std::string_view WAGGON_RUN_RIGHT_CLIP = "Waggon_run_right";
    static constexpr std::string_view WAGGON_RUN_LEFT_CLIP = "Waggon_run_left";
    // Cargo stages a waggon view shows.
    static constexpr int32_t WAGGON_CARGO_STAGES = 5;
    // Drawing order of the figures above the buildings.
    static constexpr int32_t FIGURE_SORTING_ORDER = 100;
    static constexpr int32_t BUILDING_SORTING_ORDER = 10;

    // A dock porter (carries crates; the load point lies to its left, on the quay), named name.
    static std::unique_ptr<Engine::GameObject> BuildPorterTemplate(std::string name = std::string(PORTER));
    // A farm worker (carries sacks from the field on its left to the barn), named name.
    static std::unique_ptr<Engine::GameObject>
    BuildFarmWorkerTemplate(std::string name = std::string(FARM_WORKER));
    // A waggon with its side and front view, each with five cargo stages, and its dust, named name.
    static std::unique_ptr<Engine::GameObject> BuildWaggonTemplate(std::string name = std::string(WAGGON));

    // The same figures built into an existing object (a template kept in a scene). Porter looks
    // alternate by variant (0, 1, ...), so neighbouring docks differ a little.
    static void BuildPorter(Engine::GameObject& root, int32_t variant);
    static void BuildFarmWorker(Engine::GameObject& root);
    static void BuildWaggon(Engine::GameObject& root);

    // The farm at a local position under parent: the building, the worker group with its field
    // (load) and barn (unload) points; a ProductionVisual on it.
    static Engine::GameObject* BuildProductionObject(Engine::Transform* parent,
                                                     Engine::Vector3 localPosition);
    // The stable at a local position under parent: the building, the idle, turning, load and
    // send-button points and the waggon group; a StableVisual on it.
    static Engine::GameObject* BuildStableObject(Engine::Transform* parent, Engine::Vector3 localPosition);
    // A dock's porter group (DockVisualWorkers) at a local position under a dock: the load point
    // on the quay's cargo pile, the unload point at the ship's gangway dx to its right.
    static Engine::GameObject* BuildDockWorkersObject(Engine::Transform* parent,
                                                      Engine::Vector3 localPosition, float unloadDistance);

private:
    static void BuildWorker(Engine::GameObject& root, const std::string& emptySprite,
                            const std::string& cargoSprite, bool loadIsLeft);
};

} // namespace Ostrel::Game
