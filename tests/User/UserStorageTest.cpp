/*
 * Checks the store of ships and ship parts: how full sets of parts turn into ships, how ships get
 * their numbers and how both survive a save and load. A ship is found by its type together with a
 * number, and new numbers come from one counter that built, added and docked ships share. Parts
 * are kept per type and need the ship's settings to know how many make a set. Loading also marks
 * the ship names as used in ShipBuilder, which is state shared outside the storage.
 */
#include "User/Components/UserStorage.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Settings/ShipSettings.h"
#include "UserTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::UserStorage;
using Ostrel::Shared::MemoryStorage;
using Ostrel::Shared::SettingsID;

const SettingsID CUTTER("Ship.201_Small_Cutter");
const SettingsID BRIG("Ship.301_Medium_Brig");

class UserStorageTest : public UserTest::PlayerFixture
{
protected:
    // Gives access to the shared settings, so a test can fix the size of a set and not depend on
    // the game's own value.
    static ShipSettings& Ship(const SettingsID& id) { return *GameSettings::Instance()->Ships->Get(id); }

    UserStorage m_Storage;
};

TEST_F(UserStorageTest, FullSetsOfPartsBuildShipsAndTheRestStays)
{
    Ship(CUTTER).BlueprintCount = 3;
    // Takes number 1 without adding a ship, so the ships built next must start at 2.
    m_Storage.GetItemUniqueID(BRIG); // counter 1
    // Seven parts at 3 a set make two ships, numbers 2 and 3, and leave 1 part.
    m_Storage.AddBlueprint(CUTTER, 7);
    ASSERT_EQ(m_Storage.Ships().Count(), 2u);
    EXPECT_NE(m_Storage.Ships().Find(ItemInstanceID(CUTTER, 2)), nullptr);
    EXPECT_NE(m_Storage.Ships().Find(ItemInstanceID(CUTTER, 3)), nullptr);
    EXPECT_EQ(m_Storage.UIDCounter(), 3u);
    EXPECT_EQ(m_Storage.BlueprintCount(CUTTER), 1);
    const UserStorage::StorageShip& built = m_Storage.OwnedShips().front();
    EXPECT_EQ(built.NameID, Ship(CUTTER).DefaultName);
    EXPECT_EQ(built.ShipID(), CUTTER);
}

// Whether an entry exists depends on the path taken. Three parts at once are used up before one is
// made; 2 and then 1 create an entry first, and building the ship takes it down to 0.
TEST_F(UserStorageTest, AnExactSetTheFirstTimeLeavesNoBlueprintEntry)
{
    Ship(CUTTER).BlueprintCount = 3;
    m_Storage.AddBlueprint(CUTTER, 3);
    EXPECT_EQ(m_Storage.Ships().Count(), 1u);
    EXPECT_TRUE(m_Storage.Blueprints().Empty());

    // An entry that exists stays, even at 0 parts.
    m_Storage.AddBlueprint(CUTTER, 2);
    m_Storage.AddBlueprint(CUTTER, 1);
    EXPECT_EQ(m_Storage.Blueprints().Count(), 1u);
    EXPECT_EQ(m_Storage.BlueprintCount(CUTTER), 0);
}

// Without settings there is no set size, so the 50 parts can only be stored; they must neither be
// lost nor build anything.
TEST_F(UserStorageTest, PartsOfAnUnknownShipAreKept)
{
    const SettingsID unknown("Ship.999_Unknown");
    m_Storage.AddBlueprint(unknown, 50);
    EXPECT_EQ(m_Storage.BlueprintCount(unknown), 50);
    EXPECT_TRUE(m_Storage.Ships().Empty());
}

TEST_F(UserStorageTest, AShipGivenBackKeepsItsNumber)
{
    m_Storage.AddShip(CUTTER, SettingsID(), SettingsID(), 11);
    m_Storage.AddShip(BRIG, SettingsID(), SettingsID(), 12);
    // A number passed in is used as it is and the counter stays at 2, so a ship that returns does
    // not use up a new one.
    m_Storage.AddShip(7u, CUTTER, SettingsID("ColorVariant.X"), SettingsID(), 13);
    EXPECT_EQ(m_Storage.UIDCounter(), 2u);
    EXPECT_EQ(m_Storage.Ships().Count(), 3u);
    // The same type and number mean the same ship, so this replaces the entry, with the new hull,
    // and adds no second one.
    m_Storage.AddShip(7u, CUTTER, SettingsID("ColorVariant.Y"), SettingsID(), 13);
    EXPECT_EQ(m_Storage.Ships().Count(), 3u);
    EXPECT_EQ(m_Storage.Ships().Find(ItemInstanceID(CUTTER, 7))->HullID, SettingsID("ColorVariant.Y"));

    EXPECT_TRUE(m_Storage.RemoveShip(ItemInstanceID(BRIG, 2)));
    EXPECT_FALSE(m_Storage.RemoveShip(ItemInstanceID(BRIG, 2)));
    EXPECT_EQ(m_Storage.OwnedShips().size(), 2u);
}

