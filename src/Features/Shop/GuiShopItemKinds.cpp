/*
 * Fills the shop widgets with rewards, texts and button state, and keeps their time-dependent
 * parts current. OnDataSet reads the product through Settings(), which must be set by then, and
 * the player's records through Data(), which may be null. It also prepares the end date and timer
 * that OnCountdown polls, so filling comes before counting. When a time runs out, OnCountdown
 * locks the button, brings it back or fills the widget anew, depending on the kind. Some kinds
 * return a completion that runs OnDataSet again after a successful purchase; the free chest
 * replaces the buy step with a rewarded ad.
 */
#include "Features/Shop/GuiShopItemKinds.h"

#include "Features/Rewards/RewardsChests.h"
#include "Features/Shop/ShopGrant.h"
#include "Plugins/Ads/AdsManager.h"
#include "Shared/StringFormat.h"
#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/Components/UserShopData.h"
#include "User/RewardService.h"
#include "User/Save/UserComponentIO.h"
#include "Utils/CachedDateTime.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Image.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{
// Seconds between two refreshes of a timer text. Being under one second, it keeps a countdown from
// visibly skipping a second at normal frame rates.
constexpr float COUNTDOWN_PERIOD = 0.5f;

// Negative once the end has passed and zero at the exact moment; the callers count zero as over.
double SecondsUntil(const Shared::DateTime& end)
{
    return (end - CachedDateTime::Now()).TotalSeconds();
}

// The clamp keeps a moment already past from reaching the formatter as a negative time. The
// countdowns use this form, the fixed spans use ShortTime.
std::string FullTime(double seconds)
{
    return Shared::DateTimeLocalization::ToTimeString(std::max(seconds, 0.0), false);
}

std::string ShortTime(double seconds)
{
    return Shared::DateTimeLocalization::ToTimeString(std::max(seconds, 0.0), true);
}

// The record is looked up by the product's ID text. Without a profile or a record the result is a
// default DateTime, so the callers need no null check of their own.
Shared::DateTime OfferEnd(UserData* data, const IAPSettings& settings)
{
    const UserShopData::LimitedOffer* offer =
        data != nullptr ? data->Shop().GetLimitedOffer(settings.ID.ToString()) : nullptr;
    return offer != nullptr ? offer->End : Shared::DateTime();
}

std::string PlainNumber(double value)
{
    return Shared::Format("{0}", value);
}
} // namespace

// Start leaves m_Next at zero, so the first call after it is due at once and the timer text
// appears without a wait. With a period of 0.5 and frames of 0.2 the following calls leave 0.3,
// 0.1 and -0.1, so the third is due.
bool ShopCountdown::Due(float dt, float period)
{
    if (!m_Running)
        return false;
    m_Next -= dt;
    if (m_Next > 0.0f)
        return false;
    // Starts a full period from now and drops the overshoot, so one long frame gives a single due
    // step and not a burst of them.
    m_Next = period;
    return true;
}

// The amount shown comes from the first reward. If there is none, or it is not a currency,
// SetCurrency is not called.
void GuiShopItem_Gems::OnDataSet()
{
    MutableRewards() = ShopRules::Rewards(*Settings());
    SetName({});
    SetSubtitle({});
    SetDescription({});
    if (const auto* gems =
            Rewards().empty() ? nullptr : dynamic_cast<const RewardCurrency*>(Rewards()[0].get()))
        SetCurrency(gems->Currency());
}

void GuiShopItem_Coins::OnDataSet()
{
    MutableRewards() = ShopRules::Rewards(*Settings());
    SetName(ShortTime(ShopRules::CoinSeconds(*Settings())));
    SetSubtitle({});
    SetDescription({});
    if (Rewards().empty())
        return;
    // The refresh has to come before the amount is read, so that the widget shows the same coins
    // that Rewards() now holds.
    RewardService::Current().Refresh(MutableRewards(), nullptr);
    if (const auto* coins = dynamic_cast<const RewardCurrency*>(Rewards()[0].get()))
        SetCurrency(coins->Currency());
}

void GuiShopItem_Booster::OnDataSet()
{
    MutableRewards() = ShopRules::Rewards(*Settings());
    SetName({});
    const auto* reward = Rewards().empty() ? nullptr : dynamic_cast<const RewardBooster*>(Rewards()[0].get());
    // A product whose first reward is not a booster gets its name filled but no subtitle or
    // description.
    if (reward == nullptr)
        return;
    SetSubtitle(ShortTime(reward->Booster()->MaxDurationInSeconds()));
    SetDescription(reward->Booster()->ValueText());
}

