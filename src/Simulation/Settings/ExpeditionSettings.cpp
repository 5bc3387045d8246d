/*
 * Picks an expedition's reward level and its rewards. RuntimeInit has to run once the data is
 * loaded and before the other methods are used: it puts Levels in the order GetLevel searches and
 * sums the weights that bound the weighted draw. Each random choice is split into a draw and a
 * deterministic helper that maps the draw to an index into Rewards.
 */
#include "Simulation/Settings/ExpeditionSettings.h"

#include "engine/Core/Random.h"

#include <algorithm>

void ExpeditionSettings::RuntimeInit()
{
    std::sort(Levels.begin(), Levels.end(),
              [](const Level& a, const Level& b) { return a.ShipsInPort < b.ShipsInPort; });
    // Numbered after the sort, so an Index read from the data is overwritten.
    for (size_t i = 0; i < Levels.size(); ++i)
        Levels[i].Index = static_cast<int32_t>(i);
    // Starts from 0 again, so that a repeated call does not count the weights twice.
    m_RewardsProbabilitySum = 0.0f;
    for (const Reward& reward : Rewards)
        m_RewardsProbabilitySum += reward.Probability;
}

const ExpeditionSettings::Level* ExpeditionSettings::GetLevel(int32_t shipsInPort) const
{
    // Levels is ascending, so the first match from the back is the highest level reached: with
    // levels at 1, 3 and 6 ships, 4 ships give the one at 3.
    for (auto level = Levels.rbegin(); level != Levels.rend(); ++level)
    {
        if (level->ShipsInPort <= shipsInPort)
            return &*level;
    }
    return Levels.empty() ? nullptr : &Levels.front();
}

int32_t ExpeditionSettings::ChooseDefaultReward() const
{
    const int32_t flagged = DefaultRewardCount();
    return flagged == 0 ? 0 : DefaultRewardFor(Engine::Random::Range(0, flagged));
}

int32_t ExpeditionSettings::DefaultRewardCount() const
{
    return static_cast<int32_t>(std::count_if(Rewards.begin(), Rewards.end(),
                                              [](const Reward& reward) { return reward.DefaultReward; }));
}

int32_t ExpeditionSettings::DefaultRewardFor(int32_t draw) const
{
    for (size_t i = 0; i < Rewards.size(); ++i)
    {
        // The && lowers draw only at flagged rewards: with flags at indices 1 and 3, a draw of 1
        // passes index 1 and returns 3.
        if (Rewards[i].DefaultReward && draw-- == 0)
            return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t ExpeditionSettings::ChooseRandomReward() const
{
    return ChooseRewardFor(Engine::Random::Range(0.0f, m_RewardsProbabilitySum));
}

int32_t ExpeditionSettings::ChooseRewardFor(float draw) const
{
    for (size_t i = Rewards.size(); i-- > 0;)
    {
        // With weights 0.5, 0.3 and 0.2, a draw of 0.4 leaves 0.2 after index 2 and -0.1 after
        // index 1, so 1 is returned.
        draw -= Rewards[i].Probability;
        if (draw <= 0.0f)
            return static_cast<int32_t>(i);
    }
    // Rounding can leave a draw close to the sum slightly above 0 after the whole walk; index 0,
    // the last one walked, then takes it.
    return 0;
}

void ExpeditionSettings::Level::DescribeType(Ostrel::Shared::Json::TypeBuilder<Level>& t)
{
    t.Name("ExpeditionSettings+Level")
        .Field("Index", &Level::Index)
        .Field("ShipsInPort", &Level::ShipsInPort)
        .Field("NormalRewards", &Level::NormalRewards)
        .Field("MaxRewardsForAds", &Level::MaxRewardsForAds);
}

void ExpeditionSettings::Reward::DescribeType(Ostrel::Shared::Json::TypeBuilder<Reward>& t)
{
    t.Name("ExpeditionSettings+Reward")
        .Base<Ostrel::Game::GeneralRewardDefinition>()
        .Field("DefaultReward", &Reward::DefaultReward)
        .Field("Probability", &Reward::Probability);
}

void ExpeditionSettings::DescribeType(Ostrel::Shared::Json::TypeBuilder<ExpeditionSettings>& t)
{
    t.Name("ExpeditionSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("Name", &ExpeditionSettings::Name)
        .Field("Description", &ExpeditionSettings::Description)
        .Field("Duration", &ExpeditionSettings::Duration)
        .Field("PushNotificationCategory", &ExpeditionSettings::PushNotificationCategory)
        .Field("Levels", &ExpeditionSettings::Levels)
        .Field("Rewards", &ExpeditionSettings::Rewards);
}
