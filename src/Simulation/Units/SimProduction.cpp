/*
 * Runs a farm's workers as small state machines and puts what they unload, plus the player's cargo
 * taps, into one storage. GameUpdate moves the clock, publishes the taps since the previous
 * update, steps the workers and then lands the taps that are due. A worker's phase ends in
 * UpdateWorker or UpdateUnloading, and SetNewWorkerPhase sets the length of the next one from the
 * current level data, so that data must exist before workers are added. Without a captain, the
 * count of pending loads decides whether workers start and whether they go back to idle.
 */
#include "Simulation/Units/SimProduction.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/SimUtils.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <utility>

namespace
{

// Only reserves room; a level with more workers makes the vectors grow. The ISimWorker pointers
// stay valid then, because the workers live on the heap behind unique_ptr.
constexpr size_t WORKER_CAPACITY = 20;
constexpr size_t BOOST_QUEUE_CAPACITY = 30;

// The phase that follows a phase that simply runs its time.
SimWorkerPhase NextPhase(SimWorkerPhase phase)
{
    // UpdateWorker handles Idle, Unloading and TravelingToIdle itself, so in practice this serves
    // the walking, waiting and loading phases. A worker coming from its idle place and one coming
    // back from the target both join the cycle at WaitingForLoading.
    switch (phase)
    {
    case SimWorkerPhase::Idle:
        return SimWorkerPhase::TravelingFromIdle;
    case SimWorkerPhase::TravelingFromIdle:
    case SimWorkerPhase::TravelingBack:
        return SimWorkerPhase::WaitingForLoading;
    case SimWorkerPhase::WaitingForLoading:
        return SimWorkerPhase::Loading;
    case SimWorkerPhase::Loading:
        return SimWorkerPhase::TravelingToTarget;
    case SimWorkerPhase::TravelingToTarget:
        return SimWorkerPhase::Unloading;
    default:
        return SimWorkerPhase::Idle;
    }
}

} // namespace

SimProduction::SimProduction(std::shared_ptr<const ProductionSetup> setup, int32_t iD,
                             Ostrel::Game::DataProduction& data, int32_t captainUnlock)
    : SimUnit(std::move(setup), iD, data, captainUnlock), m_SaveLoadData(data), m_StoredCargo(data.Cargo),
      m_ActiveManualCargoBoosts(BOOST_QUEUE_CAPACITY),
      m_AdOffer(Ostrel::Game::GenericSettingsAccess::Current().AdsLowProductionRewardFarm)
{
    m_SimWorkers.reserve(WORKER_CAPACITY);
    m_ISimWorkers.reserve(WORKER_CAPACITY);
}

SimProduction::~SimProduction() = default;

bool SimProduction::AreWorkersIdle() const
{
    // The bounds check must come first: with no workers, as after GameDeinit, the answer is false
    // and nothing is indexed.
    return size_t(m_WorkerToBeIdle) < m_SimWorkers.size() &&
           m_SimWorkers[size_t(m_WorkerToBeIdle)]->Phase == SimWorkerPhase::Idle;
}

bool SimProduction::CanBeManuallyActivated() const
{
    return m_WorkersToBeManuallyLoaded <= 0 && AreWorkersIdle() && !IsAutomated();
}

void SimProduction::ManualActivation()
{
    // A tap while loads are pending changes nothing. With 3 workers the count starts at 3 and
    // drops by one whenever a worker leaves WaitingForLoading; at 0 no idle worker starts any
    // more.
    if (m_WorkersToBeManuallyLoaded <= 0 && !IsAutomated())
        m_WorkersToBeManuallyLoaded = int32_t(m_SimWorkers.size());
}

void SimProduction::ManualCargoBoost()
{
    const double perClick = Ostrel::Game::GenericSettingsAccess::Current().ProductionBoostPerClick;
    // The amount is fixed at the tap, so a later upgrade does not change it. With 0.5 per click
    // and 100 per second, the tap is worth 50 cargo.
    BoostInfo boost{LargeNumber(perClick) * CurrentData().ValuePerSec, TimeSinceStarted + MANUAL_BOOST_DELAY};
    // Several taps between two updates add up here. The sum must be taken before the boost is
    // moved into the queue.
    m_ManualCargoLastFrame += boost.BoostCargo;
    m_ManualCargoStartedLastFrame = true;
    m_ActiveManualCargoBoosts.Push(std::move(boost));
    SimUnit::OnPlayerHelp(perClick);
}

