/*
 * Builds the object trees of docks, their art, cliffs, buoys, fireworks and ships in code, and
 * registers a builder for each under its template name. Dock templates are registered and pooled
 * together by Precache, while ship templates are registered separately and need the game settings
 * to be loaded. Inside a tree, components are wired by pointers to children created just before,
 * and the animation clips find their targets by child name, so a child and the curve paths that
 * name it must be renamed together.
 */
#include "Port/Docks/DockTemplates.h"

#include "Port/Docks/AnimationProgress.h"
#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockFireworks.h"
#include "Port/Docks/DockVisual.h"
#include "Port/Docks/DockVisualStates.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/Units/UnitTemplates.h"
#include "Port/Units/VisualWorker.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/Palette.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/SubtreeCulling.h"

#include <array>
#include <memory>

namespace Ostrel::Game
{

namespace
{
// Draw order of the dock's parts over the sea and the land.
constexpr int32_t ORDER_ART = 10;
// The gaps between these values are used by offsets: the crates take 14 to 17 by row, the lock 14,
// the wake 19 and the sails 21. A new offset must stay below the next band, or parts of one
// template slip over those of another.
constexpr int32_t ORDER_PROPS = 12;
constexpr int32_t ORDER_CARGO = 14;
constexpr int32_t ORDER_SHIP = 20;
constexpr int32_t ORDER_FIREWORKS = 40;
// The porters' load point beside the cargo pile and how far along the quay they carry.
constexpr Engine::Vector3 WORKERS_POS{-330.0f, -150.0f, 0.0f};
constexpr float WORKERS_UNLOAD_DISTANCE = 380.0f;

// The position is in the parent's space, so a child placed at x -250 stays 250 units left of its
// dock wherever the dock stands.
Engine::Transform* Child(Engine::GameObject& parent, std::string name, Engine::Vector3 position)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), &parent.GetTransform());
    child->GetTransform().SetLocalPosition(position);
    return &child->GetTransform();
}

Engine::SpriteRenderer* Picture(Engine::GameObject& object, std::string_view sprite, int32_t order)
{
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// The number of floats follows the property: one for Alpha and Active, three for position, scale
// and angles.
Engine::Keyframe Key(float time, std::vector<float> value)
{
    return Engine::Keyframe{time, std::move(value)};
}

// The path lists child names below the animated root, joined by slashes, as in Root/Wake.
// Interpolation is linear unless the caller asks for another, as the ships' position and angle
// curves do.
Engine::AnimationCurve Curve(std::string path, Engine::AnimatedProperty property,
                             std::vector<Engine::Keyframe> keys,
                             Engine::CurveInterpolation interpolation = Engine::CurveInterpolation::Linear)
{
    Engine::AnimationCurve curve;
    curve.Path = std::move(path);
    curve.Property = property;
    curve.Interpolation = interpolation;
    curve.Keys = std::move(keys);
    return curve;
}

// Assembles a clip and hands it out as const, so that one clip can be shared by an Animation and
// the components that refer to it. With beats left at 0 it carries no events.
std::shared_ptr<const Engine::AnimationClip> Clip(std::string name, float length, Engine::WrapMode wrap,
                                                  std::vector<Engine::AnimationCurve> curves,
                                                  int32_t beats = 0)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Wrap = wrap;
    clip->Curves = std::move(curves);
    // Evenly spaced thresholds: 0 %, 100 / beats %, ... below 100 %.
    for (int32_t i = 0; i < beats; ++i)
    {
        // With 4 beats and a length of 1 s the events fall at 0, 0.25, 0.5 and 0.75 s and carry 0,
        // 25, 50 and 75. The division is whole-numbered, so 3 beats give 0, 33 and 66.
        Engine::AnimationEvent event;
        event.Time = length * float(i) / float(beats);
        event.FunctionName = "DoNothing";
        event.IntParameter = 100 * i / beats;
        clip->Events.push_back(event);
    }
    // Prepare comes last, once the curves and events are all in place; after the return the clip
    // is const.
    clip->Prepare();
    return clip;
}

