/*
 * Runs a dock through its life as a status machine: hidden, revealed, cleared of debris, built,
 * active, and rebuilt after certain upgrades. GameInit restores the saved state; GameUpdate then
 * moves the status on as timers end or the previous dock progresses, while player operations start
 * the paid or tapped steps. Status changes go through ChangeDockStatus, which runs the leaving and
 * entering effects and stores the result in the saved record. Timers are kept as end times, so
 * progress and gem prices are derived from the clock when asked. Purchases may answer late, so
 * their callbacks reach the dock through a liveness handle.
 */
#include "Simulation/Units/SimDock.h"

#include "Shared/Log.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/TradeUtils.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>
#include <string>
#include <utility>

using Ostrel::Game::Currency;
using Ostrel::Game::EPurchaseResult;
using Ostrel::Game::GameServices;
using Ostrel::Game::GenericSettings;
using Ostrel::Game::GenericSettingsAccess;
using Ostrel::Shared::DateTime;

namespace
{

constexpr size_t WORKER_CAPACITY = 20;

const GenericSettings& Generic()
{
    return GenericSettingsAccess::Current();
}

// The end times in the saved record are absolute UTC times, so clearing and rebuilding go on while
// the game is closed.
DateTime Now()
{
    return CachedDateTime::UtcNow();
}

// Seconds from now to the given time (negative once it has passed).
double SecondsUntil(DateTime end)
{
    return (end - Now()).TotalSeconds();
}

// The elapsed part of a timer of duration that ends at end, held to 0 .. duration.
double Elapsed(double duration, DateTime end)
{
    // With a duration of 60 and an end 20 seconds ahead this gives 40; an end 5 seconds past gives
    // 65, held to 60. std::max keeps the upper bound from falling below the lower one, which
    // std::clamp requires, when the duration is negative.
    return std::clamp(duration - SecondsUntil(end), 0.0, std::max(duration, 0.0));
}

// The saved status can be a number outside the enum's range, so ApplySavedStatus asks this before
// it uses the value.
bool IsStatusValue(int32_t value)
{
    return value >= DOCK_STATUS_FIRST && value <= DOCK_STATUS_LAST;
}

} // namespace

// The low byte of id counts docks from 1: 0x0203 gives unit index 2. m_Alive points to this dock
// and goes away with it, so a purchase answered after the dock's destruction finds nothing to
// lock.
SimDock::SimDock(SimDock* prevDock, std::shared_ptr<const ProductionSetup> setup, int32_t id,
                 Ostrel::Game::DataDock& data, Ostrel::Game::E_Currency producedCurrency,
                 int32_t captainUnlock, int32_t dockWorkerCycles, bool isInitalPort)
    : SimUnit(std::move(setup), id, data, captainUnlock), m_ProducedCurrency(producedCurrency),
      m_MaxWorkerCycles(dockWorkerCycles), m_SaveLoadData(data), m_PrevDock(prevDock),
      m_StoredCargoDontUse(data.Cargo), m_IsInitalPort(isInitalPort),
      m_ActiveShip(*this, data.Ship, (id & 0xFF) - 1, producedCurrency),
      m_Alive(std::make_shared<SimDock*>(this))
{
    m_SimWorkers.reserve(WORKER_CAPACITY);
    m_ISimWorkers.reserve(WORKER_CAPACITY);
    SetUnitIndex((id & 0xFF) - 1);
}

SimDock::~SimDock() = default;

bool SimDock::IsActiveOrRebuilding() const
{
    return m_Status == DockStatus::ACTIVE || m_Status == DockStatus::REBUILDING ||
           m_Status == DockStatus::REBUILDING_WAIT_FOR_ACTIVATION;
}

bool SimDock::PendingStatusChange() const
{
    // ChangeDockStatus sets the timer to MinValue for "nothing waiting"; the time of a real
    // delayed change lies far above the one-second margin.
    return m_DelayedStatusTimer > DateTime::MinValue.AddSeconds(1.0);
}

// ---- Prices and timers ----

