/*
 * Puts on screen what the simulated dock reports and changes that dock's data just where the
 * player repaints or replaces a ship. Initialize or Bind supplies the dock and its setting,
 * GameInit subscribes to level changes, OnActivate builds the whole look at once, and GameUpdate
 * then compares status, ship phase and cargo with the last values shown and acts on differences.
 * OnDockStatusChanged is the hub: it loads the art, switches the status group, celebrates, and
 * spawns or returns the ship when the dock becomes active or stops being so. The ship model and
 * the art are borrowed, so OnDeactivate hands both back. The layout size is cached in m_Size and
 * m_Offset, and code that swaps the ship must clear m_SizeValid before the port restacks its
 * docks.
 */
#include "Port/Docks/DockVisual.h"

#include "Port/Docks/AnimationProgress.h"
#include "Port/Docks/CargoVisuals.h"
#include "Port/Docks/DockVisualStates.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Port/Units/VisualWorker.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserStorage.h"
#include "Utils/GlobalResourceCache.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>

namespace Ostrel::Game
{

// Copies just the template's part pointers and the shore height. The simulated dock, ship, art,
// subscription and timers start at their defaults, so a copy borrows nothing from its source. The
// copied pointers still lead to the source's parts until OnCloned maps them.
DockVisual::DockVisual(const DockVisual& other)
    : BaseVisual(other), m_ShipPosition(other.m_ShipPosition), m_CargoVisuals(other.m_CargoVisuals),
      m_HiddenGrp(other.m_HiddenGrp), m_RevealedGrp(other.m_RevealedGrp),
      m_WaitingForClearDebrisGrp(other.m_WaitingForClearDebrisGrp), m_ClearDebrisGrp(other.m_ClearDebrisGrp),
      m_WaitingForBuildGrp(other.m_WaitingForBuildGrp), m_BuildingGrp(other.m_BuildingGrp),
      m_ActiveGrp(other.m_ActiveGrp), m_RebuildingGrp(other.m_RebuildingGrp),
      m_RebuildingEndGrp(other.m_RebuildingEndGrp), m_DockUIPos(other.m_DockUIPos),
      m_WaggonWaypoint(other.m_WaggonWaypoint), m_AnimalDummy(other.m_AnimalDummy),
      m_VisualWorkers(other.m_VisualWorkers), m_ActiveArtPos(other.m_ActiveArtPos), m_Shore(other.m_Shore),
      m_ShoreHeight(other.m_ShoreHeight)
{
}

// A new part pointer needs a line both here and in the copy constructor: left out here, the copy
// would go on steering the source's part; left out there, it would be null before mapping.
void DockVisual::OnCloned(const Engine::CloneMap& map)
{
    m_ShipPosition = map.Map(m_ShipPosition);
    m_CargoVisuals = map.Map(m_CargoVisuals);
    m_HiddenGrp = map.Map(m_HiddenGrp);
    m_RevealedGrp = map.Map(m_RevealedGrp);
    m_WaitingForClearDebrisGrp = map.Map(m_WaitingForClearDebrisGrp);
    m_ClearDebrisGrp = map.Map(m_ClearDebrisGrp);
    m_WaitingForBuildGrp = map.Map(m_WaitingForBuildGrp);
    m_BuildingGrp = map.Map(m_BuildingGrp);
    m_ActiveGrp = map.Map(m_ActiveGrp);
    m_RebuildingGrp = map.Map(m_RebuildingGrp);
    m_RebuildingEndGrp = map.Map(m_RebuildingEndGrp);
    m_DockUIPos = map.Map(m_DockUIPos);
    m_WaggonWaypoint = map.Map(m_WaggonWaypoint);
    m_AnimalDummy = map.Map(m_AnimalDummy);
    m_VisualWorkers = map.Map(m_VisualWorkers);
    m_ActiveArtPos = map.Map(m_ActiveArtPos);
    m_Shore = map.Map(m_Shore);
}

// ---- set-up --------------------------------------------------------------------------------------

void DockVisual::Initialize(const DockSetting& dockSetup, const std::vector<std::string>& workerTemplateNames,
                            ::SimPort& simPort, ::Ostrel::Game::Port& port, ::SimDock& simDock)
{
    // The sim port, the port and the simulated dock are kept as plain pointers, so they must
    // outlive their use here. Nothing is subscribed or shown yet.
    Bind(dockSetup, simDock);
    m_WorkerTemplateNames = workerTemplateNames;
    m_SimPort = &simPort;
    Port = &port;
}

void DockVisual::Bind(const DockSetting& dockSetup, ::SimDock& simDock)
{
    DockSetup = dockSetup;
    SimUnit = &simDock;
    m_ShipToUnlock = dockSetup.Ship;
}

void DockVisual::SetMinMaxPortCargo(const LargeNumber& min, const LargeNumber& max, int32_t maxStages)
{
    // The range is stored even when the dock has no cargo pile, because MinPortCargo and
    // MaxPortCargo answer from it.
    m_MinCargo = min;
    m_MaxCargo = max;
    if (m_CargoVisuals != nullptr)
        m_CargoVisuals->Init(min, max, maxStages);
}

void DockVisual::GameInit()
{
    if (SimUnit == nullptr)
        return;
    MakeNotifications(m_SimPort, SimUnit);
    // An id of 0 means not subscribed, which keeps a second GameInit from subscribing twice. The
    // callback holds this visual, so GameDeinit has to end the subscription while SimUnit is still
    // the same dock.
    if (m_LevelSubscription == 0)
        m_LevelSubscription =
            SimUnit->OnLevelDataChanged.Subscribe([this](int32_t) { OnLevelDataChanged(); });
    if (m_VisualWorkers != nullptr)
    {
        // A named empty string, because the reference below needs an object that lives as long as
        // it does.
        const std::string none;
        // Docks take the worker templates in turn by unit index: with three names, unit 4 gets
        // entry 4 % 3 = 1. The empty test also keeps the modulo from dividing by zero.
        const std::string& name =
            m_WorkerTemplateNames.empty()
                ? none
                : m_WorkerTemplateNames[size_t(SimUnit->UnitIndex()) % m_WorkerTemplateNames.size()];
        m_VisualWorkers->Initialize(*SimUnit, name, Port != nullptr ? Port->SecondaryCommodity : nullptr);
    }
}

void DockVisual::OnDestroy()
{
    LeaveScrollNotification();
}

void DockVisual::LeaveScrollNotification() const
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->UnregisterScrollNotification(this);
}

