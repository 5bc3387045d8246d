// The way from a town's screens to its captains, artifacts and chests, and its low-production ad
// boost.
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"

#include <algorithm>
#include <utility>

using Ostrel::Game::IArtifact;
using Ostrel::Game::IPortCaptain;

// The captain queries pass straight through to the manager. The returned pointer is the manager's
// own list, so a caller reads it and does not free it.
const std::vector<IPortCaptain*>* SimPort::AvailableCaptains(const SimUnit& unit) const
{
    return m_CaptainManager->AvailableCaptains(unit);
}

const std::vector<IPortCaptain*>* SimPort::CaptainsToBuy(const SimUnit& unit) const
{
    return m_CaptainManager->CaptainsToBuy(unit);
}

// Both tests must pass, and a level equal to the unlock level is enough: with an unlock level of
// 10, a unit at 9 is refused before the balance is looked at. Nothing is charged here.
bool SimPort::CanBuyCaptain(const SimUnit& unit, const IPortCaptain& captain) const
{
    return unit.Level() >= captain.UnlockLevel() &&
           Ostrel::Game::GameServices::User()->HasEnough(captain.Price());
}

// Compares addresses only and never reads the unit, so the answer does not depend on the state of
// the object behind the pointer.
bool SimPort::OwnsUnit(const SimUnit* unit) const
{
    return unit == m_Production.get() || unit == m_Stable.get() ||
           std::any_of(m_Docks.begin(), m_Docks.end(),
                       [unit](const std::unique_ptr<SimDock>& dock) { return dock.get() == unit; });
}

void SimPort::AssignCaptain(SimUnit* unit, IPortCaptain* captain, std::function<void(bool)> onFinished)
{
    // A missing unit or captain counts as a failed assignment and is reported before this call
    // returns, so a caller waiting for onFinished still gets its answer.
    if (unit == nullptr || captain == nullptr)
    {
        // Calling an empty std::function throws, so the callback is optional only because of this
        // test.
        if (onFinished)
            onFinished(false);
        return;
    }
    // The artifacts in slots the new captain lacks, highest slot first; they go back to the
    // inventory only once the captain is assigned.
    std::vector<IArtifact*> trimmed;
    // Read before the manager is asked, because the comparison needs the captain being replaced. A
    // unit without a captain has nothing to trim.
    if (const Ostrel::Game::ICaptain* old = unit->Captain())
    {
        // Going from 4 slots to 2 records slot 3, then slot 2. A captain with as many slots or
        // more records nothing.
        for (int32_t slot = old->Slots() - 1; slot >= captain->Slots(); --slot)
            trimmed.push_back(unit->GetArtifact(slot));
    }
    // The callback may run after this town is destroyed, so it holds a weak link instead of this;
    // lock() then yields nothing and the town is not touched.
    std::weak_ptr<SimPort*> alive = m_Alive;
    m_CaptainManager->AssignCaptain(*unit, *captain,
                                    [alive, unit, captain, trimmed = std::move(trimmed),
                                     onFinished = std::move(onFinished)](bool assigned)
                                    {
                                        // A town gone meanwhile has nothing left to change.
                                        if (assigned)
                                        {
                                            // The artifacts are settled before onFinished runs, so
                                            // the caller's callback already sees the unit's new
                                            // slots.
                                            if (const std::shared_ptr<SimPort*> port = alive.lock())
                                                (*port)->CaptainAssigned(*unit, *captain, trimmed);
                                        }
                                        if (onFinished)
                                            onFinished(assigned);
                                    });
}

void SimPort::CaptainAssigned(SimUnit& unit, IPortCaptain& captain, const std::vector<IArtifact*>& trimmed)
{
    // A unit replaced by a promotion meanwhile is no longer this town's.
    if (!OwnsUnit(&unit))
        return;
    for (IArtifact* artifact : trimmed)
    {
        // GetArtifact's results were stored unchecked, so an entry can be nullptr.
        if (artifact != nullptr)
            m_ArtifactManager.Remove(artifact, unit);
    }
    HandOverOfferedArtifacts(unit, captain);
}

// The position in the captain's list becomes the slot: the first offered artifact goes to slot 0,
// the second to slot 1.
void SimPort::HandOverOfferedArtifacts(SimUnit& unit, IPortCaptain& captain)
{
    std::vector<IArtifact*>& offered = captain.TmpArtifacts();
    for (size_t i = 0; i < offered.size(); ++i)
    {
        // Registration may put another object into offered[i], so it has to come before the
        // assignment, which must use the object the inventory returned.
        RegisterArtifact(offered[i]);
        AssignArtifact(offered[i], &unit, int32_t(i));
    }
    // Emptied so that assigning the same captain again does not register these artifacts a second
    // time.
    offered.clear();
}

