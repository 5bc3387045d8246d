/*
 * Decides what the shop offers and what a purchase yields, working from the product settings and
 * the player's data without keeping state. KindOf sorts a product into a widget kind, and Rewards
 * uses that kind to choose between a checked single reward, a merged bundle and nothing. The
 * remaining functions derive availability, gem cover and display figures from the same settings.
 */
#include "Features/Shop/ShopRules.h"

#include "Simulation/Boosters/RewardKinds.h"
#include "User/Components/UserData.h"
#include "User/Components/UserShopData.h"
#include "User/RewardService.h"
#include "Utils/CachedDateTime.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{
bool IsCoins(const GeneralReward* reward)
{
    const auto* currency = dynamic_cast<const RewardCurrency*>(reward);
    return currency != nullptr && currency->Currency().Type() == E_Currency::Soft;
}

// The product's single reward when it has exactly one definition making one of kind Kind.
template <class Kind>
ShopRules::RewardList Single(const IAPSettings& settings, bool (*accept)(const Kind&))
{
    // An empty list means the product does not fit its kind: it has no reward or several, the
    // reward could not be created, it is of another class, or accept turned it down.
    ShopRules::RewardList rewards;
    if (settings.Rewards.size() != 1)
        return rewards;
    std::unique_ptr<GeneralReward> reward =
        RewardService::Current().Create(settings.Rewards.front(), nullptr);
    const auto* kind = dynamic_cast<const Kind*>(reward.get());
    if (kind != nullptr && accept(*kind))
        rewards.push_back(std::move(reward));
    return rewards;
}

// Hard currency in a RewardCurrencyProduction is turned away, so a gem product passes only with a
// plain currency reward.
bool IsGemCurrency(const RewardCurrency& reward)
{
    return reward.Currency().Type() == E_Currency::Hard &&
           dynamic_cast<const RewardCurrencyProduction*>(&reward) == nullptr;
}

bool IsWorldCoins(const RewardCurrencyWorld& reward)
{
    return reward.Currency().Type() == E_Currency::Soft;
}

bool IsBooster(const RewardBooster& reward)
{
    return reward.Booster() != nullptr;
}

// Coin rewards compete and the winner goes last. For example, 100 coins, a booster and 300 coins
// give the booster, then 300 coins. On equal amounts the earlier one stays, and definitions that
// create no reward are skipped.
ShopRules::RewardList BundleRewards(const IAPSettings& settings)
{
    ShopRules::RewardList rewards;
    std::unique_ptr<GeneralReward> largestCoins;
    for (const GeneralRewardDefinition& definition : settings.Rewards)
    {
        std::unique_ptr<GeneralReward> reward = RewardService::Current().Create(definition, nullptr);
        if (reward == nullptr)
            continue;
        if (!IsCoins(reward.get()))
        {
            rewards.push_back(std::move(reward));
            continue;
        }
        // IsCoins has just proved the type, for this reward and earlier for largestCoins, which is
        // what allows the static casts.
        const auto& amount = static_cast<const RewardCurrency&>(*reward).Currency().Amount();
        if (largestCoins == nullptr ||
            amount > static_cast<const RewardCurrency&>(*largestCoins).Currency().Amount())
            largestCoins = std::move(reward);
    }
    if (largestCoins != nullptr)
        rewards.push_back(std::move(largestCoins));
    return rewards;
}
} // namespace

// A price of zero counts as not game currency, so ShopPart::Sell sends such a product to the
// store.
bool ShopRules::IsGameCurrency(const IAPSettings& settings)
{
    return settings.InGamePrice.Amount() > LargeNumber::ZERO &&
           settings.InGamePrice.Type() != E_Currency::Invalid;
}

bool ShopRules::IsAvailable(const IAPSettings& settings, const UserData& user)
{
    if (settings.Disabled())
        return false;
    if (settings.IsForbiddenIn(user.CountryCode()))
        return false;
    // The cast is there to reach Shop(), which is then used only for lookups.
    UserShopData& shop = const_cast<UserData&>(user).Shop();
    const std::string id = settings.ID.ToString();
    if (settings.OnlyOnce && shop.GetPurchasesCount(id) != 0)
        return false;
    // The settings' class, not the category, decides whether a run is needed. No recorded run
    // means not on sale, and a run ending exactly now is already over.
    if (dynamic_cast<const IAPSettings_LimitedOffer*>(&settings) != nullptr)
    {
        const UserShopData::LimitedOffer* offer = shop.GetLimitedOffer(id);
        return offer != nullptr && offer->End > CachedDateTime::Now();
    }
    return true;
}

