/*
 * Checks how a settings registry fills itself from a JSON collection asset and how it answers
 * afterwards. A test writes an asset through the fixture, constructs a registry for TestChest,
 * then compares lookups, enumeration order and the logged error lines with what the entries call
 * for. The error log is shared state: a test takes its lines after the calls that may report, and
 * both their number and order count. TestChest carries the category that Registry::Construct works
 * from, while TestOther has none and stands for a foreign kind.
 */
#include "Simulation/Settings/SettingsManager.h"
#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/SettingsTestData.h"
#include "Simulation/Settings/SettingsTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Shared::ISettingsManager;
using Ostrel::Shared::SettingsBase;
using Ostrel::Shared::SettingsCategoryAttribute;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::SettingsManager;
using Ostrel::Shared::Json::TypeBuilder;
using testing::ElementsAre;
using testing::HasSubstr;

// A kind of the tests: counts its RuntimeInit calls and fails it for a negative value.
class TestChest : public SettingsBase
{
public:
    // Gives the ID prefix and the asset path that Registry::Construct, called without arguments,
    // works with. Tests using that form must write their collection to this same path.
    static constexpr SettingsCategoryAttribute SETTINGS_CATEGORY{"Chest", "Test/Settings_TestChest"};

    void RuntimeInit() override
    {
        // Counted before the throw, so an object whose initialisation fails still shows one call.
        ++InitCalls;
        if (Value < 0)
            throw std::runtime_error("negative value");
    }

    int32_t Value = 0;
    int32_t InitCalls = 0;

    static void DescribeType(TypeBuilder<TestChest>& t)
    {
        // InitCalls is not described here, so JSON does not fill it and it stays 0 until the first
        // RuntimeInit.
        t.Name("SettingsTest.TestChest").Base<SettingsBase>().Field("Value", &TestChest::Value);
    }
};

// Another kind, without a category, sharing the chests' asset.
class TestOther : public SettingsBase
{
public:
    static void DescribeType(TypeBuilder<TestOther>& t)
    {
        t.Name("SettingsTest.TestOther").Base<SettingsBase>();
    }
};

using Registry = GameSettings::Manager<TestChest>;

class SettingsManagerTest : public SettingsTest::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Types must be registered before a collection is loaded, because entries name their class
        // through "$Type"; an unregistered name makes the asset unreadable.
        Ostrel::Game::SettingsTypes::Register();
        Ostrel::Shared::Json::TypeRegistry::Instance().Register<TestChest>();
        Ostrel::Shared::Json::TypeRegistry::Instance().Register<TestOther>();
    }

    // Builds one JSON entry by plain concatenation. The name is not escaped, so it must not
    // contain quotes or backslashes.
    static std::string Chest(std::string_view name, int32_t value = 0, bool disabled = false)
    {
        return "{\"$Type\": \"SettingsTest.TestChest\", \"m_Name\": \"" + std::string(name) +
               "\", \"Value\": " + std::to_string(value) +
               ", \"m_Disabled\": " + (disabled ? "true" : "false") + "}";
    }

    // Keeps the registry's own order, which the ElementsAre checks compare as well as the content.
    static std::vector<std::string> Names(const Registry& registry, bool onlyEnabled)
    {
        std::vector<std::string> names;
        for (const TestChest* chest : registry.GetAllOf(onlyEnabled))
            names.push_back(chest->ID.ToString());
        return names;
    }
};

TEST_F(SettingsManagerTest, KeepsTheFirstOfAnIdAndTheKindsObjectsWithThePrefix)
{
    // Of the seven entries three survive. The second "Chest.A" repeats an ID, "Gold.X" lacks the
    // prefix, and the object of another kind and the null are dropped.
    WriteCollection("Test/Settings_TestChest",
                    Chest("Chest.A", 1) + "," + Chest("Chest.B", 2) + "," + Chest("Chest.A", 3) + "," +
                        Chest("Gold.X") + "," + Chest("ChestGold.Y", 4) +
                        ", {\"$Type\": \"SettingsTest.TestOther\", \"m_Name\": \"Chest.Other\"}, null");

    const auto registry = Registry::Construct();

    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->Prefix(), "Chest");
    // The prefix is matched as plain text with no dot required, so "ChestGold.Y" belongs to
    // "Chest".
    EXPECT_THAT(Names(*registry, false), ElementsAre("Chest.A", "Chest.B", "ChestGold.Y"));
    EXPECT_EQ(registry->Get(SettingsID("Chest.A"))->Value, 1);
    EXPECT_EQ(registry->Get(SettingsID("Chest.Other")), nullptr);
    const std::vector<std::string> errors = m_Errors.Take();
    // Only the repeated ID and the wrong prefix are reported; the foreign kind and the null leave
    // no line. ASSERT ends the test on a mismatch, which protects the indexing below.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("'Chest.A'"));
    EXPECT_THAT(errors[1], HasSubstr("'Gold.X'"));
}

