/*
 * Turns the simulated waggons' phases and loads into positions, clips and cargo stages on pooled
 * figures. WaggonVisuals::Synchronize pairs waggons and figures by index and takes three steps per
 * pair: phase and ratio set a requested position and clip speed, GameUpdate applies both to the
 * transform and the animation, and SetCargo updates the load. A phase change passes through
 * SetNewPhase first, because interpolation starts from the target stored there. A figure finds its
 * views in Init, which therefore has to run after cloning and after each fetch from the cache.
 */
#include "Port/Units/WaggonVisual.h"

#include "Port/PortHost.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrel::Game
{
namespace
{

constexpr float RATIO_EPSILON = 0.0001f;
// Compared with a squared distance, so it stands for a gap of 0.01 units.
constexpr float POSITION_EPSILON_SQUARED = 0.0001f;
// The exit's wiggle: the share of a period spent swinging left, and the sideways offsets.
constexpr float WIGGLE_LEFT_SHARE = 0.3f;
const Engine::Vector3 WORLD_RIGHT{1.0f, 0.0f, 0.0f};

} // namespace

// ---- WaggonVisualState -----------------------------------------------------------------------

void WaggonVisualState::Init()
{
    // Starts from an empty pile: the stages are collected again and hidden, and -1 means that none
    // is shown. Children beyond STAGE_CAPACITY are left as they are.
    m_CargoStages.clear();
    if (m_Cargo != nullptr)
    {
        for (size_t i = 0; i < m_Cargo->ChildCount() && m_CargoStages.size() < STAGE_CAPACITY; ++i)
        {
            Engine::Transform* stage = m_Cargo->GetChild(i);
            stage->GetGameObject().SetActive(false);
            m_CargoStages.push_back(stage);
        }
    }
    m_CargoStageCount = int32_t(m_CargoStages.size());
    m_CurrentStage = -1;
    Show(false);
}

void WaggonVisualState::Show(bool show)
{
    GetGameObject().SetActive(show);
}

void WaggonVisualState::SetCargo(double cargoProgress01)
{
    if (m_CargoStageCount == 0)
        return;
    // The small offset keeps a product just below a whole number from losing a stage. With 5
    // stages, 0.1 gives floor(0.401) = 0, 0.5 gives 2 and 1.0 gives 4, so any real load shows at
    // least the first stage and only a full one shows the last.
    const int32_t stage = cargoProgress01 <= double(std::numeric_limits<float>::min())
                              ? -1
                              : int32_t(std::floor(0.001 + double(m_CargoStageCount - 1) * cargoProgress01));
    const int32_t target = std::clamp(stage, -1, m_CargoStageCount - 1);
    // Only the stages between the old and the new one are toggled, which relies on m_CurrentStage
    // matching what is visible.
    if (target > m_CurrentStage)
    {
        for (int32_t i = m_CurrentStage + 1; i <= target; ++i)
            m_CargoStages[size_t(i)]->GetGameObject().SetActive(true);
    }
    else if (target < m_CurrentStage)
    {
        for (int32_t i = m_CurrentStage; i > target; --i)
            m_CargoStages[size_t(i)]->GetGameObject().SetActive(false);
    }
    m_CurrentStage = target;
}

void WaggonVisualState::OnCloned(const Engine::CloneMap& map)
{
    m_BoostButtonPos = map.Map(m_BoostButtonPos);
    m_CargoProgressPos = map.Map(m_CargoProgressPos);
    m_Cargo = map.Map(m_Cargo);
    // The copied list still points at the source's stages. With the count at 0, SetCargo does
    // nothing until Init collects the clone's own.
    m_CargoStages.clear();
    m_CargoStageCount = 0;
    m_CurrentStage = -1;
}

// ---- WaggonVisual ----------------------------------------------------------------------------

float WaggonVisual::Speed(float x)
{
    // A triangle over the run: x = 0.25 gives 0.5 and the middle gives 1. Near the ends the floor
    // of 0.3 holds, so x = 0.1 gives 0.3, while x = 0 or 1 falls under 0.001 and gives 1.
    const float c = 2.0f * std::min(x, 1.0f - x);
    return c < 0.001f ? 1.0f : std::max(0.3f, c);
}

float WaggonVisual::EasyInOut(float ratio01, float& animMoveRatio)
{
    animMoveRatio = Speed(ratio01);
    // Two parabolas that meet at 0.5: a ratio of 0.25 gives 0.125 and 0.75 gives 0.875.
    if (ratio01 <= 0.5f)
        return 2.0f * ratio01 * ratio01;
    const float rest = 1.0f - ratio01;
    return 1.0f - 2.0f * rest * rest;
}

void WaggonVisual::Init()
{
    m_Transform = &GetTransform();
    m_WaggonVisualState.fill(nullptr);
    for (WaggonVisualState* view : GetGameObject().GetComponentsInChildren<WaggonVisualState>(true))
    {
        const auto type = size_t(view->VisualType());
        if (type < VIEW_COUNT)
        {
            // The view's Init hides it, so this has to come before SwitchVisual below, which shows
            // the active one.
            view->Init();
            m_WaggonVisualState[type] = view;
        }
    }
    m_RequestedPos = m_Transform->Position();
    if (m_Used)
    {
        // Back from the cache: the next phase is entered afresh, from where the waggon stands.
        m_Phase = Phase(-1);
        m_PrevPhaseRatio = -1000.0f;
        m_CurrentTarget = m_RequestedPos;
        m_PrevTarget = m_RequestedPos;
        m_CurrentAnimation.clear();
        m_NextClip.clear();
        m_NextClipTimer = -1.0;
    }
    m_Used = true;
    m_WaggonTravelTimeToEnd = float(GenericSettingsAccess::Current().WaggonTravelTimeToEnd);
    SwitchVisual(m_ActiveType);
    GetGameObject().SetActive(true);
}

void WaggonVisual::SetCargo(double cargoProgress01)
{
    for (WaggonVisualState* view : m_WaggonVisualState)
    {
        if (view != nullptr)
            view->SetCargo(cargoProgress01);
    }
}

void WaggonVisual::GameUpdate(double deltaTime, double animSpeedup)
{
    // The phase's own clip speed and the caller's speedup multiply here, so Synchronize should
    // have set m_AnimRatio beforehand.
    UpdateAnim(deltaTime, double(m_AnimRatio) * animSpeedup);
    Engine::Transform& transform = m_Transform != nullptr ? *m_Transform : GetTransform();
    const Engine::Vector3 delta = transform.Position() - m_RequestedPos;
    if (Engine::Vector3::Dot(delta, delta) > POSITION_EPSILON_SQUARED)
        transform.SetPosition(m_RequestedPos);
}

Engine::Vector3 WaggonVisual::Lerp(Engine::Vector3 target, float t) const
{
    // The run starts at the target of the previous phase, not at the figure's present position; t
    // is not clamped.
    return m_PrevTarget + (target - m_PrevTarget) * t;
}

void WaggonVisual::Synchronize(const SimStable::ISimWaggon& waggon, Engine::Vector3 target, float ratio01)
{
    // Done before the ratio check, so that a new phase is entered even when the ratio has hardly
    // moved.
    if (waggon.CurrentPhase() != m_Phase)
        SetNewPhase(waggon, target);
    if (std::abs(m_PrevPhaseRatio - ratio01) < RATIO_EPSILON)
        return;
    const float r = ratio01;
    switch (m_Phase)
    {
    case Phase::Idle:
    case Phase::WaitingForLoading:
    case Phase::Loading:
    case Phase::Unloading:
        m_RequestedPos = target;
        break;
    case Phase::TravelingToLoadPoint1:
        m_RequestedPos = Lerp(target, r);
        break;
    case Phase::TravelingToLoadPoint2:
        // The turn takes the first half of the phase in place; the last stretch the second half.
        if (r >= 0.5f)
            m_RequestedPos = Lerp(target, (r - 0.5f) * 2.0f);
        break;
    case Phase::MovingToDock:
        m_RequestedPos = Lerp(target, r);
        // Only the clip speed is eased; the position itself moves linearly.
        m_AnimRatio = m_DockMoveAnimSpeed * Speed(r);
        break;
    case Phase::TravelingOutOfScreen:
    {
        const float T = m_WaggonTravelTimeToEnd;
        // With T = 5, q passes 1 at r = 0.1; from there on the clip runs at the full dock speed.
        const float q = 2.0f * T * r;
        m_AnimRatio = q > 1.0f ? m_DockMoveAnimSpeed : m_DockMoveAnimSpeed * Speed(q);
        // The length of one wiggle as a share of the phase: T = 5 gives 0.8, so r = 0.2 lies at w
        // = 0.25, in the left part. A T of zero falls back to one wiggle per phase instead of
        // dividing by it.
        const float p = T > 0.0f ? 4.0f / T : 1.0f;
        const float w = std::clamp((r - p * std::floor(r / p)) / p, 0.0f, 1.0f);
        Engine::Vector3 sideways;
        if (w < WIGGLE_LEFT_SHARE)
        {
            // The previous w shows whether the swing has just changed sides, so the clip is
            // requested at the crossing and not on every call.
            if (m_PrevTurnRatio >= WIGGLE_LEFT_SHARE)
                PlayAnim(m_RunLeftAnim, {}, -1.0f);
            sideways = WORLD_RIGHT * (-100.0f - 50.0f * w / WIGGLE_LEFT_SHARE);
        }
        else
        {
            if (m_PrevTurnRatio <= WIGGLE_LEFT_SHARE)
                PlayAnim(m_RunRightAnim, {}, -1.0f);
            sideways = WORLD_RIGHT * (-50.0f + (350.0f / 3.0f) * (w - WIGGLE_LEFT_SHARE) / 0.7f);
        }
        m_PrevTurnRatio = w;
        m_RequestedPos = Lerp(target, r) + sideways;
        break;
    }
    default:
        break;
    }
    m_PrevPhaseRatio = r;
}

void WaggonVisual::SetNewPhase(const SimStable::ISimWaggon& waggon, Engine::Vector3 target)
{
    m_Phase = waggon.CurrentPhase();
    // Phases that never set a ratio of their own play at normal speed instead of inheriting the
    // last run's.
    m_AnimRatio = 1.0f;
    switch (m_Phase)
    {
    case Phase::TravelingToLoadPoint1:
        SwitchVisual(WaggonVisualState::Type::Left);
        // The effects stay on through the following phases until Idle turns them off.
        ShowEffects(true);
        PlayAnim(m_ArrivalAnim, {}, -1.0f);
        break;
    case Phase::Idle:
        SwitchVisual(WaggonVisualState::Type::Down);
        if (m_Animation != nullptr)
            m_Animation->Stop();
        // Forgetting the name lets the same clip start again after the stop; PlayAnim would
        // otherwise take it as already playing.
        m_CurrentAnimation.clear();
        ShowEffects(false);
        break;
    case Phase::TravelingToLoadPoint2:
        SwitchVisual(WaggonVisualState::Type::Down);
        PlayAnim(m_ArrivalTurnAnim, m_IdleAnim, -1.0f);
        break;
    case Phase::MovingToDock:
        SwitchVisual(WaggonVisualState::Type::Down);
        PlayAnim(m_RunRightAnim, {}, -1.0f);
        break;
    case Phase::TravelingOutOfScreen:
        SwitchVisual(WaggonVisualState::Type::Down);
        // Counts as the right part, so an exit that begins at w = 0 is seen as a crossing and
        // starts the left clip.
        m_PrevTurnRatio = 1.0f;
        PlayAnim(m_RunRightAnim, {}, -1.0f);
        break;
    case Phase::WaitingForLoading:
    case Phase::Loading:
    case Phase::Unloading:
        SwitchVisual(WaggonVisualState::Type::Down);
        PlayAnim(m_IdleAnim, {}, -1.0f);
        break;
    default:
        break;
    }
    // The waggon jumps to where the last phase should have brought it.
    m_RequestedPos = m_CurrentTarget;
    // The old target has to be saved before it is overwritten: after targets A and then B, Lerp
    // runs from A to B.
    m_PrevTarget = m_CurrentTarget;
    m_CurrentTarget = target;
}

void WaggonVisual::SwitchVisual(WaggonVisualState::Type newType)
{
    m_ActiveType = newType;
    for (WaggonVisualState* view : m_WaggonVisualState)
    {
        if (view != nullptr)
            view->Show(view->VisualType() == newType);
    }
}

void WaggonVisual::ShowEffects(bool show)
{
    for (Engine::ParticleSystem* effect : m_WaggonParticles)
    {
        if (effect != nullptr)
            effect->GetGameObject().SetActive(show);
    }
}

// The anchor belongs to the active view, so the result can change with SwitchVisual; null when
// that view is absent.
Engine::Transform* WaggonVisual::CargoProgressPos() const
{
    const WaggonVisualState* view = View(m_ActiveType);
    return view != nullptr ? view->CargoProgressPos() : nullptr;
}

Engine::Transform* WaggonVisual::BoostButtonPos() const
{
    const WaggonVisualState* view = View(m_ActiveType);
    return view != nullptr ? view->BoostButtonPos() : nullptr;
}

float WaggonVisual::ClipLength(const std::string& clip) const
{
    const Engine::AnimationState* state =
        m_Animation != nullptr && !clip.empty() ? m_Animation->State(clip) : nullptr;
    // An unknown or empty clip counts as length 0, so a follow-up clip starts at the next update
    // that advances time.
    return state != nullptr ? state->Length() : 0.0f;
}

void WaggonVisual::PlayAnim(const std::string& clip, const std::string& next, float nextClipDelay)
{
    // Repeating the same pair must not restart the clip or its timer.
    if (clip == m_CurrentAnimation && next == m_NextClip)
        return;
    m_CurrentAnimation = clip;
    m_NextClip = next;
    // A negative delay means "after the whole clip"; a timer of -1 means that nothing is queued.
    m_NextClipTimer = next.empty() ? -1.0 : (nextClipDelay >= 0.0f ? nextClipDelay : ClipLength(clip));
    PlayAnimInternal(clip);
}

void WaggonVisual::PlayAnimInternal(const std::string& clip)
{
    m_AnimSpeedup = 1.0;
    if (m_Animation == nullptr)
        return;
    m_Animation->Stop();
    if (clip.empty() || m_Animation->State(clip) == nullptr)
        return;
    m_Animation->Play(clip);
    // UpdateAnim changes only the current clip's speed, so earlier clips may still carry an old
    // one. Resetting them all also matches the 1.0 stored in m_AnimSpeedup.
    for (Engine::AnimationState* state : m_Animation->States())
        state->SetSpeed(1.0f);
}

void WaggonVisual::UpdateAnim(double deltaTime, double speedup)
{
    if (m_NextClipTimer >= 0.0)
    {
        m_NextClipTimer -= deltaTime;
        if (m_NextClipTimer < 0.0)
        {
            // The copy is needed: PlayAnim takes the clip by reference and empties m_NextClip
            // before it starts the clip.
            const std::string next = m_NextClip;
            PlayAnim(next, {}, -1.0f);
        }
    }
    // Speeds are compared in whole hundredths, so a change from 1.004 to 1.009 is ignored and one
    // to 1.02 is applied.
    if (m_Animation == nullptr || !m_Animation->IsPlaying() ||
        std::trunc(m_AnimSpeedup * 100.0) == std::trunc(speedup * 100.0))
        return;
    if (Engine::AnimationState* state = m_Animation->State(m_CurrentAnimation))
        state->SetSpeed(float(speedup));
    m_AnimSpeedup = speedup;
}

void WaggonVisual::OnCloned(const Engine::CloneMap& map)
{
    m_Animation = map.Map(m_Animation);
    for (Engine::ParticleSystem*& effect : m_WaggonParticles)
        effect = map.Map(effect);
    // The copied pointers belong to the source; with m_Used false, the clone's first Init treats
    // it as a new figure.
    m_WaggonVisualState.fill(nullptr);
    m_Transform = nullptr;
    m_Used = false;
}

// ---- WaggonVisuals ---------------------------------------------------------------------------

int32_t WaggonVisuals::ActivateNewWaggons(int32_t totalWaggons)
{
    // Also the index of the first new figure: going from 2 to 4 returns 2, and figures 2 and 3 are
    // new. Existing figures are never removed here, and a failed fetch ends the loop with fewer
    // than requested.
    const auto before = int32_t(m_Waggons.size());
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    while (cache != nullptr && int32_t(m_Waggons.size()) < totalWaggons)
    {
        Engine::GameObject* object = cache->Get(m_WaggonTemplateName);
        WaggonVisual* waggon = object != nullptr ? object->GetComponent<WaggonVisual>() : nullptr;
        if (waggon == nullptr)
        {
            cache->Return(object);
            break;
        }
        // Parented before Init, which records the position as the requested one.
        object->GetTransform().SetParent(&GetTransform());
        waggon->Init();
        m_Waggons.push_back(waggon);
    }
    return before;
}

void WaggonVisuals::Deinit()
{
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    for (WaggonVisual* waggon : m_Waggons)
    {
        if (cache != nullptr)
            cache->Return(&waggon->GetGameObject());
    }
    // Returned figures may be handed out again, so no pointer to them is kept.
    m_Waggons.clear();
}

Engine::Transform* WaggonVisuals::GUICargoProgressPivot(int32_t index) const
{
    return index >= 0 && size_t(index) < m_Waggons.size() ? m_Waggons[size_t(index)]->CargoProgressPos()
                                                          : nullptr;
}

Engine::Transform* WaggonVisuals::GUIBoostButtonPos(int32_t index) const
{
    return index >= 0 && size_t(index) < m_Waggons.size() ? m_Waggons[size_t(index)]->BoostButtonPos()
                                                          : nullptr;
}

void WaggonVisuals::Synchronize(const std::vector<SimStable::ISimWaggon*>& waggons,
                                const std::vector<WaggonVisibleInfo>& waggonsInfo, double deltaTime,
                                const SpeedupFunction* animSpeedup)
{
    // The shortest list decides, so a waggon without a figure or a record is passed over.
    const size_t count = std::min({waggons.size(), m_Waggons.size(), waggonsInfo.size()});
    for (size_t i = 0; i < count; ++i)
    {
        const SimStable::ISimWaggon& simWaggon = *waggons[i];
        WaggonVisual& waggon = *m_Waggons[i];
        waggon.Synchronize(simWaggon, waggonsInfo[i].CurrentTarget, float(simWaggon.PhaseRatio01()));
        // An empty std::function would throw when called, so it is treated like a null pointer.
        const double speedup = animSpeedup != nullptr && *animSpeedup ? (*animSpeedup)(simWaggon) : 1.0;
        waggon.GameUpdate(deltaTime, m_BasicAnimSpeed * speedup);
        const LargeNumber max = simWaggon.MaxCargo();
        // Avoids dividing by a zero capacity. A load of 30 out of 120 gives 0.25, which on a pile
        // of 5 stages shows the first two.
        const double progress = max.IsZero() ? 0.0 : (simWaggon.Cargo() / max).ToDouble();
        waggon.SetCargo(std::clamp(progress, 0.0, 1.0));
    }
}

} // namespace Ostrel::Game