void SimPort::RemoveCaptain(SimUnit* unit, Ostrel::Game::ICaptain& captain)
{
    if (unit == nullptr)
        return;
    // Artifacts come off only when this very captain, compared by address, sits on the unit, and
    // while it is still there. The manager is asked to remove the captain in either case.
    if (unit->Captain() == &captain)
        m_ArtifactManager.RemoveAll(*unit);
    m_CaptainManager->RemoveCaptain(*unit, captain);
}

const std::vector<IArtifact*>& SimPort::AvailableArtifacts() const
{
    return m_ArtifactManager.AvailableArtifacts();
}

IArtifact* SimPort::GenerateUnregisteredArtifacts(AssignmentType assignment, int32_t count,
                                                  int32_t requiredItemLevel,
                                                  std::vector<IArtifact*>& artifacts)
{
    // The required level fills both closing arguments.
    return m_ArtifactManager.GenerateArtifacts(this, false, assignment, count, true, artifacts,
                                               requiredItemLevel, requiredItemLevel);
}

// Overwrites the caller's pointer with the inventory's result; the caller must go on with that
// one, not with a copy taken earlier.
void SimPort::RegisterArtifact(IArtifact*& artifact)
{
    artifact = m_ArtifactManager.RegisterNewArtifact(artifact);
}

// A null unit gives false without reaching the inventory; otherwise the inventory's own answer is
// returned.
bool SimPort::AssignArtifact(IArtifact* artifact, SimUnit* unit, int32_t slot)
{
    return unit != nullptr && m_ArtifactManager.Assign(artifact, *this, *unit, slot);
}

bool SimPort::RemoveArtifact(IArtifact* artifact, SimUnit* unit)
{
    return unit != nullptr && m_ArtifactManager.Remove(artifact, *unit);
}

void SimPort::UnlockChest(ChestSettings::Rarity unlock, bool isTutorial)
{
    m_ChestManager->UnlockChest(unlock, isTutorial);
}

void SimPort::ClaimChest(Ostrel::Game::IChest& chest,
                         Ostrel::Game::IChestManager::CurrencyClaim currencyClaimCallback)
{
    m_ChestManager->ClaimChest(chest, std::move(currencyClaimCallback), *this);
}

Ostrel::Game::IChest* SimPort::CreateRewardChest(const ChestSettings& chest)
{
    return m_ChestManager->GenerateNewRewardChest(chest);
}

// The unit's own booster wins while it is active; otherwise the manager's local boosters are
// searched for this town and placement. The result is borrowed from its owner, and nullptr means
// no boost is running.
Booster* SimPort::ActiveAdBoost(Booster* ownBooster, AssignmentType placement) const
{
    if (ownBooster != nullptr && ownBooster->IsActive())
        return ownBooster;
    for (const std::unique_ptr<Booster>& booster : m_BoosterManager.ActiveLocalBoosters())
    {
        // The first match decides: if it is no longer active the answer is nullptr, and later
        // entries are not looked at.
        if (booster->PortParent() == this && booster->ExpirableBoosterPlacement() == placement)
            return booster->IsActive() ? booster.get() : nullptr;
    }
    return nullptr;
}

Booster* SimPort::AdsFarmActiveBoost() const
{
    return ActiveAdBoost(m_Production->AdsLowProductionBooster(), AssignmentType::Production);
}

Booster* SimPort::AdsStableActiveBoost() const
{
    return ActiveAdBoost(m_Stable->AdsLowProductionBooster(), AssignmentType::Stable);
}

// A boost that is already running blocks a new one, even when the unit itself would allow it.
bool SimPort::CanUseAdsLowProduction()
{
    return m_Production->CanUseAdsLowProduction() && AdsFarmActiveBoost() == nullptr;
}

bool SimPort::CanUseAdsLowStable()
{
    return m_Stable->CanUseAdsLowProduction() && AdsStableActiveBoost() == nullptr;
}

// Farm and stable are checked separately, so one call can start both boosts, one or none.
void SimPort::AdsProductionBoost()
{
    if (CanUseAdsLowProduction())
    {
        // Activation comes first: the booster pointer may be null before it, and the next line
        // dereferences it.
        m_Production->AdsLowProductionActivated();
        m_BoosterManager.ApplyPortBooster(*this, *m_Production->AdsLowProductionBooster());
    }
    if (CanUseAdsLowStable())
    {
        m_Stable->AdsLowProductionActivated();
        m_BoosterManager.ApplyPortBooster(*this, *m_Stable->AdsLowProductionBooster());
    }
}