Currency SimDock::DebrisClearPrice() const
{
    const Currency cost = m_ExtraDockData ? m_ExtraDockData->ClearDebrisCost : Currency();
    return cost * LargeNumber(GameServices::GlobalSoftPriceModifier());
}

bool SimDock::HasDebris() const
{
    // Debris is known by its price alone, taken after the global modifier. UpdateDockStatus uses
    // the answer to send a dock without debris straight to WAIT_FOR_BUILD_START.
    return DebrisClearPrice().Amount() > LargeNumber(NO_DEBRIS_PRICE);
}

bool SimDock::CanClearDebris() const
{
    return HasDebris() && m_Status == DockStatus::WAIT_FOR_CLEAR_DEBRIS_START &&
           GameServices::User()->HasEnough(DebrisClearPrice());
}

Currency SimDock::DockBuildPrice() const
{
    // The first dock is free whatever its settings say.
    if (UnitIndex() == 0)
        return Currency::Soft(LargeNumber::ZERO);
    const Currency cost = m_ExtraDockData ? m_ExtraDockData->BuildCost : Currency();
    return cost * LargeNumber(GameServices::GlobalSoftPriceModifier());
}

bool SimDock::CanBuildDock() const
{
    // The free-build switch replaces only the balance check; the status has to fit either way.
    return m_Status == DockStatus::WAIT_FOR_BUILD_START &&
           (GameServices::User()->HasEnough(DockBuildPrice()) ||
            GameServices::BlackBoard().DockBuildForFree());
}

int32_t SimDock::DockBuildSteps() const
{
    return Generic().TapsToBuildDock;
}

double SimDock::DebrisClearDuration() const
{
    return m_ExtraDockData ? m_ExtraDockData->ClearDebrisTime : 0.0;
}

double SimDock::ElapsedDebrisClearTime() const
{
    return Elapsed(DebrisClearDuration(), m_DebrisClearTimeEnd);
}

double SimDock::DebrisClearProgress01() const
{
    const double duration = DebrisClearDuration();
    // A dock without a clearing time reports 0 instead of dividing by zero.
    return duration > 0.0 ? ElapsedDebrisClearTime() / duration : 0.0;
}

Currency SimDock::FinishDebrisClearCost() const
{
    // The remaining seconds are what is priced: with a duration of 600 and 450 elapsed, 150. The
    // price therefore falls as the timer runs.
    return Generic().SecondsToHardCurrency(DebrisClearDuration() - ElapsedDebrisClearTime());
}

double SimDock::ElapsedRebuildTime() const
{
    return Elapsed(m_RebuildDuration, m_RebuildTimeEnd);
}

Currency SimDock::FinishRebuildCost() const
{
    return Generic().SecondsToHardCurrency(m_RebuildDuration - ElapsedRebuildTime());
}

// ---- Lifecycle ----

bool SimDock::CanUpgrade() const
{
    // OnUnitUpgraded starts a rebuild only from ACTIVE, so a level gained during a rebuild could
    // miss its own. Upgrades wait until FinishDockRebuild.
    return SimUnit::CanUpgrade() && m_Status != DockStatus::REBUILDING &&
           m_Status != DockStatus::REBUILDING_WAIT_FOR_ACTIVATION;
}

void SimDock::ComputeData(::SimData& current, ::SimData& next, int32_t level)
{
    // These values are computed from the settings and the unit index, not the level, so later
    // calls reuse them.
    if (!m_ExtraDockData)
        m_ExtraDockData = SimUtils::ComputeExtraDockData(Settings(), UnitIndex());
    current = SimUtils::ComputeDockSimData(Settings(), level, UnitIndex());
    next = SimUtils::ComputeDockSimData(Settings(), level + 1, UnitIndex());
}

void SimDock::ApplyBooster(const Booster& booster, SimUnitData& data)
{
    booster.Apply(data, AssignmentType::Dock);
}