TEST_F(SettingsManagerTest, DisabledObjectsAreFoundButNotEnumeratedAsEnabled)
{
    WriteCollection("Test/Settings_TestChest",
                    Chest("Chest.A") + "," + Chest("Chest.B", 0, true) + "," + Chest("Chest.C"));
    const auto registry = Registry::Construct();

    EXPECT_NE(registry->Get(SettingsID("Chest.B")), nullptr);
    EXPECT_THAT(Names(*registry, false), ElementsAre("Chest.A", "Chest.B", "Chest.C"));
    EXPECT_THAT(Names(*registry, true), ElementsAre("Chest.A", "Chest.C"));

    // The enabled-only view reads the flag while it is walked.
    const auto view = registry->GetAllOf(true);
    // Both flags change after the view was made. Walking it then skips A, now disabled, and yields
    // B, now enabled, followed by C.
    registry->Get(SettingsID("Chest.A"))->m_Disabled = true;
    registry->Get(SettingsID("Chest.B"))->m_Disabled = false;
    std::vector<std::string> names;
    for (const TestChest* chest : view)
        names.push_back(chest->ID.ToString());
    EXPECT_THAT(names, ElementsAre("Chest.B", "Chest.C"));
    // The count through the interface follows the changed flags too: two of the three objects are
    // enabled.
    EXPECT_EQ(static_cast<const ISettingsManager&>(*registry).GetAll(true).Count(), 2u);
}

TEST_F(SettingsManagerTest, LookupsNeverFail)
{
    WriteCollection("Test/Settings_TestChest", Chest("Chest.A"));
    const auto registry = Registry::Construct();

    for (const SettingsID& id :
         {SettingsID(), SettingsID(""), SettingsID("Chest.Missing"), SettingsID("chest.a")})
    {
        // Starts from a valid pointer in every round, so the null check below proves that a failed
        // TryGet clears its output instead of leaving the old value.
        TestChest* found = registry->Get(SettingsID("Chest.A"));
        EXPECT_FALSE(registry->TryGet(id, found)) << id.ToString();
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(registry->Get(id), nullptr);
        EXPECT_EQ(registry->GetOrDefault(id), nullptr);
    }
}

TEST_F(SettingsManagerTest, AMissingOrUnreadableAssetGivesAnEmptyRegistryAndAnErrorLine)
{
    const struct
    {
        const char* Content; // nullptr: no file
        const char* Error;
    } cases[] = {
        {nullptr, "there is no collection asset 'Test/Settings_TestChest'"},
        {"{\"m_Settings\": [", "cannot be read"},
        {"[1, 2]", "cannot be read"},
        {"{\"m_Settings\": [{\"$Type\": \"SettingsTest.Unknown\", \"m_Name\": \"Chest.A\"}]}",
         "cannot be read"},
    };
    for (const auto& c : cases)
    {
        // A loaded asset is kept for later loads, so each round resets the settings before it
        // loads different content from the same path.
        Ostrel::Game::GameSettings::Reset();
        // The case without a file has to come first: nothing in the loop deletes the file once a
        // later case has written it.
        if (c.Content != nullptr)
            Write("Test/Settings_TestChest", c.Content);
        const auto registry = Registry::Construct();
        EXPECT_TRUE(registry->GetAllOf(false).empty()) << c.Error;
        const std::vector<std::string> errors = m_Errors.Take();
        // Exactly one line per round also relies on Take having emptied the log in the round
        // before.
        ASSERT_EQ(errors.size(), 1u) << c.Error;
        EXPECT_THAT(errors[0], HasSubstr(c.Error));
    }
}

TEST_F(SettingsManagerTest, TheEmptyPathLoadsNothingSilently)
{
    SettingsManager<TestChest> registry;
    registry.LoadAsset("");
    EXPECT_TRUE(registry.GetAllOf(false).empty());
    EXPECT_TRUE(m_Errors.Take().empty());
}

TEST_F(SettingsManagerTest, PrefixTest)
{
    const struct
    {
        const char* Prefix;
        const char* Id;
        bool Valid;
    } cases[] = {
        {"Chest", "Chest.Free", true},
        {"Chest", "ChestGold.A", true},
        {"Chest", "Ches", false},
        {"Chest", "chest.Free", false},
        {"Chest", "Gold.Chest", false},
        {"", "Anything", true},
        {"", "", true},
        {"Chest", "", false},
    };
    for (const auto& c : cases)
    {
        WriteCollection("Test/Prefix", "");
        // This form takes the prefix and path as arguments, so the table can vary the prefix
        // instead of using the category's.
        const auto registry = SettingsManager<TestChest>::Construct<Registry>(c.Prefix, "Test/Prefix");
        // The whole prefix must stand at the start, in the same case: "Ches" is too short,
        // "chest.Free" differs in case, and "Gold.Chest" has the word in the wrong place.
        EXPECT_EQ(registry->IsValid(SettingsID(c.Id)), c.Valid) << c.Prefix << " / " << c.Id;
    }
}

