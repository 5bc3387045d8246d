/*
 * Runs one rank-up claim: shows the rank, counts the reward up, offers a larger one for an ad or a
 * purchase, and credits the result. SetData works out all three rewards in advance; a successful
 * offer just replaces m_RankupReward and raises a flag, on which OnUpdate counts up again.
 * RankUpRules picks the buttons for each step, and ShowButtons applies and remembers them.
 * OnInitialize must run before SetData, because ShowButtons places the headers at the positions
 * stored there.
 */
#include "Features/Profile/GuiPlayerRankUpScreen.h"

#include "Plugins/Ads/AdsManager.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
constexpr const char* SOUND = "Audio/RankUp";

// Acts on the object that carries the component, and only when its state changes.
void Show(Engine::Component* component, bool shown)
{
    if (component != nullptr && component->GetGameObject().ActiveSelf() != shown)
        component->GetGameObject().SetActive(shown);
}

std::string MultiplierText(int32_t multiplier)
{
    return GuiStringBuilder::Get(Shared::TextDatabase::Localize(GuiPlayerRankUpScreen::MULTIPLIER_TEXT),
                                 multiplier, true);
}
} // namespace

GuiPlayerRankUpScreen::GuiPlayerRankUpScreen() : GuiPlayerRankUpScreen(Parts{}) {}

// m_Alive holds a pointer to this screen and ends with it. The ad and purchase callbacks keep only
// a weak reference, so an answer that comes after the screen is destroyed is dropped.
GuiPlayerRankUpScreen::GuiPlayerRankUpScreen(const Parts& parts)
    : m_Parts(parts), m_Alive(std::make_shared<GuiPlayerRankUpScreen*>(this))
{
    // The ad service is reached only through these two functions. AdReady and OnAds test them
    // before the call, so either may be empty.
    m_Ads.Ready = [] { return AdsManager::IsRewardedVideoReady(); };
    m_Ads.Show = [](std::function<void(bool)> done)
    { AdsManager::ShowRewardedVideo(EAdsPlacement::PlayerRankUp, std::move(done)); };
}

GuiPlayerRankUpScreen::~GuiPlayerRankUpScreen() = default;

void GuiPlayerRankUpScreen::OnInitialize()
{
    // The default positions must be read before ShowButtons first moves the headers, or they would
    // be lost. The two NoAds parts serve only as position marks. A missing part gives a zero
    // vector, which is not used for a missing header.
    auto position = [](Engine::Component* part)
    { return part != nullptr ? part->GetTransform().LocalPosition() : Engine::Vector3{}; };
    auto anchor = [](Engine::Transform* part)
    { return part != nullptr ? part->LocalPosition() : Engine::Vector3{}; };
    m_HeaderDefaultPos = position(m_Parts.RankUpHeader);
    m_RewardsDefaultPos = position(m_Parts.RewardHeader);
    m_HeaderNoAdsPos = anchor(m_Parts.RankUpHeaderNoAds);
    m_RewardsNoAdsPos = anchor(m_Parts.RewardHeaderNoAds);
}

void GuiPlayerRankUpScreen::OnPreopen()
{
    GuiButton* buttons[] = {m_Parts.OkButtonNoBonus, m_Parts.ClaimButton, m_Parts.AdsButton,
                            m_Parts.PremiumButton};
    // Paired with the buttons by index, in the order OnClosed uses too. The OK and claim buttons
    // both collect; which of them shows depends on the step.
    std::function<void()> handlers[] = {[this] { OnCollect(); }, [this] { OnCollect(); }, [this] { OnAds(); },
                                        [this] { OnPremiumButton(); }};
    for (size_t i = 0; i < 4; ++i)
        if (buttons[i] != nullptr && m_Handles[i] == 0)
            m_Handles[i] = buttons[i]->AddListener(handlers[i]);
}