void SimDock::SetUnitAutomated(bool setAutomated)
{
    SimUnit::SetUnitAutomated(setAutomated);
    m_ActiveShip.OnManagerActivation(setAutomated);
}

void SimDock::ManualActivation()
{
    m_ActiveShip.OnManualActivation();
}

void SimDock::GameInit()
{
    SimUnit::GameInit();
    SetStoredCargo(m_SaveLoadData.Cargo);
    m_ElapsedDockBuildSteps = m_SaveLoadData.ElapsedDockBuildSteps;
    m_DebrisClearSpeedupUsed = m_SaveLoadData.DebrisClearSpeedupUsed;
    m_DebrisClearTimeEnd = m_SaveLoadData.DebrisClearTimeEnd;
    m_RebuildTimeEnd = m_SaveLoadData.RebuildTimeEnd;
    m_LevelToUnlockNextDock = ComputeLevelToUnlockNextDock();
    // Comes after the saved timers and build steps are copied, because a status restored from the
    // record keeps them instead of starting new ones.
    ApplySavedStatus();
    m_FameBonusMultiplier = 0.0f;
    // IsActiveOrRebuilding reads m_Status, so this check has to follow ApplySavedStatus.
    if (Ostrel::Shared::SettingsIDExtensions::HasValue(m_SaveLoadData.Ship.ID) && IsActiveOrRebuilding())
        RestoreShipBoosters();
}

int32_t SimDock::ComputeLevelToUnlockNextDock() const
{
    const GenericSettings& generic = Generic();
    if (m_IsInitalPort && UnitIndex() == 0)
        return generic.DockLevelToUnlock2ndDockTutorial;
    if (m_IsInitalPort && UnitIndex() == 1)
        return generic.DockLevelToUnlock3rdDockTutorial;
    // A step of 0 or below would divide by zero; it counts as 1.
    const int32_t step = std::max(generic.DockLevelToUnlockIncStep, 1);
    // The division drops the remainder, so docks share a level in groups of step. With a base of
    // 25, a step of 5 and an increment of 10, unit index 12 gives 25 + 2 * 10 + 1 = 46.
    return generic.DockLevelToUnlockNext + (UnitIndex() / step) * generic.DockLevelToUnlockIncrement + 1;
}

void SimDock::ApplySavedStatus()
{
    const DockStatus saved = m_SaveLoadData.Status;
    if (saved != DockStatus::NOT_INITIALIZED && IsStatusValue(int32_t(saved)))
    {
        // Loading mode skips the leaving effects, so prestige and events are not given twice, and
        // it neither restarts timers nor asks for a save.
        ChangeDockStatus(saved, true);
        return;
    }
    if (saved != DockStatus::NOT_INITIALIZED)
    {
        // A damaged record: a dock with a ship goes on working, any other starts as a new dock.
        const bool hasShip = Ostrel::Shared::SettingsIDExtensions::HasValue(m_SaveLoadData.Ship.ID);
        Ostrel::Shared::Log::ErrorAlways(
            "SimDock " + std::to_string(ID()) + ": saved status " + std::to_string(int32_t(saved)) +
            " is no dock status; the dock starts " + (hasShip ? "ACTIVE" : "as a new dock"));
        if (hasShip)
        {
            // Loading mode keeps the dock from getting a first shipload. It also skips the save,
            // so the repaired status needs the ForceSave below.
            ChangeDockStatus(DockStatus::ACTIVE, true);
            m_SaveLoadData.ForceSave();
            return;
        }
    }
    // Reached by a new record and by a damaged one without a ship. The first dock starts ready to
    // build; the others wait in HIDDEN for the previous dock. Not being a load, this also saves
    // the status.
    ChangeDockStatus(UnitIndex() == 0 ? DockStatus::WAIT_FOR_BUILD_START : DockStatus::HIDDEN, false);
}

void SimDock::GameStart()
{
    // Entering ACTIVE raises both flags during a load too; clearing them here after GameInit keeps
    // a loaded dock from passing as newly activated.
    m_DockActivatedFirstTimePublished = false;
    m_DockActivatedFirstTime = false;
}

