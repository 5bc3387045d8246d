/*
 * Keeps the ships in one vector in the order they were added and searches it linearly. AddShip and
 * RemoveShip match the whole instance id, TryGetShip only the kind, so ships of one kind can be
 * stored side by side under different uids.
 */
#include "Simulation/Settings/ShipStorage.h"

#include <algorithm>

namespace Ostrel::Game
{

void ShipStorage::AddShip(uint32_t uid, const Shared::SettingsID& settings,
                          const Shared::SettingsID& hullVariant, const Shared::SettingsID& sailsVariant,
                          int32_t nameID)
{
    StorageShip ship{ItemInstanceID(settings, uid), nameID, hullVariant, sailsVariant};
    const auto same = std::find_if(m_Ships.begin(), m_Ships.end(),
                                   [&ship](const StorageShip& stored) { return stored.IIID == ship.IIID; });
    // Overwriting in place keeps the ship's position, which decides the ship TryGetShip picks.
    if (same != m_Ships.end())
        *same = std::move(ship);
    else
        m_Ships.push_back(std::move(ship));
}

bool ShipStorage::RemoveShip(const ItemInstanceID& instanceID)
{
    return std::erase_if(m_Ships,
                         [&instanceID](const StorageShip& stored) { return stored.IIID == instanceID; }) > 0;
}

bool ShipStorage::TryGetShip(const Shared::SettingsID& shipID, StorageShip& shipInstance,
                             int32_t& count) const
{
    count = 0;
    // This reset comes before the search, so shipID must not refer into shipInstance.
    shipInstance = StorageShip();
    for (const StorageShip& stored : m_Ships)
    {
        if (stored.ShipID() != shipID)
            continue;
        if (count++ == 0)
            shipInstance = stored;
    }
    return count > 0;
}

} // namespace Ostrel::Game
