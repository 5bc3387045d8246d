#pragma once

#include "Simulation/Data/DataProduction.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/CargoStore.h"
#include "Simulation/Units/ICargoProvider.h"
#include "Simulation/Units/LowProductionAdOffer.h"
#include "Simulation/Units/RingQueue.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/SimWorker.h"

#include <cstdint>
#include <memory>
#include <vector>

class Booster;

// The first link of a town's chain: the farm whose workers walk between their work place and the
// storage and fill it with cargo, which the stable's waggons take away. Without a captain the
// workers run only after the player's tap (ManualActivation), each loading once more and then
// walking back to their idle place; with a captain they run without end. A cargo tap while they
// run (ManualCargoBoost) adds cargo that lands in the storage one second of simulated time later.
//
// Every cargo change goes through StoredCargo, which is never negative and is copied into the
// saved record.
class SimProduction : public SimUnit, public ICargoProvider
{
public:
    // Seconds between a cargo tap and the arrival of its cargo.
    static constexpr float MANUAL_BOOST_DELAY = 1.0f;

    // One cargo tap waiting for its arrival.
    struct BoostInfo
    {
        LargeNumber BoostCargo;
        // The TimeSinceStarted at which it arrives.
        float BoostTime = 0.0f;
    };

    SimProduction(std::shared_ptr<const ProductionSetup> setup, int32_t iD,
                  Ostrel::Game::DataProduction& data, int32_t captainUnlock);
    ~SimProduction() override;

    LargeNumber StoredCargo() const override { return m_StoredCargo.Value(); }
    // A negative value is stored as 0; the record's Cargo follows (no save request).
    void SetStoredCargo(const LargeNumber& value) { m_StoredCargo.Set(value); }
    LargeNumber ProvideCargo(const LargeNumber& requestedCargo) override
    {
        return m_StoredCargo.Take(requestedCargo);
    }

    const std::vector<ISimWorker*>& SimWorkers() const { return m_ISimWorkers; }
    bool UpgradeForFree() const override { return false; }
    // Loads are still pending after the tap that started the workers.
    bool IsManuallyActive() const { return m_WorkersToBeManuallyLoaded > 0; }
    bool IsProductionActive() const { return IsAutomated() || m_WorkersToBeManuallyLoaded > 0; }
    // The first worker exists and is Idle.
    bool AreWorkersIdle() const;
    bool CanBeManuallyActivated() const;
    // The tap that starts the workers: one load per worker.
    void ManualActivation() override;
    // A cargo tap: ProductionBoostPerClick of the output per second, delivered a second later.
    void ManualCargoBoost() override;

    // The offer's booster (what a rewarded ad applies), or nullptr.
    Booster* AdsLowProductionBooster() const { return m_AdOffer.GetBooster(); }
    bool CanUseAdsLowProduction();
    void AdsLowProductionActivated();

    void GameInit() override;
    void GameStart() override { TimeSinceStarted = 0.0f; }
    void GameDeinit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // Tap cargo added, and whether a tap happened, during the previous update (for the visuals).
    LargeNumber ManualCargoLastFrame;
    bool ManualCargoStartedLastFrame = false;
    // Simulated seconds since GameStart.
    float TimeSinceStarted = 0.0f;

protected:
    void ComputeData(::SimData& current, ::SimData& next, int32_t level) override;
    void ApplyBooster(const Booster& booster, SimUnitData& data) override;
    // Adds Idle workers up to the level data's Workers; workers are never removed.
    void OnLevelDataChangedInternal(int32_t level) override;

private:
    void UpdateWorkers(double deltaTime);
    void UpdateWorker(SimWorker& worker, int32_t workerIndex, double deltaTime, bool moveToIdle);
    // Unloading delivers its share of a worker's load as it runs.
    void UpdateUnloading(SimWorker& worker, int32_t workerIndex, double deltaTime, bool moveToIdle);
    void SetNewWorkerPhase(SimWorker& worker, int32_t workerIndex, SimWorkerPhase phase, double extraTime);
    // Adds share x PerWorkerCapacity to the storage.
    void DeliverShare(double share);
    void DeliverDueBoosts();
    const ::SimData& CurrentData() const { return *SimData().CurrentLevelData; }

    std::vector<std::unique_ptr<SimWorker>> m_SimWorkers;
    std::vector<ISimWorker*> m_ISimWorkers;
    int32_t m_WorkersToBeManuallyLoaded = 0;
    // The worker whose idleness AreWorkersIdle tests.
    int32_t m_WorkerToBeIdle = 0;
    Ostrel::Game::DataProduction& m_SaveLoadData;
    CargoStore m_StoredCargo;
    LargeNumber m_ManualCargoLastFrame;
    bool m_ManualCargoStartedLastFrame = false;
    RingQueue<BoostInfo> m_ActiveManualCargoBoosts;
    LowProductionAdOffer m_AdOffer;
};
