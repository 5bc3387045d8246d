/*
 * Translates the simulated waggons into positions, times and speeds that the waggon figures can
 * draw. Each update first brings one info record per waggon up to date and then hands records and
 * waggons together to the visuals, matched by index. A waggon's target is worked out when its
 * phase changes, from the stable's own points or from the docks given by SetDocks. The dock count
 * set there also shapes the exit path and the level recommendation.
 */
#include "Port/Units/StableVisual.h"
#include "Port/Units/RecommendedLevel.h"

#include "Port/Docks/DockVisual.h"
#include "Port/PortHost.h"
#include "Port/Units/DockPoints.h"
#include "Port/Units/UnitParts.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ProductionSetup.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimStable.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{

using Phase = SimStable::SimWaggonPhase;

void StableVisual::Initialize(PortSettings& settings)
{
    // Reads the town tier from SimPort, which therefore has to be set first; without it tier 0 is
    // used. A new tier needs this call again.
    m_ProductionSetup = settings.StableSetup(SimPort != nullptr ? SimPort->TownTier() : 0);
    SpriteUI = settings.StableSprite;
    NameID = settings.StableName;
    m_WaggonTemplateName = settings.WaggonPrefab;
}

void StableVisual::SetDocks(const std::vector<DockVisual*>& docks, int32_t activeDocks)
{
    // Only the address is kept, so the list must stay alive and in place. Changes to it are seen
    // here without another call, but the active count has to be passed again.
    m_Docks = &docks;
    m_ActiveDockCount = activeDocks;
}

void StableVisual::GameInit()
{
    MakeNotifications(SimPort, SimUnit);
    // The star stages are held by interface, so the cast leads to their object; without one the
    // stable's own object is the visual.
    auto* stages = dynamic_cast<Engine::Component*>(m_VisualStages);
    VisualUI = stages != nullptr ? &stages->GetGameObject() : &GetGameObject();
    if (m_WaggonVisuals != nullptr)
        m_WaggonVisuals->Init(m_WaggonTemplateName);
    UnitRecommendedLevel = 1;
    LowProductionWarning = false;
    // Bound to this instance, so a clone must not keep it: OnCloned clears it and GameInit sets it
    // anew.
    m_CachedFunc_GetWaggonAnimSpeedup = [this](const SimStable::ISimWaggon& waggon)
    { return GetWaggonAnimSpeedup(waggon); };
}

void StableVisual::GameDeinit()
{
    // Drops the remembered phases and targets, so the next run builds its records from nothing.
    m_WaggonInfo.clear();
    if (m_WaggonVisuals != nullptr)
        m_WaggonVisuals->Deinit();
}

void StableVisual::GameUpdate(float deltaTime, float)
{
    if (SimUnit == nullptr)
        return;
    if (m_VisualStages != nullptr)
        m_VisualStages->Show(SimUnit->ActiveStars());
    // Has to run before Synchronize, which expects a record for each simulated waggon and the
    // targets of this frame.
    SyncAdditionalWaggonInfo();
    if (m_WaggonVisuals != nullptr)
        m_WaggonVisuals->Synchronize(SimUnit->SimWaggons(), m_WaggonInfo, deltaTime,
                                     &m_CachedFunc_GetWaggonAnimSpeedup);
}