// Gives the root both the player of the clip and the component that follows its progress. The
// first call copies the shared pointer and the second moves it, so the two lines cannot be swapped
// as they stand.
void AddProgress(Engine::GameObject& root, std::shared_ptr<const Engine::AnimationClip> clip)
{
    root.AddComponent<Engine::Animation>(clip, false);
    root.AddComponent<AnimationProgress>(std::move(clip));
}

void RegisterOne(std::string_view name, std::function<void(Engine::GameObject&)> builder)
{
    Engine::Resources::RegisterTemplate(std::string(name), std::move(builder));
}
} // namespace

// The name comes from DockSetting's own PrefabName instead of being put together here, so
// registration and pooling follow any change to that naming scheme.
std::string DockTemplates::ArtTemplateName(int32_t stage, int32_t variant)
{
    DockSetting setting;
    setting.ArtPrefabPath = std::string(ART_STEM);
    setting.ArtPrefabVariant = variant;
    return setting.PrefabName(stage);
}

// Builds the dock as a set of named anchors, the cargo pile with its porters, and one child group
// per dock status. Art, cliffs, buoys, fireworks and scaffolds are not built in: the status
// components get only an anchor and a template name for them.
void DockTemplates::BuildDock(Engine::GameObject& root)
{
    auto* dock = root.AddComponent<DockVisual>();
    // A long port shows a few of its docks at a time: the others are not walked by the drawing.
    root.AddComponent<Engine::SubtreeCulling>();
    dock->m_ActiveArtPos = Child(root, "Art", {-250.0f, 0.0f, 0.0f});
    dock->m_ShipPosition = Child(root, "Ship", {230.0f, -180.0f, 0.0f});
    // Right of the quay's middle, so that the panel's row keeps clear of the screen's left edge.
    dock->m_DockUIPos = Child(root, "Panel", {-190.0f, 260.0f, 0.0f});
    // On the quay's left end, where a waggon with its bar and boost button stays on the screen.
    dock->m_WaggonWaypoint = Child(root, "Waggon Stop", {-460.0f, 0.0f, 0.0f});
    dock->m_AnimalDummy = Child(root, "Animal", {480.0f, -320.0f, 0.0f});

    // On the quay's planks, its widest row inside their edges.
    Engine::Transform* cargo = Child(root, "Cargo", {-370.0f, -170.0f, 0.0f});
    // The pile, bottom row first: 4, 3, 3, 2.
    constexpr std::array<int32_t, 4> ROWS{4, 3, 3, 2};
    // The index runs on across the rows, so row 0 holds crates 0 to 3 and row 1 starts at crate 4.
    // The rows have 12 places in all: a smaller CARGO_OBJECTS cuts the pile from the top, and a
    // larger one adds no crates.
    for (size_t row = 0, index = 0; row < ROWS.size(); ++row)
    {
        for (int32_t i = 0; i < ROWS[row] && index < size_t(CARGO_OBJECTS); ++i, ++index)
        {
            // Centres each row on the pile's anchor with 70 units between crates: four crates
            // stand at -105, -35, 35 and 105, three at -70, 0 and 70.
            const float x = (float(i) - float(ROWS[row] - 1) * 0.5f) * 70.0f;
            Engine::Transform* crate = Child(cargo->GetGameObject(), "Crate " + std::to_string(index),
                                             {x, float(row) * 56.0f, 0.0f});
            // Each row draws over the one below it; the top row reaches 14 + 3 = 17, still under
            // the ship at 20.
            Picture(crate->GetGameObject(), "Art/Port/Docks/Crate", ORDER_CARGO + int32_t(row));
        }
    }
    dock->m_CargoVisuals = cargo->GetGameObject().AddComponent<CargoVisuals>();
    // The porters load at the pile and carry the crates along the quay to the ship's gangway.
    dock->m_VisualWorkers =
        UnitTemplates::BuildDockWorkersObject(&root.GetTransform(), WORKERS_POS, WORKERS_UNLOAD_DISTANCE)
            ->GetComponent<DockVisualWorkers>();

    // Each group is switched off before its status component is added, so a fresh dock starts with
    // all its status groups off.
    auto group = [&root](std::string name) -> Engine::GameObject&
    {
        Engine::GameObject& object = *Engine::GameObject::Create(std::move(name), &root.GetTransform());
        object.SetActive(false);
        return object;
    };
    // Shared by the four statuses in which the cliff still stands. Taking and returning the state
    // by its own type lets the result go straight into the dock's typed member.
    auto cliff = [&](auto* state)
    {
        state->m_CliffPos = Child(state->GetGameObject(), "Cliff Pos", {0.0f, 0.0f, 0.0f});
        state->m_CliffTemplateName = std::string(CLIFF);
        return state;
    };
    dock->m_HiddenGrp = cliff(group("Hidden").AddComponent<DockVisualHidden>());
    dock->m_RevealedGrp = cliff(group("Revealed").AddComponent<DockVisualRevealed>());
    // The same offset as in the waiting-for-build group below, so the buoy keeps its place when
    // the status moves from one to the other. Change both together.
    dock->m_RevealedGrp->m_BuoyPos =
        Child(dock->m_RevealedGrp->GetGameObject(), "Buoy Pos", {200.0f, -120.0f, 0.0f});
    dock->m_RevealedGrp->m_BuoyTemplateName = std::string(BUOY);
    dock->m_RevealedGrp->m_CliffLockPos =
        Child(dock->m_RevealedGrp->GetGameObject(), "Lock Pos", {0.0f, 120.0f, 0.0f});
    dock->m_RevealedGrp->m_CliffLockTemplateName = std::string(CLIFF_LOCK);
    dock->m_WaitingForClearDebrisGrp =
        cliff(group("Waiting For Debris Clear").AddComponent<DockVisualWaitingForDebrisClear>());
    dock->m_ClearDebrisGrp = cliff(group("Clearing Debris").AddComponent<DockVisualClearingDebris>());
    dock->m_WaitingForBuildGrp = group("Waiting For Build").AddComponent<DockVisualWaitingForBuild>();
    dock->m_WaitingForBuildGrp->m_BuoyPos =
        Child(dock->m_WaitingForBuildGrp->GetGameObject(), "Buoy Pos", {200.0f, -120.0f, 0.0f});
    dock->m_WaitingForBuildGrp->m_BuoyTemplateName = std::string(BUOY);
    dock->m_BuildingGrp = group("Building").AddComponent<DockVisualBuilding>();
    dock->m_ActiveGrp = group("Active").AddComponent<DockVisualActive>();
    // Shares the art anchor's x of -250, so the fireworks go off above the quay.
    dock->m_ActiveGrp->m_ParticlePos =
        Child(dock->m_ActiveGrp->GetGameObject(), "Fireworks Pos", {-250.0f, 150.0f, 0.0f});
    dock->m_ActiveGrp->m_ParticleTemplateName = std::string(FIREWORKS);
    auto rebuild = [&](auto* state)
    {
        // The same position as the dock's Art anchor, which puts the scaffold right over the quay.
        state->m_RebuildArtPos = Child(state->GetGameObject(), "Scaffold Pos", {-250.0f, 0.0f, 0.0f});
        state->m_RebuildArtTemplateName = std::string(SCAFFOLD);
        return state;
    };
    dock->m_RebuildingGrp = rebuild(group("Rebuilding").AddComponent<DockVisualRebuilding>());
    dock->m_RebuildingEndGrp = rebuild(group("Rebuilding End").AddComponent<DockVisualRebuildingEnd>());
}

