#pragma once

#include "Simulation/Quests/Condition.h"
#include "Simulation/Quests/Reward.h"

#include <memory>

namespace Ostrel::Game
{

// The copies a quest makes of its settings' condition and reward, so that each quest works on its
// own: a new object of the same kind with the settings' values. Every member of the condition and
// reward kinds is saved with them, so the copy takes every member; nullptr for none.
class QuestExtension
{
public:
    static std::unique_ptr<Condition> Clone(const Condition* condition)
    {
        return condition != nullptr ? condition->Clone() : nullptr;
    }
    static std::unique_ptr<Reward> Clone(const Reward* reward)
    {
        return reward != nullptr ? reward->Clone() : nullptr;
    }
};

} // namespace Ostrel::Game
