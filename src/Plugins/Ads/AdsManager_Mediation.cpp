/*
 * Bridges callers who wait for one answer and a service that reports through separate events.
 * Initialize attaches the Listener, ShowRewardedVideo parks the caller's callback, the handlers
 * record what happened in flags guarded by a mutex, and Update turns those flags into the answer.
 * The callback and the grace timer are used without that lock, so showing, updating and resetting
 * belong on one thread. One caller can wait at a time.
 */
#include "Plugins/Ads/AdsManager_Mediation.h"

#include "Plugins/Analytics/Analytics.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"

#include "engine/Core/Time.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view IMPRESSION_CURRENCY = "USD";

// The two flags the service's events set, and the platform name the impressions report; the
// events may come on any thread.
struct Flags
{
    std::mutex Mutex;
    // Three states: empty while no open or close was reported, false once the ad opened, true once
    // it closed. Result likewise stays empty until a reward or a failure arrives.
    std::optional<bool> Closed;
    std::optional<bool> Result;
    std::string PlatformName;
};

Flags& TheFlags()
{
    // The object is never deleted, so an event raised on another thread while static objects are
    // being destroyed still finds a living mutex.
    static auto* flags = new Flags();
    return *flags;
}

void SetClosed(bool closed)
{
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    flags.Closed = closed;
}

void SetResult(bool result)
{
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    flags.Result = result;
}

void ClearFlags()
{
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    flags.Closed.reset();
    flags.Result.reset();
}

std::optional<std::string>& AppKeyOverride()
{
    static std::optional<std::string> key;
    return key;
}

// Forwards the service's events to the adapter's handlers.
class Listener final : public Engine::IAdsListener
{
public:
    void OnRewardedVideoAdOpened() override { AdsManager_Mediation::OnRewardedVideoAdOpened(); }
    void OnRewardedVideoAdClosed() override { AdsManager_Mediation::OnRewardedVideoAdClosed(); }
    void OnRewardedVideoAdRewarded(std::string_view placement) override
    {
        AdsManager_Mediation::OnRewardedVideoAdRewarded(placement);
    }
    void OnRewardedVideoAdShowFailed(const Engine::AdError& error) override
    {
        AdsManager_Mediation::OnRewardedVideoAdShowFailed(error);
    }
    void OnInterstitialAdOpened() override { AdsManager_Mediation::OnInterstitialAdOpened(); }
    void OnInterstitialAdClosed() override { AdsManager_Mediation::OnInterstitialAdClosed(); }
    void OnInterstitialAdShowSucceeded() override { AdsManager_Mediation::OnInterstitialAdShowSucceeded(); }
    void OnInterstitialAdShowFailed(const Engine::AdError& error) override
    {
        AdsManager_Mediation::OnInterstitialAdShowFailed(error);
    }
    void OnImpressionSucceeded(const Engine::AdImpressionData* data) override
    {
        AdsManager_Mediation::OnImpressionSucceeded(data);
    }
};
} // namespace

void AdsManager_Mediation::SetAppKey(std::string appKey)
{
    AppKeyOverride() = std::move(appKey);
}

std::string AdsManager_Mediation::AppKey()
{
    // A key that was set wins even when it is an empty string; the environment is read only when
    // SetAppKey was not called since the start or the last Reset.
    if (AppKeyOverride())
        return *AppKeyOverride();
    const char* value = std::getenv("MARIGOLD_ADS_APP_KEY");
    return value != nullptr ? std::string(value) : std::string();
}

void AdsManager_Mediation::Initialize()
{
    m_InterstitialsEnabled = RemoteConfig::ShowInterestial();
    m_BannersEnabled = RemoteConfig::ShowBanner();
    m_Service = Engine::AdsService::Instance();
    {
        // The name is copied under the lock so that the impression handler can read it from
        // another thread without going through m_Service.
        Flags& flags = TheFlags();
        std::lock_guard lock(flags.Mutex);
        flags.PlatformName = std::string(m_Service->PlatformName());
    }
    // The listener is attached before Init, so events raised during the start already reach the
    // handlers.
    m_Service->SetListener(std::make_shared<Listener>());
    const Engine::AdUnit units[] = {Engine::AdUnit::RewardedVideo};
    m_Service->Init(AppKey(), units);
}

bool AdsManager_Mediation::IsRewardedVideoReady()
{
    return m_Service != nullptr && m_Service->IsRewardedVideoAvailable();
}