// Serves both plain bundles and limited offers, and the category decides which. The plain branch
// stops the countdown and hides the timer, so a widget that showed a limited offer before carries
// nothing over.
void GuiShopItem_Bundle::OnDataSet()
{
    MutableRewards() = ShopRules::Rewards(*Settings());
    SetName({});
    SetDescription({});
    const bool limited = Settings()->Category == IAPSettings::ECategory::LimitedOffer;
    ShowTimer(limited);
    if (limited)
    {
        m_OfferEnd = OfferEnd(Data(), *Settings());
        m_Countdown.Start();
        // The product's purchase value as a multiplier: 5 is shown as "5x".
        SetSubtitle(Shared::Format("{0}x", Settings()->PurchaseValue));
    }
    else
    {
        m_Countdown.Stop();
        SetSubtitle({});
    }
    // Looks through the whole list because the hard currency can stand at any position. With
    // several such rewards the last one stays on show, and HideRewards suppresses the amount.
    for (const auto& reward : Rewards())
    {
        const auto* currency = dynamic_cast<const RewardCurrency*>(reward.get());
        if (currency != nullptr && currency->Currency().Type() == E_Currency::Hard &&
            !Settings()->HideRewards)
            SetCurrency(currency->Currency());
    }
}

// Counts in unscaled time, so a changed game speed does not alter how often the text is refreshed.
// The end itself is measured against the clock.
void GuiShopItem_Bundle::OnCountdown(float /*deltaTime*/, float unscaledDeltaTime)
{
    if (!m_Countdown.Due(unscaledDeltaTime, COUNTDOWN_PERIOD))
        return;
    // Rounding down ends the offer within its last second: 1.7 seconds left shows as 1, while 0.7
    // becomes 0 and counts as ended.
    const double remaining = std::floor(SecondsUntil(m_OfferEnd));
    if (remaining > 0.0)
    {
        SetTimer(FullTime(remaining));
        return;
    }
    SetTimer(Shared::TextDatabase::Localize(ENDED_TEXT_ID));
    SetInteractable(false);
    // The end state is set once; the countdown stays silent until OnDataSet starts it again.
    m_Countdown.Stop();
}

void GuiShopItem_ArtisanBundle::OnDataSet()
{
    const auto* bundle = dynamic_cast<const IAPSettings_ArtisanBundle*>(Settings());
    SetName({});
    SetSubtitle({});
    if (bundle != nullptr)
    {
        // The localized level text is itself a format string, filled in below for each group.
        const std::string level = Shared::TextDatabase::Localize(LEVEL_TEXT_ID);
        std::string contents;
        // Builds one line from the three groups, with two spaces between them. Ranks are stored
        // from zero and shown from one: a count of 3 with rank 4 gives "3x " followed by the level
        // text for 5.
        for (const auto& [count, rank] : {std::pair{bundle->Reward1ItemCount, bundle->Reward1ItemLevel},
                                          std::pair{bundle->Reward2ItemCount, bundle->Reward2ItemLevel},
                                          std::pair{bundle->Reward3ItemCount, bundle->Reward3ItemLevel}})
            contents += (contents.empty() ? "" : "  ") + Shared::Format("{0}x ", count) +
                        Shared::Format(level, rank + 1);
        SetDescription(contents);
        SetCurrency(bundle->Reward4Coal);
    }
    // The timer is set up even when the cast above fails. An offer already over is caught by the
    // first countdown step, which is due at once.
    m_OfferEndDate = OfferEnd(Data(), *Settings());
    ShowTimer(true);
    m_Countdown.Start();
}

void GuiShopItem_ArtisanBundle::OnCountdown(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (!m_Countdown.Due(deltaTime, COUNTDOWN_PERIOD))
        return;
    // Not rounded down as in the plain bundle, so a remaining 0.7 seconds still counts as running
    // here.
    const double remaining = SecondsUntil(m_OfferEndDate);
    if (remaining > 0.0)
    {
        SetTimer(FullTime(remaining));
        return;
    }
    SetInteractable(false);
    SetTimer(Shared::TextDatabase::Localize(GuiShopItem_Bundle::ENDED_TEXT_ID));
    m_Countdown.Stop();
}

