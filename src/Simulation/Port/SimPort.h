#pragma once

#include "Shared/DateTime.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Numbers/E_Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Settings/ChestSettings.h"
#include "engine/Core/Event.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Booster;
class PortSettings;
class SimDock;
class SimProduction;
class SimStable;
class SimUnit;

namespace Ostrel::Game
{
class DataTown;
class IArtifact;
class IArtifactManager;
class ICaptain;
class ICaptainManager;
class IPortCaptain;
} // namespace Ostrel::Game

// The economy of one town: its production, its stable and its docks, built from the town's record
// and port settings, plus the town's captain and chest managers. While the town is shown it runs
// the units every frame in that order, giving a dock that is off screen its turn only every fifth
// frame, with the sum of the frame times it skipped, so no simulated time is lost. It tells how
// much the town earns per second (the smallest of what the production makes, the stable carries
// and the working docks load), counts the town's ships, rebuilds all units for a promotion, pays
// the town's offline earnings, and is the way from the town's screens to its captains, artifacts,
// chests and ad boosts.
//
// Lifecycle, driven by the town region: construction, GameInit, GameStart, then OnActivate when
// shown, GameUpdate each frame while shown, OnDeactivate when left; GamePaused and GameUnpaused
// around an application pause; Prepromote, GameDeinit and Promote for a promotion; GameDeinit at
// the end. Only the shown town is updated. Main thread only.
class SimPort
{
public:
    // Length of the cycle in which an off-screen dock gets its turn.
    static constexpr int32_t OFFSCREEN_DOCKS_UPDATE_FRAMES = 5;
    // The date with 0 ticks: a stored time that is not set.
    static constexpr Ostrel::Shared::DateTime ZERO_DATETIME{};
    static constexpr size_t INITIAL_DOCK_CAPACITY = 40;
    // Entries of the shared off-screen time table at start.
    static constexpr size_t INITIAL_OFFSCREEN_ENTRIES = 60;
    // Seconds added to the moment of a pause of the shown town before its absence counts.
    static constexpr double PAUSE_OFFSET_SECONDS = 60.0;

    // Raised with the dock index + 1 when a dock counts as active for the first time.
    Engine::Event<int32_t> OnDockCountChanged;

    // index is the town's 1-based position among the game's ports. The town's record must hold
    // a dock record per dock of the settings; missing ones are added empty. The settings, the
    // managers and the record must outlive the town.
    SimPort(PortSettings& settings, BoosterManager& boosterManager,
            Ostrel::Game::IArtifactManager& artifactManager, int32_t index, Ostrel::Game::DataTown& data,
            bool isInitialPort);
    ~SimPort();
    SimPort(const SimPort&) = delete;
    SimPort& operator=(const SimPort&) = delete;

    int32_t ID() const { return m_ID; }
    bool IsInitialPort() const { return m_IsInitialPort; }
    int32_t TownTier() const { return m_TownTier; }
    Ostrel::Game::E_Currency ProducedCurrency() const { return m_ProducedCurrency; }
    SimProduction& Production() const { return *m_Production; }
    SimStable& Stable() const { return *m_Stable; }
    // The docks in dock index order.
    const std::vector<std::unique_ptr<SimDock>>& Docks() const { return m_Docks; }
    // When a dock of this town last received a player tap (UTC).
    Ostrel::Shared::DateTime LastDockManualHelp() const { return m_LastDockManualHelp; }
    Ostrel::Game::ICaptainManager& CaptainManager() const { return *m_CaptainManager; }
    Ostrel::Game::IChestManager& ChestManager() const { return *m_ChestManager; }
    Ostrel::Game::IArtifactManager& ArtifactManager() const { return m_ArtifactManager; }
    PortSettings& Settings() const { return *m_Settings; }

    // The docks the stable serves.
    int32_t ActiveDocks() const;
    const std::vector<Ostrel::Game::IChest*>& AvailableChests() const;
    const BoosterManager::BoosterList& ActiveGlobalBoosters() const;
    bool PromotionEnabled() const;
    LargeNumber PromoteProductionBonus() const;
    // The world time scale.
    float TimeScale() const;