void SimDock::GameDeinit()
{
    m_ISimWorkers.clear();
    m_SimWorkers.clear();
    SimUnit::GameDeinit();
}

void SimDock::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    SimUnit::GameUpdate(deltaTime, unscaledDeltaTime);
    // Cargo loaded by hand since the last update is shown for one frame, and the counter starts
    // again at zero.
    ManualCargoLastFrame = std::exchange(m_ManualCargoLoadedLastFrame, LargeNumber::ZERO);
    // Entering ACTIVE sets both flags. The next update carries the inner one into the published
    // one, and the update after that clears it, so the activation stays visible for a full frame
    // wherever in the frame it happened.
    m_DockActivatedFirstTimePublished = std::exchange(m_DockActivatedFirstTime, false);
    // Runs before UpdateDockStatus, so the new status is already examined in this same update.
    if (PendingStatusChange() && m_DelayedStatusTimer <= Now())
        ChangeDockStatus(m_DelayedNewStatus, false);
    UpdateDockStatus();
    m_ActiveShip.GameUpdate(deltaTime, unscaledDeltaTime);
    UpdateWorkers(deltaTime);
}

// ---- Status machine ----

void SimDock::ChangeDockStatus(DockStatus newStatus, bool isLoadingInProgress)
{
    const DockStatus oldStatus = m_Status;
    // Setting the status the dock already has runs EnterStatus again but gives no leaving rewards.
    if (!isLoadingInProgress && newStatus != oldStatus)
        LeaveStatus(oldStatus);
    EnterStatus(newStatus, oldStatus, isLoadingInProgress);
    // A status change drops a waiting delayed one, so a step finished in another way is not
    // followed by a stale change.
    m_DelayedStatusTimer = DateTime::MinValue;
    m_Status = newStatus;
    // EnterStatus has by now written its end time or step count to the record, so the save asked
    // for here covers them together with the status.
    if (m_SaveLoadData.Status != newStatus)
    {
        m_SaveLoadData.Status = newStatus;
        if (!isLoadingInProgress)
            m_SaveLoadData.ForceSave();
    }
}

// Prestige and end events hang on leaving a status, so they come out the same whether a timer ran
// out or the player paid to finish.
void SimDock::LeaveStatus(DockStatus oldStatus)
{
    const auto& prestige = Generic().PrestigeSetup;
    switch (oldStatus)
    {
    case DockStatus::CLEARING_DEBRIS:
        GameServices::Analytics().BarrierRemoveEnd(ID());
        if (prestige)
            AddPrestige(prestige->RemoveCliffPrestige.Prestige, CLEAR_DEBRIS_SOURCE);
        break;
    case DockStatus::BUILDING:
        GameServices::Analytics().DockBuilt(ID());
        break;
    // The build prestige and the ship count wait until the dock leaves this status; the end of
    // BUILDING only reports the event.
    case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
        if (prestige)
            AddPrestige(prestige->BuildDockPrestige.Prestige, DOCK_BUILD_SOURCE);
        if (::Statistics* statistics = m_SaveLoadData.Statistics)
            statistics->Ships.Inc();
        break;
    case DockStatus::REBUILDING:
        GameServices::Analytics().EnhancementEnd(ID(), Level());
        break;
    default:
        break;
    }
}