// Grows the records and the figures to the simulated count; neither is shrunk here. Requires
// SimUnit, which GameUpdate has checked.
void StableVisual::SyncAdditionalWaggonInfo()
{
    const std::vector<SimStable::ISimWaggon*>& waggons = SimUnit->SimWaggons();
    while (m_WaggonInfo.size() < waggons.size())
        m_WaggonInfo.emplace_back();
    // Figures are activated before the loop, since the loop asks them for their pivots by index.
    if (m_WaggonVisuals != nullptr && size_t(m_WaggonVisuals->ActiveWaggons()) < waggons.size())
        m_WaggonVisuals->ActivateNewWaggons(int32_t(waggons.size()));
    const bool loadingWithCargo = SimUnit->AnyCargoToLoad() && SimUnit->WaggonLoading != nullptr;
    for (size_t i = 0; i < m_WaggonInfo.size() && i < waggons.size(); ++i)
    {
        WaggonVisibleInfo& info = m_WaggonInfo[i];
        const SimStable::ISimWaggon& waggon = *waggons[i];
        // The target is set once, at the change of phase, and then stays put for the figure to
        // travel to, even if docks move meanwhile.
        if (info.Phase != waggon.CurrentPhase())
            SetNewWaggonInfoPhase(info, waggon);
        // The ratio is the share already done: 4 s at 0.25 leaves 4 - 0.25 * 4 = 3 s. The phase's
        // time is read anew each frame, while PhaseMaxTime keeps the value from the phase's start.
        info.PhaseRemainingTime = waggon.PhaseTimeMax() - waggon.PhaseRatio01() * waggon.PhaseTimeMax();
        if (m_WaggonVisuals != nullptr)
        {
            info.GUICargoProgressPivot = m_WaggonVisuals->GUICargoProgressPivot(int32_t(i));
            info.GUIBoostButtonPivot = m_WaggonVisuals->GUIBoostButtonPos(int32_t(i));
        }
        // Stamped again in each frame of real loading, so it holds the last moment at which cargo
        // was being loaded. A waggon that stands in the loading phase with no cargo to load does
        // not renew it.
        if (info.Phase == Phase::Loading && loadingWithCargo)
            info.LastLoadTime = Engine::Time::TimeSinceLevelLoad();
    }
}

Engine::Vector3 StableVisual::PointOf(const Engine::Transform* point) const
{
    return point != nullptr ? point->Position() : GetTransform().Position();
}

Engine::Vector3 StableVisual::LoadPosition() const
{
    return PointOf(LoadPos);
}

Engine::Vector3 StableVisual::Waypoint(int32_t dock) const
{
    // An index outside the list, or no list yet, sends the waggon to the idle point instead of
    // reading past the end.
    if (m_Docks == nullptr || dock < 0 || size_t(dock) >= m_Docks->size())
        return PointOf(IdlePos);
    return DockWaggonWaypoint(*(*m_Docks)[size_t(dock)]);
}

// Extends the dock line beyond the last active dock, so that a leaving waggon keeps its direction
// and pace. With 4 docks, a travel time of 8 s and 4 s to the end, the scale is 4 / 8 * 4 = 2,
// which is two dock gaps past the last dock.
Engine::Vector3 StableVisual::ExitTarget() const
{
    const int32_t docks = m_Docks != nullptr ? int32_t(m_Docks->size()) : 0;
    // The count and the list are set by the caller separately in size, so the smaller one wins and
    // the index below stays in range.
    const int32_t n = std::min(m_ActiveDockCount, docks);
    if (n <= 0)
        return PointOf(IdlePos);
    const Engine::Vector3 last = Waypoint(n - 1);
    // The step is the gap between the last two active docks. A single dock has no neighbour, so
    // the way from the loading point to it is used.
    const Engine::Vector3 delta = n >= 2 ? last - Waypoint(n - 2) : last - LoadPosition();
    const SimUnitData& data = SimUnit->SimData();
    const double travelTime = data.CurrentLevelData ? data.CurrentLevelData->TravelTime : 0.0;
    // Without level data or a travel time there is no pace to divide by, and the waggon ends at
    // the last dock.
    if (travelTime <= 0.0)
        return last;
    // As far on along the dock line as the waggon covers in its time to the end at its dock-run pace.
    const double scale = double(n) / travelTime * GenericSettingsAccess::Current().WaggonTravelTimeToEnd;
    // The sideways part of the step is dropped, so the waggon leaves straight along the line even
    // if the docks are not exactly above each other.
    return last + Engine::Vector3(0.0f, delta.y, delta.z) * float(scale);
}

void StableVisual::SetNewWaggonInfoPhase(WaggonVisibleInfo& info, const SimStable::ISimWaggon& waggon) const
{
    const int32_t dock = waggon.CurrentDock();
    switch (waggon.CurrentPhase())
    {
    case Phase::Idle:
        info.CurrentTarget = PointOf(IdlePos);
        break;
    case Phase::TravelingToLoadPoint1:
        info.CurrentTarget = PointOf(TurnLeftPos);
        break;
    // Driving up, waiting and loading share one target, so the figure stays in place through these
    // changes of phase.
    case Phase::TravelingToLoadPoint2:
    case Phase::WaitingForLoading:
    case Phase::Loading:
        info.CurrentTarget = LoadPosition();
        break;
    case Phase::MovingToDock:
        info.CurrentTarget = Waypoint(dock);
        break;
    case Phase::Unloading:
        info.CurrentTarget = Waypoint(dock);
        // The cargo's target has no fallback: with no valid dock it keeps its earlier value. Other
        // phases do not touch it either.
        if (m_Docks != nullptr && dock >= 0 && size_t(dock) < m_Docks->size())
            info.CurrentTargetCargo = DockCargoPos(*(*m_Docks)[size_t(dock)]);
        break;
    case Phase::TravelingOutOfScreen:
        info.CurrentTarget = ExitTarget();
        break;
    default:
        break;
    }
    // Recording the phase is what stops the caller from setting the target again in the next
    // frame. It happens for phases without a target of their own too.
    info.Phase = waggon.CurrentPhase();
    info.PhaseMaxTime = waggon.PhaseTimeMax();
}