Engine::Vector3 DockVisual::WorldPosition() const
{
    return GetTransform().Position();
}

void DockVisual::GameDeinit()
{
    LeaveScrollNotification();
    if (SimUnit != nullptr && m_LevelSubscription != 0)
        SimUnit->OnLevelDataChanged.Unsubscribe(m_LevelSubscription);
    // Back to 0 so that a later GameInit can subscribe again.
    m_LevelSubscription = 0;
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->Deinitialize();
}

void DockVisual::OnActivate()
{
    if (SimUnit == nullptr)
        return;
    // Recorded here because the initial OnDockStatusChanged returns before it compares activity.
    // Without it, the first later status change of a built dock would look like a new ship and
    // restack the port.
    m_WasActive = IsActive();
    if (m_WasActive)
        CreateShip(SimUnit->ActiveShip().Data());
    ForceSyncCargoInfo();
    OnLevelDataChanged();
    OnDockStatusChanged(SimUnit->Status(), true);
}

void DockVisual::OnDeactivate()
{
    ReturnShip();
    ReturnDockArt();
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->OnTownDeactivation();
    // No group belongs to NOT_INITIALIZED, so this hides them all. m_Status and m_CurrentStars
    // keep their last values; the next OnActivate sets the status again and reloads the art of a
    // built dock because ActiveArtObject is null.
    ActivateVisualState(DockStatus::NOT_INITIALIZED);
}

void DockVisual::ForceSyncCargoInfo()
{
    VisualCargo = SimUnit->StoredCargo();
    VisualShipCargo = SimUnit->ActiveShip().Cargo();
    // With the reference equal to the stored cargo and the timer at -1, UpdateCargo sees neither a
    // change nor a running animation, so the pile starts at its real value instead of counting up
    // to it.
    m_ReferenceCargo = VisualCargo;
    m_VisualCargoTimer = -1.0f;
    if (m_CargoVisuals != nullptr)
        m_CargoVisuals->SetCargo(VisualCargo, true);
}

// ---- art -----------------------------------------------------------------------------------------