void GuiPlayerRankUpScreen::OnClosed()
{
    // Ends a count-up or an ad check still under way, so neither goes on writing to a closed
    // screen.
    StopAllCoroutines();
    GuiButton* buttons[] = {m_Parts.OkButtonNoBonus, m_Parts.ClaimButton, m_Parts.AdsButton,
                            m_Parts.PremiumButton};
    for (size_t i = 0; i < 4; ++i)
    {
        if (buttons[i] != nullptr && m_Handles[i] != 0)
            buttons[i]->RemoveListener(m_Handles[i]);
        m_Handles[i] = 0;
    }
}

// Prepares the screen for one claim and may be called again for the next, so everything left from
// the last claim is reset here.
void GuiPlayerRankUpScreen::SetData(int32_t playerRank, int32_t /*rankNameID*/, const Currency& reward)
{
    if (m_Parts.Level != nullptr)
        m_Parts.Level->SetText(GuiStringBuilder::Get(int64_t(playerRank), true));
    // Drops restarts requested during an earlier claim but not yet carried out by OnUpdate.
    m_StartRoutines = false;
    m_StartAdCheckRoutine = false;
    m_Collected = false;
    if (m_Parts.RewardImage != nullptr)
        m_Parts.RewardImage->SetSpritePath(GuiUtils::GetImage(reward));
    ShowReward(reward.Amount());
    const GenericSettings& generic = GenericSettingsAccess::Current();
    m_RankupReward = reward;
    // Both offers are worked out from the plain reward, so they replace it and never multiply each
    // other.
    m_RankupRewardAds = RankUpRules::Multiplied(reward, generic.PlayerPrestigeRankRewardAdsMultiplier);
    m_RankupRewardPremium =
        RankUpRules::Multiplied(reward, generic.PlayerPrestigeRankRewardPremiumMultiplier);
    // The first count-up starts at zero; a later one starts from the amount then on show.
    m_VisibleReward = LargeNumber(0.0);
    ShowButtons(RankUpRules::Opening(playerRank));
    // For a rank without offers no ad check is started and the offer captions are left alone.
    if (RankUpRules::HasOffers(playerRank))
    {
        const bool ready = AdReady();
        if (m_Parts.AdsNotAvailable != nullptr)
            m_Parts.AdsNotAvailable->SetActive(!ready);
        Show(m_Parts.AdsCaption, ready);
        // Without an ad the "not available" mark stands in for the caption until AdCheck finds
        // one. The handle is kept so that pressing an offer can stop the check.
        if (!ready)
            m_AdCheck = StartCoroutine(AdCheck());
        const std::string ads = MultiplierText(generic.PlayerPrestigeRankRewardAdsMultiplier);
        for (Shared::LocalizedText* caption : {m_Parts.AdsCaption, m_Parts.AdsButtonCaption})
            if (caption != nullptr)
                caption->SetText(ads);
        if (m_Parts.PremiumIcon != nullptr)
            m_Parts.PremiumIcon->SetSpritePath(
                GuiUtils::GetImage(generic.PlayerPrestigeRankRewardPremiumCost));
        if (m_Parts.PremiumValue != nullptr)
            m_Parts.PremiumValue->SetText(GuiStringBuilder::Get(generic.PlayerPrestigeRankRewardPremiumCost));
        if (m_Parts.PremiumCaption != nullptr)
            m_Parts.PremiumCaption->SetText(
                MultiplierText(generic.PlayerPrestigeRankRewardPremiumMultiplier));
    }
    // Collect turns this button off, so a reused screen has to turn it on again.
    if (m_Parts.OkButtonNoBonus != nullptr)
        m_Parts.OkButtonNoBonus->SetInteractable(true);
    StartCoroutine(CountUp(m_VisibleReward, m_RankupReward.Amount()));
    if (GuiGame* gui = GetGuiGame())
        gui->PlayOneShot(Engine::AudioClip::Load(SOUND), false);
}

