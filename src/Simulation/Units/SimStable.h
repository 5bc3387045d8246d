#pragma once

#include "Simulation/Data/DataStable.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Units/ICargoProvider.h"
#include "Simulation/Units/LowProductionAdOffer.h"
#include "Simulation/Units/PhaseTiming.h"
#include "Simulation/Units/SimUnit.h"

#include <cstdint>
#include <memory>
#include <vector>

class Booster;
class SimDock;

// The middle unit of a town: a small fleet of waggons takes cargo out of the production's store,
// carries it past every active dock in turn and unloads at each dock a share proportional to what
// that dock can take. Waggons go to the loading point one at a time, in list order; a waiting
// waggon loads when a captain automates the stable or the player presses "send". The player can
// tap a waggon to make it load, unload or move faster. Waggons are not saved: after a load the
// fleet starts again.
class SimStable : public SimUnit
{
public:
    // Seconds of simulated time between two recomputations of the dock shares.
    static constexpr float RECOMPUTE_DOCK_RATIO_TIME = 1.0f;
    // Share of the loading time a full waggon lingers at the loading point.
    static constexpr double FULL_LOAD_WAIT_TIME_PCT = 0.15;
    // The fleet never grows beyond this many waggons (damaged settings could ask for any number).
    static constexpr int32_t MAX_WAGGONS = 20;

    enum class SimWaggonPhase : int32_t
    {
        // Parked off screen, waiting to be dispatched.
        Idle = 0,
        // The first and the last stretch toward the loading point.
        TravelingToLoadPoint1 = 1,
        TravelingToLoadPoint2 = 2,
        // At the loading point, waiting for a captain or the player.
        WaitingForLoading = 3,
        // Taking cargo from the production.
        Loading = 4,
        // Travelling to the next dock.
        MovingToDock = 5,
        // Unloading at dock CurrentDock.
        Unloading = 6,
        // Leaving after the last dock.
        TravelingOutOfScreen = 7,
    };

    // A waggon as the visuals see it. The "last frame" facts hold for exactly one update.
    class ISimWaggon
    {
    public:
        virtual ~ISimWaggon() = default;

        virtual SimWaggonPhase CurrentPhase() const = 0;
        // min(time / length, 1); 1 for a phase without length.
        virtual double PhaseRatio01() const = 0;
        virtual double PhaseTimeMax() const = 0;
        virtual LargeNumber Cargo() const = 0;
        virtual LargeNumber MaxCargo() const = 0;
        // Index into the stable's served docks.
        virtual int32_t CurrentDock() const = 0;
        // Loading found the production empty.
        virtual bool LoadFailedLastFrame() const = 0;
        virtual LargeNumber ManualCargoLoadedLastFrame() const = 0;
        virtual LargeNumber ManualCargoUnloadedLastFrame() const = 0;
        // A tap started the move boost on this waggon.
        virtual bool MoveBoostLastFrame() const = 0;
    };

    // One waggon; the stable moves it, everyone else reads it.
    class SimWaggon final : public ISimWaggon
    {
    public:
        SimWaggonPhase CurrentPhase() const override { return m_Phase; }
        double PhaseRatio01() const override;
        double PhaseTimeMax() const override { return m_Timing.PhaseTimeMax; }
        LargeNumber Cargo() const override { return m_Cargo; }
        LargeNumber MaxCargo() const override { return m_MaxCargo; }
        int32_t CurrentDock() const override { return m_CurrentDock; }
        bool LoadFailedLastFrame() const override { return m_LoadFailedPublished; }
        LargeNumber ManualCargoLoadedLastFrame() const override { return m_ManualLoadedPublished; }
        LargeNumber ManualCargoUnloadedLastFrame() const override { return m_ManualUnloadedPublished; }
        bool MoveBoostLastFrame() const override { return m_MoveBoostPublished; }
        // Cargo unloaded at the current dock so far.
        const LargeNumber& UnloadedCargo() const { return m_UnloadedCargo; }
        // Cargo at departure over the stable's reference load of all docks.
        const LargeNumber& WaggonVsLoadAllDocks() const { return m_WaggonVsLoadAllDocks; }

    private:
        friend class SimStable;

        // Publishes the facts collected during the previous update and starts collecting anew.
        void PublishFacts();

        LargeNumber m_Cargo;
        LargeNumber m_UnloadedCargo;
        LargeNumber m_MaxCargo;
        SimWaggonPhase m_Phase = SimWaggonPhase::Idle;
        PhaseTiming m_Timing;
        int32_t m_CurrentDock = 0;
        LargeNumber m_WaggonVsLoadAllDocks;
        bool m_LoadFailedPublished = false;
        LargeNumber m_ManualLoadedPublished;
        LargeNumber m_ManualUnloadedPublished;
        bool m_MoveBoostPublished = false;
        bool m_LoadFailed = false;
        LargeNumber m_ManualLoaded;
        LargeNumber m_ManualUnloaded;
        bool m_MoveBoost = false;
    };

    SimStable(std::shared_ptr<const ProductionSetup> setup, int32_t iD, Ostrel::Game::DataStable& data,
              int32_t captainUnlock);
    ~SimStable() override;

