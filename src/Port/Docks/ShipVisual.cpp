/*
 * Drives a ship model from the phase of its simulated ship. Spawn takes a pooled model, binds it
 * through Initialize and poses it; GameUpdate then polls the ship and passes phase, remaining time
 * and speeds to Synchronize. A phase change stops the running routine and starts the one for the
 * new phase, which plays a clip entered at the point matching the time left. m_LastSyncPhase is
 * what detects the change, so Initialize and OnDeactivate set it back to Idle to make the next
 * active phase start afresh. Name and colours come from the ship's saved data through Refresh.
 */
#include "Port/Docks/ShipVisual.h"

#include "Port/PortHost.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Units/SimShip.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiUtils.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <cmath>

namespace Ostrel::Game
{

namespace
{
// A nullptr result, for missing settings or an absent id, is a normal answer: the variant setters
// take it as the order to reset the material to its own colours.
const ColorVariant* FindVariant(const Shared::SettingsID& id)
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->ColorVariants || id.IsAbsent())
        return nullptr;
    return settings->ColorVariants->GetOrDefault(id);
}

// PlayAnim yields this between its checks of the clip; the type gives co_yield a wait pointer
// instead of a bare nullptr.
const Engine::WaitForSeconds* const NEXT_FRAME = nullptr;
} // namespace

// The bound ship, its settings, the dynamic materials and the running operation are not copied. A
// clone gets its materials in Awake and its ship in Initialize.
ShipVisual::ShipVisual(const ShipVisual& other)
    : ::ShipVisual(other), SpriteUI(other.SpriteUI), Hack_ForUI(other.Hack_ForUI), m_Ship(other.m_Ship),
      m_ShipSceneVolumeSize(other.m_ShipSceneVolumeSize),
      m_ShipSceneVolumeCenter(other.m_ShipSceneVolumeCenter), m_ShipIdle(other.m_ShipIdle),
      m_ShipArrival(other.m_ShipArrival), m_ShipDeparture(other.m_ShipDeparture),
      m_ShipTurn(other.m_ShipTurn), m_ShipUI(other.m_ShipUI), m_HullPart(other.m_HullPart),
      m_SailsPart(other.m_SailsPart), m_HullSourceMaterial(other.m_HullSourceMaterial),
      m_SailsSourceMaterial(other.m_SailsSourceMaterial)
{
}

void ShipVisual::OnCloned(const Engine::CloneMap& map)
{
    // Only the transforms are redirected to the clone; clips and source materials stay shared with
    // the source.
    m_Ship = map.Map(m_Ship);
    m_HullPart = map.Map(m_HullPart);
    m_SailsPart = map.Map(m_SailsPart);
}

void ShipVisual::Awake()
{
    m_Animation = GetGameObject().GetComponent<Engine::Animation>();
    m_HullMaterial = DynamicMaterial(m_HullPart, m_HullSourceMaterial);
    m_SailsMaterial = DynamicMaterial(m_SailsPart, m_SailsSourceMaterial);
    m_HullMaterial.Initialize();
    m_SailsMaterial.Initialize();
}

void ShipVisual::Start()
{
    // A port model stays hidden until its ship's first phase other than Idle.
    if (m_Ship != nullptr && !Hack_ForUI && m_LastSyncPhase == SimWorkerPhase::Idle)
        m_Ship->GetGameObject().SetActive(false);
}

void ShipVisual::OnDestroy()
{
    m_HullMaterial.Discard();
    m_SailsMaterial.Discard();
}

Engine::Animation* ShipVisual::Player()
{
    // Looked up on demand because Spawn and the routines may ask before the cached pointer is set.
    if (m_Animation == nullptr)
        m_Animation = GetGameObject().GetComponent<Engine::Animation>();
    return m_Animation;
}

ShipVisual* ShipVisual::Spawn(::SimShip& simShip, const Shared::SettingsID& defaultShipID,
                              Engine::Transform* parent)
{
    const Shared::SettingsID& id = static_cast<bool>(simShip.Data().ID) ? simShip.Data().ID : defaultShipID;
    GameSettings* settings = GameSettings::Instance();
    ShipSettings* ship = settings != nullptr && settings->Ships ? settings->Ships->Get(id) : nullptr;
    if (ship == nullptr)
        return nullptr;
    ::ShipVisual* pooled = ShipBuilder::GetShipVisual(*ship, parent);
    auto* model = dynamic_cast<ShipVisual*>(pooled);
    // A pooled model of another class cannot be driven from here, so it goes straight back to the
    // pool.
    if (model == nullptr)
    {
        ShipBuilder::ReturnShipVisual(pooled);
        return nullptr;
    }
    model->Initialize(&simShip, ship);
    // The model stands in the first pose of the arrival.
    if (Engine::Animation* player = model->Player(); player != nullptr && model->m_ShipArrival)
    {
        if (Engine::AnimationState* state = player->State(model->m_ShipArrival->Name))
        {
            // Sample only applies states that are enabled and have weight, so the state is
            // switched on just long enough to write the pose at time 0 and then off again, which
            // leaves the clip not playing.
            state->SetNormalizedTime(0.0f);
            state->SetWeight(1.0f);
            state->SetEnabled(true);
            player->Sample();
            state->SetEnabled(false);
        }
    }
    return model;
}