void GuiPlayerRankUpScreen::ShowButtons(const RankUpButtons& buttons)
{
    // Remembered because the waiting state is derived from the buttons on show at that moment.
    m_Buttons = buttons;
    Show(m_Parts.OkButtonNoBonus, buttons.OkNoBonus);
    Show(m_Parts.AdsButton, buttons.Ads);
    Show(m_Parts.PremiumButton, buttons.Premium);
    Show(m_Parts.ClaimButton, buttons.Claim);
    // The headers have two places, and the button set says which applies. Each call sets the
    // position outright, so going back and forth does not add up.
    if (m_Parts.RankUpHeader != nullptr)
        m_Parts.RankUpHeader->GetTransform().SetLocalPosition(buttons.HeadersNoAds ? m_HeaderNoAdsPos
                                                                                   : m_HeaderDefaultPos);
    if (m_Parts.RewardHeader != nullptr)
        m_Parts.RewardHeader->GetTransform().SetLocalPosition(buttons.HeadersNoAds ? m_RewardsNoAdsPos
                                                                                   : m_RewardsDefaultPos);
}

void GuiPlayerRankUpScreen::ShowReward(const LargeNumber& amount)
{
    if (m_Parts.RewardValue != nullptr)
        m_Parts.RewardValue->SetText(GuiStringBuilder::Get(amount, true, false));
}

bool GuiPlayerRankUpScreen::AdReady() const
{
    // An empty function counts as no ad ready; calling it would throw.
    return m_Ads.Ready && m_Ads.Ready();
}

// The amounts are taken by value, because the coroutine outlives the call and m_RankupReward may
// be replaced while it runs.
Engine::Routine GuiPlayerRankUpScreen::CountUp(LargeNumber start, LargeNumber final)
{
    ShowReward(start);
    m_VisibleReward = start;
    float timer = 0.0f;
    co_yield Shared::WaitFor::Seconds(RankUpRules::COUNT_UP_DELAY);
    // The start amount stays up during the delay, and the timer begins only after it. If start is
    // not below final, the loop is skipped and the start amount remains. Otherwise it ends once
    // CountUpValue reaches final, so that function must get there.
    while (m_VisibleReward < final)
    {
        timer += Engine::Time::DeltaTime();
        m_VisibleReward = RankUpRules::CountUpValue(start, final, timer);
        ShowReward(m_VisibleReward);
        co_yield Shared::WaitFor::EndOfFrame();
    }
}

Engine::Routine GuiPlayerRankUpScreen::AdCheck()
{
    // Tests before it waits, so an ad that is already there is shown without a delay. Once one is
    // found the check ends and does not watch whether the ad stays ready.
    while (!AdReady())
        co_yield Shared::WaitFor::Seconds(AD_CHECK_INTERVAL);
    if (m_Parts.AdsNotAvailable != nullptr)
        m_Parts.AdsNotAvailable->SetActive(false);
    Show(m_Parts.AdsCaption, true);
}

void GuiPlayerRankUpScreen::OnAds()
{
    // Must come before the ad is requested: if the answer came back within the call, setting the
    // waiting buttons afterwards would overwrite its result.
    ShowButtons(RankUpRules::Waiting(m_Buttons));
    StopCoroutine(m_AdCheck);
    if (!m_Ads.Show)
        return;
    m_Ads.Show(
        [alive = std::weak_ptr<GuiPlayerRankUpScreen*>(m_Alive)](bool rewarded)
        {
            const std::shared_ptr<GuiPlayerRankUpScreen*> screen = alive.lock();
            if (screen == nullptr)
                return;
            // The shared pointer holds a pointer to the screen, hence the two dereferences.
            GuiPlayerRankUpScreen& self = **screen;
            self.ShowButtons(RankUpRules::AfterAd(rewarded));
            if (!rewarded)
                return;
            // Only the amount and the flag are set here. The count-up is left to OnUpdate, which
            // starts it when the object is active.
            self.m_RankupReward = self.m_RankupRewardAds;
            self.m_StartRoutines = true;
        });
}

