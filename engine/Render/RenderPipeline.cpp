/*
 * Turns the loaded scenes into pixels in two phases: planning, then drawing. Render walks the
 * scenes into flat lists of nodes, clips and masks, and plans the cameras and the overlay as a
 * list of steps, each with a screen area and a hash of its content. The tile tracker compares
 * these and answers with the rectangles to draw, and DrawSteps then issues the steps in planned
 * order, cut to those rectangles. Steps hold indices into the nodes, passes, step items and bands,
 * so these must stay as they are until the steps are drawn, also by DrawWhole, which replays the
 * last plan. DrawNode serves both phases: while the context has a measure set, it yields bounds
 * and a hash for the plan.
 */
#include "engine/Render/RenderPipeline.h"

#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/ObjectWorld.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/StretchCache.h"
#include "engine/Render/SubtreeCulling.h"
#include "engine/Render/TileTrace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{

namespace
{
// The newest frame number, kept outside the pipelines so that LastFrame can answer without one.
uint64_t g_LastFrame = 0;

// The values index m_Targets directly, so they must stay within that array. Content and Eraser are
// worked on as the batch's results; Coverage and Inverse are the two factors they are combined
// with.
enum Target : size_t
{
    Content = 0,  // the masked renderers, premultiplied by their alpha (on black)
    Eraser = 1,   // 1 - their alpha (black on white)
    Coverage = 2, // the masks' coverage (white on black)
    Inverse = 3,  // 1 - coverage
};

// A rectangle of zero or negative extent counts as empty. Rounding a narrow viewport in PlanCamera
// can give a width of 0, for instance.
bool Empty(const SDL_Rect& r)
{
    return r.w <= 0 || r.h <= 0;
}

// An empty operand is ignored, so a region can grow from {0, 0, 0, 0}: joined with {50, 50, 10,
// 10} it becomes just that box, not one stretched from the screen's corner.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    if (Empty(a))
        return b;
    if (Empty(b))
        return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// The part of r within the other rectangle. Without an overlap the answer is all zeros, whatever
// SDL left in its output, so callers can test it with Empty.
SDL_Rect Clamp(const SDL_Rect& r, const SDL_Rect& within)
{
    SDL_Rect out{};
    if (!SDL_IntersectRect(&r, &within, &out))
        return SDL_Rect{0, 0, 0, 0};
    return out;
}

// How many sprite paths ParticleSprite keeps before the one entered first makes room for a new
// one.
constexpr size_t kMaxParticleSprites = 32;
} // namespace

// The trace exists only when it is enabled, so each use of m_Trace tests the pointer first.
RenderPipeline::RenderPipeline(RenderDevice& device) : m_Device(device)
{
    m_Context.m_Device = &device;
    if (TileTrace::Enabled())
        m_Trace = std::make_unique<TileTrace>();
}

// The device's SDL renderer and its stats must still be alive here: the textures belong to that
// renderer, and each release is counted in the stats.
RenderPipeline::~RenderPipeline()
{
    ReleaseTargets();
}

uint64_t RenderPipeline::LastFrame()
{
    return g_LastFrame;
}

// Takes the pointer by reference and clears it, so releasing the same slot twice destroys and
// counts its texture once.
void RenderPipeline::ReleaseTexture(SDL_Texture*& texture)
{
    if (texture == nullptr)
        return;
    SDL_DestroyTexture(texture);
    ++m_Device.m_Stats.texturesDestroyed;
    texture = nullptr;
}

// The remembered size goes with the textures, so the next EnsureTargets makes them anew.
void RenderPipeline::ReleaseMaskTargets()
{
    for (SDL_Texture*& target : m_Targets)
        ReleaseTexture(target);
    m_TargetWidth = m_TargetHeight = 0;
}

// A band is reset as a whole, key and last use included, so that PlanBackdrop cannot find an old
// key on a slot without a texture.
void RenderPipeline::ReleaseTargets()
{
    ReleaseMaskTargets();
    ReleaseTexture(m_WholeTarget);
    for (Band& band : m_Bands)
    {
        ReleaseTexture(band.texture);
        band = {};
    }
}

// Compares level by level from the outermost group inwards, so a group moves as one unit. With a
// group of order 2 holding renderers of orders 0 and 9, and a lone renderer of order 5 in the same
// layer, the first level compares 2 with 5: both grouped renderers come first, even the one of
// order 9.
bool RenderPipeline::Less(const SortKey& a, const SortKey& b)
{
    const uint32_t depth = std::max(a.depth, b.depth);
    for (uint32_t i = 0; i < depth; ++i)
    {
        const SortLevel& x = a.levels[i];
        const SortLevel& y = b.levels[i];
        if (x.layer != y.layer)
            return x.layer < y.layer;
        if (x.order != y.order)
            return x.order < y.order;
        if (x.hierarchy != y.hierarchy)
            return x.hierarchy < y.hierarchy;
    }
    // Renderers on one object share their hierarchy number, so equal layers and orders end here.
    // The slot, their place among the object's enabled renderers, keeps the result of the unstable
    // std::sort the same from frame to frame.
    return a.slot < b.slot;
}

// Plans the whole frame before anything is drawn on the screen; only the backdrops' bands are
// drawn while planning, into textures of their own. With whole set, the tile tracker is asked for
// the full screen instead of the changes.
void RenderPipeline::Render(bool whole)
{
    m_Frame = ++m_Device.m_Stats.frames;
    g_LastFrame = m_Frame;
    m_Device.m_SpriteTextures->BeginFrame(m_Frame);
    m_Device.m_SpriteTextures->SetScreenLimit(SpriteTextureCache::ScreenLimitFactor *
                                              std::max(m_Device.Width(), m_Device.Height()));
    m_Device.m_TextTextures->BeginFrame(m_Frame);
    m_Device.m_Stretches->BeginFrame(m_Frame);
    m_Device.m_Stats.itemsDrawn = 0;
    m_Device.m_Stats.itemsCulled = 0;
    m_Device.m_Stats.subtreesSkipped = 0;
    m_Device.m_Stats.maskedBatches = 0;
    m_DrawCounter = 0;
    const int32_t width = m_Device.Width();
    const int32_t height = m_Device.Height();
    m_Tiles.Begin(width, height);
    m_Steps.clear();
    m_StepItems.clear();
    m_Passes.clear();
    m_PassMasks.clear();

    SDL_Renderer* sdl = m_Device.m_Renderer;
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    // A copy: a renderer's drawing must not change the list being walked.
    const std::vector<Camera*>& enabled = Camera::AllCameras();
    m_Cameras.assign(enabled.begin(), enabled.end());
    const std::vector<Camera*>& cameras = m_Cameras;
    // The screen starts black, or at once in the first camera's background when it fills the
    // whole screen (one fill instead of two).
    m_ClearedBy = nullptr;
    // Three cases follow. Without a full-screen solid first camera the screen is filled black and
    // the cameras clear their own viewports. With one, its colour is used here and PlanCamera
    // leaves out its fill. If it also has a backdrop, and is planned before the overlay, no fill
    // is made here at all, and PlanCamera adds one when the bands give nothing.
    m_ClearWithBackdrop = false;
    Color clear = Color::Black();
    if (!cameras.empty() && cameras.front()->ClearFlags() == CameraClearFlags::SolidColor &&
        cameras.front()->ViewportRect() == Rect(0.0f, 0.0f, 1.0f, 1.0f))
    {
        m_ClearedBy = cameras.front();
        clear = m_ClearedBy->BackgroundColor();
        // Its backdrop's bands cover the screen: the camera clears it (only) when it cannot use them.
        m_ClearWithBackdrop = m_ClearedBy->BackdropLayerID().has_value() && !m_ClearedBy->DrawsOverOverlay();
    }
    // One walk serves all cameras: they select from the same nodes and masks below, so nothing may
    // change those lists until the steps are drawn.
    Collect();
    m_Camera = nullptr;
    m_Context.m_Camera = nullptr;
    m_CameraMasks.clear();
    m_Viewport = {0, 0, width, height};
    // A pass without a camera for the first fill. AddStep ties a step to the newest pass, so at
    // least one must exist before the first step is added.
    BeginPass();
    if (!m_ClearWithBackdrop)
        AddFill(m_Viewport, clear);
    // Planning order is drawing order: the ordinary cameras, then the overlay canvases, then the
    // cameras that draw over them.
    for (const Camera* camera : cameras)
    {
        if (!camera->DrawsOverOverlay())
            PlanCamera(*camera);
    }
    PlanOverlay();
    for (const Camera* camera : cameras)
    {
        if (camera->DrawsOverOverlay())
            PlanCamera(*camera);
    }

    // Finish needs the complete list of steps, so it comes after the last plan and before the
    // first draw.
    const std::vector<SDL_Rect>& rects = m_Tiles.Finish(whole);
    m_Device.m_Stats.tiles = static_cast<uint32_t>(m_Tiles.Count());
    m_Device.m_Stats.tilesDrawn = static_cast<uint32_t>(m_Tiles.Drawn());
    // Counts a frame as full by its result: one where every tile happened to change counts as well
    // as one asked for whole.
    if (m_Tiles.Drawn() == m_Tiles.Count())
        ++m_Device.m_Stats.fullFrames;
    if (m_Trace)
        m_Trace->EndFrame(m_Tiles.Drawn());
    DrawSteps(rects);
    SDL_RenderSetClipRect(sdl, nullptr);
}