bool SimProduction::CanUseAdsLowProduction()
{
    return m_AdOffer.CanUse(m_SaveLoadData.AdLowProductionUseCount, m_SaveLoadData.AdLowProductionLastUsed);
}

void SimProduction::AdsLowProductionActivated()
{
    m_AdOffer.Activated(m_SaveLoadData, m_SaveLoadData.AdLowProductionUseCount,
                        m_SaveLoadData.AdLowProductionLastUsed);
}

void SimProduction::ComputeData(::SimData& current, ::SimData& next, int32_t level)
{
    current = SimUtils::ComputeProductionSimData(Settings(), level);
    next = SimUtils::ComputeProductionSimData(Settings(), level + 1);
}

void SimProduction::ApplyBooster(const Booster& booster, SimUnitData& data)
{
    booster.Apply(data, AssignmentType::Production);
}

void SimProduction::OnLevelDataChangedInternal(int32_t /*level*/)
{
    // The clamp to 0 matters: a negative count cast to size_t would be huge and the loop would
    // keep adding workers. Going from 2 to 5 workers adds the indices 2, 3 and 4; both vectors
    // hold the same worker at the same index.
    while (m_SimWorkers.size() < size_t(std::max(CurrentData().Workers, 0)))
    {
        m_SimWorkers.push_back(std::make_unique<SimWorker>());
        m_ISimWorkers.push_back(m_SimWorkers.back().get());
        SetNewWorkerPhase(*m_SimWorkers.back(), int32_t(m_SimWorkers.size() - 1), SimWorkerPhase::Idle, 0.0);
    }
}

void SimProduction::GameInit()
{
    SimUnit::GameInit();
    // Reads the record again, so a value written to it after construction counts.
    SetStoredCargo(m_SaveLoadData.Cargo);
    m_WorkersToBeManuallyLoaded = 0;
}

void SimProduction::GameDeinit()
{
    // The raw pointers go first, since they point at workers the second vector owns.
    m_ISimWorkers.clear();
    m_SimWorkers.clear();
}

void SimProduction::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    TimeSinceStarted += deltaTime;
    SimUnit::GameUpdate(deltaTime, unscaledDeltaTime);
    // Moves the taps gathered since the previous update into the public fields and resets the
    // collectors, so a tap shows there for exactly one update.
    ManualCargoLastFrame = std::exchange(m_ManualCargoLastFrame, LargeNumber::ZERO);
    ManualCargoStartedLastFrame = std::exchange(m_ManualCargoStartedLastFrame, false);
    UpdateWorkers(deltaTime);
    DeliverDueBoosts();
}

void SimProduction::DeliverDueBoosts()
{
    // The delay is the same for every tap, so while the clock runs forward the front is due first
    // and the loop may stop at the first boost that is not. A tap at 10.0 is due at 11.0; with
    // steps of 0.25 the fourth update delivers it.
    while (!m_ActiveManualCargoBoosts.Empty() &&
           m_ActiveManualCargoBoosts.Front().BoostTime <= TimeSinceStarted)
    {
        SetStoredCargo(StoredCargo() + m_ActiveManualCargoBoosts.Front().BoostCargo);
        m_ActiveManualCargoBoosts.Pop();
    }
}

void SimProduction::UpdateWorkers(double deltaTime)
{
    // Decided once before the loop, so all workers of this update get the same answer even if one
    // of them uses up the last pending load on the way.
    const bool moveToIdle = !IsAutomated() && m_WorkersToBeManuallyLoaded <= 0;
    for (size_t i = 0; i < m_SimWorkers.size(); ++i)
        UpdateWorker(*m_SimWorkers[i], int32_t(i), deltaTime, moveToIdle);
}

