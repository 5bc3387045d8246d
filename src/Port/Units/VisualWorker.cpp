/*
 * Moves and animates the port's porters from the state of simulated workers. A group takes figures
 * from a shared cache, gives them their points with some random scatter, and on each update passes
 * worker i to figure i, which first takes over phase and position and then advances its clip. The
 * dock group adds switching on and off, a check that it is near the screen, and a clip speed taken
 * from the dock's load times. The stable porter stands apart and swaps two sprites in a timed
 * routine. Template name and points must be set before figures are added; Deinit hands the figures
 * back.
 */
#include "Port/Units/VisualWorker.h"

#include "Port/PortHost.h"
#include "Port/Units/VisualRandom.h"
#include "Simulation/Units/ISimWorker.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/GlobalResourceCache.h"
#include "Utils/WaitFor.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Game
{
namespace
{

// Cargo up to this shows no text.
const LargeNumber FLYOVER_MIN_CARGO(0.1);
// A clip entered from the confused gesture blends in to this weight.
constexpr float CONFUSED_BLEND_WEIGHT = 0.15f;
// Progress changes below this do not move a figure.
constexpr float RATIO_EPSILON = 0.0001f;

// GetClip returns a reference, so its "no clip" answer needs an object that outlives the call.
const std::string NO_CLIP;

bool IsIdleClip(const std::string& clip)
{
    return clip.starts_with(VisualWorker::IDLE_PREFIX);
}

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t)
{
    return from + (to - from) * t;
}

} // namespace

// ---- VisualWorker ----------------------------------------------------------------------------

void VisualWorker::Init(Engine::Vector3 loadPos, Engine::Vector3 unloadPos, Engine::Vector3 idlePos)
{
    m_Transform = &GetTransform();
    if (m_SortingGroup != nullptr)
        m_DefaultSortingOrder = m_SortingGroup->SortingOrder();
    SetPosition(loadPos, unloadPos, idlePos);
    m_Transform->SetPosition(idlePos);
    // A figure taken again from the cache enters its worker's phase afresh.
    m_Phase = NO_PHASE;
    // No ratio from 0 to 1 lies within RATIO_EPSILON of this, so the first Synchronize places the
    // figure even at ratio 0.
    m_PrevPhaseRatio = -1000.0f;
    SetActive(true);
}

// Stores the points without moving the figure. Synchronize uses them the next time it applies a
// phase ratio.
void VisualWorker::SetPosition(Engine::Vector3 loadPos, Engine::Vector3 unloadPos, Engine::Vector3 idlePos)
{
    LoadPos = loadPos;
    UnloadPos = unloadPos;
    IdlePos = idlePos;
}

void VisualWorker::SetActive(bool setActive)
{
    // No positive speedup matches this value, so the next UpdateAnim with a playing clip sets the
    // clip's speed again.
    m_AnimSpeedup = -1.0;
    IsActive = setActive;
    ShowSmile(false);
    GetGameObject().SetActive(setActive);
}

// Counts from the order read in Init, so repeated calls do not add up: with a base of 10, index 3
// gives 13 and a later index 1 gives 11.
void VisualWorker::SetSortingGroupIndex(int32_t index)
{
    if (m_SortingGroup != nullptr)
        m_SortingGroup->SetSortingOrder(m_DefaultSortingOrder + index);
}

void VisualWorker::ShowSmile(bool show)
{
    if (m_Smajlik != nullptr && m_Smajlik->ActiveSelf() != show)
        m_Smajlik->SetActive(show);
    // Each further call moves the end forward, so while cargo is pushed by hand frame after frame
    // the smile stays, and it goes SMILE_TIME after the last push.
    if (show)
        m_HideSmileTime = Engine::Time::TimeSinceLevelLoad() + SMILE_TIME;
}

void VisualWorker::PlayConfusedAnim()
{
    PlayAnimWithVisibilityCheck(AnimState::CONFUSED, AnimState::NONE, -1.0f);
}

