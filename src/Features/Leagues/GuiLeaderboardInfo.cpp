/*
 * Keeps the league widget in step with the player's league and opens the screens that start or
 * finish one. GameUpdate runs Check at intervals, and Check calls Redraw when the prestige, the
 * league state or the change flag differs from what was last drawn. For a running league Redraw
 * updates the widget; otherwise it starts a routine that waits for a quiet moment and opens the
 * start or result screen. The three "Runs" flags keep each routine from being started again while
 * it is under way. SetModel has to come before GameInit, which is where the change subscription is
 * made.
 */
#include "Features/Leagues/GuiLeaderboardInfo.h"

#include "Features/Leagues/GuiLeaderboardFinishedScreen.h"
#include "Features/Leagues/GuiLeaderboardScreen.h"
#include "Features/Leagues/GuiLeaderboardStartScreen.h"
#include "Features/Leagues/LeaguesGui.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GameUnlocks.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/Components/UserLeaderboard.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view PLACE_FORMAT = "#{0}";
constexpr std::string_view UP_FORMAT = "+ {0}";
constexpr std::string_view DOWN_FORMAT = "- {0}";

// A missing main GUI counts as no open screen.
bool ScreenOpen()
{
    const GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->Top() != nullptr;
}

template <class Screen>
void Open()
{
    if (GuiGameMain* main = GuiGameMain::Instance())
        main->OpenScreen<Screen>(true);
}
} // namespace

using LeaguesGui::SetActive;

// The handle belongs to the old leaderboard, so it is given back before the pointer is replaced.
// The new leaderboard is not subscribed to here.
void GuiLeaderboardInfo::SetModel(UserLeaderboard* leaderboard, const UserData* data)
{
    if (m_Leaderboard != nullptr && m_ChangeHandle != 0)
        m_Leaderboard->OnChange.Unsubscribe(m_ChangeHandle);
    m_ChangeHandle = 0;
    m_Leaderboard = leaderboard;
    m_Data = data;
}

bool GuiLeaderboardInfo::Unlocked() const
{
    return m_Leaderboard != nullptr && GameServices::Unlocks().LeaderboardUnlocked();
}

void GuiLeaderboardInfo::GameInit()
{
    if (m_Parts.LeaderboardButton != nullptr && m_TapHandle == 0)
        m_TapHandle = m_Parts.LeaderboardButton->AddListener([this] { OnTap(); });
    SetActive(m_Parts.LeaderboardDiffGroup, false);
    if (m_Leaderboard != nullptr && m_ChangeHandle == 0)
        m_ChangeHandle = m_Leaderboard->OnChange.Subscribe(
            [this]
            {
                // The flag forces a redraw and the negative timer lets the next GameUpdate check
                // at once instead of waiting out the interval.
                m_DetectedChange = true;
                m_UpdateTimer = -1.0f;
            });
}

void GuiLeaderboardInfo::GameStart()
{
    m_LastLeagueState = -1;
    m_DetectedChange = true;
}

void GuiLeaderboardInfo::GameDone()
{
    if (m_Parts.LeaderboardButton != nullptr && m_TapHandle != 0)
        m_Parts.LeaderboardButton->RemoveListener(m_TapHandle);
    m_TapHandle = 0;
    // Unsubscribes, and the null leaderboard also ends the polling loops of the start and result
    // routines.
    SetModel(nullptr, nullptr);
}

void GuiLeaderboardInfo::OnDisable()
{
    // Otherwise only the end of a routine clears its flag. If one stopped half-way, a flag left
    // set would keep Redraw from ever starting it again.
    m_ResultRuns = false;
    m_StartRuns = false;
    m_ChangeRuns = false;
}

bool GuiLeaderboardInfo::IsVisible() const
{
    return m_Parts.LeaderboardGroup != nullptr && m_Parts.LeaderboardGroup->ActiveSelf();
}

void GuiLeaderboardInfo::GameUpdate(float deltaTime)
{
    // Unlocked is false for a null leaderboard, so the code below, Check included, can use the
    // pointer without testing it.
    if (!Unlocked())
        return;
    // Settings that cannot run a league keep the widget hidden.
    if (!m_Leaderboard->Enabled())
    {
        SetActive(m_Parts.LeaderboardGroup, false);
        SetActive(m_Parts.LeaderboardGroupOffline, false);
        return;
    }
    if (m_UpdateTimer > 0.0f)
        m_UpdateTimer -= deltaTime;
    if (m_UpdateTimer > 0.0f)
        return;
    m_UpdateTimer = UPDATE_INTERVAL;
    Check();
}

