/*
 * Builds a small catalogue of colours, ships, boosters and names, writes it as settings files, and
 * checks what ShipBuilder makes of it: colour pools, ship variants, names, stored ships and pooled
 * models. The fixture writes the files first; the settings and the builder read them when a test
 * first asks for their instances, so a test that needs different settings must write them before
 * that. Later steps of a test often build on state left by earlier ones, such as names marked as
 * used, ships in storage or models given back. The last tests cover a ship's bonus sums, the
 * variant wrapper and the blueprint generator.
 */
#include "Simulation/Settings/ShipBuilder.h"
#include "Shared/Exceptions.h"
#include "Simulation/Settings/BlueprintGenerator.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "Simulation/Settings/ShipVariantWrapper.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::Currency;
using Ostrel::Game::GameSettings;
using Ostrel::Game::ShipBuilder;
using Ostrel::Game::StorageShip;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::TextDatabase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using ShipVariant = ShipBuilder::ShipVariant;
using EType = ColorVariant::EType;
using ECategory = ShipSettings::ECategory;
using ESubCategory = ShipSettings::ESubCategory;

// The flags decide the pool. Both has no Type and joins the standard pools of hull and sails
// alike. There is no exclusive sails colour and no hull painting, so two pools stay empty, and
// several tests below need them empty. Off is disabled and must turn up nowhere.
constexpr const char* COLORS = R"(
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.H1", "Type": "Hull"},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.H2", "Type": "Hull"},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.S1", "Type": "Sails"},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.Both"},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.HExc", "Type": "Hull", "Exclusive": true},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.SPaint", "Type": "Sails", "Painting": true, "Exclusive": true},
    {"$Type": "ColorVariant", "m_Name": "ColorVariant.Off", "Type": "Hull", "m_Disabled": true})";

// Tiny_A is the only kind with colours, boosters and a model of its own. The kinds without colour
// lists exercise the fall back to the global pools. Tiny_C is in two subcategories at once. The
// two kinds that cost Hard currency act as the exclusive ones, and Booster.Missing names a booster
// that BOOSTERS does not define.
constexpr const char* SHIPS = R"(
    {"$Type": "ShipSettings", "m_Name": "Ship.Tiny_A", "ShipCategory": "Tiny", "ShipSubcategory": "Group1",
     "BuyCost": {"m_Currency": "Soft", "m_Amount": 100}, "DefaultName": 10020001,
     "HullVariants": ["ColorVariant.H1"], "HullRepaintVariants": ["ColorVariant.H2"],
     "ShipBoosters": ["Booster.Income", "Booster.Fame", "Booster.Missing"], "ShipSpeedBooster": "Booster.Income2",
     "ShipVisual": "Assets/Art/Resources/Ships/Tiny_A.prefab"},
    {"$Type": "ShipSettings", "m_Name": "Ship.Tiny_B", "ShipCategory": "Tiny", "ShipSubcategory": "Group2",
     "BuyCost": {"m_Currency": "Soft", "m_Amount": 50}, "DefaultName": 10020002, "SortingPriority": 1},
    {"$Type": "ShipSettings", "m_Name": "Ship.Tiny_C", "ShipCategory": "Tiny", "ShipSubcategory": "Group1, Group2",
     "BuyCost": {"m_Currency": "Soft", "m_Amount": 10}, "DefaultName": 10020003},
    {"$Type": "ShipSettings", "m_Name": "Ship.010_Exc_001_HMS_Victoria", "ShipCategory": "Legendary",
     "ShipSubcategory": "All", "BuyCost": {"m_Currency": "Hard", "m_Amount": 100}, "DefaultName": 10020110,
     "UseNumberedName": true, "NameRangeBase": 80100000, "NameRangeMax": 80100005},
    {"$Type": "ShipSettings", "m_Name": "Ship.Exc_Plain", "ShipCategory": "Small", "ShipSubcategory": "All",
     "BuyCost": {"m_Currency": "Hard", "m_Amount": 50}, "DefaultName": 10020111},
    {"$Type": "ShipSettings", "m_Name": "Ship.Small_Off", "ShipCategory": "Small", "ShipSubcategory": "All",
     "m_Disabled": true})";

// Two boosters share the type MoneyIncome so that a sum can be told from a single value.
constexpr const char* BOOSTERS = R"(
    {"$Type": "BoosterSettings", "m_Name": "Booster.Income", "Type": "MoneyIncome", "Value": 0.25},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Income2", "Type": "MoneyIncome", "Value": 0.5},
    {"$Type": "BoosterSettings", "m_Name": "Booster.Fame", "Type": "Fame", "Value": 3})";

