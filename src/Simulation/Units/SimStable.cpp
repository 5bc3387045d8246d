/*
 * Runs each waggon of a fleet as a small state machine that GameUpdate steps forward: idle, two
 * stretches to the loading point, waiting, loading, a move and an unloading per served dock, then
 * off screen and back to idle. SetNewWaggonPhase prepares a phase, and UpdateWaggon runs it and
 * picks the next. Due dock shares are refreshed before the waggons move, because unloading reads
 * them. The loading timers, the "send" flag and the move boost belong to the stable and not to one
 * waggon.
 */
#include "Simulation/Units/SimStable.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Ostrel::Game::GameServices;
using Ostrel::Game::GenericSettingsAccess;
using Phase = SimStable::SimWaggonPhase;

namespace
{

constexpr size_t WAGGON_CAPACITY = 5;
constexpr size_t DOCK_CAPACITY = 30;
// An unloading step that moves less than this delivers nothing more: the waggon leaves.
constexpr double NOTHING_UNLOADED = 1e-50;
// Phase lengths below this count as none when the rest of an unloading is delivered.
constexpr double NO_LENGTH = 1e-5;
constexpr double NO_UNLOAD_TIME = 1e-150;
// The first stretch of the way to the loading point.
constexpr double FIRST_STRETCH = 0.8;

bool WaggonUnlocked()
{
    return GameServices::Unlocks().WaggonUnlocked();
}

bool IsMoving(Phase phase)
{
    return phase == Phase::TravelingToLoadPoint1 || phase == Phase::TravelingToLoadPoint2 ||
           phase == Phase::MovingToDock || phase == Phase::TravelingOutOfScreen;
}

} // namespace

double SimStable::SimWaggon::PhaseRatio01() const
{
    return m_Timing.PhaseTimeMax > 0.0 ? std::min(m_Timing.PhaseTime / m_Timing.PhaseTimeMax, 1.0) : 1.0;
}

// Each exchange hands a fact over and resets its collector, so what a tap or a failed loading
// records after this call shows at the next update and is gone one update later.
void SimStable::SimWaggon::PublishFacts()
{
    m_LoadFailedPublished = std::exchange(m_LoadFailed, false);
    m_ManualLoadedPublished = std::exchange(m_ManualLoaded, LargeNumber::ZERO);
    m_ManualUnloadedPublished = std::exchange(m_ManualUnloaded, LargeNumber::ZERO);
    m_MoveBoostPublished = std::exchange(m_MoveBoost, false);
}

// The stable keeps references to data, which has to outlive it. The travel and dispatch times are
// copied once here, while the tap and boost values are read from the current settings at each use.
SimStable::SimStable(std::shared_ptr<const ProductionSetup> setup, int32_t iD, Ostrel::Game::DataStable& data,
                     int32_t captainUnlock)
    : SimUnit(std::move(setup), iD, data, captainUnlock), m_SaveLoadData(data),
      m_AdOffer(GenericSettingsAccess::Current().AdsLowProductionRewardStable)
{
    const Ostrel::Game::GenericSettings& generic = GenericSettingsAccess::Current();
    WaggonTravelTimeToLoad = generic.WaggonTravelTimeToLoad;
    WaggonTravelTimeToEnd = generic.WaggonTravelTimeToEnd;
    NewWaggonTimeout = generic.TimeToDispatchNewWaggon;
    m_SimWaggons.reserve(WAGGON_CAPACITY);
    m_ISimWaggons.reserve(WAGGON_CAPACITY);
    m_Docks.reserve(DOCK_CAPACITY);
    m_DocksLoadRatio.reserve(DOCK_CAPACITY);
    m_DocksMaxCargo.reserve(DOCK_CAPACITY);
}

SimStable::~SimStable() = default;