TEST_F(UserStorageTest, ALoadedStorageFindsItsShipsByTypeAndMarksTheirNames)
{
    for (int32_t name : {80100002, 80100003, 80100004})
        m_Storage.AddShip(CUTTER, SettingsID("ColorVariant.H"), SettingsID("ColorVariant.S"), name);
    m_Storage.AddShip(BRIG, SettingsID(), SettingsID(), 80100005);
    m_Storage.AddBlueprint(BRIG, 2);
    MemoryStorage saved;
    m_Storage.Save(saved);
    // The exact text fixes the format of the document: ships are keyed by type and number, and an
    // id that was not set is written as null.
    EXPECT_EQ(
        saved.Read(UserStorage::FILE_NAME),
        R"({"UIDCounter":4,"Ships":{"Ship.201_Small_Cutter:1":{"NameID":80100002,"HullID":"ColorVariant.H",)"
        R"("SailsID":"ColorVariant.S"},"Ship.201_Small_Cutter:2":{"NameID":80100003,"HullID":"ColorVariant.H",)"
        R"("SailsID":"ColorVariant.S"},"Ship.201_Small_Cutter:3":{"NameID":80100004,"HullID":"ColorVariant.H",)"
        R"("SailsID":"ColorVariant.S"},"Ship.301_Medium_Brig:4":{"NameID":80100005,"HullID":null,)"
        R"("SailsID":null}},"Blueprints":{"Ship.301_Medium_Brig":{"Count":2}}})");

    // Forgets the names marked while the ships were added, so a name found in use below can only
    // have been marked by Load.
    Ostrel::Game::ShipBuilder::Reset();
    UserStorage loaded;
    loaded.Load(saved);
    UserStorage::StorageShip first;
    int32_t count = 0;
    // Gives the ship with the lowest number of that type, together with how many of the type are
    // stored.
    ASSERT_TRUE(loaded.TryGetShip(CUTTER, first, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(first.IIID, ItemInstanceID(CUTTER, 1));
    EXPECT_EQ(first.NameID, 80100002);
    // Parts have no number of their own, so they are looked up with index 0, and the loaded entry
    // must carry that same id.
    EXPECT_EQ(loaded.Blueprints().Find(ItemInstanceID(BRIG, 0))->IIID, ItemInstanceID(BRIG, 0));
    EXPECT_TRUE(Ostrel::Game::ShipBuilder::IsNameUsed(80100004));
    EXPECT_FALSE(loaded.TryGetShip(SettingsID("Ship.102_Tiny_Skiff"), first, count));
    // A failed search sets the count to 0 and does not leave the 3 from the search before.
    EXPECT_EQ(count, 0);

    MemoryStorage again;
    loaded.Save(again);
    EXPECT_EQ(again.Read(UserStorage::FILE_NAME), saved.Read(UserStorage::FILE_NAME));
}

TEST_F(UserStorageTest, StoredAndDockedShipsDrawTheirNumbersFromOneCounter)
{
    m_Storage.AddShip(CUTTER, SettingsID(), SettingsID(), 1);
    m_Storage.AddShip(CUTTER, SettingsID(), SettingsID(), 2);
    // A docked ship without a number gets one from the same counter (the load fix-up).
    const ItemInstanceID docked = m_Storage.GetItemUniqueID(BRIG);
    // With a set of one part, the single part below becomes a ship at once and takes number 4,
    // right after the docked ship's 3.
    Ship(CUTTER).BlueprintCount = 1;
    m_Storage.AddBlueprint(CUTTER, 1);
    EXPECT_EQ(docked.Index(), 3u);
    EXPECT_NE(m_Storage.Ships().Find(ItemInstanceID(CUTTER, 4)), nullptr);
}

} // namespace
