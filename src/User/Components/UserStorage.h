#pragma once

#include "Shared/OrderedMap.h"
#include "Shared/SettingsID.h"
#include "Simulation/Settings/ItemInstanceID.h"
#include "Simulation/Settings/ShipStorage.h"
#include "User/Components/IUserComponent.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The player's owned items that are not placed in the world, stored as "User.Storage.json": whole
// ships waiting in the harbour store and blueprint parts collected toward new ships, plus the
// player-wide instance numbers that make each owned item unique (numbers start at 1). The ship
// catalogue reaches it as its ship storage (ShipBuilder::InstallStorage). Main thread only.
class UserStorage final : public IUserComponent, public IShipStorage
{
public:
    static constexpr std::string_view FILE_NAME = "User.Storage.json";

    // A stored ship: its instance id (set from its key, not saved), name and colours.
    using StorageShip = Ostrel::Game::StorageShip;

    // Blueprint parts of one ship type, keyed by the ship's settings id with instance number 0.
    class StorageBlueprint
    {
    public:
        // Not saved: set from the entry's key.
        ItemInstanceID IIID;
        int32_t Count = 0;

        static void DescribeType(Shared::Json::TypeBuilder<StorageBlueprint>& t);
    };

    using ShipMap = Shared::OrderedMap<ItemInstanceID, StorageShip>;
    using BlueprintMap = Shared::OrderedMap<ItemInstanceID, StorageBlueprint>;

    std::string_view FileName() const override { return FILE_NAME; }
    // Applies the document when it exists (a damaged one raises its error); every entry then takes
    // its key as instance id and every stored ship's name is marked as used. A missing document is
    // reported when a save was expected.
    void Load(const Shared::IStorage& storage) override;
    void Save(Shared::IStorage& storage) override;

    // The next instance number for an item of those settings.
    ItemInstanceID GetItemUniqueID(const Shared::SettingsID& settingsID);

    // A new ship under a new instance number.
    void AddShip(const Shared::SettingsID& ship, const Shared::SettingsID& hull,
                 const Shared::SettingsID& sails, int32_t nameID);
    // A ship under (ship, uid), without taking a new number (a ship back from a dock keeps its own).
    void AddShip(uint32_t uid, const Shared::SettingsID& ship, const Shared::SettingsID& hull,
                 const Shared::SettingsID& sails, int32_t nameID) override;
    // A ship under that key, replacing one stored under the same key.
    void AddShip(const ItemInstanceID& key, const Shared::SettingsID& hull, const Shared::SettingsID& sails,
                 int32_t nameID);
    // Adds parts toward the ship; every full set of the ship's BlueprintCount builds a stored ship
    // with random colours and the ship's default name. A ship without settings keeps all parts.
    void AddBlueprint(const Shared::SettingsID& ship, int32_t count);

    bool TryGetShip(const Shared::SettingsID& shipID, StorageShip& shipInstance,
                    int32_t& count) const override;
    bool RemoveShip(const ItemInstanceID& instanceID) override;
    // Every stored ship, in storage order.
    const std::vector<StorageShip>& OwnedShips() const override;

    // The parts held toward the ship (0 without an entry).
    int32_t BlueprintCount(const Shared::SettingsID& ship) const;
    uint32_t UIDCounter() const { return m_UIDCounter; }
    const ShipMap& Ships() const { return m_Ships; }
    const BlueprintMap& Blueprints() const { return m_Blueprints; }

    static void DescribeType(Shared::Json::TypeBuilder<UserStorage>& t);

private:
    uint32_t m_UIDCounter = 0;
    ShipMap m_Ships;
    BlueprintMap m_Blueprints;
    // OwnedShips, remade after a change.
    mutable std::vector<StorageShip> m_OwnedShips;
    mutable bool m_OwnedShipsValid = false;
};

} // namespace Ostrel::Game
