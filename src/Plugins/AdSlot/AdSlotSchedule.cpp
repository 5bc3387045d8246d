/*
 * Chooses one offer at a time, shows it through the view, and ends it by use, expiry or a refused
 * ad. GameStart builds the offers from the definitions and the world record, and GameUpdate then
 * drives two timers, one for choosing and one for the show time. The prepared offer is the chosen
 * one and the visible offer is the one on screen; they differ while no ad can be shown. Both point
 * into the offer list, so that list must not change between game starts. Uses and expiries go
 * through UsePlacement, which sets the blocks and saves.
 */
#include "Plugins/AdSlot/AdSlotSchedule.h"

#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Services/GameUnlocks.h"
#include "Utils/CachedDateTime.h"
#include "Utils/ListExtension.h"

#include "engine/Core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Ostrel::Game
{
namespace
{
// A moment seconds after start, held within the calendar (settings may hold any number).
Shared::DateTime After(const Shared::DateTime& start, double seconds)
{
    // A tick is a ten-millionth of a second, so 1.5 seconds become 15,000,000 ticks. A negative
    // time counts as 0.
    const double ticks = std::floor(std::max(seconds, 0.0) * 1e7);
    const double room = static_cast<double>(Shared::DateTime::MaxTicks - start.Ticks());
    // Compared as doubles before the cast, since casting a value too large for int64_t is
    // undefined. The negated form also sends a NaN to the end of the calendar.
    if (!(ticks < room))
        return Shared::DateTime(Shared::DateTime::MaxTicks, start.Kind());
    return start.AddTicks(static_cast<int64_t>(ticks));
}
} // namespace

// ---- the default services ------------------------------------------------------------------------

Shared::DateTime IAdSlotServices::UtcNow()
{
    return CachedDateTime::UtcNow();
}

Shared::DateTime IAdSlotServices::LocalNow()
{
    return CachedDateTime::Now();
}

float IAdSlotServices::SceneSeconds()
{
    return Engine::Time::TimeSinceLevelLoad();
}

bool IAdSlotServices::SlotUnlocked()
{
    return Unlocks().SpecialAdSlotUnlocked();
}

bool IAdSlotServices::IsRewardedVideoAvailable()
{
    return AdsManager::IsRewardedVideoAvailable();
}

bool IAdSlotServices::IsRewardedVideoReady()
{
    return AdsManager::IsRewardedVideoReady();
}

void IAdSlotServices::ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished)
{
    AdsManager::ShowRewardedVideo(placement, std::move(onFinished));
}

bool IAdSlotServices::PlayerHasAdsRemoved()
{
    return AdsManager::IsLocalUserNoAdsUser();
}

// ---- the schedule ----------------------------------------------------------------------------------

AdSlotSchedule::AdSlotSchedule(std::vector<GuiAdSlotDefinition> definitions, double showCooldown,
                               IAdSlotServices& services, IAdSlotView& view)
    : m_Definitions(std::move(definitions)), m_ShowCooldown(showCooldown), m_Services(services), m_View(view)
{
    // Clearing the list keeps this capacity, so refilling it with one offer per definition in
    // GameStart does not reallocate.
    m_AdRealItems.reserve(m_Definitions.size());
    m_TmpItems.reserve(10);
}

void AdSlotSchedule::GameStart(DataWorld& world)
{
    m_DataWorld = &world;
    m_AdsGenericBlockedUntil = world.AdSlotBlockedUntil;
    // The two animal unlocks are not saved with the other unlocks: they come back from here.
    IGameUnlocks& unlocks = m_Services.Unlocks();
    // Restored before the loop below, which reads these flags to decide whether an animal offer
    // already counts as used.
    unlocks.UnlockSeaAnimal(world.SeaAnimalUnlocked);
    unlocks.UnlockBird(world.BirdUnlocked);
    m_FirstOneTimeAdShown = false;
    m_AdPlaying = false;
    // These pointers refer to elements of m_AdRealItems and would dangle once that list is
    // cleared.
    m_PreparedItem = nullptr;
    m_VisibleItem = nullptr;
    m_TmpItems.clear();
    m_AdRealItems.clear();
    for (const GuiAdSlotDefinition& definition : m_Definitions)
    {
        AdSlotRealItem& item = m_AdRealItems.emplace_back(definition);
        const auto saved =
            std::find_if(world.AdSlotItems.begin(), world.AdSlotItems.end(),
                         [&](const AdSlotItem& record) { return record.UID == definition.UID; });
        // An offer without a record of its UID starts unused and unblocked.
        if (saved != world.AdSlotItems.end())
            item.Load(*saved);
        const bool animalUnlocked =
            definition.AnimalUnlock == GuiAdSlotAnimalUnlock::DOLPHIN
                ? unlocks.SeaAnimalUnlocked()
                : definition.AnimalUnlock == GuiAdSlotAnimalUnlock::SEAGULL && unlocks.BirdUnlocked();
        item.CountUnlockedAnimal(animalUnlocked);
    }
    HidePanel();
    UpdateAds();
}