    void GameInit();
    void GameStart();
    // The per-frame step while the town is shown; deltaTime is scaled by the world time scale.
    void GameUpdate(float deltaTime);
    void OnActivate();
    void OnDeactivate();
    void GamePaused();
    void GameUnpaused();
    void GameDeinit();
    // Raises OnDockCountChanged(index + 1) and has the stable serve the dock.
    void DockActivatedFirstTime(int32_t index);

    // Income per second with boosters: the smallest of production, stable and the ACTIVE docks'
    // sum; limitedByStableOrFarm tells whether the production or the stable is the limit.
    LargeNumber GetTotalProductionPerSecWithBoosters(bool& limitedByStableOrFarm) const;
    // The same from the raw level data.
    LargeNumber GetTotalProductionPerSecNoBoosters() const;
    // Dock 0's raw output per second; zero without docks.
    LargeNumber GetDock0ProductionPerSecNoBoosters() const;
    // Docks ACTIVE, REBUILDING or REBUILDING_WAIT_FOR_ACTIVATION, and of those the ones whose ship
    // is exclusive.
    int32_t GetNumberOfShips() const;
    int32_t GetNumberOfExclusiveShips() const;

    // Takes captains, artifacts, ships and boosters off the units before the rebuild.
    void Prepromote();
    // One tier up: new units from the new tier's setups over the (already reset) record.
    void Promote(PortSettings& settings, Ostrel::Game::DataTown& data);
    // The dock tap hint is due at once.
    void ResetDockHelpTimer() { m_LastDockManualHelp = ZERO_DATETIME; }

    // Offline earnings.
    // Offline seconds waiting to be paid (after the cap), and the last measured time away.
    double OfflineTime() const { return m_OfflineTime; }
    double OfflineTimeUncapped() const { return m_OfflineTimeUncapped; }
    // The offline income per second: the smallest of production, stable and the docks that have
    // a ship (also while rebuilding), plus the exclusive ships' part, times the super bonus while
    // the shop's offline boost is owned.
    LargeNumber GetTotalProductionPerSecNoBoosters(LargeNumber& exclusiveShipProduction,
                                                   LargeNumber& noSuperbonusProduction) const;
    // The money waiting: the offline income per second times the effective offline seconds.
    LargeNumber WaitingOfflineMoney(LargeNumber& exclusiveShipProduction,
                                    LargeNumber& noSuperbonusProduction) const;
    LargeNumber WaitingOfflineMoney() const;
    // Pays the waiting money (the ad multiple wins over the premium one) and clears the offline
    // state; nothing when no money waits. A town that earns neither coins nor coal keeps its
    // offline time (logged).
    void ClaimOfflineMoney(bool adsMultiplier, bool premiumMultiplier);
    // Whether the world map highlights the town; offlineTime is the time away it counts.
    bool OfflineRewardReady(double& offlineTime) const;

    // Captains.
    const std::vector<Ostrel::Game::IPortCaptain*>* AvailableCaptains(const SimUnit& unit) const;
    const std::vector<Ostrel::Game::IPortCaptain*>* CaptainsToBuy(const SimUnit& unit) const;
    // The unit's level reaches the captain's and the player can pay the price; buys nothing.
    bool CanBuyCaptain(const SimUnit& unit, const Ostrel::Game::IPortCaptain& captain) const;
    // Hires or changes the unit's captain; onFinished (may be empty) gets whether the captain is
    // now assigned, exactly once. Artifacts in slots the new captain lacks go back to the
    // inventory only once the captain is assigned; the artifacts offered with the captain then
    // take slots 0, 1, ...
    void AssignCaptain(SimUnit* unit, Ostrel::Game::IPortCaptain* captain,
                       std::function<void(bool)> onFinished);
    // Nothing for a null unit; the unit's artifacts go back first when it is the unit's captain.
    void RemoveCaptain(SimUnit* unit, Ostrel::Game::ICaptain& captain);

