// The dock's cargo and its workers: the pile, the crew that carries it aboard while the ship
// loads, and the boost tap.

#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Units/SimDock.h"

#include <algorithm>

namespace
{

// Room aboard below this (negative) is no room at all.
constexpr double ROOM_TOLERANCE = -0.001;
constexpr float CAPACITY_TOLERANCE = 0.001f;

} // namespace

bool SimDock::ShipIsReadyForManualLoad() const
{
    // An automated dock needs no start by hand, and one already started by hand must not be
    // started twice; with an empty pile there is nothing to begin with.
    return m_ActiveShip.CurrentPhase() == SimWorkerPhase::WaitingForLoading && !IsAutomated() &&
           !m_ActiveShip.IsManuallyActive && !StoredCargo().IsZeroAsString();
}

bool SimDock::ShipIsLoading() const
{
    // A loading started by hand counts even while the pile is empty, whereas an automated one
    // counts only as long as the pile holds cargo.
    return m_ActiveShip.CurrentPhase() == SimWorkerPhase::Loading &&
           ((IsAutomated() && !StoredCargo().IsZero()) || m_ActiveShip.IsManuallyActive);
}

LargeNumber SimDock::RoomAboard(bool tolerant) const
{
    // Cargo in the workers' hands already has its place aboard. With a capacity of 100, 60 aboard
    // and 30 being carried, the room is 10; without the last term, taps and other workers could
    // claim the same space again.
    const LargeNumber room = m_ActiveShip.CargoCapacity() - m_ActiveShip.Cargo() - m_SilentWorkerCargo;
    const LargeNumber floor = tolerant ? LargeNumber(ROOM_TOLERANCE) : LargeNumber::ZERO;
    return room < floor ? LargeNumber::ZERO : room;
}

void SimDock::ManualCargoBoost()
{
    if (m_ActiveShip.CurrentPhase() != SimWorkerPhase::Loading)
        return;
    const double perClick = Ostrel::Game::GenericSettingsAccess::Current().DockBoostPerClick;
    SimUnit::OnPlayerHelp(perClick);
    const LargeNumber boost = LargeNumber(perClick) * CurrentData().TotalCapacity;
    const LargeNumber room = RoomAboard(false);
    // The tap asks for the smaller of the boost and the room. With DockBoostPerClick 0.1 and a
    // capacity of 1000 the boost is 100; if only 40 fit, 40 are requested.
    const LargeNumber take = ProvideCargo(room < boost ? room : boost);
    m_ManualCargoLoadedLastFrame = take;
    // The tap saves the share of the loading time that its cargo is of a full boost.
    const double share = boost.IsZero() ? 0.0 : (take / boost).ToDouble();
    // In that example, if the pile supplies all 40, the share is 0.4 and the ship is credited 0.4
    // x 0.1 = 0.04 rather than the full 0.1.
    m_ActiveShip.ManuallyLoad(take, share * perClick);
}

void SimDock::OnLevelDataChangedInternal(int32_t /*newLevel*/)
{
    m_ActiveShip.SetLevelData(SimData().CurrentLevelData, SimData().RawCurrentLevelData);
    // A worker's capacity is spread over its trips: 60 per loading with 3 trips makes portions of
    // 20.
    m_MaxCargoPerWorker = CurrentData().PerWorkerCapacity / LargeNumber(m_MaxWorkerCycles);
    // The crew only grows here; a level with fewer workers removes none. The clamp to 0 matters
    // because a negative count cast to size_t would become enormous.
    while (m_SimWorkers.size() < size_t(std::max(CurrentData().Workers, 0)))
    {
        m_SimWorkers.push_back(std::make_unique<SimDockWorker>());
        // This list holds plain pointers to workers owned by m_SimWorkers. They stay valid when
        // that vector grows, because each worker is a separate heap object.
        m_ISimWorkers.push_back(m_SimWorkers.back().get());
        // The worker must already be in the list, since both the timing and its starting delay
        // depend on the crew size.
        SetNewWorkerPhase(*m_SimWorkers.back(), int32_t(m_SimWorkers.size() - 1), SimWorkerPhase::Idle, 0.0);
    }
}