void VisualWorker::GameUpdate(double deltaTime, double animSpeedup)
{
    if (!IsActive)
        return;
    UpdateAnim(deltaTime, animSpeedup);
    if (m_HideSmileTime > 0.0f && Engine::Time::TimeSinceLevelLoad() >= m_HideSmileTime)
    {
        ShowSmile(false);
        // ShowSmile(false) leaves the time as it was. Without this line the branch would run again
        // on each update.
        m_HideSmileTime = -1.0f;
    }
}

void VisualWorker::Synchronize(const ISimWorker& simWorker, const LargeNumber& capacityPerWorker)
{
    if (!IsActive)
        return;
    const LargeNumber cargo = capacityPerWorker < LargeNumber(0) ? simWorker.LastCargo() : capacityPerWorker;
    // This must come before the switch below, which picks its points by m_Phase, and NewPhase is
    // what sets m_Phase.
    if (simWorker.CurrentPhase() != m_Phase)
        NewPhase(simWorker, simWorker.CurrentPhase(), cargo);
    const auto t = float(simWorker.PhaseRatio01());
    // The ratio remembered is the last one applied, not the last one seen, so small steps add up:
    // after 0.5, a ratio of 0.50006 is skipped and 0.50012 moves the figure.
    if (std::abs(m_PrevPhaseRatio - t) < RATIO_EPSILON)
        return;
    m_PrevPhaseRatio = t;
    // m_Transform is null in a fresh clone until Init has run.
    Engine::Transform& transform = m_Transform != nullptr ? *m_Transform : GetTransform();
    switch (m_Phase)
    {
    case SimWorkerPhase::Idle:
        transform.SetPosition(IdlePos);
        break;
    case SimWorkerPhase::WaitingForLoading:
    case SimWorkerPhase::Loading:
        transform.SetPosition(LoadPos);
        break;
    case SimWorkerPhase::TravelingToTarget:
        // With LoadPos.x at 0 and UnloadPos.x at 200, a ratio of 0.25 gives 50 here and 150 on the
        // way back.
        transform.SetPosition(Lerp(LoadPos, UnloadPos, t));
        break;
    case SimWorkerPhase::Unloading:
        transform.SetPosition(UnloadPos);
        break;
    case SimWorkerPhase::TravelingBack:
        transform.SetPosition(Lerp(UnloadPos, LoadPos, t));
        break;
    case SimWorkerPhase::TravelingFromIdle:
        transform.SetPosition(Lerp(IdlePos, LoadPos, t));
        break;
    case SimWorkerPhase::TravelingToIdle:
        transform.SetPosition(Lerp(UnloadPos, IdlePos, t));
        break;
    default:
        break;
    }
}

// Runs once per phase change and sets what holds for the whole phase: facing, clip and cargo text.
// The position is left to Synchronize. A phase without a case keeps the facing and clip of the one
// before.
void VisualWorker::NewPhase(const ISimWorker&, SimWorkerPhase newPhase, const LargeNumber& cargo)
{
    m_Phase = newPhase;
    const auto towardsLoad = [this] { m_LoadIsLeft ? RotateLeft() : RotateRight(); };
    const auto awayFromLoad = [this] { m_LoadIsLeft ? RotateRight() : RotateLeft(); };
    switch (newPhase)
    {
    case SimWorkerPhase::Idle:
    case SimWorkerPhase::WaitingForLoading:
        towardsLoad();
        PlayAnimWithVisibilityCheck(AnimState::IDLE, AnimState::NONE, -1.0f);
        break;
    case SimWorkerPhase::Loading:
        towardsLoad();
        // With no cargo there is no work to show, so the figure stays in an idle clip.
        PlayAnimWithVisibilityCheck(cargo.IsZero() ? AnimState::IDLE : AnimState::LOAD, AnimState::NONE,
                                    -1.0f);
        break;
    case SimWorkerPhase::TravelingToTarget:
        awayFromLoad();
        PlayAnimWithVisibilityCheck(AnimState::WALK_CARGO, AnimState::NONE, -1.0f);
        // The load text belongs to the start of the walk, when loading is over, and not to the
        // Loading phase itself.
        if (ShowFlyoversOnLoad)
            ShowCargoText(LoadFlyoverMinusSign, cargo);
        break;
    case SimWorkerPhase::Unloading:
        // A real unloading plays its clip and then falls back to idle. The delay of -1 stands for
        // the length of the unload clip.
        if (cargo.IsZero())
            PlayAnimWithVisibilityCheck(AnimState::IDLE, AnimState::NONE, -1.0f);
        else
            PlayAnimWithVisibilityCheck(AnimState::UNLOAD, AnimState::IDLE, -1.0f);
        if (ShowFlyoversOnUnload)
            ShowCargoText(UnloadFlyoverMinusSign, cargo);
        break;
    case SimWorkerPhase::TravelingBack:
    case SimWorkerPhase::TravelingFromIdle:
    case SimWorkerPhase::TravelingToIdle:
        towardsLoad();
        PlayAnimWithVisibilityCheck(AnimState::WALK_WITHOUT_CARGO, AnimState::NONE, -1.0f);
        break;
    default:
        break;
    }
}