// Gives the animation rate as raw over boosted time. Only driving and loading are scaled; the
// remaining phases play at normal speed.
double StableVisual::GetWaggonAnimSpeedup(const SimStable::ISimWaggon& waggon) const
{
    if (SimUnit == nullptr)
        return 1.0;
    const SimUnitData& data = SimUnit->SimData();
    if (!data.RawCurrentLevelData || !data.CurrentLevelData)
        return 1.0;
    const SimData& raw = *data.RawCurrentLevelData;
    const SimData& boosted = *data.CurrentLevelData;
    switch (waggon.CurrentPhase())
    {
    case Phase::MovingToDock:
    case Phase::TravelingOutOfScreen:
    {
        if (boosted.TravelTime <= 0.0)
            return 1.0;
        // The move boost comes on top of the level's ratio while its time is running. Raw 6 s,
        // boosted 3 s and a bonus of 0.5 give 1.5 * 6 / 3 = 3.
        const double boost =
            SimUnit->MoveBoostTime > 0.0 ? 1.0 + GenericSettingsAccess::Current().WaggonMoveBoost : 1.0;
        return boost * raw.TravelTime / boosted.TravelTime;
    }
    case Phase::Loading:
        return boosted.LoadTime > 0.0 ? raw.LoadTime / boosted.LoadTime : 1.0;
    default:
        return 1.0;
    }
}

std::pair<int32_t, bool> StableVisual::RecommendedLevel(const LargeNumber& referenceProduction)
{
    if (SimUnit == nullptr || !SimUnit->SimData().CurrentLevelData)
        return {UnitRecommendedLevel, LowProductionWarning};
    // The struct is meant here, since lookup in front of :: ignores the method's own name. A
    // stable making 60 against 100 gets no warning, as 60 * 2 = 120 is not below 100, but a higher
    // level is still recommended, because 60 is below 110.
    const auto [level, warning] = RecommendedLevel::Recommend(
        SimUnit->Level(), SimUnit->MaxLevel(), SimUnit->SimData().CurrentLevelData->ValuePerSec,
        referenceProduction, m_ProductionSetup != nullptr,
        [this](int32_t at)
        { return SimUtils::ComputeStableSimData(*m_ProductionSetup, at, m_ActiveDockCount).ValuePerSec; });
    LowProductionWarning = warning;
    UnitRecommendedLevel = level;
    return {level, warning};
}

bool StableVisual::IsLowProductionWarning() const
{
    // The stored warning holds until the live level reaches the recommendation. Warned at level 10
    // with 14 recommended, the stable still warns at 12 and stops at 14.
    return LowProductionWarning && SimUnit != nullptr && SimUnit->Level() < UnitRecommendedLevel;
}

void StableVisual::OnCloned(const Engine::CloneMap& map)
{
    // Until they are mapped, these pointers lead to the source stable's parts, and the clone would
    // move the other stable's waggons.
    m_WaggonVisuals = map.Map(m_WaggonVisuals);
    LoadPos = map.Map(LoadPos);
    IdlePos = map.Map(IdlePos);
    TurnLeftPos = map.Map(TurnLeftPos);
    SendButtonPos = map.Map(SendButtonPos);
    if (auto* stages = dynamic_cast<Engine::Component*>(m_VisualStages))
        m_VisualStages = dynamic_cast<IUnitStages*>(map.Map(stages));
    // The copied records describe the source's waggons; the clone fills its own at its first
    // update.
    m_WaggonInfo.clear();
    m_CachedFunc_GetWaggonAnimSpeedup = nullptr;
}

} // namespace Ostrel::Game
