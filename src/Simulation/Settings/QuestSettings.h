#pragma once

#include "Simulation/Quests/Condition.h"
#include "Simulation/Quests/Reward.h"
#include "Simulation/Settings/SettingsBase.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>
#include <memory>
#include <vector>

// One quest as designers author it: its texts, the condition that makes it available, the
// condition that completes it and its reward. A player's quest copies the completion and the
// reward.
class QuestSettings : public Ostrel::Shared::SettingsBase
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Quest",
                                                                                 "Settings/Settings_Quest"};

    // The base enable step, then a missing Activation becomes an always-true condition, a missing
    // Completion an empty statistics condition and a missing Reward an empty currency reward.
    void OnEnable() override;

    // Text ids.
    int32_t NameID = 0;
    int32_t DescriptionID = 0;
    std::unique_ptr<Ostrel::Game::Condition> Activation;
    std::unique_ptr<Ostrel::Game::Condition> Completion;
    std::unique_ptr<Ostrel::Game::Reward> Reward;
    std::vector<std::unique_ptr<Ostrel::Game::Reward>> Rewards;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<QuestSettings>& t);
};