void SimDock::EnterStatus(DockStatus newStatus, DockStatus oldStatus, bool isLoadingInProgress)
{
    switch (newStatus)
    {
    case DockStatus::CLEARING_DEBRIS:
        if (!isLoadingInProgress)
        {
            m_DebrisClearTimeEnd = Now().AddSeconds(DebrisClearDuration());
            m_SaveLoadData.DebrisClearTimeEnd = m_DebrisClearTimeEnd;
            GameServices::Analytics().BarrierRemoveStart(ID(), DebrisClearDuration());
        }
        break;
    case DockStatus::BUILDING:
        if (!isLoadingInProgress)
        {
            m_ElapsedDockBuildSteps = 0.0;
            m_SaveLoadData.ElapsedDockBuildSteps = 0.0;
        }
        break;
    case DockStatus::ACTIVE:
        m_ActiveShip.ResumeShip(!isLoadingInProgress);
        // Coming back from a rebuild is no first activation: it raises no flags and brings no
        // shipload.
        if (oldStatus != DockStatus::REBUILDING && oldStatus != DockStatus::REBUILDING_WAIT_FOR_ACTIVATION)
        {
            m_DockActivatedFirstTimePublished = true;
            m_DockActivatedFirstTime = true;
            // A first shipload for a newly activated dock; a load brings back only what was saved.
            if (!isLoadingInProgress && UnitIndex() != 0 && StoredCargo().IsZero())
                SetStoredCargo(m_ActiveShip.CargoCapacity());
        }
        break;
    case DockStatus::REBUILDING:
        if (!isLoadingInProgress)
        {
            m_RebuildTimeEnd = Now().AddSeconds(m_RebuildDuration);
            m_SaveLoadData.RebuildTimeEnd = m_RebuildTimeEnd;
            GameServices::Analytics().EnhancementStart(ID(), Level(), m_RebuildDuration);
        }
        // Only the end time is restored from the record, so after a load the duration is derived
        // again from the current level's data.
        m_RebuildDuration = CurrentData().StarTimer;
        m_ActiveShip.StopShip();
        StopAllWorkers();
        break;
    default:
        break;
    }
}

void SimDock::ChangeDockStatusDelayed(DockStatus newStatus, double delay)
{
    // The old status stays in force until GameUpdate finds the delay over. A second call replaces
    // the first.
    m_DelayedStatusTimer = Now().AddSeconds(delay);
    m_DelayedNewStatus = newStatus;
}

bool SimDock::PreviousDockUnlocksThis(bool needLevel) const
{
    // A previous dock under rebuild still counts as working. Without a previous dock the answer is
    // false, so such a dock cannot leave HIDDEN or REVEALED this way.
    return m_PrevDock != nullptr && m_PrevDock->IsActiveOrRebuilding() &&
           (!needLevel || m_PrevDock->Level() >= m_PrevDock->LevelToUnlockNextDock());
}

void SimDock::UpdateDockStatus()
{
    // Takes at most one step per update: a dock whose predecessor already has the needed level
    // becomes REVEALED in one update and moves on in the next.
    switch (m_Status)
    {
    case DockStatus::HIDDEN:
        if (PreviousDockUnlocksThis(false))
            ChangeDockStatus(DockStatus::REVEALED, false);
        break;
    case DockStatus::REVEALED:
        if (PreviousDockUnlocksThis(true))
            ChangeDockStatus(HasDebris() ? DockStatus::WAIT_FOR_CLEAR_DEBRIS_START
                                         : DockStatus::WAIT_FOR_BUILD_START,
                             false);
        break;
    case DockStatus::CLEARING_DEBRIS:
        // The status lasts for FinishCliffDelay beyond the timer's end. Without the pending check
        // each update would push the delayed change further away.
        if (!PendingStatusChange() && ElapsedDebrisClearTime() >= DebrisClearDuration())
            ChangeDockStatusDelayed(DockStatus::WAIT_FOR_BUILD_START, Generic().FinishCliffDelay);
        break;
    case DockStatus::REBUILDING:
        if (!PendingStatusChange() && ElapsedRebuildTime() >= m_RebuildDuration)
            ChangeDockStatus(DockStatus::REBUILDING_WAIT_FOR_ACTIVATION, false);
        break;
    default:
        break;
    }
}

void SimDock::OnUnitUpgraded()
{
    if (CurrentData().StarReward > 1 && m_Status == DockStatus::ACTIVE)
    {
        // Set before the change because EnterStatus computes the end time from it.
        m_RebuildDuration = CurrentData().StarTimer;
        ChangeDockStatus(DockStatus::REBUILDING, false);
    }
}