void SimDock::RecomputeWorkerTiming()
{
    // Worker i starts i x stagger / (n - 1) late; C trips of every worker fit into the ship's
    // loading time L.
    const double workers = double(m_SimWorkers.size());
    const double loadTime = CurrentData().LoadTime;
    m_WorkerStagger = std::min((workers - 1.0) * 0.15, 0.2 * loadTime);
    // One trip is two walks plus a pick-up and a drop-off. With 5 workers, L = 20 and C = 4, the
    // stagger is 0.6 and a cycle is 4.85, so a walk takes 1.75 and each cargo handling 0.675. A
    // cycle of 2 falls under the limit and gives walks of 0.93 and handling of 0.07.
    const double cycle = (loadTime - m_WorkerStagger) / m_MaxWorkerCycles;
    m_WorkerTravelTime = cycle >= 3.8 ? 1.75 : cycle * 0.465;
    m_WorkerLoadTime = (cycle - 2.0 * m_WorkerTravelTime) * 0.5;
}

void SimDock::SetNewWorkerPhase(SimDockWorker& worker, int32_t index, SimWorkerPhase phase, double extraTime)
{
    // The timing is renewed at every phase change, so a new level or a larger crew takes effect
    // from a worker's next phase, while the phase it is in keeps its length.
    RecomputeWorkerTiming();
    // The time by which the last phase was overrun is carried into the new one, so long frames do
    // not slow the crew down.
    worker.StartPhase(extraTime);
    switch (phase)
    {
    case SimWorkerPhase::Idle:
    {
        worker.Cycles = 0.0;
        const size_t workers = m_SimWorkers.size();
        // Spreads the starts evenly: with 5 workers and a stagger of 0.6, index 2 waits 2 x 0.6 /
        // 4 = 0.3. A lone worker starts at once, which also avoids dividing by zero.
        worker.PhaseTimeMax = workers < 2 ? 0.0 : double(index) * m_WorkerStagger / double(workers - 1);
        worker.SetLastCargo(LargeNumber::ZERO);
        break;
    }
    case SimWorkerPhase::Loading:
    {
        // The cargo leaves the pile when the pick-up starts.
        const LargeNumber room = RoomAboard(true);
        const LargeNumber take = ProvideCargo(room < m_MaxCargoPerWorker ? room : m_MaxCargoPerWorker);
        // Booking the portion right away lets the next worker and the boost tap see the reduced
        // room.
        m_SilentWorkerCargo += take;
        worker.SetCargo(take);
        worker.SetLastCargo(take);
        worker.PhaseTimeMax = m_WorkerLoadTime;
        break;
    }
    case SimWorkerPhase::TravelingToTarget:
    case SimWorkerPhase::TravelingBack:
        worker.PhaseTimeMax = m_WorkerTravelTime;
        break;
    case SimWorkerPhase::Unloading:
    {
        // The cargo is aboard when the drop-off starts.
        worker.Cycles += 1.0;
        m_ActiveShip.RegularLoad(worker.Cargo());
        const LargeNumber silent = m_SilentWorkerCargo - worker.Cargo();
        // Held at zero, because a negative rest would make RoomAboard report more space than the
        // ship has.
        m_SilentWorkerCargo = silent.IsNeg() ? LargeNumber::ZERO : silent;
        // The hands are emptied once the ship has the cargo, otherwise StopAllWorkers would put
        // the same portion back on the pile. The last cargo is left as it was.
        worker.SetCargo(LargeNumber::ZERO);
        worker.PhaseTimeMax = m_WorkerLoadTime;
        break;
    }
    default:
        break;
    }
    worker.Phase = phase;
}

bool SimDock::IdleWorkerMayStart() const
{
    // A waggon still unloading counts as work to do even with an empty pile, since the worker
    // first has to walk to the pile.
    return m_ActiveShip.CurrentPhase() == SimWorkerPhase::Loading &&
           (!StoredCargo().IsZeroAsString() || !DockedWaggonToUnloadCargo.IsZeroAsString()) &&
           LargeNumberExtensions::IsLess(m_ActiveShip.Cargo() + m_SilentWorkerCargo,
                                         m_ActiveShip.CargoCapacity(), CAPACITY_TOLERANCE);
}

