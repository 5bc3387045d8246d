#include "Port/Scene/PortScene.h"

#include "Port/Docks/DockTemplates.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Life/LifeTemplates.h"
#include "Port/Port.h"
#include "Port/PortPanels.h"
#include "Port/SceneCache.h"
#include "Port/Units/UnitTemplates.h"
#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::Transform;
using Engine::Vector2;

constexpr const char* BACKGROUND = "Background";
constexpr const char* DEFAULT = "Default";

constexpr uint32_t SEA = 0x1f6f8b;
constexpr uint32_t GRASS = 0x7cc26b;
constexpr uint32_t SAND = 0xf2d398;
constexpr uint32_t INK = 0x24324a;

// The sorting orders on the background layer, back to front.
enum BackgroundOrder : int32_t
{
    SeaOrder = 0,
    WavesOrder = 1,
    ShoreOrder = 2,
    BaseOrder = 3,
};

GameObject* Inactive(std::string name, Transform* parent)
{
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->SetActive(false);
    return object;
}

Transform* At(std::string name, Vector2 position, Transform* parent)
{
    return &Engine::CreateObjectAt(std::move(name), position, parent)->GetTransform();
}

PortScene::TownPanelsBuilder s_TownPanelsBuilder = nullptr;

} // namespace

void PortScene::SetTownPanelsBuilder(TownPanelsBuilder builder)
{
    s_TownPanelsBuilder = builder;
}

std::unique_ptr<GameObject> PortScene::BuildPortTemplate()
{
    std::unique_ptr<GameObject> object = GameObject::CreateTemplate("Port");
    object->AddComponent<Port>()->m_DockUITemplateName = DOCK_PANEL_TEMPLATE;
    LifeTemplates::BuildPortLife(*object);
    return object;
}

GameObject* PortScene::BuildTownBase(std::string name, Transform* parent)
{
    GameObject* base = Inactive(std::move(name), parent);
    Transform* at = &base->GetTransform();
    auto* resizer = base->AddComponent<PortBaseResizer>();
    resizer->Collider_4_3 = BOX_4_3;
    resizer->Collider_16_9 = BOX_16_9;
    resizer->Collider_19_9 = BOX_19_9;

    // The sea reaches from under the beach down past the deepest dock.
    const float seaTop = BASE_BOTTOM + 720.0f;
    Engine::CreateShape("Sea", ShapeKind::Rectangle, {0.0f, seaTop - SEA_DEPTH * 0.5f},
                        {BASE_WIDTH + 400.0f, SEA_DEPTH}, Color::FromHex(SEA), BACKGROUND, SeaOrder, at);
    Engine::CreateSprite("Land", "Art/Port/Base/Base", {0.0f, (BASE_TOP + BASE_BOTTOM) * 0.5f}, BACKGROUND,
                         BaseOrder, at);

    // The farm on its plot and the stable in its yard, with their workers, waggons and cargo, and
    // the panels the screens' layer puts over them.
    GameObject* farm = UnitTemplates::BuildProductionObject(at, {FARM_POS.x, FARM_POS.y, 0.0f});
    GameObject* stable = UnitTemplates::BuildStableObject(at, {STABLE_POS.x, STABLE_POS.y, 0.0f});
    if (s_TownPanelsBuilder != nullptr && farm != nullptr && stable != nullptr)
        s_TownPanelsBuilder(*base, *farm, *stable);
    return base;
}