int32_t DockVisual::ArtStage(int32_t stars)
{
    // Star counts outside the six stages use the nearest one: 7 gives stage 5, -1 gives stage 0.
    return std::clamp(stars, 0, ART_STAGES - 1);
}

std::string DockVisual::ArtName(const DockSetting& setting, int32_t stars)
{
    return setting.PrefabName(ArtStage(stars));
}

void DockVisual::OnLevelDataChanged()
{
    // Level changes of a dock that is not built yet are ignored; the switch to ACTIVE passes the
    // worker numbers on later.
    if (SimUnit == nullptr || !SimUnit->IsActiveOrRebuilding())
        return;
    // The art is reloaded just when the stars differ, while the workers below are told of each
    // level change. The initial -1 makes the first call for a built dock load its art.
    if (m_CurrentStars != SimUnit->ActiveStars())
    {
        m_CurrentStars = SimUnit->ActiveStars();
        LoadDockArt(m_CurrentStars);
    }
    if (m_VisualWorkers != nullptr && SimUnit->SimData().CurrentLevelData)
        m_VisualWorkers->OnStatsUpdated(SimUnit->SimData().CurrentLevelData->Workers);
}

void DockVisual::ReturnDockArt()
{
    if (ActiveArtObject != nullptr)
    {
        if (Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache())
            cache->Return(ActiveArtObject);
    }
    ActiveArtObject = nullptr;
    // The progress component sits on the art that was just given back, so it must not be used
    // after this.
    m_DockBuildProgress = nullptr;
}

void DockVisual::LoadDockArt(int32_t stars)
{
    const std::string name = ArtName(DockSetup, stars);
    // The old art goes back before the new one is requested. If the cache has none, the dock stays
    // without art and the next change to a built status tries again.
    ReturnDockArt();
    Shared::GlobalResourceCache* cache = IPortHost::Of(*this).ResourceCache();
    Engine::GameObject* art = cache != nullptr ? cache->Get(name) : nullptr;
    if (art == nullptr)
        return;
    m_DockBuildProgress = art->GetComponentInChildren<AnimationProgress>(true);
    ActiveArtObject = art;
    Engine::Transform* anchor = m_ActiveArtPos != nullptr ? m_ActiveArtPos : &GetTransform();
    // The art becomes a sibling of its anchor, not a child, and is then moved to the anchor's
    // position. Without an anchor, or with one that has no parent, it hangs on the dock itself.
    Engine::Transform* parent =
        anchor->Parent() != nullptr && m_ActiveArtPos != nullptr ? anchor->Parent() : &GetTransform();
    art->GetTransform().SetParent(parent, false);
    art->GetTransform().SetPosition(anchor->Position());
    art->SetActive(true);
    VisualUI = art;
}

// ---- status --------------------------------------------------------------------------------------

void DockVisual::InitVisualState()
{
    const bool debris = SimUnit->HasDebris();
    // The list type is spelled out because the four pointers have different classes and the
    // compiler could not deduce a common one.
    for (DockVisualStateCliff* group : std::initializer_list<DockVisualStateCliff*>{
             m_HiddenGrp, m_RevealedGrp, m_WaitingForClearDebrisGrp, m_ClearDebrisGrp})
    {
        if (group != nullptr)
            group->HasCliff = debris;
    }
    // OnLevelDataChanged skips docks that are not built yet, so the stars are taken here for the
    // art that a dock under construction loads next.
    m_CurrentStars = SimUnit->ActiveStars();
}

void DockVisual::UnlockShipCategory() const
{
    // A dock without a ship kind, or whose kind the settings do not hold, unlocks nothing. An
    // active dock comes through here on each activation, so the same category can be reported
    // repeatedly.
    if (!static_cast<bool>(m_ShipToUnlock))
        return;
    GameSettings* settings = GameSettings::Instance();
    const ::ShipSettings* ship =
        settings != nullptr && settings->Ships ? settings->Ships->Get(m_ShipToUnlock) : nullptr;
    if (ship != nullptr)
        GameServices::Unlocks().ShipUnlocked(ship->ShipCategory);
}