void ShipVisual::Initialize(::SimShip* simShip, ShipSettings* settings)
{
    m_Settings = settings;
    Settings = settings;
    SimShip = simShip;
    if (settings != nullptr)
    {
        // Set before Refresh, which writes this name into the ship's data when none is saved
        // there.
        NameID = settings->DefaultName;
        SpriteUI = settings->Sprite().Small();
    }
    m_Animation = GetGameObject().GetComponent<Engine::Animation>();
    // A reused model may still hold the phase of its former ship; if the new ship were in that
    // same phase, Synchronize would start nothing.
    m_LastSyncPhase = SimWorkerPhase::Idle;
    m_HullMaterial.Initialize();
    m_SailsMaterial.Initialize();
    Refresh();
}

void ShipVisual::Refresh()
{
    if (SimShip == nullptr)
        return;
    DataShip& data = SimShip->Data();
    // The name goes both ways: a saved one wins, while 0 means none is saved and the model's name
    // is stored in the ship's data. With DefaultName 7 and a saved 0, a freshly initialized ship
    // ends up with 7 in both places.
    if (data.NameID != 0)
        NameID = data.NameID;
    else
        data.NameID = NameID;
    SetHullVariant(FindVariant(data.HullID));
    SetSailsVariant(FindVariant(data.SailsID));
}

Shared::SettingsID ShipVisual::HullID() const
{
    // The saved colour is read live, so a change shows here before Refresh has repainted the
    // model; an unbound model falls back to the base class.
    return SimShip != nullptr ? SimShip->Data().HullID : ::ShipVisual::HullID();
}

Shared::SettingsID ShipVisual::SailsID() const
{
    return SimShip != nullptr ? SimShip->Data().SailsID : ::ShipVisual::SailsID();
}

void ShipVisual::SetHullVariant(const ColorVariant* variant)
{
    if (variant == nullptr)
        m_HullMaterial.Reset();
    else
        m_HullMaterial.SetColors(variant->Color_1, variant->Color_2, variant->Color_3);
}

void ShipVisual::SetSailsVariant(const ColorVariant* variant)
{
    if (variant == nullptr)
        m_SailsMaterial.Reset();
    else
        m_SailsMaterial.SetColors(variant->Color_1, variant->Color_2, variant->Color_3);
}

std::string ShipVisual::AnimUI() const
{
    return m_ShipUI ? m_ShipUI->Name : std::string();
}

std::pair<Engine::Vector2, Engine::Vector2> ShipVisual::SceneSizeAndOffset() const
{
    const Engine::Transform& transform = GetTransform();
    const Engine::Vector3 scale = transform.LossyScale();
    const Engine::Vector3 centre =
        transform.TransformPoint({m_ShipSceneVolumeCenter.x, m_ShipSceneVolumeCenter.y, 0.0f});
    // The absolute value keeps the size positive under a mirrored scale: a scale of -0.5 and a
    // width of 700 give 350.
    return {{std::abs(scale.x) * m_ShipSceneVolumeSize.x, std::abs(scale.y) * m_ShipSceneVolumeSize.y},
            {centre.x, centre.y}};
}

bool ShipVisual::OperationRunning() const
{
    // The handle stays set after a routine has run to its end, so the scheduler has to be asked as
    // well.
    return m_CurrentOperation && Engine::RoutineScheduler::Instance().IsRunning(m_CurrentOperation);
}

void ShipVisual::GameUpdate(float, bool globalBoosterActive, float timeScale)
{
    if (m_Settings == nullptr || SimShip == nullptr)
        return;
    Synchronize(SimShip->CurrentPhase(), float(SimShip->PhaseRemainingTime()), SimShip->PhaseSpeed(),
                timeScale, globalBoosterActive);
}

void ShipVisual::StopOperation()
{
    if (m_CurrentOperation)
        StopCoroutine(m_CurrentOperation);
    m_CurrentOperation = {};
}