// Builds one stage of the quay together with its build animation. Only the height is scaled:
// halfway through, the quay stands at 0.575 of its full height with an alpha of 0.675, both curves
// being linear.
void DockTemplates::BuildDockArt(Engine::GameObject& root, int32_t stage, int32_t variant)
{
    Engine::Transform* art = Child(root, "Quay", {});
    // Stages count from 0 and pictures from 1, so stage 0 shows DockArt_01. The 0 in the name is
    // fixed text, so the number keeps two digits only up to stage 8.
    Engine::SpriteRenderer* picture =
        Picture(art->GetGameObject(), "Art/Port/Docks/DockArt_0" + std::to_string(stage + 1), ORDER_ART);
    // The variants differ by a light tint of the wood.
    static constexpr std::array<Engine::Color, ART_VARIANTS> TINTS{Engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
                                                                   Engine::Color{1.0f, 0.93f, 0.86f, 1.0f},
                                                                   Engine::Color{0.9f, 0.95f, 1.0f, 1.0f}};
    // Variants count from 1. Variant 2 takes the second tint, and a value outside the range falls
    // back to the nearest end, so 0 is drawn like variant 1.
    picture->SetColor(TINTS[size_t(std::clamp(variant, 1, ART_VARIANTS) - 1)]);
    // The scaffold stands while the first half of the build plays.
    Engine::Transform* scaffold = Child(root, "Scaffold", {});
    Picture(scaffold->GetGameObject(), "Art/Port/Docks/Scaffold", ORDER_PROPS);
    // The two numbers are progress in percent. The activator is created before the
    // AnimationProgress that drives it exists, so it is handed over at the end of this method.
    auto* activator = scaffold->GetGameObject().AddComponent<AnimationProgressActivator>(0.0f, 50.0f);

    // The build: the quay rises out of the water in beats and fades in.
    auto clip =
        Clip("DockBuild", 1.0f, Engine::WrapMode::Once,
             {Curve("Quay", Engine::AnimatedProperty::LocalScale,
                    {Key(0.0f, {1.0f, 0.15f, 1.0f}), Key(1.0f, {1.0f, 1.0f, 1.0f})}),
              Curve("Quay", Engine::AnimatedProperty::Alpha, {Key(0.0f, {0.35f}), Key(1.0f, {1.0f})})},
             BUILD_BEATS);
    // Must run before the next line, which looks up the AnimationProgress added here and uses it
    // without a null test.
    AddProgress(root, clip);
    root.GetComponent<AnimationProgress>()->m_AnimationProgressActivator.push_back(activator);
}

