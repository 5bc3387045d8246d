// Item instance ids: text form, reading, and their JSON forms as values and dictionary keys.
#include "Simulation/Settings/ItemInstanceID.h"

#include "Shared/Json/Mapper.h"
#include "Simulation/JsonTypes.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace
{

using Ostrel::Shared::OrderedMap;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::Json::Mapper;
namespace Json = Ostrel::Shared::Json;

// One input for FromText with the settings id and index it must produce. A null SettingsText
// stands for an absent id, which is not the same as an id with empty text.
struct ReadCase
{
    const char* Text;
    const char* SettingsText; // nullptr: no settings id
    uint32_t Index;
};

// The last colon separates the index, so "a:b:7" gives "a:b" and 7, but a colon at the very start
// separates nothing and ":7" stays whole. An index that is missing, negative or unreadable becomes
// 0 without losing the settings id. Surrounding spaces and a single plus sign are accepted.
const ReadCase READ_CASES[] = {
    {"Ship.A:3", "Ship.A", 3},
    {"Ship.A", "Ship.A", 0},
    {"Ship.A:-4", "Ship.A", 0},
    {"Ship.A:x", "Ship.A", 0},
    {"Ship.A:", "Ship.A", 0},
    {"Ship.A: +5 ", "Ship.A", 5},
    {"a:b:7", "a:b", 7},
    {":7", ":7", 0},
    // The text is read as a signed 32-bit number: indexes above 2147483647 read as 0.
    {"Ship.A:2147483647", "Ship.A", 2147483647u},
    {"Ship.A:2147483648", "Ship.A", 0},
    {"Ship.A:4294967295", "Ship.A", 0},
    {"Ship.A:+-5", "Ship.A", 0},
    {"Ship.A:--5", "Ship.A", 0},
    {"Ship.A:-0", "Ship.A", 0},
    {"", nullptr, 0},
};

TEST(ItemInstanceIDTest, ReadsTextForms)
{
    for (const ReadCase& c : READ_CASES)
    {
        // Names the input in each failure message, since all cases share the same checks.
        SCOPED_TRACE(c.Text);
        const ItemInstanceID id = ItemInstanceID::FromText(c.Text);
        EXPECT_EQ(id.SettingsID().IsAbsent(), c.SettingsText == nullptr);
        if (c.SettingsText != nullptr)
        {
            EXPECT_EQ(id.SettingsID().ToString(), c.SettingsText);
        }
        EXPECT_EQ(id.Index(), c.Index);
    }
}

TEST(ItemInstanceIDTest, TextFormAndValidity)
{
    const ItemInstanceID ship(SettingsID("Ship.A"), 3);
    EXPECT_EQ(ship.ToText(), "Ship.A:3");
    EXPECT_TRUE(ship.IsValid());
    EXPECT_EQ(ItemInstanceID::FromText(*ship.ToText()), ship);

    // Index 0 means no instance: the id is not valid and ToText has nothing to give, yet KeyText
    // still yields the settings id, which lets such ids serve as dictionary keys.
    const ItemInstanceID blueprint(SettingsID("Ship.A"), 0);
    EXPECT_FALSE(blueprint.IsValid());
    EXPECT_EQ(blueprint.ToText(), std::nullopt);
    EXPECT_EQ(blueprint.KeyText(), "Ship.A");
    // Validity asks for a settings id that is present, not for one with text: an empty id with
    // index 1 passes, while None fails.
    EXPECT_TRUE(ItemInstanceID(SettingsID(""), 1).IsValid());
    EXPECT_FALSE(ItemInstanceID::None.IsValid());
    EXPECT_EQ(ItemInstanceID::None.ToText(), std::nullopt);

    // A text given as third argument is what ToText returns, in place of one composed from id and
    // index. It also makes the id unequal to ship, although settings id and index are the same.
    const ItemInstanceID cached(SettingsID("Ship.A"), 3, "anything");
    EXPECT_EQ(cached.ToText(), "anything");
    EXPECT_NE(cached, ship);
}

TEST(ItemInstanceIDTest, EqualityAndHash)
{
    const ItemInstanceID a(SettingsID("Ship.A"), 3);
    EXPECT_EQ(a, ItemInstanceID(SettingsID("Ship.A"), 3));
    EXPECT_NE(a, ItemInstanceID(SettingsID("Ship.A"), 4));
    EXPECT_NE(a, ItemInstanceID(SettingsID("Ship.B"), 3));
    EXPECT_NE(ItemInstanceID(SettingsID(""), 0), ItemInstanceID::None);
    // Two of the three entries are equal and must collapse into one, which works only if equal ids
    // also hash alike.
    const std::unordered_set<ItemInstanceID> set{a, ItemInstanceID(SettingsID("Ship.A"), 3),
                                                 ItemInstanceID::None};
    EXPECT_EQ(set.size(), 2u);
}

// Holds an id as a plain value and as a dictionary key, the two JSON forms under test. The order
// of the Field calls is the order of members in the expected JSON.
struct Storage
{
    ItemInstanceID Selected;
    OrderedMap<ItemInstanceID, int32_t> Ships;
    OrderedMap<ItemInstanceID, int32_t> Blueprints;

    static void DescribeType(Json::TypeBuilder<Storage>& t)
    {
        t.Name("Test.Storage").Field("Selected", &Storage::Selected).Field("Ships", &Storage::Ships);
        t.Field("Blueprints", &Storage::Blueprints);
    }
};

class ItemInstanceIDJsonTest : public TestSupport::GlobalsFixture
{
protected:
};

TEST_F(ItemInstanceIDJsonTest, ValuesAndKeysRoundTrip)
{
    Storage storage;
    storage.Selected = ItemInstanceID(SettingsID("Ship.A"), 3);
    storage.Ships.Add(ItemInstanceID(SettingsID("Ship.A"), 3), 1);
    storage.Ships.Add(ItemInstanceID(SettingsID("Ship.B"), 12), 2);
    // Blueprint parts are filed under index 0: their keys are the bare settings ids.
    storage.Blueprints.Add(ItemInstanceID(SettingsID("Ship.A"), 0), 5);
    const std::string json = Mapper::ToJson(storage);
    EXPECT_EQ(json,
              R"({"Selected":"Ship.A:3","Ships":{"Ship.A:3":1,"Ship.B:12":2},"Blueprints":{"Ship.A":5}})");
    const Storage read = Mapper::ToObject<Storage>(json);
    EXPECT_EQ(read.Selected, storage.Selected);
    EXPECT_EQ(read.Ships, storage.Ships);
    EXPECT_EQ(read.Blueprints, storage.Blueprints);
}

TEST_F(ItemInstanceIDJsonTest, IdsWithoutAnInstanceRoundTrip)
{
    Storage storage;
    EXPECT_EQ(Mapper::ToJson(storage), R"({"Selected":null,"Ships":{},"Blueprints":{}})");
    EXPECT_EQ(Mapper::ToObject<Storage>(R"({"Selected":null})").Selected, ItemInstanceID::None);
    // An id of index 0 keeps its settings id as a value too.
    storage.Selected = ItemInstanceID(SettingsID("Ship.A"), 0);
    const std::string json = Mapper::ToJson(storage);
    // ToText gives nothing for index 0, so the value is written as the bare settings id; writing
    // null here would lose "Ship.A" on the way back.
    EXPECT_EQ(json, R"({"Selected":"Ship.A","Ships":{},"Blueprints":{}})");
    EXPECT_EQ(Mapper::ToObject<Storage>(json).Selected, storage.Selected);
}

} // namespace
