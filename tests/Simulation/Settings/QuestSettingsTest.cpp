/*
 * Loads one quest without parts and one with authored parts, and checks that loading fills an
 * absent activation, completion or reward with a default object while authored parts keep their
 * own type and values.
 */
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Quests/Conditions.h"
#include "Simulation/Quests/Rewards.h"
#include "Simulation/Settings/SettingsTestData.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Game::AlwaysCondition;
using Ostrel::Game::BoosterReward;
using Ostrel::Game::Currency;
using Ostrel::Game::CurrencyReward;
using Ostrel::Game::GameSettings;
using Ostrel::Game::StatisticsCondition;
using Ostrel::Shared::SettingsID;

using QuestSettingsTest = SettingsTest::SettingsFixture;

TEST_F(QuestSettingsTest, MissingPartsAreFilledWhenTheQuestLoads)
{
    // The "$Type" of a part selects the class that is created for it, so the same member can hold
    // different kinds of condition or reward.
    WriteCollection("Settings/Settings_Quest", R"({"$Type": "QuestSettings", "m_Name": "Quest.Empty"},
        {"$Type": "QuestSettings", "m_Name": "Quest.Clicks-005", "NameID": 7,
         "Completion": {"$Type": "Ostrel.Game.StatisticsCondition", "Key": "Clicks", "Target": 5},
         "Reward": {"$Type": "Ostrel.Game.BoosterReward", "BoosterID": "Booster.Global_2x_1h"}})");
    GameSettings* settings = GameSettings::Instance();

    const QuestSettings* empty = settings->Quests->Get(SettingsID("Quest.Empty"));
    ASSERT_NE(empty, nullptr);
    // The cast gives null both for an absent part and for one of another type, so this one check
    // covers both.
    EXPECT_NE(dynamic_cast<const AlwaysCondition*>(empty->Activation.get()), nullptr);
    const auto* completion = dynamic_cast<const StatisticsCondition*>(empty->Completion.get());
    ASSERT_NE(completion, nullptr);
    // The default completion counts towards a target of 0.
    EXPECT_EQ(completion->Target, 0.0);
    const auto* reward = dynamic_cast<const CurrencyReward*>(empty->Reward.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount, Currency());

    const QuestSettings* clicks = settings->Quests->Get(SettingsID("Quest.Clicks-005"));
    ASSERT_NE(clicks, nullptr);
    EXPECT_EQ(clicks->NameID, 7);
    const auto* authored = dynamic_cast<const StatisticsCondition*>(clicks->Completion.get());
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->Key.String(), "Clicks");
    EXPECT_EQ(authored->Target, 5.0);
    const auto* booster = dynamic_cast<const BoosterReward*>(clicks->Reward.get());
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->BoosterID.ToString(), "Booster.Global_2x_1h");
    // The asset gives no count, so the default of one booster applies.
    EXPECT_EQ(booster->Count, 1);
}

} // namespace
