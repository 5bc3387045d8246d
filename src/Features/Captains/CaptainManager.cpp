#include "Features/Captains/CaptainManager.h"

#include "Shared/Log.h"
#include "Shared/TextDatabase.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/TradeUtils.h"
#include "Simulation/Units/SimDock.h"
#include "Simulation/Units/SimProduction.h"
#include "Simulation/Units/SimStable.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
AssignmentType KindOf(const SimUnit& unit)
{
    if (dynamic_cast<const SimProduction*>(&unit) != nullptr)
        return AssignmentType::Production;
    if (dynamic_cast<const SimStable*>(&unit) != nullptr)
        return AssignmentType::Stable;
    if (dynamic_cast<const SimDock*>(&unit) != nullptr)
        return AssignmentType::Dock;
    return AssignmentType::All;
}

// The captain of that settings id and ID in the list, or the list's end.
std::vector<IPortCaptain*>::iterator Find(std::vector<IPortCaptain*>& list,
                                          const Shared::SettingsID& settingsID, int32_t id)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const IPortCaptain* entry)
                        {
                            const auto* captain = static_cast<const Captain*>(entry);
                            return captain->SettingsID() == settingsID && captain->ID() == id;
                        });
}

void RemoveFromList(std::vector<IPortCaptain*>& list, std::vector<IPortCaptain*>::iterator at)
{
    *at = list.back();
    list.pop_back();
}
} // namespace

template <typename Self>
auto* CaptainManager::SettingsListOf(Self& self, AssignmentType kind)
{
    using List = decltype(&self.m_ProductionSettings);
    switch (kind)
    {
    case AssignmentType::Production:
        return &self.m_ProductionSettings;
    case AssignmentType::Stable:
        return &self.m_StableSettings;
    case AssignmentType::Dock:
        return &self.m_DockSettings;
    case AssignmentType::All:
        break;
    }
    return List(nullptr);
}

