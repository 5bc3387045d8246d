/*
 * Drives the reward grid from SetData to the end of the expedition. Card presses arrive in OnPick,
 * which spends a pick, tells the expeditions service and records what the claim animation will
 * need; OnAd can reopen the grid for more picks. OnClaim then blocks further input and starts
 * ClaimSequence, which fills the shared sync object, starts the cards and waits for them before it
 * ends the expedition and closes. The host must be set for picks and the ending to reach the
 * service.
 */
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"

#include "Features/Expeditions/ExpeditionScreensHost.h"
#include "Features/Expeditions/ExpeditionsGui.h"
#include "Features/Expeditions/GuiExpeditionReward.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/WaitFor.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Ostrel::Game
{

using namespace ExpeditionsGui;

namespace
{
bool IsSoftCurrency(const GeneralReward* reward)
{
    const auto* currency = dynamic_cast<const RewardCurrency*>(reward);
    return currency != nullptr && currency->Currency().Type() == E_Currency::Soft;
}
} // namespace

void GuiExpeditionRewardScreen::OnInitialize()
{
    // A card's index is its place in Cards and also the index of its reward in RewardsGenerated,
    // so the two orders must agree.
    for (size_t i = 0; i < m_Parts.Cards.size(); ++i)
        m_Parts.Cards[i]->Init(static_cast<int32_t>(i), [this](int32_t index) { OnPick(index); });
    if (m_Parts.AdButton != nullptr && m_AdHandle == 0)
        m_AdHandle = m_Parts.AdButton->AddListener([this] { OnAd(); });
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle == 0)
        m_ClaimHandle = m_Parts.ClaimButton->AddListener([this] { OnClaim(); });
}

void GuiExpeditionRewardScreen::OnDeinitialize()
{
    if (m_Parts.AdButton != nullptr && m_AdHandle != 0)
        m_Parts.AdButton->RemoveListener(m_AdHandle);
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle != 0)
        m_Parts.ClaimButton->RemoveListener(m_ClaimHandle);
    m_AdHandle = 0;
    m_ClaimHandle = 0;
}

void GuiExpeditionRewardScreen::SetData(I_Expedition& expedition)
{
    m_Expedition = &expedition;
    m_Claiming = false;
    const std::vector<GeneralReward*>& picked = expedition.RewardsSelected();
    // Rewards already selected count as picks, since their cards take part in the end sequence
    // too.
    m_PickCount = static_cast<int32_t>(picked.size());
    m_Picks.SetData(expedition.RewardsCountNormal(), expedition.RewardsCountExclusive(),
                    expedition.RewardsCountAds(), m_PickCount);
    if (m_Parts.TownName != nullptr)
        m_Parts.TownName->SetID(expedition.PortSettings().Name);
    for (GuiButton* button : {static_cast<GuiButton*>(m_Parts.AdButton), m_Parts.ClaimButton})
    {
        if (button != nullptr)
            button->SetInteractable(true);
    }
    ShowButtons();
    // Has to exist before the loop below, because Count adds the multipliers already picked to it.
    // A fresh one also drops the state of the last claim.
    m_SyncObject = std::make_unique<ExpeditionEndSequence>();
    m_CoinsCount = 0;
    const std::vector<GeneralReward*>& generated = expedition.RewardsGenerated();
    for (size_t i = 0; i < m_Parts.Cards.size(); ++i)
    {
        GuiExpeditionReward& card = *m_Parts.Cards[i];
        // Cells without a reward are switched off, and ClaimSequence leaves inactive cards out.
        // With 9 cells and 6 rewards, cards 6 to 8 are hidden.
        SetActive(&card, i < generated.size());
        if (i >= generated.size())
            continue;
        const GeneralReward* reward = generated[i];
        // Compares addresses, so two rewards of equal content stay distinct; a null entry is never
        // taken as picked.
        const bool selected =
            reward != nullptr && std::find(picked.begin(), picked.end(), reward) != picked.end();
        card.Setup(reward, selected);
        if (selected)
            Count(reward, static_cast<int32_t>(i));
    }
    // Comes after the loop because Setup enables the unpicked cards again.
    if (m_Picks.Remaining() == 0)
        LockCards(true);
}

void GuiExpeditionRewardScreen::ShowButtons()
{
    const bool picking = m_Picks.Remaining() > 0;
    SetText(m_Parts.AdText, Times(m_Picks.RemainingAds()));
    SetText(m_Parts.RemainingText, GuiStringBuilder::Get(m_Picks.Remaining(), true));
    SetActive(m_Parts.InfoGroup, picking);
    // The ad is offered once the current picks are used up and ad picks are left. The claim button
    // appears at the same time, so watching is optional.
    const bool offerAd = !picking && m_Picks.RemainingAds() > 0;
    if (m_Parts.AdButton != nullptr && offerAd)
        m_Parts.AdButton->EnableAdsChecking();
    SetActive(m_Parts.AdButton, offerAd);
    ShowClaim(!picking, offerAd);
}

void GuiExpeditionRewardScreen::ShowClaim(bool shown, bool besideAd)
{
    SetActive(m_Parts.ClaimButton, shown);
    auto* rect = m_Parts.ClaimButton != nullptr
                     ? m_Parts.ClaimButton->GetGameObject().GetComponent<Engine::RectTransform>()
                     : nullptr;
    if (rect != nullptr)
        rect->SetAnchoredPosition({besideAd ? CLAIM_BESIDE_AD_X : 0.0f, rect->AnchoredPosition().y});
}

