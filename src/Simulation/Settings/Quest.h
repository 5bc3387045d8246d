#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Quests/Condition.h"
#include "Simulation/Quests/Reward.h"

#include <cstdint>
#include <memory>
#include <string>

class QuestSettings;

namespace Ostrel::Game
{

// A player's copy of a designer's quest: its own completion condition and reward (copied from the
// settings, so evaluating the quest changes nothing in the settings) and its state, saved with the
// player's quests.
class Quest
{
public:
    enum class EState : int32_t
    {
        InActive = 0,
        Active = 1,
        Complete = 2,
        Done = 3,
    };

    // An empty quest, for the JSON reader.
    Quest() = default;
    // Copies the settings' completion condition and reward; the activation and the extra rewards
    // are not used.
    explicit Quest(const QuestSettings& settings);

    // "ID:<quest id>, Status:<state name>, Condition:<condition text>".
    std::string ToString() const;

    // Makes the quest and every condition and reward kind known to the JSON mapper by name, so
    // that saved quests and quest settings find their "$Type". Calling it again changes nothing.
    static void RegisterTypes();
    static void DescribeType(Shared::Json::TypeBuilder<Quest>& t);

    EState Status = EState::InActive;
    Shared::SettingsID QuestID;
    std::unique_ptr<Ostrel::Game::Condition> Condition;
    std::unique_ptr<Ostrel::Game::Reward> Reward;
};

// The name of a quest state ("InActive", "Active", "Complete", "Done"); the number for any other
// value.
std::string ToString(Quest::EState state);

} // namespace Ostrel::Game