// The text starts from where the figure stood at its last move, because NewPhase runs before
// Synchronize sets the new position.
void VisualWorker::ShowCargoText(bool minusSign, const LargeNumber& cargo) const
{
    if (!(FLYOVER_MIN_CARGO < cargo))
        return;
    IPortHost::Of(*this).ShowUnitFlyover(
        {.Text = GuiStringBuilder::Get(minusSign ? "- {0}" : "+ {0}", cargo, true, false),
         .Commodity = FlyoverCommodity,
         .Type = IPortHost::UnitFlyoverType::CARGO,
         .Position = GetTransform().Position() + FLYOVER_OFFSET});
}

bool VisualWorker::IsVisible() const
{
    const Engine::Vector3 position = GetTransform().Position();
    // The point is tested with z set to 0, so the figure's depth has no part in the answer.
    return IPortHost::Of(*this).IsVisibleOrCloseToVisible({position.x, position.y, 0.0f});
}

void VisualWorker::RotateLeft()
{
    GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void VisualWorker::RotateRight()
{
    GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
}

// Uses the world direction of the local x axis, so a turned parent counts as well as the figure's
// own rotation.
bool VisualWorker::FacesLeft() const
{
    return GetTransform().TransformDirection({1.0f, 0.0f, 0.0f}).x < 0.0f;
}

const std::string& VisualWorker::GetClip(AnimState animation) const
{
    switch (animation)
    {
    // Each call draws a new variant, so a caller must keep the result instead of asking twice. The
    // upper bound is exclusive: three clips give index 0, 1 or 2.
    case AnimState::IDLE:
        return m_IdleAnims.empty() ? NO_CLIP
                                   : m_IdleAnims[size_t(VisualRandom::Range(0, int32_t(m_IdleAnims.size())))];
    case AnimState::LOAD:
        return m_LoadAnim;
    case AnimState::UNLOAD:
        return m_UnloadAnim;
    case AnimState::WALK_CARGO:
        return m_RunCargoAnim;
    case AnimState::WALK_WITHOUT_CARGO:
        return m_RunNoCargoAnim;
    case AnimState::CONFUSED:
        return m_ConfusedAnim;
    default:
        return NO_CLIP;
    }
}

// Gives 0 without a player, a name or a matching clip. A follow-up state timed by it then starts
// at the next update that has a positive deltaTime.
float VisualWorker::ClipLength(const std::string& clip) const
{
    const Engine::AnimationState* state =
        m_Animation != nullptr && !clip.empty() ? m_Animation->State(clip) : nullptr;
    return state != nullptr ? state->Length() : 0.0f;
}

// Enters a state and plans at most one follow-up. With a next state, a delay of 0 or more is taken
// as it is, and a negative one means the length of the clip just chosen.
void VisualWorker::PlayAnimWithVisibilityCheck(AnimState state, AnimState nextState, float nextClipDelay)
{
    m_CurrentAnimState = state;
    const std::string& clip = GetClip(state);
    if (nextState != AnimState::NONE)
    {
        m_NextAnimState = nextState;
        m_NextAnimStateTimer = nextClipDelay >= 0.0f ? nextClipDelay : ClipLength(clip);
    }
    else
    {
        // Cancels a follow-up planned by the state before. Otherwise the timer of an unload clip
        // could pull a figure that already walks back into idle.
        m_NextAnimState = AnimState::NONE;
        m_NextAnimStateTimer = -1.0;
    }
    if (IsVisible())
        PlayAnimInternal(clip);
    else
    {
        // UpdateAnim starts the remembered clip once it finds the figure visible and the player
        // stopped.
        if (m_Animation != nullptr)
            m_Animation->Stop();
        m_CurrentAnim = clip;
    }
}

void VisualWorker::PlayAnimInternal(const std::string& clip)
{
    // Reads m_CurrentAnim before PlayClip overwrites it. If either the old or the new clip is not
    // an idle clip, the start time is random, which keeps porters in the same phase from moving in
    // step.
    PlayClip(clip, !(IsIdleClip(clip) && IsIdleClip(m_CurrentAnim)));
}

void VisualWorker::PlayClip(const std::string& clip, bool randomStart)
{
    // Set before the early returns, so the name is kept even when nothing can be played.
    m_CurrentAnim = clip;
    // Matches the speed of 1 set below. UpdateAnim compares against it and applies the wanted
    // speed when that differs.
    m_AnimSpeedup = 1.0;
    if (m_Animation == nullptr || clip.empty())
        return;
    Engine::AnimationState* state = m_Animation->State(clip);
    if (state == nullptr)
        return;
    if (!m_Animation->IsPlaying())
        m_Animation->Play(clip);
    else if (m_CurrentAnimState == AnimState::CONFUSED)
        m_Animation->Blend(clip, CONFUSED_BLEND_WEIGHT);
    else
        m_Animation->CrossFade(clip, 0.0f);
    state->SetSpeed(1.0f);
    // For a clip of 2 seconds, a draw of 0.25 starts it at 0.5 seconds.
    state->SetTime(randomStart ? VisualRandom::Value() * state->Length() : 0.0f);
}

// Works in a fixed order: the planned follow-up, a new idle variant, starting or stopping by
// visibility, and last the speed, so that a clip started in this call gets its speed in the same
// call.
void VisualWorker::UpdateAnim(double deltaTime, double speedup)
{
    const bool visible = IsVisible();
    if (m_NextAnimStateTimer >= 0.0)
    {
        m_NextAnimStateTimer -= deltaTime;
        // The call clears the planned state and its timer, so a follow-up fires once.
        if (m_NextAnimStateTimer < 0.0)
            PlayAnimWithVisibilityCheck(m_NextAnimState, AnimState::NONE, -1.0f);
    }
    Engine::AnimationState* current =
        m_Animation != nullptr && !m_CurrentAnim.empty() ? m_Animation->State(m_CurrentAnim) : nullptr;
    // An idle clip close to its end gives way to a new random pick, which may be the same clip
    // again.
    if (m_CurrentAnimState == AnimState::IDLE && current != nullptr && current->NormalizedTime() > 0.99f)
    {
        PlayAnimWithVisibilityCheck(AnimState::IDLE, AnimState::NONE, -1.0f);
        // Looked up again because the clip's name may have changed. m_Animation is set here, since
        // current was found through it.
        current = !m_CurrentAnim.empty() ? m_Animation->State(m_CurrentAnim) : nullptr;
    }
    if (m_Animation == nullptr)
        return;
    const bool playing = m_Animation->IsPlaying();
    if (visible && !playing)
    {
        // Started again from a random time (as a clip that follows no other).
        PlayClip(m_CurrentAnim, true);
        current = !m_CurrentAnim.empty() ? m_Animation->State(m_CurrentAnim) : nullptr;
    }
    else if (!visible && playing)
        m_Animation->Stop();
    // Speeds are compared to two decimals, so tiny changes do not touch the clip: 1.234 and 1.239
    // both become 123 and count as equal.
    if (current != nullptr && m_Animation->IsPlaying() &&
        std::trunc(m_AnimSpeedup * 100.0) != std::trunc(speedup * 100.0))
    {
        current->SetSpeed(float(speedup));
        m_AnimSpeedup = speedup;
    }
}

// The copied pointers still name the template's parts, and the map turns them into the clone's
// own. m_Transform is cleared because Init sets it again.
void VisualWorker::OnCloned(const Engine::CloneMap& map)
{
    m_Animation = map.Map(m_Animation);
    m_Smajlik = map.Map(m_Smajlik);
    m_SortingGroup = map.Map(m_SortingGroup);
    m_Transform = nullptr;
}

// ---- VisualWorkers ---------------------------------------------------------------------------

VisualWorkers::VisualWorkers()
{
    // AddNewWorkers stops at CAPACITY, so adding figures does not reallocate either list.
    WorkerVisuals.reserve(CAPACITY);
    m_RenderSortedWorkers.reserve(CAPACITY);
}

// A copy has the template's points and options but no figures of its own.
VisualWorkers::VisualWorkers(const VisualWorkers& other)
    : Component(other), m_LoadPos(other.m_LoadPos), m_UnloadPos(other.m_UnloadPos),
      m_LoadPosOffset(other.m_LoadPosOffset), m_IdlePosOffset(other.m_IdlePosOffset),
      m_UnloadPosOffset(other.m_UnloadPosOffset), m_ShowFlyoversOnLoad(other.m_ShowFlyoversOnLoad),
      m_LoadFlyoverMinusSign(other.m_LoadFlyoverMinusSign),
      m_ShowFlyoversOnUnload(other.m_ShowFlyoversOnUnload),
      m_UnloadFlyoverMinusSign(other.m_UnloadFlyoverMinusSign), m_BasicAnimSpeed(other.m_BasicAnimSpeed),
      m_CommodityToCarry(other.m_CommodityToCarry), m_WorkerTemplateName(other.m_WorkerTemplateName)
{
    WorkerVisuals.reserve(CAPACITY);
    m_RenderSortedWorkers.reserve(CAPACITY);
}

// A group without a load point of its own uses its own position.
Engine::Vector3 VisualWorkers::LoadPoint() const
{
    return m_LoadPos != nullptr ? m_LoadPos->Position() : GetTransform().Position();
}

Engine::Vector3 VisualWorkers::UnloadPoint() const
{
    return m_UnloadPos != nullptr ? m_UnloadPos->Position() : GetTransform().Position();
}

Engine::Vector3 VisualWorkers::IdlePos() const
{
    const Engine::Vector3 load = LoadPoint();
    // Four fifths of the way to the unload point: with load at x 100 and unload at x 600, the
    // porters idle around 500.
    return load + (UnloadPoint() - load) * 0.8f;
}

// Must run before AddNewWorkers, which asks the cache for this template and gives each new figure
// this commodity.
void VisualWorkers::Init(std::string workerTemplateName, const CommoditySettings* commodityToCarry)
{
    m_WorkerTemplateName = std::move(workerTemplateName);
    m_CommodityToCarry = commodityToCarry;
}

void VisualWorkers::Deinit()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (VisualWorker* worker : WorkerVisuals)
    {
        if (cache != nullptr)
            cache->Return(&worker->GetGameObject());
    }
    // Both lists hold the same figures, so they are emptied together. The template name and
    // commodity stay, and AddNewWorkers can fill the group again.
    WorkerVisuals.clear();
    m_RenderSortedWorkers.clear();
}

