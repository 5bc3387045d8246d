/*
 * Shows the money earned while away, counts it up in stages, offers to multiply it by an ad or a
 * purchase, and finally claims it. SetData resets the state and starts the first stage; OnUpdate
 * then steps a set of small timed records for ad readiness, the delayed OK button, the counting
 * and the claim. An ad or purchase answers later through a guarded callback, which raises the
 * amount and sets a flag. The claim passes only those flags to the SimPort, so the amounts kept
 * here serve the display.
 */
#include "Features/OfflineMoney/GuiOfflineMoneyScreen.h"

#include "Features/OfflineMoney/OfflineMoneyTextIds.h"
#include "Plugins/Ads/AdsManager.h"
#include "Shared/StringExtension.h"
#include "Simulation/Numbers/EPurchaseResult.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/TradeUtils.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{
namespace
{
constexpr const char* PREMIUM_TARGET = "OfflineMoneyPremiumBonus";
// Lengths of the counting stages and of the rests after them, in the unit of OnUpdate's deltaTime.
// The superbonus stage has no rest and passes 0.
constexpr float PLAIN_DURATION = 0.6f;
constexpr float PLAIN_PAUSE = 0.3f;
constexpr float SHIPS_DURATION = 1.0f;
constexpr float SHIPS_PAUSE = 0.5f;
constexpr float BONUS_DURATION = 0.6f;

// Leaves the object alone when it is already in the wanted state, and accepts null so that callers
// need not check optional parts.
void Show(Engine::Component* component, bool shown)
{
    if (component != nullptr && component->GetGameObject().ActiveSelf() != shown)
        component->GetGameObject().SetActive(shown);
}

void Show(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void SetText(Shared::LocalizedText* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

std::string Filled(int32_t textId, const std::string& value)
{
    return Shared::StringExtension::FastFormat(Shared::TextDatabase::Localize(textId), value);
}

std::string MultiplierText(int32_t multiplier)
{
    return GuiStringBuilder::Get(Shared::TextDatabase::Localize(OfflineMoneyTextIds::Multiplier), multiplier,
                                 true);
}

// A missing transform yields a default vector, so a group moved to a missing no-ads anchor goes to
// that default position.
Engine::Vector3 PositionOf(const Engine::Transform* transform)
{
    return transform != nullptr ? transform->LocalPosition() : Engine::Vector3{};
}
} // namespace

// The real ad and purchase calls, kept as replaceable functions. Callers test each for being empty
// before use, and an empty AdReady counts as no ad ready.
GuiOfflineMoneyScreen::Services GuiOfflineMoneyScreen::Services::Defaults()
{
    Services services;
    services.AdReady = [] { return AdsManager::IsRewardedVideoReady(); };
    services.ShowAd = [](std::function<void(bool)> done)
    { AdsManager::ShowRewardedVideo(EAdsPlacement::OfflineMoney, std::move(done)); };
    services.Buy = [](const Currency& cost, std::function<void(EPurchaseResult)> done)
    {
        TradeUtils::TryBuy(cost, Shared::TextDatabase::Localize(OfflineMoneyTextIds::PremiumConfirmation),
                           PREMIUM_TARGET, std::move(done));
    };
    return services;
}

// Copies the amounts, so the caller may change its own variables right after the call;
// StartNextStage depends on this when it zeroes the target it has just passed.
void GuiOfflineMoneyScreen::OfflineMoneyRoutine::ShowMoneyProgress(const LargeNumber& start,
                                                                   const LargeNumber& target, float duration,
                                                                   float pause)
{
    Start = start;
    Final = target;
    Duration = duration;
    Pause = pause;
    SetActive(true);
}

GuiOfflineMoneyScreen::GuiOfflineMoneyScreen() : GuiOfflineMoneyScreen(Parts{}) {}

GuiOfflineMoneyScreen::GuiOfflineMoneyScreen(const Parts& parts)
    : m_Parts(parts), m_Alive(std::make_shared<GuiOfflineMoneyScreen*>(this))
{
}

GuiOfflineMoneyScreen::~GuiOfflineMoneyScreen() = default;

// Wraps a member function so that a late answer is dropped once the screen is closed or destroyed.
// The lambda holds only a weak pointer to m_Alive: OnClosed replaces that object and the
// destructor releases it, and in both cases lock() fails. The generic parameter lets one wrapper
// serve the ad's bool and the purchase's result.
template <class Answer>
auto GuiOfflineMoneyScreen::Guarded(Answer answer)
{
    return [alive = std::weak_ptr<GuiOfflineMoneyScreen*>(m_Alive), answer](auto result)
    {
        if (const std::shared_ptr<GuiOfflineMoneyScreen*> screen = alive.lock())
            ((**screen).*answer)(result);
    };
}

// Must run before MoveGroups first moves the groups, otherwise the no-ads position would be
// recorded as the default one.
void GuiOfflineMoneyScreen::OnInitialize()
{
    m_EffectGroupDefaultPos = PositionOf(m_Parts.EffectGroup);
    m_RewardGroupDefaultPos = PositionOf(m_Parts.RewardGroup);
}

// Wires the buttons for one opening. The button, handler and handle arrays share an index, so
// their order must agree here and in OnClosed.
void GuiOfflineMoneyScreen::OnPreopen()
{
    GuiButton* buttons[] = {m_Parts.OkButton, m_Parts.OkNoAdsButton, m_Parts.PremiumButton,
                            m_Parts.AdsButton};
    std::function<void()> handlers[] = {[this] { OnClaim(); }, [this] { OnClaim(); },
                                        [this] { OnPremiumButton(); }, [this] { OnAds(); }};
    for (int32_t i = 0; i < 4; ++i)
    {
        if (buttons[i] == nullptr)
            continue;
        // A handle of 0 means no listener, so a second OnPreopen without a close in between does
        // not register the handler twice.
        if (m_Handles[i] == 0)
            m_Handles[i] = buttons[i]->AddListener(handlers[i]);
        // Undoes the lock that StartCoins put on the buttons during the previous claim.
        buttons[i]->SetInteractable(true);
    }
    if (m_Parts.AdsButton != nullptr)
        m_Parts.AdsButton->EnableAdsChecking();
}

void GuiOfflineMoneyScreen::OnClosed()
{
    GuiButton* buttons[] = {m_Parts.OkButton, m_Parts.OkNoAdsButton, m_Parts.PremiumButton,
                            m_Parts.AdsButton};
    for (int32_t i = 0; i < 4; ++i)
    {
        if (buttons[i] != nullptr && m_Handles[i] != 0)
            buttons[i]->RemoveListener(m_Handles[i]);
        // Cleared even for a missing button, so the next OnPreopen registers afresh.
        m_Handles[i] = 0;
    }
    // An ad or a purchase still running answers to nobody.
    m_Alive = std::make_shared<GuiOfflineMoneyScreen*>(this);
    // Stops a claim still waiting out its delay. When StepClaim ends the screen itself, the record
    // is already off.
    m_OnClaim.SetActive(false);
}

// Clears what an earlier showing left behind and takes the new amounts from the port. It has to
// come first in SetData, because FillButtons may switch m_CheckAdsReady back on and the badge
// reads m_Boosted.
void GuiOfflineMoneyScreen::ResetState(::SimPort& simPort)
{
    m_OfflineAds = false;
    m_OfflinePremium = false;
    m_VisibleMoney = LargeNumber();
    m_SimPort = &simPort;
    for (RoutineData* record :
         {&m_OnClaim, &m_CheckAdsReady, &m_DelayedOk, static_cast<RoutineData*>(&m_Count)})
        record->SetActive(false);
    LargeNumber exclusiveShips;
    LargeNumber noSuperbonus;
    // The call returns the full amount and fills in the two partial ones. With a full amount of
    // 240, 120 without the superbonus and 20 from exclusive ships, the basic part is 100, and the
    // counter can climb through 100, 120 and 240.
    m_OfflineMoney = simPort.WaitingOfflineMoney(exclusiveShips, noSuperbonus);
    m_ExclShipsBonus = exclusiveShips;
    m_OfflineMoneyWithExclShips = noSuperbonus;
    m_BasicOfflineMoney = noSuperbonus - exclusiveShips;
    const GenericSettings& generic = GenericSettingsAccess::Current();
    // Multiplies the full amount, superbonus included: 240 with a multiplier of 2 becomes 480.
    m_OfflineMoneyAds = m_OfflineMoney * LargeNumber(generic.OfflineMoneyAdsMultiplier);
    m_OfflineMoneyPremium = m_OfflineMoney * LargeNumber(generic.OfflineMoneyPremiumMultiplier);
    m_Boosted = SettingsContext::Current().OfflineMoneyBoosted();
}

void GuiOfflineMoneyScreen::SetData(::SimPort& simPort, double offlineTime, double maxOfflineTime,
                                    bool showAdOption, bool isBonusAfterGameStart)
{
    ResetState(simPort);
    m_CoinFlyovers = OfflineMoneyRules::CoinFlyovers(offlineTime, maxOfflineTime);
    Show(m_Parts.VipBadge, m_Boosted);
    FillCaptions(offlineTime, maxOfflineTime, isBonusAfterGameStart);
    if (m_Parts.CurrencyImage != nullptr)
        m_Parts.CurrencyImage->SetSpritePath(
            GenericSettingsAccess::Current().CurrencyImage(simPort.ProducedCurrency()));
    FillButtons(showAdOption);
    StartNextStage();
}

void GuiOfflineMoneyScreen::FillCaptions(double offlineTime, double maxOfflineTime,
                                         bool isBonusAfterGameStart)
{
    if (m_Parts.RewardCaption != nullptr)
        m_Parts.RewardCaption->SetID(isBonusAfterGameStart ? OfflineMoneyTextIds::RewardAfterStart
                                                           : OfflineMoneyTextIds::RewardWhileAway);
    SetText(m_Parts.Caption, Filled(OfflineMoneyTextIds::TimeAway,
                                    Shared::DateTimeLocalization::ToTimeString(offlineTime, true)));
    SetText(m_Parts.MaxCaption, Filled(OfflineMoneyTextIds::MaxTime,
                                       Shared::DateTimeLocalization::ToTimeString(maxOfflineTime, true)));
}

// With the ad option the screen shows OkButton and both offers with the groups at their default
// places; without it, OkNoAdsButton alone with the groups moved.
void GuiOfflineMoneyScreen::FillButtons(bool showAdOption)
{
    const GenericSettings& generic = GenericSettingsAccess::Current();
    Show(m_Parts.OkButton, showAdOption);
    Show(m_Parts.OkNoAdsButton, !showAdOption);
    ShowOffers(showAdOption);
    const bool ready = m_Services.AdReady && m_Services.AdReady();
    Show(m_Parts.NoAdAvailable, showAdOption && !ready);
    Show(m_Parts.NoAdCaption, showAdOption && !ready);
    // The no-ad notes are on screen now, so StepAdsReady polls each frame and hides them once an
    // ad is ready.
    if (showAdOption && !ready)
        m_CheckAdsReady.SetActive(true);
    MoveGroups(!showAdOption);
    const std::string ads = MultiplierText(generic.OfflineMoneyAdsMultiplier);
    SetText(m_Parts.AdsCaption, ads);
    if (m_Parts.PremiumIcon != nullptr)
        m_Parts.PremiumIcon->SetSpritePath(GuiUtils::GetImage(generic.OfflineMoneyPremiumCost));
    SetText(m_Parts.PremiumValue, GuiStringBuilder::Get(generic.OfflineMoneyPremiumCost));
    SetText(m_Parts.PremiumCaption, MultiplierText(generic.OfflineMoneyPremiumMultiplier));
}

void GuiOfflineMoneyScreen::MoveGroups(bool noAds)
{
    if (m_Parts.EffectGroup != nullptr)
        m_Parts.EffectGroup->SetLocalPosition(noAds ? PositionOf(m_Parts.EffectGroupNoAds)
                                                    : m_EffectGroupDefaultPos);
    if (m_Parts.RewardGroup != nullptr)
        m_Parts.RewardGroup->SetLocalPosition(noAds ? PositionOf(m_Parts.RewardGroupNoAds)
                                                    : m_RewardGroupDefaultPos);
}

void GuiOfflineMoneyScreen::ShowOffers(bool shown)
{
    Show(m_Parts.AdsButton, shown);
    Show(m_Parts.PremiumButton, shown);
}

// Compares pointers, so at most one of the three captions stays visible; passing null hides them
// all.
void GuiOfflineMoneyScreen::ShowCaption(const Shared::LocalizedText* shown)
{
    for (Shared::LocalizedText* caption :
         {m_Parts.RewardCaption, m_Parts.RewardCaptionExclusiveShips, m_Parts.RewardCaptionSuperbonus})
        Show(caption, caption == shown);
}

void GuiOfflineMoneyScreen::ShowMoney(const LargeNumber& value)
{
    SetText(m_Parts.MoneyText, GuiStringBuilder::Get(value, true, false));
}

// Picks the next counting stage from the amounts not yet used up. It is called again on each
// update while no count runs, so a used stage must be marked to keep it from being chosen anew;
// with no stage left it does nothing.
void GuiOfflineMoneyScreen::StartNextStage()
{
    const OfflineMoneyTargets targets{m_BasicOfflineMoney, m_OfflineMoneyWithExclShips, m_OfflineMoney,
                                      m_VisibleMoney, m_Boosted};
    switch (OfflineMoneyRules::NextStage(targets))
    {
    case OfflineMoneyStage::Plain:
        ShowCaption(m_Parts.RewardCaption);
        m_Count.ShowMoneyProgress(m_VisibleMoney, m_BasicOfflineMoney, PLAIN_DURATION, PLAIN_PAUSE);
        // Zeroing marks this stage as used for the next call of NextStage. It has to follow
        // ShowMoneyProgress, which still needs the value as its target.
        m_BasicOfflineMoney = LargeNumber();
        break;
    case OfflineMoneyStage::ExclusiveShips:
        SetText(m_Parts.RewardCaptionExclusiveShips,
                Filled(OfflineMoneyTextIds::ExclusiveShips,
                       GuiStringBuilder::Get(m_ExclShipsBonus, true, false)));
        ShowCaption(m_Parts.RewardCaptionExclusiveShips);
        m_Count.ShowMoneyProgress(m_VisibleMoney, m_OfflineMoneyWithExclShips, SHIPS_DURATION, SHIPS_PAUSE);
        // Marks the ships stage as used, in the same way as the plain one.
        m_OfflineMoneyWithExclShips = LargeNumber();
        break;
    case OfflineMoneyStage::SuperBonus:
        SetText(
            m_Parts.RewardCaptionSuperbonus,
            Filled(OfflineMoneyTextIds::SuperBonus,
                   GuiStringBuilder::Get(LargeNumber(GenericSettingsAccess::Current().OfflineMoneySuperBonus),
                                         true, false)));
        ShowCaption(m_Parts.RewardCaptionSuperbonus);
        // The full amount is not zeroed here, because it remains the figure the screen ends on.
        // Once the counter has reached it, m_VisibleMoney equals it.
        m_Count.ShowMoneyProgress(m_VisibleMoney, m_OfflineMoney, BONUS_DURATION, 0.0f);
        break;
    case OfflineMoneyStage::None:
        break;
    }
}

// A count that ends in this update leaves the next stage to the following one. The claim is
// stepped last because it may close the screen.
void GuiOfflineMoneyScreen::OnUpdate(float deltaTime)
{
    StepAdsReady();
    StepDelayedOk(deltaTime);
    if (m_Count.IsActive)
        StepCount(deltaTime);
    else
        StartNextStage();
    StepClaim(deltaTime);
}

void GuiOfflineMoneyScreen::StepAdsReady()
{
    if (!m_CheckAdsReady.IsActive || !m_Services.AdReady || !m_Services.AdReady())
        return;
    m_CheckAdsReady.SetActive(false);
    Show(m_Parts.NoAdAvailable, false);
    Show(m_Parts.NoAdCaption, false);
}

void GuiOfflineMoneyScreen::StepDelayedOk(float deltaTime)
{
    if (!m_DelayedOk.IsActive)
        return;
    // Stage 0 runs once per activation and hides the offers at once; the OK button follows only
    // after DELAYED_OK has passed.
    if (m_DelayedOk.Stage == 0)
    {
        ShowOffers(false);
        m_DelayedOk.Stage = 1;
    }
    m_DelayedOk.Timer += deltaTime;
    if (m_DelayedOk.Timer < DELAYED_OK)
        return;
    Show(m_Parts.OkNoAdsButton, true);
    m_DelayedOk.SetActive(false);
}

// Stage 0 shows the start value, stage 1 counts and stage 2 rests. From a zero timer with a
// duration of 1.0, a pause of 0.5 and steps of 0.25, four updates count up to the target, the
// fifth sets it exactly and resets the timer, and the eighth ends the record, since the timer must
// exceed the pause.
void GuiOfflineMoneyScreen::StepCount(float deltaTime)
{
    if (m_Count.Stage == 0)
    {
        ShowMoney(m_Count.Start);
        m_VisibleMoney = m_Count.Start;
        m_Count.Stage = 1;
    }
    m_Count.Timer += deltaTime;
    if (m_Count.Stage == 1)
    {
        // The test on Duration avoids dividing by zero; a count without length goes straight to
        // the full fraction.
        if (m_Count.Timer <= m_Count.Duration)
            m_VisibleMoney = OfflineMoneyRules::CountedValue(
                m_Count.Start, m_Count.Final,
                m_Count.Duration > 0.0f ? m_Count.Timer / m_Count.Duration : 1.0f);
        else
        {
            // Takes the exact target rather than a computed fraction, so the next stage starts
            // from a precise value.
            m_VisibleMoney = m_Count.Final;
            m_Count.Timer = 0.0f;
            m_Count.Stage = 2;
        }
        ShowMoney(m_VisibleMoney);
    }
    else if (m_Count.Timer > m_Count.Pause)
        m_Count.SetActive(false);
}

// Ignored once a claim is running, so its flags are not changed by a new request. Both offers are
// hidden before the ad starts, leaving no button to ask for a second one.
void GuiOfflineMoneyScreen::OnAds()
{
    if (m_OnClaim.IsActive)
        return;
    ShowOffers(false);
    Show(m_Parts.OkButton, true);
    if (m_Services.ShowAd)
        m_Services.ShowAd(Guarded(&GuiOfflineMoneyScreen::OnAdFinished));
}

// The groups move to the no-ads places either way, as the offers are gone. Without a reward the
// amount stays as it was and OkButton claims it; the offers do not come back.
void GuiOfflineMoneyScreen::OnAdFinished(bool rewarded)
{
    MoveGroups(true);
    if (!rewarded)
    {
        Show(m_Parts.OkButton, true);
        Show(m_Parts.OkNoAdsButton, false);
        return;
    }
    m_OfflineAds = true;
    OnMultiplied(m_OfflineMoneyAds);
}

void GuiOfflineMoneyScreen::OnPremiumButton()
{
    if (m_OnClaim.IsActive)
        return;
    ShowOffers(false);
    if (m_Services.Buy)
        m_Services.Buy(GenericSettingsAccess::Current().OfflineMoneyPremiumCost,
                       Guarded(&GuiOfflineMoneyScreen::OnBought));
}

// A failed or declined purchase brings both offers back, unlike an ad without reward. The
// readiness check is restarted too, so any no-ad notes still showing are hidden once an ad is
// ready.
void GuiOfflineMoneyScreen::OnBought(EPurchaseResult result)
{
    if (result != EPurchaseResult::Success)
    {
        ShowOffers(true);
        m_CheckAdsReady.SetActive(true);
        return;
    }
    MoveGroups(true);
    m_OfflinePremium = true;
    OnMultiplied(m_OfflineMoneyPremium);
}

// Counts on from the figure now on screen, even if an earlier count was cut short: with 240
// showing and a multiplied amount of 480, it runs from 240 to 480 without a rest. Meanwhile the
// delayed record brings in OkNoAdsButton.
void GuiOfflineMoneyScreen::OnMultiplied(const LargeNumber& amount)
{
    m_OfflineMoney = amount;
    ShowCaption(m_Parts.RewardCaption);
    m_Count.ShowMoneyProgress(m_VisibleMoney, m_OfflineMoney, PLAIN_DURATION, 0.0f);
    m_DelayedOk.SetActive(true);
}

// Only starts the record; the port is called later, from StepClaim. A null m_SimPort means that
// SetData has not run yet or that the money has already been claimed.
void GuiOfflineMoneyScreen::OnClaim()
{
    // Once: a second press while the claim runs does not restart it.
    if (m_OnClaim.IsActive || m_SimPort == nullptr)
        return;
    m_OnClaim.SetActive(true);
}

// Locks the buttons for the rest of the claim and sends the coins flying. Needs a non-null
// m_SimPort, which OnClaim has checked.
void GuiOfflineMoneyScreen::StartCoins()
{
    if (m_Parts.AdsButton != nullptr)
        m_Parts.AdsButton->DisableAdsChecking();
    for (GuiButton* button : {m_Parts.OkButton, m_Parts.OkNoAdsButton,
                              static_cast<GuiButton*>(m_Parts.AdsButton), m_Parts.PremiumButton})
    {
        if (button != nullptr)
            button->SetInteractable(false);
    }
    const E_Currency produced = m_SimPort->ProducedCurrency();
    // Only these two currencies have a flyover. Returning here skips the animation alone;
    // StepClaim still waits and claims.
    if (produced != E_Currency::Soft && produced != E_Currency::Coal)
        return;
    GuiGameMain* main = GuiGameMain::Instance();
    if (main == nullptr || main->Flyovers() == nullptr || m_Parts.CurrencyImage == nullptr)
        return;
    main->Flyovers()->GenerateMulti(produced == E_Currency::Soft ? GuiFlyovers::EType::MultiSoftCurrency
                                                                 : GuiFlyovers::EType::MultiCoalCurrency,
                                    m_Parts.CurrencyImage->GetTransform(), {50.0f, 20.0f}, m_CoinFlyovers,
                                    COIN_DELAY, true);
}

// Starts the coins on the first step, then waits CLAIM_WAIT so they can be seen before the screen
// closes.
void GuiOfflineMoneyScreen::StepClaim(float deltaTime)
{
    if (!m_OnClaim.IsActive)
        return;
    if (m_OnClaim.Stage == 0)
    {
        StartCoins();
        m_OnClaim.Stage = 1;
    }
    m_OnClaim.Timer += deltaTime;
    if (m_OnClaim.Timer < CLAIM_WAIT)
        return;
    ::SimPort* port = m_SimPort;
    // The port is dropped and the record stopped before the claim and Close, so a press or update
    // arriving during either call finds nothing left to claim.
    m_SimPort = nullptr;
    m_OnClaim.SetActive(false);
    port->ClaimOfflineMoney(m_OfflineAds, m_OfflinePremium);
    Close();
}

} // namespace Ostrel::Game