void SimDock::AddPrestige(int64_t value, const char* source) const
{
    GameServices::User()->AddPrestige(value, source);
}

// ---- Player operations ----

void SimDock::StartDebrisClear(std::function<void(bool)> onFinished)
{
    // CanClearDebris includes the balance, so a price the player cannot pay is refused here and
    // never reaches TryBuy.
    if (!CanClearDebris())
    {
        if (onFinished)
            onFinished(false);
        return;
    }
    BuyStatus(DebrisClearPrice(), CLEAR_DEBRIS_TARGET, DockStatus::CLEARING_DEBRIS, std::move(onFinished));
}

void SimDock::BuyStatus(const Currency& price, const char* target, DockStatus status,
                        std::function<void(bool)> onFinished)
{
    Ostrel::Game::TradeUtils::TryBuy(
        price, "", target,
        [alive = Liveness(), status, onFinished = std::move(onFinished)](EPurchaseResult result)
        {
            // If the dock was destroyed while the screens waited, neither the status change nor
            // onFinished happens.
            std::shared_ptr<SimDock*> dock = alive.lock();
            if (!dock)
                return;
            if (result == EPurchaseResult::Success)
                (*dock)->ChangeDockStatus(status, false);
            if (onFinished)
                onFinished(result == EPurchaseResult::Success);
        });
}

void SimDock::ReduceClearDebrisTime(float seconds)
{
    if (m_Status != DockStatus::CLEARING_DEBRIS ||
        m_DebrisClearSpeedupUsed >= Generic().AdsTimeReductionMaxUsage)
        return;
    const double remaining = SecondsUntil(m_DebrisClearTimeEnd);
    ++m_DebrisClearSpeedupUsed;
    // With 30 seconds remaining, a cut of 20 leaves 10. With 15 remaining the end becomes now, and
    // a coming UpdateDockStatus sees the clearing as done.
    m_DebrisClearTimeEnd = remaining <= seconds ? Now() : Now().AddSeconds(remaining - seconds);
    m_SaveLoadData.DebrisClearSpeedupUsed = m_DebrisClearSpeedupUsed;
    m_SaveLoadData.DebrisClearTimeEnd = m_DebrisClearTimeEnd;
}

bool SimDock::FinishClearDebrisNow(double& progress01)
{
    // Read before the end time moves, because the delay depends on the progress at the moment of
    // the request.
    progress01 = DebrisClearProgress01();
    if (m_Status != DockStatus::CLEARING_DEBRIS)
        return false;
    const GenericSettings& generic = Generic();
    // The less was cleared, the longer the closing delay: with a minimum of 1 and a maximum of 3,
    // progress 0.25 gives 1 + 2 * 0.75 = 2.5 seconds, and progress 1 gives 1.
    const double delay =
        generic.FastFinishCliffMinDelay +
        (generic.FastFinishCliffMaxDelay - generic.FastFinishCliffMinDelay) * (1.0 - progress01);
    m_DebrisClearTimeEnd = Now().AddSeconds(delay);
    // The pending change also keeps UpdateDockStatus from adding FinishCliffDelay once the
    // shortened timer ends.
    ChangeDockStatusDelayed(DockStatus::WAIT_FOR_BUILD_START, delay);
    m_SaveLoadData.DebrisClearTimeEnd = m_DebrisClearTimeEnd;
    m_SaveLoadData.ForceSave();
    return true;
}

