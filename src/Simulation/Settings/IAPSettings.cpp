/*
 * Describes the shop product classes to the JSON type builder, defines the ids of the well-known
 * products and decides whether a country hides a product. Each class's DescribeType adds its own
 * fields and names its parent through Base, so the special offers build on
 * IAPSettings_LimitedOffer, which builds on IAPSettings. IsForbiddenIn scans the
 * ForbiddenCountries text afresh on each call with the two helpers below and keeps no parsed list,
 * so a changed text takes effect at once.
 */
#include "Simulation/Settings/IAPSettings.h"

#include <algorithm>
#include <cctype>

using Ostrel::Shared::SettingsID;
using Ostrel::Shared::Json::TypeBuilder;

const SettingsID IAPSettings::VIP_PASS("IAP.VIP");
const SettingsID IAPSettings::REMOVE_ADS("IAP.RemoveAds");
const SettingsID IAPSettings::OFFLINE_SUPERBOOST("IAP.OfflineSuperBoost");
const SettingsID IAPSettings::LIMITED_OFFER_O1("IAP.LimitedOffer_01");
const SettingsID IAPSettings::LIMITED_OFFER_O2("IAP.LimitedOffer_02");
const SettingsID IAPSettings::LIMITED_OFFER_O3("IAP.LimitedOffer_03");
const SettingsID IAPSettings::LIMITED_OFFER_O4("IAP.LimitedOffer_04");
// This id breaks the numbering of the four before it, so an offer's id cannot be put together from
// its number.
const SettingsID IAPSettings::LIMITED_OFFER_O5("IAP.ArtisanSuperBundle");
const SettingsID IAPSettings::FREE_CHEST("IAP.FreeChest");

