#pragma once

#include "Plugins/Ads/AdsHost.h"
#include "Plugins/Ads/EAdsPlacement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Ostrel::Game
{

// The one way the game shows ads. A feature asks for a rewarded video by placement and gets one
// answer: true when the player watched it and earns the reward, false when no ad could be shown or
// it was closed before the end. A player who bought ad removal gets true at once, without an ad.
// Interstitial placements exist, with their per-slot bookkeeping, but never show an ad.
//
// It reaches the mediation service only through AdsManager_Mediation, and the player, the
// statistics and the save through the host the game root installs (SetHost). Main thread.
class AdsManager
{
public:
    // Seconds after Initialize during which a rewarded video counts as available.
    static constexpr float REWARDED_GRACE_PERIOD = 10.0f;
    // Device preference keys of the fixed interstitial slots (int 1 once used).
    static constexpr std::string_view INTERSTITIAL_SLOT1_KEY = "InterstitialSlot1";
    static constexpr std::string_view INTERSTITIAL_SLOT2_KEY = "InterstitialSlot2";

    // The cached answer once true; else false without a player; else the player's ad removal,
    // cached when true (it stays so for the run).
    static bool IsLocalUserNoAdsUser();
    // Main-scene start: nothing for an ad-free player; else the mediation service starts.
    static void Initialize();
    // Every frame with the scaled frame time; only while initialised: the timer, the hand-over.
    static void Update(float deltaTime);
    static void OnApplicationPause(bool isPaused);
    // A resume after 10 minutes or more away: the session counters start again.
    static void ResetSessionData();

    // Whether to offer an ad at all: true for an ad-free player and during the first
    // REWARDED_GRACE_PERIOD seconds; else the service's readiness.
    static bool IsRewardedVideoAvailable();
    // True for an ad-free player, else the service's readiness (no grace period).
    static bool IsRewardedVideoReady();
    // The one entry point for rewarded ads; onFinished (may be empty) gets exactly one answer:
    //  - ad-free player: true at once, the active town's NoAds counter + 1, no analytics event;
    //  - an interstitial placement, or no video ready: false at once;
    //  - otherwise "ad_show", notifications skipped once when "notify_before_ads" is off, the
    //    player saved, and at the end of the frame the mediation shows the video; its answer
    //    sends "ad_closed" and, when watched, counts the ad (Adds + 1, session counters).
    static void ShowRewardedVideo(EAdsPlacement placement, std::function<void(bool)> onFinished);

    // Refreshes the ad-free cache; interstitials are never offered.
    static bool IsAnyInterstitialEnabled();
    // Never shows an ad. Ad-free player: returns without an answer. Otherwise the placement is
    // mapped to its slot's, the readiness test runs for its bookkeeping, and onFinished(false).
    static void ShowInterstitial(EAdsPlacement placement, std::function<void(bool)> onFinished);
    // The interstitial slot test; it always answers false, but marks fixed slots whose time has
    // come as used (device preferences) and moves on to the next slot.
    static bool IsInterstitialReady();
    // The repeatable slot's opening: gameplay seconds + a random whole number of minutes from
    // MinMinutes up to but not including MaxMinutes, times 60; 0 without settings or player.
    static void ScheduleNextInterstitialTime();
    // ChestInterstitial and UpgradeInterstitial mapped to slot 1, 2 or 3; others unchanged.
    static EAdsPlacement PlacementForSlot(EAdsPlacement placement, int32_t slot);

    // The host (never null: an offline default until the game root installs one).
    static IAdsHost& Host();
    // nullptr restores the offline default.
    static void SetHost(std::shared_ptr<IAdsHost> host);

    static float Timer() { return m_Timer; }
    static int32_t AdsInSession() { return m_AdsInSession; }
    static int32_t RewardedAdsInSession() { return m_RewardedAdsInSession; }
    static int32_t InterstitialSlot() { return m_InterstitialSlot; }
    static double NextInterstitialGameplayTime() { return m_NextInterstitialGameplayTime; }
    static bool Initialized() { return m_Initialized; }

    // The state of a fresh run, the offline host, the mediation reset (between tests).
    static void Reset();

private:
    // The result step of a shown video.
    static void OnRewardedVideoFinished(EAdsPlacement placement, bool finished,
                                        const std::function<void(bool)>& onFinished);
    static double GameplayTime();

    static inline float m_Timer = 0.0f;
    static inline int32_t m_AdsInSession = 0;
    static inline int32_t m_RewardedAdsInSession = 0;
    static inline int32_t m_InterstitialSlot = 0;
    static inline double m_NextInterstitialGameplayTime = 0.0;
    static inline bool m_Initialized = false;
    static inline bool m_NoAdsUser = false;
};

} // namespace Ostrel::Game