// Replays the steps of the last Render into a texture and reads it back, so it must follow a
// Render, at the same size and with the bands untouched. On false the image has its new size, but
// its pixels are not those of the frame.
bool RenderPipeline::DrawWhole(PixelImage& image)
{
    SDL_Renderer* sdl = m_Device.m_Renderer;
    image.width = m_Device.Width();
    image.height = m_Device.Height();
    // A picture like the screen: its format decides how the blending rounds.
    const uint32_t format = m_Device.ScreenFormat();
    uint32_t made = 0;
    int w = 0;
    int h = 0;
    // The texture itself is asked for its format and size, so a resize or a change of format
    // replaces it. A failed query counts as a mismatch.
    if (m_WholeTarget != nullptr && (SDL_QueryTexture(m_WholeTarget, &made, nullptr, &w, &h) != 0 ||
                                     made != format || w != image.width || h != image.height))
        ReleaseTexture(m_WholeTarget);
    if (m_WholeTarget == nullptr)
    {
        m_WholeTarget = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, image.width, image.height);
        if (m_WholeTarget == nullptr)
            return false;
        ++m_Device.m_Stats.texturesCreated;
    }
    // DrawMasked switches targets in the middle of a step and returns to m_Screen. Without this
    // line a masked batch would end up on the window instead of in this picture; the null set
    // afterwards makes the window the place to return to again.
    m_Screen = m_WholeTarget;
    SDL_SetRenderTarget(sdl, m_Screen);
    // Whatever no step covers shows as transparent black.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    DrawSteps({SDL_Rect{0, 0, image.width, image.height}});
    SDL_RenderSetClipRect(sdl, nullptr);
    const bool read = RenderDevice::ReadPixels(sdl, image);
    m_Screen = nullptr;
    SDL_SetRenderTarget(sdl, nullptr);
    return read;
}

// Fills the nodes, clips and masks afresh, parents before children. One hierarchy counter runs
// through all scenes, so with equal layers and orders the objects of a later scene sort after
// those of an earlier one, and the kept scene and the particles come last.
void RenderPipeline::Collect()
{
    m_Nodes.clear();
    m_Clips.clear();
    m_Masks.clear();
    m_Hierarchy = 0;
    m_AnyOverlay = false;
    Matrix34 identity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    const auto walk = [&](const Scene* scene)
    {
        if (scene == nullptr || scene->WaitsForStart())
            return;
        // A root starts with no sort level taken and clip -1, which means no rectangular mask.
        Pending root{nullptr, identity, SortKey{}, 0, -1, Route::AnyCamera, nullptr, false};
        for (size_t i = 0; i < scene->RootCount(); ++i)
        {
            root.object = scene->RootAt(i);
            Visit(root);
        }
    };
    // What a scene loaded in this frame moved to the kept scene has not started either.
    bool anyWaits = false;
    for (int32_t i = 0; i < SceneManager::SceneCount(); ++i)
    {
        const Scene* scene = SceneManager::GetSceneAt(i);
        anyWaits = anyWaits || (scene != nullptr && scene->WaitsForStart());
        walk(scene);
    }
    if (!anyWaits)
        walk(ObjectWorld::Instance().DontDestroyOnLoadSceneIfAny());
    CollectParticles();
}

// Adds one node for a whole particle system, its bounds being the box around all its particles. A
// particle at x = 3 of size -2 has a half extent of 1 and so covers 2 to 4: the sign of the size
// does not matter.
void RenderPipeline::CollectParticles()
{
    for (const ParticleSystem* system : ParticleSystem::ActiveSystems())
    {
        if (system == nullptr || system->ParticleCount() == 0)
            continue;
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const Particle& particle : system->Particles())
        {
            const Vector3 at = system->WorldPosition(particle);
            const float half = std::fabs(particle.Size) * 0.5f;
            x0 = std::min(x0, at.x - half);
            y0 = std::min(y0, at.y - half);
            x1 = std::max(x1, at.x + half);
            y1 = std::max(y1, at.y + half);
        }
        // Systems whose box has no area are left out. The negated form also turns away the
        // infinite starting values, should no particle have moved them.
        if (!(x1 > x0 && y1 > y0))
            continue;
        // The null renderer marks a node as particles; DrawNode, CountDrawn, PlanItems and
        // PlanBackdrop all test for it. The clip of -1 means that no rectangular mask cuts effects
        // off.
        Node node{nullptr,
                  system,
                  Affine2D{},
                  system->GetGameObject().Layer(),
                  -1,
                  SortKey{},
                  {x0, y0, x1 - x0, y1 - y0},
                  Route::AnyCamera,
                  nullptr};
        // Effects sort in the default layer by their order, after the scene's renderers of that order.
        node.key.levels[0] = {SortingLayer::GetLayerValueFromID(0), system->Settings().SortingOrder,
                              m_Hierarchy++};
        node.key.depth = 1;
        m_Nodes.push_back(node);
    }
}

// Takes the next sort level for a group or canvas, keeping one free for the renderer's own, which
// Visit writes at levels[depth]. When none is left the key stays unchanged, so the group's
// renderers sort directly among those of the enclosing group. The warning is given once per
// pipeline.
void RenderPipeline::PushSortLevel(SortKey& key, uint32_t& depth, int32_t layerId, int32_t order,
                                   int32_t hierarchy)
{
    if (depth + 1 < MaxLevels)
        key.levels[depth++] = {SortingLayer::GetLayerValueFromID(layerId), order, hierarchy};
    else if (!m_WarnedDepth)
    {
        m_WarnedDepth = true;
        Debug::LogWarning("Sorting groups nested deeper than 3 levels sort with their parent group");
    }
}