void AdsManager_Mediation::ShowRewardedVideo(std::function<void(bool)> onFinished)
{
    // A caller still waiting is answered now: its ad can no longer be told apart from the new one.
    std::function<void(bool)> replaced = std::exchange(m_OnAdFinished, nullptr);
    // Flags left by an earlier ad would otherwise be handed to the new caller as the answer to its
    // own ad.
    ClearFlags();
    m_ClosedWithoutResultSince.reset();
    if (replaced)
        replaced(false);
    if (!IsRewardedVideoReady())
    {
        if (onFinished)
            onFinished(false);
        return;
    }
    // The callback is stored before the show starts, so events raised from inside the show call
    // already belong to a waiting caller.
    m_OnAdFinished = std::move(onFinished);
    m_Service->ShowRewardedVideo({});
}

void AdsManager_Mediation::Update()
{
    // The flags are copied and the lock released before anything else happens: ClearFlags below
    // takes the same mutex, which is not recursive, and the caller's callback may start a new show
    // that takes it too.
    std::optional<bool> closed;
    std::optional<bool> result;
    {
        Flags& flags = TheFlags();
        std::lock_guard lock(flags.Mutex);
        closed = flags.Closed;
        result = flags.Result;
    }
    // An empty Closed is not equal to false, so a show that failed without opening passes the
    // open-ad test below and is answered on this call.
    if (!result)
    {
        // Closed without a reward: a reward may still follow; after the grace the answer is no.
        if (closed.value_or(false) && m_OnAdFinished)
        {
            const double now = Engine::Time::RealtimeSinceStartup();
            // The grace runs from the first Update that sees the close, not from the event. If
            // that is at 20.0 seconds, an Update at 20.5 keeps waiting and one at 21.0 answers
            // false, unless a reward came between.
            if (!m_ClosedWithoutResultSince)
                m_ClosedWithoutResultSince = now;
            if (now - *m_ClosedWithoutResultSince >= CLOSED_WITHOUT_REWARD_GRACE)
                result = false;
        }
        if (!result)
            return;
    }
    else if (closed == false)
        return; // the ad is open: its result waits for the close
    // Cleared before the answer, so that the caller may ask for the next ad from its callback.
    std::function<void(bool)> onFinished = std::exchange(m_OnAdFinished, nullptr);
    ClearFlags();
    m_ClosedWithoutResultSince.reset();
    if (onFinished)
        onFinished(*result);
}

void AdsManager_Mediation::OnApplicationPause(bool isPaused)
{
    if (m_Service)
        m_Service->OnApplicationPause(isPaused);
}

std::optional<bool> AdsManager_Mediation::Closed()
{
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    return flags.Closed;
}

std::optional<bool> AdsManager_Mediation::Result()
{
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    return flags.Result;
}

void AdsManager_Mediation::OnRewardedVideoAdOpened()
{
    SetClosed(false);
}

void AdsManager_Mediation::OnRewardedVideoAdClosed()
{
    SetClosed(true);
}

void AdsManager_Mediation::OnRewardedVideoAdRewarded(std::string_view /*placement*/)
{
    SetResult(true);
}

void AdsManager_Mediation::OnRewardedVideoAdShowFailed(const Engine::AdError& /*error*/)
{
    SetResult(false);
}

void AdsManager_Mediation::OnInterstitialAdOpened()
{
    SetClosed(false);
}

void AdsManager_Mediation::OnInterstitialAdClosed()
{
    SetClosed(true);
    // The local copy keeps the service alive for the length of the call.
    if (const std::shared_ptr<Engine::IAdsService> service = m_Service)
        service->LoadInterstitial();
}

void AdsManager_Mediation::OnInterstitialAdShowSucceeded()
{
    SetResult(true);
}

void AdsManager_Mediation::OnInterstitialAdShowFailed(const Engine::AdError& /*error*/)
{
    SetResult(false);
}

void AdsManager_Mediation::OnImpressionSucceeded(const Engine::AdImpressionData* data)
{
    if (data == nullptr)
        return;
    // The name is copied out so that the lock is not held while analytics runs.
    std::string platform;
    {
        Flags& flags = TheFlags();
        std::lock_guard lock(flags.Mutex);
        platform = flags.PlatformName;
    }
    Analytics::AdImpression(platform, data->AdNetwork, data->AdUnit, IMPRESSION_CURRENCY,
                            data->Revenue.value_or(0.0));
}

void AdsManager_Mediation::Reset()
{
    // The listener is detached before the reference is released, because the service may live on
    // through other owners and would keep calling the handlers.
    if (m_Service)
        m_Service->SetListener(nullptr);
    m_Service.reset();
    m_OnAdFinished = nullptr;
    m_InterstitialsEnabled = false;
    m_BannersEnabled = false;
    m_ClosedWithoutResultSince.reset();
    AppKeyOverride().reset();
    // ClearFlags locks and unlocks the mutex itself, so it must run before the lock below is
    // taken; the other way round the thread would block on itself.
    ClearFlags();
    Flags& flags = TheFlags();
    std::lock_guard lock(flags.Mutex);
    flags.PlatformName.clear();
}

} // namespace Ostrel::Game