void GuiLeaderboardInfo::Check()
{
    // The online labels are set at each check because a change of connection alone does not cause
    // a redraw.
    const bool online = OnlineStatus::Value();
    SetActive(m_Parts.LeagueName != nullptr ? &m_Parts.LeagueName->GetGameObject() : nullptr, online);
    SetActive(m_Parts.LeagueOfflineLabel != nullptr ? &m_Parts.LeagueOfflineLabel->GetGameObject() : nullptr,
              !online);
    const int64_t prestige = m_Data != nullptr ? m_Data->PlayerPrestige() : 0;
    // Only ShowLeague stores the prestige. Outside a running league a difference can therefore
    // call Redraw at each check, and the "Runs" flags keep that from opening more screens.
    if (prestige != m_LastPrestige || m_DetectedChange ||
        static_cast<int32_t>(m_Leaderboard->LeagueState()) != m_LastLeagueState)
        Redraw();
}

void GuiLeaderboardInfo::Redraw()
{
    // OnTap gets here without asking whether leagues are enabled, so it is tested again.
    if (m_Leaderboard == nullptr || !m_Leaderboard->Enabled())
        return;
    const E_LeagueState state = m_Leaderboard->LeagueState();
    switch (state)
    {
    case E_LeagueState::None:
    case E_LeagueState::Claimed:
        if (!m_StartRuns)
        {
            SetActive(m_Parts.LeaderboardGroup, false);
            SetActive(m_Parts.LeaderboardGroupOffline, !OnlineStatus::Value());
            m_LastLeagueState = static_cast<int32_t>(state);
            m_StartRuns = true;
            StartCoroutine(StartSequence());
        }
        break;
    case E_LeagueState::Finished:
        if (!m_ResultRuns)
        {
            SetActive(m_Parts.LeaderboardGroup, false);
            m_LastLeagueState = static_cast<int32_t>(state);
            m_ResultRuns = true;
            StartCoroutine(ResultSequence());
        }
        break;
    case E_LeagueState::InProgress:
        ShowLeague();
        break;
    }
    // The early return above skips this, so a change noticed while leagues are disabled stays
    // pending.
    m_DetectedChange = false;
}

void GuiLeaderboardInfo::ShowLeague()
{
    m_LastLeagueState = static_cast<int32_t>(E_LeagueState::InProgress);
    m_LastPrestige = m_Data != nullptr ? m_Data->PlayerPrestige() : 0;
    SetActive(m_Parts.LeaderboardGroup, true);
    SetActive(m_Parts.LeaderboardGroupOffline, false);
    const GenericSettings::LeagueSetup* tier = m_Leaderboard->LeagueSetup();
    // Picture and name are written only when the tier pointer changes, not at each redraw.
    if (tier != m_LeagueSetup && tier != nullptr)
    {
        m_LeagueSetup = tier;
        LeaguesGui::ShowSprite(m_Parts.LeagueIcon, tier->SmallImage);
        if (m_Parts.LeagueName != nullptr)
            m_Parts.LeagueName->SetID(tier->Name);
    }
    const UserLeaderboard::Record* player = m_Leaderboard->LocalPlayerRecord();
    if (player == nullptr)
        return;
    // m_PlayerPositionDiff is stored by the routine only once no screen is open, so the flag is
    // needed to stop redraws in between from starting it again. Position -1 matches no place and
    // makes the block below rewrite the text.
    if (player->PositionDiff != m_PlayerPositionDiff && !m_ChangeRuns)
    {
        m_ChangeRuns = true;
        StartCoroutine(ChangeSequence(player->PositionDiff));
        m_PlayerPosition = -1;
    }
    if (player->Position != m_PlayerPosition)
    {
        m_PlayerPosition = player->Position;
        if (m_Parts.LeaderboardPosition != nullptr)
            m_Parts.LeaderboardPosition->SetText(
                GuiStringBuilder::Get(PLACE_FORMAT, m_PlayerPosition + 1, false));
    }
}

