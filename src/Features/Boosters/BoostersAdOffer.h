#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace SceneUI
{

// The rewarded ads as the offer sees them; the game's ads manager by default, a fake in tests.
class BoostersAds
{
public:
    virtual ~BoostersAds() = default;
    // A rewarded video is both available and ready.
    virtual bool RewardedReady();
    virtual void ShowRewarded(std::function<void(bool rewarded)> onFinished);
};

// What the offer shows: its panel, the ad button, the boost's value and duration texts.
class BoostersAdOfferView
{
public:
    virtual ~BoostersAdOfferView() = default;
    virtual void ShowPanel(bool /*show*/) {}
    virtual void ShowAdButton(bool /*show*/) {}
    virtual void SetTexts(const std::string& /*value*/, const std::string& /*duration*/) {}
};

// The low-production ad offer of the farm and the stable: requested by its panel while
// production is low, it waits for a ready rewarded ad, shows at most its show duration and rests
// its cooldown after hiding. A rewarded ad grants the town's boost exactly once, even when the
// offer hid (or is gone) while the ad ran: the grant belongs to the town, not to the widget.
class LowProductionAdOffer
{
public:
    using Clock = std::function<float()>;
    using Grant = std::function<void()>;

    // The clock defaults to the seconds since the main scene was loaded.
    LowProductionAdOffer(BoostersAdOfferView& view, BoostersAds& ads, Clock clock = {});

    void Init(const std::string& boostBonus, double boostTime, float showCooldown, float showDuration);
    // What the town does when the ad was watched (its ad production boost).
    void RegisterCallback(Grant onSuccessfulAd) { m_OnSuccessfulAd = std::move(onSuccessfulAd); }
    void Activate(bool activate);
    bool IsActive() const { return m_IsActive; }
    bool IsShown() const { return m_State == State::Shown; }
    // The timed steps: the cooldown wait, the wait for an ad, the time on screen.
    void Update();
    void Close() { Deactivate(); }
    // The ad button.
    void OnAds();

    float ShowCooldown() const { return m_ShowCooldown; }
    float MaxShowDuration() const { return m_MaxShowDuration; }

private:
    enum class State
    {
        Hidden,
        CooldownWait,
        WaitingForAd,
        Shown
    };
    void Deactivate();

    BoostersAdOfferView& m_View;
    BoostersAds& m_Ads;
    Clock m_Clock;
    Grant m_OnSuccessfulAd;
    State m_State = State::Hidden;
    bool m_IsActive = false;
    float m_TimeFromLastVisible = -1.0f;
    float m_ShownAt = 0.0f;
    float m_ShowCooldown = 300.0f;
    float m_MaxShowDuration = 180.0f;
    // Lets an ad that ends after the offer is gone leave the widget alone.
    std::shared_ptr<LowProductionAdOffer*> m_Alive = std::make_shared<LowProductionAdOffer*>(this);
};

} // namespace SceneUI