void SimDock::UpdateWorker(SimDockWorker& worker, int32_t index, double deltaTime)
{
    deltaTime = worker.TakeCarriedTime(deltaTime);
    double overshoot = 0.0;
    switch (worker.Phase)
    {
    // An idle worker stands at the ship, so its round begins with the walk back to the pile. Each
    // call makes at most one phase change; leftover time goes to the next.
    case SimWorkerPhase::Idle:
        // The waiting time runs only while there is something to carry and room for it.
        if (IdleWorkerMayStart() && worker.Advance(deltaTime, overshoot))
            SetNewWorkerPhase(worker, index, SimWorkerPhase::TravelingBack, overshoot);
        break;
    case SimWorkerPhase::Loading:
        if (worker.Advance(deltaTime, overshoot))
            SetNewWorkerPhase(worker, index, SimWorkerPhase::TravelingToTarget, overshoot);
        break;
    case SimWorkerPhase::TravelingToTarget:
        if (worker.Advance(deltaTime, overshoot))
            SetNewWorkerPhase(worker, index, SimWorkerPhase::Unloading, overshoot);
        break;
    case SimWorkerPhase::Unloading:
        if (worker.Advance(deltaTime, overshoot))
        {
            // The margin of 0.1 keeps the comparison of doubles from asking for an extra trip:
            // with 3 trips, a count of 3 passes 2.9.
            const bool done = worker.Cycles >= m_MaxWorkerCycles - 0.1 || m_ActiveShip.IsFullyLoaded() ||
                              StoredCargo().IsZero();
            // With less than one unit aboard the worker goes back for more even when otherwise
            // done, instead of going idle and so helping to release the ship.
            const bool shipHoldsCargo = m_ActiveShip.Cargo() >= LargeNumber::ONE;
            SetNewWorkerPhase(worker, index,
                              done && shipHoldsCargo ? SimWorkerPhase::Idle : SimWorkerPhase::TravelingBack,
                              overshoot);
        }
        break;
    case SimWorkerPhase::TravelingBack:
        if (worker.Advance(deltaTime, overshoot))
        {
            SetNewWorkerPhase(worker, index, SimWorkerPhase::Loading, overshoot);
        }
        else if (m_ActiveShip.IsFullyLoaded())
        {
            // The ship is full: back to it from where the worker stands, empty-handed.
            SetNewWorkerPhase(worker, index, SimWorkerPhase::TravelingToTarget,
                              (1.0 - worker.PhaseRatio01()) * m_WorkerTravelTime);
            worker.SetLastCargo(LargeNumber::ZERO);
        }
        break;
    default:
        break;
    }
}

void SimDock::UpdateWorkers(float deltaTime)
{
    const SimWorkerPhase shipPhase = m_ActiveShip.CurrentPhase();
    if (shipPhase != SimWorkerPhase::Loading && shipPhase != SimWorkerPhase::WaitingForLoading)
    {
        // Clearing the flag makes the next loading start with every worker reset to Idle.
        m_WorkersActive = false;
        return;
    }
    bool allIdle = true;
    for (size_t i = 0; i < m_SimWorkers.size(); ++i)
    {
        SimDockWorker& worker = *m_SimWorkers[i];
        // The flag changes only after the loop, so the first pass of a loading resets the whole
        // crew, not just the first worker.
        if (!m_WorkersActive)
        {
            // A new loading of the ship begins.
            m_SilentWorkerCargo = LargeNumber::ZERO;
            SetNewWorkerPhase(worker, int32_t(i), SimWorkerPhase::Idle, 0.0);
        }
        UpdateWorker(worker, int32_t(i), deltaTime);
        allIdle = allIdle && worker.Phase == SimWorkerPhase::Idle;
    }
    // The ship waits until the whole crew is idle, even when it is full or its time is up, so that
    // portions still being carried get aboard.
    if (allIdle && (m_ActiveShip.LoadingTimeExceeded() || m_ActiveShip.IsFullyLoaded()))
    {
        m_ActiveShip.SendShipWithCargo();
        m_WorkersActive = false;
        return;
    }
    m_WorkersActive = true;
}

void SimDock::StopAllWorkers()
{
    for (const std::unique_ptr<SimDockWorker>& worker : m_SimWorkers)
    {
        // The portion goes back to the pile before the hands are cleared, otherwise it would be
        // lost.
        if (!worker->Cargo().IsZero())
            AddCargo(worker->Cargo());
        worker->Phase = SimWorkerPhase::Idle;
        worker->SetCargo(LargeNumber::ZERO);
        worker->SetLastCargo(LargeNumber::ZERO);
        worker->Cycles = 0.0;
    }
    // Nobody carries anything now, so the space booked for carried cargo is released.
    m_SilentWorkerCargo = LargeNumber::ZERO;
}