void ShipVisual::Synchronize(SimWorkerPhase phase, float remainingTime, float speedup, float globalSpeedup,
                             bool globalBoosterActive)
{
    // Done before the phase comparison, so the visibility is corrected on every call and not only
    // when the phase changes.
    if (m_Ship != nullptr)
    {
        const bool shown = phase != SimWorkerPhase::Idle;
        if (m_Ship->GetGameObject().ActiveSelf() != shown)
            m_Ship->GetGameObject().SetActive(shown);
    }
    if (phase == m_LastSyncPhase)
        return;
    StopOperation();
    // Routines are not started on an inactive object. The phase is still recorded below, so the
    // skipped clip is not made up for until the phase changes or OnDeactivate resets it.
    const bool canRun = GetGameObject().ActiveInHierarchy();
    switch (phase)
    {
    case SimWorkerPhase::WaitingForLoading:
    case SimWorkerPhase::Loading:
        // Going from WaitingForLoading to Loading does not restart the rocking, because PlayIdle
        // leaves a playing idle clip alone.
        PlayIdle();
        break;
    case SimWorkerPhase::TravelingToTarget:
        if (canRun)
            m_CurrentOperation = StartCoroutine(Departure(remainingTime, speedup, globalSpeedup));
        break;
    case SimWorkerPhase::Unloading:
        if (canRun)
            m_CurrentOperation = StartCoroutine(TurnShip());
        // Outside the canRun check, since the sale is reported even when the turn cannot be
        // animated.
        ShowMoneyTexts(globalBoosterActive);
        break;
    case SimWorkerPhase::TravelingBack:
        if (canRun)
            m_CurrentOperation = StartCoroutine(Arrive(remainingTime, speedup, globalSpeedup));
        break;
    default:
        break;
    }
    // The bound ship's current phase takes precedence over the argument, which counts only for a
    // model without a ship.
    FaceFor(SimShip != nullptr ? SimShip->CurrentPhase() : phase);
    m_LastSyncPhase = phase;
}

void ShipVisual::ShowMoneyTexts(bool globalBoosterActive)
{
    if (SimShip == nullptr)
        return;
    const LargeNumber money = SimShip->LastCargo() * LargeNumber(SimShip->CargoToProducedCurrencyRatio());
    const double boost = SimShip->ShipMoneyBoost();
    // The money already contains the boost, so the unboosted part is recovered by division. With
    // money 300 and boost 0.5, base is 200 and bonus is 100; the first text shows the full 300 and
    // the second the 100 contained in it.
    const LargeNumber base = money / LargeNumber(boost + 1.0);
    const LargeNumber bonus = money - base;
    if (money.IsZero())
        return;
    const Engine::Vector3 root = m_Ship != nullptr ? m_Ship->Position() : GetTransform().Position();
    const E_Currency currency = SimShip->ProducedCurrency;
    if (currency == E_Currency::Soft || currency == E_Currency::Coal)
    {
        const bool coins = currency == E_Currency::Soft;
        const FlyoverUIType type =
            coins
                ? (globalBoosterActive ? FlyoverUIType::BOOSTED_SOFT_CURRENCY : FlyoverUIType::SOFT_CURRENCY)
                : (globalBoosterActive ? FlyoverUIType::BOOSTED_COAL_CURRENCY : FlyoverUIType::COAL_CURRENCY);
        IPortHost::Of(*this).ShowFlyoverInfo(type, GuiFlyovers::FormatPlusCurrency(money), Sprite(),
                                             {root.x, root.y + MONEY_TEXT_HEIGHT, root.z});
    }
    // Not tied to the currency test above: a boosted sale in another currency shows only this
    // text.
    if (boost > BONUS_THRESHOLD && !bonus.IsZero())
    {
        IPortHost::Of(*this).ShowFlyoverInfo(FlyoverUIType::SOFT_CURRENCY_BONUS,
                                             LargeNumberDisplay::Text(bonus), GuiUtils::GetImage(currency),
                                             {root.x, root.y + BONUS_TEXT_HEIGHT, root.z});
    }
}

void ShipVisual::FixShipOrientation()
{
    FaceFor(SimShip != nullptr ? SimShip->CurrentPhase() : m_LastSyncPhase);
}

void ShipVisual::FaceFor(SimWorkerPhase phase)
{
    if (m_Ship == nullptr)
        return;
    const bool mirrored = phase == SimWorkerPhase::Idle || phase == SimWorkerPhase::Unloading ||
                          phase == SimWorkerPhase::TravelingBack;
    Engine::Vector3 scale = m_Ship->LocalScale();
    // Flips the sign only when it is wrong, which keeps the size and makes repeated calls
    // harmless: 0.8 becomes -0.8 on the way back and stays there until an outward phase.
    if ((scale.x < 0.0f) != mirrored)
    {
        scale.x = -scale.x;
        m_Ship->SetLocalScale(scale);
    }
}

