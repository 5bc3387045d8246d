/*
 * Keeps each captain of a town in step across three places: the offer and available lists, the
 * unit it serves and its record in the town data. GameStart builds the offers from the settings
 * sorted in the constructor, then moves captains out of them as the saved records say. Later hires
 * and swaps run through ChangeCaptain, which takes the old captain off, sets the new one and
 * requests a save. The lists and units hold plain pointers into m_Captains, which owns the objects
 * until the manager is destroyed. Purchases may answer late, so their callbacks check that the
 * manager still exists before touching it.
 */
#include "Features/Captains/CaptainManager.h"

#include "Shared/Log.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/TradeUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"
#include "Simulation/Units/UnitAssignment.h"
#include "Utils/TextDatabase.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
// The captain of that settings id and ID in the list, or the list's end.
std::vector<IPortCaptain*>::iterator Find(std::vector<IPortCaptain*>& list,
                                          const Shared::SettingsID& settingsID, int32_t id)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const IPortCaptain* entry)
                        {
                            // The static cast relies on the lists holding nothing but Captain
                            // objects. Both ids are compared because one settings entry yields a
                            // separate captain for each dock, told apart by ID.
                            const auto* captain = static_cast<const Captain*>(entry);
                            return captain->SettingsID() == settingsID && captain->ID() == id;
                        });
}

// The last entry fills the gap, so nothing else has to shift, but the list's order is not kept.
// The iterator must point at an entry, not at the end.
void RemoveFromList(std::vector<IPortCaptain*>& list, std::vector<IPortCaptain*>::iterator at)
{
    *at = list.back();
    list.pop_back();
}
// The list of a unit kind among the three; nullptr for All.
template <typename List>
List* ByKind(AssignmentType kind, List& production, List& stable, List& dock)
{
    switch (kind)
    {
    case AssignmentType::Production:
        return &production;
    case AssignmentType::Stable:
        return &stable;
    case AssignmentType::Dock:
        return &dock;
    case AssignmentType::All:
        break;
    }
    return nullptr;
}
} // namespace

// Self is deduced as const or non-const from the caller, so the same lookup serves CaptainsToBuy
// and ToBuyList, and Pointer takes on the matching constness.
template <typename Self>
auto* CaptainManager::Offers(Self& self, AssignmentType kind, int32_t dock)
{
    using Pointer = decltype(&self.m_ProductionCaptainsToBuy);
    switch (kind)
    {
    case AssignmentType::Production:
        return Pointer(&self.m_ProductionCaptainsToBuy);
    case AssignmentType::Stable:
        return Pointer(&self.m_StableCaptainsToBuy);
    case AssignmentType::Dock:
        if (dock >= 0 && static_cast<size_t>(dock) < self.m_DockCaptainsToBuy.size())
            return Pointer(&self.m_DockCaptainsToBuy[static_cast<size_t>(dock)]);
        break;
    case AssignmentType::All:
        break;
    }
    return Pointer(nullptr);
}

CaptainManager::CaptainManager(PortSettings& portSettings, DataTown& data, int32_t townTier)
    : m_DataTown(data), m_PortSettings(portSettings), m_TownTier(townTier)
{
    m_ProductionCaptainsAvailable.reserve(LIST_CAPACITY);
    m_StableCaptainsAvailable.reserve(LIST_CAPACITY);
    m_DockCaptainsAvailable.reserve(DOCK_AVAILABLE_CAPACITY);
    m_ProductionSettings.reserve(LIST_CAPACITY);
    m_StableSettings.reserve(LIST_CAPACITY);
    m_DockSettings.reserve(LIST_CAPACITY);
    const GameSettings* settings = GameSettings::Instance();
    // Without settings the three kind lists stay empty, and GameStart then creates no offers.
    if (settings == nullptr || !settings->Captains)
        return;
    for (const CaptainSettings* captain : settings->Captains->GetAllOf(true))
    {
        // An entry assigned to All gets nullptr from ByKind and is left out.
        if (auto* list = ByKind(captain->Assigment, m_ProductionSettings, m_StableSettings, m_DockSettings))
            list->push_back(captain);
    }
}

CaptainManager::~CaptainManager() = default;

int32_t CaptainManager::MaxLevelOf(AssignmentType kind) const
{
    const ProductionInitValue* values =
        kind == AssignmentType::Production ? m_PortSettings.ProductionInitValues.get()
        : kind == AssignmentType::Stable   ? m_PortSettings.StableInitValues.get()
                                           : m_PortSettings.DockInitValues.get();
    // Without init values the limit is 0, which drops every entry with an unlock level above 0.
    return values != nullptr ? values->MaxLevel : 0;
}

