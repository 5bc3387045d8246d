/*
 * Runs the league table screen: the scrolling rows, the timer, the offline sign and the tier
 * browser. OnPreopen takes the settings and connects the listeners, OnActivated starts three
 * polling coroutines and fills the screen, and OnClosed undoes both. Changes in the leaderboard
 * only raise m_LeaderboardChanged; RefreshSequence picks the flag up and has OnDataSet rebuild the
 * rows. The browser works on m_ActualLeagueIndex alone: OnLeft and OnRight move it and
 * ShowActualLeagueInfo redraws the tier's header, while the rows stay those of the player's own
 * tier.
 */
#include "Features/Leagues/GuiLeaderboardScreen.h"

#include "Features/Leagues/GuiLeaderboardItem.h"
#include "Features/Leagues/LeaguesGui.h"
#include "Features/Leagues/LeaguesTextIds.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserLeaderboard.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"

#include <span>

namespace Ostrel::Game
{

using LeaguesGui::SetActive;

namespace
{
void ShowText(Shared::LocalizedText* text, bool shown)
{
    if (text != nullptr)
        SetActive(&text->GetGameObject(), shown);
}

// A hint text with "{0}" replaced by a count.
void SetHint(Shared::LocalizedText* text, int32_t textId, int32_t count)
{
    if (text != nullptr)
        text->SetText(GuiStringBuilder::Get(Shared::TextDatabase::Localize(textId), count, false));
}
} // namespace

void GuiLeaderboardScreen::OnInitialize()
{
    m_ScrollHandler = std::make_unique<GuiScrollViewHandler<LeaderboardItemWrapper>>(
        m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.ItemTemplate);
    m_LeaderboardItems.reserve(10);
}

void GuiLeaderboardScreen::OnPreopen()
{
    // May be null without a leaderboard; the tier browser then does nothing.
    m_GlobalSetup = m_Leaderboard != nullptr ? m_Leaderboard->Settings() : nullptr;
    if (m_Parts.LeagueLeftButton != nullptr)
        m_LeftHandle = m_Parts.LeagueLeftButton->AddListener([this] { OnLeft(); });
    if (m_Parts.LeagueRightButton != nullptr)
        m_RightHandle = m_Parts.LeagueRightButton->AddListener([this] { OnRight(); });
    if (m_Parts.CloseButton != nullptr)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
    // Only a flag is raised here, so a burst of changes costs one rebuild at the next refresh
    // tick.
    if (m_Leaderboard != nullptr)
        m_ChangeHandle = m_Leaderboard->OnChange.Subscribe([this] { m_LeaderboardChanged = true; });
}

// The listeners capture this, so they are removed here along with the running coroutines. Zeroing
// the handles marks them as released.
void GuiLeaderboardScreen::OnClosed()
{
    if (m_Parts.LeagueLeftButton != nullptr)
        m_Parts.LeagueLeftButton->RemoveListener(m_LeftHandle);
    if (m_Parts.LeagueRightButton != nullptr)
        m_Parts.LeagueRightButton->RemoveListener(m_RightHandle);
    if (m_Parts.CloseButton != nullptr)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    if (m_Leaderboard != nullptr && m_ChangeHandle != 0)
        m_Leaderboard->OnChange.Unsubscribe(m_ChangeHandle);
    m_LeftHandle = m_RightHandle = m_CloseHandle = m_ChangeHandle = 0;
    StopAllCoroutines();
}

void GuiLeaderboardScreen::OnActivated()
{
    // Stops loops left from an earlier activation, which would otherwise run twice side by side.
    StopAllCoroutines();
    StartCoroutine(RefreshSequence());
    StartCoroutine(OnlineSequence());
    StartCoroutine(TimeSequence());
    // Has to be set before OnDataSet, which scrolls to the player only when it finds this flag.
    // OnDataSet in turn comes before ShowActualLeagueInfo, because it sets the tier index that the
    // header is drawn from.
    m_JustOpened = true;
    OnDataSet();
    ShowActualLeagueInfo();
}

Engine::Routine GuiLeaderboardScreen::RefreshSequence()
{
    for (;;)
    {
        // Waits first, since OnActivated has already filled the rows.
        co_yield Shared::WaitFor::Seconds(REFRESH_SECONDS);
        if (m_LeaderboardChanged)
        {
            OnDataSet();
            // Cleared after the rebuild, so a change reported while OnDataSet runs does not cause
            // another rebuild one tick later.
            m_LeaderboardChanged = false;
        }
    }
}

Engine::Routine GuiLeaderboardScreen::OnlineSequence()
{
    for (;;)
    {
        // Set before the wait, so the sign does not lag five seconds behind the opening.
        SetActive(m_Parts.OfflineIndicator, !OnlineStatus::Value());
        co_yield Shared::WaitFor::Seconds(ONLINE_SECONDS);
    }
}

Engine::Routine GuiLeaderboardScreen::TimeSequence()
{
    for (;;)
    {
        const int32_t seconds = m_Leaderboard != nullptr ? m_Leaderboard->SecondsLeft() : 0;
        const bool running =
            m_Leaderboard != nullptr && m_Leaderboard->LeagueState() == E_LeagueState::InProgress;
        // A league that is still in progress but has no seconds left also counts as not running
        // and gets the fixed text. In that branch the state is polled more slowly, so a league
        // starting meanwhile can take up to NO_LEAGUE_SECONDS to show its time.
        if (running && seconds > 0)
        {
            if (m_Parts.LeagueTimer != nullptr)
                m_Parts.LeagueTimer->SetText(Shared::DateTimeLocalization::ToTimeString(seconds, true));
            co_yield Shared::WaitFor::Seconds(TIME_SECONDS);
        }
        else
        {
            if (m_Parts.LeagueTimer != nullptr)
                m_Parts.LeagueTimer->SetID(LeaguesTextIds::NoLeague);
            co_yield Shared::WaitFor::Seconds(NO_LEAGUE_SECONDS);
        }
    }
}

void GuiLeaderboardScreen::OnDataSet()
{
    if (m_Leaderboard == nullptr)
        return;
    m_ActualLeagueIndex = m_Leaderboard->LeagueIndex();
    LeaderboardRows::Build(*m_Leaderboard, m_LeaderboardItems);
    if (m_ScrollHandler)
    {
        m_ScrollHandler->CleanUp();
        m_ScrollHandler->SetData(std::span<const LeaderboardItemWrapper>(m_LeaderboardItems), nullptr,
                                 nullptr);
    }
    // Only the first fill after opening scrolls; later refreshes leave the list without a new
    // scroll request. Without a player record, place 0 leads to the top.
    if (m_JustOpened)
    {
        const UserLeaderboard::Record* player = m_Leaderboard->LocalPlayerRecord();
        const int32_t place = player != nullptr ? player->Position : 0;
        StartCoroutine(ScrollSoon(LeaderboardRows::ScrollValue(place, m_Leaderboard->Count())));
        m_JustOpened = false;
    }
    // Comes last: the rows show the places moved since the player last looked, so the new places
    // are marked as seen only after the rows have been handed over.
    m_Leaderboard->UpdateLastSeenPositions();
}

Engine::Routine GuiLeaderboardScreen::ScrollSoon(float value)
{
    // Puts the scrolling after the rest of the frame in which the rows were handed to the list.
    co_yield Shared::WaitFor::EndOfFrame();
    if (m_ScrollHandler)
        m_ScrollHandler->ShowPosition(value);
}

void GuiLeaderboardScreen::ShowActualLeagueInfo()
{
    if (m_Leaderboard == nullptr || m_GlobalSetup == nullptr)
        return;
    const int32_t tiers = static_cast<int32_t>(m_GlobalSetup->LeaguesSetups.size());
    const int32_t browsed = m_ActualLeagueIndex;
    // The index starts at -1 and has to be a valid tier before it is used on LeaguesSetups below.
    if (browsed < 0 || browsed >= tiers)
        return;
    const GenericSettings::LeagueSetup& tier = m_GlobalSetup->LeaguesSetups[size_t(browsed)];
    if (m_Parts.LeagueName != nullptr)
        m_Parts.LeagueName->SetID(tier.ShortName);
    LeaguesGui::ShowSprite(m_Parts.LeagueIcon, tier.Image);
    SetHint(m_Parts.InfoPromote, LeaguesTextIds::PromotionHint, m_GlobalSetup->TopPlayersCount);
    SetHint(m_Parts.InfoDemote, LeaguesTextIds::DemotionHint, m_GlobalSetup->BottomPlayersCount);
    const int32_t own = m_Leaderboard->LeagueIndex();
    // With five tiers and the player in tier 2, browsing 1 shows the completed groups and 3 the
    // locked ones. The hints appear only for other tiers: tier 4 has no promotion hint, being the
    // last, and tier 0 no demotion hint.
    const bool ownTier = browsed == own;
    SetActive(m_Parts.DetailedInfoGroup, ownTier);
    SetActive(m_Parts.UnlockedGroup, ownTier);
    SetActive(m_Parts.PreviewPrevInfoGroup, !ownTier && browsed < own);
    SetActive(m_Parts.CompletedGroup, !ownTier && browsed < own);
    SetActive(m_Parts.PreviewNextInfoGroup, !ownTier && browsed > own);
    SetActive(m_Parts.LockedGroup, !ownTier && browsed > own);
    ShowText(m_Parts.InfoPromote, !ownTier && browsed != tiers - 1);
    ShowText(m_Parts.InfoDemote, !ownTier && browsed > 0);
    if (!ownTier && browsed > own)
        ShowPreviews(tier);
}

void GuiLeaderboardScreen::ShowPreviews(const GenericSettings::LeagueSetup& tier)
{
    // Tiers beyond the last background share it: with BACKGROUNDS at 7, tier 8 uses index 6.
    const int32_t background = std::min(m_ActualLeagueIndex, BACKGROUNDS - 1);
    for (int32_t i = 0; i < BACKGROUNDS; ++i)
        SetActive(m_Parts.PreviewNextBckLeague[size_t(i)], i == background);
    const std::vector<Currency>& rewards = tier.GetRewards();
    m_PreviewRewards.clear();
    for (size_t i = 0; i < size_t(PREVIEWS); ++i)
    {
        // Stays null when the tier has fewer rewards than slots, and ShowReward then hides the
        // slot. With two rewards the third slot disappears. Nulls are stored as well, so
        // m_PreviewRewards keeps one entry per slot, in slot order.
        const RewardPreview& preview = m_Parts.PreviewNextReward[i];
        std::shared_ptr<const GeneralReward> reward;
        if (i < rewards.size())
            reward = std::make_shared<RewardCurrency>(rewards[i]);
        GuiLeaderboardItem::ShowReward(reward.get(), preview.Group, preview.Icon, preview.Amount);
        m_PreviewRewards.push_back(std::move(reward));
    }
}

void GuiLeaderboardScreen::OnLeft()
{
    if (m_GlobalSetup == nullptr || m_GlobalSetup->LeaguesSetups.empty())
        return;
    const int32_t tiers = static_cast<int32_t>(m_GlobalSetup->LeaguesSetups.size());
    // Wraps around: with five tiers, 3 goes to 2 and 0 goes to 4. An index still at -1 also lands
    // on the last tier.
    m_ActualLeagueIndex = m_ActualLeagueIndex <= 0 ? tiers - 1 : m_ActualLeagueIndex - 1;
    ShowActualLeagueInfo();
}

void GuiLeaderboardScreen::OnRight()
{
    if (m_GlobalSetup == nullptr || m_GlobalSetup->LeaguesSetups.empty())
        return;
    const int32_t tiers = static_cast<int32_t>(m_GlobalSetup->LeaguesSetups.size());
    // The mirror of OnLeft: with five tiers, 4 goes to 0, and an index still at -1 goes to 0 as
    // well.
    m_ActualLeagueIndex = m_ActualLeagueIndex >= tiers - 1 ? 0 : m_ActualLeagueIndex + 1;
    ShowActualLeagueInfo();
}

} // namespace Ostrel::Game