// The offsets contain random draws, so placing the same index twice gives slightly different
// points.
void VisualWorkers::PlaceWorker(VisualWorker& worker, int32_t index, bool init) const
{
    const Engine::Vector3 load = LoadPoint() + ComputeOffsetForWorker(index, m_LoadPosOffset);
    const Engine::Vector3 unload = UnloadPoint() + ComputeOffsetForWorker(index, m_UnloadPosOffset);
    const Engine::Vector3 idle = IdlePos() + ComputeOffsetForWorker(index, m_IdlePosOffset);
    if (init)
        worker.Init(load, unload, idle);
    else
        worker.SetPosition(load, unload, idle);
}

void VisualWorkers::AddNewWorkers(int32_t totalWorkers)
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    // Clamped to 0 through CAPACITY: -3 gives 0 and 50 gives 20.
    const auto total = std::min(size_t(std::max(totalWorkers, 0)), CAPACITY);
    bool added = false;
    // Starts after the figures already there, so these keep their index and with it their
    // simulated worker. A smaller total adds and removes nothing.
    for (size_t i = WorkerVisuals.size(); i < total && cache != nullptr; ++i)
    {
        Engine::GameObject* object = cache->Get(m_WorkerTemplateName);
        VisualWorker* worker = object != nullptr ? object->GetComponent<VisualWorker>() : nullptr;
        if (worker == nullptr)
        {
            cache->Return(object);
            break;
        }
        object->GetTransform().SetParent(&GetTransform());
        PlaceWorker(*worker, int32_t(i), true);
        worker->ShowFlyoversOnLoad = m_ShowFlyoversOnLoad;
        worker->LoadFlyoverMinusSign = m_LoadFlyoverMinusSign;
        worker->ShowFlyoversOnUnload = m_ShowFlyoversOnUnload;
        worker->UnloadFlyoverMinusSign = m_UnloadFlyoverMinusSign;
        worker->FlyoverCommodity = m_CommodityToCarry;
        WorkerVisuals.push_back(worker);
        m_RenderSortedWorkers.push_back(worker);
        added = true;
    }
    if (!added)
        return;
    // Figures lower on the screen are drawn over the ones above them.
    std::stable_sort(m_RenderSortedWorkers.begin(), m_RenderSortedWorkers.end(),
                     [](const VisualWorker* a, const VisualWorker* b)
                     { return a->IdlePos.y > b->IdlePos.y; });
    // All figures are numbered again, since a new one may land between old ones. Idle heights of
    // 10, 30 and 20 get the indices 2, 0 and 1.
    for (size_t i = 0; i < m_RenderSortedWorkers.size(); ++i)
        m_RenderSortedWorkers[i]->SetSortingGroupIndex(int32_t(i));
}