void DockVisual::AnnouncePrestige(bool dockBuild) const
{
    const auto& setup = GenericSettingsAccess::Current().PrestigeSetup;
    // Without a prestige setup the text id is 0, and without a user the prestige is 0; the host is
    // notified in either case.
    const int32_t textID = !setup      ? 0
                           : dockBuild ? setup->BuildDockPrestige.TextID
                                       : setup->RemoveCliffPrestige.TextID;
    const int64_t prestige = GameServices::User() ? GameServices::User()->PlayerPrestige() : 0;
    IPortHost::Of(*this).OnPrestigeChanged(prestige, textID);
}

void DockVisual::OnDockStatusChanged(DockStatus newStatus, bool isInit)
{
    // Kept because two announcements below depend on which status the dock came from.
    const DockStatus old = m_Status;
    m_Status = newStatus;
    if (isInit)
        InitVisualState();
    // Rebuilding is not in this list: the art is then switched off but kept, and comes back when
    // the dock is ACTIVE again.
    const bool built = newStatus == DockStatus::BUILDING ||
                       newStatus == DockStatus::WAITING_FOR_SHIP_ACTIVATION ||
                       newStatus == DockStatus::ACTIVE;
    // Has to come before ActivateVisualState, which resets or finishes the build animation found
    // on this art.
    if (built && ActiveArtObject == nullptr)
        LoadDockArt(m_CurrentStars);
    if (ActiveArtObject != nullptr && ActiveArtObject->ActiveSelf() != built)
        ActiveArtObject->SetActive(built);
    ActivateVisualState(newStatus);

    switch (newStatus)
    {
    case DockStatus::ACTIVE:
        if (isInit)
        {
            // A dock that is already active when shown gets no fireworks and no prestige message,
            // just the unlock.
            UnlockShipCategory();
            break;
        }
        if (m_ActiveGrp != nullptr)
            m_ActiveGrp->PlayCelebrationParticles();
        // Level changes during construction were ignored by OnLevelDataChanged, so the workers get
        // the current numbers now.
        if (m_VisualWorkers != nullptr && SimUnit->SimData().CurrentLevelData)
            m_VisualWorkers->OnStatsUpdated(SimUnit->SimData().CurrentLevelData->Workers);
        // A dock returning from a rebuild also reaches ACTIVE and celebrates, but only a first
        // build comes from this status and announces prestige.
        if (old == DockStatus::WAITING_FOR_SHIP_ACTIVATION)
            AnnouncePrestige(true);
        break;
    case DockStatus::WAITING_FOR_SHIP_ACTIVATION:
        UnlockShipCategory();
        break;
    case DockStatus::WAIT_FOR_BUILD_START:
        // A dock that arrives here without having cleared debris announces nothing.
        if (old == DockStatus::CLEARING_DEBRIS)
            AnnouncePrestige(false);
        break;
    default:
        break;
    }

    // A dock that got (or lost) its ship changes its height: the model follows the economy and the
    // port restacks its docks.
    if (isInit)
        return;
    const bool active = IsActive();
    if (active == m_WasActive)
        return;
    m_WasActive = active;
    if (active)
        CreateShip(SimUnit->ActiveShip().Data());
    else
        ReturnShip();
    // ReturnShip leaves the measured size valid, so it is dropped here, before the port restacks
    // its docks.
    m_SizeValid = false;
    if (Port != nullptr)
        Port->ResizeDocks();
}

std::vector<DockVisualState*> DockVisual::Groups() const
{
    // The order must match GROUP_STATUS in ActivateVisualState entry by entry, since the two are
    // paired by index.
    return {m_HiddenGrp,      m_RevealedGrp,        m_WaitingForClearDebrisGrp,
            m_ClearDebrisGrp, m_WaitingForBuildGrp, m_BuildingGrp,
            m_ActiveGrp,      m_RebuildingGrp,      m_RebuildingEndGrp};
}

