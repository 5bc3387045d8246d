/*
 * Stores unplaced ships and blueprint parts in two maps keyed by item instance id, and turns full
 * sets of parts into ships. Every way of adding a ship ends in the AddShip overload that takes a
 * key, which also marks the cached OwnedShips list as outdated. Load and RemoveShip do the same,
 * and the list is rebuilt only when it is next asked for. New instance numbers come from one saved
 * counter, shared by all item types.
 */
#include "User/Components/UserStorage.h"

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "User/Save/UserComponentIO.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Game
{

using Shared::SettingsID;

void UserStorage::Load(const Shared::IStorage& storage)
{
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    Shared::Json::Mapper::ApplyOnObject(*this, *json);
    // The document has replaced the ships behind the cached list.
    m_OwnedShipsValid = false;
    for (auto& [key, ship] : m_Ships)
    {
        // Instance ids are not part of the saved records, so they are restored from the map keys.
        ship.IIID = key;
        ShipBuilder::MarkNameAsUsed(ship.NameID);
    }
    for (auto& [key, blueprint] : m_Blueprints)
        blueprint.IIID = key;
}

void UserStorage::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, *this);
}

ItemInstanceID UserStorage::GetItemUniqueID(const SettingsID& settingsID)
{
    // Incrementing first makes 1 the first number given out, which leaves 0 free for the blueprint
    // keys.
    ++m_UIDCounter;
    return ItemInstanceID(settingsID, m_UIDCounter);
}

void UserStorage::AddShip(const SettingsID& ship, const SettingsID& hull, const SettingsID& sails,
                          int32_t nameID)
{
    AddShip(GetItemUniqueID(ship), hull, sails, nameID);
}

void UserStorage::AddShip(uint32_t uid, const SettingsID& ship, const SettingsID& hull,
                          const SettingsID& sails, int32_t nameID)
{
    // The counter is not touched, so the ship keeps the number it came with.
    AddShip(ItemInstanceID(ship, uid), hull, sails, nameID);
}

void UserStorage::AddShip(const ItemInstanceID& key, const SettingsID& hull, const SettingsID& sails,
                          int32_t nameID)
{
    m_Ships.InsertOrAssign(key, StorageShip{key, nameID, hull, sails});
    m_OwnedShipsValid = false;
}

void UserStorage::AddBlueprint(const SettingsID& ship, int32_t count)
{
    // Parts of one ship type are interchangeable, so they share a single entry under instance
    // number 0.
    const ItemInstanceID key(ship, 0);
    StorageBlueprint* existing = m_Blueprints.Find(key);
    // The work is done on a copy and written back at the end. AddShip changes only m_Ships, so the
    // pointer to the existing entry stays valid meanwhile.
    StorageBlueprint blueprint = existing != nullptr ? *existing : StorageBlueprint{key, 0};
    blueprint.Count =
        int32_t(std::clamp<int64_t>(int64_t(blueprint.Count) + count, std::numeric_limits<int32_t>::min(),
                                    std::numeric_limits<int32_t>::max()));
    const GameSettings* settings = GameSettings::Instance();
    const ShipSettings* shipSettings =
        settings != nullptr && settings->Ships ? settings->Ships->Get(ship) : nullptr;
    // A BlueprintCount of 0 must not reach the loop: subtracting 0 would never bring the count
    // down and the loop would not end.
    if (shipSettings != nullptr && shipSettings->BlueprintCount > 0)
    {
        // With 30 parts held, 90 added and 50 needed, the count of 120 builds two ships and leaves
        // 20. The colours are asked for again in each pass, so the ships can differ.
        while (blueprint.Count >= shipSettings->BlueprintCount)
        {
            AddShip(ship, shipSettings->GetVariantFor(ColorVariant::EType::Hull),
                    shipSettings->GetVariantFor(ColorVariant::EType::Sails), shipSettings->DefaultName);
            blueprint.Count -= shipSettings->BlueprintCount;
        }
    }
    // An existing entry is kept even when its count drops to 0, while a new one is made only if
    // parts are left over. A first delivery of exactly one full set therefore adds a ship and no
    // blueprint entry.
    if (existing != nullptr)
        *existing = blueprint;
    else if (blueprint.Count > 0)
        m_Blueprints.InsertOrAssign(key, blueprint);
}

bool UserStorage::TryGetShip(const SettingsID& shipID, StorageShip& shipInstance, int32_t& count) const
{
    // Both outputs are reset first, so a failed search leaves a default ship and a count of 0.
    count = 0;
    shipInstance = StorageShip();
    for (const auto& [key, ship] : m_Ships)
    {
        if (!(ship.ShipID() == shipID))
            continue;
        // Only the first match in storage order is copied; the loop runs on to count the rest. For
        // ships of types A, B, A, asking for A gives the first one and a count of 2.
        if (count == 0)
            shipInstance = ship;
        ++count;
    }
    return count > 0;
}

bool UserStorage::RemoveShip(const ItemInstanceID& instanceID)
{
    const bool removed = m_Ships.Remove(instanceID);
    // A failed removal changes nothing, so a valid list stays valid.
    m_OwnedShipsValid = m_OwnedShipsValid && !removed;
    return removed;
}

const std::vector<UserStorage::StorageShip>& UserStorage::OwnedShips() const
{
    // The returned reference leads to the cached copies. After a change they stay old until the
    // next call, which refills the vector and invalidates iterators and element pointers into it.
    if (!m_OwnedShipsValid)
    {
        m_OwnedShips.clear();
        for (const auto& [key, ship] : m_Ships)
            m_OwnedShips.push_back(ship);
        m_OwnedShipsValid = true;
    }
    return m_OwnedShips;
}

int32_t UserStorage::BlueprintCount(const SettingsID& ship) const
{
    const StorageBlueprint* blueprint = m_Blueprints.Find(ItemInstanceID(ship, 0));
    return blueprint != nullptr ? blueprint->Count : 0;
}

void UserStorage::StorageBlueprint::DescribeType(Shared::Json::TypeBuilder<StorageBlueprint>& t)
{
    // The instance id is left out because Load takes it from the entry's key.
    t.Name("Ostrel.Game.UserStorage+StorageBlueprint").Field("Count", &StorageBlueprint::Count);
}

void UserStorage::DescribeType(Shared::Json::TypeBuilder<UserStorage>& t)
{
    // The catalogue's stored-ship record has no description of its own; saved: name and colours.
    Shared::Json::TypeRegistry::Instance().Describe<StorageShip>(
        [](Shared::Json::TypeBuilder<StorageShip>& ship)
        {
            ship.Name("Ostrel.Game.UserStorage+StorageShip")
                .Field("NameID", &StorageShip::NameID)
                .Field("HullID", &StorageShip::HullID)
                .Field("SailsID", &StorageShip::SailsID);
        });
    // The counter is saved with the items so that numbers already in use are not given out again
    // after a load. The cached ship list is left out, as it can be rebuilt from m_Ships.
    t.Name("Ostrel.Game.UserStorage")
        .Field("m_UIDCounter", &UserStorage::m_UIDCounter)
        .Private()
        .SerializeField()
        .SerializedAs("UIDCounter")
        .Field("m_Ships", &UserStorage::m_Ships)
        .Private()
        .SerializeField()
        .SerializedAs("Ships")
        .Field("m_Blueprints", &UserStorage::m_Blueprints)
        .Private()
        .SerializeField()
        .SerializedAs("Blueprints");
}

} // namespace Ostrel::Game
