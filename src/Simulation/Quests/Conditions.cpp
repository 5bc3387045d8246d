/*
 * Measures a counter's growth from a baseline taken at initialisation, and describes the saved
 * members of the condition kinds. Initialising fixes the goal, and each evaluation only refreshes
 * the current value against it.
 */
#include "Simulation/Quests/Conditions.h"

#include "Shared/Json/TypeBuilder.h"

namespace Ostrel::Game
{

void StatisticsCondition::OnInitialize(IContext& context)
{
    const double value = context.Statistics_Get(Key, Global);
    InitialValue = value;
    CurrentValue = value;
    // With the counter at 40 and a Target of 10 the goal is 50; reaching exactly 50 completes the
    // condition.
    FinalValue = value + Target;
}

bool StatisticsCondition::OnEvaluate(IContext& context)
{
    CurrentValue = context.Statistics_Get(Key, Global);
    return FinalValue <= CurrentValue;
}

void AlwaysCondition::DescribeType(Shared::Json::TypeBuilder<AlwaysCondition>& t)
{
    t.Name("Ostrel.Game.AlwaysCondition").Base<Condition>();
}

void StatisticsCondition::DescribeType(Shared::Json::TypeBuilder<StatisticsCondition>& t)
{
    // Baseline and goal are saved because evaluation never recomputes them.
    t.Name("Ostrel.Game.StatisticsCondition")
        .Base<Condition>()
        .Field("Key", &StatisticsCondition::Key)
        .Field("Target", &StatisticsCondition::Target)
        .Field("Global", &StatisticsCondition::Global)
        .Field("InitialValue", &StatisticsCondition::InitialValue)
        .Field("CurrentValue", &StatisticsCondition::CurrentValue)
        .Field("FinalValue", &StatisticsCondition::FinalValue);
}

void EventCondition::DescribeType(Shared::Json::TypeBuilder<EventCondition>& t)
{
    t.Name("Ostrel.Game.EventCondition").Base<Condition>();
}

} // namespace Ostrel::Game