void CaptainManager::GameStart(SimPort& simPort)
{
    // IsTownUnit needs this pointer; while it is null, no unit counts as the town's.
    m_Port = &simPort;
    m_ProductionCaptainsToBuy = CreateCaptainsToBuy(&simPort.Production(), 0);
    m_StableCaptainsToBuy = CreateCaptainsToBuy(&simPort.Stable(), 0);
    m_DockCaptainsToBuy.clear();
    const auto& docks = simPort.Docks();
    for (size_t i = 0; i < docks.size(); ++i)
        m_DockCaptainsToBuy.push_back(CreateCaptainsToBuy(docks[i].get(), static_cast<int32_t>(i)));
    // This must follow the building of all offers, since LoadCaptain finds each saved captain
    // among them.
    ApplySavedCaptains(simPort);
}

CaptainManager::List CaptainManager::CreateCaptainsToBuy(SimUnit* unit, int32_t assignmentIndex)
{
    List list;
    list.reserve(LIST_CAPACITY);
    if (unit == nullptr)
        return list;
    const AssignmentType kind = UnitAssignment(*unit);
    const auto* settings = ByKind(kind, m_ProductionSettings, m_StableSettings, m_DockSettings);
    if (settings == nullptr)
        return list;
    const Captain* current = Own(unit->Captain());
    for (const CaptainSettings* entry : *settings)
    {
        // The unit's current captain would otherwise be offered a second time, so its settings
        // entry is passed over.
        if (entry->UnlockLevel > MaxLevelOf(kind) || (current != nullptr && current->IsEqual(*entry)))
            continue;
        // Each captain has its own allocation, so the raw pointers in the lists stay valid when
        // m_Captains grows.
        m_Captains.push_back(
            std::make_unique<Captain>(*entry, m_PortSettings, m_TownTier, unit, assignmentIndex));
        list.push_back(m_Captains.back().get());
    }
    // The order uses the captain's own unlock level, which for a dock can be above that of its
    // settings.
    std::sort(list.begin(), list.end(),
              [](const IPortCaptain* a, const IPortCaptain* b)
              { return a->UnlockLevel() < b->UnlockLevel(); });
    return list;
}

void CaptainManager::ApplySavedCaptains(SimPort& port)
{
    for (const DataCaptain& record : m_DataTown.Production.Captains)
        LoadCaptain(record, port.Production(), m_ProductionCaptainsToBuy, m_ProductionCaptainsAvailable);
    for (const DataCaptain& record : m_DataTown.Stable.Captains)
        LoadCaptain(record, port.Stable(), m_StableCaptainsToBuy, m_StableCaptainsAvailable);
    const int32_t docks = static_cast<int32_t>(port.Docks().size());
    for (const DataCaptain& record : m_DataTown.Port.DockCaptains)
    {
        // Both indexes are used to address docks below, so a record pointing past the town's docks
        // is skipped. A negative AssignmentIndex passes, as a hired captain on no unit has -1.
        if (record.ID < 0 || record.ID >= docks || record.AssignmentIndex >= docks)
            continue;
        const bool assigned = record.State == CaptainStatus::ASSIGNED && record.AssignmentIndex >= 0;
        // ID names the dock whose offers hold the captain, AssignmentIndex the dock it serves: a
        // record with ID 0 assigned to 2 is taken from the offers of dock 0 and set on dock 2.
        SimDock& dock = *port.Docks()[static_cast<size_t>(assigned ? record.AssignmentIndex : record.ID)];
        LoadCaptain(record, dock, m_DockCaptainsToBuy[static_cast<size_t>(record.ID)],
                    m_DockCaptainsAvailable);
    }
}