void DockTemplates::BuildCliff(Engine::GameObject& root)
{
    Engine::Transform* rocks = Child(root, "Rocks", {});
    Picture(rocks->GetGameObject(), "Art/Port/Docks/Cliff", ORDER_ART);
    // Makes a clip in which the rocks sink 260 units and fade out. The length sets both the clip's
    // end and its last keys, so the rocks are gone just as the clip ends, whatever length is
    // passed.
    auto fall = [](std::string name, float length)
    {
        return Clip(
            std::move(name), length, Engine::WrapMode::Once,
            {Curve("Rocks", Engine::AnimatedProperty::LocalPosition,
                   {Key(0.0f, {0.0f, 0.0f, 0.0f}), Key(length, {0.0f, -260.0f, 0.0f})}),
             Curve("Rocks", Engine::AnimatedProperty::Alpha, {Key(0.0f, {1.0f}), Key(length, {0.0f})})},
            name == "CliffClear" ? BUILD_BEATS : 0);
    };
    // The handler below takes its AnimationProgress from the root, so this has to come first.
    AddProgress(root, fall("CliffClear", 1.0f));
    auto* handler = root.AddComponent<CliffHandler>();
    handler->m_AnimProgress = root.GetComponent<AnimationProgress>();
    // This clip goes to the handler alone; the root's Animation is created with CliffClear only.
    handler->m_FastFinishClip = fall("CliffFast", 1.0f);
}

void DockTemplates::BuildBuoy(Engine::GameObject& root)
{
    Picture(root, "Art/Port/Docks/Buoy", ORDER_PROPS);
    root.AddComponent<Buoy>();
}

void DockTemplates::BuildCliffLock(Engine::GameObject& root)
{
    // Two steps above the other props, so the lock is drawn over the cliff at 10 and the buoy at
    // 12.
    Picture(root, "Art/Port/Docks/CliffLock", ORDER_PROPS + 2);
}

void DockTemplates::BuildScaffold(Engine::GameObject& root)
{
    // The same picture and draw order as the scaffold inside the dock art, but without an
    // activator, so no build progress switches it off.
    Picture(root, "Art/Port/Docks/Scaffold", ORDER_PROPS);
}