void SimProduction::UpdateWorker(SimWorker& worker, int32_t workerIndex, double deltaTime, bool moveToIdle)
{
    worker.IsWaiting = !IsProductionActive();
    // Adds the time left over from the previous phase change. A worker changes phase at most once
    // per update, so without this carry each change would lose a part of a frame.
    deltaTime = worker.TakeCarriedTime(deltaTime);
    double overshoot = 0.0;
    switch (worker.Phase)
    {
    case SimWorkerPhase::Idle:
        // The idle time runs only while production is active, so the staggered start is counted
        // from the tap and not from the arrival at the idle place.
        if (IsProductionActive() && worker.Advance(deltaTime, overshoot))
            SetNewWorkerPhase(worker, workerIndex, SimWorkerPhase::TravelingFromIdle, overshoot);
        break;
    case SimWorkerPhase::Unloading:
        UpdateUnloading(worker, workerIndex, deltaTime, moveToIdle);
        break;
    case SimWorkerPhase::TravelingToIdle:
        if (worker.Advance(deltaTime, overshoot))
            SetNewWorkerPhase(worker, workerIndex, SimWorkerPhase::Idle, overshoot);
        break;
    default:
        if (worker.Advance(deltaTime, overshoot))
        {
            // Must be tested before SetNewWorkerPhase overwrites the phase. The floor of 0 is for
            // a farm with a captain, where workers load with nothing pending.
            if (worker.Phase == SimWorkerPhase::WaitingForLoading)
                m_WorkersToBeManuallyLoaded = std::max(m_WorkersToBeManuallyLoaded - 1, 0);
            SetNewWorkerPhase(worker, workerIndex, NextPhase(worker.Phase), overshoot);
        }
        break;
    }
}

void SimProduction::UpdateUnloading(SimWorker& worker, int32_t workerIndex, double deltaTime, bool moveToIdle)
{
    // Kept in a local because SetNewWorkerPhase replaces PhaseTimeMax. With a duration of 2, a
    // step of 0.5 delivers a quarter of the load; a last step of 0.5 with 0.3 overshoot delivers
    // 0.2 / 2 = 0.1, so the shares add up to one load.
    const double unloadDuration = worker.PhaseTimeMax;
    double overshoot = 0.0;
    if (!worker.Advance(deltaTime, overshoot))
    {
        DeliverShare(deltaTime / unloadDuration);
        return;
    }
    // A phase without length delivers the whole load at once.
    DeliverShare(unloadDuration > 0.0 ? (deltaTime - overshoot) / unloadDuration : 1.0);
    SetNewWorkerPhase(worker, workerIndex,
                      moveToIdle ? SimWorkerPhase::TravelingToIdle : SimWorkerPhase::TravelingBack,
                      overshoot);
}

void SimProduction::DeliverShare(double share)
{
    // Reads the capacity at each call, so an upgrade during unloading applies to the shares still
    // to come.
    SetStoredCargo(StoredCargo() + LargeNumber(share) * CurrentData().PerWorkerCapacity);
}

void SimProduction::SetNewWorkerPhase(SimWorker& worker, int32_t workerIndex, SimWorkerPhase phase,
                                      double extraTime)
{
    // Lengths are read from the level data on entry, so an upgrade changes a worker's times from
    // its next phase on.
    worker.StartPhase(extraTime);
    worker.Phase = phase;
    const ::SimData& level = CurrentData();
    switch (phase)
    {
    // IsWaiting is the value UpdateWorker set last. Worker 3 with a random value of 0.5 waits 1.2
    // * 0.2 * 3 = 0.72 seconds; worker 0 starts without delay.
    case SimWorkerPhase::Idle:
        // Staggers the workers' start after a tap.
        worker.PhaseTimeMax = worker.IsWaiting ? double(1.0f + Engine::Random::Value() * 0.4f) *
                                                     double(0.2f) * double(workerIndex)
                                               : 0.0;
        break;
    case SimWorkerPhase::WaitingForLoading:
        worker.PhaseTimeMax = 0.0;
        break;
    case SimWorkerPhase::Loading:
        worker.PhaseTimeMax = level.LoadTime;
        break;
    case SimWorkerPhase::TravelingToTarget:
    case SimWorkerPhase::TravelingBack:
        worker.PhaseTimeMax = level.TravelTime * 0.5;
        break;
    case SimWorkerPhase::Unloading:
        // The time carried into the unloading is delivered by the next update, which adds it to
        // the unloading time; nothing is credited here, so it counts once.
        worker.PhaseTimeMax = level.UnloadTime;
        break;
    // The way to the idle place and the way from it together take 0.1 + 0.4 of TravelTime, the
    // same half as TravelingBack. With a TravelTime of 10 that is 1 + 4 against 5, so a stop at
    // the idle place costs no extra walking.
    case SimWorkerPhase::TravelingFromIdle:
        worker.PhaseTimeMax = level.TravelTime * 0.4;
        break;
    case SimWorkerPhase::TravelingToIdle:
        worker.PhaseTimeMax = level.TravelTime * 0.1;
        break;
    default:
        break;
    }
}