void CaptainManager::LoadCaptain(const DataCaptain& loadedCaptain, SimUnit& simUnit, List& toBuy,
                                 List& available)
{
    const auto found = Find(toBuy, loadedCaptain.SettingsID, loadedCaptain.ID);
    if (found == toBuy.end())
    {
        // Removed or disabled settings, or beyond the unit's levels: the record stays in the save.
        Shared::Log::WarningAlways("CaptainManager: the saved captain '" +
                                   loadedCaptain.SettingsID.ToString() + "' (" +
                                   std::to_string(loadedCaptain.ID) + ") is offered no more; it is kept");
        return;
    }
    auto* captain = static_cast<Captain*>(*found);
    switch (loadedCaptain.State)
    {
    case CaptainStatus::HIRED:
        captain->Hire();
        available.push_back(captain);
        break;
    case CaptainStatus::ASSIGNED:
        // Assign turns a negative index into HIRED, so the state is read again afterwards and such
        // a captain joins the free ones instead of the unit.
        captain->Assign(loadedCaptain.AssignmentIndex);
        if (captain->State() == CaptainStatus::ASSIGNED)
            simUnit.AssignCaptain(captain);
        else
            available.push_back(captain);
        break;
    case CaptainStatus::WAITING_FOR_HIRE:
        // Returning here skips the removal below, so the captain stays on offer.
        return;
    }
    // The iterator is still valid because the switch adds only to the available list, never to the
    // offers.
    RemoveFromList(toBuy, found);
}

void CaptainManager::AssignCaptain(SimUnit& unit, IPortCaptain& captain, OnFinished onFinished)
{
    const auto finish = [&onFinished](bool assigned)
    {
        if (onFinished)
            onFinished(assigned);
    };
    Captain* own = Own(&captain);
    // Refusals here and for an assigned captain call onFinished before this method returns; a
    // purchase reports through the TryBuy callback instead.
    if (own == nullptr || unit.Level() < own->UnlockLevel())
        return finish(false);
    switch (own->State())
    {
    case CaptainStatus::HIRED:
        ChangeCaptain(unit, *own);
        return finish(true);
    case CaptainStatus::ASSIGNED:
        return finish(false);
    case CaptainStatus::WAITING_FOR_HIRE:
        break;
    }
    // The callbacks hold only a weak reference, so they don't keep the manager alive. Once it is
    // destroyed, lock() yields null.
    std::weak_ptr<CaptainManager*> alive = m_Alive;
    SimUnit* target = &unit;
    // A town gone, a unit replaced or the captain hired meanwhile: nothing is bought.
    auto stillWanted = [alive, target, own]
    {
        const std::shared_ptr<CaptainManager*> manager = alive.lock();
        // The order of the checks matters: the manager owns the captain, so own may be read only
        // after the manager is known to exist. The unit is first just compared by address, as it
        // may have been replaced.
        return manager && (*manager)->IsTownUnit(target) && own->State() == CaptainStatus::WAITING_FOR_HIRE;
    };
    TradeUtils::TryBuy(
        own->Price(), Shared::TextDatabase::Localize(ConfirmationText(*own)), own->SettingsID().ToString(),
        [alive, target, own, stillWanted, onFinished = std::move(onFinished)](EPurchaseResult result)
        {
            // The conditions are tested again when the result arrives, because they may have
            // changed during the purchase. Only then are the manager, unit and captain used;
            // otherwise onFinished gets false.
            const bool bought = result == EPurchaseResult::Success && stillWanted();
            if (bought)
                (*alive.lock())->Hired(*target, *own);
            if (onFinished)
                onFinished(bought);
        },
        stillWanted);
}

void CaptainManager::Hired(SimUnit& unit, Captain& captain)
{
    captain.Hire();
    // The captain leaves the offers of the unit it was built for, which for docks need not be the
    // unit it is about to serve.
    if (List* offers = ToBuyList(captain))
    {
        const auto found = Find(*offers, captain.SettingsID(), captain.ID());
        if (found != offers->end())
            RemoveFromList(*offers, found);
    }
    ChangeCaptain(unit, captain);
}

void CaptainManager::ChangeCaptain(SimUnit& unit, Captain& captain)
{
    // The old captain goes first, so that it returns to its own list and its record is updated
    // before the unit's captain is replaced.
    if (ICaptain* old = unit.Captain())
        RemoveCaptain(unit, *old);
    unit.AssignCaptain(&captain);
    captain.Assign(unit.UnitIndex());
    // Has an effect for a captain that was hired and free; one just bought is not in that list.
    RemoveFromAvailableList(captain);
    SaveCaptainData(captain);
    // One request covers both records, the old captain's written in RemoveCaptain and the new
    // one's above.
    m_DataTown.ForceSave();
}