// One text per line, id first. The 100200xx and 100201xx ids are the kinds' own names, 10010001 to
// 10010003 the ordinary pool, 10010400 and 10010401 the exclusive pool. The pools are sparse on
// purpose of the checks: ids inside a range but without a text here must not be handed out. No
// 801xxxxx id is listed, because those texts are built from a base name and a numeral.
constexpr const char* NAMES = "10020001 Little Gull\n10020002 Pebble\n10020003 Sprat\n10020110 HMS Victoria\n"
                              "10020111 Sea Queen\n10010001 Alba\n10010002 Brava\n10010003 Corra\n"
                              "10010400 Regalia\n10010401 Sovereign\n";

// Gives each test the catalogue above. Adding a colour, ship or name to it changes pool sizes and
// list orders that the tests compare exactly.
class ShipBuilderTest : public SettingsTest::SettingsFixture
{
protected:
    // The base SetUp has to run before the files are written. The settings are not requested here,
    // which leaves a test free to replace a file first.
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // A fixed seed makes the draws from the pools repeat from run to run.
        Engine::Random::InitState(11);
        Write("Settings/Settings_Generic", "{}");
        WriteCollection("Settings/Settings_ColorVariant", COLORS);
        WriteCollection("Settings/Settings_Ship", SHIPS);
        WriteCollection("Settings/Settings_Booster", BOOSTERS);
        WriteText("Texts/ShipNames.eng.txt", NAMES);
    }

    static void WriteText(const std::string& relativePath, const std::string& text)
    {
        const std::filesystem::path file = Engine::Resources::DataDir() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read by the next one.
        std::ofstream(file) << text;
    }

    // For ids that SHIPS defines. The result refers to the loaded settings object itself, so its
    // address can be compared with the Settings pointer of variants and models.
    static ShipSettings& Ship(const char* id)
    {
        ShipSettings* ship = GameSettings::Instance()->Ships->Get(SettingsID(id));
        EXPECT_NE(ship, nullptr) << id;
        return *ship;
    }

    // Every id one cycle of the pool gives.
    static std::set<std::string> Drain(Ostrel::Randomizer<SettingsID>& pool)
    {
        // A set drops repeats. If a pool of three gave the same id twice within its cycle, the set
        // would hold two ids and the comparison with the expected three would fail.
        std::set<std::string> ids;
        for (int32_t i = 0; i < pool.Count(); ++i)
            ids.insert(pool.RandomOrDefault().ToString());
        return ids;
    }

    // A missing colour becomes an empty string, so a test can compare names without checking the
    // pointer first.
    static std::string ColorName(const ColorVariant* color)
    {
        return color != nullptr ? color->ID.ToString() : "";
    }
};