TEST_F(SettingsManagerTest, LoadingAgainStartsFromAnEmptyRegistry)
{
    WriteCollection("Test/One", Chest("Chest.A"));
    WriteCollection("Test/Two", Chest("Chest.B"));
    const auto registry = SettingsManager<TestChest>::Construct<Registry>("Chest", "Test/One");
    // Held across both reloads below to compare object identity, not just equal content.
    TestChest* first = registry->Get(SettingsID("Chest.A"));

    registry->LoadAsset("Test/Two");
    // Loading replaces the content rather than appending to it, so "Chest.A" is gone here.
    EXPECT_THAT(Names(*registry, false), ElementsAre("Chest.B"));
    registry->LoadAsset("Test/One");
    // The loaded asset is kept: its objects are the same ones.
    EXPECT_EQ(registry->Get(SettingsID("Chest.A")), first);
}

TEST_F(SettingsManagerTest, AnAddedObjectFollowsTheLoadedOnesByTheLoadingRules)
{
    WriteCollection("Test/Settings_TestChest", Chest("Chest.A", 1));
    const auto registry = Registry::Construct();
    auto made = [](std::string name, int32_t value)
    {
        TestChest chest;
        // The name is set before OnEnable runs. The later checks look objects up by ID, which this
        // lambda does not assign itself.
        chest.m_Name = std::move(name);
        chest.Value = value;
        chest.OnEnable();
        return chest;
    };
    TestChest added = made("Chest.B", 2);
    TestChest repeated = made("Chest.A", 3);
    TestChest foreign = made("Gold.X", 4);

    EXPECT_TRUE(registry->Add(added));
    // Refused although its Value differs: the ID alone decides, and the loaded object with Value 1
    // stays in place.
    EXPECT_FALSE(registry->Add(repeated));
    EXPECT_FALSE(registry->Add(foreign));

    EXPECT_THAT(Names(*registry, true), ElementsAre("Chest.A", "Chest.B"));
    // The registry hands back the address of the local object, not a copy, so an added object must
    // outlive its use through the registry.
    EXPECT_EQ(registry->Get(SettingsID("Chest.B")), &added);
    EXPECT_EQ(registry->Get(SettingsID("Chest.A"))->Value, 1);
    const std::vector<std::string> errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("'Chest.A' in an added object repeats"));
    EXPECT_THAT(errors[1], HasSubstr("'Gold.X' in an added object does not start with 'Chest'"));
}

TEST_F(SettingsManagerTest, RuntimeInitRunsOncePerEnabledObjectAndAFailureStopsOnlyItsObject)
{
    // The failing object stands before "Chest.C", so the single call on C shows that the exception
    // did not end the walk.
    WriteCollection("Test/Settings_TestChest", Chest("Chest.A") + "," + Chest("Chest.Bad", -1) + "," +
                                                   Chest("Chest.Off", 0, true) + "," + Chest("Chest.C"));
    const auto registry = Registry::Construct();

    GameSettings::RuntimeInitAll({registry.get()});

    EXPECT_EQ(registry->Get(SettingsID("Chest.A"))->InitCalls, 1);
    EXPECT_EQ(registry->Get(SettingsID("Chest.Bad"))->InitCalls, 1);
    // Disabled objects are skipped by RuntimeInitAll, though Get still finds them.
    EXPECT_EQ(registry->Get(SettingsID("Chest.Off"))->InitCalls, 0);
    EXPECT_EQ(registry->Get(SettingsID("Chest.C"))->InitCalls, 1);
    const std::vector<std::string> errors = m_Errors.Take();
    ASSERT_EQ(errors.size(), 1u);
    // The one line names the failing object and carries the exception's text.
    EXPECT_THAT(errors[0], HasSubstr("'Chest.Bad'"));
    EXPECT_THAT(errors[0], HasSubstr("negative value"));
}

TEST_F(SettingsManagerTest, TheCategoryIsATraitOfTheClass)
{
    EXPECT_EQ(TestChest::SETTINGS_CATEGORY.ToString(), "Category(Chest, Test/Settings_TestChest)");
    static_assert(!Ostrel::Shared::HasSettingsCategory<TestOther>);
    static_assert(Ostrel::Shared::HasSettingsCategory<TestChest>);
    // Without a category there is no prefix or asset path to build from, so Construct returns null
    // and callers must check for it.
    EXPECT_EQ(GameSettings::Manager<TestOther>::Construct(), nullptr);
}

} // namespace
