/*
 * Defines the fixed chest ids and describes the chest settings and their rarity enum to the JSON
 * type builder.
 */
#include "Simulation/Settings/ChestSettings.h"

using Ostrel::Shared::SettingsID;
using Ostrel::Shared::Json::TypeBuilder;

const SettingsID ChestSettings::FREE_CHEST("Chest.Free");
// Ordered by place, so the index is the place minus one: RACE_CHEST[0] is Chest.Race_1st.
const std::array<SettingsID, 3> ChestSettings::RACE_CHEST = {
    SettingsID("Chest.Race_1st"), SettingsID("Chest.Race_2nd"), SettingsID("Chest.Race_3rd")};

void ChestSettings::DescribeType(TypeBuilder<ChestSettings>& t)
{
    t.Name("ChestSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("Name", &ChestSettings::Name)
        .Field("ChestVisual", &ChestSettings::ChestVisual)
        .Field("ChestVisualUi", &ChestSettings::ChestVisualUi)
        .Field("ChestRarity", &ChestSettings::ChestRarity)
        .Field("RewardCount", &ChestSettings::RewardCount)
        .Field("Rewards", &ChestSettings::Rewards);
}

// An enum cannot have a static member function, so its description is a free overload; each Value
// ties a text name to an enumerator.
void DescribeType(TypeBuilder<ChestSettings::Rarity>& t)
{
    using E = ChestSettings::Rarity;
    t.Name("ChestSettings+Rarity")
        .Value("FREE", E::FREE)
        .Value("BASIC", E::BASIC)
        .Value("EPIC", E::EPIC)
        .Value("LEGENDARY", E::LEGENDARY);
}