// The docks are not owned and are visited in the order they were added. ActiveDocks grows at once,
// but a new dock has no share until the next GameUpdate.
void SimStable::AddNewDock(SimDock& dock)
{
    m_Docks.push_back(&dock);
    m_DockDataDirty = true;
}

bool SimStable::AnyCargoToLoad() const
{
    return ProductionHasCargo();
}

bool SimStable::ProductionHasCargo() const
{
    return m_CargoProvider != nullptr && !m_CargoProvider->StoredCargo().IsZero();
}

bool SimStable::CanUseAdsLowProduction()
{
    return m_AdOffer.CanUse(m_SaveLoadData.AdLowProductionUseCount, m_SaveLoadData.AdLowProductionLastUsed);
}

void SimStable::AdsLowProductionActivated()
{
    m_AdOffer.Activated(m_SaveLoadData, m_SaveLoadData.AdLowProductionUseCount,
                        m_SaveLoadData.AdLowProductionLastUsed);
}

// Divides the length of a whole trip by the time between two dispatches. A trip of 25 s with a
// dispatch every 10 s gives 2.5, rounded up to 3; the 1.1 makes it 4.1, which is cut to 4 waggons.
int32_t SimStable::HowMuchWaggonsWeNeed() const
{
    const ::SimData& data = CurrentData();
    const double trip =
        data.UnloadTime + data.LoadTime + data.TravelTime + WaggonTravelTimeToEnd + WaggonTravelTimeToLoad;
    const double dispatch = NewWaggonTimeout + data.LoadTime;
    double trips = 1.0;
    if (dispatch > 0.0)
        trips = trip / dispatch;
    else
        Ostrel::Shared::Log::ErrorAlways(
            "SimStable: the waggon dispatch period is not positive; one trip per "
            "dispatch is assumed");
    const double needed = std::ceil(trips) + 1.1;
    // The negated comparison also catches NaN, which, like a number too large for int32_t, must
    // not reach the conversion below.
    if (!(needed < double(MAX_WAGGONS)))
        return MAX_WAGGONS;
    return std::max(int32_t(needed), 1);
}

void SimStable::ComputeData(::SimData& current, ::SimData& next, int32_t level)
{
    current = SimUtils::ComputeStableSimData(Settings(), level, ActiveDocks());
    next = SimUtils::ComputeStableSimData(Settings(), level + 1, ActiveDocks());
}

void SimStable::ApplyBooster(const Booster& booster, SimUnitData& data)
{
    booster.Apply(data, AssignmentType::Stable);
}

// Runs at the end of every recomputation of the level data, once the boosters are applied. The
// fleet only grows here: when fewer waggons are needed later, the extra ones stay in service.
void SimStable::OnLevelDataChangedInternal(int32_t /*newLevel*/)
{
    const int32_t needed = HowMuchWaggonsWeNeed();
    while (int32_t(m_SimWaggons.size()) < needed)
    {
        m_SimWaggons.push_back(std::make_unique<SimWaggon>());
        m_ISimWaggons.push_back(m_SimWaggons.back().get());
        SimWaggon& waggon = *m_SimWaggons.back();
        const bool only = m_SimWaggons.size() == 1;
        if (only && ProductionHasCargo() && ActiveDocks() >= 1 && WaggonUnlocked())
            SetNewWaggonPhase(waggon, Phase::WaitingForLoading, 0.0);
        else
            // The first waggon leaves at once.
            SetNewWaggonPhase(waggon, Phase::Idle, only ? NewWaggonTimeout : 0.0);
    }
    for (const std::unique_ptr<SimWaggon>& waggon : m_SimWaggons)
        waggon->m_MaxCargo = CurrentData().PerWorkerCapacity;
}

void SimStable::GameDeinit()
{
    m_ISimWaggons.clear();
    m_SimWaggons.clear();
}