void GuiPlayerRankUpScreen::OnPremiumButton()
{
    // As with the ad, the waiting buttons are set before the request, so that they cannot cover
    // the answer.
    ShowButtons(RankUpRules::Waiting(m_Buttons));
    StopCoroutine(m_AdCheck);
    TradeUtils::TryBuy(GenericSettingsAccess::Current().PlayerPrestigeRankRewardPremiumCost,
                       Shared::TextDatabase::Localize(PREMIUM_CONFIRMATION), PREMIUM_TARGET,
                       [alive = std::weak_ptr<GuiPlayerRankUpScreen*>(m_Alive)](EPurchaseResult result)
                       {
                           const std::shared_ptr<GuiPlayerRankUpScreen*> screen = alive.lock();
                           if (screen == nullptr)
                               return;
                           GuiPlayerRankUpScreen& self = **screen;
                           const bool success = result == EPurchaseResult::Success;
                           self.ShowButtons(RankUpRules::AfterPurchase(success));
                           // A purchase that succeeds swaps in the premium reward. Any other
                           // result leaves the reward as it was and resumes the ad check stopped
                           // above.
                           if (success)
                           {
                               self.m_RankupReward = self.m_RankupRewardPremium;
                               self.m_StartRoutines = true;
                           }
                           else
                               self.m_StartAdCheckRoutine = true;
                       });
}

void GuiPlayerRankUpScreen::OnUpdate(float /*deltaTime*/)
{
    // The flags are kept while the object is inactive and acted on when it is active again.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (m_StartRoutines)
    {
        // Cleared before the start, so one success gives one count-up. It goes on from the visible
        // amount: with 100 on show and a new reward of 300, it runs from 100 to 300.
        m_StartRoutines = false;
        StartCoroutine(CountUp(m_VisibleReward, m_RankupReward.Amount()));
    }
    if (m_StartAdCheckRoutine)
    {
        m_StartAdCheckRoutine = false;
        // If an ad is ready by now, the check ends at its first test and just updates the caption.
        m_AdCheck = StartCoroutine(AdCheck());
    }
}

void GuiPlayerRankUpScreen::OnCollect()
{
    StartCoroutine(Collect());
}

Engine::Routine GuiPlayerRankUpScreen::Collect()
{
    // Only this button is turned off here; a second press on the claim button is caught by
    // m_Collected below.
    if (m_Parts.OkButtonNoBonus != nullptr)
        m_Parts.OkButtonNoBonus->SetInteractable(false);
    GuiGameMain* main = dynamic_cast<GuiGameMain*>(GetGuiGame());
    // The flyover is decoration: if any part of it is missing, the reward is still credited.
    if (main != nullptr && main->Flyovers() != nullptr && m_Parts.RewardImage != nullptr)
        main->Flyovers()->GenerateMulti(
            m_RankupReward.Type() == E_Currency::Hard ? GuiFlyovers::EType::HardCurrency
                                                      : GuiFlyovers::EType::MultiSoftCurrency,
            m_Parts.RewardImage->GetTransform(), {40.0f, 20.0f}, Engine::Random::Range(8, 11), 0.03f, true);
    co_yield Shared::WaitFor::Seconds(RankUpRules::COLLECT_DELAY);
    // The first collect credits and closes; a second one started before finds it done.
    if (m_Collected)
        co_return;
    m_Collected = true;
    // The reward is read after the wait, so the amount credited is the one held at this moment, be
    // it plain, ad or premium. Without a user nothing is credited and the screen still closes.
    if (m_User != nullptr)
    {
        m_User->PrestigeRankUp();
        m_User->AddCurrency(m_RankupReward, REWARD_SOURCE);
    }
    // Has to come last, because OnClosed stops the screen's coroutines, this one included, and the
    // credit must be done by then.
    Close();
}

} // namespace Ostrel::Game