void DockVisual::ActivateVisualState(DockStatus status)
{
    // One status for each entry of Groups, in the same order. A group added there without a status
    // here would make the loop read past the end of this array.
    static constexpr DockStatus GROUP_STATUS[] = {DockStatus::HIDDEN,
                                                  DockStatus::REVEALED,
                                                  DockStatus::WAIT_FOR_CLEAR_DEBRIS_START,
                                                  DockStatus::CLEARING_DEBRIS,
                                                  DockStatus::WAIT_FOR_BUILD_START,
                                                  DockStatus::BUILDING,
                                                  DockStatus::ACTIVE,
                                                  DockStatus::REBUILDING,
                                                  DockStatus::REBUILDING_WAIT_FOR_ACTIVATION};
    const std::vector<DockVisualState*> groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i)
    {
        DockVisualState* group = groups[i];
        if (group == nullptr)
            continue;
        if (GROUP_STATUS[i] != status)
        {
            group->Deactivate();
            continue;
        }
        // A new build starts its animation from the beginning, while an active dock jumps to the
        // end, so a dock that was never seen under construction also stands finished.
        if (status == DockStatus::BUILDING && m_DockBuildProgress != nullptr)
            m_DockBuildProgress->Reset();
        if (status == DockStatus::ACTIVE && m_DockBuildProgress != nullptr)
            m_DockBuildProgress->Finish();
        group->Activate();
        // m_ClearDebrisGrp cannot be null here, as it is the very group just activated. The
        // current progress is set at once so that clearing already under way does not show from
        // its start.
        if (status == DockStatus::CLEARING_DEBRIS)
            m_ClearDebrisGrp->CliffRemovalProgress(SimUnit->DebrisClearProgress01(), false);
    }
}

// ---- per frame -----------------------------------------------------------------------------------

void DockVisual::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (SimUnit == nullptr)
        return;
    // Comes first so that the rest of the frame works with the groups and art of the new status.
    if (SimUnit->Status() != m_Status)
        OnDockStatusChanged(SimUnit->Status(), false);

    const SimWorkerPhase phase = SimUnit->ActiveShip().CurrentPhase();
    if (phase != m_ShipPhase)
    {
        if (m_VisualWorkers != nullptr)
        {
            // Workers start on entering either phase, so going from waiting to loading calls
            // ActivateWorkers twice. They are stopped just on leaving Loading; a wait that ends in
            // another phase does not stop them.
            if (phase == SimWorkerPhase::WaitingForLoading || phase == SimWorkerPhase::Loading)
                m_VisualWorkers->ActivateWorkers();
            else if (m_ShipPhase == SimWorkerPhase::Loading)
                m_VisualWorkers->DeactivateWorkers();
        }
        m_ShipPhase = phase;
    }

    UpdateCargo(deltaTime);

    if (SimUnit->IsActive() && m_VisualWorkers != nullptr)
    {
        if (SimUnit->ActiveShip().ManualActivationFailed)
            m_VisualWorkers->RecentActivationFailed();
        m_VisualWorkers->GameUpdate(deltaTime, unscaledDeltaTime, false);
    }

    UpdateDockVisualStatus();

    if (ActiveShip != nullptr)
    {
        const bool booster = Port != nullptr && Port->AnyGlobalBoosterActive();
        const float timeScale = m_SimPort != nullptr ? m_SimPort->TimeScale() : 1.0f;
        // A time scale of zero or below, or a missing sim port, is passed on as 1.
        ActiveShip->GameUpdate(deltaTime, booster, timeScale > 0.0f ? timeScale : 1.0f);
    }
}

void DockVisual::UpdateCargo(float deltaTime)
{
    const LargeNumber stored = SimUnit->StoredCargo();
    // A timer of 0 or more means an animation is running; -1 means the pile is at rest.
    bool step = m_VisualCargoTimer >= 0.0f;
    if (stored != m_ReferenceCargo)
    {
        // A change in mid-animation starts again from the value now shown, so the pile never
        // jumps. Going from 100 to 200, it shows 150 after 0.15 s; if the store then becomes 300,
        // it runs from 150 to 300 in a fresh 0.3 s.
        m_ReferenceCargo = stored;
        m_VisualCargoVal = VisualCargo;
        m_VisualCargoTimer = 0.0f;
        step = true;
    }
    if (step)
    {
        const float elapsed = m_VisualCargoTimer + deltaTime;
        const float f = elapsed / CARGO_ANIMATION_SECONDS;
        m_VisualCargoTimer = f >= 1.0f ? -1.0f : elapsed;
        // The cap makes a long last frame land on the stored value: 0.36 s elapsed gives a factor
        // of 1.2, used as 1.
        VisualCargo = m_VisualCargoVal + (stored - m_VisualCargoVal) * LargeNumber(std::min(f, 1.0f));
        if (m_CargoVisuals != nullptr)
            m_CargoVisuals->SetCargo(VisualCargo, false);
    }
    VisualShipCargo = SimUnit->ActiveShip().Cargo();
}