    // Artifacts.
    const std::vector<Ostrel::Game::IArtifact*>& AvailableArtifacts() const;
    // count artifacts of the assignment of exactly rank requiredItemLevel, each kind at most once,
    // not registered, appended to artifacts; returns the last made or nullptr.
    Ostrel::Game::IArtifact* GenerateUnregisteredArtifacts(AssignmentType assignment, int32_t count,
                                                           int32_t requiredItemLevel,
                                                           std::vector<Ostrel::Game::IArtifact*>& artifacts);
    // Replaces artifact by what the inventory registered (itself or the stack that absorbed it).
    void RegisterArtifact(Ostrel::Game::IArtifact*& artifact);
    // false for a null unit; else what the artifact manager answered.
    bool AssignArtifact(Ostrel::Game::IArtifact* artifact, SimUnit* unit, int32_t slot);
    // false for a null unit or artifact; else what the artifact manager answered.
    bool RemoveArtifact(Ostrel::Game::IArtifact* artifact, SimUnit* unit);

    // Chests.
    void UnlockChest(ChestSettings::Rarity unlock, bool isTutorial);
    void ClaimChest(Ostrel::Game::IChest& chest,
                    Ostrel::Game::IChestManager::CurrencyClaim currencyClaimCallback);
    Ostrel::Game::IChest* CreateRewardChest(const ChestSettings& chest);

    // The low-production ad boost of the production and the stable.
    bool CanUseAdsLowProduction();
    // The production's running ad boost: its own ad booster, else the town's booster placed on
    // the production; nullptr when none runs.
    Booster* AdsFarmActiveBoost() const;
    bool CanUseAdsLowStable();
    Booster* AdsStableActiveBoost() const;
    // After a rewarded ad: boosts the production and the stable, each where allowed.
    void AdsProductionBoost();
    void AdsStableBoost() { AdsProductionBoost(); }

    // Clears the off-screen time table and turn shared by all towns (between tests).
    static void ResetSharedState();

private:
    void BuildProductionAndStable();
    void BuildDocks(bool initialise);
    // The docks the port scene shows, at most the town's.
    int32_t UpdatedDockCount() const;
    // The offline part of OnActivate; false (state cleared) when the offline reward is locked.
    bool MeasureOfflineTime();
    void ActivateUnits();
    // The captain's removal with its artifacts, before a promotion.
    void ReleaseUnit(SimUnit& unit);
    // After the captain was assigned: the trimmed artifacts back to the inventory, then the
    // artifacts offered with the captain into the first slots.
    void CaptainAssigned(SimUnit& unit, Ostrel::Game::IPortCaptain& captain,
                         const std::vector<Ostrel::Game::IArtifact*>& trimmed);
    void HandOverOfferedArtifacts(SimUnit& unit, Ostrel::Game::IPortCaptain& captain);
    // The own ad booster while active, else the first town booster of the placement if active.
    Booster* ActiveAdBoost(Booster* ownBooster, AssignmentType placement) const;
    // The unit is one of this town's current units.
    bool OwnsUnit(const SimUnit* unit) const;
    // The smallest raw output of production, stable and the docks that have a ship; counts those
    // docks, their exclusive ships and the ships' summed money boost.
    LargeNumber OfflineBase(int32_t& countedDocks, int32_t& exclusiveShips, double& moneyBoostSum) const;

    int32_t m_ID;
    bool m_IsInitialPort;
    int32_t m_TownTier;
    Ostrel::Game::E_Currency m_ProducedCurrency;
    double m_OfflineTime = 0.0;
    double m_OfflineTimeUncapped = 0.0;
    std::unique_ptr<SimProduction> m_Production;
    std::unique_ptr<SimStable> m_Stable;
    std::vector<std::unique_ptr<SimDock>> m_Docks;
    Ostrel::Shared::DateTime m_LastDockManualHelp;
    std::unique_ptr<Ostrel::Game::IChestManager> m_ChestManager;
    std::unique_ptr<Ostrel::Game::ICaptainManager> m_CaptainManager;
    Ostrel::Game::IArtifactManager& m_ArtifactManager;
    BoosterManager& m_BoosterManager;
    Ostrel::Game::DataTown* m_DataTown;
    PortSettings* m_Settings;
    // Held by purchase answers: expired once the town is gone.
    std::shared_ptr<SimPort*> m_Alive;

    // Shared by all towns: only the shown town is updated, and activation clears them.
    static inline std::vector<float> m_OffscreenDocksUpdateDelta =
        std::vector<float>(INITIAL_OFFSCREEN_ENTRIES);
    static inline int32_t m_OffscreenDocksUpdateCycle = 0;
};
