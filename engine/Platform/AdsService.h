#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine
{

// What an ad network reports about one shown ad, for revenue analytics.
struct AdImpressionData
{
    std::string AdNetwork;
    std::string AdUnit;
    // Absent when the network reports none.
    std::optional<double> Revenue;
};

// Why an ad could not be shown or loaded.
struct AdError
{
    int32_t Code = 0;
    std::string Description;
};

// The kinds of ads the mediation service can be started with.
enum class AdUnit : int32_t
{
    RewardedVideo,
    Interstitial,
    Banner,
};

// The events of the ads mediation service. A real service may raise them on any thread; the local
// one raises them on the main thread, in a frame after the call that caused them.
class IAdsListener
{
public:
    virtual ~IAdsListener() = default;

    virtual void OnRewardedVideoAdOpened() {}
    virtual void OnRewardedVideoAdClosed() {}
    virtual void OnRewardedVideoAdRewarded(std::string_view /*placement*/) {}
    virtual void OnRewardedVideoAdShowFailed(const AdError& /*error*/) {}
    virtual void OnRewardedVideoAvailabilityChanged(bool /*available*/) {}
    virtual void OnRewardedVideoAdClicked() {}
    virtual void OnRewardedVideoAdStarted() {}
    virtual void OnRewardedVideoAdEnded() {}
    virtual void OnInterstitialAdReady() {}
    virtual void OnInterstitialAdLoadFailed(const AdError& /*error*/) {}
    virtual void OnInterstitialAdOpened() {}
    virtual void OnInterstitialAdClosed() {}
    virtual void OnInterstitialAdShowSucceeded() {}
    virtual void OnInterstitialAdShowFailed(const AdError& /*error*/) {}
    virtual void OnInterstitialAdClicked() {}
    // data is null when the network gave no impression data.
    virtual void OnImpressionSucceeded(const AdImpressionData* /*data*/) {}
};

// The ads mediation service: started once with the app key and the ad units, it loads ads in the
// background, tells whether a rewarded video is ready and shows it; what happens then arrives as
// events on the listener. Main thread.
class IAdsService
{
public:
    virtual ~IAdsService() = default;

    // The name reported to analytics as the ad platform.
    virtual std::string_view PlatformName() const = 0;
    virtual void Init(std::string_view appKey, std::span<const AdUnit> units) = 0;
    // Where the events go; nullptr for nowhere. The service keeps the listener alive.
    virtual void SetListener(std::shared_ptr<IAdsListener> listener) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// The installed ads service; without one, the local stand-in (LocalAds) configured by the
// environment (LocalAds::OptionsFromEnvironment).
class AdsService
{
public:
    static std::shared_ptr<IAdsService> Instance();
    // nullptr goes back to the local stand-in.
    static void Install(std::shared_ptr<IAdsService> service);
    // Drops the installed service and the local one (between tests).
    static void Reset();
};

} // namespace Engine
