/*
 * Builds the game settings from small JSON assets that the tests write and checks the result: the
 * order of the registries, the runtime initialisation, the rejection of bad objects and the lines
 * logged. A test writes its assets before it first calls GameSettings::Instance(), because that
 * call loads them and later calls return the same object. The logs collect what loading reports,
 * and Take() hands the lines over and empties the log. Assets that a test leaves out add error
 * lines of their own, so a test that does not count them must filter.
 */
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/SettingsTestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::GameSettings;
using Ostrel::Game::SettingsContext;
using Ostrel::Shared::SettingsID;
using testing::ElementsAre;
using testing::HasSubstr;

using GameSettingsTest = SettingsTest::SettingsFixture;

TEST_F(GameSettingsTest, BuildsEveryRegistryOnceInFieldOrder)
{
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> prefixes;
    for (const auto* registry : settings->Registries())
        prefixes.push_back(registry->Prefix());
    // ElementsAre compares position by position, so a registry that is added, dropped or moved
    // fails here.
    EXPECT_THAT(prefixes,
                ElementsAre("Dock", "Port", "Expedition", "Simulation", "Medal", "Commodity", "Ship",
                            "Captain", "Artifact", "Booster", "ColorVariant", "Quest", "Chest", "IAP"));
    EXPECT_EQ(GameSettings::GetInstance(), settings);
    // Fourteen missing collection assets and the missing generic record.
    EXPECT_EQ(m_Errors.Take().size(), 15u);
    // No generic asset was written, so this 20 is the default in the code and not a loaded value.
    EXPECT_EQ(settings->Generic->TapsToBuildDock, 20);
}

TEST_F(GameSettingsTest, RuntimeInitRunsForEnabledObjectsOnly)
{
    // The same fragment goes into both objects, so apart from their names only m_Disabled tells
    // them apart.
    const std::string levels = R"("Levels": [{"ShipsInPort": 5}, {"ShipsInPort": 0}, {"ShipsInPort": 2}])";
    WriteCollection(
        "Settings/Settings_Expedition",
        R"({"$Type": "ExpeditionSettings", "m_Name": "Expedition.On", )" + levels + "}," +
            R"({"$Type": "ExpeditionSettings", "m_Name": "Expedition.Off", "m_Disabled": true, )" + levels +
            "}");
    GameSettings* settings = GameSettings::Instance();

    const ExpeditionSettings* on = settings->Expeditions->Get(SettingsID("Expedition.On"));
    // A lookup by id finds the disabled object too, which lets its untouched levels be compared
    // with the enabled ones.
    const ExpeditionSettings* off = settings->Expeditions->Get(SettingsID("Expedition.Off"));
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    // The runtime step clears the authored 5 to 0 and writes the position of the level, 2 for the
    // third entry. The disabled object still holds its authored 5, so the step did not run on it.
    EXPECT_EQ(on->Levels[0].ShipsInPort, 0);
    EXPECT_EQ(on->Levels[2].Index, 2);
    EXPECT_EQ(off->Levels[0].ShipsInPort, 5);
}

TEST_F(GameSettingsTest, NothingIsBuiltWhileTheGameIsQuitting)
{
    // The reference stays bound to the live context, so the later writes to Quitting are seen by
    // the following Instance() calls.
    auto& context = SettingsContext::Reset();
    context.Quitting = true;
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_TRUE(m_Errors.Take().empty());

    // The refusal is not remembered: with the flag cleared, the next call builds the settings
    // after all.
    context.Quitting = false;
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Once built, the settings stay reachable while quitting.
    context.Quitting = true;
    EXPECT_EQ(GameSettings::Instance(), settings);
}

