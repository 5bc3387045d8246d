/*
 * Gathers the race's view of the game on demand: the record and statistics come from the player's
 * components, the towns from the host and the tuning values from the global settings. Nothing is
 * cached here, so each call sees the current state. Absent settings mostly turn into defaults,
 * zero or an empty list, which spares callers their own checks.
 */
#include "Features/Race/RaceContext.h"

#include "Features/Race/RaceHost.h"
#include "Port/Town.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "Simulation/Units/SimDock.h"
#include "User/Components/UserData.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

namespace Ostrel::Game
{

// Returns a reference into the player's world data, so a write through it changes the stored
// record itself.
DataRace& RaceContext::Race() const
{
    return m_User->Get<UserWorld>()->Data().Race;
}

UserData* RaceContext::Data() const
{
    return m_User->Get<UserData>();
}

const GenericSettings::RaceSetup& RaceContext::Setup()
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const GenericSettings::RaceSetup defaults;
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Generic != nullptr ? settings->Generic->Race : defaults;
}

int32_t RaceContext::FreeRecharges()
{
    GameSettings* settings = GameSettings::Instance();
    const IAPSettings* vip = settings != nullptr ? settings->IAP->Get(IAPSettings::VIP_PASS) : nullptr;
    // The cast yields null both for a null entry and for one of another type, so either case ends
    // in zero free recharges.
    const auto* pass = dynamic_cast<const IAPSettings_VIP*>(vip);
    return pass != nullptr ? pass->FreeRaceRecharges : 0;
}

const std::vector<Town*>& RaceContext::Towns() const
{
    return m_Host->Towns();
}

// Keeps one entry per town in the order of Towns(), unavailable ones included, so an index here
// means the same town as in RaceTown.
std::vector<RaceTownInfo> RaceContext::TownInfos() const
{
    std::vector<RaceTownInfo> infos;
    for (const Town* town : Towns())
        infos.push_back(
            {town->IsAvailable(), town->SimPort() != nullptr ? town->SimPort()->GetNumberOfShips() : 0});
    return infos;
}

Town* RaceContext::RaceTown() const
{
    const int32_t index = Race().Town;
    // The negative check must precede the cast to size_t, which would turn -1 into a huge index.
    // With three towns, 0 to 2 are accepted.
    return index >= 0 && index < int32_t(Towns().size()) ? Towns()[size_t(index)] : nullptr;
}

std::vector<RaceShipRecord> RaceContext::Ships(const Town& town) const
{
    std::vector<RaceShipRecord> ships;
    GameSettings* settings = GameSettings::Instance();
    if (town.SimPort() == nullptr || settings == nullptr)
        return ships;
    const RaceRules rules = Rules();
    for (const auto& dock : town.SimPort()->Docks())
    {
        const DataShip& data = dock->ActiveShip().Data();
        // A dock that is neither active nor rebuilding gets no settings, so it is skipped by the
        // same test as a ship ID without settings.
        ShipSettings* kind = dock->IsActiveOrRebuilding() ? settings->Ships->Get(data.ID) : nullptr;
        if (kind == nullptr)
            continue;
        RaceShipRecord record;
        record.UID = data.UID;
        record.Ship.NameID = data.NameID;
        record.Ship.Settings = kind;
        record.Ship.Hull = settings->ColorVariants->GetOrDefault(data.HullID);
        record.Ship.Sails = settings->ColorVariants->GetOrDefault(data.SailsID);
        record.Ship.Price = kind->BuyCost;
        record.Ship.IsExclusive = kind->IsExclusive();
        // Looked up by the ship's UID, not its kind's ID, so two ships of one kind rest
        // separately.
        record.CooldownStart = rules.CooldownStart(data.UID);
        ships.push_back(std::move(record));
    }
    RaceRules::SortBySpeed(ships);
    return ships;
}

::Statistics* RaceContext::TownStatistics(const Shared::SettingsID& town) const
{
    DataTown* data = m_User->Get<UserWorld>()->Data().Find(town);
    return data != nullptr ? data->Statistics : nullptr;
}

int64_t RaceContext::RacesStarted() const
{
    const UserStatistics* statistics = m_User->Get<UserStatistics>();
    return statistics != nullptr ? statistics->Global().Races.Value() : 0;
}

} // namespace Ostrel::Game