// Makes sure there is a current daily record, then shows it. It runs on filling, after a purchase
// and when the record expires, so it must cope with a record in any of these states.
void GuiShopItem_DailyItem::OnDataSet()
{
    const auto* daily = dynamic_cast<const IAPSettings_DailyItem*>(Settings());
    UserData* data = Data();
    if (daily == nullptr || data == nullptr)
        return;
    UserShopData::DailyItem* item = data->Shop().GetDailyItem(daily->ID.ToString());
    IArtifactManager* artifacts = ShopGrant::Artifacts();
    // An end equal to the current time already counts as expired. A valid record is kept, so
    // filling the widget again on the same day does not draw another artifact.
    if ((item == nullptr || !(item->End > CachedDateTime::Now())) && artifacts != nullptr)
    {
        // Equal lower and upper levels pin the artifact to the product's level. If none is
        // generated, item keeps what it was, null or the expired record, and the code below
        // handles both.
        if (IArtifact* artifact = artifacts->GenerateArtifact(nullptr, false, AssignmentType::All,
                                                              daily->ItemLevel, daily->ItemLevel))
            item = &data->Shop().AddDailyItem(daily->ID.ToString(), artifact->SettingsID().ToString(),
                                              artifact->ID(), daily->ItemLevel, daily->ItemCount);
    }
    m_Bought = item != nullptr && item->Bought;
    SetName({});
    const GameSettings* settings = GameSettings::Instance();
    const ArtifactSettings* artifact =
        item != nullptr && settings != nullptr && settings->Artifacts
            ? settings->Artifacts->Get(Shared::SettingsID(item->ArtefactSettingsID))
            : nullptr;
    if (artifact != nullptr && m_Parts.IAPImage != nullptr &&
        !artifact->GetSprite(item->ArtefactLevel).empty())
        m_Parts.IAPImage->SetSpritePath(artifact->GetSprite(item->ArtefactLevel));
    // Levels are stored from zero and shown from one: level 4 reads "Lv5". Once bought, subtitle
    // and description become a single space.
    SetSubtitle(item != nullptr && !m_Bought ? Shared::Format("Lv{0}", item->ArtefactLevel + 1)
                                             : std::string(" "));
    SetDescription(item != nullptr && !m_Bought ? Shared::Format("{0}x", item->ArtefactCount)
                                                : std::string(" "));
    // The button and the timer exclude each other: buy while the item is open, countdown once it
    // is bought.
    SetBuyButtonShown(!m_Bought);
    ShowTimer(m_Bought);
    // Zero makes the next countdown step run on the following frame, so a bought item gets its
    // timer text straight away.
    m_Time2Update = 0.0f;
}

GuiShopItem::Completion GuiShopItem_DailyItem::KindCompletion()
{
    return [this](EPurchaseResult result)
    {
        // Filling again reads the Bought mark from the record, which switches the widget from the
        // button to the timer.
        if (result == EPurchaseResult::Success && Settings() != nullptr)
            OnDataSet();
    };
}

void GuiShopItem_DailyItem::OnCountdown(float deltaTime, float /*unscaledDeltaTime*/)
{
    m_Time2Update -= deltaTime;
    UserData* data = Data();
    if (m_Time2Update > 0.0f || data == nullptr)
        return;
    const UserShopData::DailyItem* item = data->Shop().GetDailyItem(Settings()->ID.ToString());
    const double remaining = item != nullptr ? SecondsUntil(item->End) : 0.0;
    // The record has run out or does not exist, so the widget is filled again, which draws the
    // next artifact. Should that fail, the zero wait set there leads to another try on the next
    // frame.
    if (remaining <= 0.0)
    {
        OnDataSet();
        return;
    }
    if (m_Bought)
        SetTimer(FullTime(remaining));
    // A bought item shows a timer and needs the short period. Otherwise just the expiry matters,
    // so the wait is a hundredth of the time left, at least one second: 36000 seconds left wait
    // 360, 50 seconds left wait 1. The checks thus grow denser towards the end.
    m_Time2Update = m_Bought ? COUNTDOWN_PERIOD : std::max(1.0f, static_cast<float>(remaining * 0.01));
}

void GuiShopItem_FreeChest::OnDataSet()
{
    SetName({});
    SetSubtitle({});
    SetDescription({});
    Refresh();
    m_Countdown.Start();
}

// Recomputes the whole state from the shop record and the ads, as either can change while the
// widget is on screen.
void GuiShopItem_FreeChest::Refresh()
{
    UserData* data = Data();
    m_Claimed = data != nullptr && data->Shop().TimeToFreeChestAvailability() > 0;
    ShowTimer(m_Claimed);
    // data cannot be null here, because m_Claimed is true only with a profile.
    if (m_Claimed)
        SetTimer(FullTime(data->Shop().TimeToFreeChestAvailability()));
    // An ad that is available but still loading leaves the button enabled; the text below tells
    // the two apart.
    SetInteractable(!m_Claimed && AdsManager::IsRewardedVideoAvailable());
    if (!m_Claimed && m_Parts.BuyButtonText != nullptr)
        m_Parts.BuyButtonText->SetID(!AdsManager::IsRewardedVideoAvailable() ? NO_AD_TEXT_ID
                                     : !AdsManager::IsRewardedVideoReady()   ? AD_LOADING_TEXT_ID
                                                                             : FREE_TEXT_ID);
}