void CaptainManager::RemoveCaptain(SimUnit& unit, ICaptain& captain)
{
    if (unit.Captain() != &captain)
        return;
    unit.RemoveCaptain();
    Captain* own = Own(&captain);
    if (own == nullptr)
        return;
    // This leaves the captain HIRED with index -1. One priced in gems keeps that state, while any
    // other is then set back to WAITING_FOR_HIRE by Fire().
    own->Assign(-1);
    if (own->Price().Type() == E_Currency::Hard)
        AddToAvailableList(*own);
    else
    {
        own->Fire();
        ReturnToBuyList(*own);
    }
    SaveCaptainData(*own);
}

void CaptainManager::AddToAvailableList(Captain& captain)
{
    List* list = AvailableList(captain.Assignment());
    // The search keeps a captain from being listed twice.
    if (list != nullptr && Find(*list, captain.SettingsID(), captain.ID()) == list->end())
        list->push_back(&captain);
}

void CaptainManager::RemoveFromAvailableList(Captain& captain)
{
    List* list = AvailableList(captain.Assignment());
    if (list == nullptr)
        return;
    const auto found = std::find(list->begin(), list->end(), &captain);
    if (found != list->end())
        RemoveFromList(*list, found);
}

void CaptainManager::ReturnToBuyList(Captain& captain)
{
    // The captain is appended at the end, not put back in unlock order.
    if (List* offers = ToBuyList(captain))
        offers->push_back(&captain);
}

CaptainManager::List* CaptainManager::ToBuyList(const Captain& captain)
{
    // The lookup uses ID, not AssignmentIndex: a captain built for dock 1 that served dock 3
    // returns to the offers of dock 1.
    return Offers(*this, captain.Assignment(), captain.ID());
}

std::vector<DataCaptain>* CaptainManager::Records(AssignmentType kind) const
{
    return ByKind(kind, m_DataTown.Production.Captains, m_DataTown.Stable.Captains,
                  m_DataTown.Port.DockCaptains);
}

CaptainManager::List* CaptainManager::AvailableList(AssignmentType kind)
{
    return ByKind(kind, m_ProductionCaptainsAvailable, m_StableCaptainsAvailable, m_DockCaptainsAvailable);
}

// Updates the record with the same settings id and ID, or appends one if there is none. A captain
// back on sale keeps its record, now with the state WAITING_FOR_HIRE.
void CaptainManager::SaveCaptainData(const Captain& captain)
{
    std::vector<DataCaptain>* records = Records(captain.Assignment());
    if (records == nullptr)
        return;
    for (DataCaptain& record : *records)
    {
        if (record.SettingsID == captain.SettingsID() && record.ID == captain.ID())
        {
            record.State = captain.State();
            record.AssignmentIndex = captain.AssignmentIndex();
            return;
        }
    }
    DataCaptain& record = records->emplace_back();
    record.AssignmentIndex = captain.AssignmentIndex();
    record.ID = captain.ID();
    record.SettingsID = captain.SettingsID();
    record.State = captain.State();
}

const std::vector<IPortCaptain*>* CaptainManager::AvailableCaptains(const SimUnit& unit) const
{
    return ByKind(UnitAssignment(unit), m_ProductionCaptainsAvailable, m_StableCaptainsAvailable,
                  m_DockCaptainsAvailable);
}

const std::vector<IPortCaptain*>* CaptainManager::CaptainsToBuy(const SimUnit& unit) const
{
    // For a dock the unit's index selects the offers, so each dock shows its own, while
    // AvailableCaptains gives all docks the same list.
    return Offers(*this, UnitAssignment(unit), unit.UnitIndex());
}

// Only addresses are compared and the argument is never dereferenced, so a pointer to a unit that
// has since been replaced can be passed in.
bool CaptainManager::IsTownUnit(const SimUnit* unit) const
{
    if (m_Port == nullptr || unit == nullptr)
        return false;
    if (unit == &m_Port->Production() || unit == &m_Port->Stable())
        return true;
    for (const std::unique_ptr<SimDock>& dock : m_Port->Docks())
    {
        if (dock.get() == unit)
            return true;
    }
    return false;
}

int32_t CaptainManager::ConfirmationText(const Captain& captain)
{
    // Two slots still get the ordinary text; three or more get the big one.
    const bool big = captain.Slots() > 2;
    if (captain.Assignment() == AssignmentType::Dock)
        return big ? CONFIRM_DOCK_CAPTAIN_BIG : CONFIRM_DOCK_CAPTAIN;
    return big ? CONFIRM_UNIT_CAPTAIN_BIG : CONFIRM_UNIT_CAPTAIN;
}

} // namespace Ostrel::Game