void GuiExpeditionRewardScreen::LockCards(bool locked)
{
    for (GuiExpeditionReward* card : m_Parts.Cards)
        card->Lock(locked);
}

// Multiplier cards are queued by index, first those already picked in grid order and then the
// others as they are picked. Soft currency cards are counted to set the size of their flyover
// swarms.
void GuiExpeditionRewardScreen::Count(const GeneralReward* reward, int32_t index)
{
    if (MultiplierOf(reward) > 0)
        m_SyncObject->Multipliers.push_back(index);
    else if (IsSoftCurrency(reward))
        ++m_CoinsCount;
}

void GuiExpeditionRewardScreen::OnPick(int32_t index)
{
    if (m_Expedition == nullptr || m_Claiming || m_Picks.Remaining() == 0)
        return;
    // A true result is handled as the end of this round of picks: the ad and claim buttons are
    // worked out anew and the grid is locked. Otherwise only the number left changes.
    if (m_Picks.Pick())
    {
        ShowButtons();
        LockCards(true);
    }
    else
    {
        SetText(m_Parts.RemainingText, GuiStringBuilder::Get(m_Picks.Remaining(), true));
    }
    if (m_Host != nullptr && m_Host->Expeditions().SelectExpeditionReward(*m_Expedition, index))
        ++m_PickCount;
    const std::vector<GeneralReward*>& generated = m_Expedition->RewardsGenerated();
    if (index >= 0 && index < static_cast<int32_t>(generated.size()))
        Count(generated[static_cast<size_t>(index)], index);
}

void GuiExpeditionRewardScreen::OnAd()
{
    if (m_Host == nullptr || m_Claiming)
        return;
    // The answer may come after the screen is gone. The token dies with the screen, and the
    // callback tests it before touching any member through this.
    std::weak_ptr<int32_t> alive = m_Alive;
    m_Host->ShowRewardedVideo(
        [this, alive](bool watched)
        {
            if (alive.expired() || m_Expedition == nullptr)
                return;
            if (watched)
            {
                // The picks are added first, since ShowButtons reads the number remaining to bring
                // back the picking state.
                m_Picks.AdWatched();
                ShowButtons();
                LockCards(false);
                return;
            }
            // Without a full view the ad offer goes away and the claim button moves to the centre,
            // so the player can still finish.
            SetActive(m_Parts.AdButton, false);
            ShowClaim(true, false);
        });
}

void GuiExpeditionRewardScreen::OnClaim()
{
    if (m_Expedition == nullptr || m_Claiming)
        return;
    // The sequence runs over many frames; this flag keeps OnPick, OnAd and a second OnClaim out
    // until the screen closes.
    m_Claiming = true;
    if (m_Parts.AdButton != nullptr)
    {
        m_Parts.AdButton->DisableAdsChecking();
        m_Parts.AdButton->SetInteractable(false);
    }
    if (m_Parts.ClaimButton != nullptr)
        m_Parts.ClaimButton->SetInteractable(false);
    StartCoroutine(ClaimSequence());
}

Engine::Routine GuiExpeditionRewardScreen::ClaimSequence()
{
    ExpeditionEndSequence& sync = *m_SyncObject;
    // The totals must be complete before the first card starts, hence two passes over the cards.
    // With six active cards, two coin rewards and one multiplier picked, Counters becomes 2 and
    // TurnOverFinished stays false.
    sync.FlyoversCount = ExpeditionPicks::FlyoversCount(m_CoinsCount);
    bool anyUnpicked = false;
    for (GuiExpeditionReward* card : m_Parts.Cards)
    {
        if (!card->GetGameObject().ActiveSelf())
            continue;
        anyUnpicked = anyUnpicked || !card->Selected();
        sync.Counters += card->Selected() && card->Multiplier() == 0 ? 1 : 0;
    }
    // With every card picked no card turns over: the picked ones go on at once.
    sync.TurnOverFinished = !anyUnpicked;
    for (GuiExpeditionReward* card : m_Parts.Cards)
    {
        if (card->GetGameObject().ActiveSelf())
            card->StartEndSequence(sync);
    }
    bool playing = false;
    while (sync.Finished < m_PickCount)
    {
        const bool multiplying = sync.MultiplyBy != 0;
        // Acts only when the state changes from one frame to the next, so the sound is started
        // once per stretch of multiplying and not on every frame.
        if (m_Parts.MultiplySound != nullptr && multiplying != playing)
            multiplying ? m_Parts.MultiplySound->Play() : m_Parts.MultiplySound->Stop();
        playing = multiplying;
        co_yield nullptr;
    }
    if (m_Parts.MultiplySound != nullptr && playing)
        m_Parts.MultiplySound->Stop();
    co_yield Shared::WaitFor::Seconds(END_DELAY);
    // Waits until the cards are done, because they read their rewards while they play. The pointer
    // is cleared right after, so a late ad answer finds no expedition.
    if (m_Host != nullptr && m_Expedition != nullptr)
        m_Host->Expeditions().EndExpedition(*m_Expedition);
    m_Expedition = nullptr;
    Close();
}

void GuiExpeditionRewardScreen::OnClosed()
{
    // Makes the cards drop their borrowed reward pointers, which must not be used once the
    // expedition is over.
    for (GuiExpeditionReward* card : m_Parts.Cards)
        card->Clear();
    m_Expedition = nullptr;
    m_Claiming = false;
}

} // namespace Ostrel::Game