    // Where the cargo comes from (the town's production); set before GameInit and after every
    // rebuild. Null clears it.
    void SetCargoProvider(ICargoProvider* provider) { m_CargoProvider = provider; }
    // A dock that has just become active joins the served docks; the shares follow at the next
    // update.
    void AddNewDock(SimDock& dock);
    int32_t ActiveDocks() const { return int32_t(m_Docks.size()); }
    // The production's store is not empty.
    bool AnyCargoToLoad() const;
    const std::vector<ISimWaggon*>& SimWaggons() const { return m_ISimWaggons; }
    bool MoveBoostActive() const { return MoveBoostTime > 0.0; }
    // Per served dock: the most one waggon unloads there, and its share of a full load.
    const std::vector<LargeNumber>& DocksMaxCargo() const { return m_DocksMaxCargo; }
    const std::vector<double>& DocksLoadRatio() const { return m_DocksLoadRatio; }
    const LargeNumber& ReferenceLoadAllDocks() const { return m_ReferenceLoadAllDocks; }

    bool UpgradeForFree() const override { return false; }
    // "Send": the waiting waggon may load.
    void ManualActivation() override { IsManuallyActive = true; }
    // Taps the first loading waggon.
    void ManualCargoBoost() override;
    // A tap on one of this stable's waggons: a moving waggon starts the move boost of the whole
    // fleet, a loading one loads a portion at once, an unloading one unloads a portion at once.
    void ManualBoost(const ISimWaggon* waggon);

    Booster* AdsLowProductionBooster() const { return m_AdOffer.GetBooster(); }
    bool CanUseAdsLowProduction();
    void AdsLowProductionActivated();

    // The fleet the current level data needs: one more than the trips that overlap.
    int32_t HowMuchWaggonsWeNeed() const;

    void GameDeinit() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // The waggon that loaded or tried to load in this update, or nullptr.
    const ISimWaggon* WaggonLoading = nullptr;
    bool IsManuallyActive = false;
    // The loading window of the current loading.
    double LoadCargoMaxTime = 0.0;
    // Cargo moved by taps in this update, summed over all waggons.
    LargeNumber ManualCargoLastFrame;
    // The generic waggon times, taken at construction.
    double WaggonTravelTimeToLoad = 0.0;
    double WaggonTravelTimeToEnd = 0.0;
    double NewWaggonTimeout = 0.0;
    // How long a full waggon lingers at the loading point, and has so far.
    double FullLoadWaitMaxTime = 0.0;
    double FullLoadWaitTime = 0.0;
    // Remaining time of the fleet's move boost; -1 for none.
    double MoveBoostTime = -1.0;

protected:
    void ComputeData(::SimData& current, ::SimData& next, int32_t level) override;
    void ApplyBooster(const Booster& booster, SimUnitData& data) override;
    // Adds the waggons the level data needs and gives every waggon its capacity.
    void OnLevelDataChangedInternal(int32_t newLevel) override;

private:
    void UpdateWaggons(float deltaTime);
    void UpdateWaggon(SimWaggon& waggon, double deltaTime);
    void SetNewWaggonPhase(SimWaggon& waggon, SimWaggonPhase phase, double extraTime);
    // Runs a moving phase (the move boost applies); true once it is over.
    bool AdvanceMoving(SimWaggon& waggon, double delta, double& overshoot) const;
    void UpdateWaiting(SimWaggon& waggon, double delta);
    void UpdateLoading(SimWaggon& waggon, double delta);
    void UpdateUnloading(SimWaggon& waggon, double delta);
    void RecomputeUnloadRatioPerDock();
    void ProvideCargo(SimWaggon& waggon, double deltaTime, double maxTime);
    LargeNumber UnloadCargo(SimWaggon& waggon, double delta, double maxTime);
    LargeNumber LimitCargoForUnload(const SimWaggon& waggon, LargeNumber requestedCargo) const;
    LargeNumber MaxCargoForUnload(const SimWaggon& waggon) const;
    bool CanMoveToLoadPos(const SimWaggon& waggon) const;
    // The served dock at index, or nullptr.
    SimDock* DockAt(int32_t index) const;
    // The per-dock values at index; zero where no share exists (no dock there, or a zero
    // reference load).
    LargeNumber DockMaxCargo(int32_t index) const;
    double DockLoadRatio(int32_t index) const;
    bool ProductionHasCargo() const;
    const ::SimData& CurrentData() const { return *SimData().CurrentLevelData; }

    ICargoProvider* m_CargoProvider = nullptr;
    std::vector<std::unique_ptr<SimWaggon>> m_SimWaggons;
    std::vector<ISimWaggon*> m_ISimWaggons;
    std::vector<SimDock*> m_Docks;
    std::vector<double> m_DocksLoadRatio;
    std::vector<LargeNumber> m_DocksMaxCargo;
    LargeNumber m_ReferenceLoadAllDocks;
    Ostrel::Game::DataStable& m_SaveLoadData;
    float m_RecomputeDockRatioTimer = -1.0f;
    bool m_DockDataDirty = false;
    LowProductionAdOffer m_AdOffer;
};