void ShipVisual::OnDeactivate()
{
    // Makes the next Synchronize treat an active phase as new, so its clip starts again at the
    // right point after the model returns.
    m_LastSyncPhase = SimWorkerPhase::Idle;
    StopOperation();
}

float ShipVisual::DepartureNormalizedTime(float clipLength, float remainingTime, float speed,
                                          float globalScale)
{
    // The clip is shortened by both factors but the remaining time by globalScale alone. For a 10
    // s clip, speed 1 and globalScale 2, the clip lasts 5 s: 12 s remaining become 6 and start at
    // 0, while 4 s become 2 and start at 1 - 2/5 = 0.6. Neither factor may be 0.
    const float scaledSpeed = speed * globalScale;
    const float remaining = remainingTime / globalScale;
    const float length = clipLength / scaledSpeed;
    return remaining > length ? 0.0f : 1.0f - remaining / length;
}

void ShipVisual::PlayIdle()
{
    Engine::Animation* player = Player();
    if (player == nullptr || !m_ShipIdle)
        return;
    if (!player->IsPlaying(m_ShipIdle->Name))
        player->Play(m_ShipIdle->Name);
    m_LastClip = m_ShipIdle->Name;
}

// The name is taken by value because the routine outlives the call and needs its own copy across
// the waits.
Engine::Routine ShipVisual::PlayAnim(std::string animName, bool waitForFinish)
{
    Engine::Animation* player = Player();
    if (player == nullptr)
        co_return;
    player->Play(animName);
    m_LastClip = animName;
    if (!waitForFinish)
        co_return;
    while (player->IsPlaying(animName))
        co_yield NEXT_FRAME;
}

Engine::Routine ShipVisual::Departure(float remainingTime, float speed, float globalScale)
{
    if (!m_ShipDeparture)
        co_return;
    const float scaledSpeed = speed * globalScale;
    m_StartSpeed = scaledSpeed;
    m_StartNormalizedTime =
        DepartureNormalizedTime(m_ShipDeparture->Duration(), remainingTime, speed, globalScale);
    // Shared with Arrive, so the delay of an earlier arrival is cleared.
    m_ArrivalDelay = 0.0f;
    Engine::Animation* player = Player();
    if (player == nullptr)
        co_return;
    // Started here so that the state can be given its speed and entry point; PlayAnim below then
    // waits for the end and records the clip's name.
    player->Play(m_ShipDeparture->Name);
    if (Engine::AnimationState* state = player->State(m_ShipDeparture->Name))
    {
        state->SetSpeed(scaledSpeed);
        state->SetNormalizedTime(m_StartNormalizedTime);
    }
    co_yield PlayAnim(m_ShipDeparture->Name, true);
}

Engine::Routine ShipVisual::Arrive(float remainingTime, float speed, float globalScale)
{
    if (!m_ShipArrival)
        co_return;
    // The slower speed lengthens the clip: 9.5 s at speed 1 and globalScale 1 last 10 s. With 14 s
    // left the routine waits 4 s and starts at 0; with 4 s left it starts at once at 1 - 4/10 =
    // 0.6.
    const float scaledSpeed = speed * ARRIVAL_SPEED_FACTOR * globalScale;
    float remaining = remainingTime / globalScale;
    const float length = m_ShipArrival->Duration() / scaledSpeed;
    const float delta = remaining - length;
    m_StartSpeed = scaledSpeed;
    m_ArrivalDelay = delta > 0.0f ? delta : 0.0f;
    // Computed before the wait, so the getters report the planned start while the ship is still
    // delayed. The min keeps it at 0 for a trip longer than the clip.
    m_StartNormalizedTime = 1.0f - std::min(remaining, length) / length;
    if (delta > 0.0f)
    {
        co_yield Engine::WaitForSeconds(delta);
        // Leaves exactly the clip's length, so the clip enters at 0 below.
        remaining -= delta;
    }
    Engine::Animation* player = Player();
    if (player == nullptr)
        co_return;
    player->Play(m_ShipArrival->Name);
    if (Engine::AnimationState* state = player->State(m_ShipArrival->Name))
    {
        state->SetSpeed(scaledSpeed);
        state->SetNormalizedTime(1.0f - remaining / length);
    }
    co_yield PlayAnim(m_ShipArrival->Name, true);
    PlayIdle();
}

Engine::Routine ShipVisual::TurnShip()
{
    // Without a turn clip the ship goes straight to rocking.
    if (m_ShipTurn)
        co_yield PlayAnim(m_ShipTurn->Name, true);
    PlayIdle();
}

} // namespace Ostrel::Game