// Use after the group's points have changed. It draws new scatter but moves no figure itself; that
// happens in Synchronize.
void VisualWorkers::RefreshWorkerPositions()
{
    for (size_t i = 0; i < WorkerVisuals.size(); ++i)
        PlaceWorker(*WorkerVisuals[i], int32_t(i), false);
}

void VisualWorkers::Synchronize(const std::vector<ISimWorker*>& workers, const LargeNumber& capacityPerWorker,
                                const SpeedupFunction* animSpeedup, double deltaTime, bool showSmile)
{
    // The two lists may differ in length, for instance above CAPACITY, and the surplus on either
    // side is left alone.
    const size_t count = std::min(workers.size(), WorkerVisuals.size());
    for (size_t i = 0; i < count; ++i)
    {
        VisualWorker& worker = *WorkerVisuals[i];
        // Comes before GameUpdate, so a clip started by a new phase gets its speed in the same
        // frame.
        worker.Synchronize(*workers[i], capacityPerWorker);
        const double speedup = animSpeedup != nullptr && *animSpeedup ? (*animSpeedup)(*workers[i]) : 1.0;
        worker.GameUpdate(deltaTime, m_BasicAnimSpeed * speedup);
        if (showSmile)
            worker.ShowSmile(true);
    }
}

// Spreads the figures in rings of eight places around the point: left, right, four diagonals,
// above and below. Index 10 has r = 2 and case 2, so an offset of (40, 20) gives about (-56.6,
// 28.3) before the scatter.
Engine::Vector3 VisualWorkers::ComputeOffsetForWorker(int32_t index, Engine::Vector3 offset) const
{
    constexpr float k = 0.707f;
    // Indices 0 to 7 form the first ring, 8 to 15 the second at twice the distance.
    const auto r = float(index / 8 + 1);
    float x = 0.0f;
    float y = 0.0f;
    switch (index % 8)
    {
    case 0:
        x = -r * offset.x;
        break;
    case 1:
        x = r * offset.x;
        break;
    case 2:
        x = -r * offset.x * k;
        y = r * offset.y * k;
        break;
    case 3:
        x = r * offset.x * k;
        y = -r * offset.y * k;
        break;
    case 4:
        y = r * offset.y;
        break;
    case 5:
        y = -r * offset.y;
        break;
    case 6:
        x = r * offset.x * k;
        y = r * offset.y * k;
        break;
    default:
        x = -r * offset.x * k;
        y = -r * offset.y * k;
        break;
    }
    // One draw serves both axes, so the scatter shifts the place along the offset by up to a tenth
    // of it.
    const float u = VisualRandom::Value();
    return Engine::Vector3(x, y, 0.0f) + offset * (u * 0.1f);
}