TEST_F(GameSettingsTest, PortsThatCannotBeBuiltAreRejectedWhenTheSettingsLoad)
{
    WriteCollection("Settings/Settings_Simulation",
                    R"({"$Type": "SimulationSettings", "m_Name": "Simulation.Basic",
                        "Setup": {"UpgradeProgress": [{}], "StageSetups": [{}]}})");
    // Makes the JSON of one port. Only the name, the dock count and the dock curves vary; the
    // other two curve references are valid, so they cannot cause a rejection.
    const auto port = [](std::string_view name, int32_t docks, std::string_view dockSetup)
    {
        return "{\"$Type\": \"PortSettings\", \"m_Name\": \"" + std::string(name) +
               "\", \"m_DockCount\": " + std::to_string(docks) +
               ", \"ProductionSimSetup\": \"Simulation.Basic\", \"StableSimSetup\": \"Simulation.Basic\", "
               "\"DockSimSetup\": \"" +
               std::string(dockSetup) + "\"}";
    };
    // 60 docks is the highest count accepted and 61 the first one refused. The dock curves are
    // checked apart from the count: 5 docks is in range, yet a reference that finds no simulation
    // settings still rejects the port.
    WriteCollection("Settings/Settings_Port", port("Port.Good", 60, "Simulation.Basic") + "," +
                                                  port("Port.Crowded", 61, "Simulation.Basic") + "," +
                                                  port("Port.Negative", -1, "Simulation.Basic") + "," +
                                                  port("Port.Lost", 5, "Simulation.Missing") + "," +
                                                  port("Port.Unnamed", 5, ""));
    GameSettings* settings = GameSettings::Instance();

    std::vector<std::string> ports;
    for (const PortSettings* loaded : settings->Ports->GetAllOf(false))
        ports.push_back(loaded->ID.ToString());
    EXPECT_THAT(ports, ElementsAre("Port.Good"));
    std::vector<std::string> rejections;
    for (const std::string& line : m_Errors.Take())
    {
        // The log also holds lines for the collections that were not written; the words "the port"
        // pick out the rejections.
        if (line.find("the port") != std::string::npos)
            rejections.push_back(line);
    }
    ASSERT_EQ(rejections.size(), 4u);
    // The rejections come in the order in which the ports stand in the asset, so they can be
    // checked by index.
    EXPECT_THAT(rejections[0], HasSubstr("'Port.Crowded' has 61 docks"));
    EXPECT_THAT(rejections[1], HasSubstr("'Port.Negative' has -1 docks"));
    EXPECT_THAT(rejections[2], HasSubstr("'Simulation.Missing'"));
    EXPECT_THAT(rejections[3], HasSubstr("'Port.Unnamed'"));
}

// A misspelt key is skipped as before and logged once per key and file, however often it occurs.
TEST_F(GameSettingsTest, UnknownKeysAreLoggedOncePerKeyAndFile)
{
    // Unknown keys are logged as warnings, which the error log does not show. This log must exist
    // before Instance() runs, since the lines are written during loading.
    NumbersTest::ErrorLog warnings(Engine::LogType::Warning);
    // 'DockSettingsArray' occurs in two objects of this file but gives one line; Dock.C spells the
    // key as the type does and gives none.
    WriteCollection("Settings/Settings_Dock",
                    R"({"$Type": "DockSettings", "m_Name": "Dock.A", "DockSettingsArray": []},
                       {"$Type": "DockSettings", "m_Name": "Dock.B", "DockSettingsArray": [], "Colour": 1},
                       {"$Type": "DockSettings", "m_Name": "Dock.C", "DockSettingArray": []})");
    Write("Settings/Settings_Generic", R"({"TapsToBuildDock": 30, "TapsToBuilDock": 40})");

    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Docks->GetAll(false).Count(), 3) << "the objects still load";
    // The misspelt key with 40 leaves the value of the correct key alone, although it comes later
    // in the file.
    EXPECT_EQ(settings->Generic->TapsToBuildDock, 30);
    EXPECT_THAT(
        warnings.Take(),
        testing::UnorderedElementsAre(
            "Settings: 'Settings/Settings_Dock' has the unknown key 'DockSettingsArray' in DockSettings; "
            "it is skipped",
            "Settings: 'Settings/Settings_Dock' has the unknown key 'Colour' in DockSettings; it is skipped",
            "Settings: 'Settings/Settings_Generic' has the unknown key 'TapsToBuilDock' in "
            "Ostrel.Game.GenericSettings; it is skipped"));
}

} // namespace