// Lets the current frame end, then polls until no screen is open and the player is online. Both
// conditions must hold at the same look.
Engine::Routine GuiLeaderboardInfo::WaitForQuietScreen()
{
    co_yield Shared::WaitFor::EndOfFrame();
    while (ScreenOpen() || !OnlineStatus::Value())
        co_yield Shared::WaitFor::Seconds(SEQUENCE_STEP);
}

Engine::Routine GuiLeaderboardInfo::StartSequence()
{
    co_yield WaitForQuietScreen();
    m_PlayerPosition = -1;
    SetActive(m_Parts.LeaderboardGroupOffline, false);
    Open<GuiLeaderboardStartScreen>();
    // m_StartRuns stays set until the league runs, so redraws and taps meanwhile do not open a
    // second start screen.
    while (m_Leaderboard != nullptr && m_Leaderboard->LeagueState() != E_LeagueState::InProgress)
        co_yield Shared::WaitFor::Seconds(SEQUENCE_STEP);
    m_StartRuns = false;
}

Engine::Routine GuiLeaderboardInfo::ResultSequence()
{
    co_yield WaitForQuietScreen();
    m_PlayerPosition = -1;
    Open<GuiLeaderboardFinishedScreen>();
    // Holds the flag until the state leaves Finished, so the result screen is opened once per
    // finished league. A later check then draws the new state.
    while (m_Leaderboard != nullptr && m_Leaderboard->LeagueState() == E_LeagueState::Finished)
        co_yield Shared::WaitFor::Seconds(SEQUENCE_STEP);
    m_ResultRuns = false;
}

Engine::Routine GuiLeaderboardInfo::ChangeSequence(int32_t diff)
{
    // Looks again each frame, so the move is shown only when no screen is open.
    while (ScreenOpen())
        co_yield nullptr;
    m_PlayerPositionDiff = diff;
    ShowDiff(diff);
    if (diff != 0)
    {
        co_yield Shared::WaitFor::Seconds(DIFF_SECONDS);
        SetActive(m_Parts.LeaderboardDiffGroup, false);
    }
    m_ChangeRuns = false;
}

void GuiLeaderboardInfo::ShowDiff(int32_t diff)
{
    SetActive(m_Parts.LeaderboardDiffGroup, diff != 0);
    if (diff == 0)
        return;
    SetActive(m_Parts.LeaderboardPositionUp, diff > 0);
    SetActive(m_Parts.LeaderboardPositionDown, diff < 0);
    if (Shared::LocalizedText* text = m_Parts.LeaderboardPositionDiff)
    {
        text->SetColor(diff > 0 ? m_Parts.PlayerDiffUpColor : m_Parts.PlayerDiffDownColor);
        // The sign comes from the format, so the amount is passed without one: a diff of 3 uses
        // UP_FORMAT with 3, and -2 uses DOWN_FORMAT with 2.
        text->SetText(
            GuiStringBuilder::Get(diff > 0 ? UP_FORMAT : DOWN_FORMAT, diff > 0 ? diff : -diff, true));
    }
}

void GuiLeaderboardInfo::OnRegionActivation(const Shared::SettingsID&)
{
    if (!Unlocked() || !m_Leaderboard->Enabled())
    {
        SetActive(m_Parts.LeaderboardGroup, false);
        SetActive(m_Parts.LeaderboardGroupOffline, false);
        return;
    }
    const bool none = m_Leaderboard->LeagueState() == E_LeagueState::None;
    if (!none)
    {
        // This is only a first guess: Redraw hides the group again for a claimed or finished
        // league when it starts that state's routine.
        SetActive(m_Parts.LeaderboardGroup, true);
        SetActive(m_Parts.LeaderboardGroupOffline, false);
    }
    else
        SetActive(m_Parts.LeaderboardGroupOffline, !OnlineStatus::Value());
    Redraw();
    // A timer of 0 makes the next GameUpdate check without delay.
    m_UpdateTimer = 0.0f;
}

void GuiLeaderboardInfo::OnRegionDeactivation(const Shared::SettingsID&)
{
    m_UpdateTimer = 0.0f;
}

void GuiLeaderboardInfo::OnTap()
{
    if (m_Leaderboard == nullptr)
        return;
    // Outside a running league there is no table to open, so the tap goes through Redraw, which
    // starts the matching routine unless it is already waiting.
    if (m_Leaderboard->LeagueState() == E_LeagueState::InProgress)
        Open<GuiLeaderboardScreen>();
    else
        Redraw();
}

} // namespace Ostrel::Game