void VisualWorkers::OnCloned(const Engine::CloneMap& map)
{
    m_LoadPos = map.Map(m_LoadPos);
    m_UnloadPos = map.Map(m_UnloadPos);
}

// ---- DockVisualWorkers -----------------------------------------------------------------------

DockVisualWorkers::DockVisualWorkers() = default;

// The cached function is left empty on purpose of ownership: it captures the group it was made in,
// so a copy gets its own from Initialize.
DockVisualWorkers::DockVisualWorkers(const DockVisualWorkers& other)
    : VisualWorkers(other), m_WorkersEnabled(false), m_Dock(nullptr)
{
}

// Dock porters wait at the unload point itself. GameUpdate also tests this point against the
// screen.
Engine::Vector3 DockVisualWorkers::IdlePos() const
{
    return UnloadPoint();
}

// Lines the porters up along x in pairs around the first one, which stands exactly on the point.
// Indices 1 and 2 are one step out, 3 and 4 two steps, with odd ones on the negative side.
Engine::Vector3 DockVisualWorkers::ComputeOffsetForWorker(int32_t index, Engine::Vector3 offset) const
{
    if (index <= 0)
        return {};
    const auto step = float(1 + (index - 1) / 2);
    const float u1 = VisualRandom::Value();
    const float u2 = VisualRandom::Value();
    const float u3 = VisualRandom::Value();
    // The step comes from the unload spacing whichever offset is passed, so a porter keeps its
    // column at each point; offset only scales the scatter. With a spacing of 40, offset.x of 20
    // and u1 of 0.5, index 3 gets -(80 + 5) = -85.
    float x = m_UnloadPosOffset.x * step + u1 * offset.x * 0.5f;
    if (index % 2 == 1)
        x = -x;
    float y = u2 * offset.y * 0.5f;
    if (u3 < 0.5f)
        y = -y;
    return {x, y, 0.0f};
}