template <typename Self>
auto* CaptainManager::AvailableListOf(Self& self, AssignmentType kind)
{
    using List = decltype(&self.m_ProductionCaptainsAvailable);
    switch (kind)
    {
    case AssignmentType::Production:
        return &self.m_ProductionCaptainsAvailable;
    case AssignmentType::Stable:
        return &self.m_StableCaptainsAvailable;
    case AssignmentType::Dock:
        return &self.m_DockCaptainsAvailable;
    case AssignmentType::All:
        break;
    }
    return List(nullptr);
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
    if (settings == nullptr || !settings->Captains)
        return;
    for (const CaptainSettings* captain : settings->Captains->GetAllOf(true))
    {
        if (std::vector<const CaptainSettings*>* list = SettingsListOf(*this, captain->Assigment))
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
    return values != nullptr ? values->MaxLevel : 0;
}

void CaptainManager::GameStart(SimPort& simPort)
{
    m_Port = &simPort;
    m_ProductionCaptainsToBuy = CreateCaptainsToBuy(&simPort.Production(), 0);
    m_StableCaptainsToBuy = CreateCaptainsToBuy(&simPort.Stable(), 0);
    m_DockCaptainsToBuy.clear();
    const auto& docks = simPort.Docks();
    for (size_t i = 0; i < docks.size(); ++i)
        m_DockCaptainsToBuy.push_back(CreateCaptainsToBuy(docks[i].get(), static_cast<int32_t>(i)));
    ApplySavedCaptains(simPort);
}

CaptainManager::List CaptainManager::CreateCaptainsToBuy(SimUnit* unit, int32_t assignmentIndex)
{
    List list;
    list.reserve(LIST_CAPACITY);
    if (unit == nullptr)
        return list;
    const AssignmentType kind = KindOf(*unit);
    const std::vector<const CaptainSettings*>* settings = SettingsListOf(*this, kind);
    if (settings == nullptr)
        return list;
    const Captain* current = Own(unit->Captain());
    for (const CaptainSettings* entry : *settings)
    {
        if (entry->UnlockLevel > MaxLevelOf(kind) || (current != nullptr && current->IsEqual(*entry)))
            continue;
        m_Captains.push_back(
            std::make_unique<Captain>(*entry, m_PortSettings, m_TownTier, unit, assignmentIndex));
        list.push_back(m_Captains.back().get());
    }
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
        if (record.ID < 0 || record.ID >= docks || record.AssignmentIndex >= docks)
            continue;
        const bool assigned = record.State == CaptainStatus::ASSIGNED && record.AssignmentIndex >= 0;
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
        captain->Assign(loadedCaptain.AssignmentIndex);
        if (captain->State() == CaptainStatus::ASSIGNED)
            simUnit.AssignCaptain(captain);
        else
            available.push_back(captain);
        break;
    case CaptainStatus::WAITING_FOR_HIRE:
        return;
    }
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
    std::weak_ptr<CaptainManager*> alive = m_Alive;
    SimUnit* target = &unit;
    // A town gone, a unit replaced or the captain hired meanwhile: nothing is bought.
    auto stillWanted = [alive, target, own]
    {
        const std::shared_ptr<CaptainManager*> manager = alive.lock();
        return manager && (*manager)->IsTownUnit(target) && own->State() == CaptainStatus::WAITING_FOR_HIRE;
    };
    TradeUtils::TryBuy(
        own->Price(), Shared::TextDatabase::Localize(ConfirmationText(*own)), own->SettingsID().ToString(),
        [alive, target, own, stillWanted, onFinished = std::move(onFinished)](EPurchaseResult result)
        {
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
    if (ICaptain* old = unit.Captain())
        RemoveCaptain(unit, *old);
    unit.AssignCaptain(&captain);
    captain.Assign(unit.UnitIndex());
    RemoveFromAvailableList(captain);
    SaveCaptainData(captain);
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
    List* list = AvailableListOf(*this, captain.Assignment());
    if (list != nullptr && Find(*list, captain.SettingsID(), captain.ID()) == list->end())
        list->push_back(&captain);
}

void CaptainManager::RemoveFromAvailableList(Captain& captain)
{
    List* list = AvailableListOf(*this, captain.Assignment());
    if (list == nullptr)
        return;
    const auto found = std::find(list->begin(), list->end(), &captain);
    if (found != list->end())
        RemoveFromList(*list, found);
}

void CaptainManager::ReturnToBuyList(Captain& captain)
{
    if (List* offers = ToBuyList(captain))
        offers->push_back(&captain);
}

CaptainManager::List* CaptainManager::ToBuyList(const Captain& captain)
{
    switch (captain.Assignment())
    {
    case AssignmentType::Production:
        return &m_ProductionCaptainsToBuy;
    case AssignmentType::Stable:
        return &m_StableCaptainsToBuy;
    case AssignmentType::Dock:
        if (captain.ID() >= 0 && static_cast<size_t>(captain.ID()) < m_DockCaptainsToBuy.size())
            return &m_DockCaptainsToBuy[static_cast<size_t>(captain.ID())];
        return nullptr;
    case AssignmentType::All:
        break;
    }
    return nullptr;
}

std::vector<DataCaptain>* CaptainManager::Records(AssignmentType kind) const
{
    switch (kind)
    {
    case AssignmentType::Production:
        return &m_DataTown.Production.Captains;
    case AssignmentType::Stable:
        return &m_DataTown.Stable.Captains;
    case AssignmentType::Dock:
        return &m_DataTown.Port.DockCaptains;
    case AssignmentType::All:
        break;
    }
    return nullptr;
}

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
    return AvailableListOf(*this, KindOf(unit));
}

const std::vector<IPortCaptain*>* CaptainManager::CaptainsToBuy(const SimUnit& unit) const
{
    switch (KindOf(unit))
    {
    case AssignmentType::Production:
        return &m_ProductionCaptainsToBuy;
    case AssignmentType::Stable:
        return &m_StableCaptainsToBuy;
    case AssignmentType::Dock:
    {
        const int32_t index = unit.UnitIndex();
        if (index >= 0 && static_cast<size_t>(index) < m_DockCaptainsToBuy.size())
            return &m_DockCaptainsToBuy[static_cast<size_t>(index)];
        return nullptr;
    }
    case AssignmentType::All:
        break;
    }
    return nullptr;
}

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
    const bool big = captain.Slots() > 2;
    if (captain.Assignment() == AssignmentType::Dock)
        return big ? CONFIRM_DOCK_CAPTAIN_BIG : CONFIRM_DOCK_CAPTAIN;
    return big ? CONFIRM_UNIT_CAPTAIN_BIG : CONFIRM_UNIT_CAPTAIN;
}

} // namespace Ostrel::Game
