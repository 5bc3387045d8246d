/*
 * Builds the port's figures and the farm, stable and dock worker objects in code, as trees of game
 * objects with sprites, animation clips and components. Small helpers make the curves, clips,
 * child objects and sprites, and the public builders assemble them and hand the finished parts to
 * the visual components as raw pointers and clip names. Each figure keeps its components on the
 * root and its pictures under a child named Body, the one child the clips move. The template
 * builders only create a root outside the scenes and pass it to the same code that fills an
 * existing object. Parts are built before the component that points to them.
 */
#include "Port/Units/UnitTemplates.h"

#include "Port/Docks/CargoVisuals.h"
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/StableVisual.h"
#include "Port/Units/VisualWorker.h"
#include "Port/Units/WaggonVisual.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationClip.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <array>
#include <utility>
#include <vector>

namespace Ostrel::Game
{
namespace
{

// AddSprite puts this in front of a bare sprite name. Sprite keys in clips and the particle
// settings bypass AddSprite, so they have to add it themselves.
const std::string ART = "Art/Port/Units/";

// A curve of the body (the animated child) with keys (time, values...).
Engine::AnimationCurve Curve(Engine::AnimatedProperty property, std::vector<Engine::Keyframe> keys)
{
    // The path is looked up from the object that carries the Animation, so a figure using these
    // curves needs a direct child with exactly this name. Renaming it in a builder would detach
    // the clips from the figure.
    Engine::AnimationCurve curve;
    curve.Path = "Body";
    curve.Property = property;
    curve.Interpolation = Engine::CurveInterpolation::Smooth;
    curve.Keys = std::move(keys);
    return curve;
}

// Sprite keys go into their own list instead of Keys, and each holds a full art path. The curve
// targets the renderer on Body itself, which the workers have. A waggon's pictures sit one level
// deeper, on its two views, so its clips carry no sprite curve.
Engine::AnimationCurve SpriteCurve(std::vector<Engine::SpriteKey> keys)
{
    Engine::AnimationCurve curve;
    curve.Path = "Body";
    curve.Property = Engine::AnimatedProperty::Sprite;
    curve.Sprites = std::move(keys);
    return curve;
}

std::shared_ptr<Engine::AnimationClip> Clip(std::string_view name, float length, Engine::WrapMode wrap,
                                            std::vector<Engine::AnimationCurve> curves)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = std::string(name);
    clip->Length = length;
    clip->Wrap = wrap;
    clip->Curves = std::move(curves);
    clip->Prepare();
    return clip;
}

// A walk: the body bobs twice per clip and leans into the step.
Engine::AnimationCurve Bob(float length, float height)
{
    // With length 0.5 and height 10 the peaks fall at 0.125 and 0.375 seconds. The first and last
    // keys are equal, so a looping clip joins without a jump. The keys are absolute local
    // positions around zero, which fits because Body is created at zero under its root.
    return Curve(Engine::AnimatedProperty::LocalPosition, {{0.0f, {0.0f, 0.0f, 0.0f}},
                                                           {length * 0.25f, {0.0f, height, 0.0f}},
                                                           {length * 0.5f, {0.0f, 0.0f, 0.0f}},
                                                           {length * 0.75f, {0.0f, height, 0.0f}},
                                                           {length, {0.0f, 0.0f, 0.0f}}});
}

// Spreads the angles evenly over the clip as turns about the z axis. Four values over 0.8 seconds,
// as in the waggon's turn, give keys at 0, about 0.27, about 0.53 and 0.8. At least two values are
// needed, since the divisor is their number less one.
Engine::AnimationCurve Tilt(float length, std::vector<float> degrees)
{
    std::vector<Engine::Keyframe> keys;
    for (size_t i = 0; i < degrees.size(); ++i)
        keys.push_back({length * float(i) / float(degrees.size() - 1), {0.0f, 0.0f, degrees[i]}});
    return Curve(Engine::AnimatedProperty::LocalEulerAngles, std::move(keys));
}

// Only the height changes, and it is back at full size on the last key. Squash(1.2f, 0.96f)
// reaches 96 percent of the height at 0.6 seconds.
Engine::AnimationCurve Squash(float length, float low)
{
    return Curve(
        Engine::AnimatedProperty::LocalScale,
        {{0.0f, {1.0f, 1.0f, 1.0f}}, {length * 0.5f, {1.0f, low, 1.0f}}, {length, {1.0f, 1.0f, 1.0f}}});
}

Engine::GameObject* Child(Engine::Transform* parent, std::string name, Engine::Vector3 localPosition)
{
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
    object->GetTransform().SetLocalPosition(localPosition);
    return object;
}

// The figures' roots carry a SortingGroup, so their sprites pass small orders from 0 to 3.
// Building sprites have no such group here and pass orders counted from BUILDING_SORTING_ORDER.
Engine::SpriteRenderer* AddSprite(Engine::GameObject& object, const std::string& sprite, int32_t order)
{
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(ART + sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// One view of the waggon with its picture, anchors and cargo stages (sacks piled on the cart).
WaggonVisualState* BuildWaggonView(Engine::Transform* body, WaggonVisualState::Type type,
                                   const std::string& sprite, float cargoY, float cargoWidth)
{
    Engine::GameObject* view = Child(body, type == WaggonVisualState::Type::Left ? "Side" : "Front", {});
    AddSprite(*view, sprite, 1);
    // The anchors and the cargo are children of the view, so each view has its own set, and they
    // bob and tilt along with Body.
    auto* state = view->AddComponent<WaggonVisualState>();
    state->m_Type = type;
    // The cargo bar (40 high) rides on the sacks, the boost button (90 high) above it, clear of it.
    state->m_BoostButtonPos =
        &Child(&view->GetTransform(), "BoostButton", {0.0f, 190.0f, 0.0f})->GetTransform();
    state->m_CargoProgressPos =
        &Child(&view->GetTransform(), "CargoProgress", {0.0f, 120.0f, 0.0f})->GetTransform();
    Engine::GameObject* cargo = Child(&view->GetTransform(), "Cargo", {0.0f, cargoY, 0.0f});
    state->m_Cargo = &cargo->GetTransform();
    // Three sacks side by side, then two on top.
    const float step = cargoWidth / 3.0f;
    // The index here is the stage number. A cargo width of 90 gives a step of 30, so the lower
    // sacks stand at -30, 30 and 0 and the upper two at -15 and 15, 28 higher. If
    // WAGGON_CARGO_STAGES grows, add places too: the compiler accepts a short list and fills the
    // rest with default positions.
    const Engine::Vector3 places[UnitTemplates::WAGGON_CARGO_STAGES] = {{-step, 0.0f, 0.0f},
                                                                        {step, 0.0f, 0.0f},
                                                                        {0.0f, 0.0f, 0.0f},
                                                                        {-step * 0.5f, 28.0f, 0.0f},
                                                                        {step * 0.5f, 28.0f, 0.0f}};
    // The view's picture has order 1, the lower sacks 2 and the upper ones 3, so the upper row
    // covers the lower one where they overlap.
    for (int32_t i = 0; i < UnitTemplates::WAGGON_CARGO_STAGES; ++i)
        AddSprite(*Child(&cargo->GetTransform(), "Stage" + std::to_string(i), places[i]), "Sack",
                  2 + (i >= 3 ? 1 : 0));
    return state;
}

using Pennants = std::array<Engine::Vector3, MultiStageVisual::STAGE_COUNT - 1>;

// A building's look: the building (stage 0) and a pennant on its roof for each star (stages 1 to
// 5, shown together up to the stars).
MultiStageVisual* BuildLook(Engine::Transform* parent, const std::string& sprite, const Pennants& pennants)
{
    Engine::GameObject* look = Child(parent, "Look", {});
    auto* stages = look->AddComponent<MultiStageVisual>();
    stages->m_Mode = MultiStageVisual::EMode::Additive;
    Engine::GameObject* building = Child(&look->GetTransform(), "Building", {});
    // Only this picture is passed on for the size, so the pennants have no part in it.
    const Engine::SpriteRenderer* picture =
        AddSprite(*building, sprite, UnitTemplates::BUILDING_SORTING_ORDER);
    stages->m_Stages[0] = &building->GetTransform();
    // The upgrade screens show a copy of the building fitted by its picture.
    GuiSpriteRenderer::AddSizeVolume(*look, {picture});
    // Slot 0 belongs to the building, so star k takes pennants[k - 1]: star 1 uses the first
    // position and star 5 the last.
    for (int32_t k = 1; k < MultiStageVisual::STAGE_COUNT; ++k)
    {
        Engine::GameObject* pennant =
            Child(&look->GetTransform(), "Star " + std::to_string(k), pennants[size_t(k - 1)]);
        AddSprite(*pennant, "Pennant", UnitTemplates::BUILDING_SORTING_ORDER + 1);
        // Pennants start hidden while the building stays active, so a new look shows no stars
        // until its stages are set.
        pennant->SetActive(false);
        stages->m_Stages[size_t(k)] = &pennant->GetTransform();
    }
    return stages;
}

// Along the barn's roof, and along the stable's roof, left to right.
constexpr Pennants FARM_PENNANTS{{{40.0f, 210.0f, 0.0f},
                                  {76.0f, 240.0f, 0.0f},
                                  {112.0f, 270.0f, 0.0f},
                                  {148.0f, 240.0f, 0.0f},
                                  {184.0f, 210.0f, 0.0f}}};
// The positions are relative to the building's own origin and follow the roof in its picture, so a
// change of that art calls for new numbers here.
constexpr Pennants STABLE_PENNANTS{{{-100.0f, 200.0f, 0.0f},
                                    {-50.0f, 229.0f, 0.0f},
                                    {0.0f, 258.0f, 0.0f},
                                    {50.0f, 229.0f, 0.0f},
                                    {100.0f, 200.0f, 0.0f}}};

// The farm's cargo pile: sacks stacked in rows of 3, 3, 2 and 1 (each row shown as it fills).
CargoVisuals* BuildSackPile(Engine::Transform* pile)
{
    // The row loop below has its own bound of 4, which must change together with this list. The
    // index runs on across the rows, so the nine sacks get distinct names from Sack 0 to Sack 8.
    constexpr int32_t ROWS[] = {3, 3, 2, 1};
    int32_t index = 0;
    for (int32_t row = 0; row < 4; ++row)
    {
        for (int32_t i = 0; i < ROWS[row]; ++i, ++index)
        {
            // Centres each row on the pile whatever its length: three sacks stand at -42, 0 and
            // 42, two at -21 and 21, and a single one at 0.
            const float x = (float(i) - float(ROWS[row] - 1) * 0.5f) * 42.0f;
            // The rows get orders 12 to 15, above the building at 10 and the pennants at 11, with
            // each row in front of the one below it.
            AddSprite(*Child(pile, "Sack " + std::to_string(index), {x, float(row) * 30.0f, 0.0f}), "Sack",
                      UnitTemplates::BUILDING_SORTING_ORDER + 2 + row);
        }
    }
    return pile->GetGameObject().AddComponent<CargoVisuals>();
}

} // namespace

// Shared by porters and farm workers, which differ in their two pictures. The clips write absolute
// positions, so they drive Body and leave the root's position free for moving the figure through
// the scene. Smile is a sibling of Body and therefore stays clear of the bobbing and squashing.
void UnitTemplates::BuildWorker(Engine::GameObject& rootObject, const std::string& emptySprite,
                                const std::string& cargoSprite, bool loadIsLeft)
{
    Engine::GameObject* root = &rootObject;
    Engine::GameObject* body = Child(&root->GetTransform(), "Body", {});
    AddSprite(*body, emptySprite, 0);
    Engine::GameObject* smile = Child(&root->GetTransform(), "Smile", {0.0f, 140.0f, 0.0f});
    AddSprite(*smile, "Smile", 1);
    smile->SetActive(false);

    auto* group = root->AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(FIGURE_SORTING_ORDER);
    // Sprite keys need full paths, so the folder is added here.
    const std::string empty = ART + emptySprite;
    const std::string full = ART + cargoSprite;
    using Engine::WrapMode;
    auto* animation = root->AddComponent<Engine::Animation>();
    // Nothing starts by itself. The worker component gets this animation and the clip names
    // further down.
    animation->SetPlayAutomatically(false);
    // Every worker clip has a sprite key at time zero, so it sets the right picture, empty or
    // loaded, whichever clip ran before it.
    animation->AddClip(
        Clip(IDLE_CLIP_0, 1.2f, WrapMode::Once, {Squash(1.2f, 0.96f), SpriteCurve({{0.0f, empty}})}));
    animation->AddClip(Clip(IDLE_CLIP_1, 1.6f, WrapMode::Once,
                            {Tilt(1.6f, {0.0f, 6.0f, 0.0f, -6.0f, 0.0f}), SpriteCurve({{0.0f, empty}})}));
    // The picture changes to the loaded one at 0.45 seconds, after the deepest squash at 0.3,
    // while the body is rising again. Unloading mirrors this: lowest at 0.25, empty from 0.3.
    animation->AddClip(Clip(LOAD_CLIP, 0.6f, WrapMode::Once,
                            {Squash(0.6f, 0.85f), SpriteCurve({{0.0f, empty}, {0.45f, full}})}));
    animation->AddClip(Clip(UNLOAD_CLIP, 0.5f, WrapMode::Once,
                            {Squash(0.5f, 0.85f), SpriteCurve({{0.0f, full}, {0.3f, empty}})}));
    animation->AddClip(
        Clip(RUN_CLIP, 0.5f, WrapMode::Loop, {Bob(0.5f, 10.0f), SpriteCurve({{0.0f, empty}})}));
    // A loaded worker steps more heavily: a bob of 6 every 0.3 seconds, against 10 every 0.25 when
    // empty.
    animation->AddClip(
        Clip(RUN_CARGO_CLIP, 0.6f, WrapMode::Loop, {Bob(0.6f, 6.0f), SpriteCurve({{0.0f, full}})}));
    animation->AddClip(Clip(CONFUSED_CLIP, 1.0f, WrapMode::Once,
                            {Tilt(1.0f, {0.0f, -12.0f, 12.0f, -12.0f, 0.0f}), SpriteCurve({{0.0f, empty}})}));

    auto* worker = root->AddComponent<VisualWorker>();
    worker->m_Animation = animation;
    worker->m_Smajlik = smile;
    worker->m_SortingGroup = group;
    worker->m_LoadIsLeft = loadIsLeft;
    // The clip names are string views, and a string is built from a view only explicitly, hence
    // the conversions in this list. The plain assignments below need none.
    worker->m_IdleAnims = {std::string(IDLE_CLIP_0), std::string(IDLE_CLIP_1)};
    worker->m_LoadAnim = LOAD_CLIP;
    worker->m_UnloadAnim = UNLOAD_CLIP;
    worker->m_RunNoCargoAnim = RUN_CLIP;
    worker->m_RunCargoAnim = RUN_CARGO_CLIP;
    worker->m_ConfusedAnim = CONFUSED_CLIP;
}

// Variants 0 and 2 keep the plain colour, 1 and 3 get the tint. BuildWorker has to run first,
// because it creates the Body that is looked up here. The clips change the sprite but not the
// colour, so the tint holds for the empty and the loaded picture alike.
void UnitTemplates::BuildPorter(Engine::GameObject& root, int32_t variant)
{
    BuildWorker(root, "Porter", "PorterCargo", true);
    // Every other porter look wears a warmer shade.
    if (variant % 2 == 1)
        root.GetTransform().Find("Body")->GetGameObject().GetComponent<Engine::SpriteRenderer>()->SetColor(
            {1.0f, 0.86f, 0.74f, 1.0f});
}

void UnitTemplates::BuildFarmWorker(Engine::GameObject& root)
{
    BuildWorker(root, "FarmWorker", "FarmWorkerCargo", true);
}

// Uses variant 0, the untinted look. The caller owns the returned template.
std::unique_ptr<Engine::GameObject> UnitTemplates::BuildPorterTemplate(std::string name)
{
    std::unique_ptr<Engine::GameObject> root = Engine::GameObject::CreateTemplate(std::move(name));
    BuildPorter(*root, 0);
    return root;
}

std::unique_ptr<Engine::GameObject> UnitTemplates::BuildFarmWorkerTemplate(std::string name)
{
    std::unique_ptr<Engine::GameObject> root = Engine::GameObject::CreateTemplate(std::move(name));
    BuildFarmWorker(*root);
    return root;
}

std::unique_ptr<Engine::GameObject> UnitTemplates::BuildWaggonTemplate(std::string name)
{
    std::unique_ptr<Engine::GameObject> root = Engine::GameObject::CreateTemplate(std::move(name));
    BuildWaggon(*root);
    return root;
}

// Both views hang under one Body, so a single set of clips moves whichever is shown. The root's
// order is ten above the workers', which draws waggons over them.
void UnitTemplates::BuildWaggon(Engine::GameObject& rootObject)
{
    Engine::GameObject* root = &rootObject;
    auto* group = root->AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(FIGURE_SORTING_ORDER + 10);
    Engine::GameObject* body = Child(&root->GetTransform(), "Body", {});
    BuildWaggonView(&body->GetTransform(), WaggonVisualState::Type::Left, "WaggonSide", 80.0f, 90.0f);
    BuildWaggonView(&body->GetTransform(), WaggonVisualState::Type::Down, "WaggonFront", 108.0f, 90.0f);

    // Dust hangs on the root beside Body, so the clips do not shake its source.
    Engine::GameObject* dust = Child(&root->GetTransform(), "Dust", {60.0f, 10.0f, 0.0f});
    Engine::ParticleSettings settings;
    settings.Duration = 1.0f;
    settings.Looping = true;
    settings.StartLifetime = {0.4f, 0.8f};
    settings.StartSpeed = {30.0f, 60.0f};
    settings.StartSize = {0.6f, 1.2f};
    // At 12 puffs a second living at most 0.8 seconds, about ten exist at once, which stays under
    // the limit of 16. Raising the rate or the lifetime may call for a higher limit.
    settings.RateOverTime = 12.0f;
    settings.Shape = Engine::ParticleShape::Cone;
    settings.Angle = 40.0f;
    settings.MaxParticles = 16;
    // Puffs stay where they were emitted in the world, so a moving waggon leaves them behind as a
    // trail.
    settings.SimulationSpace = Engine::ParticleSpace::World;
    settings.SizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.4f}};
    settings.ColorOverLifetime = {{0.0f, Engine::Color::White()},
                                  {1.0f, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    settings.Sprite = ART + "Dust";
    settings.SortingOrder = FIGURE_SORTING_ORDER + 5;
    auto* particles = dust->AddComponent<Engine::ParticleSystem>(std::move(settings));
    dust->SetActive(false);

    using Engine::WrapMode;
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(Clip(WAGGON_ARRIVAL_CLIP, 0.4f, WrapMode::Loop, {Bob(0.4f, 6.0f)}));
    // Tilt and Bob drive different properties, rotation and position, so one clip can hold both.
    animation->AddClip(Clip(WAGGON_TURN_CLIP, 0.8f, WrapMode::Once,
                            {Tilt(0.8f, {0.0f, 5.0f, -5.0f, 0.0f}), Bob(0.8f, 4.0f)}));
    animation->AddClip(Clip(WAGGON_IDLE_CLIP, 2.0f, WrapMode::Loop, {Squash(2.0f, 0.98f)}));
    // The lean stays on one side, between 2 and 4 degrees, and starts and ends on the same angle
    // so the loop has no jerk. The left run uses the same angles with the opposite sign.
    animation->AddClip(Clip(WAGGON_RUN_RIGHT_CLIP, 0.5f, WrapMode::Loop,
                            {Bob(0.5f, 6.0f), Tilt(0.5f, {-4.0f, -2.0f, -4.0f})}));
    animation->AddClip(
        Clip(WAGGON_RUN_LEFT_CLIP, 0.5f, WrapMode::Loop, {Bob(0.5f, 6.0f), Tilt(0.5f, {4.0f, 2.0f, 4.0f})}));

    auto* waggon = root->AddComponent<WaggonVisual>();
    waggon->m_ArrivalAnim = WAGGON_ARRIVAL_CLIP;
    waggon->m_ArrivalTurnAnim = WAGGON_TURN_CLIP;
    waggon->m_IdleAnim = WAGGON_IDLE_CLIP;
    waggon->m_RunRightAnim = WAGGON_RUN_RIGHT_CLIP;
    waggon->m_RunLeftAnim = WAGGON_RUN_LEFT_CLIP;
    waggon->m_DockMoveAnimSpeed = 1.0f;
    waggon->m_WaggonParticles = {particles};
    waggon->m_Animation = animation;
}

Engine::GameObject* UnitTemplates::BuildProductionObject(Engine::Transform* parent,
                                                         Engine::Vector3 localPosition)
{
    Engine::GameObject* farm = Child(parent, "Farm", localPosition);
    MultiStageVisual* look = BuildLook(&farm->GetTransform(), "Farm", FARM_PENNANTS);
    Engine::GameObject* workers = Child(&farm->GetTransform(), "Workers", {});
    auto* group = workers->AddComponent<VisualWorkers>();
    // From the field on the left to the barn door on the right.
    group->m_LoadPos = &Child(&workers->GetTransform(), "Field", {-150.0f, 30.0f, 0.0f})->GetTransform();
    group->m_UnloadPos = &Child(&workers->GetTransform(), "Barn", {130.0f, 10.0f, 0.0f})->GetTransform();
    group->m_LoadPosOffset = {50.0f, 30.0f, 0.0f};
    group->m_UnloadPosOffset = {40.0f, 20.0f, 0.0f};
    group->m_IdlePosOffset = {40.0f, 20.0f, 0.0f};
    group->m_ShowFlyoversOnUnload = true;
    Engine::GameObject* cargo = Child(&farm->GetTransform(), "CargoPos", {230.0f, 10.0f, 0.0f});
    // This component only receives pointers to the worker group, the cargo point and the look, so
    // those are created under the same farm object first.
    auto* production = farm->AddComponent<ProductionVisual>();
    production->m_VisualWorkers = group;
    production->m_CargoPos = &cargo->GetTransform();
    production->m_CargoVisuals = BuildSackPile(&cargo->GetTransform());
    production->m_VisualStages = look;
    return farm;
}

Engine::GameObject* UnitTemplates::BuildStableObject(Engine::Transform* parent, Engine::Vector3 localPosition)
{
    Engine::GameObject* stable = Child(parent, "Stable", localPosition);
    MultiStageVisual* look = BuildLook(&stable->GetTransform(), "Stable", STABLE_PENNANTS);
    // Only the stable's own parts are connected here. SimUnit and SimPort keep their null defaults
    // and the docks arrive through SetDocks, so the visual is not ready to run when this builder
    // returns.
    auto* visual = stable->AddComponent<StableVisual>();
    visual->m_VisualStages = look;
    Engine::Transform* transform = &stable->GetTransform();
    // A waggon comes in from the right, turns in front of the stable and loads below its door, where
    // its cargo bar stays above the stable panel's upgrade button.
    visual->IdlePos = &Child(transform, "WaggonIdle", {700.0f, -40.0f, 0.0f})->GetTransform();
    // The idle and turning points share a height, and the turning and load points share an x. The
    // way in is thus 740 units straight left and then 20 straight down, in line with the waggon's
    // Left and Down views. Moving one point alone would make a leg slanted.
    visual->TurnLeftPos = &Child(transform, "WaggonTurn", {-40.0f, -40.0f, 0.0f})->GetTransform();
    visual->LoadPos = &Child(transform, "WaggonLoad", {-40.0f, -60.0f, 0.0f})->GetTransform();
    visual->SendButtonPos = &Child(transform, "SendButton", {120.0f, 140.0f, 0.0f})->GetTransform();
    visual->m_WaggonVisuals = Child(transform, "Waggons", {})->AddComponent<WaggonVisuals>();
    return stable;
}

// The load point is the group's origin and the unload point lies unloadDistance along x. The
// porters are built with their load side on the left, so the distance is expected to be positive.
// No porter is created here, only the group and its two points.
Engine::GameObject* UnitTemplates::BuildDockWorkersObject(Engine::Transform* parent,
                                                          Engine::Vector3 localPosition, float unloadDistance)
{
    Engine::GameObject* object = Child(parent, "Workers", localPosition);
    auto* group = object->AddComponent<DockVisualWorkers>();
    group->m_LoadPos = &Child(&object->GetTransform(), "Load", {})->GetTransform();
    group->m_UnloadPos =
        &Child(&object->GetTransform(), "Unload", {unloadDistance, 0.0f, 0.0f})->GetTransform();
    group->m_LoadPosOffset = {40.0f, 40.0f, 0.0f};
    group->m_UnloadPosOffset = {40.0f, 40.0f, 0.0f};
    group->m_IdlePosOffset = {40.0f, 40.0f, 0.0f};
    // Docks show their flyovers on loading, with a minus sign, whereas the farm's group shows them
    // on unloading.
    group->m_ShowFlyoversOnLoad = true;
    group->m_LoadFlyoverMinusSign = true;
    return object;
}

} // namespace Ostrel::Game
