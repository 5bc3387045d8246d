#include "Simulation/Settings/Quest.h"
#include "Simulation/Quests/Conditions.h"
#include "Simulation/Quests/Rewards.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Mapper.h"
#include "SimFixture.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/SettingsTypes.h"
#include "Simulation/Stats/Statistics.h"

#include <gtest/gtest.h>
#include <string>

using namespace Ostrel::Game;
using Ostrel::Shared::HashString;

namespace
{

// Answers from one Statistics and counts the questions.
class StatisticsContext final : public StatisticsCondition::IContext
{
public:
    double Statistics_Get(const HashString& key, bool global) override
    {
        ++Calls;
        // The scope is only recorded. Town answers in both cases, so a test of the scope has to
        // look at LastGlobal and not at the value returned.
        LastGlobal = global;
        return Town.Get(key);
    }

    ::Statistics Town;
    int32_t Calls = 0;
    bool LastGlobal = false;
};

// Carries no statistics, so it suits conditions that ask for nothing and makes a
// StatisticsCondition throw.
class OtherContext final : public Condition::IContext
{
};

class QuestContext final : public CurrencyReward::IContext
{
public:
    std::string Source() const override { return "Quests"; }
    // Dereferences the current user, so one must be set in GameServices before a reward is claimed
    // with this context.
    IUserData& UserData() override { return *GameServices::User(); }
};

class QuestTest : public SimTests::SimFixture
{
protected:
    StatisticsCondition Clicks(double target)
    {
        // The condition comes back Inactive; a test has to call Initialize before Evaluate can
        // complete it.
        StatisticsCondition condition;
        condition.Test_Init(HashString("Clicks"), target);
        return condition;
    }

