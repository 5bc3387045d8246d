/*
 * Builds a town's production, stable and docks from its settings and record, drives them through
 * init, start, frame updates, activation and promotion, and works out its online income. The units
 * are linked in a chain: the stable takes its cargo from the production, docks join the stable
 * through DockActivatedFirstTime, and each dock knows the one before it. Docks off screen bank
 * their frame time in a table that all towns share, so OnActivate zeroes it and OnDeactivate plays
 * out what is left. Promote destroys the old units, so Prepromote and GameDeinit have to run
 * before it.
 */
#include "Simulation/Port/SimPort.h"

#include "Simulation/Data/DataTown.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Port/UnitOutput.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/SimIdHelper.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>

using Ostrel::Game::GameServices;

namespace
{

using UnitOutput::RawValuePerSec;
using UnitOutput::Smaller;
using UnitOutput::ValuePerSec;

// The town part of a unit id (its low bits cleared), from which the unit ids are made.
int32_t TownPart(int32_t id)
{
    // Clears the low PORT_SHIFT bits. If the shift were 8, id 0x312 would give 0x300, and
    // BuildDocks would number the docks 0x301, 0x302 and so on.
    return id & ~((1 << SimIdHelper::PORT_SHIFT) - 1);
}

// The smallest of production, stable and the ACTIVE docks' sum of the given output.
template <class Output>
LargeNumber OnlineIncome(const SimPort& port, Output output, bool& limitedByStableOrFarm)
{
    // Docks that are rebuilding add nothing here, while OfflineBase counts them. Without an ACTIVE
    // dock the sum stays zero.
    LargeNumber docks;
    for (const std::unique_ptr<SimDock>& dock : port.Docks())
    {
        if (dock->Status() == DockStatus::ACTIVE)
            docks += output(*dock);
    }
    const LargeNumber farm = Smaller(output(port.Production()), output(port.Stable()));
    // Strictly smaller, so a tie is not reported as a limit: farm 50 against docks 80 gives 50 and
    // true, farm 50 against docks 50 gives 50 and false.
    limitedByStableOrFarm = farm < docks;
    return limitedByStableOrFarm ? farm : docks;
}

} // namespace

SimPort::SimPort(PortSettings& settings, BoosterManager& boosterManager,
                 Ostrel::Game::IArtifactManager& artifactManager, int32_t index, Ostrel::Game::DataTown& data,
                 bool isInitialPort)
    : m_ID(SimIdHelper::GeneratePortID(index)), m_IsInitialPort(isInitialPort), m_TownTier(data.TownTier),
      m_ProducedCurrency(settings.ProducedCurrency), m_ArtifactManager(artifactManager),
      m_BoosterManager(boosterManager), m_DataTown(&data), m_Settings(&settings),
      m_Alive(std::make_shared<SimPort*>(this))
{
    m_Docks.reserve(INITIAL_DOCK_CAPACITY);
    BuildProductionAndStable();
    // The docks are built but not initialised yet; GameInit does that later and hands the active
    // ones to the stable.
    BuildDocks(false);
    m_CaptainManager = Ostrel::Game::MetaFeatures::CreateCaptainManager(settings, data, m_TownTier);
    m_ChestManager = Ostrel::Game::MetaFeatures::CreateChestManager(data, *this);
    // The table is shared, so a town may enlarge it but not shrink it: 70 docks replace 60 entries
    // by 70 zeros, 30 docks leave it as it is.
    if (m_OffscreenDocksUpdateDelta.size() < size_t(settings.DockCount()))
        m_OffscreenDocksUpdateDelta = std::vector<float>(size_t(settings.DockCount()));
    m_LastDockManualHelp = CachedDateTime::UtcNow();
}

// Defined here because destroying the unique_ptr members needs the complete unit types, which the
// header only declares.
SimPort::~SimPort() = default;

void SimPort::BuildProductionAndStable()
{
    const int32_t townID = TownPart(m_ID);
    const PortSettings::Unlocks& unlocks = m_Settings->UnlockSettings;
    m_Production = std::make_unique<SimProduction>(m_Settings->ProductionSetup(m_TownTier),
                                                   townID + SimIdHelper::PRODUCTION_BIT,
                                                   m_DataTown->Production, unlocks.FarmLevelCaptainUnlocked);
    m_Stable =
        std::make_unique<SimStable>(m_Settings->StableSetup(m_TownTier), townID + SimIdHelper::STABLE_BIT,
                                    m_DataTown->Stable, unlocks.StableLevelCaptainUnlocked);
}

void SimPort::BuildDocks(bool initialise)
{
    const int32_t dockCount = m_Settings->DockCount();
    // Has to come before the loop, which indexes the record's docks up to dockCount.
    m_DataTown->Port.InitDocks(dockCount, m_DataTown->Statistics);
    const auto setup = m_Settings->DocksSetup(m_TownTier);
    m_Docks.clear();
    for (int32_t i = 0; i < dockCount; ++i)
    {
        // A plain pointer to the neighbour is enough: the vector owns the docks through
        // unique_ptr, so they keep their address when it grows.
        SimDock* previous = i > 0 ? m_Docks.back().get() : nullptr;
        m_Docks.push_back(std::make_unique<SimDock>(previous, setup, TownPart(m_ID) + i + 1,
                                                    *m_DataTown->Port.m_Docks[size_t(i)], m_ProducedCurrency,
                                                    m_Settings->UnlockSettings.DockLevelCaptainUnlocked,
                                                    m_Settings->ShipLoadWorkerCycles, m_IsInitialPort));
        if (initialise)
            m_Docks.back()->GameInit();
    }
}

