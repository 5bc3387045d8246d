#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Data/DataDock.h"
#include "Simulation/Enums/DockStatus.h"
#include "Simulation/ExtraDataDocks.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/CargoStore.h"
#include "Simulation/Units/ICargoProvider.h"
#include "Simulation/Units/SimShip.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/SimWorker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ShipSettings;

// One dock of a town: a unit that owns one ship and a crew of dock workers and receives the cargo
// the stable's waggons bring. Before it earns, a dock lives through its statuses (DockStatus): it
// is revealed when the dock before it works, waits for that dock's level, may have debris to clear
// on a timer, is built by taps, waits for its first ship, works, and after each big star is
// rebuilt on a timer. Every status change goes through one place, which also writes the saved
// record. Timers run on the UTC clock, so they go on while the game is closed.
//
// Cargo: the waggons add to the dock's pile (AddCargo); while the ship loads, the workers carry
// portions from the pile aboard and a tap loads a large portion at once. Every "now" is the per-frame
// cached UTC time.
class SimDock : public SimUnit, public ICargoProvider
{
public:
    using DockStatus = ::DockStatus;
    using PurchaseFinished = std::function<void(Ostrel::Game::EPurchaseResult)>;

    // A dock worker: a worker that counts its trips in the current loading of the ship.
    class SimDockWorker : public SimWorker
    {
    public:
        double Cycles = 0.0;
    };

    // Text ids of the ship purchase confirmation (its "{0}" takes the ship's name) and of the
    // repaint confirmation.
    static constexpr int32_t BUY_SHIP_TEXT = 20705020;
    static constexpr int32_t REPAINT_SHIP_TEXT = 20705025;
    // Spend targets.
    static constexpr const char* CLEAR_DEBRIS_TARGET = "Dock.ClearDebris";
    static constexpr const char* DOCK_BUILD_TARGET = "Dock.DockBuild";
    static constexpr const char* FINISH_CLEAR_DEBRIS_TARGET = "Dock.FinishClearDebris";
    static constexpr const char* FINISH_REBUILD_TARGET = "Dock.FinishRebuild";
    static constexpr const char* REPAINT_TARGET = "REPAINT {0}";
    // Prestige sources.
    static constexpr const char* CLEAR_DEBRIS_SOURCE = "ClearDebris";
    static constexpr const char* DOCK_BUILD_SOURCE = "DockBuild";
    // A debris price up to this counts as no debris.
    static constexpr double NO_DEBRIS_PRICE = 0.1;

    // prevDock is the dock before this one in the town (null for dock 0); id is the town id + the
    // dock index + 1; dockWorkerCycles the trips each worker makes per ship loading.
    SimDock(SimDock* prevDock, std::shared_ptr<const ProductionSetup> setup, int32_t id,
            Ostrel::Game::DataDock& data, Ostrel::Game::E_Currency producedCurrency, int32_t captainUnlock,
            int32_t dockWorkerCycles, bool isInitalPort);
    ~SimDock() override;

    // Status and its timers.
    DockStatus Status() const { return m_Status; }
    bool IsActive() const { return m_Status == DockStatus::ACTIVE; }
    // ACTIVE, REBUILDING or REBUILDING_WAIT_FOR_ACTIVATION.
    bool IsActiveOrRebuilding() const;
    // The level this dock must reach before the next dock leaves REVEALED.
    int32_t LevelToUnlockNextDock() const { return m_LevelToUnlockNextDock; }
    Ostrel::Game::E_Currency ProducedCurrency() const { return m_ProducedCurrency; }
    SimShip& ActiveShip() { return m_ActiveShip; }
    const SimShip& ActiveShip() const { return m_ActiveShip; }
    // True during the one update that follows the dock's first activation.
    bool DockActivatedFirstTime() const { return m_DockActivatedFirstTimePublished; }
    double ElapsedDockBuildSteps() const { return m_ElapsedDockBuildSteps; }
    int32_t DebrisClearSpeedupUsed() const { return m_DebrisClearSpeedupUsed; }
    Ostrel::Shared::DateTime DebrisClearTimeEnd() const { return m_DebrisClearTimeEnd; }
    double RebuildDuration() const { return m_RebuildDuration; }
    Ostrel::Shared::DateTime RebuildTimeEnd() const { return m_RebuildTimeEnd; }
    // A delayed status change is scheduled.
    bool PendingStatusChange() const;