GameObject* PortScene::BuildDockTemplate(std::string name, Transform* parent)
{
    GameObject* object = Inactive(std::move(name), parent);
    Transform* at = &object->GetTransform();
    DockTemplates::BuildDock(*object);
    auto* dock = object->GetComponent<DockVisual>();

    // The shore piece hangs from its object down one unit; the dock scales it to its height.
    Transform* shore = At("Shore", {0.0f, 0.0f}, at);
    Engine::CreateShape("Grass", ShapeKind::Rectangle, {SHORE_LEFT + SHORE_GRASS_WIDTH * 0.5f, -0.5f},
                        {SHORE_GRASS_WIDTH, 1.0f}, Color::FromHex(GRASS), BACKGROUND, ShoreOrder, shore);
    Engine::CreateShape("Beach", ShapeKind::Rectangle,
                        {SHORE_LEFT + SHORE_GRASS_WIDTH + SHORE_SAND_WIDTH * 0.5f, -0.5f},
                        {SHORE_SAND_WIDTH, 1.0f}, Color::FromHex(SAND), BACKGROUND, ShoreOrder, shore);
    Engine::CreateShape("Edge", ShapeKind::Rectangle, {SHORE_LEFT + SHORE_GRASS_WIDTH, -0.5f}, {6.0f, 1.0f},
                        Color::FromHex(INK), BACKGROUND, ShoreOrder, shore);
    dock->m_Shore = shore;
    dock->m_ShoreHeight = 1.0f;
    Engine::CreateSprite("Waves", "Art/Port/Base/Waves", {120.0f, -40.0f}, BACKGROUND, WavesOrder, at);
    return object;
}

namespace
{
PortScene::DockPanelBuilder s_DockPanelBuilder = nullptr;
}

void PortScene::SetDockPanelBuilder(DockPanelBuilder builder)
{
    s_DockPanelBuilder = builder;
}

GameObject* PortScene::BuildDockPanelTemplate(Transform* parent)
{
    if (s_DockPanelBuilder != nullptr)
        return s_DockPanelBuilder(parent);
    GameObject* object = Inactive(DOCK_PANEL_TEMPLATE, parent);
    object->AddComponent<DockPanel>();
    return object;
}

void PortScene::Populate(SceneCache& cache, const std::vector<const PortSettings*>& ports)
{
    Transform* at = &cache.GetTransform();
    std::vector<std::string> dockPaths;
    for (const PortSettings* settings : ports)
    {
        if (settings == nullptr)
            continue;
        const auto& bases = cache.TownTemplates;
        const std::string& basePath = settings->BasePrefabPath;
        if (!basePath.empty() &&
            std::none_of(bases.begin(), bases.end(),
                         [&](const GameObject* base) { return base != nullptr && base->Name() == basePath; }))
            cache.TownTemplates.push_back(BuildTownBase(basePath, at));
        const std::string& dockPath = settings->DockPrefabPath;
        if (!dockPath.empty() && std::find(dockPaths.begin(), dockPaths.end(), dockPath) == dockPaths.end())
            dockPaths.push_back(dockPath);
    }
    for (const std::string& dockPath : dockPaths)
        cache.PrecacheObjects.push_back({BuildDockTemplate(dockPath, at), PRECACHE_MAX, PRECACHE_PER_DOCK});
    cache.PrecacheObjects.push_back({BuildDockPanelTemplate(at), PRECACHE_MAX, PRECACHE_PER_DOCK});
    PopulateFigures(cache, ports);
}

void PortScene::PopulateFigures(SceneCache& cache, const std::vector<const PortSettings*>& ports)
{
    Transform* at = &cache.GetTransform();
    std::vector<std::string> names;
    // One template per distinct name the settings use; the first use of a name builds it.
    auto add = [&](const std::string& name, int32_t maxCount, int32_t perDock, auto build)
    {
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            return;
        names.push_back(name);
        GameObject* figure = Inactive(name, at);
        build(*figure);
        cache.PrecacheObjects.push_back({figure, maxCount, perDock});
    };
    for (const PortSettings* settings : ports)
    {
        if (settings == nullptr)
            continue;
        for (size_t i = 0; i < settings->DockWorkerPrefabs.size(); ++i)
            add(settings->DockWorkerPrefabs[i], PORTERS_MAX, PORTERS_PER_DOCK,
                [i](GameObject& figure) { UnitTemplates::BuildPorter(figure, int32_t(i)); });
        add(settings->ProductionWorkerPrefab, FARM_WORKERS, -1,
            [](GameObject& figure) { UnitTemplates::BuildFarmWorker(figure); });
        add(settings->WaggonPrefab, WAGGONS, -1,
            [](GameObject& figure) { UnitTemplates::BuildWaggon(figure); });
    }
}

} // namespace Ostrel::Game