    StatisticsContext m_Context;
};

TEST_F(QuestTest, AStatisticsConditionMeasuresGrowthSinceItsStart)
{
    StatisticsCondition condition = Clicks(5);
    m_Context.Town.Clicks.Add(12);
    // The 12 clicks made before this call are the baseline, so the final value is 12 + 5 = 17.
    condition.Initialize(m_Context);
    EXPECT_EQ(condition.Status(), Condition::EStatus::Active);
    EXPECT_EQ(condition.FinalValue, 17);
    m_Context.Town.Clicks.Add(2);
    EXPECT_FALSE(condition.Evaluate(m_Context));
    // Progress counts from the baseline: 2 of the 5 clicks wanted, 0.4, and not 14 of 17.
    EXPECT_FLOAT_EQ(condition.Progress(), 0.4f);
    // Brings the counter to exactly 17, which shows that reaching the final value is enough.
    m_Context.Town.Clicks.Add(3);
    EXPECT_TRUE(condition.Evaluate(m_Context));
    EXPECT_EQ(condition.Status(), Condition::EStatus::Complete);
}

TEST_F(QuestTest, ACompleteConditionIsNotAskedAgainAndAnInactiveOneNeverCompletes)
{
    // A target of 0 would be met at once, so the false result comes from the Inactive status
    // alone, and the context is not even asked.
    StatisticsCondition inactive = Clicks(0);
    EXPECT_FALSE(inactive.Evaluate(m_Context));
    EXPECT_EQ(m_Context.Calls, 0);

    StatisticsCondition condition = Clicks(0);
    condition.Initialize(m_Context);
    EXPECT_TRUE(condition.Evaluate(m_Context));
    const int32_t calls = m_Context.Calls;
    // The counter falls to -5, below the final value of 0. The unchanged call count shows that the
    // stored status answers.
    m_Context.Town.Clicks.Add(-5); // whatever happens now, it stays complete
    EXPECT_TRUE(condition.Evaluate(m_Context));
    EXPECT_EQ(m_Context.Calls, calls);
}

TEST_F(QuestTest, AGlobalConditionAsksForTheWholeGame)
{
    StatisticsCondition condition = Clicks(1);
    // Set before Initialize, because Initialize already queries the context for the baseline and
    // passes this flag on.
    condition.Global = true;
    condition.Initialize(m_Context);
    EXPECT_TRUE(m_Context.LastGlobal);
}

TEST_F(QuestTest, AlwaysAndEventConditions)
{
    AlwaysCondition always;
    OtherContext any;
    always.Initialize(any);
    EXPECT_TRUE(always.Evaluate(any));
    EXPECT_EQ(always.Progress(), 1.0f);

    // Evaluating an event condition does not complete it: it stays Active with progress 0 here,
    // whatever kind of context it is given.
    EventCondition event;
    EXPECT_NO_THROW(event.Initialize(m_Context));
    EXPECT_FALSE(event.Evaluate(m_Context));
    EXPECT_EQ(event.Status(), Condition::EStatus::Active);
    EXPECT_EQ(event.Progress(), 0.0f);
}

TEST_F(QuestTest, AContextOfAnotherKindIsRefused)
{
    StatisticsCondition condition = Clicks(1);
    OtherContext other;
    EXPECT_THROW(condition.Initialize(other), Ostrel::Shared::ArgumentException);
    CurrencyReward reward;
    // A reward context, but not the CurrencyReward kind, so it compiles as an argument and is
    // refused only at run time.
    struct NoCurrency final : Reward::IContext
    {
    } context;
    EXPECT_THROW(static_cast<Reward&>(reward).Claim(context), Ostrel::Shared::ArgumentException);
}

TEST_F(QuestTest, ConditionText)
{
    StatisticsCondition condition = Clicks(1);
    // The trailing comma and space belong to the text; Quest::ToString ends with the same
    // characters.
    EXPECT_EQ(condition.ToString(), "StatisticsCondition, --- Status:Inactive, ");
    condition.Initialize(m_Context);
    EXPECT_EQ(condition.ToString(), "StatisticsCondition, --- Status:Active, ");
}

TEST_F(QuestTest, ACurrencyRewardPaysThePlayerAndCountsInTheTownsMoney)
{
    ::Statistics world;
    ::Statistics town(&world);
    // QuestContext offers only a source and a user, so the reward finds the town through
    // GameServices, which must be set before Claim. The town was built on top of world, so one
    // payment of 100 shows in both.
    GameServices::SetActiveTownStatistics(&town);
    CurrencyReward reward;
    reward.Amount = Currency::Soft(LargeNumber(100));
    QuestContext context;
    EXPECT_TRUE(static_cast<Reward&>(reward).Claim(context));
    EXPECT_EQ(Balance(E_Currency::Soft), LargeNumber(100));
    ASSERT_EQ(m_User->Changes().size(), 1u);
    EXPECT_EQ(m_User->Changes()[0].Text, "Quests");
    EXPECT_EQ(town.MoneyEarnd.Value(), LargeNumber(100));
    EXPECT_EQ(world.MoneyEarnd.Value(), LargeNumber(100));
}

TEST_F(QuestTest, TheOtherRewardKindsGiveNothingAndSucceed)
{
    QuestContext context;
    CurrencyPortReward port;
    // A real amount is set so that the empty change list cannot be put down to a payment of zero.
    port.Amount = Currency::Soft(LargeNumber(100));
    BoosterReward booster;
    EXPECT_TRUE(static_cast<Reward&>(port).Claim(context));
    EXPECT_TRUE(booster.Claim(context));
    EXPECT_TRUE(m_User->Changes().empty());
}

TEST_F(QuestTest, AQuestCopiesItsSettingsConditionAndReward)
{
    QuestSettings settings;
    settings.m_Name = "Quest.Clicks-005";
    // OnEnable creates the missing parts. Completion may be dereferenced only after it, and the
    // cast below relies on the default being a StatisticsCondition.
    settings.OnEnable();
    auto& completion = static_cast<StatisticsCondition&>(*settings.Completion);
    completion.Test_Init(HashString("Clicks"), 5);
    Quest quest(settings);
    EXPECT_EQ(quest.QuestID.ToString(), "Quest.Clicks-005");
    EXPECT_EQ(quest.Status, Quest::EState::InActive);
    ASSERT_NE(quest.Condition, nullptr);
    ASSERT_NE(quest.Reward, nullptr);
    EXPECT_NE(quest.Condition.get(), settings.Completion.get());
    // Starting the quest's condition must leave the settings' one Inactive, or a later quest
    // copied from the same settings would begin already started.
    quest.Condition->Initialize(m_Context);
    EXPECT_EQ(settings.Completion->Status(), Condition::EStatus::Inactive);
    EXPECT_EQ(quest.ToString(),
              "ID:Quest.Clicks-005, Status:InActive, Condition:StatisticsCondition, --- Status:Active, ");
}

TEST_F(QuestTest, QuestSettingsWithoutPartsGetDefaults)
{
    QuestSettings settings;
    settings.m_Name = "Quest.Empty";
    settings.OnEnable();
    EXPECT_NE(dynamic_cast<AlwaysCondition*>(settings.Activation.get()), nullptr);
    EXPECT_NE(dynamic_cast<StatisticsCondition*>(settings.Completion.get()), nullptr);
    EXPECT_NE(dynamic_cast<CurrencyReward*>(settings.Reward.get()), nullptr);
}

TEST_F(QuestTest, AQuestRoundTripsThroughJsonWithItsKinds)
{
    // Registration comes before any mapping, since the concrete condition and reward are written
    // as a "$Type" name and created again from it.
    SettingsTypes::Register();
    Quest::RegisterTypes();
    Quest quest;
    quest.Status = Quest::EState::Active;
    quest.QuestID = Ostrel::Shared::SettingsID("Quest.Clicks-005");
    auto condition = std::make_unique<StatisticsCondition>();
    condition->Test_Init(HashString("Clicks"), 5);
    // No clicks have been counted yet, so the final value is 0 + 5 = 5, the number expected after
    // reading.
    condition->Initialize(m_Context);
    quest.Condition = std::move(condition);
    auto reward = std::make_unique<CurrencyWorldReward>();
    reward->Multiplier = 2;
    quest.Reward = std::move(reward);

    const std::string json = Ostrel::Shared::Json::Mapper::ToJson(quest);
    EXPECT_NE(json.find("\"$Type\":\"Ostrel.Game.StatisticsCondition\""), std::string::npos) << json;
    // States are written as numbers, Active as 1, so renumbering the enum would change the meaning
    // of stored JSON.
    EXPECT_NE(json.find("\"Status\":1"), std::string::npos) << json;
    const Quest read = Ostrel::Shared::Json::Mapper::ToObject<Quest>(json);
    EXPECT_EQ(read.Status, Quest::EState::Active);
    auto* readCondition = dynamic_cast<StatisticsCondition*>(read.Condition.get());
    ASSERT_NE(readCondition, nullptr);
    EXPECT_EQ(readCondition->Status(), Condition::EStatus::Active);
    EXPECT_EQ(readCondition->Key.String(), "Clicks");
    EXPECT_EQ(readCondition->FinalValue, 5);
    auto* readReward = dynamic_cast<CurrencyWorldReward*>(read.Reward.get());
    ASSERT_NE(readReward, nullptr);
    EXPECT_EQ(readReward->Multiplier, 2.0f);
}

} // namespace