void SimStable::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    // The number of docks goes into the level data, and the shares depend on its
    // PerWorkerCapacity, so the level data has to be recomputed first.
    if (m_DockDataDirty)
    {
        m_DockDataDirty = false;
        RecomputeLevelData();
        RecomputeUnloadRatioPerDock();
    }
    SimUnit::GameUpdate(deltaTime, unscaledDeltaTime);
    m_RecomputeDockRatioTimer -= deltaTime;
    if (m_RecomputeDockRatioTimer <= 0.0f)
        RecomputeUnloadRatioPerDock();
    if (MoveBoostTime >= 0.0)
        MoveBoostTime -= deltaTime;
    UpdateWaggons(deltaTime);
}

// A dock's cap is its capacity, limited to one waggon's capacity. With a waggon of 100 and docks
// of 300 and 50, the caps are 100 and 50, the reference is 150 and the ratios are 2/3 and 1/3. A
// waggon leaving with 100 gets the factor 100/150 and delivers about 67 and 33, together its whole
// load.
void SimStable::RecomputeUnloadRatioPerDock()
{
    m_DocksLoadRatio.clear();
    m_DocksMaxCargo.clear();
    m_ReferenceLoadAllDocks = LargeNumber::ZERO;
    const LargeNumber& waggonCapacity = CurrentData().PerWorkerCapacity;
    for (const SimDock* dock : m_Docks)
    {
        const std::shared_ptr<::SimData>& dockData = dock->SimData().CurrentLevelData;
        const LargeNumber dockCapacity = dockData ? dockData->TotalCapacity : LargeNumber::ZERO;
        const LargeNumber max = dockCapacity < waggonCapacity ? dockCapacity : waggonCapacity;
        m_DocksMaxCargo.push_back(max);
        m_ReferenceLoadAllDocks += max;
    }
    // With a zero reference the ratios stay empty instead of dividing by zero, and DockLoadRatio
    // answers 0 for every dock.
    if (!m_ReferenceLoadAllDocks.IsZero())
    {
        for (const LargeNumber& max : m_DocksMaxCargo)
            m_DocksLoadRatio.push_back((max / m_ReferenceLoadAllDocks).ToDouble());
    }
    m_RecomputeDockRatioTimer = RECOMPUTE_DOCK_RATIO_TIME;
}

SimDock* SimStable::DockAt(int32_t index) const
{
    return index >= 0 && size_t(index) < m_Docks.size() ? m_Docks[size_t(index)] : nullptr;
}

LargeNumber SimStable::DockMaxCargo(int32_t index) const
{
    return index >= 0 && size_t(index) < m_DocksMaxCargo.size() ? m_DocksMaxCargo[size_t(index)]
                                                                : LargeNumber::ZERO;
}

double SimStable::DockLoadRatio(int32_t index) const
{
    return index >= 0 && size_t(index) < m_DocksLoadRatio.size() ? m_DocksLoadRatio[size_t(index)] : 0.0;
}