// Adds one object and then, recursively, its shown children. What is inherited comes in through
// pending and is copied before it is changed, so a group or mask affects this object and its
// descendants but not its siblings. An inactive object or one being destroyed takes its whole
// subtree with it.
void RenderPipeline::Visit(const Pending& pending)
{
    const GameObject* object = pending.object;
    if (object == nullptr || !object->ActiveSelf() || object->IsDestroying())
        return;
    // Numbered before the children are visited, so a parent has a lower number than its
    // descendants and, at equal layer and order, is drawn beneath them.
    const int32_t hierarchy = m_Hierarchy++;
    const Transform& transform = object->GetTransform();

    // This object's world placement: the parent's times its own translation, rotation and scale.
    const Quaternion q = transform.LocalRotation();
    const Vector3 s = transform.LocalScale();
    const Vector3 t = transform.LocalPosition();
    // The rotation matrix of a unit quaternion; another length would distort it. A quarter turn
    // about z has z = w = 0.7071, which gives r[0][0] = 0 and r[1][0] = 1: the x axis turns onto
    // the y axis.
    const float r[3][3] = {
        {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y - q.z * q.w), 2 * (q.x * q.z + q.y * q.w)},
        {2 * (q.x * q.y + q.z * q.w), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z - q.x * q.w)},
        {2 * (q.x * q.z - q.y * q.w), 2 * (q.y * q.z + q.x * q.w), 1 - 2 * (q.x * q.x + q.y * q.y)},
    };
    // The scale multiplies columns, so it acts along the object's own axes before the rotation.
    // Multiplying rows would scale along the parent's axes instead.
    const float local[3][4] = {
        {r[0][0] * s.x, r[0][1] * s.y, r[0][2] * s.z, t.x},
        {r[1][0] * s.x, r[1][1] * s.y, r[1][2] * s.z, t.y},
        {r[2][0] * s.x, r[2][1] * s.y, r[2][2] * s.z, t.z},
    };
    Matrix34 world;
    const auto& p = pending.parent.m;
    // The product is taken in three dimensions, so turns about x or y in a parent still reach the
    // children correctly. The bottom row is implied as 0 0 0 1, hence the parent's translation is
    // added to the last column alone.
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 4; ++j)
            world.m[i][j] = p[i][0] * local[0][j] + p[i][1] * local[1][j] + p[i][2] * local[2][j] +
                            (j == 3 ? p[i][3] : 0.0f);
    }
    // Drops z and keeps, in this order, where the x axis goes, where the y axis goes, and the
    // translation.
    const Affine2D world2D{world.m[0][0], world.m[1][0], world.m[0][1],
                           world.m[1][1], world.m[0][3], world.m[1][3]};

    SortKey key = pending.key;
    uint32_t depth = pending.depth;
    int32_t clip = pending.clip;
    Route route = pending.route;
    const Camera* routeCamera = pending.camera;
    bool inCanvas = pending.inCanvas;
    // The renderers are gathered first and turned into nodes after the loop, so a group, canvas or
    // mask applies to them even when it stands behind them in the component list. The list is a
    // shared buffer that every Visit clears, so it must be used up before the children are
    // visited.
    m_Local.clear();
    SubtreeCulling* culling = nullptr;
    const size_t count = object->RenderNodeCount();
    for (size_t i = 0; i < count; ++i)
    {
        Component* any = object->RenderNodeAt(i);
        if (!any->Enabled())
            continue;
        // The cast is unchecked: the object's render nodes must all be RenderComponents.
        auto* component = static_cast<RenderComponent*>(any);
        switch (component->NodeKind())
        {
        case RenderComponent::Kind::Renderer:
            m_Local.push_back(component);
            break;
        case RenderComponent::Kind::SortingGroup:
        {
            const auto* group = static_cast<const SortingGroup*>(component);
            PushSortLevel(key, depth, group->SortingLayerID(), group->SortingOrder(), hierarchy);
            break;
        }
        case RenderComponent::Kind::Canvas:
        {
            const auto* canvas = static_cast<const CanvasNode*>(component);
            // The outermost canvas alone decides who draws its contents: any camera for a world
            // space one, its own camera if it names one, otherwise the overlay. A nested canvas
            // keeps that route and at most adds a sort level.
            if (!inCanvas)
            {
                inCanvas = true;
                routeCamera = canvas->DrawingCamera();
                if (canvas->GetRenderMode() == RenderMode::WorldSpace)
                    route = Route::AnyCamera;
                else
                    route = routeCamera != nullptr ? Route::OneCamera : Route::Overlay;
                m_AnyOverlay = m_AnyOverlay || route == Route::Overlay;
                // Overlay canvases sort among themselves by their order alone.
                PushSortLevel(key, depth, route == Route::Overlay ? 0 : canvas->SortingLayerID(),
                              canvas->SortingOrder(), hierarchy);
            }
            else if (canvas->OverrideSorting())
                PushSortLevel(key, depth, canvas->SortingLayerID(), canvas->SortingOrder(), hierarchy);
            break;
        }
        case RenderComponent::Kind::RectMask:
        {
            // Each clip is already cut by the one it inherits, so a node needs a single index for
            // a whole chain of masks: an outer mask from x = 0 to 10 and an inner one from 5 to 15
            // store 5 to 10. A turned mask clips by its bounding box.
            Rect rect = world2D.Bounds(static_cast<const RectMask*>(component)->LocalRect());
            if (clip >= 0)
                rect = Intersect(rect, m_Clips[static_cast<size_t>(clip)].world);
            m_Clips.push_back({rect});
            clip = static_cast<int32_t>(m_Clips.size() - 1);
            break;
        }
        case RenderComponent::Kind::SubtreeCulling:
            culling = static_cast<SubtreeCulling*>(component);
            break;
        case RenderComponent::Kind::SpriteMask:
        {
            auto* mask = static_cast<SpriteMask*>(component);
            Rect bounds;
            if (mask->GetLocalBounds(bounds))
                m_Masks.push_back({mask, world2D, object->Layer(), world2D.Bounds(bounds)});
            break;
        }
        }
    }
    const Vector2 origin{world.m[0][3], world.m[1][3]};
    // Decided before any node of this subtree is added. The children then take no hierarchy
    // numbers, which does no harm: only the order of the numbers counts, and that stays the same
    // for all later objects.
    if (culling != nullptr && Skips(*culling, origin))
    {
        ++m_Device.m_Stats.subtreesSkipped;
        return;
    }
    // The walk appends depth first, so everything from here to the end of the list after the
    // children's visit belongs to this subtree. Learn relies on that.
    const size_t firstNode = m_Nodes.size();
    for (size_t i = 0; i < m_Local.size(); ++i)
    {
        auto* renderer = static_cast<Renderer*>(m_Local[i]);
        Rect bounds;
        if (!renderer->GetLocalBounds(bounds))
            continue;
        Node node{renderer, nullptr,    world2D, object->Layer(), clip, key, world2D.Bounds(bounds),
                  route,    routeCamera};
        // The renderer's own level goes behind those of its groups. PushSortLevel never lets depth
        // go beyond the last index, so this write stays within the array.
        node.key.levels[depth] = {SortingLayer::GetLayerValueFromID(renderer->SortingLayerID()),
                                  renderer->SortingOrder(), hierarchy};
        node.key.depth = depth + 1;
        node.key.slot = static_cast<uint32_t>(i);
        m_Nodes.push_back(node);
    }
    // The children next, depth first in their order (one placement for them all); the hidden ones
    // are not even looked at (a pool of hidden ones is common).
    const std::vector<const GameObject*>& children = object->ShownChildren();
    if (!children.empty())
    {
        // One record serves all siblings, as Visit does not write to it; only the object is
        // exchanged.
        Pending child{nullptr, world, key, depth, clip, route, routeCamera, inCanvas};
        // The next sibling is fetched while this one's subtree is walked.
        children.front()->Prefetch();
        for (size_t k = 0; k < children.size(); ++k)
        {
            if (k + 1 < children.size())
                children[k + 1]->Prefetch();
            child.object = children[k];
            Visit(child);
        }
    }
    if (culling != nullptr)
        Learn(*culling, firstNode, origin);
}

