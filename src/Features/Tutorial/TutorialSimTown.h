#pragma once

#include "Features/Tutorial/TutorialTown.h"

class SimPort;
class SimDock;

namespace Ostrel::Game
{

class UserData;

// The first town as the steps read it: the town's economy (the SimPort its tutorial data names),
// the player's balances as the economy sees them (GameServices::User) and the player's prestige
// rank (rank 0 without the player record).
class TutorialSimTown final : public ITutorialTown
{
public:
    // Both outlive this view; userData may be null.
    TutorialSimTown(::SimPort& port, const UserData* userData) : m_Port(port), m_UserData(userData) {}

    int32_t DockCount() const override;
    DockStatus StatusOfDock(int32_t dock) const override;
    bool DockIsActiveOrRebuilding(int32_t dock) const override;
    bool CanBuildDock(int32_t dock) const override;
    bool ShipIsReadyForManualLoad(int32_t dock) const override;
    bool ShipIsLoading(int32_t dock) const override;
    bool DockHadManualCargoLastFrame(int32_t dock) const override;
    bool ActiveShipIsInLoadingPhase(int32_t dock) const override;
    bool DockHasLevelData(int32_t dock) const override;
    int32_t DockLevel(int32_t dock) const override;
    int32_t DockCaptainUnlockLevel(int32_t dock) const override;
    bool DockHasOrCanTakeCaptain(int32_t dock) const override;
    Currency DockUpgradeCost(int32_t dock) const override;

    bool FarmIsManuallyActive() const override;
    bool FarmManualCargoStartedLastFrame() const override;
    bool StableIsAutomated() const override;
    bool StableIsManuallyActive() const override;
    bool StableHasWaggonWaitingForLoading() const override;

    int32_t AvailableChests(ChestSettings::Rarity rarity) const override;
    void UnlockTutorialChest(ChestSettings::Rarity rarity) override;
    void ResetDockHelpTimer() override;

    bool PlayerHasEnough(const Currency& cost) const override;
    int64_t PlayerPrestige() const override;
    int32_t PrestigeRank() const override;

private:
    const ::SimDock* Dock(int32_t dock) const;

    ::SimPort& m_Port;
    const UserData* m_UserData;
};

} // namespace Ostrel::Game