int32_t SimPort::ActiveDocks() const
{
    return m_Stable->ActiveDocks();
}

const std::vector<Ostrel::Game::IChest*>& SimPort::AvailableChests() const
{
    return m_ChestManager->AvailableChests();
}

const BoosterManager::BoosterList& SimPort::ActiveGlobalBoosters() const
{
    return m_BoosterManager.ActiveGlobalBoosters();
}

bool SimPort::PromotionEnabled() const
{
    return m_Settings->PromotionEnabled(m_TownTier, ActiveDocks());
}

LargeNumber SimPort::PromoteProductionBonus() const
{
    // The bonus of the tier to come, not of the present one: a town at tier 2 asks for tier 3.
    return m_Settings->PromotionProductionMultiplier(m_TownTier + 1);
}

float SimPort::TimeScale() const
{
    return m_BoosterManager.TimeScale();
}

void SimPort::GameInit()
{
    m_Production->GameInit();
    for (size_t i = 0; i < m_Docks.size(); ++i)
    {
        m_Docks[i]->GameInit();
        if (m_Docks[i]->IsActiveOrRebuilding())
            DockActivatedFirstTime(int32_t(i));
    }
    // The stable gets its docks in the loop above and its cargo source here, both before its own
    // GameInit runs.
    m_Stable->SetCargoProvider(m_Production.get());
    m_Stable->GameInit();
}

void SimPort::GameStart()
{
    m_CaptainManager->GameStart(*this);
    m_ArtifactManager.GameStart(*this);
    m_ChestManager->GameStart();
    m_Production->GameStart();
    m_Stable->GameStart();
    for (const std::unique_ptr<SimDock>& dock : m_Docks)
        dock->GameStart();
}

int32_t SimPort::UpdatedDockCount() const
{
    // The blackboard's count may exceed this town's docks; the smaller of the two keeps every
    // index inside m_Docks.
    return std::min(int32_t(m_Docks.size()), GameServices::BlackBoard().ActiveDocksCount());
}

void SimPort::GameUpdate(float deltaTime)
{
    const float dt = deltaTime * m_BoosterManager.TimeScale();
    m_ChestManager->GameUpdate(dt);
    m_Production->GameUpdate(dt, dt);
    m_Stable->GameUpdate(dt, dt);
    if (++m_OffscreenDocksUpdateCycle >= OFFSCREEN_DOCKS_UPDATE_FRAMES)
        m_OffscreenDocksUpdateCycle = 0;
    const std::vector<bool>& visibility = GameServices::BlackBoard().DocksVisibility();
    const int32_t count = UpdatedDockCount();
    for (int32_t i = 0; i < count; ++i)
    {
        float& pending = m_OffscreenDocksUpdateDelta[size_t(i)];
        // A dock without a visibility entry counts as shown.
        const bool visible = size_t(i) >= visibility.size() || visibility[size_t(i)];
        // Each hidden dock has its turn when its index modulo 5 equals the cycle, which spreads
        // the work over the frames: dock 7 runs at cycle 2, together with docks 2 and 12.
        if (!visible && i % OFFSCREEN_DOCKS_UPDATE_FRAMES != m_OffscreenDocksUpdateCycle)
        {
            pending += dt;
            continue;
        }
        // After four skipped frames of 0.02 the step is 0.10. A dock that has just come into view
        // also catches up here. The banked time is already scaled, so it must not be scaled again.
        const float step = dt + pending;
        pending = 0.0f;
        SimDock& dock = *m_Docks[size_t(i)];
        dock.GameUpdate(step, step);
        if (!dock.ManualCargoLastFrame.IsZero())
            m_LastDockManualHelp = CachedDateTime::UtcNow();
        if (dock.DockActivatedFirstTime())
            DockActivatedFirstTime(i);
    }
}

void SimPort::OnActivate()
{
    m_OffscreenDocksUpdateCycle = 0;
    // Entries left by another town would otherwise be played into this town's docks of the same
    // index.
    std::fill(m_OffscreenDocksUpdateDelta.begin(), m_OffscreenDocksUpdateDelta.end(), 0.0f);
    // While the offline reward is locked, the units get no OnActivate.
    if (MeasureOfflineTime())
        ActivateUnits();
}

void SimPort::ActivateUnits()
{
    m_Production->OnActivate();
    m_Stable->OnActivate();
    const int32_t count = UpdatedDockCount();
    for (int32_t i = 0; i < count; ++i)
        m_Docks[size_t(i)]->OnActivate();
}

