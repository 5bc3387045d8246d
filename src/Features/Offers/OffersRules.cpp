/*
 * Decides which products take a HUD slot, which rewards the first bundle shows, and how values and
 * durations read as text. The functions keep no state: callers gather the facts, and Select asks
 * TakesSlot about each product in turn until the slots are full.
 */
#include "Features/Offers/OffersRules.h"

#include "Shared/Culture.h"
#include "Simulation/Settings/IAPSettings.h"

#include <array>
#include <cmath>

namespace Ostrel::Game
{

std::string OffersRules::PurchaseValuePercent(int32_t purchaseValue)
{
    const double saving = purchaseValue > 0 ? std::floor(100.0 - 100.0 / double(purchaseValue)) : 0.0;
    return std::to_string(int32_t(saving)) + "%";
}

std::string OffersRules::PurchaseValueTimes(int32_t purchaseValue)
{
    return std::to_string(purchaseValue) + "x";
}

std::string OffersRules::PassDays(double statusDurationSeconds)
{
    // Counts in tenths of a day: 129600 seconds give 15, shown as 1 and 5. The tiny addend keeps a
    // product that lands just under a whole tenth from being floored one too low. Negative
    // durations become 0.
    const double tenths = std::floor(std::max(0.0, statusDurationSeconds) / 86400.0 * 10.0 + 1e-9);
    const int64_t whole = int64_t(tenths) / 10;
    const int64_t decimal = int64_t(tenths) % 10;
    std::string text = std::to_string(whole);
    if (decimal != 0)
        text += Shared::Culture::Current().DecimalSeparator() + std::to_string(decimal);
    return text;
}

// The free chest and the VIP pass are decided by ID first, so the run check for limited offers
// below never applies to them.
OffersRules::SlotView OffersRules::TakesSlot(const SlotFacts& facts)
{
    if (facts.ID == IAPSettings::FREE_CHEST.ToString())
        return {facts.FreeChestWait == 0, false, 0.0};
    if (facts.ID == IAPSettings::VIP_PASS.ToString())
        return {!facts.IsVIP && facts.PlayTime >= double(facts.GameplayTimeUnlock), false, 0.0};
    if (!facts.LimitedOffer)
        return {true, false, 0.0};
    // Exactly 0 seconds left still takes the slot; only a negative rest or a missing run frees it.
    if (!facts.Remaining || *facts.Remaining < 0.0)
        return {};
    const bool plain = facts.ID == IAPSettings::OFFLINE_SUPERBOOST.ToString() ||
                       facts.ID == IAPSettings::REMOVE_ADS.ToString();
    return {true, !plain, *facts.Remaining};
}

std::vector<size_t> OffersRules::Select(const std::vector<SlotFacts>& products, size_t slots)
{
    std::vector<size_t> selection;
    for (size_t i = 0; i < products.size() && selection.size() < slots; ++i)
    {
        if (TakesSlot(products[i]).Taken)
            selection.push_back(i);
    }
    return selection;
}

OffersRules::ContentPick OffersRules::PickSailorContents(const std::vector<Content>& definitions)
{
    static constexpr std::array<std::string_view, 3> DUPLICATE = {
        "Only one soft-currency reward is supported!", "Only one hard-currency reward is supported!",
        "Only one booster reward is supported!"};
    ContentPick pick;
    pick.Shown.assign(definitions.size(), false);
    std::array<bool, 3> taken{};
    // Testing before decrementing lets the unsigned index stop after 0 and skips an empty list.
    // For Coins, Gems, Coins, the entries at 2 and 1 are shown and the one at 0 is logged as a
    // duplicate.
    for (size_t k = definitions.size(); k-- > 0;)
    {
        const Content& content = definitions[k];
        if (content.Kind == ContentKind::OtherCurrency)
            continue;
        if (content.Kind == ContentKind::Unsupported)
        {
            pick.Errors.push_back("'" + content.ClassName + "' is not supported!");
            continue;
        }
        // Only kinds 0 to 2 get this far, so the value is a valid index into both three-element
        // arrays.
        const auto group = size_t(content.Kind);
        if (taken[group])
        {
            pick.Errors.emplace_back(DUPLICATE[group]);
            continue;
        }
        taken[group] = true;
        pick.Shown[k] = true;
    }
    return pick;
}

} // namespace Ostrel::Game
