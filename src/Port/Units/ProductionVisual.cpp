/*
 * Turns the state of the simulated production into what the farm shows. The port must be
 * initialized first, then GameInit prepares the worker figures and the speed callback, and each
 * GameUpdate reads the simulation and passes stars, workers and stored cargo on to the parts. Each
 * part is optional and skipped when absent. The level recommendation is computed on request and
 * its last result is kept for later queries.
 */
#include "Port/Units/ProductionVisual.h"
#include "Port/Units/RecommendedLevel.h"

#include "Port/Port.h"
#include "Port/Units/UnitParts.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/ISimWorker.h"
#include "Simulation/Units/SimProduction.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{

const Engine::Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};

// The raw over the boosted value of one of the level's times; 1 without level data or time.
double TimeRatio(const SimUnitData& data, double SimData::*time)
{
    // A time boosted from 6 s down to 3 s gives 6 / 3 = 2, so the figure animates twice as fast.
    // The check on the boosted time keeps the division away from zero.
    if (!data.RawCurrentLevelData || !data.CurrentLevelData || (*data.CurrentLevelData).*time <= 0.0)
        return 1.0;
    return (*data.RawCurrentLevelData).*time / (*data.CurrentLevelData).*time;
}

// Maps a part held by an interface pointer to its counterpart in the clone. The map works on
// components, so the pointer is cast to one and back; a part that is no component, or a null one,
// is returned unchanged.
template <class T>
T* MapPart(T* part, const Engine::CloneMap& map)
{
    auto* component = dynamic_cast<Engine::Component*>(part);
    return component != nullptr ? dynamic_cast<T*>(map.Map(component)) : part;
}

} // namespace

void ProductionVisual::Initialize(PortSettings& settings)
{
    // The setup depends on the town tier, so SimPort has to be set before this call, and a
    // promotion needs the call again. Without a simulation tier 0 is used.
    m_ProductionSetup = settings.ProductionSetup(SimPort != nullptr ? SimPort->TownTier() : 0);
    m_WorkerTemplateName = settings.ProductionWorkerPrefab;
    SpriteUI = settings.ProductionSprite;
    NameID = settings.ProductionName;
}

void ProductionVisual::SetMinMaxPortCargo(const LargeNumber& minPortCargo, const LargeNumber& maxPortCargo,
                                          int32_t maxStages)
{
    // Kept even when there is no pile, since MaxCargo() is answered from here.
    m_MaxCargo = maxPortCargo;
    if (m_CargoVisuals != nullptr)
        m_CargoVisuals->Init(minPortCargo, maxPortCargo, maxStages);
}

void ProductionVisual::GameInit()
{
    MakeNotifications(SimPort, SimUnit);
    // The stages are known only by their interface, so the cast finds the object that carries
    // them. When there is none, the farm's own object serves as the visual.
    auto* stages = dynamic_cast<Engine::Component*>(m_VisualStages);
    VisualUI = stages != nullptr ? &stages->GetGameObject() : &GetGameObject();
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->Init(m_WorkerTemplateName, Port != nullptr ? Port->PrimaryCommodity : nullptr);
    UnitRecommendedLevel = 1;
    LowProductionWarning = false;
    // Captures this instance, and GameUpdate hands its address to the workers each frame. That is
    // why OnCloned clears it and a clone needs its own GameInit.
    m_CachedFunc_GetWorkerAnimSpeedup = [this](const ISimWorker& worker)
    { return GetWorkerAnimSpeedup(worker); };
}

void ProductionVisual::GameDeinit()
{
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->Deinit();
}

void ProductionVisual::OnDeactivate()
{
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->OnTownDeactivation();
}

void ProductionVisual::GameUpdate(float deltaTime, float)
{
    if (SimUnit == nullptr)
        return;
    if (m_VisualStages != nullptr)
        m_VisualStages->Show(SimUnit->ActiveStars());
    const auto workers = int32_t(SimUnit->SimWorkers().size());
    // Figures are only ever added here, up to the simulated count; they are taken away in
    // GameDeinit and OnDeactivate. After a deactivation this same check brings them back at the
    // next update.
    if (m_VisualWorkers != nullptr && m_VisualWorkers->ActiveWorkers() < workers)
        m_VisualWorkers->AddNewWorkers(workers);
    GlideShadowCargo(deltaTime, SimUnit->StoredCargo());
    const SimUnitData& data = SimUnit->SimData();
    if (m_VisualWorkers != nullptr && data.CurrentLevelData)
        m_VisualWorkers->Synchronize(SimUnit->SimWorkers(), data.CurrentLevelData->PerWorkerCapacity,
                                     &m_CachedFunc_GetWorkerAnimSpeedup, deltaTime, false);
}

