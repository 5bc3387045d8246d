/*
 * Turns a medal's copy counts into what its card displays, and works out the flyovers of a claim
 * and the list's scroll position. The functions keep no state and only read their arguments, so
 * they can be called in any order.
 */
#include "Features/Medals/MedalsView.h"

#include "Features/Medals/MedalsTextIds.h"
#include "Utils/TextDatabase.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
constexpr int32_t BURST = 8;
constexpr int32_t MAX_GEMS = 12;
} // namespace

std::string MedalsView::Description(const IMedal& medal)
{
    if (medal.IsSecret() && medal.OwnedCount() <= 0)
        return Shared::TextDatabase::Localize(MedalsTextIds::SecretDescription);
    return medal.Description();
}

std::string MedalsView::CountText(const IMedal& medal, int32_t minCopies)
{
    return medal.OwnedCount() >= minCopies ? std::to_string(medal.OwnedCount()) + "x" : std::string();
}

bool MedalsView::ShowsReward(const IMedal& medal)
{
    return !(medal.OneTimeMedal() && medal.OwnedCount() > 0 && medal.Unclaimed() <= 0);
}

Currency MedalsView::ShownReward(const IMedal& medal)
{
    return medal.Unclaimed() > 0 ? medal.UnclaimedReward() : medal.Reward();
}

MedalsView::Flyovers MedalsView::ClaimFlyovers(const Currency& reward)
{
    switch (reward.Type())
    {
    case E_Currency::Soft:
        return {GuiFlyovers::EType::MultiSoftCurrency, BURST};
    case E_Currency::Coal:
        return {GuiFlyovers::EType::MultiCoalCurrency, BURST};
    case E_Currency::Hard:
    {
        // The clamp runs on the double, before the cast, so a huge amount cannot overflow the
        // integer: 0.4 gives 1, 3.7 is cut to 3 and 50 gives 12.
        const double amount = reward.Amount().ToDouble();
        return {GuiFlyovers::EType::HardCurrency,
                static_cast<int32_t>(std::clamp(amount, 1.0, double(MAX_GEMS)))};
    }
    default:
        return {GuiFlyovers::EType::HardCurrency, BURST};
    }
}

float MedalsView::ScrollOffset(std::span<const float> cardHeights, int32_t card, float spacing)
{
    float offset = 0.0f;
    // With heights 100, 120 and 90 and a spacing of 10, card 2 gives 110 + 130 = 240. An index
    // past the end sums the whole list, and zero or a negative one gives 0.
    for (int32_t i = 0; i < card && i < static_cast<int32_t>(cardHeights.size()); ++i)
        offset += cardHeights[size_t(i)] + spacing;
    return std::min(offset, MAX_SCROLL);
}

} // namespace Ostrel::Game
