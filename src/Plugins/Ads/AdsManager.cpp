/*
 * Decides whether a rewarded video may run and ties a request to its effects: analytics, a save,
 * statistics and session counters. ShowRewardedVideo works in stages: the checks run at once, the
 * video starts at the end of the frame through the host, and OnRewardedVideoFinished runs when the
 * mediation hands over its answer. That hand-over is driven by AdsManager::Update, which does
 * nothing before Initialize. The state is static and has no lock, so calls belong on one thread.
 */
#include "Plugins/Ads/AdsManager.h"

#include "Plugins/Ads/AdsManager_Mediation.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/Notifications/MobileNotifications.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserData.h"

#include "engine/Core/Prefs.h"
#include "engine/Core/Random.h"

#include <utility>

namespace Ostrel::Game
{
namespace
{
std::shared_ptr<IAdsHost>& InstalledHost()
{
    static std::shared_ptr<IAdsHost> host;
    return host;
}

IAdsHost& OfflineHost()
{
    static IAdsHost host;
    return host;
}

const GenericSettings::InterstitialSetup* Interstitials()
{
    GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && settings->Generic != nullptr ? &settings->Generic->interstitials : nullptr;
}

void Answer(const std::function<void(bool)>& onFinished, bool result)
{
    if (onFinished)
        onFinished(result);
}
} // namespace

IAdsHost& AdsManager::Host()
{
    const std::shared_ptr<IAdsHost>& host = InstalledHost();
    return host ? *host : OfflineHost();
}

void AdsManager::SetHost(std::shared_ptr<IAdsHost> host)
{
    InstalledHost() = std::move(host);
}

bool AdsManager::IsLocalUserNoAdsUser()
{
    if (m_NoAdsUser)
        return true;
    // The profile is read again on each call until it says yes, so ad removal bought during the
    // run takes effect at the next check without a notification.
    const UserData* player = Host().Player();
    if (player == nullptr)
        return false;
    m_NoAdsUser = player->AdsRemoved();
    return m_NoAdsUser;
}

void AdsManager::Initialize()
{
    // Returning here leaves m_Initialized false, which also keeps Update and OnApplicationPause
    // away from the mediation.
    if (IsLocalUserNoAdsUser())
        return;
    AdsManager_Mediation::Initialize();
    m_Initialized = true;
}

void AdsManager::Update(float deltaTime)
{
    if (!m_Initialized)
        return;
    m_Timer += deltaTime;
    AdsManager_Mediation::Update();
}

void AdsManager::OnApplicationPause(bool isPaused)
{
    if (m_Initialized)
        AdsManager_Mediation::OnApplicationPause(isPaused);
}

void AdsManager::ResetSessionData()
{
    m_AdsInSession = 0;
    m_RewardedAdsInSession = 0;
    ScheduleNextInterstitialTime();
}

bool AdsManager::IsRewardedVideoAvailable()
{
    if (IsLocalUserNoAdsUser())
        return true;
    // An offer made during the grace period can still be refused: ShowRewardedVideo asks the
    // service itself and answers false if no video has arrived by then.
    if (m_Timer < REWARDED_GRACE_PERIOD)
        return true;
    return AdsManager_Mediation::IsRewardedVideoReady();
}

bool AdsManager::IsRewardedVideoReady()
{
    return IsLocalUserNoAdsUser() || AdsManager_Mediation::IsRewardedVideoReady();
}

void AdsManager::ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished)
{
    if (IsLocalUserNoAdsUser())
    {
        // The cached ad-free answer can be true while no player is loaded, so the player is
        // checked again before the town's counter is touched.
        if (::Statistics* town = Host().Player() != nullptr ? Host().ActiveTownStatistics() : nullptr)
            town->NoAds.Inc();
        Answer(onFinished, true);
        return;
    }
    if (IsInterstitialPlacement(placement) || !AdsManager_Mediation::IsRewardedVideoReady())
    {
        Answer(onFinished, false);
        return;
    }
    Analytics::AdShow(EAdsPlacementName(placement));
    if (!RemoteConfig::ScheduleNotifyBeforeAds())
        MobileNotifications::SetSkipOnce(true);
    // Nothing is lost when the app dies during the ad.
    Host().SavePlayer();
    // The callback is moved along from closure to closure until the mediation holds it. The outer
    // lambda must be mutable, or its captured copy would be const and could not be moved on.
    Host().RunAtEndOfFrame(
        [placement, onFinished = std::move(onFinished)]() mutable
        {
            AdsManager_Mediation::ShowRewardedVideo(
                [placement, onFinished = std::move(onFinished)](bool finished)
                { OnRewardedVideoFinished(placement, finished, onFinished); });
        });
}

void AdsManager::OnRewardedVideoFinished(EAdsPlacement placement, bool finished,
                                         const std::function<void(bool)>& onFinished)
{
    Analytics::AdClosed(EAdsPlacementName(placement), finished);
    if (finished)
    {
        // The town is looked up when the answer arrives, not when the ad was requested, so the ad
        // counts for the town active at that moment.
        if (::Statistics* town = Host().ActiveTownStatistics())
            town->Adds.Inc();
        ++m_AdsInSession;
        ++m_RewardedAdsInSession;
    }
    Answer(onFinished, finished);
}