// A subtree may be skipped only if its learned bounds lie outside every camera's widened view. The
// margin comes from the view's height and is used on both axes. Layers and viewports are not
// looked at, so a camera that would not show the subtree can still keep it from being skipped,
// which costs time but loses nothing.
bool RenderPipeline::Skips(const SubtreeCulling& culling, Vector2 origin) const
{
    if (!culling.Decides(m_Frame, origin) || m_Cameras.empty())
        return false;
    const Rect bounds = culling.LearnedBounds();
    for (const Camera* camera : m_Cameras)
    {
        const Rect view = camera->WorldRect();
        const float margin = view.height * SubtreeCulling::MarginViews;
        if (Overlaps(bounds, {view.x - margin, view.y - margin, view.width + 2.0f * margin,
                              view.height + 2.0f * margin}))
            return false;
    }
    return true;
}

// Joins the bounds of the nodes the subtree has just added. A single node bound for one camera or
// the overlay makes inWorld false: overlay placements, for one, are in screen pixels and cannot be
// compared with a camera's view of the world.
void RenderPipeline::Learn(SubtreeCulling& culling, size_t firstNode, Vector2 origin) const
{
    // Nothing drawn: nothing to learn from (whatever appears next must be drawn at once).
    if (firstNode == m_Nodes.size())
    {
        culling.Learn({}, false, m_Frame, origin);
        return;
    }
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool inWorld = true;
    for (size_t i = firstNode; i < m_Nodes.size(); ++i)
    {
        const Node& node = m_Nodes[i];
        inWorld = inWorld && node.route == Route::AnyCamera;
        x0 = std::min(x0, node.bounds.x);
        y0 = std::min(y0, node.bounds.y);
        x1 = std::max(x1, node.bounds.XMax());
        y1 = std::max(y1, node.bounds.YMax());
    }
    culling.Learn({x0, y0, x1 - x0, y1 - y0}, inWorld, m_Frame, origin);
}

// Compares rectangles in pairs, so a node can pass although its part within the clip lies out of
// view. MeasureNode later works out the exact pixels; this test just drops the bulk cheaply.
bool RenderPipeline::Visible(const Node& node, Rect view) const
{
    if (!Overlaps(node.bounds, view))
        return false;
    if (node.clip < 0)
        return true;
    // Clipped away: outside its masks (the rows of a scroll list out of its viewport).
    const Rect& clip = m_Clips[static_cast<size_t>(node.clip)].world;
    return Overlaps(clip, view) && Overlaps(node.bounds, clip);
}

// Rounds the edges, not the size, so that neighbours sharing a world edge also share a pixel edge:
// 10.4 to 20.6 becomes 10 to 21, and whatever starts at 20.6 starts at 21. The corners are ordered
// by min and max because the mapping turns y over.
SDL_Rect RenderPipeline::ToScreen(Rect world) const
{
    const Affine2D& toPixels = m_Context.m_WorldToPixels;
    const Vector2 a = toPixels.Apply({world.x, world.y});
    const Vector2 b = toPixels.Apply({world.XMax(), world.YMax()});
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) + 0.5f));
    const int x1 = static_cast<int>(std::floor(std::max(a.x, b.x) + 0.5f));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) + 0.5f));
    const int y1 = static_cast<int>(std::floor(std::max(a.y, b.y) + 0.5f));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Gives the pixels a node may touch: limit itself for clip -1, otherwise its mask's rectangle cut
// to limit. False means that none remain and the node must not be drawn.
bool RenderPipeline::ClipRect(int32_t clip, const SDL_Rect& limit, SDL_Rect& rect) const
{
    rect = limit;
    if (clip >= 0)
        rect = Clamp(ToScreen(m_Clips[static_cast<size_t>(clip)].world), limit);
    return !Empty(rect);
}

// Sets SDL's clip unless the same clip and limit were set last. Real indices start at -1, so -2 in
// m_CurrentClip means unknown: code that sets SDL's clip or changes the target by other means must
// store -2, or a later call would trust a clip that no longer holds.
bool RenderPipeline::SetClip(int32_t clip, const SDL_Rect* within)
{
    const SDL_Rect limit = within ? *within : m_Viewport;
    if (clip == m_CurrentClip && SDL_RectEquals(&limit, &m_CurrentClipWithin))
        return m_CurrentClipOpen;
    m_CurrentClip = clip;
    m_CurrentClipWithin = limit;
    SDL_Rect rect;
    // An empty clip rectangle would switch clipping off: nothing is drawn instead.
    m_CurrentClipOpen = ClipRect(clip, limit, rect);
    if (m_CurrentClipOpen)
        SDL_RenderSetClipRect(m_Device.m_Renderer, &rect);
    return m_CurrentClipOpen;
}

// Saves the current camera, mapping, viewport and masks, since the next camera's plan overwrites
// them before anything is drawn. All four must therefore be set before the call. The masks go into
// one shared list, of which the pass keeps its start and count.
void RenderPipeline::BeginPass()
{
    m_Passes.push_back({m_Camera, m_Context.m_WorldToPixels, m_Viewport,
                        static_cast<uint32_t>(m_PassMasks.size()),
                        static_cast<uint32_t>(m_CameraMasks.size())});
    m_PassMasks.insert(m_PassMasks.end(), m_CameraMasks.begin(), m_CameraMasks.end());
}