void SimDock::FinishClearDebrisNowForGems(std::function<void(bool finished, double progress01)> onFinished)
{
    const auto stillWanted = [alive = Liveness()]
    {
        std::shared_ptr<SimDock*> dock = alive.lock();
        // The status alone is not enough: after the timer ends the dock stays in CLEARING_DEBRIS
        // until the delayed change, and gems spent then would buy nothing.
        return dock && (*dock)->m_Status == DockStatus::CLEARING_DEBRIS && !(*dock)->PendingStatusChange();
    };
    if (!stillWanted())
    {
        if (onFinished)
            onFinished(false, DebrisClearProgress01());
        return;
    }
    // The price is fixed at this moment; time that passes while the screens wait does not lower
    // it.
    Ostrel::Game::TradeUtils::TryBuy(
        FinishDebrisClearCost(), "", FINISH_CLEAR_DEBRIS_TARGET,
        [alive = Liveness(), onFinished = std::move(onFinished)](EPurchaseResult result)
        {
            std::shared_ptr<SimDock*> dock = alive.lock();
            if (!dock)
                return;
            // Serves as the reported progress when the purchase fails, since FinishClearDebrisNow
            // is then not called to fill it in.
            double progress = (*dock)->DebrisClearProgress01();
            const bool finished =
                result == EPurchaseResult::Success && (*dock)->FinishClearDebrisNow(progress);
            if (onFinished)
                onFinished(finished, progress);
        },
        stillWanted);
}

void SimDock::StartDockBuild(std::function<void(bool)> onFinished)
{
    // Holds onFinished by reference, so it may be used only before onFinished is moved into
    // BuyStatus.
    const auto finish = [&onFinished](bool done)
    {
        if (onFinished)
            onFinished(done);
    };
    if (!CanBuildDock())
    {
        finish(false);
        return;
    }
    if (GameServices::BlackBoard().DockBuildForFree())
    {
        ChangeDockStatus(DockStatus::BUILDING, false);
        finish(true);
        return;
    }
    BuyStatus(DockBuildPrice(), DOCK_BUILD_TARGET, DockStatus::BUILDING, std::move(onFinished));
}

bool SimDock::DoDockBuildStep()
{
    if (m_Status != DockStatus::BUILDING)
        return false;
    m_ElapsedDockBuildSteps += 1.0;
    m_SaveLoadData.ElapsedDockBuildSteps = m_ElapsedDockBuildSteps;
    // With 3 taps needed, the first two return false and the third returns true. The count is in
    // the record, so a half-built dock keeps its taps after a load.
    if (m_ElapsedDockBuildSteps < double(DockBuildSteps()))
        return false;
    ChangeDockStatusDelayed(DockStatus::WAITING_FOR_SHIP_ACTIVATION, Generic().FinishDockBuildDelay);
    return true;
}

bool SimDock::FinishRebuildNow()
{
    if (m_Status != DockStatus::REBUILDING)
        return false;
    // Leaving REBUILDING sends the end event just as a timer that ran out does. The dock still
    // needs FinishDockRebuild to work again.
    ChangeDockStatus(DockStatus::REBUILDING_WAIT_FOR_ACTIVATION, false);
    return true;
}

void SimDock::FinishRebuildNowForGems(std::function<void(bool)> onFinished)
{
    const auto stillWanted = [alive = Liveness()]
    {
        std::shared_ptr<SimDock*> dock = alive.lock();
        // If the timer runs out behind the gem screen, UpdateDockStatus leaves REBUILDING, this
        // turns false and no gems are removed.
        return dock && (*dock)->m_Status == DockStatus::REBUILDING;
    };
    if (!stillWanted())
    {
        if (onFinished)
            onFinished(false);
        return;
    }
    Ostrel::Game::TradeUtils::TryBuy(
        FinishRebuildCost(), "", FINISH_REBUILD_TARGET,
        [alive = Liveness(), onFinished = std::move(onFinished)](EPurchaseResult result)
        {
            std::shared_ptr<SimDock*> dock = alive.lock();
            if (!dock)
                return;
            // FinishRebuildNow runs only after a successful payment, and its own status check
            // decides what is reported.
            const bool finished = result == EPurchaseResult::Success && (*dock)->FinishRebuildNow();
            if (onFinished)
                onFinished(finished);
        },
        stillWanted);
}

bool SimDock::FinishDockRebuild()
{
    if (m_Status != DockStatus::REBUILDING_WAIT_FOR_ACTIVATION)
        return false;
    // Entering ACTIVE resumes the ship that REBUILDING had stopped.
    ChangeDockStatus(DockStatus::ACTIVE, false);
    return true;
}