void DockVisualWorkers::Initialize(::SimDock& dock, std::string workerTemplateName,
                                   const CommoditySettings* commodity)
{
    Init(std::move(workerTemplateName), commodity);
    m_Dock = &dock;
    m_CachedFunc_GetWorkerAnimSpeedup = [this](const ISimWorker& worker)
    { return GetWorkerAnimSpeedup(worker); };
    // Starts switched off. GameUpdate switches the group on once the dock reports active workers.
    DeactivateWorkers();
}

void DockVisualWorkers::OnStatsUpdated(int32_t newWorkerCount)
{
    if (ActiveWorkers() == newWorkerCount)
        return;
    AddNewWorkers(newWorkerCount);
    // New figures come out of Init switched on, so the group's state is applied to them here.
    SetAllActive(m_WorkersEnabled);
}

void DockVisualWorkers::SetAllActive(bool active)
{
    for (VisualWorker* worker : WorkerVisuals)
        worker->SetActive(active);
    m_WorkersEnabled = active;
}

void DockVisualWorkers::ActivateWorkers()
{
    SetAllActive(true);
}

void DockVisualWorkers::DeactivateWorkers()
{
    SetAllActive(false);
}

void DockVisualWorkers::RecentActivationFailed()
{
    const size_t workers = m_Dock != nullptr ? m_Dock->SimWorkers().size() : 0;
    const size_t count = std::min(workers, WorkerVisuals.size());
    for (size_t i = 0; i < count; ++i)
        WorkerVisuals[i]->PlayConfusedAnim();
}

