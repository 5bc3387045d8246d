#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Settings/ItemInstanceID.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// A ship waiting in the player's storage: the instance id (whose settings id is the ship kind), its
// name and its colours.
struct StorageShip
{
    ItemInstanceID IIID;
    int32_t NameID = 0;
    Shared::SettingsID HullID;
    Shared::SettingsID SailsID;

    const Shared::SettingsID& ShipID() const { return IIID.SettingsID(); }
};

// The player's ship storage as the ship catalogue uses it. The player data implements it over the
// saved storage and installs it (ShipBuilder::InstallStorage); ShipStorage is the plain in-memory
// implementation used until then and by tests.
class IShipStorage
{
public:
    virtual ~IShipStorage() = default;

    // Stores a ship under the instance id (settings, uid), replacing one stored under the same id.
    virtual void AddShip(uint32_t uid, const Shared::SettingsID& settings,
                         const Shared::SettingsID& hullVariant, const Shared::SettingsID& sailsVariant,
                         int32_t nameID) = 0;
    // Every stored ship, in storage order.
    virtual const std::vector<StorageShip>& OwnedShips() const = 0;
    // Removes the ship stored under that id; false when there is none.
    virtual bool RemoveShip(const ItemInstanceID& instanceID) = 0;
    // count = the number of stored ships of that kind (by id text), shipInstance = the first of
    // them; true when count > 0, else shipInstance is left empty and count 0.
    virtual bool TryGetShip(const Shared::SettingsID& shipID, StorageShip& shipInstance,
                            int32_t& count) const = 0;
};

class ShipStorage final : public IShipStorage
{
public:
    void AddShip(uint32_t uid, const Shared::SettingsID& settings, const Shared::SettingsID& hullVariant,
                 const Shared::SettingsID& sailsVariant, int32_t nameID) override;
    const std::vector<StorageShip>& OwnedShips() const override { return m_Ships; }
    bool RemoveShip(const ItemInstanceID& instanceID) override;
    bool TryGetShip(const Shared::SettingsID& shipID, StorageShip& shipInstance,
                    int32_t& count) const override;

private:
    std::vector<StorageShip> m_Ships;
};

} // namespace Ostrel::Game
