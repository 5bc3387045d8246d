/*
 * Completes a quest's settings after loading and maps them to JSON, so that both conditions and
 * the main reward exist once enabling is done.
 */
#include "Simulation/Settings/QuestSettings.h"

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Quests/Conditions.h"
#include "Simulation/Quests/Rewards.h"

using namespace Ostrel::Game;

void QuestSettings::OnEnable()
{
    SettingsBase::OnEnable();
    // Only a null member is filled, so authored objects stay; Rewards is left as loaded and may be
    // empty.
    if (!Activation)
        Activation = std::make_unique<AlwaysCondition>();
    if (!Completion)
        Completion = std::make_unique<StatisticsCondition>();
    if (!Reward)
        Reward = std::make_unique<CurrencyReward>();
}

void QuestSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<QuestSettings>& t)
{
    t.Name("QuestSettings")
        .Base<SettingsBase>()
        .Field("NameID", &QuestSettings::NameID)
        .Field("DescriptionID", &QuestSettings::DescriptionID)
        .Field("Activation", &QuestSettings::Activation)
        .Field("Completion", &QuestSettings::Completion)
        .Field("Reward", &QuestSettings::Reward)
        .Field("Rewards", &QuestSettings::Rewards);
}