// Covers the subtractive pairs and both ends of the range. 1999 is taken apart as 1000, 900, 90
// and 9, giving M, CM, XC and IX. Zero has no symbols and gives an empty text, which the numbered
// names rely on further down.
TEST(ShipBuilderRomanTest, ToRomanWritesTheLargestSymbolsFirst)
{
    const struct
    {
        uint32_t Number;
        const char* Roman;
    } cases[] = {{0, ""},         {1, "I"},          {4, "IV"},        {9, "IX"},
                 {14, "XIV"},     {40, "XL"},        {90, "XC"},       {400, "CD"},
                 {999, "CMXCIX"}, {1999, "MCMXCIX"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShipBuilder::ToRoman(c.Number), c.Roman) << c.Number;
}

// 3999 is the last number that can be written. The values here are the first two above it and the
// largest uint32_t.
TEST(ShipBuilderRomanTest, ToRomanRefusesFourThousandAndAbove)
{
    for (const uint32_t number : {4000u, 4001u, 4294967295u})
    {
        try
        {
            ShipBuilder::ToRoman(number);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << number;
        }
        catch (const Ostrel::Shared::ArgumentOutOfRangeException& error)
        {
            EXPECT_STREQ(error.what(), "insert value betwheen 0 and 3999");
        }
    }
}

// Each pool is compared as a whole, so a colour in the wrong pool fails the test just as a lost
// one does. ColorVariant.Off is missing from every expected set because it is disabled.
TEST_F(ShipBuilderTest, ColorVariantsFillThePoolsByTheirFlags)
{
    ShipBuilder& builder = ShipBuilder::Instance();
    EXPECT_EQ(Drain(builder.HullVariants.Standard),
              (std::set<std::string>{"ColorVariant.H1", "ColorVariant.H2", "ColorVariant.Both"}));
    EXPECT_EQ(Drain(builder.HullVariants.Exclusive), (std::set<std::string>{"ColorVariant.HExc"}));
    // No hull colour in COLORS has the Painting flag.
    EXPECT_EQ(builder.HullVariants.Repaint.Count(), 0);
    EXPECT_EQ(Drain(builder.SailsVariants.Standard),
              (std::set<std::string>{"ColorVariant.S1", "ColorVariant.Both"}));
    EXPECT_EQ(builder.SailsVariants.Exclusive.Count(), 0);
    // Painting wins over Exclusive.
    EXPECT_EQ(Drain(builder.SailsVariants.Repaint), (std::set<std::string>{"ColorVariant.SPaint"}));
}

// A part comes from the kind's own list when it has one, otherwise from the standard or exclusive
// global pool, depending on the kind.
TEST_F(ShipBuilderTest, VariantPartsComeFromTheKindOrTheGlobalPools)
{
    ShipBuilder::Instance();
    // Tiny_A has its own hull colour; its sails come from the standard pool.
    for (int32_t i = 0; i < 6; ++i)
    {
        // The sails are drawn at random from a pool of two, so six rounds go through it several
        // times, while the hull must stay the same in each.
        const ShipVariant variant = ShipBuilder::GetShipVariant(&Ship("Ship.Tiny_A"));
        EXPECT_EQ(ColorName(variant.Hull), "ColorVariant.H1");
        EXPECT_THAT(ColorName(variant.Sails), testing::AnyOf("ColorVariant.S1", "ColorVariant.Both"));
    }
    // An exclusive kind without colours takes the exclusive pools; an empty pool gives none.
    const ShipVariant exclusive = ShipBuilder::GetShipVariant(&Ship("Ship.Exc_Plain"));
    EXPECT_EQ(ColorName(exclusive.Hull), "ColorVariant.HExc");
    // The only exclusive sails colour is also a painting and went to the repaint pool, which
    // leaves the exclusive sails pool empty.
    EXPECT_EQ(exclusive.Sails, nullptr);
    EXPECT_TRUE(exclusive.IsExclusive);
    EXPECT_EQ(exclusive.Price, Currency::Hard(LargeNumber(50)));
    // An invalid instance id marks a variant that is offered and not yet owned. MarkAsUsed and the
    // ship choice both tell the two apart by it.
    EXPECT_FALSE(exclusive.InstanceID.IsValid());
    // A null kind gives an absent id, and so does the type value 3 on the next line; neither
    // throws.
    EXPECT_TRUE(ShipBuilder::GetShipVariantIDPart(nullptr, EType::Hull).IsAbsent());
    EXPECT_TRUE(ShipBuilder::Instance().GetVariantFor(static_cast<EType>(3), false).IsAbsent());
}

// Repainting looks in the kind's repaint list first, then in the global repaint pool, and
// otherwise leaves the colour alone.
TEST_F(ShipBuilderTest, RepaintUsesTheKindsPoolThenTheGlobalOne)
{
    ShipBuilder::Instance();
    ShipVariant variant = ShipBuilder::GetShipVariant(&Ship("Ship.Tiny_A"));
    variant.RepaintHull();
    // H2 can only come from Tiny_A's own HullRepaintVariants, since the global hull repaint pool
    // is empty. The sails go the other way: Tiny_A lists no repaint sails, so SPaint comes from
    // the global pool.
    EXPECT_EQ(ColorName(variant.Hull), "ColorVariant.H2");
    variant.RepaintSails();
    EXPECT_EQ(ColorName(variant.Sails), "ColorVariant.SPaint");
    // No repaint colour at all: the current colour stays.
    ShipSettings& plain = Ship("Ship.Tiny_B");
    ShipVariant other = ShipBuilder::GetShipVariant(&plain);
    // Kept to compare by pointer: the variant must hold the very same colour object after the
    // repaint.
    const ColorVariant* hull = other.Hull;
    other.RepaintHull();
    EXPECT_EQ(other.Hull, hull);
    // With nothing to draw from, the current colour's id is all that is left, and this one names
    // no loaded colour, so the result is null.
    EXPECT_EQ(ShipBuilder::GetVariantForRepaint(plain, EType::Hull, SettingsID("ColorVariant.Nowhere")),
              nullptr);
}

// Hull and sails are judged separately. An id is default when the kind lists it for that part; for
// a part without a list, only an unset id is default.
TEST_F(ShipBuilderTest, DefaultColorsFollowTheKindsOwnLists)
{
    ShipSettings& ship = Ship("Ship.Tiny_A"); // own hull H1, no own sails
    // H2 is a repaint colour of Tiny_A and not one of its HullVariants, so it counts as custom. An
    // unset hull is not default either, because the kind has a hull list. S1 fails because the
    // kind has no sails list.
    const struct
    {
        SettingsID Hull;
        SettingsID Sails;
        bool Default;
    } cases[] = {
        {SettingsID("ColorVariant.H1"), SettingsID(), true},
        {SettingsID("ColorVariant.H1"), SettingsID(""), true},
        {SettingsID("ColorVariant.H2"), SettingsID(), false},
        {SettingsID(), SettingsID(), false},
        {SettingsID("ColorVariant.H1"), SettingsID("ColorVariant.S1"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShipVariant::IsDefault(ship, c.Hull, c.Sails), c.Default)
            << c.Hull.ToString() << " / " << c.Sails.ToString();

    // A hull id listed only among the kind's sails is not default for the hull.
    ShipSettings sailsOnly;
    // A local object that is never registered is enough here, since IsDefault works from the lists
    // of the settings it is given.
    sailsOnly.SailsVariants = {SettingsID("ColorVariant.S1")};
    EXPECT_TRUE(ShipVariant::IsDefault(sailsOnly, SettingsID(), SettingsID("ColorVariant.S1")));
    EXPECT_FALSE(
        ShipVariant::IsDefault(sailsOnly, SettingsID("ColorVariant.S1"), SettingsID("ColorVariant.S1")));

    // Sails drawn from the global pool are custom for a kind without sails of its own.
    ShipVariant variant = ShipBuilder::GetShipVariant(&ship);
    // The hull is H1, the kind's own, so the sails alone make this variant custom. Clearing them
    // makes it default, and repainting the hull to H2 makes it custom again.
    EXPECT_TRUE(variant.HasCustomColors());
    variant.Sails = nullptr;
    EXPECT_FALSE(variant.HasCustomColors());
    variant.RepaintHull();
    EXPECT_TRUE(variant.HasCustomColors());
}

// The first ship of a numbered kind bears the plain name; the next ones get base + 2, base + 3 and
// so on, so the second ship reads as II. Base + 1 is never given out.
TEST_F(ShipBuilderTest, DefaultNameFirstThenNumberedNamesGoUpFromTwo)
{
    const ShipSettings& victoria = Ship("Ship.010_Exc_001_HMS_Victoria");
    EXPECT_EQ(ShipBuilder::GetNameForShip(victoria), 10020110);
    // GetNameForShip only proposes a name. Until it is marked as used, the next call may propose
    // it again.
    ShipBuilder::MarkNameAsUsed(10020110);
    // NameRangeBase is 80100000 and NameRangeMax 80100005. The maximum is exclusive, so 80100004
    // is the last name.
    const int32_t expected[] = {80100002, 80100003, 80100004};
    for (const int32_t name : expected)
    {
        EXPECT_EQ(ShipBuilder::GetNameForShip(victoria), name);
        ShipBuilder::MarkNameAsUsed(name);
    }
    // The range ends below NameRangeMax: with all used, the own name comes back.
    EXPECT_EQ(ShipBuilder::GetNameForShip(victoria), 10020110);
}

// Names for kinds without numbering come from the ordinary or the exclusive pool, and names in use
// are skipped.
TEST_F(ShipBuilderTest, OrdinaryAndExclusiveNamesComeFromTheirPools)
{
    // Zero means no name. It counts as used, so it can never pass for a free one.
    EXPECT_TRUE(ShipBuilder::IsNameUsed(0));
    // Both kinds' own names are taken first, so the answers below have to come from the pools.
    ShipBuilder::MarkNameAsUsed(10020002);
    ShipBuilder::MarkNameAsUsed(10020111);
    ShipBuilder::MarkNameAsUsed(10010002); // taken by a stored ship
    std::set<int32_t> basic;
    std::set<int32_t> exclusive;
    // Nothing is marked inside the loop, so both free names of each pool stay available, and four
    // draws are enough to see the two of them.
    for (int32_t i = 0; i < 4; ++i)
    {
        basic.insert(ShipBuilder::GetNameForShip(Ship("Ship.Tiny_B")));
        exclusive.insert(ShipBuilder::GetNameForShip(Ship("Ship.Exc_Plain")));
    }
    // Only the texts that exist join the pools (the default range reaches 10010099).
    EXPECT_EQ(basic, (std::set<int32_t>{10010001, 10010003}));
    // Neither set holds a name of the other pool, and 10010002 is left out because it was marked
    // above.
    EXPECT_EQ(exclusive, (std::set<int32_t>{10010400, 10010401}));
    // With every pool name used, the kind falls back to its own name.
    for (const int32_t name : {10010001, 10010003})
        ShipBuilder::MarkNameAsUsed(name);
    // False asks for the ordinary pool. Zero is the answer when it has no free name, and
    // GetNameForShip on the next line then returns the kind's own name although that is already
    // used.
    EXPECT_EQ(ShipBuilder::GenerateName(false), 0);
    EXPECT_EQ(ShipBuilder::GetNameForShip(Ship("Ship.Tiny_B")), 10020002);
}

// The id holds everything: its block of 10000 selects the ship, and its remainder by 1000 gives
// the numeral.
TEST_F(ShipBuilderTest, NumberedNamesReadAsBaseNameAndNumeral)
{
    // Calling it twice must leave the results below the same. After it, Localize also answers ids
    // that NAMES does not list, with the text GetStringForID builds.
    ShipBuilder::Initialize();
    ShipBuilder::Initialize();
    // 80100002 leaves 2, so II follows the base name. 80101000 leaves 0, whose numeral is empty,
    // so the text ends in the space. 80109999 is still in the first block and leaves 999, which is
    // CMXCIX.
    const struct
    {
        int32_t Id;
        const char* Text;
    } cases[] = {{80100002, "HMS Victoria II"},
                 {80100999, "HMS Victoria CMXCIX"},
                 {80101000, "HMS Victoria "},
                 {80109999, "HMS Victoria CMXCIX"}};
    for (const auto& c : cases)
    {
        std::string text;
        EXPECT_TRUE(ShipBuilder::GetStringForID(c.Id, text)) << c.Id;
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(TextDatabase::Localize(c.Id), c.Text);
    }
    // The first id is base + 1, which is no numbered name; the other two lie outside the ships'
    // blocks. GetStringForID then puts the reason in the text and returns false, while Localize
    // shows an empty string and not that reason.
    for (const int32_t id : {80100001, 80150000, 80000000})
    {
        std::string text;
        EXPECT_FALSE(ShipBuilder::GetStringForID(id, text));
        EXPECT_EQ(text, "invalid range for id: " + std::to_string(id));
        EXPECT_EQ(TextDatabase::Localize(id), "");
    }
}

TEST_F(ShipBuilderTest, AKindNotLoadedHasNoBaseNameAndIsReported)
{
    // Loading first and emptying the log separates errors of the load from the single report
    // expected below.
    GameSettings::Instance();
    m_Errors.Take();
    // The block of 80110000 belongs to "Ship.011_Exc_001_Columbo_Santa_Maria", which is not loaded.
    EXPECT_EQ(ShipBuilder::GetShipBaseName(80110005), "");
    std::vector<std::string> errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Ship.011_Exc_001_Columbo_Santa_Maria"));
    // The starting value shows that a failed call overwrites the text and does not leave old
    // content behind.
    std::string text = "stale";
    EXPECT_FALSE(ShipBuilder::GetStringForID(80110005, text));
    EXPECT_EQ(text, "");
    // A missing kind in one block does not affect the names of another.
    EXPECT_EQ(ShipBuilder::GetShipBaseName(80100003), "HMS Victoria");
}

// Owned ships come first, one entry per kind with a count, followed by the kinds on offer. The
// numbers 7, 9 and 3 are the instance numbers that become part of the InstanceID.
TEST_F(ShipBuilderTest, ShipChoiceListsOwnedKindsOnceThenOffersByGroup)
{
    // The sails id names no colour in COLORS. The ship is still listed, with null sails.
    ShipBuilder::Storage().AddShip(7, SettingsID("Ship.Tiny_A"), SettingsID("ColorVariant.H2"),
                                   SettingsID("Nope"), 10010001);
    ShipBuilder::Storage().AddShip(9, SettingsID("Ship.Tiny_A"), SettingsID(), SettingsID(), 10010003);
    // A stored ship whose kind is not loaded must neither be listed nor counted.
    ShipBuilder::Storage().AddShip(3, SettingsID("Ship.Unknown"), SettingsID(), SettingsID(), 0);

    const std::vector<ShipVariant> group1 =
        ShipBuilder::GetShipVariants(ECategory::Tiny, ESubCategory::Group1, nullptr);
    std::vector<std::string> ids;
    for (const ShipVariant& variant : group1)
        ids.push_back(variant.Settings->ID.ToString());
    // Owned first; Tiny_B is not in group 1; Tiny_C offered.
    EXPECT_THAT(ids, ElementsAre("Ship.Tiny_A", "Ship.Tiny_C"));
    const ShipVariant& owned = group1[0];
    // Two Tiny_A ships are stored. The entry takes its instance, name and colours from number 7,
    // the first one added, and reports both in AvailableCount.
    EXPECT_EQ(owned.InstanceID, ItemInstanceID(SettingsID("Ship.Tiny_A"), 7));
    EXPECT_EQ(owned.AvailableCount, 2);
    EXPECT_EQ(owned.NameID, 10010001);
    EXPECT_EQ(ColorName(owned.Hull), "ColorVariant.H2");
    EXPECT_EQ(owned.Sails, nullptr);
    // An owned ship costs nothing to place, whatever the BuyCost of its kind. The offered Tiny_C
    // keeps its cost of 10.
    EXPECT_EQ(owned.Price, Currency::Hard(LargeNumber(0)));
    EXPECT_FALSE(group1[1].InstanceID.IsValid());
    EXPECT_EQ(group1[1].Price, Currency::Soft(LargeNumber(10)));

    // Among offered kinds: higher priority first, then lower price; the ignored kind is left out.
    const std::vector<ShipVariant> all =
        ShipBuilder::GetShipVariants(ECategory::Tiny, ESubCategory::All, &Ship("Ship.Tiny_A"));
    ids.clear();
    for (const ShipVariant& variant : all)
        ids.push_back(variant.Settings->ID.ToString());
    // Tiny_B costs 50 and Tiny_C 10, yet Tiny_B leads because its SortingPriority of 1 outranks
    // the price. The ignored Tiny_A is left out even though two are in storage.
    EXPECT_THAT(ids, ElementsAre("Ship.Tiny_B", "Ship.Tiny_C"));
    // Disabled kinds are never offered.
    EXPECT_THAT(ShipBuilder::GetShipVariants(ECategory::Small, ESubCategory::All, nullptr),
                testing::SizeIs(1));
    // Counts stored ships and not kinds: numbers 7 and 9 are both Tiny_A. The offered Exc_Plain
    // does not count for Small, as none is stored.
    EXPECT_EQ(ShipBuilder::UnusedShipsCount(ECategory::Tiny), 2);
    EXPECT_EQ(ShipBuilder::UnusedShipsCount(ECategory::Small), 0);
}

// ReturnShip keeps exclusive ships only. An ordinary ship and one of an unknown kind leave nothing
// in storage.
TEST_F(ShipBuilderTest, ShipsMoveBetweenDocksAndStorage)
{
    ShipBuilder::ReturnShip(5, SettingsID("Ship.Tiny_A"), SettingsID(), SettingsID(), 10010001);
    ShipBuilder::ReturnShip(6, SettingsID("Ship.Unknown"), SettingsID(), SettingsID(), 10010002);
    EXPECT_TRUE(ShipBuilder::Storage().OwnedShips().empty());

    ShipBuilder::ReturnShip(12, SettingsID("Ship.Exc_Plain"), SettingsID("ColorVariant.HExc"), SettingsID(),
                            10010400);
    ASSERT_EQ(ShipBuilder::Storage().OwnedShips().size(), 1u);
    const StorageShip stored = ShipBuilder::Storage().OwnedShips()[0];
    EXPECT_EQ(stored.IIID, ItemInstanceID(SettingsID("Ship.Exc_Plain"), 12));
    EXPECT_EQ(stored.HullID, SettingsID("ColorVariant.HExc"));
    EXPECT_EQ(stored.NameID, 10010400);

    // Choosing it for a dock takes it out of storage and marks its name.
    const std::vector<ShipVariant> offered =
        ShipBuilder::GetShipVariants(ECategory::Small, ESubCategory::All, nullptr);
    ASSERT_EQ(offered.size(), 1u);
    // The single entry is the stored ship, so its InstanceID is valid and MarkAsUsed removes that
    // instance.
    ShipBuilder::MarkAsUsed(offered[0]);
    EXPECT_TRUE(ShipBuilder::Storage().OwnedShips().empty());
    EXPECT_TRUE(ShipBuilder::IsNameUsed(10010400));
    // An offered (unowned) variant only marks its name.
    ShipVariant fresh = ShipBuilder::GetShipVariant(&Ship("Ship.Tiny_C"), 10010003);
    ShipBuilder::MarkAsUsed(fresh);
    EXPECT_TRUE(ShipBuilder::IsNameUsed(10010003));
}

TEST_F(ShipBuilderTest, BonusSumsTheShipsBoostersOfAType)
{
    const ShipSettings& ship = Ship("Ship.Tiny_A");
    // ShipBoosters gives 0.25 through Booster.Income and the separate ShipSpeedBooster adds 0.5.
    // Booster.Missing adds nothing, and a type without boosters sums to 0.
    EXPECT_DOUBLE_EQ(ship.GetBonus(BoosterType::MoneyIncome), 0.75);
    EXPECT_DOUBLE_EQ(ship.GetBonus(BoosterType::Fame), 3.0);
    EXPECT_DOUBLE_EQ(ship.GetBonus(BoosterType::Capacity), 0.0);
    EXPECT_TRUE(ship.IsExclusive() == false);
    EXPECT_TRUE(Ship("Ship.010_Exc_001_HMS_Victoria").IsExclusive());
}

// A model given back is kept and handed out again for its kind; a new one is made only when none
// is idle.
TEST_F(ShipBuilderTest, ModelsArePooledPerKind)
{
    // The name is the ShipVisual path of Tiny_A without everything up to Resources/ and without
    // the extension. Registering under another name would leave the kind without a model.
    Engine::Resources::RegisterTemplate("Ships/Tiny_A",
                                        [](Engine::GameObject& root) { root.AddComponent<::ShipVisual>(); });
    Engine::GameObject* dock = Engine::GameObject::Create("Dock");
    ShipSettings& ship = Ship("Ship.Tiny_A");

    ::ShipVisual* first = ShipBuilder::GetShipVisual(ship, &dock->GetTransform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Settings, &ship);
    EXPECT_EQ(first->GetTransform().Parent(), &dock->GetTransform());
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    ::ShipVisual* second = ShipBuilder::GetShipVisual(ship, &dock->GetTransform());
    EXPECT_NE(second, first);

    ShipBuilder::ReturnShipVisual(first);
    // An idle model is switched off and taken off its parent, so it neither shows nor goes away
    // with the dock.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), nullptr);
    // Returning twice does not put the model in the pool twice.
    ShipBuilder::ReturnShipVisual(first);
    EXPECT_EQ(ShipBuilder::GetShipVisual(ship, &dock->GetTransform()), first);
    // If the double return had put the model in the pool twice, this second request would hand out
    // first again while it is in use.
    EXPECT_NE(ShipBuilder::GetShipVisual(ship, &dock->GetTransform()), first);

    // A kind without a loadable model gives none.
    EXPECT_EQ(ShipBuilder::GetShipVisual(Ship("Ship.Tiny_B"), nullptr), nullptr);

    // Second was never given back, so it can stand for a ship in a dock. Its ids are resolved to
    // loaded colours on conversion, and the missing sails colour becomes null.
    second->NameID = 10010001;
    second->SetColorIDs(SettingsID("ColorVariant.H2"), SettingsID("ColorVariant.Missing"));
    const ShipVariant shown = ShipBuilder::ToShipVariant(*second);
    EXPECT_EQ(shown.Settings, &ship);
    EXPECT_EQ(shown.NameID, 10010001);
    EXPECT_EQ(ColorName(shown.Hull), "ColorVariant.H2");
    EXPECT_EQ(shown.Sails, nullptr);
    EXPECT_EQ(shown.Price, Currency::Soft(LargeNumber(100)));
}

// Covers both states a model can be in when its scene goes: idle in the pool and handed out.
// Neither may be used afterwards.
TEST_F(ShipBuilderTest, AModelDestroyedWithItsSceneIsNotHandedOutAgain)
{
    Engine::Resources::RegisterTemplate("Ships/Tiny_A",
                                        [](Engine::GameObject& root) { root.AddComponent<::ShipVisual>(); });
    ShipSettings& ship = Ship("Ship.Tiny_A");
    ::ShipVisual* idle = ShipBuilder::GetShipVisual(ship, nullptr);
    ::ShipVisual* used = ShipBuilder::GetShipVisual(ship, nullptr);
    ASSERT_NE(idle, nullptr);
    ASSERT_NE(used, nullptr);
    ShipBuilder::ReturnShipVisual(idle);
    Engine::Object::DestroyImmediate(&idle->GetGameObject());
    Engine::Object::DestroyImmediate(&used->GetGameObject());

    ::ShipVisual* fresh = ShipBuilder::GetShipVisual(ship, nullptr);
    ASSERT_NE(fresh, nullptr);
    // The state is checked and not the address, because a new object may be placed where a
    // destroyed one was. The round trip below shows that the pool still works.
    EXPECT_TRUE(fresh->GetGameObject().ActiveSelf());
    ShipBuilder::ReturnShipVisual(fresh);
    EXPECT_EQ(ShipBuilder::GetShipVisual(ship, nullptr), fresh);
}

TEST_F(ShipBuilderTest, ADamagedNameRangeIsCutAndReported)
{
    // Replaces the empty object from SetUp and must come before the first use of GameSettings. The
    // last id is the largest int32_t, so a loop running up to it in that type could not step past
    // its end.
    Write("Settings/Settings_Generic", R"({"BasicShipNames": {"FirstID": 10010001, "LastID": 2147483647}})");
    GameSettings::Instance();
    // Drops whatever the settings load reported, so the one error left comes from building the
    // pools.
    m_Errors.Take();
    ShipBuilder::Instance();
    const std::vector<std::string> errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("too long"));
    std::set<int32_t> names;
    for (int32_t i = 0; i < 3; ++i)
        names.insert(ShipBuilder::GenerateName(false));
    // NAMES has more texts above FirstID, such as 10010400, but the draws stay within the first
    // part of the range.
    EXPECT_EQ(names, (std::set<int32_t>{10010001, 10010002, 10010003}));
}

TEST_F(ShipBuilderTest, WrapperCopiesTheVariantAndItsPrice)
{
    const ShipVariant variant = ShipBuilder::GetShipVariant(&Ship("Ship.Exc_Plain"));
    Ostrel::Game::ShipVariantWrapper wrapper(variant, Ostrel::Game::E_Currency::Coal, true);
    EXPECT_EQ(wrapper.Ship.Settings, variant.Settings);
    EXPECT_EQ(wrapper.Price, variant.Price);
    // The discount flag alone changes no amount: both prices start out as the price of the
    // variant.
    EXPECT_EQ(wrapper.OriginalPrice, variant.Price);
    EXPECT_EQ(wrapper.BonusCurrency, Ostrel::Game::E_Currency::Coal);
    EXPECT_TRUE(wrapper.DiscountInShop);
    EXPECT_FALSE(wrapper.HideAllButtons);
}

// The weights are stored as running totals, and ships are listed by category in the order of the
// settings.
TEST_F(ShipBuilderTest, BlueprintGeneratorWeighsCategoriesAndListsShips)
{
    Ostrel::Game::BlueprintGeneratorConfig config;
    config.Probability_Tiny = 2.0f;
    config.Probability_Huge = 0.5f;
    const BlueprintGenerator generator(config, GameSettings::Instance()->Ships->GetAllOf(true));
    std::vector<std::pair<ECategory, float>> weights(generator.Categories().Items().begin(),
                                                     generator.Categories().Items().end());
    // Categories not set in the config weigh 1. The totals are 2, then 2 + 1 = 3, 4 and 5, and 5 +
    // 0.5 = 5.5. Legendary has a ship list but no weight.
    EXPECT_THAT(weights, ElementsAre(std::pair(ECategory::Tiny, 2.0f), std::pair(ECategory::Small, 3.0f),
                                     std::pair(ECategory::Medium, 4.0f), std::pair(ECategory::Big, 5.0f),
                                     std::pair(ECategory::Huge, 5.5f)));
    EXPECT_THAT(generator.Ships(ECategory::Tiny),
                ElementsAre(SettingsID("Ship.Tiny_A"), SettingsID("Ship.Tiny_B"), SettingsID("Ship.Tiny_C")));
    EXPECT_THAT(generator.Ships(ECategory::Legendary),
                ElementsAre(SettingsID("Ship.010_Exc_001_HMS_Victoria")));
    // No ship in SHIPS is Medium. The category still has its share of the weights, and its list is
    // empty.
    EXPECT_TRUE(generator.Ships(ECategory::Medium).empty());
}

} // namespace
