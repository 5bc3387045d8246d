// The game's JSON type registrations, and a save-shaped record of every member kind written and
// read back through them.
#include "Simulation/JsonTypes.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/FailureOf.h"
#include "Shared/Json/Mapper.h"
#include "Simulation/Numbers/LargeNumberExtensions.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ItemInstanceID.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace JsonTypesTest
{
namespace
{

using Ostrel::JsonCustomSerialization;
using Ostrel::Shared::HashString;
using Ostrel::Shared::OrderedMap;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::Json::Mapper;
namespace Json = Ostrel::Shared::Json;

using MapperTest::FailureOf;

// Abstract, so a reader cannot create one from the member's type alone and depends on the "$Type"
// name in the JSON to pick the derived class. The virtual destructor is needed because Town owns
// its rewards through pointers to this base.
class Reward
{
public:
    virtual ~Reward() = default;
    virtual bool IsCurrency() const = 0;
    LargeNumber Amount;

    static void DescribeType(Json::TypeBuilder<Reward>& t)
    {
        t.Name("Ostrel.Game.Reward").Field("Amount", &Reward::Amount);
    }
};

class CoinReward : public Reward
{
public:
    bool IsCurrency() const override { return true; }
    static void DescribeType(Json::TypeBuilder<CoinReward>& t)
    {
        t.Name("Ostrel.Game.CoinReward").Base<Reward>();
    }
};

class ChestReward : public Reward
{
public:
    bool IsCurrency() const override { return false; }
    SettingsID Chest;
    static void DescribeType(Json::TypeBuilder<ChestReward>& t)
    {
        // The class's own fields are written ahead of the inherited ones, although Base is called
        // first: the expected JSON has Chest before Amount.
        t.Name("Ostrel.Game.ChestReward").Base<Reward>().Field("Chest", &ChestReward::Chest);
    }
};

// Shaped like a save component.
struct Town
{
    SettingsID PortId;
    HashString Label;
    LargeNumber Money;
    Engine::Color Flag;
    Engine::Vector3 Camera;
    Engine::Rect Bounds;
    Engine::Vector2 Scroll;
    OrderedMap<SettingsID, LargeNumber> Produced;
    OrderedMap<ItemInstanceID, std::string> Ships;
    std::vector<std::unique_ptr<Reward>> Rewards;
    std::unique_ptr<Reward> Pending;

    // The order of these Field calls decides the order of members in the JSON, which the tests
    // compare as text, so moving one changes the expected strings.
    static void DescribeType(Json::TypeBuilder<Town>& t)
    {
        t.Name("Ostrel.Game.Town");
        t.Field("PortId", &Town::PortId).Field("Label", &Town::Label).Field("Money", &Town::Money);
        t.Field("Flag", &Town::Flag).Field("Camera", &Town::Camera).Field("Bounds", &Town::Bounds);
        t.Field("Scroll", &Town::Scroll).Field("Produced", &Town::Produced).Field("Ships", &Town::Ships);
        t.Field("Rewards", &Town::Rewards).Field("Pending", &Town::Pending);
    }
};

class JsonTypesTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // Town refers only to Reward, so nothing in its description leads to the derived classes.
        // Registering them here makes their "$Type" names known before any test reads one.
        Json::TypeRegistry::Instance().Register<CoinReward>();
        Json::TypeRegistry::Instance().Register<ChestReward>();
    }
};