    // Prices and progress shown by the overlay.
    Ostrel::Game::Currency DebrisClearPrice() const;
    // The debris clearing price is above NO_DEBRIS_PRICE.
    bool HasDebris() const;
    bool CanClearDebris() const;
    // Zero for dock 0.
    Ostrel::Game::Currency DockBuildPrice() const;
    bool CanBuildDock() const;
    int32_t DockBuildSteps() const;
    double DebrisClearDuration() const;
    double ElapsedDebrisClearTime() const;
    double DebrisClearProgress01() const;
    // The gem price of finishing the debris clearing, or the rebuild, now (at least 1 gem).
    Ostrel::Game::Currency FinishDebrisClearCost() const;
    double ElapsedRebuildTime() const;
    Ostrel::Game::Currency FinishRebuildCost() const;

    // Player operations; onFinished callbacks may be empty. A dock destroyed before a purchase
    // answers ignores the answer.
    void StartDebrisClear(std::function<void(bool)> onFinished);
    // A rewarded ad's speed-up of the debris timer, up to AdsTimeReductionMaxUsage per clearing.
    void ReduceClearDebrisTime(float seconds);
    // Ends the (already paid) clearing after a short delay that shrinks with the progress made;
    // progress01 is the progress before the call, also when refused.
    bool FinishClearDebrisNow(double& progress01);
    // Buys FinishClearDebrisNow for FinishDebrisClearCost. Nothing is charged when, by the time
    // the gems would be taken, the dock has left CLEARING_DEBRIS or its clearing already ends.
    void FinishClearDebrisNowForGems(std::function<void(bool finished, double progress01)> onFinished);
    void StartDockBuild(std::function<void(bool)> onFinished);
    // One build tap; true when the taps needed are reached (the status follows after a delay).
    bool DoDockBuildStep();
    // REBUILDING to REBUILDING_WAIT_FOR_ACTIVATION (already paid).
    bool FinishRebuildNow();
    // Buys FinishRebuildNow for FinishRebuildCost. Nothing is charged when, by the time the gems
    // would be taken, the dock is no longer REBUILDING.
    void FinishRebuildNowForGems(std::function<void(bool)> onFinished);
    // REBUILDING_WAIT_FOR_ACTIVATION to ACTIVE.
    bool FinishDockRebuild();

    // Buys a ship for the dock: the first one activates the dock. On success the ship's boosters
    // come from settings; the caller then writes the ship record. settings must outlive the answer.
    void BuyShip(const Ostrel::Game::Currency& shipPrice, int32_t shipName, const ShipSettings& settings,
                 PurchaseFinished onFinished);
    // Pays for a repaint and takes the ship's boosters from settings. Refused (Failed_NotConfirmed,
    // nothing bought) for a dock that has no ship; it never activates a dock.
    void RepaintShip(const Ostrel::Game::Currency& shipPrice, const ShipSettings& settings,
                     PurchaseFinished onFinished);
    // Replaces the ship's boosters by those of settings; ids naming no booster settings are skipped
    // with a logged error.
    void RefreshShipBooster(const ShipSettings& settings);
    // The summed strength of the ship's fame boosters.
    float FameBoost() const { return m_FameBonusMultiplier; }
    // The extra prestige for an award of fame: floor(0.01 + FameBoost x fame) in single precision.
    int64_t ComputeBonusFame(int64_t fame) const;

    // Cargo. Writing StoredCargo stores a negative value as 0 and copies it into the record.
    LargeNumber StoredCargo() const override { return m_StoredCargoDontUse.Value(); }
    void SetStoredCargo(const LargeNumber& value) { m_StoredCargoDontUse.Set(value); }
    void AddCargo(const LargeNumber& cargo) { SetStoredCargo(StoredCargo() + cargo); }
    LargeNumber ProvideCargo(const LargeNumber& expectedCargo) override
    {
        return m_StoredCargoDontUse.Take(expectedCargo);
    }
    // Cargo taken from the pile and not yet delivered to the ship (in the workers' hands).
    const LargeNumber& SilentWorkerCargo() const { return m_SilentWorkerCargo; }
    const std::vector<ISimWorker*>& SimWorkers() const { return m_ISimWorkers; }
    // The workers are running a loading of the ship.
    bool WorkersActive() const { return m_WorkersActive; }
    // The boost button may start the ship's loading by hand.
    bool ShipIsReadyForManualLoad() const;
    bool ShipIsLoading() const;

