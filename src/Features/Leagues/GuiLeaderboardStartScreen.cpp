/*
 * Presents a new league, starting it on activation if needed. OnActivated reads the player's old
 * place, starts the league, then draws the tier, the move and the timer. OK locks the button and
 * closes the screen after a short delay.
 */
#include "Features/Leagues/GuiLeaderboardStartScreen.h"

#include "Features/Leagues/LeaguesGui.h"
#include "UI/GuiGame/GuiButton.h"
#include "User/Components/UserLeaderboard.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"

namespace Ostrel::Game
{

using LeaguesGui::SetActive;

void GuiLeaderboardStartScreen::OnPreopen()
{
    // The handle check keeps a repeated OnPreopen from adding a second listener.
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { OnOk(); });
}

void GuiLeaderboardStartScreen::OnClosed()
{
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    m_OkHandle = 0;
    StopAllCoroutines();
}

void GuiLeaderboardStartScreen::OnActivated()
{
    // OnOk disables the button, so a screen that is opened again has to enable it.
    if (m_Parts.OkButton != nullptr)
        m_Parts.OkButton->SetInteractable(true);
    if (m_Leaderboard == nullptr)
        return;
    // The place of the league just taken decides the move (0 before the first league).
    const UserLeaderboard::Record* player = m_Leaderboard->LocalPlayerRecord();
    // Has to be read before StartLeague, so that it belongs to the previous league.
    const int32_t place = player != nullptr ? player->Position : 0;
    const E_LeagueState state = m_Leaderboard->LeagueState();
    // In any other state the league is left as it is and only shown.
    if (state == E_LeagueState::None || state == E_LeagueState::Claimed)
        m_Leaderboard->StartLeague();
    StopAllCoroutines();
    StartCoroutine(TimeSequence());
    // Read after StartLeague, so the tier shown is the one now set.
    if (const GenericSettings::LeagueSetup* tier = m_Leaderboard->LeagueSetup())
    {
        LeaguesGui::ShowSprite(m_Parts.LeagueImage, tier->Image);
        if (m_Parts.LeagueName != nullptr)
            m_Parts.LeagueName->SetID(tier->Name);
    }
    const GenericSettings::LeaguesSetup* settings = m_Leaderboard->Settings();
    // With 50 players and 10 at each end, places 0 to 9 count as promoted, 40 and up as demoted,
    // and the rest as unchanged. Without settings the unchanged group shows.
    const bool promoted = settings != nullptr && place < settings->TopPlayersCount;
    const bool demoted = settings != nullptr && !promoted &&
                         place >= settings->PlayersPerLeague - settings->BottomPlayersCount;
    SetActive(m_Parts.PromotionGroup, promoted);
    SetActive(m_Parts.DemotionGroup, demoted);
    SetActive(m_Parts.SameGroup, !promoted && !demoted);
}

Engine::Routine GuiLeaderboardStartScreen::TimeSequence()
{
    for (;;)
    {
        // Time that has run out is shown as 0, not as a negative value.
        if (m_Parts.LeagueTimer != nullptr && m_Leaderboard != nullptr)
            m_Parts.LeagueTimer->SetText(
                Shared::DateTimeLocalization::ToTimeString(std::max(0, m_Leaderboard->SecondsLeft()), false));
        co_yield Shared::WaitFor::Seconds(TIME_SECONDS);
    }
}

void GuiLeaderboardStartScreen::OnOk()
{
    // Blocks further taps during CLOSE_DELAY, which would each start another CloseSoon.
    if (m_Parts.OkButton != nullptr)
        m_Parts.OkButton->SetInteractable(false);
    StartCoroutine(CloseSoon());
}

Engine::Routine GuiLeaderboardStartScreen::CloseSoon()
{
    co_yield Shared::WaitFor::Seconds(CLOSE_DELAY);
    Close();
}

} // namespace Ostrel::Game