TEST_F(JsonTypesTest, SaveShapedRecordRoundTrips)
{
    Town town;
    town.PortId = SettingsID("Port.01_Meadowbay");
    town.Label = HashString("Meadowbay");
    town.Money = LargeNumber(Ostrel::Decimal::Parse("12.5"), 3);
    town.Flag = {1.0f, 0.5f, 0.0f, 1.0f};
    town.Camera = {1.0f, 2.0f, 3.0f};
    town.Bounds = {0.0f, 1.0f, 10.0f, 20.0f};
    town.Scroll = {0.5f, -0.5f};
    town.Produced.Add(SettingsID("Cargo.Wheat"), LargeNumber(250));
    town.Ships.Add(ItemInstanceID(SettingsID("Ship.A"), 3), "Marigold");
    town.Rewards.push_back(std::make_unique<CoinReward>());
    town.Rewards.back()->Amount = LargeNumber(100);
    // Kept as a ChestReward until Chest is set, because that member cannot be reached through a
    // Reward pointer. Its Amount stays at the default and appears in the JSON as mantissa 0,
    // exponent 0.
    auto chest = std::make_unique<ChestReward>();
    chest->Chest = SettingsID("Chest.Free");
    town.Pending = std::move(chest);

    const std::string json = Mapper::ToJson(town);
    EXPECT_EQ(
        json,
        R"({"PortId":"Port.01_Meadowbay","Label":"Meadowbay","Money":"mantissa: 12.5, exponent: 3",)"
        R"("Flag":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"Camera":{"x":1.0,"y":2.0,"z":3.0},)"
        R"("Bounds":{"x":0.0,"y":1.0,"width":10.0,"height":20.0},"Scroll":{"x":0.5,"y":-0.5},)"
        R"("Produced":{"Cargo.Wheat":"mantissa: 250, exponent: 0"},"Ships":{"Ship.A:3":"Marigold"},)"
        R"("Rewards":[{"$Type":"Ostrel.Game.CoinReward","Amount":"mantissa: 100, exponent: 0"}],)"
        R"("Pending":{"$Type":"Ostrel.Game.ChestReward","Chest":"Chest.Free","Amount":"mantissa: 0, exponent: 0"}})");
    const Town read = Mapper::ToObject<Town>(json);
    // Writing the read record again covers the members that are not compared one by one below,
    // such as Camera, Scroll and Rewards.
    EXPECT_EQ(Mapper::ToJson(read), json);
    EXPECT_EQ(read.PortId, town.PortId);
    EXPECT_EQ(read.Label, town.Label);
    EXPECT_EQ(read.Money, town.Money);
    EXPECT_EQ(read.Flag, town.Flag);
    EXPECT_EQ(read.Bounds, town.Bounds);
    EXPECT_EQ(read.Produced, town.Produced);
    EXPECT_EQ(read.Ships, town.Ships);
    // An assertion rather than an expectation: the static_cast on the next line is valid only if
    // the reader really made a ChestReward.
    ASSERT_NE(dynamic_cast<const ChestReward*>(read.Pending.get()), nullptr);
    EXPECT_EQ(static_cast<const ChestReward&>(*read.Pending).Chest, SettingsID("Chest.Free"));
}

TEST_F(JsonTypesTest, DefaultRecordRoundTrips)
{
    // An absent id and a HashString without text are written as null and read back as such.
    const std::string json = Mapper::ToJson(Town());
    // The 36 characters end right after the colon of Money, so the check covers the two nulls and
    // no default of a later member. Renaming one of these members changes the length as well.
    EXPECT_EQ(json.substr(0, 36), R"({"PortId":null,"Label":null,"Money":)");
    const Town read = Mapper::ToObject<Town>(json);
    EXPECT_TRUE(read.PortId.IsAbsent());
    EXPECT_FALSE(read.Label.HasText());
    EXPECT_EQ(Mapper::ToJson(read), json);
}

TEST_F(JsonTypesTest, SettingsIdAsValueAndKey)
{
    OrderedMap<SettingsID, SettingsID> map;
    map.Add(SettingsID("Chest.Free"), SettingsID("Chest.Free"));
    // An empty id is a real key and value here, written as empty text; only an absent id becomes
    // null. It must come back as empty, not absent.
    map.Add(SettingsID(""), SettingsID(""));
    const std::string json = Mapper::ToJson(map);
    EXPECT_EQ(json, R"({"Chest.Free":"Chest.Free","":""})");
    const auto read = Mapper::ToObject<OrderedMap<SettingsID, SettingsID>>(json);
    EXPECT_EQ(read, map);
    // Ids built from JSON must hash like ids built in code, or lookups in hashed containers would
    // miss them.
    EXPECT_EQ(read.At(SettingsID("Chest.Free")).GetHashCode(), SettingsID("Chest.Free").GetHashCode());
    EXPECT_TRUE(read.At(SettingsID("")).IsEmpty());
}

TEST_F(JsonTypesTest, LargeNumberFromTextAndPlainNumbers)
{
    struct Wallet
    {
        LargeNumber Coins;
        static void DescribeType(Json::TypeBuilder<Wallet>& t) { t.Field("Coins", &Wallet::Coins); }
    };
    const LargeNumber big(Ostrel::Decimal::Parse("1.234"), 7);
    // ToJson returns the text without quotes, so they are added around it here to make a JSON
    // string.
    EXPECT_EQ(Mapper::ToObject<Wallet>(R"({"Coins":")" + LargeNumberExtensions::ToJson(big) + R"("})").Coins,
              big);
    EXPECT_EQ(Mapper::ToObject<Wallet>(R"({"Coins":5})").Coins, LargeNumber(5));
    EXPECT_EQ(Mapper::ToObject<Wallet>(R"({"Coins":2.5})").Coins, LargeNumber(2.5));
    // 5000000000 is above 2147483647 and is therefore read as a 64-bit integer, for which there is
    // no conversion to LargeNumber, while the 5 above fits 32 bits and converts.
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<Wallet>(R"({"Coins":5000000000})"); }),
              "Can't assign System.Int64 to LargeNumber!");
    EXPECT_EQ(FailureOf([] { Mapper::ToObject<Wallet>(R"({"Coins":null})"); }),
              "Can't assign null to LargeNumber");
}

