/*
 * Works out the numbers and texts that the widget and the breaking screen show, without any state,
 * and clamps values outside the range.
 */
#include "Features/PiggyBank/PiggyBankRules.h"

#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiStringBuilder.h"

#include <algorithm>

namespace Ostrel::Game
{

PiggyBankRules::Progress PiggyBankRules::StarProgress(int32_t stars, int32_t threshold)
{
    Progress progress;
    // The upper bound is kept at 0 or more because std::clamp needs ordered bounds. With 120 stars
    // and a threshold of 100, this gives 100 and a full bar.
    progress.Stars = std::clamp(stars, 0, std::max(threshold, 0));
    progress.Fill = threshold > 0 ? std::clamp(float(stars) / float(threshold), 0.0f, 1.0f) : 0.0f;
    progress.Label = GuiStringBuilder::Get("{0} / {1}", progress.Stars, threshold, true);
    return progress;
}

std::optional<Currency> PiggyBankRules::GemReward(const std::vector<std::unique_ptr<GeneralReward>>& rewards)
{
    for (const std::unique_ptr<GeneralReward>& reward : rewards)
    {
        // The cast gives null for other reward kinds and for empty entries, which are skipped.
        const auto* currency = dynamic_cast<const RewardCurrency*>(reward.get());
        if (currency != nullptr && currency->Currency().Type() == E_Currency::Hard)
            return currency->Currency();
    }
    return std::nullopt;
}

float PiggyBankRules::BreakProgress(int32_t clicks)
{
    return std::clamp(float(clicks) / float(MAX_CLICKS), 0.0f, 1.0f);
}

int32_t PiggyBankRules::GemFlyovers(const Currency& gems)
{
    const auto whole = int64_t(gems.Amount().ToDouble());
    // 250 gems give 6 + 2 = 8, and 400 or more give 10.
    return 6 + int32_t(std::clamp<int64_t>(whole / 100, 0, 4));
}

} // namespace Ostrel::Game
