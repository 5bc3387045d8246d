#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Settings/ChestVisual.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/SettingsLazyResource.h"
#include "engine/Core/GameObject.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// One chest kind: its rarity, its models in the port and on the opening screen, and the rewards it
// may hold, of which RewardCount are drawn when it opens.
class ChestSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"Chest",
                                                                                 "Settings/Settings_Chest"};

    enum class Rarity : int32_t
    {
        FREE = 0,
        BASIC = 1,
        EPIC = 2,
        LEGENDARY = 3,
    };

    // The chest model of the port.
    class LazyVisual : public Ostrel::Game::SettingsLazyResource<::ChestVisual>
    {
    public:
        static constexpr std::string_view TYPE_NAME = "ChestSettings+LazyVisual";
        using SettingsLazyResource::SettingsLazyResource;
    };
    // A scene-object template (the chest object of the opening screen); the shared instance pool
    // loads it by its resource path.
    class LazyObject : public Ostrel::Game::SettingsLazyResource<Engine::GameObject>
    {
    public:
        static constexpr std::string_view TYPE_NAME = "ChestSettings+LazyObject";
        using SettingsLazyResource::SettingsLazyResource;
    };

    // The shop's free chest.
    static const Ostrel::Shared::SettingsID FREE_CHEST;
    // The prizes of the race's first three places.
    static const std::array<Ostrel::Shared::SettingsID, 3> RACE_CHEST;

    int32_t Name = 0;
    LazyVisual ChestVisual;
    // Its resource path keys the one instance the opening screen precaches in the shared pool.
    LazyObject ChestVisualUi;
    Rarity ChestRarity = Rarity::BASIC;
    int32_t RewardCount = 1;
    std::vector<Ostrel::Game::GeneralRewardDefinition> Rewards;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ChestSettings>& t);
};

void DescribeType(Ostrel::Shared::Json::TypeBuilder<ChestSettings::Rarity>& t);