void SimStable::SetNewWaggonPhase(SimWaggon& waggon, SimWaggonPhase phase, double extraTime)
{
    waggon.m_Timing.StartPhase(extraTime);
    const ::SimData& data = CurrentData();
    double& length = waggon.m_Timing.PhaseTimeMax;
    switch (phase)
    {
    case Phase::Idle:
        waggon.m_CurrentDock = 0;
        length = WaggonUnlocked() ? NewWaggonTimeout : NewWaggonTimeout * 0.5;
        waggon.m_Cargo = LargeNumber::ZERO;
        break;
    case Phase::TravelingToLoadPoint1:
        length = WaggonTravelTimeToLoad * FIRST_STRETCH;
        break;
    case Phase::TravelingToLoadPoint2:
        length = WaggonTravelTimeToLoad * (1.0 - FIRST_STRETCH);
        break;
    case Phase::WaitingForLoading:
        // A "send" is used up by the next waggon that arrives.
        length = -1.0;
        IsManuallyActive = false;
        break;
    // These timers can be shared by the fleet because CanMoveToLoadPos keeps a second waggon away
    // from the loading point. With a LoadTime of 10 s, a full waggon lingers for 1.5 s and the
    // loading window is 8.5 s.
    case Phase::Loading:
        waggon.m_CurrentDock = 0;
        waggon.m_WaggonVsLoadAllDocks = LargeNumber::ZERO;
        length = data.LoadTime;
        FullLoadWaitTime = 0.0;
        FullLoadWaitMaxTime = data.LoadTime * FULL_LOAD_WAIT_TIME_PCT;
        LoadCargoMaxTime =
            data.LoadTime > 2.0 * FullLoadWaitMaxTime ? data.LoadTime - FullLoadWaitMaxTime : data.LoadTime;
        break;
    case Phase::MovingToDock:
        // The stable's travel time covers every served dock; this is one leg.
        length = data.TravelTime / double(std::max(ActiveDocks(), 1));
        break;
    case Phase::Unloading:
    {
        // Must be reset before LimitCargoForUnload is called below, which counts it against the
        // dock's share.
        waggon.m_UnloadedCargo = LargeNumber::ZERO;
        SimDock* dock = DockAt(waggon.m_CurrentDock);
        if (dock != nullptr)
            dock->DockedWaggonProgress01 = 0.0;
        if (waggon.m_Cargo > LargeNumber::ZERO)
        {
            // Splits UnloadTime by the dock ratios: 6 s at 2/3 and 1/3 becomes 4 s and 2 s. A
            // ratio of 0 gives no length, and UnloadCargo then treats the whole share as due at
            // once.
            length = data.UnloadTime * DockLoadRatio(waggon.m_CurrentDock);
            if (dock != nullptr)
                dock->DockedWaggonToUnloadCargo = LimitCargoForUnload(waggon, MaxCargoForUnload(waggon));
        }
        else
        {
            length = double(0.2f);
        }
        break;
    }
    case Phase::TravelingOutOfScreen:
        length = WaggonTravelTimeToEnd;
        // Whatever is left on board is dropped.
        waggon.m_Cargo = LargeNumber::ZERO;
        break;
    }
    waggon.m_Phase = phase;
}

void SimStable::UpdateWaggons(float deltaTime)
{
    ManualCargoLastFrame = LargeNumber::ZERO;
    WaggonLoading = nullptr;
    const size_t count = m_SimWaggons.size();
    for (size_t i = 0; i < count; ++i)
    {
        SimWaggon& waggon = *m_SimWaggons[i];
        UpdateWaggon(waggon, deltaTime);
        ManualCargoLastFrame += waggon.m_ManualLoadedPublished + waggon.m_ManualUnloadedPublished;
    }
}

bool SimStable::AdvanceMoving(SimWaggon& waggon, double delta, double& overshoot) const
{
    // The boost adds time on top of the plain step given to Advance: with a WaggonMoveBoost of 2,
    // a step of 0.1 s adds another 0.2 s. It reaches every waggon in a moving phase, not just the
    // tapped one.
    if (MoveBoostTime >= 0.0)
        waggon.m_Timing.PhaseTime += delta * GenericSettingsAccess::Current().WaggonMoveBoost;
    return waggon.m_Timing.Advance(delta, overshoot);
}