// Creates one particle system per colour and lists them in the DockFireworks component. The order
// of the list does not matter, since Activate shuffles it before each show.
void DockTemplates::BuildFireworks(Engine::GameObject& root)
{
    auto* fireworks = root.AddComponent<DockFireworks>();
    static constexpr std::array<Engine::Color, 4> COLOURS{
        Engine::Color{0.97f, 0.79f, 0.28f, 1.0f}, Engine::Color{0.88f, 0.35f, 0.28f, 1.0f},
        Engine::Color{0.95f, 0.61f, 0.25f, 1.0f}, Engine::Color{0.56f, 0.36f, 0.77f, 1.0f}};
    for (size_t i = 0; i < COLOURS.size(); ++i)
    {
        // Bursts alternate left and right while climbing: (-140, 0), (140, 40), (-140, 80), (140,
        // 120). The cast to a signed type matters, because 0 * 2 - 1 in size_t would wrap to a
        // huge number.
        Engine::Transform* burst = Child(root, "Burst " + std::to_string(i),
                                         {float(int32_t(i % 2) * 2 - 1) * 140.0f, float(i) * 40.0f, 0.0f});
        Engine::ParticleSettings settings;
        settings.Duration = 1.0f;
        // DockFireworks::Show starts each system itself; playing on waking would break the
        // staggered order.
        settings.PlayOnAwake = false;
        // Sparks live 1.3 s at most, well within the 5.5 s that the show waits before it hides
        // everything.
        settings.StartLifetime = {0.9f, 1.3f};
        settings.StartSpeed = {220.0f, 360.0f};
        settings.StartSize = {0.6f, 1.0f};
        settings.StartColor = COLOURS[i];
        settings.Gravity = {0.0f, -300.0f, 0.0f};
        settings.MaxParticles = 40;
        settings.Shape = Engine::ParticleShape::Sphere;
        settings.Radius = 10.0f;
        settings.Bursts = {Engine::ParticleBurst{0.0f, 32, 1, 0.01f}};
        // White leaves the start colour as it is, so over a spark's life only the alpha changes,
        // from 1 to 0.
        settings.ColorOverLifetime = {{0.0f, Engine::Color::White()},
                                      {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
        settings.Sprite = "Art/Port/Docks/Spark";
        settings.SortingOrder = ORDER_FIREWORKS;
        fireworks->m_CelebrationParticles.push_back(
            burst->GetGameObject().AddComponent<Engine::ParticleSystem>(settings));
    }
}

// Ties each template name to its builder. The art lambdas capture stage and variant by value
// because they can run long after these loops have ended.
void DockTemplates::Register()
{
    RegisterOne(DOCK, [](Engine::GameObject& root) { BuildDock(root); });
    for (int32_t stage = 0; stage < DockVisual::ART_STAGES; ++stage)
    {
        for (int32_t variant = 1; variant <= ART_VARIANTS; ++variant)
            RegisterOne(ArtTemplateName(stage, variant),
                        [stage, variant](Engine::GameObject& root) { BuildDockArt(root, stage, variant); });
    }
    RegisterOne(CLIFF, [](Engine::GameObject& root) { BuildCliff(root); });
    RegisterOne(BUOY, [](Engine::GameObject& root) { BuildBuoy(root); });
    RegisterOne(CLIFF_LOCK, [](Engine::GameObject& root) { BuildCliffLock(root); });
    RegisterOne(FIREWORKS, [](Engine::GameObject& root) { BuildFireworks(root); });
    RegisterOne(SCAFFOLD, [](Engine::GameObject& root) { BuildScaffold(root); });
}

// Registers the templates and then asks the cache to keep a number of each ready. The order
// matters: the pool helper skips any name that LoadTemplate cannot find.
void DockTemplates::Precache(Shared::GlobalResourceCache& cache, int32_t docks)
{
    Register();
    auto pool = [&cache](std::string_view name, int32_t count)
    {
        if (Engine::Resources::LoadTemplate(name) != nullptr)
            cache.Precache(std::string(name), count);
    };
    pool(DOCK, docks);
    // Every dock shows at most one art; the few docks under way need the parts of their status.
    for (int32_t stage = 0; stage < DockVisual::ART_STAGES; ++stage)
    {
        // Two of each stage and variant: with three variants that makes six arts per stage,
        // whatever the number of docks.
        for (int32_t variant = 1; variant <= ART_VARIANTS; ++variant)
            pool(ArtTemplateName(stage, variant), 2);
    }
    pool(CLIFF, 3);
    pool(BUOY, 3);
    pool(CLIFF_LOCK, 2);
    pool(FIREWORKS, 2);
    pool(SCAFFOLD, 2);
}

// ---- ships ---------------------------------------------------------------------------------------

std::string_view ShipTemplates::CategoryName(int32_t category)
{
    static constexpr std::array<std::string_view, 6> NAMES{"Tiny", "Small", "Medium",
                                                           "Big",  "Huge",  "Legendary"};
    // Categories count from 1: 1 gives Tiny and 6 gives Legendary. Values outside are clamped, so
    // 0 also gives Tiny and 9 Legendary, and the array is not read out of bounds.
    return NAMES[size_t(std::clamp(category, 1, 6) - 1)];
}

// Builds a ship of one category, which decides its pictures and the height of its scene volume;
// the clips and the paint are alike for all categories. The two materials are static because
// renderers and ShipVisual keep their addresses after this call returns, and every ship built here
// shares them.
void ShipTemplates::BuildShip(Engine::GameObject& root, int32_t category)
{
    // The shared materials the two palette materials copy, with the default paint of oak hulls and
    // canvas sails (what a reset brings back).
    static Engine::Material hullMaterial = []
    {
        Engine::Material material("ShipHull");
        Engine::Palette::WriteToMaterial(
            material, {{Engine::Color{0.55f, 0.36f, 0.2f, 1.0f}, Engine::Color{0.8f, 0.62f, 0.4f, 1.0f},
                        Engine::Color{0.3f, 0.18f, 0.1f, 1.0f}}});
        return material;
    }();
    static Engine::Material sailsMaterial = []
    {
        Engine::Material material("ShipSails");
        Engine::Palette::WriteToMaterial(
            material, {{Engine::Color{0.96f, 0.93f, 0.84f, 1.0f}, Engine::Color{0.88f, 0.35f, 0.28f, 1.0f},
                        Engine::Color{0.97f, 0.79f, 0.28f, 1.0f}}});
        return material;
    }();
    const std::string stem = "Art/Port/Ships/" + std::string(CategoryName(category));

    // The clips move this inner object and not the template's root, so the root's own position
    // stays free for whoever places the ship.
    Engine::GameObject& shipRoot = *Engine::GameObject::Create("Root", &root.GetTransform());
    Engine::Transform* wake = Child(shipRoot, "Wake", {-120.0f, -10.0f, 0.0f});
    // One step under the hull, so the wake is drawn behind the ship. Idle switches it off,
    // departure and arrival switch it on, and the turn clip leaves it alone.
    Picture(wake->GetGameObject(), "Art/Port/Ships/Wake", ORDER_SHIP - 1);
    Engine::Transform* hull = Child(shipRoot, "Hull", {});
    auto* hullRenderer = hull->GetGameObject().AddComponent<Engine::SpriteRenderer>(
        std::vector<Engine::Material*>{&hullMaterial});
    hullRenderer->SetSprite(stem + "_Hull");
    hullRenderer->SetSortingOrder(ORDER_SHIP);
    Engine::Transform* sails = Child(shipRoot, "Sails", {});
    auto* sailsRenderer = sails->GetGameObject().AddComponent<Engine::SpriteRenderer>(
        std::vector<Engine::Material*>{&sailsMaterial});
    sailsRenderer->SetSprite(stem + "_Sails");
    // One step over the hull, so that the sails cover it.
    sailsRenderer->SetSortingOrder(ORDER_SHIP + 1);

    // Departure ends and arrival starts at this same offset, (out, 120), so a ship comes back from
    // the very point where it vanished.
    const float out = SAIL_OUT_DISTANCE;
    // The first and last keys are equal, so the loop closes without a jump. In 3 s the ship rises
    // 6 units and sinks again while it rocks between 1.5 and -1.5 degrees.
    auto idle = Clip(
        "ShipIdle", 3.0f, Engine::WrapMode::Loop,
        {Curve("Root", Engine::AnimatedProperty::LocalPosition,
               {Key(0.0f, {0.0f, 0.0f, 0.0f}), Key(1.5f, {0.0f, 6.0f, 0.0f}), Key(3.0f, {0.0f, 0.0f, 0.0f})},
               Engine::CurveInterpolation::Smooth),
         Curve("Root", Engine::AnimatedProperty::LocalEulerAngles,
               {Key(0.0f, {0.0f, 0.0f, 1.5f}), Key(1.5f, {0.0f, 0.0f, -1.5f}), Key(3.0f, {0.0f, 0.0f, 1.5f})},
               Engine::CurveInterpolation::Smooth),
         Curve("Root/Wake", Engine::AnimatedProperty::Active, {Key(0.0f, {0.0f})})});
    // Starts at the berth's zero position, and the last key sits at DEPARTURE_SECONDS, so the
    // movement fills the clip exactly.
    auto departure = Clip("ShipDeparture", DEPARTURE_SECONDS, Engine::WrapMode::Once,
                          {Curve("Root", Engine::AnimatedProperty::LocalPosition,
                                 {Key(0.0f, {0.0f, 0.0f, 0.0f}), Key(DEPARTURE_SECONDS, {out, 120.0f, 0.0f})},
                                 Engine::CurveInterpolation::Smooth),
                           Curve("Root/Wake", Engine::AnimatedProperty::Active, {Key(0.0f, {1.0f})})});
    // The departure path run backwards, ending at zero, where the idle position curve begins.
    auto arrival = Clip("ShipArrival", ARRIVAL_SECONDS, Engine::WrapMode::Once,
                        {Curve("Root", Engine::AnimatedProperty::LocalPosition,
                               {Key(0.0f, {out, 120.0f, 0.0f}), Key(ARRIVAL_SECONDS, {0.0f, 0.0f, 0.0f})},
                               Engine::CurveInterpolation::Smooth),
                         Curve("Root/Wake", Engine::AnimatedProperty::Active, {Key(0.0f, {1.0f})})});
    // Tilts the ship to 5 degrees at 0.3 s and back to level at 0.6 s without moving it from its
    // place.
    auto turn = Clip(
        "ShipTurn", 0.6f, Engine::WrapMode::Once,
        {Curve("Root", Engine::AnimatedProperty::LocalEulerAngles,
               {Key(0.0f, {0.0f, 0.0f, 0.0f}), Key(0.3f, {0.0f, 0.0f, 5.0f}), Key(0.6f, {0.0f, 0.0f, 0.0f})},
               Engine::CurveInterpolation::Smooth)});
    // Idle goes in through the constructor and the other three through AddClip. ShipVisual is
    // given the same clip objects below, so a new clip has to be added in both places.
    auto* animation = root.AddComponent<Engine::Animation>(idle, false);
    for (const auto& clip : {departure, arrival, turn})
        animation->AddClip(clip);

    auto* ship = root.AddComponent<ShipVisual>();
    ship->m_Ship = &shipRoot.GetTransform();
    ship->m_ShipIdle = idle;
    ship->m_ShipDeparture = departure;
    ship->m_ShipArrival = arrival;
    ship->m_ShipTurn = turn;
    // The view in the screens reuses the idle clip, so a change to idle shows there as well.
    ship->m_ShipUI = idle;
    ship->m_HullPart = hull;
    ship->m_SailsPart = sails;
    // These point at the shared materials, so writing to them would change the source paint of
    // every ship.
    ship->m_HullSourceMaterial = &hullMaterial;
    ship->m_SailsSourceMaterial = &sailsMaterial;
    // The height grows by 20 per category, from 740 for category 1 to 840 for category 6. The
    // category is used unclamped here, unlike in CategoryName.
    ship->m_ShipSceneVolumeSize = {700.0f, 720.0f + 20.0f * float(category)};
    ship->m_ShipSceneVolumeCenter = {0.0f, 0.0f};
    // The dock's upgrade screen shows a copy of the ship fitted by its hull and sails.
    GuiSpriteRenderer::AddSizeVolume(root, {hullRenderer, sailsRenderer});
}

// Registers one template for each ship kind that names a visual path. Without loaded settings it
// does nothing and reports nothing, so it has to be called after they are in place.
void ShipTemplates::Register()
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Ships)
        return;
    for (::ShipSettings* kind : settings->Ships->GetAllOf(false))
    {
        const std::string& path = kind->ShipVisual.ResourcePath();
        // A kind without a path has no name to register under.
        if (path.empty())
            continue;
        // The builder captures this number, not the settings pointer, so building a ship later
        // does not depend on the kind still being there.
        const auto category = int32_t(kind->ShipCategory);
        Engine::Resources::RegisterTemplate(path, [category](Engine::GameObject& root)
                                            { BuildShip(root, category); });
    }
}

} // namespace Ostrel::Game
