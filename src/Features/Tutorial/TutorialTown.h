#pragma once

#include "Simulation/Enums/DockStatus.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ChestSettings.h"

#include <cstdint>

namespace Ostrel::Game
{

// The first town as the tutorial's steps read it: its docks (index 0 is dock 1), its farm, its
// stable, its chests and captains, and the player's standing. The steps write only through
// UnlockChest and ResetDockHelpTimer. A dock index outside the town reads as absent (false, 0).
class ITutorialTown
{
public:
    virtual ~ITutorialTown() = default;

    virtual int32_t DockCount() const = 0;
    virtual DockStatus StatusOfDock(int32_t dock) const = 0;
    virtual bool DockIsActiveOrRebuilding(int32_t dock) const = 0;
    virtual bool CanBuildDock(int32_t dock) const = 0;
    virtual bool ShipIsReadyForManualLoad(int32_t dock) const = 0;
    virtual bool ShipIsLoading(int32_t dock) const = 0;
    // The dock's ManualCargoLastFrame is not zero.
    virtual bool DockHadManualCargoLastFrame(int32_t dock) const = 0;
    // The dock's active ship is in phase Loading.
    virtual bool ActiveShipIsInLoadingPhase(int32_t dock) const = 0;
    virtual bool DockHasLevelData(int32_t dock) const = 0;
    virtual int32_t DockLevel(int32_t dock) const = 0;
    virtual int32_t DockCaptainUnlockLevel(int32_t dock) const = 0;
    // The dock has a captain, or the town owns an unassigned captain for docks.
    virtual bool DockHasOrCanTakeCaptain(int32_t dock) const = 0;
    virtual Currency DockUpgradeCost(int32_t dock) const = 0;

    virtual bool FarmIsManuallyActive() const = 0;
    virtual bool FarmManualCargoStartedLastFrame() const = 0;
    virtual bool StableIsAutomated() const = 0;
    virtual bool StableIsManuallyActive() const = 0;
    // At least one waggon waits for loading.
    virtual bool StableHasWaggonWaitingForLoading() const = 0;

    // The chests of that rarity available to collect.
    virtual int32_t AvailableChests(ChestSettings::Rarity rarity) const = 0;
    // The town's chests of that rarity unlocked now, as tutorial chests.
    virtual void UnlockTutorialChest(ChestSettings::Rarity rarity) = 0;
    // The dock tap hint is due at once.
    virtual void ResetDockHelpTimer() = 0;

    virtual bool PlayerHasEnough(const Currency& cost) const = 0;
    virtual int64_t PlayerPrestige() const = 0;
    virtual int32_t PrestigeRank() const = 0;

protected:
    ITutorialTown() = default;
    ITutorialTown(const ITutorialTown&) = default;
    ITutorialTown& operator=(const ITutorialTown&) = default;
};

} // namespace Ostrel::Game