// Changes the phase at most once per update; time left over at the end of a timed phase is handed
// to the next one as overshoot.
void SimStable::UpdateWaggon(SimWaggon& waggon, double deltaTime)
{
    waggon.PublishFacts();
    const double delta = waggon.m_Timing.TakeCarriedTime(deltaTime);
    double overshoot = 0.0;
    switch (waggon.m_Phase)
    {
    case Phase::Idle:
        // Advance is skipped while the way is blocked, so the dispatch timeout of a waggon runs
        // only while it is its turn and the loading point is free.
        if (CanMoveToLoadPos(waggon) && waggon.m_Timing.Advance(delta, overshoot))
            SetNewWaggonPhase(waggon, Phase::TravelingToLoadPoint1, overshoot);
        break;
    case Phase::TravelingToLoadPoint1:
        if (AdvanceMoving(waggon, delta, overshoot))
            SetNewWaggonPhase(waggon, Phase::TravelingToLoadPoint2, overshoot);
        break;
    case Phase::TravelingToLoadPoint2:
        if (AdvanceMoving(waggon, delta, overshoot))
            SetNewWaggonPhase(waggon, Phase::WaitingForLoading, overshoot);
        break;
    case Phase::WaitingForLoading:
        UpdateWaiting(waggon, delta);
        break;
    case Phase::Loading:
        UpdateLoading(waggon, delta);
        break;
    case Phase::MovingToDock:
        if (AdvanceMoving(waggon, delta, overshoot))
            SetNewWaggonPhase(waggon, Phase::Unloading, overshoot);
        break;
    case Phase::Unloading:
        UpdateUnloading(waggon, delta);
        break;
    case Phase::TravelingOutOfScreen:
        if (AdvanceMoving(waggon, delta, overshoot))
            SetNewWaggonPhase(waggon, Phase::Idle, overshoot);
        break;
    }
}

void SimStable::UpdateWaiting(SimWaggon& waggon, double delta)
{
    waggon.m_Timing.PhaseTime += delta;
    // A "send" works with an empty store too: UpdateLoading then records the failed loading and
    // puts the empty waggon back to waiting, which clears the flag.
    if ((IsAutomated() && ProductionHasCargo()) || IsManuallyActive)
        SetNewWaggonPhase(waggon, Phase::Loading, 0.0);
}

void SimStable::UpdateLoading(SimWaggon& waggon, double delta)
{
    PhaseTiming& timing = waggon.m_Timing;
    timing.PhaseTime += delta;
    // With a window of 8.5 s and a step of 0.3 s that ends at 8.7 s, over is 0.2 and cargo is
    // loaded for 0.1 s.
    const double over = timing.PhaseTime - LoadCargoMaxTime;
    // Loads only for the part of the step that lies inside the loading window.
    if (over < delta && ProductionHasCargo())
        ProvideCargo(waggon, over > 0.0 ? delta - over : delta, LoadCargoMaxTime);
    // Lingering counts once the waggon is full, or once the window has passed with at least one
    // unit on board. Otherwise it still counts as loading, and if the store is empty, a waggon
    // without cargo goes back to waiting while one with a part load stays.
    if (waggon.m_MaxCargo <= waggon.m_Cargo || (over >= 0.0 && waggon.m_Cargo >= LargeNumber::ONE))
    {
        FullLoadWaitTime += delta;
    }
    else
    {
        WaggonLoading = &waggon;
        if (!ProductionHasCargo())
        {
            waggon.m_LoadFailed = true;
            if (waggon.m_Cargo.IsZero())
            {
                SetNewWaggonPhase(waggon, Phase::WaitingForLoading, 0.0);
                return;
            }
        }
    }
    // A waggon filled early by taps need not wait for the full phase: with the 10 s example, one
    // that is full at 3 s leaves at about 4.5 s.
    if (timing.PhaseTime >= timing.PhaseTimeMax || FullLoadWaitTime >= FullLoadWaitMaxTime)
    {
        // The load factor is fixed at departure, and every unloading of this trip multiplies the
        // dock's cap by it.
        waggon.m_WaggonVsLoadAllDocks =
            m_ReferenceLoadAllDocks.IsZero() ? LargeNumber::ZERO : waggon.m_Cargo / m_ReferenceLoadAllDocks;
        SetNewWaggonPhase(waggon, Phase::MovingToDock, std::max(timing.PhaseTime - timing.PhaseTimeMax, 0.0));
    }
}