void DockVisualWorkers::GameUpdate(float deltaTime, float, bool)
{
    if (m_Dock == nullptr)
        return;
    // Done before the screen test, so the figures go on and off even while the dock is out of
    // view.
    if (m_Dock->WorkersActive() != m_WorkersEnabled)
        m_Dock->WorkersActive() ? ActivateWorkers() : DeactivateWorkers();
    if (!m_WorkersEnabled || !IPortHost::Of(*this).IsVisibleOrCloseToVisible(IdlePos()))
        return;
    // The capacity of -1 makes each figure use its worker's own last cargo, and cargo moved by
    // hand in the last frame brings up the smiles.
    Synchronize(m_Dock->SimWorkers(), LargeNumber(-1), &m_CachedFunc_GetWorkerAnimSpeedup, deltaTime,
                !m_Dock->ManualCargoLastFrame.IsZero());
}

double DockVisualWorkers::GetWorkerAnimSpeedup(const ISimWorker&) const
{
    if (m_Dock == nullptr)
        return 1.0;
    const SimUnitData& data = m_Dock->SimData();
    // Without both level records or a positive current load time there is no usable ratio, and the
    // clips run at normal speed.
    if (!data.RawCurrentLevelData || !data.CurrentLevelData || data.CurrentLevelData->LoadTime <= 0.0)
        return 1.0;
    // A raw load time of 4 against a current one of 2 gives 2, so the clips run twice as fast.
    return data.RawCurrentLevelData->LoadTime / data.CurrentLevelData->LoadTime;
}

// ---- VisualWorkerStable ----------------------------------------------------------------------

void VisualWorkerStable::Init(const CommoditySettings* commodity)
{
    m_Transform = &GetTransform();
    if (m_Worker != nullptr)
    {
        m_Worker->SetSprite(m_EmptySprite);
        m_Worker->SetEnabled(true);
    }
    m_Commodity = commodity;
    // Also stops loops left from earlier use. SetActive(true) must follow before a loop can start.
    SetActive(false);
}

void VisualWorkerStable::SetActive(bool active)
{
    IsActive = active;
    if (!active)
        StopAllCoroutines();
    GetGameObject().SetActive(active);
}

void VisualWorkerStable::StartLoadAnimation()
{
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(Loop(true));
}

void VisualWorkerStable::StartUnloadAnimation()
{
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(Loop(false));
}

// One round lasts between 0.5 and 0.66 seconds, as each of the two waits is 0.25 seconds plus up
// to 0.08 at random. The sprites are held by reference to the members, so a picture changed
// meanwhile shows from its next turn.
Engine::Routine VisualWorkerStable::Loop(bool loading)
{
    // Loading turns the empty porter full; unloading the full one empty.
    const std::shared_ptr<Engine::Sprite>& before = loading ? m_EmptySprite : m_FullSprite;
    const std::shared_ptr<Engine::Sprite>& after = loading ? m_FullSprite : m_EmptySprite;
    while (IsActive)
    {
        if (m_Worker != nullptr)
            m_Worker->SetSprite(before);
        co_yield Shared::WaitFor::Seconds(0.25f + VisualRandom::Value() * 0.08f);
        if (m_Worker != nullptr)
            m_Worker->SetSprite(after);
        ShowFlyover(m_CargoToShow);
        // Cargo added during a round is gathered into one text: three additions of 2 show as 6,
        // and the sum starts again from zero.
        m_CargoToShow = LargeNumber(0);
        co_yield Shared::WaitFor::Seconds(0.25f + VisualRandom::Value() * 0.08f);
    }
}

// Amounts from -0.1 to 0.1 show nothing. Only the positive format adds a sign, since a smaller
// number is negative already.
void VisualWorkerStable::ShowFlyover(const LargeNumber& number) const
{
    if (!IsActive)
        return;
    std::string text;
    if (LargeNumber(0.1) < number)
        text = GuiStringBuilder::Get("+ {0}", number, true, false);
    else if (number < LargeNumber(-0.1))
        text = GuiStringBuilder::Get("{0}", number, true, false);
    else
        return;
    IPortHost::Of(*this).ShowUnitFlyover({.Text = std::move(text),
                                          .Commodity = m_Commodity,
                                          .Type = IPortHost::UnitFlyoverType::CARGO,
                                          .Position = GetTransform().Position() + FLYOVER_OFFSET});
}

void VisualWorkerStable::OnCloned(const Engine::CloneMap& map)
{
    m_Worker = map.Map(m_Worker);
    m_Transform = nullptr;
}

} // namespace Ostrel::Game