namespace
{
bool IsCodeSeparator(char c)
{
    // std::isspace is undefined for a negative value other than EOF, and a plain char outside
    // ASCII may be negative, so the cast comes first.
    return c == ',' || c == ';' || c == '|' || std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // The four-iterator form also compares the lengths: "D" against "DE" is false, and neither
    // view is read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}
} // namespace

bool IAPSettings::IsForbiddenIn(std::string_view countryCode) const
{
    // The scan below skips empty runs, so it would also answer false; this only spares the walk.
    if (countryCode.empty())
        return false;
    const std::string_view codes = ForbiddenCountries;
    size_t start = 0;
    while (start < codes.size())
    {
        size_t end = start;
        while (end < codes.size() && !IsCodeSeparator(codes[end]))
            ++end;
        // The end > start test drops the empty runs between neighbouring separators. With "DE, AT"
        // and "at", the first run is "DE", no match; the blank after the comma gives an empty run;
        // the last run, from 4 to 6, is "AT" and matches.
        if (end > start && EqualsIgnoreCase(codes.substr(start, end - start), countryCode))
            return true;
        // Steps over the separator. After a code that ends the text this is one past the size,
        // which ends the loop before substr could be given such a start.
        start = end + 1;
    }
    return false;
}

void IAPSettings::DescribeType(TypeBuilder<IAPSettings>& t)
{
    t.Name("IAPSettings")
        .Base<Ostrel::Game::Settings>()
        .Field("OnlyOnce", &IAPSettings::OnlyOnce)
        .Field("Category", &IAPSettings::Category)
        .Field("MainScreenIcon", &IAPSettings::MainScreenIcon)
        .Field("MainScreenIconText", &IAPSettings::MainScreenIconText)
        .Field("Prefab", &IAPSettings::Prefab)
        .Field("NameID", &IAPSettings::NameID)
        .Field("NameScale", &IAPSettings::NameScale)
        .Field("SubtitleID", &IAPSettings::SubtitleID)
        .Field("DescriptionID", &IAPSettings::DescriptionID)
        .Field("DescriptionColor", &IAPSettings::DescriptionColor)
        .Field("BuyConfirmationID", &IAPSettings::BuyConfirmationID)
        .Field("PurchaseValue", &IAPSettings::PurchaseValue)
        .Field("ForbiddenCountries", &IAPSettings::ForbiddenCountries)
        .Field("AppleID", &IAPSettings::AppleID)
        .Field("GoogleID", &IAPSettings::GoogleID)
        .Field("UdpID", &IAPSettings::UdpID)
        .Field("InGamePrice", &IAPSettings::InGamePrice)
        .Field("FakePrice", &IAPSettings::FakePrice)
        .Field("HideRewards", &IAPSettings::HideRewards)
        .Field("Rewards", &IAPSettings::Rewards);
}

void DescribeType(TypeBuilder<IAPSettings::ECategory>& t)
{
    using E = IAPSettings::ECategory;
    t.Name("IAPSettings+ECategory")
        .Value("None", E::None)
        .Value("Bundle", E::Bundle)
        .Value("Gem", E::Gem)
        .Value("Coin", E::Coin)
        .Value("Booster", E::Booster)
        .Value("Free", E::Free)
        .Value("LimitedOffer", E::LimitedOffer)
        .Value("DailyItem", E::DailyItem)
        .Value("VIP", E::VIP)
        .Value("RemoveAds", E::RemoveAds);
}

void IAPSettings_LimitedOffer::DescribeType(TypeBuilder<IAPSettings_LimitedOffer>& t)
{
    t.Name("IAPSettings_LimitedOffer")
        .Base<IAPSettings>()
        .Field("Exclusive", &IAPSettings_LimitedOffer::Exclusive)
        .Field("GameplayTimeUnlock", &IAPSettings_LimitedOffer::GameplayTimeUnlock)
        .Field("EndsWith1stBuy", &IAPSettings_LimitedOffer::EndsWith1stBuy)
        .Field("OfferDuration", &IAPSettings_LimitedOffer::OfferDuration)
        .Field("OfferBreak", &IAPSettings_LimitedOffer::OfferBreak);
}

void IAPSettings_ArtisanBundle::DescribeType(TypeBuilder<IAPSettings_ArtisanBundle>& t)
{
    using B = IAPSettings_ArtisanBundle;
    t.Name("IAPSettings_ArtisanBundle")
        .Base<IAPSettings_LimitedOffer>()
        .Field("Reward1ItemLevel", &B::Reward1ItemLevel)
        .Field("Reward1ItemCount", &B::Reward1ItemCount)
        .Field("Reward2ItemLevel", &B::Reward2ItemLevel)
        .Field("Reward2ItemCount", &B::Reward2ItemCount)
        .Field("Reward3ItemLevel", &B::Reward3ItemLevel)
        .Field("Reward3ItemCount", &B::Reward3ItemCount)
        .Field("Reward4Coal", &B::Reward4Coal);
}

void IAPSettings_OfflineSuperboost::DescribeType(TypeBuilder<IAPSettings_OfflineSuperboost>& t)
{
    // No fields of its own; the separate name keeps the type distinct from a plain limited offer.
    t.Name("IAPSettings_OfflineSuperboost").Base<IAPSettings_LimitedOffer>();
}

void IAPSettings_RemoveAds::DescribeType(TypeBuilder<IAPSettings_RemoveAds>& t)
{
    t.Name("IAPSettings_RemoveAds").Base<IAPSettings_LimitedOffer>();
}

void IAPSettings_VIP::DescribeType(TypeBuilder<IAPSettings_VIP>& t)
{
    t.Name("IAPSettings_VIP")
        .Base<IAPSettings_LimitedOffer>()
        .Field("StatusDuration", &IAPSettings_VIP::StatusDuration)
        .Field("FreeRaceRecharges", &IAPSettings_VIP::FreeRaceRecharges);
}

void IAPSettings_DailyItem::DescribeType(TypeBuilder<IAPSettings_DailyItem>& t)
{
    // Builds on IAPSettings directly, so a daily item has none of the limited offer's timing
    // fields.
    t.Name("IAPSettings_DailyItem")
        .Base<IAPSettings>()
        .Field("ItemLevel", &IAPSettings_DailyItem::ItemLevel)
        .Field("ItemCount", &IAPSettings_DailyItem::ItemCount);
}