// Spreads a full load evenly over the window: a step of 0.85 s in a window of 8.5 s requests a
// tenth of the capacity. The provider must be set, which UpdateLoading ensures through
// ProductionHasCargo.
void SimStable::ProvideCargo(SimWaggon& waggon, double deltaTime, double maxTime)
{
    LargeNumber requested = LargeNumber(deltaTime / maxTime) * waggon.m_MaxCargo;
    // A waggon above its capacity (a booster ended) gives the excess back here.
    if (waggon.m_MaxCargo <= waggon.m_Cargo + requested)
        requested = waggon.m_MaxCargo - waggon.m_Cargo;
    waggon.m_Cargo += m_CargoProvider->ProvideCargo(requested);
}

void SimStable::UpdateUnloading(SimWaggon& waggon, double delta)
{
    PhaseTiming& timing = waggon.m_Timing;
    const double previous = timing.PhaseTime;
    timing.PhaseTime += delta;
    SimDock* dock = DockAt(waggon.m_CurrentDock);
    if (dock != nullptr)
        dock->DockedWaggonProgress01 =
            timing.PhaseTimeMax <= 0.0 ? 1.0 : std::min(timing.PhaseTime / timing.PhaseTimeMax, 1.0);
    const double overshoot = previous + delta - timing.PhaseTimeMax;
    // Time is left in this phase. If the step delivers nothing, the clock is set to the full
    // length, so the next update takes the finishing path below and the waggon moves on.
    if (overshoot < 0.0)
    {
        // The waggon also leaves early once its share is delivered.
        if (UnloadCargo(waggon, delta, timing.PhaseTimeMax).ToDouble() < NOTHING_UNLOADED)
            timing.PhaseTime = timing.PhaseTimeMax;
        return;
    }
    // Only the part of the step inside the phase delivers cargo: 0.3 s with an overshoot of 0.1 s
    // counts as 0.2 s. For a tiny length that subtraction would lose the value to rounding, so the
    // length itself is used.
    const double rest = timing.PhaseTimeMax < NO_LENGTH && delta > timing.PhaseTimeMax ? timing.PhaseTimeMax
                                                                                       : delta - overshoot;
    UnloadCargo(waggon, rest, timing.PhaseTimeMax);
    if (dock != nullptr)
        dock->DockedWaggonToUnloadCargo = LargeNumber::ZERO;
    // ActiveDocks is read afresh, so a dock added during the trip is still visited if the waggon
    // has not yet finished at the last one.
    ++waggon.m_CurrentDock;
    SetNewWaggonPhase(
        waggon, waggon.m_CurrentDock >= ActiveDocks() ? Phase::TravelingOutOfScreen : Phase::MovingToDock,
        overshoot);
}

// Requests the fraction delta / maxTime of the waggon's share for this dock, or the whole share
// for a phase without length. What leaves the waggon is exactly what the dock is given; without a
// dock nothing leaves.
LargeNumber SimStable::UnloadCargo(SimWaggon& waggon, double delta, double maxTime)
{
    const double share = maxTime > NO_UNLOAD_TIME ? std::max(0.0, delta / maxTime) : 1.0;
    const LargeNumber requested =
        LargeNumber(share) * DockMaxCargo(waggon.m_CurrentDock) * waggon.m_WaggonVsLoadAllDocks;
    SimDock* dock = DockAt(waggon.m_CurrentDock);
    const LargeNumber amount = dock != nullptr ? LimitCargoForUnload(waggon, requested) : LargeNumber::ZERO;
    waggon.m_UnloadedCargo += amount;
    waggon.m_Cargo -= amount;
    if (dock != nullptr)
        dock->AddCargo(amount);
    return amount;
}

LargeNumber SimStable::MaxCargoForUnload(const SimWaggon& waggon) const
{
    return DockMaxCargo(waggon.m_CurrentDock) * waggon.m_WaggonVsLoadAllDocks;
}