void AdSlotSchedule::GameDone()
{
    // Answers of ads still running find no schedule any more.
    m_Alive = std::make_shared<const int32_t>(0);
}

void AdSlotSchedule::HidePanel()
{
    m_View.SetPanelVisible(false);
}

void AdSlotSchedule::UpdateAds()
{
    if (!m_Services.SlotUnlocked() || !m_Services.IsRewardedVideoAvailable() ||
        !m_Services.IsRewardedVideoReady())
    {
        // Only the visible offer is cleared. The prepared one stays chosen and is shown again by a
        // later call once an ad is ready; its show start is kept, so the hidden time counts
        // towards its show time.
        m_VisibleItem = nullptr;
        HidePanel();
        return;
    }
    const Shared::DateTime utcNow = m_Services.UtcNow();
    const double gameplayTime = m_Services.GameplayTime();
    bool anyDirty = false;
    // A prepared offer is kept until it is used, expires or its ad is refused. Daily counts are
    // therefore brought up to date only when a new choice is due.
    if (m_PreparedItem == nullptr)
    {
        m_TmpItems.clear();
        const Shared::DateTime localNow = m_Services.LocalNow();
        AdSlotRealItem* oneTime = nullptr;
        for (AdSlotRealItem& item : m_AdRealItems)
        {
            item.UpdateDailyLimit(localNow);
            anyDirty = anyDirty || item.IsDirty;
            if (!item.IsReady(utcNow, gameplayTime))
                continue;
            if (item.IsOneTime() && !m_FirstOneTimeAdShown)
            {
                // The first one-time offer of the run takes priority: the smallest gameplay time,
                // the earlier one on a tie.
                if (oneTime == nullptr ||
                    item.Definition.OneTimeRewardGameTime < oneTime->Definition.OneTimeRewardGameTime)
                    oneTime = &item;
            }
            else if (item.IsOneTime())
                m_TmpItems.push_back(&item);
            else if (oneTime == nullptr && m_AdsGenericBlockedUntil <= utcNow)
                m_TmpItems.push_back(&item);
        }
        // Ordinary offers met before the one-time offer may already be in m_TmpItems; they are
        // passed over here. The ordinary block does not hold back one-time offers, neither this
        // first one nor later ones, which join the random draw.
        if (oneTime != nullptr)
        {
            m_PreparedItem = oneTime;
            m_FirstOneTimeAdShown = true;
        }
        else
        {
            Shared::ListExtension::Shuffle(m_TmpItems);
            if (!m_TmpItems.empty())
            {
                m_PreparedItem = m_TmpItems.front();
                if (m_PreparedItem->IsOneTime())
                    m_FirstOneTimeAdShown = true;
            }
        }
        if (m_PreparedItem == nullptr)
        {
            // The early return would otherwise skip the save of daily counts that were just set
            // back to 0.
            if (anyDirty)
                Save();
            return;
        }
    }
    // An offer already on screen is not shown again, so the view is called only when the offer
    // appears or returns.
    if (m_PreparedItem->IsReady(utcNow, gameplayTime) && m_PreparedItem != m_VisibleItem)
    {
        // On a first showing there is no show start yet, so the progress is 0 and the bar starts
        // full. The start is then set only if none is held, which lets a returning offer continue
        // its countdown.
        ActivateAdVisuals(*m_PreparedItem);
        if (!m_PreparedItem->HasShowStart())
            m_PreparedItem->ShowCoolldownStart = m_Services.SceneSeconds();
    }
    if (anyDirty)
        Save();
}

void AdSlotSchedule::ActivateAdVisuals(const AdSlotRealItem& offer)
{
    m_VisibleItem = m_PreparedItem;
    m_View.ShowOffer(offer, 1.0f - offer.ShowProgress(m_Services.SceneSeconds()));
}