void DockVisual::UpdateDockVisualStatus()
{
    if (m_Status == DockStatus::BUILDING && m_DockBuildProgress != nullptr)
    {
        const int32_t steps = SimUnit->DockBuildSteps();
        // Three of four steps give 0.75, and surplus steps stay at 1. A dock with no build steps
        // counts as finished, which also avoids a division by zero.
        const double progress =
            steps > 0 ? std::min(SimUnit->ElapsedDockBuildSteps() / double(steps), 1.0) : 1.0;
        m_DockBuildProgress->SetProgress(progress, true);
    }
    else if (m_Status == DockStatus::CLEARING_DEBRIS && m_ClearDebrisGrp != nullptr)
    {
        m_ClearDebrisGrp->CliffRemovalProgress(SimUnit->DebrisClearProgress01(), true);
    }
}

// ---- ship ----------------------------------------------------------------------------------------

::ShipSettings* DockVisual::ShipSettings() const
{
    // The spawned model comes first because the player may have given the dock another kind than
    // its setting names. The result can be null.
    if (ActiveShip != nullptr && ActiveShip->GetSettings() != nullptr)
        return ActiveShip->GetSettings();
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Ships ? settings->Ships->Get(DockSetup.Ship) : nullptr;
}

void DockVisual::ReturnShip()
{
    if (ActiveShip == nullptr)
        return;
    // The ship is deactivated while this dock still holds it, then given back; clearing the
    // pointer makes a second call do nothing.
    ActiveShip->OnDeactivate();
    ShipBuilder::ReturnShipVisual(ActiveShip);
    ActiveShip = nullptr;
}

void DockVisual::CreateShip(DataShip& shipData)
{
    // A record without a ship id stands for the dock's default kind.
    const Shared::SettingsID& id = static_cast<bool>(shipData.ID) ? shipData.ID : DockSetup.Ship;
    // The same kind keeps its model and just refreshes it, which is how a repaint shows; another
    // kind gives the old model back and spawns a new one.
    if (ActiveShip != nullptr && ActiveShip->GetSettings() != nullptr && ActiveShip->GetSettings()->ID == id)
    {
        ActiveShip->Refresh();
        m_SizeValid = false;
        return;
    }
    ReturnShip();
    // Spawn gets the simulated dock's active ship, not shipData, so callers must pass that ship's
    // own record and have written it beforehand.
    ActiveShip = ShipVisual::Spawn(SimUnit->ActiveShip(), DockSetup.Ship, m_ShipPosition);
    VisualUI = nullptr;
    if (ActiveShip != nullptr)
    {
        SpriteUI = ActiveShip->SpriteUI;
        NameID = ActiveShip->NameID;
        ActiveShip->Refresh();
    }
    m_SizeValid = false;
}

int32_t DockVisual::RepaintCount() const
{
    return SimUnit != nullptr ? SimUnit->ActiveShip().Data().RepaintCount : 0;
}

namespace
{
void TakeVariant(DataShip& record, const ShipBuilder::ShipVariant& ship)
{
    // Parts the variant lacks become empty ids, and an empty ship id makes CreateShip fall back to
    // the default kind. UID is left alone: a repaint keeps it and ChangeShip sets it itself.
    record.ID = ship.Settings != nullptr ? ship.Settings->ID : Shared::SettingsID();
    record.NameID = ship.NameID;
    record.HullID = ship.Hull != nullptr ? ship.Hull->ID : Shared::SettingsID();
    record.SailsID = ship.Sails != nullptr ? ship.Sails->ID : Shared::SettingsID();
}
} // namespace

void DockVisual::RepaintShip(const ShipBuilder::ShipVariant& ship)
{
    if (SimUnit == nullptr)
        return;
    DataShip& record = SimUnit->ActiveShip().Data();
    ++record.RepaintCount;
    TakeVariant(record, ship);
    // The record is complete, repaint count included, before it is saved and before CreateShip
    // reads it.
    record.ForceSave();
    CreateShip(record);
    if (Port != nullptr)
        Port->ResizeDocks();
}

