#pragma once

#include "Simulation/Boosters/GeneralRewardHelper.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Simulation/Settings/IAPSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{
class DateTime;
}

namespace Ostrel::Game
{

class UserData;
class UserShopData;

// The shop's widget kinds, one per way a product is shown and granted.
enum class ShopItemKind : int32_t
{
    Gems,
    Coins,
    Booster,
    Bundle,
    ArtisanBundle,
    DailyItem,
    FreeChest,
    OfflineBundle,
    RemoveAds,
    VIP,
};

// The shop's rules without its screens: which products are on sale, which kind shows a product,
// what a purchase grants and which gem pack covers a shortfall. Main thread.
class ShopRules
{
public:
    using RewardList = GeneralRewardHelper::RewardList;

    // The categories in the order the shop lists and refreshes them.
    static constexpr std::array<IAPSettings::ECategory, 9> CATEGORIES{
        IAPSettings::ECategory::Free,      IAPSettings::ECategory::LimitedOffer,
        IAPSettings::ECategory::Bundle,    IAPSettings::ECategory::Gem,
        IAPSettings::ECategory::Coin,      IAPSettings::ECategory::Booster,
        IAPSettings::ECategory::DailyItem, IAPSettings::ECategory::VIP,
        IAPSettings::ECategory::RemoveAds,
    };
    // The analytics source of every shop grant.
    static constexpr std::string_view SOURCE = "GuiIAPShopScreen";
    // Gem packs are laid out three to a row.
    static constexpr int32_t GEMS_PER_ROW = 3;

    // Paid with game currency: a positive price of a valid kind.
    static bool IsGameCurrency(const IAPSettings& settings);
    // Whether the product is on sale for the player now: enabled; not forbidden in the player's
    // country (an empty country hides nothing); an only-once product not bought yet; a limited
    // offer only while its run (shopData) ends later than now.
    static bool IsAvailable(const IAPSettings& settings, const UserData& user);

    // The kind that shows the product; nullopt for a product of no category.
    static std::optional<ShopItemKind> KindOf(const IAPSettings& settings);
    // Kinds that grant the product's reward list; a product of such a kind without rewards is bad.
    static bool GrantsRewards(ShopItemKind kind);
    // What a purchase of the product grants through its reward list: the single gem, world coin
    // or booster reward of those kinds (none when the product has another count or kind); every
    // reward of a bundle, its coin rewards reduced to the largest one (granted also when the
    // bundle hides its rewards); none for the other kinds.
    static RewardList Rewards(const IAPSettings& settings);

    // The first pack (in display order) whose first reward's gems are strictly more than missing.
    static std::optional<size_t> FirstSufficientGemPack(const std::vector<const IAPSettings*>& gemPacks,
                                                        const LargeNumber& missing);
    // The gems of a gem product's first reward; zero without one.
    static LargeNumber PackGems(const IAPSettings& settings);

    // Flyovers of a credited currency: 10 for coins, 6 to 10 for gems (one more per 100 gems), none
    // for other kinds.
    static int32_t FlyoverCount(const Currency& currency);
    // A VIP pass's length in days, rounded down to one decimal.
    static double VipDays(double statusDurationSeconds);
    // The seconds of world production a coin product stands for (0 without a single such reward).
    static float CoinSeconds(const IAPSettings& settings);
};

} // namespace Ostrel::Game