TEST_F(JsonTypesTest, SecondRegisterRegistersNothing)
{
    // Starts from no conversions and a cleared registration state, so that the first
    // RegisterJsonTypes takes effect. The HashString importer is then swapped for one that gives a
    // fixed text. If either later call registered again, it would put the game's importer back and
    // "x" would be read instead of "replaced".
    Mapper::ResetCustomConversions();
    JsonCustomSerialization::Reset();
    Ostrel::RegisterJsonTypes();
    Mapper::RegisterCustomImporter<std::string_view, HashString>([](std::string_view)
                                                                 { return HashString("replaced"); });
    JsonCustomSerialization::Register();
    Ostrel::RegisterJsonTypes();
    EXPECT_EQ(Mapper::ToObject<Town>(R"({"Label":"x"})").Label.String(), "replaced");
    // Back to the game's registrations.
    Mapper::ResetCustomConversions();
    // The conversions are shared by all tests of the process, so the replaced importer must not
    // stay behind. Without this reset the following registration would do nothing.
    JsonCustomSerialization::Reset();
    Ostrel::RegisterJsonTypes();
    EXPECT_EQ(Mapper::ToObject<Town>(R"({"Label":"x"})").Label.String(), "x");
}

// The engine's vectors of whole numbers have no JSON form: writing one ends the whole call.
TEST_F(JsonTypesTest, IntegerVectorsAreNotSupported)
{
    struct Grid
    {
        Engine::Vector2Int Cell;
        Engine::Vector3Int Block;
        static void DescribeType(Json::TypeBuilder<Grid>& t)
        {
            t.Field("Cell", &Grid::Cell).Field("Block", &Grid::Block);
        }
    };
    // Grid fails at Cell, its first field, and never gets to Block, so Vector3Int needs a record
    // of its own. Here the failure also comes from inside an array.
    struct Blocks
    {
        std::vector<Engine::Vector3Int> All{{1, 2, 3}};
        static void DescribeType(Json::TypeBuilder<Blocks>& t) { t.Field("All", &Blocks::All); }
    };
    // Runs a write and returns the message of its NotSupportedException. Other exception types are
    // not caught here and fail the test.
    const auto notSupported = [](auto write) -> std::string
    {
        try
        {
            write();
        }
        catch (const Ostrel::Shared::NotSupportedException& e)
        {
            return e.what();
        }
        return "";
    };
    EXPECT_EQ(notSupported([] { Mapper::ToJson(Grid()); }), "Vector2Int is not supported for settings");
    EXPECT_EQ(notSupported([] { Mapper::ToJson(Blocks()); }), "Vector3Int is not supported for settings");
    // Both writes above broke off with an object still open, so a complete record afterwards shows
    // that no half-written state was kept. The 10 characters cover the opening brace and the first
    // member's name with its colon.
    EXPECT_EQ(Mapper::ToJson(Town()).substr(0, 10), R"({"PortId":)") << "the writer is free again";
}

// The registrations are the start-up's: loading the settings makes none of them.
class JsonTypesStartupTest : public SettingsTest::SettingsFixture
{
};

TEST_F(JsonTypesStartupTest, LoadingTheSettingsRegistersNoConversion)
{
    Mapper::ResetCustomConversions();
    JsonCustomSerialization::Reset();
    // The exporter is looked up by the type's registry entry, and the same entry serves for all
    // three lookups below.
    const auto& largeNumber = Json::TypeRegistry::Instance().Get<LargeNumber>();
    // Without this starting point, a conversion left by an earlier test could be mistaken for one
    // made by the loading.
    ASSERT_EQ(Mapper::GetCustomExporter(largeNumber), nullptr);

    // Reset comes before Instance so that the settings are loaded within this test, not taken from
    // an earlier load.
    Ostrel::Game::GameSettings::Reset();
    ASSERT_NE(Ostrel::Game::GameSettings::Instance(), nullptr);
    EXPECT_EQ(Mapper::GetCustomExporter(largeNumber), nullptr);

    // Proves that the null results above came from a missing registration and not from a lookup
    // that finds nothing, and leaves the conversions in place for later tests.
    Ostrel::RegisterJsonTypes();
    EXPECT_NE(Mapper::GetCustomExporter(largeNumber), nullptr);
}

} // namespace
} // namespace JsonTypesTest