void AdSlotSchedule::GameUpdate(float deltaTime)
{
    // An offer that ran out while its ad played would pay nothing for an ad watched to the end.
    if (m_AdPlaying)
        return;
    if (m_UpdateTimer > 0.0f)
        m_UpdateTimer -= deltaTime;
    // A timer that UsePlacement set to -1 passes this test on the next frame, without waiting out
    // the interval.
    if (m_UpdateTimer <= 0.0f)
    {
        m_UpdateTimer = UPDATE_INTERVAL;
        UpdateAds();
    }
    if (m_UpdateVisibilityTimer > 0.0f)
        m_UpdateVisibilityTimer -= deltaTime;
    if (m_UpdateVisibilityTimer <= 0.0f)
    {
        m_UpdateVisibilityTimer = UPDATE_VISIBILITY_INTERVAL;
        // An offer hidden for want of an ad does not expire here; it is checked again once it is
        // back on screen.
        if (m_PreparedItem != nullptr && m_PreparedItem == m_VisibleItem)
        {
            const float now = m_Services.SceneSeconds();
            const AdSlotRealItem& offer = *m_PreparedItem;
            // An offer shown at second 100 for 60 seconds is still valid at 160 and expires at the
            // first check after that.
            if (offer.HasShowStart() && offer.ShowDuration > 0.0f &&
                now - offer.ShowCoolldownStart > offer.ShowDuration)
                UsePlacement(true);
            else
                m_View.SetSliderValue(1.0f - offer.ShowProgress(now));
        }
    }
}

EAdsPlacement AdSlotSchedule::PlacementFor(const AdSlotRealItem* offer)
{
    if (offer == nullptr)
        return EAdsPlacement::AdSlot;
    switch (offer->Kind())
    {
    case AdSlotOfferKind::Animal:
        return EAdsPlacement::AdSlotFeatureUnlock;
    case AdSlotOfferKind::Currency:
        return EAdsPlacement::AdSlotDiamonds;
    case AdSlotOfferKind::Booster:
        return EAdsPlacement::AdSlotBooster;
    case AdSlotOfferKind::Other:
        break;
    }
    return EAdsPlacement::AdSlot;
}

int32_t AdSlotSchedule::AnimalLabelTextID(GuiAdSlotAnimalUnlock animal)
{
    // Every value other than SEAGULL gets the dolphin label, INVALID included.
    return animal == GuiAdSlotAnimalUnlock::SEAGULL ? SEAGULL_LABEL_TEXT_ID : DOLPHIN_LABEL_TEXT_ID;
}

void AdSlotSchedule::OnAds()
{
    m_View.HideAdsButtonAndSlider();
    // Set before the ad is requested, so that an answer arriving during the call itself would
    // still clear it. While it is set, GameUpdate leaves m_PreparedItem alone, and the answer
    // applies to the offer the ad was started for.
    m_AdPlaying = true;
    m_Services.ShowRewardedVideo(PlacementFor(m_PreparedItem),
                                 [this, alive = std::weak_ptr<const int32_t>(m_Alive)](bool result)
                                 {
                                     // Tested before any member is touched, because the schedule
                                     // behind the captured pointer may be gone by now.
                                     if (alive.expired())
                                         return;
                                     m_AdPlaying = false;
                                     if (result)
                                     {
                                         UsePlacement(false);
                                         return;
                                     }
                                     // Nothing is spent: the offer may be chosen again.
                                     m_PreparedItem = nullptr;
                                     // The update timer is not reset, so the next choice waits for
                                     // the running interval instead of the next frame. The offer
                                     // also keeps its show start: chosen again, its bar goes on
                                     // from the first showing.
                                     m_VisibleItem = nullptr;
                                     HidePanel();
                                 });
}

void AdSlotSchedule::OnUnlock()
{
    if (m_Services.PlayerHasAdsRemoved())
    {
        OnAds();
        return;
    }
    // Without a prepared offer the popup is opened for the sea animal.
    const bool isBird = m_PreparedItem != nullptr &&
                        m_PreparedItem->Definition.AnimalUnlock == GuiAdSlotAnimalUnlock::SEAGULL;
    m_View.OpenUnlockAnimalPopup(isBird,
                                 [this, alive = std::weak_ptr<const int32_t>(m_Alive)]
                                 {
                                     // The popup may call back after the game is done, and no ad
                                     // must start then.
                                     if (!alive.expired())
                                         OnAds();
                                 });
}