void GuiShopItem_FreeChest::OnCountdown(float /*deltaTime*/, float unscaledDeltaTime)
{
    if (m_Countdown.Due(unscaledDeltaTime, COUNTDOWN_PERIOD))
        Refresh();
}

void GuiShopItem_FreeChest::OnBuyButton()
{
    // Guards a tap that arrives although the chest is already claimed for the day.
    if (m_Claimed)
        return;
    // The ad may finish after the widget is gone, so the callback holds a weak reference and asks
    // for the profile again instead of capturing either.
    AdsManager::ShowRewardedVideo(EAdsPlacement::FreeChest,
                                  [self = Engine::WeakRef<GuiShopItem_FreeChest>(this)](bool rewarded)
                                  {
                                      GuiShopItem_FreeChest* item = self.Get();
                                      UserData* data = item != nullptr ? item->Data() : nullptr;
                                      // Taken only once its chest is on the chest screen.
                                      if (!rewarded || data == nullptr ||
                                          !RewardChests::Open(Shared::SettingsID(std::string(CHEST_ID)), {}))
                                          return;
                                      data->Shop().OnFreeChestClaim();
                                      // Saved at once, so the claim is not lost if the game closes
                                      // before the next regular save.
                                      UserComponentIO::SaveNow();
                                      item->Refresh();
                                  });
}

void GuiShopItem_OfflineBundle::OnDataSet()
{
    SetName({});
    SetSubtitle({});
    const GameSettings* settings = GameSettings::Instance();
    const GenericSettings* generic = settings != nullptr ? settings->Generic.get() : nullptr;
    if (generic == nullptr)
        return;
    // The offline time limit in seconds. With a limit of 7200 and a time bonus of 2, the last line
    // receives 2, the span of 7200 seconds and the span of 14400.
    const double cap = generic->OfflineMoneyMaxSeconds();
    SetDescription(
        Shared::Format(Shared::TextDatabase::Localize(INFO_TEXT_ID),
                       PlainNumber(generic->OfflineMoneySuperBonus + generic->OfflineTimeSuperBonus)) +
        "\n" +
        Shared::Format(Shared::TextDatabase::Localize(MONEY_TEXT_ID),
                       PlainNumber(generic->OfflineMoneySuperBonus)) +
        "\n" +
        Shared::Format(Shared::TextDatabase::Localize(TIME_TEXT_ID),
                       PlainNumber(generic->OfflineTimeSuperBonus), ShortTime(cap),
                       ShortTime(cap * generic->OfflineTimeSuperBonus)));
}

void GuiShopItem_RemoveAds::OnDataSet()
{
    SetName({});
    SetSubtitle({});
    SetDescription({});
}

GuiShopItem::Completion GuiShopItem_RemoveAds::KindCompletion()
{
    return [this](EPurchaseResult result)
    {
        if (result == EPurchaseResult::Success && Settings() != nullptr)
            OnDataSet();
    };
}

void GuiShopItem_VIP::OnDataSet()
{
    SetName({});
    SetSubtitle({});
    const auto* vip = dynamic_cast<const IAPSettings_VIP*>(Settings());
    if (vip == nullptr)
        return;
    SetDescription(Shared::Format(Shared::TextDatabase::Localize(DESCRIPTION_TEXT_ID),
                                  PlainNumber(ShopRules::VipDays(vip->StatusDuration))));
    UserData* data = Data();
    m_EndDate = data != nullptr ? data->VIPEndDate() : Shared::DateTime();
    // A running status replaces the button with the countdown, so the pass cannot be bought from
    // here until it ends.
    const bool running = SecondsUntil(m_EndDate) > 0.0;
    SetBuyButtonShown(!running);
    ShowTimer(running);
    if (running)
        m_Countdown.Start();
    else
        m_Countdown.Stop();
}

GuiShopItem::Completion GuiShopItem_VIP::KindCompletion()
{
    return [this](EPurchaseResult result)
    {
        // Filling again picks up the new end date from the profile and starts the countdown.
        if (result == EPurchaseResult::Success && Settings() != nullptr)
            OnDataSet();
    };
}

void GuiShopItem_VIP::OnCountdown(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (!m_Countdown.Due(deltaTime, COUNTDOWN_PERIOD))
        return;
    const double remaining = SecondsUntil(m_EndDate);
    if (remaining > 0.0)
    {
        SetTimer(FullTime(remaining));
        return;
    }
    // The status has ended, so the button returns. The texts do not depend on the status and need
    // no new filling.
    SetBuyButtonShown(true);
    ShowTimer(false);
    m_Countdown.Stop();
}

} // namespace Ostrel::Game
