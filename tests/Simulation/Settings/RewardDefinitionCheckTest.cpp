// The reward definitions of the settings are checked when the settings load: each one that does
// not set exactly one kind is reported with its asset, its owner and its index.
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/SettingsTestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SettingsTest
{
namespace
{

using testing::HasSubstr;

class RewardDefinitionCheckTest : public SettingsFixture
{
};

TEST_F(RewardDefinitionCheckTest, AnInvalidRewardIsReportedWithItsAssetOwnerAndIndex)
{
    WriteCollection("Settings/Settings_Chest", R"(
        {"$Type": "ChestSettings", "m_Name": "Chest.Mixed", "Rewards": [
            {"Fame": 10},
            {"Multiplier": 2, "Fame": 5},
            {"Currency": {"m_Currency": "Invalid", "m_Amount": 5}},
            {"BlueprintParts": 3}]})");
    ASSERT_NE(Ostrel::Game::GameSettings::Instance(), nullptr);
    // The other assets are missing here; only the reward lines count.
    std::vector<std::string> errors;
    for (const std::string& line : m_Errors.Take())
    {
        if (line.find("reward ") != std::string::npos)
            errors.push_back(line);
    }
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], HasSubstr("reward 1 of 'Chest.Mixed' in 'Settings/Settings_Chest'"));
    EXPECT_THAT(errors[1], HasSubstr("reward 2 of 'Chest.Mixed'"));
    EXPECT_THAT(errors[2], HasSubstr("reward 3 of 'Chest.Mixed'"));
    // Nothing is dropped: the chest keeps all four.
    EXPECT_EQ(Ostrel::Game::GameSettings::Instance()
                  ->Chests->Get(Ostrel::Shared::SettingsID("Chest.Mixed"))
                  ->Rewards.size(),
              4u);
}

} // namespace
} // namespace SettingsTest