// Moves ShadowCargo in a straight line to the stored amount. From 100 to 400, it stands at 100 +
// 300 * 0.5 = 250 after 0.15 s. A timer below zero means that no glide is running.
void ProductionVisual::GlideShadowCargo(float deltaTime, const LargeNumber& stored)
{
    if (stored != m_ReferenceCargo)
    {
        m_ReferenceCargo = stored;
        // A new glide starts from the value shown now, not from the old target: if the amount
        // changes to 500 while 250 is shown, the counter goes on from 250 without a jump.
        m_ShadowCargoVal = ShadowCargo;
        m_ShadowCargoTimer = 0.0f;
    }
    else if (m_ShadowCargoTimer < 0.0f)
        return;
    m_ShadowCargoTimer += deltaTime;
    float t = m_ShadowCargoTimer / SHADOW_CARGO_TIME;
    if (t >= 1.0f)
    {
        // Clamping keeps a long frame from overshooting the target. The timer is reset to idle,
        // but this last step still runs below, so the glide ends on the stored amount.
        t = 1.0f;
        m_ShadowCargoTimer = -1.0f;
    }
    ShadowCargo = m_ShadowCargoVal + (stored - m_ShadowCargoVal) * LargeNumber(t);
    // The pile gets the real stored amount, not the gliding one, and is left alone once the glide
    // is over and the amount stays the same.
    if (m_CargoVisuals != nullptr)
        m_CargoVisuals->SetCargo(stored, false);
}

double ProductionVisual::GetWorkerAnimSpeedup(const ISimWorker& worker) const
{
    if (SimUnit == nullptr)
        return 1.0;
    const SimUnitData& data = SimUnit->SimData();
    switch (worker.CurrentPhase())
    {
    case SimWorkerPhase::Loading:
        return TimeRatio(data, &SimData::LoadTime);
    case SimWorkerPhase::Unloading:
        return TimeRatio(data, &SimData::UnloadTime);
    // The four travel phases share one ratio, because the level data has a single travel time.
    // Phases without a time of their own, such as idling, play at normal speed.
    case SimWorkerPhase::TravelingToTarget:
    case SimWorkerPhase::TravelingBack:
    case SimWorkerPhase::TravelingFromIdle:
    case SimWorkerPhase::TravelingToIdle:
        return TimeRatio(data, &SimData::TravelTime);
    default:
        return 1.0;
    }
}

std::pair<int32_t, bool> ProductionVisual::RecommendedLevel(const LargeNumber& referenceProduction)
{
    // Without a unit or level data the last answer is repeated, so the stored fields are not
    // overwritten.
    if (SimUnit == nullptr || !SimUnit->SimData().CurrentLevelData)
        return {UnitRecommendedLevel, LowProductionWarning};
    // A name in front of :: is looked up among types and namespaces only, so this means the struct
    // and not the method of the same name. At level 10 with 40 per second against 100, 40 * 2 = 80
    // is below 100, so the warning is set, and the level climbs to 12, 14 and so on until it
    // yields 110 or reaches the maximum.
    const auto [level, warning] = RecommendedLevel::Recommend(
        SimUnit->Level(), SimUnit->MaxLevel(), SimUnit->SimData().CurrentLevelData->ValuePerSec,
        referenceProduction, m_ProductionSetup != nullptr,
        [this](int32_t at)
        { return SimUtils::ComputeProductionSimData(*m_ProductionSetup, at).ValuePerSec; });
    LowProductionWarning = warning;
    UnitRecommendedLevel = level;
    return {level, warning};
}

bool ProductionVisual::IsLowProductionWarning() const
{
    // Compares the live level with the last recommendation, so an upgrade can end the warning
    // without a new calculation.
    return SimUnit != nullptr && SimUnit->Level() < UnitRecommendedLevel;
}

Engine::Vector3 ProductionVisual::CargoVisualPos() const
{
    // Prefers the pile itself, then the marker set for farms without a pile, then the farm's own
    // position.
    if (auto* pile = dynamic_cast<Engine::Component*>(m_CargoVisuals))
        return pile->GetTransform().Position();
    return m_CargoPos != nullptr ? m_CargoPos->Position() : GetTransform().Position();
}

Engine::Vector3 ProductionVisual::SendButtonPos() const
{
    const Engine::Vector3 idle =
        m_VisualWorkers != nullptr ? m_VisualWorkers->IdlePos() : GetTransform().Position();
    return idle + WORLD_UP * ANCHOR_HEIGHT;
}

Engine::Vector3 ProductionVisual::ProductionVisualPos() const
{
    const Engine::Transform* load = ProductionTransform();
    return (load != nullptr ? load->Position() : GetTransform().Position()) + WORLD_UP * ANCHOR_HEIGHT;
}

Engine::Transform* ProductionVisual::ProductionTransform() const
{
    return m_VisualWorkers != nullptr ? m_VisualWorkers->LoadTransform() : nullptr;
}

// The copied pointers still refer to the source farm's parts and have to be moved to the clone's,
// or both farms would drive the same figures and pile.
void ProductionVisual::OnCloned(const Engine::CloneMap& map)
{
    m_VisualWorkers = map.Map(m_VisualWorkers);
    m_CargoVisuals = MapPart(m_CargoVisuals, map);
    m_VisualStages = MapPart(m_VisualStages, map);
    m_CargoPos = map.Map(m_CargoPos);
    m_CachedFunc_GetWorkerAnimSpeedup = nullptr;
}

} // namespace Ostrel::Game
