#pragma once

#include "Simulation/Data/DataShip.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/SimData.h"
#include "Simulation/Units/ICargoProvider.h"
#include "Simulation/Units/ISimWorker.h"
#include "Simulation/Units/PhaseTiming.h"
#include "Simulation/Units/SimWorkerPhase.h"

#include <cstdint>
#include <memory>
#include <vector>

class Booster;

// The one ship of a dock. It waits at the dock until it may load, is filled by the dock's workers
// and the player's taps, sails out and back, and at home unloads: only then is the trip's cargo
// turned into money and paid to the player. The dock creates it, gives it the dock's level data,
// starts and stops it with the dock's status and steps it before the workers.
//
// Cycle of a working ship: WaitingForLoading -> Loading (until the dock sends it) ->
// TravelingToTarget (T/2) -> TravelingBack (T/2) -> Unloading (U, then paid) -> WaitingForLoading,
// with T and U the boosted level data's times when the phase is entered.
class SimShip : public ISimWorker
{
public:
    // The payment source of a ship that earns anything but coins.
    static constexpr const char* PAYMENT_SOURCE = "Ship Production";

    // Created stopped (Idle). dockIndex is not used by the ship.
    SimShip(ICargoProvider& cargoProvider, Ostrel::Game::DataShip& data, int32_t dockIndex,
            Ostrel::Game::E_Currency producedCurrency);
    ~SimShip() override;
    SimShip(const SimShip&) = delete;
    SimShip& operator=(const SimShip&) = delete;

    SimWorkerPhase CurrentPhase() const override { return m_CurrentPhase; }
    // 0 in the waiting phases (no length), 1 once the phase time has run out, else time / length.
    double PhaseRatio01() const override { return m_PhaseRatio01; }
    // The cargo of the current trip, from departure until the next wait.
    LargeNumber LastCargo() const override { return m_LastCargo; }

    Ostrel::Game::DataShip& Data() { return m_SaveLoadData; }
    const Ostrel::Game::DataShip& Data() const { return m_SaveLoadData; }
    // The recorded ship kind is set and its settings are exclusive.
    bool IsExclusive() const;
    double PhaseRemainingTime() const { return m_Timing.PhaseTimeMax - m_Timing.PhaseTime; }
    // The raw level's travel time over the boosted one (above 1 when boosters speed the ship up).
    float PhaseSpeed() const;
    // The level data's TotalCapacity; zero while the ship has no level data.
    LargeNumber CargoCapacity() const;
    bool IsFullyLoaded() const { return CargoCapacity() <= m_Cargo; }
    bool LoadingTimeExceeded() const
    {
        return m_CurrentPhase == SimWorkerPhase::Loading && m_Timing.PhaseTime > m_Timing.PhaseTimeMax;
    }
    double CargoToProducedCurrencyRatio() const;

    // The cargo aboard. Writing cuts it to CargoCapacity, then raises it to zero.
    const LargeNumber& Cargo() const { return m_Cargo; }
    void SetCargo(const LargeNumber& value);

    // The dock's boosted and raw current level data (the dock calls it on every recomputation).
    void SetLevelData(std::shared_ptr<const SimData> current, std::shared_ptr<const SimData> raw);
    // Empties and stops the ship (phase Idle); a stopped ship is not updated.
    void StopShip();
    // Starts the ship when its dock becomes ACTIVE. isUnlock (a live activation): it arrives from
    // the sea, empty. Otherwise (the dock is ACTIVE at load) it is placed at a random point of its
    // cycle; any cargo it then carries is taken from the dock's pile.
    void ResumeShip(bool isUnlock);
    // The player's start of a loading; refused (ManualActivationFailed for one update) while the
    // dock's pile is empty.
    void OnManualActivation();
    void OnManagerActivation(bool activated) { IsManagerActive = activated; }
    // A worker's delivery.
    void RegularLoad(const LargeNumber& cargo) { SetCargo(m_Cargo + cargo); }
    // A tap: moves the loading time forward by boostLoadTimePct of its length and adds the cargo.
    void ManuallyLoad(const LargeNumber& cargo, double boostLoadTimePct);
    // Sends a loading ship out to sea; nothing in any other phase.
    void SendShipWithCargo();
    // The summed strength of the ship's money-income boosters.
    double ShipMoneyBoost() const;
    void GameUpdate(float deltaTime, float unscaledDeltaTime);
    // The battle mini-game's answer; the ship reads it in its next update.
    void OnBattleFinish() { BattleFinished = true; }

    // The ship's own boosters and speed booster, owned by the ship and applied to its dock.
    std::vector<std::unique_ptr<Booster>>& Boosters() { return m_Boosters; }
    const std::vector<std::unique_ptr<Booster>>& Boosters() const { return m_Boosters; }
    std::unique_ptr<Booster>& SpeedBooster() { return m_SpeedBooster; }
    const std::unique_ptr<Booster>& SpeedBooster() const { return m_SpeedBooster; }

    // The player started this loading by hand.
    bool IsManuallyActive = false;
    // True during the one update after a refused manual start.
    bool ManualActivationFailed = false;
    // The dock has a captain and loads by itself.
    bool IsManagerActive = false;
    Ostrel::Game::E_Currency ProducedCurrency = Ostrel::Game::E_Currency::Soft;
    // The ship repairs instead of unloading after its return (nothing in the economy sets it).
    bool ShipIsDamaged = false;
    // Set by the battle mini-game's callback.
    bool BattleFinished = false;

private:
    void SetNewShipPhase(SimWorkerPhase phase, double extraTime);
    void StepPhase(double step);
    void StepWaiting();
    void FinishUnloading(double overshoot);
    void PayCargo();
    // A random point of the cycle, for a dock that is ACTIVE at load.
    void PlaceAtRandom();
    // The boosted current level data; all zero while the ship has none.
    const SimData& Level() const;

    SimWorkerPhase m_CurrentPhase = SimWorkerPhase::Idle;
    double m_PhaseRatio01 = 0.0;
    LargeNumber m_LastCargo;
    std::vector<std::unique_ptr<Booster>> m_Boosters;
    std::unique_ptr<Booster> m_SpeedBooster;
    bool m_Stopped = true;
    std::shared_ptr<const SimData> m_CurrentLevelData;
    std::shared_ptr<const SimData> m_RawCurrentLevelData;
    LargeNumber m_Cargo;
    PhaseTiming m_Timing;
    ICargoProvider& m_CargoProvider;
    Ostrel::Game::DataShip& m_SaveLoadData;
    bool m_ManualActivationFailed = false;
    // Lets a battle callback that arrives after the ship is gone do nothing.
    std::shared_ptr<SimShip*> m_Liveness;
};
