#pragma once

#include "engine/Core/Object.h"
#include "engine/Platform/AdsService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class AdOverlay;

// The desktop's ads: no network, no real ads. A rewarded video is our own full-screen overlay
// (AdOverlay): a short countdown with a close button. Watched to the end it earns the reward,
// closed earlier it earns nothing. What is available, what fails and in which order the events
// come are options, so that tests and scripted runs can play every case the game must handle.
//
// Events (on the main thread, never inside the call that caused them):
//   shown:          opened (with an impression) in the next frame;
//   countdown done: rewarded at once (RewardOrder::BeforeClose);
//   closed:         closed; after a watched ad with RewardOrder::AfterClose, rewarded in the next
//                   frame; nothing more after an ad closed early;
//   failed show:    show failed in the next frame, nothing opens.
class LocalAds final : public IAdsService
{
public:
    static constexpr std::string_view Name = "LocalAds";
    static constexpr std::string_view AdNetwork = "local";
    static constexpr std::string_view AdUnitName = "rewarded_video";
    // Error codes of the failures.
    static constexpr int32_t ErrorNoAdsToShow = 509;
    static constexpr int32_t ErrorShowFailed = 520;
    static constexpr int32_t ErrorAlreadyShowing = 526;

    enum class RewardOrder : int32_t
    {
        // Rewarded as the countdown ends, closed when the player closes.
        BeforeClose,
        // Closed first, rewarded in the frame after (as some networks do).
        AfterClose,
    };

    // Who closes the overlay.
    enum class Viewer : int32_t
    {
        // The player, with the close button.
        Player,
        // A scripted viewer that watches to the end and closes in the frame after.
        WatchToEnd,
        // A scripted viewer that closes in the first frame the ad is seen.
        CloseEarly,
    };

    struct Options
    {
        // Whether a rewarded video can be loaded at all.
        bool Available = true;
        // Real seconds after Init until the first video is ready.
        float LoadSeconds = 0.0f;
        // Every show fails (no overlay opens).
        bool FailToShow = false;
        RewardOrder Order = RewardOrder::BeforeClose;
        float CountdownSeconds = 5.0f;
        Viewer Closer = Viewer::Player;
    };

    LocalAds();
    explicit LocalAds(Options options);
    ~LocalAds() override;

    std::string_view PlatformName() const override { return Name; }
    void Init(std::string_view appKey, std::span<const AdUnit> units) override;
    void SetListener(std::shared_ptr<IAdsListener> listener) override;
    // After Init, once LoadSeconds have passed, when Available and no ad is showing.
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    void LoadInterstitial() override {}
    void OnApplicationPause(bool) override {}

    const Options& GetOptions() const { return m_Options; }
    // Takes effect from the next show (a showing overlay keeps its settings).
    void SetOptions(const Options& options) { m_Options = options; }
    bool Initialized() const { return m_Initialized; }
    // The overlay on screen, or nullptr.
    AdOverlay* Overlay() const { return m_Overlay.Get(); }
    int32_t ShowCount() const { return m_ShowCount; }

    // Options from the environment variable MARIGOLD_ADS, a comma-separated list of words:
    // "unavailable", "fail", "reward-after-close", "watch" (a scripted viewer watches every ad),
    // "skip" (a scripted viewer closes every ad at once), "countdown=<seconds>". Unknown words
    // are ignored; unset gives the defaults (the player watches).
    static Options OptionsFromEnvironment();
    static Options ParseOptions(std::string_view text);

private:
    // Runs the event on the listener in the next frame, while this service still exists.
    template <class Event>
    void PostEvent(Event event);
    void OnOverlayClosed(bool watched, const std::string& placement);

    Options m_Options;
    bool m_Initialized = false;
    double m_InitTime = 0.0;
    std::shared_ptr<IAdsListener> m_Listener;
    WeakRef<AdOverlay> m_Overlay;
    int32_t m_ShowCount = 0;
    // Expires with the service: events and overlay callbacks posted earlier then do nothing.
    std::shared_ptr<const int32_t> m_Alive = std::make_shared<const int32_t>(0);
};

} // namespace Engine