void AdSlotSchedule::UsePlacement(bool onlyExpire)
{
    if (AdSlotRealItem* offer = m_PreparedItem)
    {
        const Shared::DateTime utcNow = m_Services.UtcNow();
        // Stays 0 when a watched offer is no longer ready: nothing is granted or counted, and the
        // ordinary block ends now.
        double genericCooldown = 0.0;
        if (onlyExpire)
        {
            // With a show cooldown of 120 seconds, the other ordinary offers may return after 120
            // seconds and this one after 135, so it is not chosen again the moment the ordinary
            // block ends.
            offer->BlockedUntil = After(utcNow, m_ShowCooldown + EXPIRY_EXTRA_SECONDS);
            offer->IsDirty = true;
            offer->ShowCoolldownStart = -1.0f;
            genericCooldown = m_ShowCooldown;
        }
        else if (offer->IsReady(utcNow, m_Services.GameplayTime()))
        {
            genericCooldown = offer->Definition.GlobalRealtimeCooldown;
            const GuiAdSlotAnimalUnlock animal = offer->Definition.AnimalUnlock;
            // An animal offer only sets its unlock flag; its Reward is not claimed.
            if (animal == GuiAdSlotAnimalUnlock::DOLPHIN)
                m_Services.Unlocks().UnlockSeaAnimal(true);
            else if (animal == GuiAdSlotAnimalUnlock::SEAGULL)
                m_Services.Unlocks().UnlockBird(true);
            else
            {
                m_Services.ClaimReward(offer->Definition.Reward, CLAIM_SOURCE,
                                       [this, alive = std::weak_ptr<const int32_t>(m_Alive)](
                                           int32_t index, const Currency& currency)
                                       {
                                           if (!alive.expired())
                                               OnRewardClaimed(index, currency);
                                       });
            }
            offer->BlockedUntil = After(utcNow, offer->Definition.ItemCooldown);
            // For an animal offer this count is also what makes the unlock last, since Save writes
            // the world's flag from it.
            offer->UseCount += 1;
            // Local time, unlike the UTC blocks, because UpdateDailyLimit compares it with the
            // local day.
            offer->LastUsed = m_Services.LocalNow();
            offer->IsDirty = true;
            offer->ShowCoolldownStart = -1.0f;
        }
        m_AdsGenericBlockedUntil = After(utcNow, genericCooldown);
        m_PreparedItem = nullptr;
        m_UpdateTimer = -1.0f;
        // Comes after the offer and the ordinary block are both updated, so that one save holds
        // the use and its cooldowns together.
        Save();
    }
    m_VisibleItem = nullptr;
    HidePanel();
}

void AdSlotSchedule::Save()
{
    // Before GameStart there is no world record to write to.
    if (m_DataWorld == nullptr)
        return;
    DataWorld& world = *m_DataWorld;
    // The list is rebuilt from the current offers, so a saved record whose UID matches no
    // definition is dropped at the first save.
    world.AdSlotItems.clear();
    for (AdSlotRealItem& item : m_AdRealItems)
    {
        world.AdSlotItems.push_back(item.Record());
        item.IsDirty = false;
        // An animal without an offer among the definitions keeps the flag the world record already
        // has.
        if (item.Definition.AnimalUnlock == GuiAdSlotAnimalUnlock::DOLPHIN)
            world.SeaAnimalUnlocked = item.UseCount > 0;
        else if (item.Definition.AnimalUnlock == GuiAdSlotAnimalUnlock::SEAGULL)
            world.BirdUnlocked = item.UseCount > 0;
    }
    world.AdSlotBlockedUntil = m_AdsGenericBlockedUntil;
    world.ForceSave();
}

CurrencyFlyovers AdSlotSchedule::FlyoversFor(const Currency& currency)
{
    CurrencyFlyovers flyovers;
    flyovers.Interval = FLYOVER_INTERVAL;
    flyovers.SpreadX = FLYOVER_SPREAD;
    flyovers.SpreadY = FLYOVER_SPREAD;
    if (currency.Type() == E_Currency::Soft)
    {
        flyovers.Kind = CurrencyFlyovers::EKind::MultiSoftCurrency;
        flyovers.Count = 10;
    }
    else if (currency.Type() == E_Currency::Hard)
    {
        // Whole hundreds of gems, 0 to 4.
        const double hundreds = std::floor(std::floor(currency.Amount().ToDouble()) / 100.0);
        flyovers.Kind = CurrencyFlyovers::EKind::HardCurrency;
        // Clamped as a double before the cast, so a huge amount cannot overflow the integer and a
        // negative one still gives 4.
        flyovers.Count = 4 + static_cast<int32_t>(std::clamp(hundreds, 0.0, 4.0));
    }
    return flyovers;
}

void AdSlotSchedule::OnRewardClaimed(int32_t /*index*/, const Currency& currency)
{
    // Called once for each currency the claim reports, so a reward with two currencies can send
    // two sets of flyovers.
    const CurrencyFlyovers flyovers = FlyoversFor(currency);
    if (flyovers.Count > 0)
        m_View.SendCurrencyFlyovers(flyovers);
}

} // namespace Ostrel::Game