// The class is tested before the category, so an artisan bundle filed under Bundle still becomes
// ArtisanBundle and gets no list from Rewards.
std::optional<ShopItemKind> ShopRules::KindOf(const IAPSettings& settings)
{
    if (dynamic_cast<const IAPSettings_ArtisanBundle*>(&settings) != nullptr)
        return ShopItemKind::ArtisanBundle;
    if (dynamic_cast<const IAPSettings_OfflineSuperboost*>(&settings) != nullptr)
        return ShopItemKind::OfflineBundle;
    switch (settings.Category)
    {
    case IAPSettings::ECategory::Gem:
        return ShopItemKind::Gems;
    case IAPSettings::ECategory::Coin:
        return ShopItemKind::Coins;
    case IAPSettings::ECategory::Booster:
        return ShopItemKind::Booster;
    case IAPSettings::ECategory::Bundle:
    case IAPSettings::ECategory::LimitedOffer:
        return ShopItemKind::Bundle;
    case IAPSettings::ECategory::DailyItem:
        return ShopItemKind::DailyItem;
    case IAPSettings::ECategory::Free:
        return ShopItemKind::FreeChest;
    case IAPSettings::ECategory::VIP:
        return ShopItemKind::VIP;
    case IAPSettings::ECategory::RemoveAds:
        return ShopItemKind::RemoveAds;
    case IAPSettings::ECategory::None:
        break;
    }
    return std::nullopt;
}

// These are the kinds for which Rewards builds a list; the two must change together.
bool ShopRules::GrantsRewards(ShopItemKind kind)
{
    return kind == ShopItemKind::Gems || kind == ShopItemKind::Coins || kind == ShopItemKind::Booster ||
           kind == ShopItemKind::Bundle;
}

ShopRules::RewardList ShopRules::Rewards(const IAPSettings& settings)
{
    // A product without a kind is treated as a free chest merely to reach the default branch and
    // its empty list.
    switch (KindOf(settings).value_or(ShopItemKind::FreeChest))
    {
    case ShopItemKind::Gems:
        return Single<RewardCurrency>(settings, &IsGemCurrency);
    case ShopItemKind::Coins:
        return Single<RewardCurrencyWorld>(settings, &IsWorldCoins);
    case ShopItemKind::Booster:
        return Single<RewardBooster>(settings, &IsBooster);
    case ShopItemKind::Bundle:
        return BundleRewards(settings);
    default:
        return {};
    }
}

LargeNumber ShopRules::PackGems(const IAPSettings& settings)
{
    if (settings.Rewards.empty())
        return LargeNumber::ZERO;
    const Currency& currency = settings.Rewards.front().Currency;
    return currency.Type() == E_Currency::Hard ? currency.Amount() : LargeNumber::ZERO;
}

// The order of the packs decides, not their size. With packs of 80, 500 and 1200 gems and 80
// missing, the result is index 1, because 80 is not more than 80. Null entries are passed over but
// still count in the index.
std::optional<size_t> ShopRules::FirstSufficientGemPack(const std::vector<const IAPSettings*>& gemPacks,
                                                        const LargeNumber& missing)
{
    for (size_t i = 0; i < gemPacks.size(); ++i)
    {
        if (gemPacks[i] != nullptr && PackGems(*gemPacks[i]) > missing)
            return i;
    }
    return std::nullopt;
}

int32_t ShopRules::FlyoverCount(const Currency& currency)
{
    if (currency.Type() == E_Currency::Soft)
        return 10;
    if (currency.Type() != E_Currency::Hard)
        return 0;
    // 250 gems give 2.5, floored to 2, so 8 flyovers; 99 give 6, and 400 or more give 10. Clamping
    // before the cast keeps huge amounts within int32_t.
    const double hundreds = std::trunc(currency.Amount().ToDouble()) / 100.0;
    return 6 + static_cast<int32_t>(std::clamp(std::floor(hundreds), 0.0, 4.0));
}

double ShopRules::VipDays(double statusDurationSeconds)
{
    // 100000 seconds are about 1.157 days; times ten and floored that is 11, so 1.1 is returned.
    return std::floor(statusDurationSeconds / 86400.0 * 10.0) / 10.0;
}

float ShopRules::CoinSeconds(const IAPSettings& settings)
{
    return settings.Rewards.size() == 1 ? settings.Rewards.front().WorldProduction : 0.0f;
}

} // namespace Ostrel::Game