void RenderPipeline::PlanCamera(const Camera& camera)
{
    m_Camera = &camera;
    m_Context.m_Camera = &camera;
    const Rect pixels = camera.PixelRect();
    const float screenHeight = static_cast<float>(m_Device.Height());
    const Rect view = camera.WorldRect();
    // Pixels per world unit on each axis. A view without extent gives 0 rather than a division by
    // zero, and PlanBackdrop then declines to make bands.
    const float sx = view.width > 0.0f ? pixels.width / view.width : 0.0f;
    const float sy = view.height > 0.0f ? pixels.height / view.height : 0.0f;
    // World to screen pixels, y down.
    m_Context.m_WorldToPixels = {
        sx, 0.0f, 0.0f, -sy, pixels.x - view.x * sx, screenHeight - pixels.y + view.y * sy};
    // Both edges are rounded and the size is their difference, so cameras side by side meet
    // without a gap or an overlap: with a shared edge at 400.5, both use 401.
    const int vx = static_cast<int>(std::lround(pixels.x));
    const int vy = static_cast<int>(std::lround(screenHeight - pixels.YMax()));
    m_Viewport = {vx, vy, static_cast<int>(std::lround(pixels.XMax())) - vx,
                  static_cast<int>(std::lround(screenHeight - pixels.y)) - vy};
    if (Empty(m_Viewport))
        return;

    m_Items.clear();
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        const Node& node = m_Nodes[i];
        const bool routed =
            node.route == Route::AnyCamera || (node.route == Route::OneCamera && node.camera == &camera);
        const bool seen = routed && camera.SeesLayer(node.objectLayer) && Visible(node, view);
        // The culled count is per camera: a node that two cameras do not see, or are not meant to
        // draw, counts twice.
        if (seen)
            m_Items.push_back(static_cast<uint32_t>(i));
        else
            ++m_Device.m_Stats.itemsCulled;
    }
    m_CameraMasks.clear();
    for (size_t i = 0; i < m_Masks.size(); ++i)
    {
        if (camera.SeesLayer(m_Masks[i].objectLayer) && Overlaps(m_Masks[i].bounds, view))
            m_CameraMasks.push_back(static_cast<uint32_t>(i));
    }
    BeginPass();

    const bool backdrop = camera.ClearFlags() == CameraClearFlags::SolidColor && camera.BackdropLayerID();
    if (camera.ClearFlags() == CameraClearFlags::SolidColor && &camera != m_ClearedBy && !backdrop)
        AddFill(m_Viewport, camera.BackgroundColor());
    SortItems();
    size_t first = 0;
    if (backdrop)
    {
        // The result says how many leading items the bands already show, and PlanItems goes on
        // behind them. It can be 0 after some bands were planned; a fill added here then covers
        // those, and the items are drawn one by one.
        first = PlanBackdrop(camera, view, sx, sy);
        // Without its bands the camera clears its viewport as usual.
        if (first == 0 && (&camera != m_ClearedBy || m_ClearWithBackdrop))
            AddFill(m_Viewport, camera.BackgroundColor());
    }
    PlanItems(first);
}

// The key uses the colour's bytes, as DrawStep does, so a change too small to alter a byte does
// not redraw the area. The leading letter keeps the keys of the different kinds of step apart.
void RenderPipeline::AddFill(const SDL_Rect& rect, Color color)
{
    Step step{StepKind::Fill, SpriteMaskInteraction::None, 0, 0, 0, 0, rect, rect, color};
    ContentHash key;
    key.Add('F')
        .Add(rect)
        .Add(Color::ToByte(color.r))
        .Add(Color::ToByte(color.g))
        .Add(Color::ToByte(color.b));
    // Filled unblended: whatever was under it no longer shows.
    AddStep(step, key.Add(Color::ToByte(color.a)).Value(),
            PixelCover({rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}));
}

// Hands the step to the tile tracker and to the drawing list together, so both see the same order.
// An area without pixels is dropped, and hides names the pixels where nothing beneath the step
// shows.
void RenderPipeline::AddStep(const Step& step, uint64_t key, const PixelCover& hides)
{
    if (Empty(step.area))
        return;
    Step added = step;
    added.pass = static_cast<uint32_t>(m_Passes.size() - 1);
    m_Tiles.Add(added.area, key, hides);
    m_Steps.push_back(added);
}

// Keeps the camera's backdrop in textures as high as the viewport, so that a view moving up or
// down mostly copies them and draws a band only when a new one comes in. The left edge is part of
// a band's key, so a sideways move draws them anew. Returns how many leading entries of m_Items
// the bands replace; 0 means to draw as usual. Needs m_Items sorted.
size_t RenderPipeline::PlanBackdrop(const Camera& camera, Rect view, float sx, float sy)
{
    const int32_t layer = SortingLayer::GetLayerValueFromID(*camera.BackdropLayerID());
    const auto onLayer = [&](uint32_t index) { return m_Nodes[index].key.levels[0].layer == layer; };
    // The backdrop: the camera's nodes on its layer, seen now or not, in drawing order.
    m_Backdrop.clear();
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        const Node& node = m_Nodes[i];
        const bool routed =
            node.route == Route::AnyCamera || (node.route == Route::OneCamera && node.camera == &camera);
        if (!routed || !camera.SeesLayer(node.objectLayer) || !onLayer(static_cast<uint32_t>(i)))
            continue;
        // Only plain pictures can be kept.
        if (node.renderer == nullptr || node.clip >= 0 ||
            node.renderer->MaskInteraction() != SpriteMaskInteraction::None ||
            node.renderer->ContentKey() == 0)
            return 0;
        m_Backdrop.push_back(static_cast<uint32_t>(i));
    }
    // It must sort behind everything else seen.
    size_t seen = 0;
    while (seen < m_Items.size() && onLayer(m_Items[seen]))
        ++seen;
    if (m_Backdrop.empty() || sx <= 0.0f || sy <= 0.0f)
        return 0;
    std::sort(m_Backdrop.begin(), m_Backdrop.end(),
              [this](uint32_t a, uint32_t b) { return Less(m_Nodes[a].key, m_Nodes[b].key); });
    // The backdrop also holds nodes out of view, which may sort later than those seen. So its very
    // last node is compared with the first other item, or a band could show something beneath that
    // belongs above.
    if (seen < m_Items.size() && !Less(m_Nodes[m_Backdrop.back()].key, m_Nodes[m_Items[seen]].key))
        return 0;

    SDL_Renderer* sdl = m_Device.m_Renderer;
    const int32_t width = m_Viewport.w;
    const int32_t height = m_Viewport.h;
    // Bands of the viewport's height in the world, their edges on whole pixels of this scale.
    const float bandHeight = static_cast<float>(height) / sy;
    // With 600 pixels at 50 per unit a band is 12 units high. A view from -6 to 6 needs bands -1
    // and 0. One from 0 to 12 needs band 0 alone: taking off half a pixel stops the upper edge
    // from asking for band 1, of which no pixel would show.
    const int64_t firstBand = static_cast<int64_t>(std::floor(view.y / bandHeight));
    const int64_t lastBand = static_cast<int64_t>(std::floor((view.YMax() - 0.5f / sy) / bandHeight));
    if (lastBand - firstBand + 1 > static_cast<int64_t>(BandCount) - 1)
        return 0;
    const Color background = camera.BackgroundColor();
    const Affine2D screen = m_Context.m_WorldToPixels;
    // Bands in the screen's own format (the window's may lack alpha): an unblended copy of the same
    // format is a plain copy of the rows, any other converts every pixel.
    const uint32_t format = m_Device.ScreenFormat();
    for (int64_t index = firstBand; index <= lastBand; ++index)
    {
        const float top = static_cast<float>(index + 1) * bandHeight;
        const Rect area{view.x, top - bandHeight, view.width, bandHeight};
        // The key must cover all that the band's pixels depend on: place, scale, size, background,
        // and the placement and content of each renderer touching it. A new influence on the
        // picture has to be added here, or an outdated band would go on being shown.
        ContentHash hash;
        hash.Add(index).Add(sx).Add(sy).Add(view.x).Add(width).Add(height).Add(background);
        for (const uint32_t i : m_Backdrop)
        {
            const Node& node = m_Nodes[i];
            if (!Overlaps(node.bounds, area))
                continue;
            hash.Add(node.renderer).Add(node.world).Add(node.bounds).Add(node.renderer->ContentKey());
        }
        const uint64_t key = hash.Value();
        Band* band = nullptr;
        for (Band& candidate : m_Bands)
        {
            if (candidate.texture != nullptr && candidate.key == key && candidate.width == width &&
                candidate.height == height && candidate.format == format)
                band = &candidate;
        }
        if (band == nullptr)
        {
            // The least recently used band (not one of this frame's) is drawn anew.
            for (Band& candidate : m_Bands)
            {
                // A band used in this frame is already named by a planned step, which is drawn
                // later. Drawing another picture into it now would change what that step shows.
                if (candidate.lastUse != m_Frame && (band == nullptr || candidate.lastUse < band->lastUse))
                    band = &candidate;
            }
            if (band == nullptr)
                return 0;
            if (band->texture == nullptr || band->width != width || band->height != height ||
                band->format != format)
            {
                if (band->texture != nullptr)
                {
                    SDL_DestroyTexture(band->texture);
                    ++m_Device.m_Stats.texturesDestroyed;
                }
                *band = {};
                band->texture = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, width, height);
                if (band->texture == nullptr)
                    return 0;
                ++m_Device.m_Stats.texturesCreated;
                band->width = width;
                band->height = height;
                band->format = format;
            }
            SDL_SetRenderTarget(sdl, band->texture);
            SDL_RenderSetClipRect(sdl, nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, Color::ToByte(background.r), Color::ToByte(background.g),
                                   Color::ToByte(background.b), 255);
            SDL_RenderClear(sdl);
            // The recorder is put aside while the band is filled, so that it receives the copy
            // onto the screen and not the drawing inside the band.
            std::vector<RecordedDraw>* recorder = m_Device.m_Recorder;
            m_Device.m_Recorder = nullptr;
            // Maps the view's left edge and the band's top to pixel (0, 0) of the texture, at the
            // same scale as the screen.
            m_Context.m_WorldToPixels = {sx, 0.0f, 0.0f, -sy, -view.x * sx, top * sy};
            for (const uint32_t i : m_Backdrop)
            {
                const Node& node = m_Nodes[i];
                if (!Overlaps(node.bounds, area))
                    continue;
                m_Context.m_World = node.world;
                m_Context.m_ToPixels = m_Context.m_WorldToPixels * node.world;
                node.renderer->Draw(m_Context);
            }
            m_Device.m_Recorder = recorder;
            // The items after the backdrop are measured with this mapping, so the camera's own
            // must be back in place.
            m_Context.m_WorldToPixels = screen;
            SDL_SetRenderTarget(sdl, nullptr);
            band->key = key;
            ++m_Device.m_Stats.backdropBandsDrawn;
        }
        band->lastUse = m_Frame;
        // The band's top row lies where the world's band top falls on the screen.
        const SDL_Rect dst{m_Viewport.x, static_cast<int>(std::floor(screen.ty - top * sy + 0.5f)), width,
                           height};
        // The area is what shows within the viewport, while dst keeps the full band so that the
        // copy is never stretched. In the example of a translation of 300 and a scale of 50, band
        // 0 has its top at 12 and starts at row 300 - 600 = -300; band -1 starts at row 300, right
        // below it.
        Step step{StepKind::Band,
                  SpriteMaskInteraction::None,
                  static_cast<uint8_t>(band - m_Bands.data()),
                  0,
                  0,
                  0,
                  Clamp(dst, m_Viewport),
                  dst,
                  {}};
        // Copied unblended: whatever was under it no longer shows.
        const SDL_Rect& shown = step.area;
        // The position is part of the key: a scrolled band changes the screen though its own
        // picture is the same.
        AddStep(step, ContentHash().Add('B').Add(key).Add(dst).Value(),
                PixelCover({shown.x, shown.y, shown.x + shown.w, shown.y + shown.h}));
    }
    // The backdrop's renderers seen now count as drawn, in their places.
    for (size_t k = 0; k < seen; ++k)
        CountDrawn(m_Nodes[m_Items[k]]);
    return seen;
}