bool AdsManager::IsAnyInterstitialEnabled()
{
    IsLocalUserNoAdsUser();
    return false;
}

EAdsPlacement AdsManager::PlacementForSlot(EAdsPlacement placement, int32_t slot)
{
    if (slot < 1 || slot > 3)
        return placement;
    // The slot values must stay consecutive in the enumeration. ChestInterstitial with slot 2
    // gives 200 + 2 - 1 = 201, and UpgradeInterstitial with slot 3 gives 210 + 3 - 1 = 212.
    if (placement == EAdsPlacement::ChestInterstitial)
        return static_cast<EAdsPlacement>(static_cast<int32_t>(EAdsPlacement::ChestInterstitialSlot1) + slot -
                                          1);
    if (placement == EAdsPlacement::UpgradeInterstitial)
        return static_cast<EAdsPlacement>(static_cast<int32_t>(EAdsPlacement::UpgradeInterstitialSlot1) +
                                          slot - 1);
    return placement;
}

void AdsManager::ShowInterstitial(EAdsPlacement placement, std::function<void(bool)> onFinished)
{
    if (IsLocalUserNoAdsUser())
        return;
    // The slot's placement names the ad that would show; none does.
    (void)PlacementForSlot(placement, m_InterstitialSlot);
    IsInterstitialReady();
    Answer(onFinished, false);
}

double AdsManager::GameplayTime()
{
    const ::Statistics* global = Host().GlobalStatistics();
    return global != nullptr ? global->GameplayTime.Value() : 0.0;
}

bool AdsManager::IsInterstitialReady()
{
    const GenericSettings::InterstitialSetup* setup = Interstitials();
    // A pass either returns or marks one fixed slot as used and tests again. With both slots open
    // and due, the first pass marks slot 1, the second marks slot 2 and the third ends at the
    // repeatable slot.
    for (;;)
    {
        const UserData* player = Host().Player();
        if (IsLocalUserNoAdsUser() || player == nullptr || setup == nullptr || player->IsVIP() ||
            player->CreatedInVersion() < setup->MinimalVersion)
            return false;
        // Minutes of 0 or less switch a fixed slot off: slot 1 then counts as used and slot 2 as
        // not pending.
        const bool slot1Used =
            setup->FixedSlot1Minutes <= 0.0f || Engine::Prefs::HasKey(INTERSTITIAL_SLOT1_KEY);
        const bool slot2Pending =
            setup->FixedSlot2Minutes > 0.0f && !Engine::Prefs::HasKey(INTERSTITIAL_SLOT2_KEY);
        float minutes = 0.0f;
        std::string_view key;
        if (!slot1Used)
        {
            m_InterstitialSlot = 1;
            minutes = setup->FixedSlot1Minutes;
            key = INTERSTITIAL_SLOT1_KEY;
        }
        else if (slot2Pending)
        {
            m_InterstitialSlot = 2;
            minutes = setup->FixedSlot2Minutes;
            key = INTERSTITIAL_SLOT2_KEY;
        }
        else
        {
            m_InterstitialSlot = 3;
            if (m_AdsInSession <= 0 && m_NextInterstitialGameplayTime <= 0.0)
                ScheduleNextInterstitialTime();
            return false;
        }
        // Both conditions must hold. With 5 minutes configured, the slot is due from 300 gameplay
        // seconds on, and only after a rewarded ad was watched in this session.
        if (GameplayTime() < static_cast<double>(minutes) * 60.0 || m_RewardedAdsInSession <= 0)
            return false;
        // The fixed slot's time has come: it counts as used, and the next slot is tested.
        Engine::Prefs::SetInt(key, 1);
        Engine::Prefs::Save();
    }
}

void AdsManager::ScheduleNextInterstitialTime()
{
    const GenericSettings::InterstitialSetup* setup = Interstitials();
    if (setup == nullptr || Host().Player() == nullptr)
    {
        m_NextInterstitialGameplayTime = 0.0;
        return;
    }
    const int32_t minutes =
        Engine::Random::Range(setup->RepeatableSlot.MinMinutes, setup->RepeatableSlot.MaxMinutes);
    // At 1000 gameplay seconds, a draw of 4 minutes gives 1000 + 4 * 60 = 1240.
    m_NextInterstitialGameplayTime = GameplayTime() + static_cast<double>(minutes) * 60.0;
}

void AdsManager::Reset()
{
    // A caller still waiting in the mediation is dropped here without an answer.
    AdsManager_Mediation::Reset();
    SetHost(nullptr);
    m_Timer = 0.0f;
    m_AdsInSession = 0;
    m_RewardedAdsInSession = 0;
    m_InterstitialSlot = 0;
    m_NextInterstitialGameplayTime = 0.0;
    m_Initialized = false;
    m_NoAdsUser = false;
}

} // namespace Ostrel::Game