// Applies two caps, the cargo on board and the rest of the dock's share. With a share of 67, 60
// already unloaded and 10 requested, the result is 7.
LargeNumber SimStable::LimitCargoForUnload(const SimWaggon& waggon, LargeNumber requestedCargo) const
{
    if (waggon.m_Cargo <= requestedCargo)
        requestedCargo = waggon.m_Cargo;
    const LargeNumber max = MaxCargoForUnload(waggon);
    if (max <= waggon.m_UnloadedCargo + requestedCargo)
    {
        requestedCargo = max - waggon.m_UnloadedCargo;
        // The dock caps are recomputed while waggons unload, so a share can shrink below what has
        // already been delivered; no cargo is taken back from the dock then.
        if (requestedCargo.IsNeg())
            requestedCargo = LargeNumber::ZERO;
    }
    return requestedCargo;
}

// Lets one waggon at a time approach, in list order. With waggons 0 and 1 idle and 2 unloading, 0
// may go and 1 has to wait until 0 has left the loading point.
bool SimStable::CanMoveToLoadPos(const SimWaggon& waggon) const
{
    if (m_Docks.empty() || !WaggonUnlocked())
        return false;
    bool earlier = true;
    for (const std::unique_ptr<SimWaggon>& other : m_SimWaggons)
    {
        if (other.get() == &waggon)
        {
            earlier = false;
            continue;
        }
        const Phase phase = other->m_Phase;
        // Relies on the numeric order of the phases: a phase inserted between these two values
        // would block the way as well.
        if (phase >= Phase::TravelingToLoadPoint1 && phase <= Phase::Loading)
            return false;
        if (earlier && phase == Phase::Idle)
            return false;
    }
    return true;
}

void SimStable::ManualCargoBoost()
{
    for (const std::unique_ptr<SimWaggon>& waggon : m_SimWaggons)
    {
        if (waggon->m_Phase == Phase::Loading)
        {
            ManualBoost(waggon.get());
            return;
        }
    }
}

// The view is looked up by address before anything is read from it, so null or a waggon outside
// this fleet is ignored. Taps on an idle or waiting waggon do nothing.
void SimStable::ManualBoost(const ISimWaggon* view)
{
    const auto found =
        std::find_if(m_SimWaggons.begin(), m_SimWaggons.end(),
                     [view](const std::unique_ptr<SimWaggon>& waggon) { return waggon.get() == view; });
    if (view == nullptr || found == m_SimWaggons.end())
        return;
    SimWaggon& waggon = **found;
    const double perClick = GenericSettingsAccess::Current().WaggonBoostPerClick;
    if (IsMoving(waggon.m_Phase))
    {
        MoveBoostTime = GenericSettingsAccess::Current().WaggonMoveBoostDuration;
        waggon.m_MoveBoost = true;
    }
    else if (waggon.m_Phase == Phase::Loading)
    {
        SimUnit::OnPlayerHelp(perClick);
        LargeNumber amount = LargeNumber(perClick) * waggon.m_MaxCargo;
        // Trims the portion to the free space: with a capacity of 100 and 95 on board, a portion
        // of 10 becomes 5.
        if (waggon.m_Cargo + amount > waggon.m_MaxCargo)
            amount = waggon.m_MaxCargo - waggon.m_Cargo;
        const LargeNumber given =
            m_CargoProvider != nullptr ? m_CargoProvider->ProvideCargo(amount) : LargeNumber::ZERO;
        if (!given.IsZero())
            waggon.m_Cargo += given;
        waggon.m_ManualLoaded = given;
    }
    else if (waggon.m_Phase == Phase::Unloading)
    {
        SimUnit::OnPlayerHelp(perClick);
        const double length = waggon.m_Timing.PhaseTimeMax;
        // UnloadCargo divides by the length again, so one tap requests the fraction perClick of
        // the dock's share, whatever the phase length. The phase clock does not move.
        waggon.m_ManualUnloaded = UnloadCargo(waggon, perClick * length, length);
    }
}