void DockVisual::ChangeShip(const ShipBuilder::ShipVariant& newShip)
{
    if (SimUnit == nullptr || newShip.Settings == nullptr)
        return;
    DataShip& record = SimUnit->ActiveShip().Data();
    // The old ship is handed back while the record still describes it; TakeVariant overwrites
    // these ids below.
    ShipBuilder::ReturnShip(record.UID, record.ID, record.HullID, record.SailsID, record.NameID);
    // The new UID comes from the variant's own instance if it has one, else from the user's
    // storage. With another kind of storage the old UID is counted up, 7 to 8, so that it still
    // differs from the previous ship's.
    if (newShip.InstanceID.IsValid())
        record.UID = newShip.InstanceID.Index();
    else if (auto* storage = dynamic_cast<UserStorage*>(&ShipBuilder::Storage()))
        record.UID = storage->GetItemUniqueID(newShip.Settings->ID).Index();
    else
        record.UID = record.UID + 1;
    TakeVariant(record, newShip);
    record.ForceSave();
    ShipBuilder::MarkAsUsed(newShip);
    CreateShip(record);
    if (Port != nullptr)
        Port->ResizeDocks();
}

void DockVisual::OnFasterCliffRemoval(double progress01)
{
    if (m_ClearDebrisGrp != nullptr)
        m_ClearDebrisGrp->CliffFastFinish(std::min(progress01, 1.0));
}

// ---- layout --------------------------------------------------------------------------------------

std::pair<Engine::Vector2, Engine::Vector2> DockVisual::GetSize(const DockSetting&) const
{
    // The cache is tested before the activity, so whoever changes the activity must clear
    // m_SizeValid, or a dock without a ship would keep its old height.
    if (m_SizeValid)
        return {m_Size, m_Offset};
    // Returned without caching, so the real size is measured as soon as the dock is active.
    if (!IsActive())
        return {UNBUILT_SIZE, Engine::Vector2()};
    ::ShipSettings* settings = ShipSettings();
    // Measures the model asset of the ship kind rather than the spawned instance, so the size is
    // known without a ship in the scene.
    const auto* model =
        settings != nullptr ? dynamic_cast<const ShipVisual*>(settings->ShipVisual.GetAsset()) : nullptr;
    Engine::Vector2 size = QUAY_SIZE;
    Engine::Vector2 offset;
    if (model != nullptr)
        std::tie(size, offset) = model->SceneSizeAndOffset();
    if (m_ShipPosition != nullptr)
    {
        // The model's offset is relative to the ship, so the ship's place relative to the dock is
        // added: offset (5, 10), ship at (120, 40) and dock at (100, 0) give (25, 50). Being a
        // difference, it stays valid when both move together.
        const Engine::Vector3 ship = m_ShipPosition->Position();
        const Engine::Vector3 dock = GetTransform().Position();
        offset = {offset.x + ship.x - dock.x, offset.y + ship.y - dock.y};
    }
    m_Size = size;
    m_Offset = offset;
    m_SizeValid = true;
    return {m_Size, m_Offset};
}

void DockVisual::OnDockRepositioned()
{
    // The height is a divisor below, so zero or less leaves the shore piece untouched.
    if (m_Shore != nullptr && m_ShoreHeight > 0.0f)
    {
        const auto [size, offset] = GetSize(DockSetup);
        // The shore piece hangs from the top of the dock's box down to its bottom.
        const Engine::Vector3 local = m_Shore->LocalPosition();
        // The offset is the centre of the box, so half the height above it is the top. With height
        // 800, offset 100 and a shore height of 400, the piece sits at y 500 and is scaled by 2.
        m_Shore->SetLocalPosition({local.x, offset.y + size.y * 0.5f, local.z});
        const Engine::Vector3 scale = m_Shore->LocalScale();
        m_Shore->SetLocalScale({scale.x, size.y / m_ShoreHeight, scale.z});
    }
    if (m_VisualWorkers != nullptr)
        m_VisualWorkers->RefreshWorkerPositions();
}

Engine::Vector3 DockVisual::DockUIPos() const
{
    return m_DockUIPos != nullptr ? m_DockUIPos->Position() : GetTransform().Position();
}

Engine::Vector3 DockVisual::CargoPos() const
{
    return m_CargoVisuals != nullptr ? m_CargoVisuals->GetTransform().Position() : GetTransform().Position();
}

bool DockVisual::IsActive() const
{
    // Rebuilding counts as active, so the ship model and the dock's measured height stay through a
    // rebuild.
    return SimUnit != nullptr && SimUnit->IsActiveOrRebuilding();
}

} // namespace Ostrel::Game
