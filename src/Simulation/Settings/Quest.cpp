/*
 * Builds a player's quest from its settings, gives its text form and describes it to the JSON
 * mapper. The type registration has to run before quests or quest settings are read, because their
 * conditions and rewards are found by type name.
 */
#include "Simulation/Settings/Quest.h"

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Quests/Conditions.h"
#include "Simulation/Quests/QuestExtension.h"
#include "Simulation/Quests/Rewards.h"
#include "Simulation/Settings/QuestSettings.h"

#include <type_traits>

namespace Ostrel::Game
{
// Status is not set here, so a new quest starts as InActive.
Quest::Quest(const QuestSettings& settings)
    : QuestID(settings.ID), Condition(QuestExtension::Clone(settings.Completion.get())),
      Reward(QuestExtension::Clone(settings.Reward.get()))
{
}

std::string Quest::ToString() const
{
    std::string text = "ID:" + QuestID.ToString() + ", Status:" + Game::ToString(Status) + ", Condition:";
    // A default-made quest has no condition; its text then ends after "Condition:".
    if (Condition)
        text += Condition->ToString();
    return text;
}

void Quest::RegisterTypes()
{
    // The empty type_identity tags only carry types for deduction, so no condition or reward is
    // built; a new kind must join this list.
    []<class... Kinds>(std::type_identity<Kinds>...) {
        (Shared::Json::TypeRegistry::Instance().Register<Kinds>(), ...);
    }(std::type_identity<Quest>(), std::type_identity<AlwaysCondition>(),
      std::type_identity<StatisticsCondition>(), std::type_identity<EventCondition>(),
      std::type_identity<CurrencyReward>(), std::type_identity<CurrencyPortReward>(),
      std::type_identity<CurrencyWorldReward>(), std::type_identity<BlueprintReward>(),
      std::type_identity<ArtefactReward>(), std::type_identity<MultiplierReward>(),
      std::type_identity<BoosterReward>());
}

void Quest::DescribeType(Shared::Json::TypeBuilder<Quest>& t)
{
    t.Name("Ostrel.Game.Quest")
        .Field("Status", &Quest::Status)
        .Field("QuestID", &Quest::QuestID)
        .Field("Condition", &Quest::Condition)
        .Field("Reward", &Quest::Reward);
}

std::string ToString(Quest::EState state)
{
    switch (state)
    {
    case Quest::EState::InActive:
        return "InActive";
    case Quest::EState::Active:
        return "Active";
    case Quest::EState::Complete:
        return "Complete";
    case Quest::EState::Done:
        return "Done";
    }
    // The int32_t base lets state hold other numbers, so 7 gives "7".
    return std::to_string(int32_t(state));
}

} // namespace Ostrel::Game
