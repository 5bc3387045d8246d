/*
 * Shows how a league ended for the player and hands out the reward once. OnPreopen attaches the
 * buttons and drops an old reward, then OnActivated reads the leaderboard and ShowReward keeps the
 * reward of the player's place in m_Reward. OnClaim and OnOk both go through TakeResult, which
 * sets m_Taken and reports the result as claimed, and then close the screen after a short wait.
 * SetLeaderboard has to come before activation, or nothing is filled in.
 */
#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"

#include "Features/Leagues/LeaguesGui.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserLeaderboard.h"
#include "User/RewardService.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view PLACE_FORMAT = "# {0}";
constexpr std::string_view COUNT_FORMAT = "{0}x";
constexpr Engine::Vector2 FLYOVER_SPREAD{70.0f, 20.0f};
constexpr float FLYOVER_DELAY = 0.04f;
} // namespace

using LeaguesGui::SetActive;

void GuiLeaderboardFinishedScreen::OnPreopen()
{
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle == 0)
        m_ClaimHandle = m_Parts.ClaimButton->AddListener([this] { OnClaim(); });
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { OnOk(); });
    m_Reward.reset();
}

void GuiLeaderboardFinishedScreen::OnClosed()
{
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle != 0)
        m_Parts.ClaimButton->RemoveListener(m_ClaimHandle);
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_ClaimHandle = m_OkHandle = 0;
}

void GuiLeaderboardFinishedScreen::OnActivated()
{
    m_Taken = false;
    // Enabled ahead of the early returns below: the back key does not close this screen, so a tap
    // must work even when there is no data to show.
    SetButtons(true);
    if (m_Leaderboard == nullptr)
        return;
    // Runs before the tier and the player's record are read, so those reads see whatever it
    // changes.
    m_Leaderboard->BeforeRewardsClaim();
    if (const GenericSettings::LeagueSetup* tier = m_Leaderboard->LeagueSetup())
    {
        LeaguesGui::ShowSprite(m_Parts.LeagueImage, tier->Image);
        if (m_Parts.LeagueName != nullptr)
            m_Parts.LeagueName->SetID(tier->Name);
    }
    const UserLeaderboard::Record* player = m_Leaderboard->LocalPlayerRecord();
    const GenericSettings::LeaguesSetup* settings = m_Leaderboard->Settings();
    if (player == nullptr || settings == nullptr)
        return;
    // Position counts from 0, so the first place is written as 1. The reward lookup uses the
    // uncorrected value.
    const int32_t place = player->Position;
    if (m_Parts.LeaguePosition != nullptr)
        m_Parts.LeaguePosition->SetText(GuiStringBuilder::Get(PLACE_FORMAT, place + 1, false));
    // The lowest tier has none below it and the highest none above: there the player stays.
    const int32_t tier = m_Leaderboard->LeagueIndex();
    // A higher index is a higher tier: from tier 2, a next index of 3 shows the promotion text, 2
    // the stay text and 1 the demotion text. Exactly one of the three is active.
    const int32_t next = UserLeaderboard::NextLeagueIndex(*settings, tier, place);
    SetActive(m_Parts.TextPromoted, next > tier);
    SetActive(m_Parts.TextStay, next == tier);
    SetActive(m_Parts.TextDemoted, next < tier);
    ShowReward(place);
}

// The tier's reward list is indexed by place. With three entries, places 0 to 2 are rewarded, and
// place 3 shows the group without a reward and leaves m_Reward as it is.
void GuiLeaderboardFinishedScreen::ShowReward(int32_t place)
{
    const GenericSettings::LeagueSetup* tier = m_Leaderboard->LeagueSetup();
    const std::vector<Currency>* rewards = tier != nullptr ? &tier->GetRewards() : nullptr;
    const bool rewarded = rewards != nullptr && place >= 0 && place < static_cast<int32_t>(rewards->size());
    SetActive(m_Parts.RewardGroup, rewarded);
    SetActive(m_Parts.NoRewardGroup, !rewarded);
    if (!rewarded)
        return;
    const Currency& reward = (*rewards)[size_t(place)];
    m_Reward = std::make_unique<RewardCurrency>(reward);
    LeaguesGui::ShowSprite(m_Parts.RewardImage, GuiUtils::GetImage(reward));
    if (m_Parts.RewardAmount != nullptr)
        m_Parts.RewardAmount->SetText(
            LeaguesGui::Fill(std::string(COUNT_FORMAT), GuiStringBuilder::Get(reward)));
}

void GuiLeaderboardFinishedScreen::SetButtons(bool interactable)
{
    for (GuiButton* button : {m_Parts.ClaimButton, m_Parts.OkButton})
    {
        if (button != nullptr)
            button->SetInteractable(interactable);
    }
}

// Sets m_Taken before anything else, so a further tap returns early in OnClaim and OnOk even if it
// arrives before the buttons are disabled.
void GuiLeaderboardFinishedScreen::TakeResult()
{
    m_Taken = true;
    SetButtons(false);
    if (m_Leaderboard != nullptr)
        m_Leaderboard->OnRewardsClaimed();
}

void GuiLeaderboardFinishedScreen::OnClaim()
{
    if (m_Taken)
        return;
    TakeResult();
    if (m_Reward != nullptr)
    {
        IRewardService::RewardList rewards;
        // The reward is lent to the list for the claim and taken back afterwards, so its currency
        // can be read for the flyover and Reward() still answers. Claim must leave the list's
        // first entry in place. As m_Reward is set again after this, m_Taken alone prevents a
        // second payment.
        rewards.push_back(std::move(m_Reward));
        RewardService::Current().Claim(rewards, CLAIM_SOURCE, {}, nullptr);
        m_Reward = std::move(rewards.front());
        const auto* currency = dynamic_cast<const RewardCurrency*>(m_Reward.get());
        GuiGameMain* main = GuiGameMain::Instance();
        if (currency != nullptr && main != nullptr && main->Flyovers() != nullptr &&
            m_Parts.RewardImage != nullptr)
        {
            // Every currency other than the soft one flies as hard currency.
            const GuiFlyovers::EType type = currency->Currency().Type() == E_Currency::Soft
                                                ? GuiFlyovers::EType::MultiSoftCurrency
                                                : GuiFlyovers::EType::HardCurrency;
            main->Flyovers()->GenerateMulti(type, m_Parts.RewardImage->GetTransform(), FLYOVER_SPREAD, 1.0f,
                                            m_FlyoversCount, FLYOVER_DELAY, true);
        }
    }
    StartCoroutine(CloseAfter(CLAIM_CLOSE_DELAY));
}

void GuiLeaderboardFinishedScreen::OnOk()
{
    if (m_Taken)
        return;
    TakeResult();
    StartCoroutine(CloseAfter(OK_CLOSE_DELAY));
}

// Closing happens only after the wait, and OnClosed then removes the listeners.
Engine::Routine GuiLeaderboardFinishedScreen::CloseAfter(float seconds)
{
    SetButtons(false);
    co_yield Shared::WaitFor::Seconds(seconds);
    Close();
}

} // namespace Ostrel::Game