// Plans the canvases without a camera. Their world units are screen pixels with the origin at the
// bottom left, so y = 0 maps to the screen's height and y = height to row 0. Objects' layers play
// no part here.
void RenderPipeline::PlanOverlay()
{
    if (!m_AnyOverlay)
        return;
    const int32_t width = m_Device.Width();
    const int32_t height = m_Device.Height();
    m_Camera = nullptr;
    m_Context.m_Camera = nullptr;
    m_Context.m_WorldToPixels = {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(height)};
    m_Viewport = {0, 0, width, height};
    const Rect view{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    m_Items.clear();
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        const Node& node = m_Nodes[i];
        if (node.route != Route::Overlay)
            continue;
        if (Visible(node, view))
            m_Items.push_back(static_cast<uint32_t>(i));
        else
            ++m_Device.m_Stats.itemsCulled;
    }
    // Must be empty before BeginPass copies it. AddMasked then drops renderers that show inside
    // masks and draws those that show outside them as usual.
    m_CameraMasks.clear(); // sprite masks belong to cameras
    BeginPass();
    SortItems();
    PlanItems();
}

void RenderPipeline::SortItems()
{
    std::sort(m_Items.begin(), m_Items.end(),
              [this](uint32_t a, uint32_t b) { return Less(m_Nodes[a].key, m_Nodes[b].key); });
}

// Joins only neighbours in drawing order that treat masks alike, so the order is kept. The
// sequence none, inside, inside, none, inside becomes an item, a batch of two, an item and a batch
// of one.
void RenderPipeline::PlanItems(size_t first)
{
    const auto interactionOf = [this](uint32_t item)
    {
        const Renderer* renderer = m_Nodes[item].renderer;
        return renderer != nullptr ? renderer->MaskInteraction() : SpriteMaskInteraction::None;
    };
    for (size_t k = first; k < m_Items.size();)
    {
        const SpriteMaskInteraction interaction = interactionOf(m_Items[k]);
        if (interaction == SpriteMaskInteraction::None)
        {
            AddItem(m_Items[k]);
            ++k;
            continue;
        }
        size_t end = k + 1;
        while (end < m_Items.size() && interactionOf(m_Items[end]) == interaction)
            ++end;
        AddMasked(k, end, interaction);
        k = end;
    }
}

