#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/NotificationCategory.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"

#include <cstdint>
#include <vector>

// One expedition destination: its duration, the reward levels by the number of ships a town has,
// and the rewards an expedition there may bring, each with a weight for the random choice.
class ExpeditionSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{
        "Expedition", "Settings/Settings_Expedition"};

    // A reward level: what a claim brings once a town has ShipsInPort ships.
    class Level
    {
    public:
        // Position in Levels after sorting.
        int32_t Index = 0;
        int32_t ShipsInPort = 0;
        int32_t NormalRewards = 0;
        int32_t MaxRewardsForAds = 0;

        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<Level>& t);
    };

    // A possible reward with its weight.
    class Reward : public Ostrel::Game::GeneralRewardDefinition
    {
    public:
        // May be chosen as the default reward.
        bool DefaultReward = false;
        float Probability = 0.1f;

        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<Reward>& t);
    };

    // Sorts Levels by ShipsInPort, numbers them, and sums the rewards' weights.
    void RuntimeInit() override;

    // The level with the most ships that shipsInPort reaches; the first level when it reaches none;
    // nullptr without levels.
    const Level* GetLevel(int32_t shipsInPort) const;
    // A uniformly random index among the rewards flagged DefaultReward; 0 when none is flagged.
    int32_t ChooseDefaultReward() const;
    // How many rewards are flagged DefaultReward.
    int32_t DefaultRewardCount() const;
    // The index of the draw-th flagged reward (0 to DefaultRewardCount() - 1); 0 when there is none.
    int32_t DefaultRewardFor(int32_t draw) const;
    // A reward index drawn by weight (see ChooseRewardFor), from a uniform draw in [0, sum].
    int32_t ChooseRandomReward() const;
    // The reward index a draw in [0, RewardsProbabilitySum()] selects: walking the rewards from the
    // last to the first, the one at which the draw minus the weights walked reaches 0 or below; 0
    // when the walk ends without one.
    int32_t ChooseRewardFor(float draw) const;
    float RewardsProbabilitySum() const { return m_RewardsProbabilitySum; }

    int32_t Name = 0;
    int32_t Description = 0;
    float Duration = 0.0f;
    MobileNotifications::ECategory PushNotificationCategory = MobileNotifications::ECategory::Default;
    std::vector<Level> Levels;
    std::vector<Reward> Rewards;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<ExpeditionSettings>& t);

private:
    float m_RewardsProbabilitySum = 0.0f;
};
