/*
 * Runs the ad offer as a small state machine on a replaceable clock. Activate chooses between
 * resting and waiting for an ad, Update makes the timed moves, and OnAds starts the video. Hiding
 * goes through Deactivate, which stamps the time that the next cooldown is measured from.
 */
#include "Features/Boosters/BoostersAdOffer.h"

#include "Plugins/Ads/AdsManager.h"
#include "Plugins/Ads/EAdsPlacement.h"
#include "Utils/DateTimeLocalization.h"
#include "engine/Core/Time.h"

namespace SceneUI
{

bool BoostersAds::RewardedReady()
{
    return Ostrel::Game::AdsManager::IsRewardedVideoAvailable() &&
           Ostrel::Game::AdsManager::IsRewardedVideoReady();
}

void BoostersAds::ShowRewarded(std::function<void(bool rewarded)> onFinished)
{
    Ostrel::Game::AdsManager::ShowRewardedVideo(Ostrel::Game::EAdsPlacement::LowProductionAdOffer,
                                                std::move(onFinished));
}

LowProductionAdOffer::LowProductionAdOffer(BoostersAdOfferView& view, BoostersAds& ads, Clock clock)
    : m_View(view), m_Ads(ads),
      m_Clock(clock ? std::move(clock) : [] { return Engine::Time::TimeSinceLevelLoad(); })
{
}

void LowProductionAdOffer::Init(const std::string& boostBonus, double boostTime, float showCooldown,
                                float showDuration)
{
    // The time of the last hiding is not reset here, so a running cooldown survives a new Init.
    m_View.ShowPanel(false);
    m_IsActive = false;
    m_State = State::Hidden;
    m_View.SetTexts(boostBonus, Ostrel::Shared::DateTimeLocalization::ToTimeString(boostTime, true));
    m_ShowCooldown = showCooldown;
    m_MaxShowDuration = showDuration;
}

void LowProductionAdOffer::Activate(bool activate)
{
    if (activate == m_IsActive)
        return;
    m_IsActive = activate;
    if (!activate)
    {
        // This stamps the hiding time even if the panel never appeared, so withdrawing a request
        // also starts the cooldown.
        Deactivate();
        return;
    }
    // The time is -1 until the first hiding, so the first request never rests. Hidden at 100 s
    // with a 300 s cooldown, a request at 350 s rests and one at 401 s waits for an ad.
    const bool resting = m_TimeFromLastVisible > 0.0f && m_Clock() - m_TimeFromLastVisible <= m_ShowCooldown;
    m_State = resting ? State::CooldownWait : State::WaitingForAd;
}

void LowProductionAdOffer::Update()
{
    const float now = m_Clock();
    switch (m_State)
    {
    case State::CooldownWait:
        if (now - m_TimeFromLastVisible > m_ShowCooldown)
        {
            // The end of the cooldown does not show the offer; clearing the flag lets the next
            // Activate(true) through.
            m_IsActive = false;
            m_State = State::Hidden;
        }
        break;
    case State::WaitingForAd:
        if (m_Ads.RewardedReady())
        {
            m_State = State::Shown;
            m_ShownAt = now;
            m_View.ShowPanel(true);
            m_View.ShowAdButton(true);
        }
        break;
    case State::Shown:
        if (now - m_ShownAt >= m_MaxShowDuration)
            Deactivate();
        break;
    case State::Hidden:
        break;
    }
}

void LowProductionAdOffer::Deactivate()
{
    m_State = State::Hidden;
    m_View.ShowPanel(false);
    m_TimeFromLastVisible = m_Clock();
    m_IsActive = false;
}

void LowProductionAdOffer::OnAds()
{
    if (m_State != State::Shown)
        return;
    m_View.ShowAdButton(false);
    // The offer holds the only lasting strong pointer, so locking this one fails once the offer is
    // gone.
    std::weak_ptr<LowProductionAdOffer*> alive = m_Alive;
    // Shared by all copies of the callback, so a repeated call cannot grant twice. The grant
    // itself is captured by copy and needs no living offer.
    auto granted = std::make_shared<bool>(false);
    m_Ads.ShowRewarded(
        [alive, granted, grant = m_OnSuccessfulAd](bool rewarded)
        {
            if (rewarded && !*granted && grant)
            {
                *granted = true;
                grant();
            }
            // An offer that hid during the ad is skipped, which keeps its cooldown counting from
            // that earlier moment.
            if (auto self = alive.lock(); self && (*self)->m_IsActive)
                (*self)->Deactivate();
        });
}

} // namespace SceneUI