// Runs the node's real drawing code in measuring mode and adds its key, pixels and cover to
// measure, all cut to its clip. False means that the clip leaves no room and the node does not
// count as drawn. True with an empty measure means that it ran but touched no pixel.
bool RenderPipeline::MeasureNode(const Node& node, const SDL_Rect& limit, DrawMeasure& measure)
{
    SDL_Rect clip;
    if (!ClipRect(node.clip, limit, clip))
        return false;
    measure.key.Add(clip);
    DrawMeasure drawn;
    m_Context.m_Measure = &drawn;
    DrawNode(node);
    // Must be cleared before anything is really drawn, as the context would otherwise go on
    // measuring.
    m_Context.m_Measure = nullptr;
    if (drawn.Empty())
        return true;
    const SDL_Rect area = Clamp({drawn.x0, drawn.y0, drawn.x1 - drawn.x0, drawn.y1 - drawn.y0}, clip);
    if (Empty(area))
        return true;
    measure.key.Add(drawn.key.Value());
    measure.Cover(area.x, area.y, area.x + area.w, area.y + area.h);
    const PixelCover hidden = drawn.hides.Within({clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
    for (size_t i = 0; i < hidden.count; ++i)
        measure.Hide(hidden.boxes[i]);
    return true;
}

// Records the drawing order, starting at 0 and running on through all cameras; a renderer seen by
// several keeps its last place. This happens while planning, so a renderer counts as drawn even if
// none of its tiles are redrawn.
void RenderPipeline::CountDrawn(const Node& node)
{
    ++m_DrawCounter;
    ++m_Device.m_Stats.itemsDrawn;
    if (node.renderer == nullptr)
        return;
    node.renderer->m_LastDrawOrder = m_DrawCounter - 1;
    node.renderer->m_LastDrawFrame = m_Frame;
}

void RenderPipeline::AddItem(uint32_t index)
{
    const Node& node = m_Nodes[index];
    DrawMeasure measure;
    if (!MeasureNode(node, m_Viewport, measure))
        return;
    CountDrawn(node);
    if (measure.Empty())
        return;
    // Stores the index of the node itself, not its place in m_Items, because the next camera fills
    // that list anew.
    Step step{StepKind::Item, SpriteMaskInteraction::None, 0, 0, index, index + 1, {}, {}, {}};
    step.area = {measure.x0, measure.y0, measure.x1 - measure.x0, measure.y1 - measure.y0};
    AddStep(step, measure.key.Value(), measure.hides);
    if (m_Trace)
        m_Trace->Item(node.renderer, step.area, measure.key.Value());
}

// Plans a run of masked renderers as one step. Without masks in view, those that show inside a
// mask have nowhere to appear and are dropped.
void RenderPipeline::AddMasked(size_t first, size_t last, SpriteMaskInteraction interaction)
{
    const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
    if (m_CameraMasks.empty())
    {
        if (!inside) // outside no mask: drawn as usual
        {
            for (size_t k = first; k < last; ++k)
                AddItem(m_Items[k]);
        }
        return;
    }
    SDL_Rect region{0, 0, 0, 0};
    // Inside masks nothing can show beyond the masks' bounds, so these limit the work. Outside
    // them the renderers' own bounds do, as the masks can only take away from those.
    if (inside)
    {
        for (const uint32_t index : m_CameraMasks)
            region = Union(region, ToScreen(m_Masks[index].bounds));
    }
    else
    {
        for (size_t k = first; k < last; ++k)
            region = Union(region, ToScreen(m_Nodes[m_Items[k]].bounds));
    }
    region = Clamp(region, m_Viewport);
    if (Empty(region))
        return;
    ++m_Device.m_Stats.maskedBatches;
    // The batch's key: its region, its masks' drawing and its renderers'.
    DrawMeasure measure;
    measure.key.Add('M').Add(interaction).Add(region);
    m_Context.m_Measure = &measure;
    // Drawing the masks into the measure makes a moved or altered mask change the batch's key,
    // even when no renderer in it changed. One pass is enough, since the black one covers the same
    // shapes.
    DrawMasks(false);
    m_Context.m_Measure = nullptr;
    // For a masked step first and last are places in m_StepItems. That list outlives the camera's
    // own, and renderers whose clip leaves nothing are not entered, so the end is known only after
    // the loop.
    Step step{StepKind::Masked, interaction, 0, 0, static_cast<uint32_t>(m_StepItems.size()), 0,
              region,           {},          {}};
    for (size_t k = first; k < last; ++k)
    {
        const Node& node = m_Nodes[m_Items[k]];
        DrawMeasure item;
        if (!MeasureNode(node, region, item))
            continue;
        CountDrawn(node);
        measure.key.Add(item.key.Value());
        if (m_Trace)
            m_Trace->Item(node.renderer, region, item.key.Value());
        m_StepItems.push_back(m_Items[k]);
    }
    step.last = static_cast<uint32_t>(m_StepItems.size());
    // No cover is passed, as the batch is blended and may let through what lies beneath.
    if (step.last > step.first)
        AddStep(step, measure.key.Value());
}

// Goes through the steps outside and the rectangles inside, so each pixel gets its layers in
// planned order. The rectangles must not overlap: a blended step would land twice on the shared
// pixels.
void RenderPipeline::DrawSteps(const std::vector<SDL_Rect>& rects)
{
    if (rects.empty())
        return;
    uint32_t pass = UINT32_MAX;
    for (const Step& step : m_Steps)
    {
        if (step.pass != pass)
        {
            pass = step.pass;
            UsePass(pass);
        }
        for (const SDL_Rect& rect : rects)
        {
            SDL_Rect limit;
            if (SDL_IntersectRect(&step.area, &rect, &limit))
                DrawStep(step, limit);
        }
    }
}

// Restores what BeginPass saved. The remembered clip is marked unknown, because planning and
// earlier passes have changed SDL's clip since.
void RenderPipeline::UsePass(uint32_t index)
{
    const Pass& pass = m_Passes[index];
    m_Camera = pass.camera;
    m_Context.m_Camera = pass.camera;
    m_Context.m_WorldToPixels = pass.worldToPixels;
    m_Viewport = pass.viewport;
    m_CameraMasks.assign(m_PassMasks.begin() + pass.firstMask,
                         m_PassMasks.begin() + pass.firstMask + pass.maskCount);
    m_CurrentClip = -2;
}

void RenderPipeline::DrawStep(const Step& step, const SDL_Rect& limit)
{
    SDL_Renderer* sdl = m_Device.m_Renderer;
    switch (step.kind)
    {
    case StepKind::Fill:
    {
        const Color c = step.color;
        SDL_RenderSetClipRect(sdl, &limit);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                               Color::ToByte(c.a));
        SDL_RenderFillRect(sdl, &limit);
        m_Context.Record(nullptr, {}, limit, c, true);
        m_CurrentClip = -2;
        break;
    }
    case StepKind::Band:
    {
        SDL_Texture* texture = m_Bands[step.band].texture;
        SDL_RenderSetClipRect(sdl, &limit);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // The whole band goes to its full place and the clip cuts it down to limit. This keeps the
        // copy one to one, without working out a source rectangle.
        SDL_RenderCopy(sdl, texture, nullptr, &step.rect);
        m_Context.Record(texture, {0, 0, step.rect.w, step.rect.h}, step.rect, Color::White());
        m_CurrentClip = -2;
        break;
    }
    case StepKind::Item:
    {
        const Node& node = m_Nodes[step.first];
        if (SetClip(node.clip, &limit))
            DrawNode(node);
        break;
    }
    case StepKind::Masked:
        DrawMasked(step, limit);
        break;
    }
}

// Sets the node's placement in the context before drawing, for measuring and real drawing alike.
// Both must take this way, or the key would not describe what is drawn.
void RenderPipeline::DrawNode(const Node& node)
{
    m_Context.m_World = node.world;
    m_Context.m_ToPixels = m_Context.m_WorldToPixels * node.world;
    if (node.renderer == nullptr)
        DrawParticles(*node.particles);
    else
        node.renderer->Draw(m_Context);
}

// Looks the path up among the few kept and loads it on first use. The pointer should not be held
// beyond the current drawing, as a later path may push its sprite out.
const Sprite* RenderPipeline::ParticleSprite(const std::string& path)
{
    if (path.empty())
        return nullptr;
    for (const auto& [name, sprite] : m_ParticleSprites)
    {
        if (name == path)
            return sprite.get();
    }
    // Drops the entry made first, not the one unused for longest.
    if (m_ParticleSprites.size() >= kMaxParticleSprites)
        m_ParticleSprites.erase(m_ParticleSprites.begin());
    // A path that does not load is kept too (as none), so it is not tried again every frame.
    m_ParticleSprites.emplace_back(path, Sprite::Load(path));
    return m_ParticleSprites.back().second.get();
}

void RenderPipeline::DrawParticles(const ParticleSystem& system)
{
    const Sprite* sprite = ParticleSprite(system.Settings().Sprite);
    const Palette* palette = sprite != nullptr && sprite->IsRecolourable() && sprite->DefaultPalette()
                                 ? &*sprite->DefaultPalette()
                                 : nullptr;
    for (const Particle& particle : system.Particles())
    {
        const Vector3 at = system.WorldPosition(particle);
        const float size = std::fabs(particle.Size);
        // Particles without size or fully transparent leave no mark, so they are skipped before
        // any drawing.
        if (size <= 0.0f || particle.Tint.a <= 0.0f)
            continue;
        if (sprite == nullptr)
        {
            // Without a sprite a particle is a soft round dot.
            m_Context.FillEllipse({at.x - size * 0.5f, at.y - size * 0.5f, size, size}, particle.Tint);
            continue;
        }
        // Rotation is in degrees, counterclockwise with y up: at 90, c = 0 and s = 1, so the
        // middle of the right edge lands straight above the centre. The rectangle is centred on
        // zero, so the particle turns about its own position.
        const float radians = particle.Rotation * (std::numbers::pi_v<float> / 180.0f);
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        m_Context.DrawSprite(*sprite, palette, {-size * 0.5f, -size * 0.5f, size, size}, particle.Tint, false,
                             false, Affine2D{c, s, -s, c, at.x, at.y});
    }
}

// The targets are as large as the screen, so one rectangle names the same pixels in all of them.
// Testing the first is enough, because a failure releases them all. After one, the next masked
// step tries again.
bool RenderPipeline::EnsureTargets()
{
    const int32_t width = m_Device.Width();
    const int32_t height = m_Device.Height();
    if (m_Targets[0] != nullptr && width == m_TargetWidth && height == m_TargetHeight)
        return true;
    ReleaseMaskTargets();
    for (SDL_Texture*& target : m_Targets)
    {
        target = SDL_CreateTexture(m_Device.m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        if (target == nullptr)
        {
            Debug::LogError(std::string("Sprite masks cannot be drawn: ") + SDL_GetError());
            ReleaseMaskTargets();
            return false;
        }
        ++m_Device.m_Stats.texturesCreated;
    }
    m_TargetWidth = width;
    m_TargetHeight = height;
    return true;
}

// Fills part of the current render target with an opaque grey and leaves SDL's clip on it.
// DrawMasks draws under that clip right afterwards; SetClip does not know of it.
void RenderPipeline::FillScreenRect(const SDL_Rect& rect, uint8_t value)
{
    SDL_Renderer* sdl = m_Device.m_Renderer;
    SDL_RenderSetClipRect(sdl, &rect);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, value, value, value, 255);
    SDL_RenderFillRect(sdl, &rect);
}

// Copies between targets of equal size, pixel onto the same pixel. The modulations are reset
// because a tint would falsify the factors being multiplied.
void RenderPipeline::Composite(SDL_Texture* source, SDL_BlendMode mode, const SDL_Rect& rect)
{
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(m_Device.m_Renderer, source, &rect, &rect);
}

// Draws all masks of the current pass, white, or black when asked for the inverse. AddMasked also
// runs it in measuring mode, so whatever changes the masks' look here reaches the batch's key too.
void RenderPipeline::DrawMasks(bool blackOnWhite)
{
    m_Context.m_Silhouette = blackOnWhite;
    for (const uint32_t index : m_CameraMasks)
    {
        const Mask& mask = m_Masks[index];
        Rect local;
        if (!mask.mask->GetLocalBounds(local))
            continue;
        m_Context.m_World = mask.world;
        m_Context.m_ToPixels = m_Context.m_WorldToPixels * mask.world;
        const Affine2D& toPixels = m_Context.m_ToPixels;
        // The size in pixels along the mask's own axes, whatever its turn: an x axis mapped to
        // (30, 40) is 50 pixels per unit, so a mask 2 units wide asks for a raster 100 pixels
        // wide.
        const Vector2 size{std::hypot(toPixels.a, toPixels.b) * local.width,
                           std::hypot(toPixels.c, toPixels.d) * local.height};
        const uint8_t flags =
            SpriteTextureCache::WhiteSilhouette | m_Context.MirrorFlags(toPixels, false, false);
        if (const RasterTexture* raster =
                m_Device.m_SpriteTextures->Get(*mask.mask->GetSprite(), nullptr, flags, size.x, size.y))
            m_Context.DrawRaster(*raster, toPixels, local, Color::White(), true);
    }
    m_Context.m_Silhouette = false;
}

// The masked renderers are drawn apart, then laid over the screen through the masks' coverage m
// (for VisibleOutsideMask, 1 - m) with the blend modes every SDL renderer has:
//   content C = the renderers on black (their colour times alpha a), then C *= m;
//   eraser  E = the renderers in black on white (1 - a), then E = E * m + (1 - m) = 1 - a m;
//   screen  S = S * E + C,
// which is the renderers blended over the screen with their alpha scaled by the coverage.
void RenderPipeline::DrawMasked(const Step& step, const SDL_Rect& limit)
{
    SDL_Renderer* sdl = m_Device.m_Renderer;
    const bool inside = step.interaction == SpriteMaskInteraction::VisibleInsideMask;
    SDL_Rect region{};
    // The targets are made only when there is something to draw. If they cannot be made the batch
    // is left out.
    if (!SDL_IntersectRect(&step.area, &limit, &region) || !EnsureTargets())
        return;
    const auto drawRange = [&](bool silhouette)
    {
        m_Context.m_Silhouette = silhouette;
        for (uint32_t k = step.first; k < step.last; ++k)
        {
            // The fills and copies around this loop set SDL's clip themselves, so the remembered
            // one cannot be trusted.
            m_CurrentClip = -2;
            const Node& node = m_Nodes[m_StepItems[k]];
            if (SetClip(node.clip, &region))
                DrawNode(node);
        }
        m_Context.m_Silhouette = false;
    };
    SDL_Texture* content = m_Targets[Content];
    SDL_Texture* eraser = m_Targets[Eraser];
    // For renderers outside the masks the two factors change places, and the rest of the method is
    // the same for both cases.
    SDL_Texture* coverage = m_Targets[inside ? Coverage : Inverse];
    SDL_Texture* inverse = m_Targets[inside ? Inverse : Coverage];

    SDL_SetRenderTarget(sdl, m_Targets[Coverage]);
    FillScreenRect(region, 0);
    DrawMasks(false);
    SDL_SetRenderTarget(sdl, m_Targets[Inverse]);
    FillScreenRect(region, 255);
    DrawMasks(true);

    SDL_SetRenderTarget(sdl, content);
    FillScreenRect(region, 0);
    drawRange(false);
    // The last renderer may have left a narrower clip, under which part of the region would miss
    // its multiplication.
    SDL_RenderSetClipRect(sdl, &region);
    Composite(coverage, SDL_BLENDMODE_MOD, region);

    // Where no renderer reaches, the eraser stays white: 1 * m + (1 - m) = 1. The screen keeps its
    // pixels there, whatever the coverage.
    SDL_SetRenderTarget(sdl, eraser);
    FillScreenRect(region, 255);
    drawRange(true);
    SDL_RenderSetClipRect(sdl, &region);
    Composite(coverage, SDL_BLENDMODE_MOD, region);
    Composite(inverse, SDL_BLENDMODE_ADD, region);

    // The eraser must come before the content, or it would darken the content as well. An opaque
    // renderer of value 200 at coverage 0.5 gives content 100 and eraser 0.5; over a screen value
    // of 100 that makes 100 * 0.5 + 100 = 150, halfway between the two.
    SDL_SetRenderTarget(sdl, m_Screen);
    SDL_RenderSetClipRect(sdl, &region);
    Composite(eraser, SDL_BLENDMODE_MOD, region);
    Composite(content, SDL_BLENDMODE_ADD, region);
    m_CurrentClip = -2;
}

} // namespace Engine