void SimPort::OnDeactivate()
{
    m_Production->OnDeactivate();
    m_Stable->OnDeactivate();
    const int32_t count = UpdatedDockCount();
    for (int32_t i = 0; i < count; ++i)
    {
        float& pending = m_OffscreenDocksUpdateDelta[size_t(i)];
        SimDock& dock = *m_Docks[size_t(i)];
        // Time banked off screen is played before the dock is deactivated, because the next
        // activation wipes the table.
        if (pending > 0.0f)
        {
            dock.GameUpdate(pending, pending);
            pending = 0.0f;
        }
        dock.OnDeactivate();
    }
    // Overwrites any earlier stored time, unlike GamePaused. Offline time still unclaimed is
    // dropped with it, and the next absence counts from this moment.
    m_DataTown->DeactivationTime = CachedDateTime::UtcNow();
    m_OfflineTime = 0.0;
    m_OfflineTimeUncapped = 0.0;
}

void SimPort::GameDeinit()
{
    m_Production->GameDeinit();
    // The stable must let go of the production first, since Promote replaces the production while
    // the old stable still exists.
    m_Stable->SetCargoProvider(nullptr);
    m_Stable->GameDeinit();
    for (const std::unique_ptr<SimDock>& dock : m_Docks)
        dock->GameDeinit();
}

void SimPort::DockActivatedFirstTime(int32_t index)
{
    // Dock index 4 raises 5, which equals the number of active docks only when they open in index
    // order.
    OnDockCountChanged.Invoke(index + 1);
    m_Stable->AddNewDock(*m_Docks[size_t(index)]);
}

LargeNumber SimPort::GetTotalProductionPerSecWithBoosters(bool& limitedByStableOrFarm) const
{
    return OnlineIncome(*this, ValuePerSec, limitedByStableOrFarm);
}

LargeNumber SimPort::GetTotalProductionPerSecNoBoosters() const
{
    bool limited = false;
    return OnlineIncome(*this, RawValuePerSec, limited);
}

LargeNumber SimPort::GetDock0ProductionPerSecNoBoosters() const
{
    // front() on an empty vector is undefined, hence the check.
    return m_Docks.empty() ? LargeNumber() : RawValuePerSec(*m_Docks.front());
}

int32_t SimPort::GetNumberOfShips() const
{
    return int32_t(std::count_if(m_Docks.begin(), m_Docks.end(),
                                 [](const std::unique_ptr<SimDock>& dock)
                                 { return dock->IsActiveOrRebuilding(); }));
}

int32_t SimPort::GetNumberOfExclusiveShips() const
{
    return int32_t(std::count_if(m_Docks.begin(), m_Docks.end(),
                                 [](const std::unique_ptr<SimDock>& dock) {
                                     // The status is tested first, so the ship is only asked for
                                     // on a dock that counts as having one.
                                     return dock->IsActiveOrRebuilding() && dock->ActiveShip().IsExclusive();
                                 }));
}

void SimPort::ReleaseUnit(SimUnit& unit)
{
    // Artifacts leave before the captain, because the slots they sit in depend on the captain.
    m_ArtifactManager.RemoveAll(unit);
    if (Ostrel::Game::ICaptain* captain = unit.Captain())
        m_CaptainManager->RemoveCaptain(unit, *captain);
}

void SimPort::Prepromote()
{
    ReleaseUnit(*m_Production);
    ReleaseUnit(*m_Stable);
    // Takes the first docks by index, which relies on the stable's docks being filled without
    // gaps.
    const int32_t served = std::min(ActiveDocks(), int32_t(m_Docks.size()));
    for (int32_t i = 0; i < served; ++i)
    {
        SimDock& dock = *m_Docks[size_t(i)];
        ReleaseUnit(dock);
        const Ostrel::Game::DataShip& ship = dock.ActiveShip().Data();
        // The ship goes back by its ids, read from the dock's data, so this must happen before
        // Promote destroys the docks.
        Ostrel::Game::ShipBuilder::ReturnShip(ship.UID, ship.ID, ship.HullID, ship.SailsID, ship.NameID);
    }
    m_BoosterManager.PortPreparePromote(*this);
}

void SimPort::Promote(PortSettings& settings, Ostrel::Game::DataTown& data)
{
    m_Settings = &settings;
    m_DataTown = &data;
    // The tier rises before anything is built, because the production, stable and dock setups are
    // all looked up by m_TownTier.
    data.TownTier += 1;
    m_TownTier = data.TownTier;
    settings.RefreshProductionSettings();
    BuildProductionAndStable();
    // Both units are new objects, so the link made in GameInit is gone and has to be set again
    // before the stable's GameInit.
    m_Stable->SetCargoProvider(m_Production.get());
    m_Production->GameInit();
    m_Stable->GameInit();
    BuildDocks(true);
    m_BoosterManager.PortFinishPromote(*this);
}

void SimPort::ResetSharedState()
{
    // Goes back to 60 entries whatever the size was. Only the constructor enlarges the table, so a
    // town with more docks than that must be built after this call.
    m_OffscreenDocksUpdateDelta.assign(INITIAL_OFFSCREEN_ENTRIES, 0.0f);
    m_OffscreenDocksUpdateCycle = 0;
}
