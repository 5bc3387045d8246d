#pragma once

#include "Features/Captains/Captain.h"
#include "Simulation/Services/ICaptainManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PortSettings;
class SimPort;
class SimUnit;

namespace Ostrel::Game
{

class DataTown;

// The captains of one town: for every unit the captains still to hire (one per enabled captain
// settings entry of its kind that its kind's level range reaches, cheapest unlock level first),
// the hired captains that are on no unit (one shared list for all docks), hiring through the spend
// flow, setting on a unit and taking off again, and a DataCaptain record of every captain whose
// state changed. A captain priced in gems stays owned when taken off; any other goes back on sale
// at the dock it was built for. The town's SimPort builds the manager and drives it; the captains
// are built once, at GameStart. Main thread only.
class CaptainManager final : public ICaptainManager
{
public:
    static constexpr size_t LIST_CAPACITY = 10;
    static constexpr size_t DOCK_AVAILABLE_CAPACITY = 50;
    // The gem confirmations of a hire: production and stable captains, dock captains, each with
    // more than two slots.
    static constexpr int32_t CONFIRM_UNIT_CAPTAIN = 20705015;
    static constexpr int32_t CONFIRM_UNIT_CAPTAIN_BIG = 20705016;
    static constexpr int32_t CONFIRM_DOCK_CAPTAIN = 20705010;
    static constexpr int32_t CONFIRM_DOCK_CAPTAIN_BIG = 20705011;

    // The settings and the record must outlive the manager.
    CaptainManager(PortSettings& portSettings, DataTown& data, int32_t townTier);
    ~CaptainManager() override;
    CaptainManager(const CaptainManager&) = delete;
    CaptainManager& operator=(const CaptainManager&) = delete;

    DataTown& Data() const { return m_DataTown; }

    // The offers of the production, the stable and every dock, then the saved records applied
    // (production, stable, docks); a record that matches no offer is logged and left in the save.
    void GameStart(SimPort& simPort) override;
    // false at once for a captain of no manager of this kind, a unit below its unlock level or a
    // captain already set on a unit. A hired captain goes on the unit at once; one still to hire is
    // bought first (the price through the spend flow, confirmed by text, the settings id the spend
    // target), and nothing changes unless the purchase succeeds while the captain is still to hire
    // and the unit still the town's.
    void AssignCaptain(SimUnit& unit, IPortCaptain& captain, OnFinished onFinished) override;
    // Only the unit's own captain: off the unit, then kept (a gem price) or back on sale, recorded.
    // No save is requested.
    void RemoveCaptain(SimUnit& unit, ICaptain& captain) override;
    const std::vector<IPortCaptain*>* AvailableCaptains(const SimUnit& unit) const override;
    const std::vector<IPortCaptain*>* CaptainsToBuy(const SimUnit& unit) const override;

private:
    using List = std::vector<IPortCaptain*>;

    static Captain* Own(ICaptain* captain) { return dynamic_cast<Captain*>(captain); }
    List CreateCaptainsToBuy(SimUnit* unit, int32_t assignmentIndex);
    // The hired free captains of a unit kind; nullptr for All.
    List* AvailableList(AssignmentType kind);
    int32_t MaxLevelOf(AssignmentType kind) const;
    void ApplySavedCaptains(SimPort& port);
    void LoadCaptain(const DataCaptain& loadedCaptain, SimUnit& simUnit, List& toBuy, List& available);
    // Hired, off its offers, on the unit.
    void Hired(SimUnit& unit, Captain& captain);
    void ChangeCaptain(SimUnit& unit, Captain& captain);
    void AddToAvailableList(Captain& captain);
    void RemoveFromAvailableList(Captain& captain);
    void ReturnToBuyList(Captain& captain);
    void SaveCaptainData(const Captain& captain);
    // The offers of a unit kind (of that dock for docks); nullptr for All or a dock beyond the
    // town's.
    template <typename Self>
    static auto* Offers(Self& self, AssignmentType kind, int32_t dock);
    // The offers of the unit the captain was built for.
    List* ToBuyList(const Captain& captain);
    std::vector<DataCaptain>* Records(AssignmentType kind) const;
    bool IsTownUnit(const SimUnit* unit) const;
    // The confirmation text of a purchase.
    static int32_t ConfirmationText(const Captain& captain);

    List m_ProductionCaptainsToBuy;
    List m_StableCaptainsToBuy;
    std::vector<List> m_DockCaptainsToBuy;
    List m_ProductionCaptainsAvailable;
    List m_StableCaptainsAvailable;
    List m_DockCaptainsAvailable;
    DataTown& m_DataTown;
    std::vector<const CaptainSettings*> m_ProductionSettings;
    std::vector<const CaptainSettings*> m_StableSettings;
    std::vector<const CaptainSettings*> m_DockSettings;
    PortSettings& m_PortSettings;
    int32_t m_TownTier;
    // Every captain built; the lists and the units point at them.
    std::vector<std::unique_ptr<Captain>> m_Captains;
    SimPort* m_Port = nullptr;
    // Held by purchase answers: expired once the manager is gone.
    std::shared_ptr<CaptainManager*> m_Alive = std::make_shared<CaptainManager*>(this);
};

} // namespace Ostrel::Game
