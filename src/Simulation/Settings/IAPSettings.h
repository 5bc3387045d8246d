#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/GeneralRewardDefinition.h"
#include "Simulation/Settings/Settings.h"
#include "Simulation/Settings/SettingsCategoryAttribute.h"
#include "Simulation/Settings/Sprite.h"
#include "engine/Render/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One shop product: its section, texts, look, store product ids, price and what it grants. Products
// bought with real money have a zero price or one of the invalid currency kind.
class IAPSettings : public Ostrel::Game::Settings
{
public:
    static constexpr Ostrel::Shared::SettingsCategoryAttribute SETTINGS_CATEGORY{"IAP",
                                                                                 "Settings/Settings_IAP"};

    // Shop section.
    enum class ECategory : int32_t
    {
        None = 0,
        Bundle = 1,
        Gem = 2,
        Coin = 3,
        Booster = 4,
        Free = 5,
        LimitedOffer = 6,
        DailyItem = 7,
        VIP = 8,
        RemoveAds = 9,
    };

    // Well-known products.
    static const Ostrel::Shared::SettingsID VIP_PASS;
    static const Ostrel::Shared::SettingsID REMOVE_ADS;
    static const Ostrel::Shared::SettingsID OFFLINE_SUPERBOOST;
    static const Ostrel::Shared::SettingsID LIMITED_OFFER_O1;
    static const Ostrel::Shared::SettingsID LIMITED_OFFER_O2;
    static const Ostrel::Shared::SettingsID LIMITED_OFFER_O3;
    static const Ostrel::Shared::SettingsID LIMITED_OFFER_O4;
    static const Ostrel::Shared::SettingsID LIMITED_OFFER_O5;
    static const Ostrel::Shared::SettingsID FREE_CHEST;

    // Whether the product is hidden for a player in that country: true when countryCode equals one
    // of the codes listed in ForbiddenCountries (separated by commas, semicolons, '|' or blanks;
    // compared without regard to case). A code is compared whole: "AT" does not hide the product
    // in "A" or in "T", and an empty or unknown country hides nothing.
    bool IsForbiddenIn(std::string_view countryCode) const;

    bool OnlyOnce = false;
    ECategory Category = ECategory::None;
    Ostrel::Game::Sprite MainScreenIcon;
    int32_t MainScreenIconText = 0;
    // Resource path of the shop item layout; its name keys the shop's item cache.
    std::string Prefab;
    int32_t NameID = 0;
    float NameScale = 1.0f;
    int32_t SubtitleID = 0;
    int32_t DescriptionID = 0;
    Engine::Color DescriptionColor = Engine::Color::White();
    // 0 or less: no buy confirmation.
    int32_t BuyConfirmationID = 0;
    int32_t PurchaseValue = 1;
    std::string ForbiddenCountries;
    std::string AppleID;
    std::string GoogleID;
    std::string UdpID;
    Ostrel::Game::Currency InGamePrice;
    std::string FakePrice;
    bool HideRewards = false;
    std::vector<Ostrel::Game::GeneralRewardDefinition> Rewards;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings>& t);
};

void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings::ECategory>& t);

// An offer that opens for a while after enough play time and pauses between openings.
class IAPSettings_LimitedOffer : public IAPSettings
{
public:
    bool Exclusive = false;
    // Seconds of total play time before the offer may appear.
    int32_t GameplayTimeUnlock = 0;
    bool EndsWith1stBuy = false;
    // Seconds an offer stays open, and seconds after its end before it may open again.
    int32_t OfferDuration = 0;
    int32_t OfferBreak = 0;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_LimitedOffer>& t);
};

// A bundle of three groups of artifacts (each made for any unit kind) and coal.
class IAPSettings_ArtisanBundle : public IAPSettings_LimitedOffer
{
public:
    int32_t Reward1ItemLevel = 0;
    int32_t Reward1ItemCount = 0;
    int32_t Reward2ItemLevel = 0;
    int32_t Reward2ItemCount = 0;
    int32_t Reward3ItemLevel = 0;
    int32_t Reward3ItemCount = 0;
    Ostrel::Game::Currency Reward4Coal = Ostrel::Game::Currency::Coal(LargeNumber(2.0, 9));

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_ArtisanBundle>& t);
};

// The shop's offline boost.
class IAPSettings_OfflineSuperboost : public IAPSettings_LimitedOffer
{
public:
    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_OfflineSuperboost>& t);
};

// The product that removes the ads.
class IAPSettings_RemoveAds : public IAPSettings_LimitedOffer
{
public:
    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_RemoveAds>& t);
};

// The VIP pass: each purchase adds StatusDuration seconds of VIP status, counted from now when the
// status has run out, else added to its end.
class IAPSettings_VIP : public IAPSettings_LimitedOffer
{
public:
    double StatusDuration = 0.0;
    int32_t FreeRaceRecharges = 3;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_VIP>& t);
};

// The daily artifact of the shop.
class IAPSettings_DailyItem : public IAPSettings
{
public:
    int32_t ItemLevel = 0;
    int32_t ItemCount = 0;

    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<IAPSettings_DailyItem>& t);
};
