/*
 * Implements the tutorial's town, clock, overlay and host interfaces with plain public fields, so
 * a test can set what the director sees and read what it did. The town and clock answer queries
 * straight from those fields, while the overlay, the host and a few town methods only record
 * calls. No field follows from another, so a test must set each condition a step looks at.
 */
#pragma once

// A first town, a clock and listeners the tutorial tests move by hand.

#include "Features/Tutorial/TutorialClock.h"
#include "Features/Tutorial/TutorialListeners.h"
#include "Features/Tutorial/TutorialTown.h"
#include "Simulation/Services/UserBalances.h"

#include <map>
#include <vector>

namespace TutorialTest
{

using namespace Ostrel::Game;

// The defaults describe a hidden dock at level 1 with no ship activity. Status and
// ActiveOrRebuilding are independent, so changing one leaves the other as it was.
struct FakeDock
{
    DockStatus Status = DockStatus::HIDDEN;
    bool ActiveOrRebuilding = false;
    bool CanBuild = false;
    bool ReadyForManualLoad = false;
    bool Loading = false;
    bool ManualCargoLastFrame = false;
    bool LoadingPhase = false;
    bool LevelData = true;
    int32_t Level = 1;
    // With Level at 1, a test raises Level to 10 to reach the captain's level.
    int32_t CaptainUnlockLevel = 10;
    bool CaptainOwned = false;
    // Sets the limit for the dock upgrade step, which needs 110 percent of it, that is 110 coins.
    Currency UpgradeCost = Currency::Soft(LargeNumber(100));
};

class FakeTown final : public ITutorialTown
{
public:
    // Two docks, enough for the first and second dock steps. The queries use at(), so an index out
    // of range throws; a negative one turns into a huge size_t and throws too.
    std::vector<FakeDock> Docks = std::vector<FakeDock>(2);
    bool FarmManual = false;
    bool FarmCargoStarted = false;
    bool StableAutomated = false;
    bool StableManual = false;
    bool WaggonWaiting = false;
    std::map<ChestSettings::Rarity, int32_t> Chests;
    std::vector<ChestSettings::Rarity> UnlockedChests;
    int32_t HelpTimerResets = 0;
    UserBalances Balances;
    int32_t Rank = 1;

    int32_t DockCount() const override { return static_cast<int32_t>(Docks.size()); }
    DockStatus StatusOfDock(int32_t d) const override { return Docks.at(size_t(d)).Status; }
    bool DockIsActiveOrRebuilding(int32_t d) const override { return Docks.at(size_t(d)).ActiveOrRebuilding; }
    bool CanBuildDock(int32_t d) const override { return Docks.at(size_t(d)).CanBuild; }
    bool ShipIsReadyForManualLoad(int32_t d) const override { return Docks.at(size_t(d)).ReadyForManualLoad; }
    bool ShipIsLoading(int32_t d) const override { return Docks.at(size_t(d)).Loading; }
    bool DockHadManualCargoLastFrame(int32_t d) const override
    {
        return Docks.at(size_t(d)).ManualCargoLastFrame;
    }
    bool ActiveShipIsInLoadingPhase(int32_t d) const override { return Docks.at(size_t(d)).LoadingPhase; }
    bool DockHasLevelData(int32_t d) const override { return Docks.at(size_t(d)).LevelData; }
    int32_t DockLevel(int32_t d) const override { return Docks.at(size_t(d)).Level; }
    int32_t DockCaptainUnlockLevel(int32_t d) const override
    {
        return Docks.at(size_t(d)).CaptainUnlockLevel;
    }
    // One flag answers for both a captain already assigned and one that is hired and could be.
    bool DockHasOrCanTakeCaptain(int32_t d) const override { return Docks.at(size_t(d)).CaptainOwned; }
    Currency DockUpgradeCost(int32_t d) const override { return Docks.at(size_t(d)).UpgradeCost; }
    bool FarmIsManuallyActive() const override { return FarmManual; }
    bool FarmManualCargoStartedLastFrame() const override { return FarmCargoStarted; }
    bool StableIsAutomated() const override { return StableAutomated; }
    bool StableIsManuallyActive() const override { return StableManual; }
    bool StableHasWaggonWaitingForLoading() const override { return WaggonWaiting; }
    int32_t AvailableChests(ChestSettings::Rarity rarity) const override
    {
        // Uses find because operator[] would insert and cannot be called on a const map. A rarity
        // that was not set counts as zero chests.
        const auto found = Chests.find(rarity);
        return found != Chests.end() ? found->second : 0;
    }
    // Only records the call. The chest does not appear in Chests, so a test that goes on to the
    // chest step must add it there itself.
    void UnlockTutorialChest(ChestSettings::Rarity rarity) override { UnlockedChests.push_back(rarity); }
    void ResetDockHelpTimer() override { ++HelpTimerResets; }
    bool PlayerHasEnough(const Currency& cost) const override { return Balances.HasEnough(cost); }
    int64_t PlayerPrestige() const override { return Balances.PlayerPrestige(); }
    int32_t PrestigeRank() const override { return Rank; }
};

class FakeClock final : public ITutorialClock
{
public:
    float Now() const override { return Seconds; }
    float Seconds = 0.0f;
};

// Keeps each report in order, repeated ones included, so back() is the status the overlay was last
// given.
class RecordingOverlay final : public ITutorialOverlay
{
public:
    void UpdateStatus(TutorialStepValue step, TutorialStepStatus status) override
    {
        Reports.push_back({step, status});
    }
    void LoadIteration(TutorialStepValue step) override { Loaded.push_back(step); }

    std::vector<std::pair<TutorialStepValue, TutorialStepStatus>> Reports;
    std::vector<TutorialStepValue> Loaded;
};

class CountingHost final : public ITutorialHost
{
public:
    // A count and not a flag, so that a second call for the same ending would show.
    void TutorialFinished() override { ++Finished; }
    int32_t Finished = 0;
};

} // namespace TutorialTest
