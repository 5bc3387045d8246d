/*
 * Answers the steps' questions about the first town by reading the economy objects on each call;
 * nothing is cached, so an answer holds only for the moment it is given. Questions about one dock
 * go through Dock(), which turns an index out of range into null, and the caller then gives a
 * neutral answer: false, 0, NOT_INITIALIZED or an invalid cost. Balances and prestige come from
 * GameServices::User(), which must be available by then, while the rank comes from the player
 * record.
 */
#include "Features/Tutorial/TutorialSimTown.h"

#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IChestManager.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "User/Components/UserData.h"

#include <algorithm>

namespace Ostrel::Game
{

const ::SimDock* TutorialSimTown::Dock(int32_t dock) const
{
    const auto& docks = m_Port.Docks();
    // With 3 docks, 0 to 2 pass while -1 and 3 give null, so steps may ask about a dock the town
    // does not have. The dock stays the port's; use the pointer within the call and do not store
    // it.
    if (dock < 0 || static_cast<size_t>(dock) >= docks.size())
        return nullptr;
    return docks[static_cast<size_t>(dock)].get();
}

int32_t TutorialSimTown::DockCount() const
{
    return static_cast<int32_t>(m_Port.Docks().size());
}

DockStatus TutorialSimTown::StatusOfDock(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr ? simDock->Status() : DockStatus::NOT_INITIALIZED;
}

bool TutorialSimTown::DockIsActiveOrRebuilding(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && simDock->IsActiveOrRebuilding();
}

bool TutorialSimTown::CanBuildDock(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && simDock->CanBuildDock();
}

bool TutorialSimTown::ShipIsReadyForManualLoad(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && simDock->ShipIsReadyForManualLoad();
}

bool TutorialSimTown::ShipIsLoading(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && simDock->ShipIsLoading();
}

bool TutorialSimTown::DockHadManualCargoLastFrame(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && !simDock->ManualCargoLastFrame.IsZero();
}

bool TutorialSimTown::ActiveShipIsInLoadingPhase(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr && simDock->ActiveShip().CurrentPhase() == SimWorkerPhase::Loading;
}

bool TutorialSimTown::DockHasLevelData(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    // A dock that exists still answers false while its level data is null.
    return simDock != nullptr && simDock->SimData().CurrentLevelData != nullptr;
}

int32_t TutorialSimTown::DockLevel(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    return simDock != nullptr ? simDock->Level() : 0;
}

int32_t TutorialSimTown::DockCaptainUnlockLevel(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    // For a missing dock both this and DockLevel give 0, so a test such as level >= unlock level
    // would hold (0 >= 0); a caller comparing the two has to know that the dock exists.
    return simDock != nullptr ? simDock->CaptainUnlockLevel() : 0;
}

bool TutorialSimTown::DockHasOrCanTakeCaptain(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    if (simDock == nullptr)
        return false;
    // An assigned captain settles the answer, so the port is asked for available ones only when
    // the dock has none. A null list counts the same as an empty one.
    if (simDock->Captain() != nullptr)
        return true;
    const auto* captains = m_Port.AvailableCaptains(*simDock);
    return captains != nullptr && !captains->empty();
}

Currency TutorialSimTown::DockUpgradeCost(int32_t dock) const
{
    const ::SimDock* simDock = Dock(dock);
    // Invalid rather than a zero amount, so that a missing dock does not look like a free upgrade.
    return simDock != nullptr ? simDock->UpgradeCost() : Currency::Invalid();
}

bool TutorialSimTown::PlayerHasEnough(const Currency& cost) const
{
    return GameServices::User()->HasEnough(cost);
}

bool TutorialSimTown::FarmIsManuallyActive() const
{
    return m_Port.Production().IsManuallyActive();
}

bool TutorialSimTown::FarmManualCargoStartedLastFrame() const
{
    return m_Port.Production().ManualCargoStartedLastFrame;
}

bool TutorialSimTown::StableIsAutomated() const
{
    return m_Port.Stable().IsAutomated();
}

bool TutorialSimTown::StableIsManuallyActive() const
{
    return m_Port.Stable().IsManuallyActive;
}

bool TutorialSimTown::StableHasWaggonWaitingForLoading() const
{
    const auto& waggons = m_Port.Stable().SimWaggons();
    // One waiting waggon is enough, and a stable without waggons gives false. Entries are
    // dereferenced directly, so the list must hold no null.
    return std::any_of(waggons.begin(), waggons.end(),
                       [](const SimStable::ISimWaggon* waggon)
                       { return waggon->CurrentPhase() == SimStable::SimWaggonPhase::WaitingForLoading; });
}

int32_t TutorialSimTown::AvailableChests(ChestSettings::Rarity rarity) const
{
    const auto& chests = m_Port.AvailableChests();
    // Counts only the asked rarity: if two of three available chests have it, the result is 2, and
    // with no chests it is 0.
    return static_cast<int32_t>(std::count_if(chests.begin(), chests.end(),
                                              [rarity](const IChest* chest)
                                              { return chest->Settings().ChestRarity == rarity; }));
}

void TutorialSimTown::UnlockTutorialChest(ChestSettings::Rarity rarity)
{
    m_Port.UnlockChest(rarity, true);
}

void TutorialSimTown::ResetDockHelpTimer()
{
    m_Port.ResetDockHelpTimer();
}

int64_t TutorialSimTown::PlayerPrestige() const
{
    return GameServices::User()->PlayerPrestige();
}

int32_t TutorialSimTown::PrestigeRank() const
{
    return m_UserData != nullptr ? m_UserData->PrestigeRank() : 0;
}

} // namespace Ostrel::Game