    bool UpgradeForFree() const override { return false; }
    // Not while rebuilding.
    bool CanUpgrade() const override;
    // The player's start of the ship's loading.
    void ManualActivation() override;
    // A boost tap: loads DockBoostPerClick of a shipload at once while the ship loads.
    void ManualCargoBoost() override;
    // A big star bought while ACTIVE starts the rebuild.
    void OnUnitUpgraded() override;
    void SetUnitAutomated(bool setAutomated) override;
    // Restores the dock from its record.
    void GameInit() override;
    void GameDeinit() override;
    void GameStart() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // Cargo loaded by taps in the previous update.
    LargeNumber ManualCargoLastFrame;
    // The cargo and unloading progress of the waggon at this dock, written by the stable.
    LargeNumber DockedWaggonToUnloadCargo;
    double DockedWaggonProgress01 = 0.0;

protected:
    void ComputeData(::SimData& current, ::SimData& next, int32_t level) override;
    void ApplyBooster(const Booster& booster, SimUnitData& data) override;
    // Gives the ship the new level data, sizes the workers' portions and adds workers.
    void OnLevelDataChangedInternal(int32_t newLevel) override;

private:
    // Status machine.
    void ApplySavedStatus();
    void ChangeDockStatus(DockStatus newStatus, bool isLoadingInProgress);
    void LeaveStatus(DockStatus oldStatus);
    void EnterStatus(DockStatus newStatus, DockStatus oldStatus, bool isLoadingInProgress);
    void ChangeDockStatusDelayed(DockStatus newStatus, double delay);
    void UpdateDockStatus();
    bool PreviousDockUnlocksThis(bool needLevel) const;
    int32_t ComputeLevelToUnlockNextDock() const;
    void AddPrestige(int64_t value, const char* source) const;
    // Buys a status change through the spend flow; onFinished gets whether it was bought.
    void BuyStatus(const Ostrel::Game::Currency& price, const char* target, DockStatus status,
                   std::function<void(bool)> onFinished);
    // The record's ship is set: its boosters are restored from its settings.
    void RestoreShipBoosters();
    // A booster made from the settings of id; none (logged) when they do not exist.
    std::unique_ptr<Booster> MakeShipBooster(const Ostrel::Shared::SettingsID& id) const;
    void BuyForShip(const Ostrel::Game::Currency& price, std::string_view confirmation,
                    std::string_view target, bool activate, const ShipSettings& settings,
                    PurchaseFinished onFinished);
    // Held by purchase answers: empty once the dock is gone.
    std::weak_ptr<SimDock*> Liveness() const { return m_Alive; }

    // Workers.
    void RecomputeWorkerTiming();
    void SetNewWorkerPhase(SimDockWorker& worker, int32_t index, SimWorkerPhase phase, double extraTime);
    void UpdateWorkers(float deltaTime);
    void UpdateWorker(SimDockWorker& worker, int32_t index, double deltaTime);
    bool IdleWorkerMayStart() const;
    // Cargo the ship can still take beyond what is aboard and in the workers' hands (0 when none).
    LargeNumber RoomAboard(bool tolerant) const;
    // Drops every worker to Idle; cargo in their hands goes back to the pile.
    void StopAllWorkers();

    const ::SimData& CurrentData() const { return *SimData().CurrentLevelData; }

    int32_t m_LevelToUnlockNextDock = 0;
    DockStatus m_Status = DockStatus::NOT_INITIALIZED;
    Ostrel::Game::E_Currency m_ProducedCurrency;
    bool m_DockActivatedFirstTimePublished = false;
    double m_ElapsedDockBuildSteps = 0.0;
    int32_t m_DebrisClearSpeedupUsed = 0;
    Ostrel::Shared::DateTime m_DebrisClearTimeEnd;
    double m_RebuildDuration = 0.0;
    Ostrel::Shared::DateTime m_RebuildTimeEnd;
    bool m_WorkersActive = false;
    LargeNumber m_MaxCargoPerWorker;
    double m_WorkerTravelTime = 0.0;
    double m_WorkerLoadTime = 0.0;
    double m_WorkerStagger = 0.0;
    double m_MaxWorkerCycles = 1.0;
    std::optional<ExtraDataDocks> m_ExtraDockData;
    Ostrel::Game::DataDock& m_SaveLoadData;
    std::vector<std::unique_ptr<SimDockWorker>> m_SimWorkers;
    std::vector<ISimWorker*> m_ISimWorkers;
    DockStatus m_DelayedNewStatus = DockStatus::NOT_INITIALIZED;
    Ostrel::Shared::DateTime m_DelayedStatusTimer;
    bool m_DockActivatedFirstTime = false;
    LargeNumber m_ManualCargoLoadedLastFrame;
    SimDock* m_PrevDock;
    LargeNumber m_SilentWorkerCargo;
    CargoStore m_StoredCargoDontUse;
    bool m_IsInitalPort;
    float m_FameBonusMultiplier = 0.0f;
    SimShip m_ActiveShip;
    // Lets a purchase answer that arrives after the dock is gone do nothing.
    std::shared_ptr<SimDock*> m_Alive;
};
