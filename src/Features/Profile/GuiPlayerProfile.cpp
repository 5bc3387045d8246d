/*
 * Mirrors the user data on the status bar by polling about every 0.13 s, and announces a pending
 * rank-up in a coroutine. UpdatePlayerData compares the ranks with those last seen and marks a
 * difference as dirty; ButtonSequence then brings the rank-up button in line with m_RankupReady.
 * Only one sequence runs at a time, with m_RankupRoutine as its lock. SetModel must come before
 * GameStart, which without data leaves m_StartTime negative and so holds the announcement back.
 */
#include "Features/Profile/GuiPlayerProfile.h"

#include "Features/Profile/GuiPlayerInfoScreen.h"
#include "Features/Profile/GuiPlayerRankUpScreen.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{
namespace
{
// Touches the object only when its state really differs, so the polling can call this freely. A
// missing part is ignored.
void Show(Engine::GameObject* part, bool shown)
{
    if (part != nullptr && part->ActiveSelf() != shown)
        part->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component.
void Show(Engine::Component* part, bool shown)
{
    if (part != nullptr)
        Show(&part->GetGameObject(), shown);
}
} // namespace

void GuiPlayerProfile::SetModel(UserData* data, UserMedals* medals, GuiGame* gui)
{
    m_Data = data;
    m_Medals = medals;
    m_Gui = gui;
}

void GuiPlayerProfile::GameInit()
{
    // A handle of 0 means not subscribed, so repeated calls add no second listener.
    if (m_Parts.RankUpButton != nullptr && m_RankUpHandle == 0)
        m_RankUpHandle = m_Parts.RankUpButton->AddListener([this] { OnRankUpButton(); });
    if (m_Parts.PlayerInfoButton != nullptr && m_InfoHandle == 0)
        m_InfoHandle = m_Parts.PlayerInfoButton->AddListener([this] { OnPlayerInfoButton(); });
}

void GuiPlayerProfile::GameDeinit()
{
    if (m_Parts.RankUpButton != nullptr && m_RankUpHandle != 0)
        m_Parts.RankUpButton->RemoveListener(m_RankUpHandle);
    if (m_Parts.PlayerInfoButton != nullptr && m_InfoHandle != 0)
        m_Parts.PlayerInfoButton->RemoveListener(m_InfoHandle);
    m_RankUpHandle = 0;
    m_InfoHandle = 0;
}

void GuiPlayerProfile::GameStart()
{
    if (m_Data == nullptr)
        return;
    const int64_t prestige = m_Data->PlayerPrestige();
    if (m_Parts.PrestigeValueLabel != nullptr)
        m_PrestigeValue.emplace(m_Parts.PrestigeValueLabel, prestige, 0.0f, std::string());
    Show(m_Parts.RewardLabel, false);
    Show(m_Parts.RankUpButton, false);
    // The parent belongs to HideUnncessaryButtons and the button itself to the rank-up logic. Both
    // must be on for the button to be seen, so neither side undoes the other.
    Show(m_Parts.RankUpButtonParent, true);
    m_StartTime = Engine::Time::TimeSinceLevelLoad();
    m_PlayerPrestige = prestige;
    if (m_PrestigeValue)
        m_PrestigeValue->ShowNumber(prestige, true);
    Show(m_Parts.Frame, prestige > 0);
    ShowProgress();
    Show(m_Parts.VIPIcon, m_Data->IsVIP());
}

void GuiPlayerProfile::ShowProgress()
{
    const double progress = m_Data != nullptr ? m_Data->PrestigeRankProgress01() : 0.0;
    // m_Progress starts at -1, outside the 0 to 1 range, so the first value is always written to
    // the bar; after that only changes are.
    if (progress == m_Progress)
        return;
    m_Progress = progress;
    if (m_Parts.ProgressBar != nullptr)
        m_Parts.ProgressBar->SetValue(float(progress));
}

void GuiPlayerProfile::OnPrestigeChanged(int64_t prestige)
{
    if (prestige != m_PlayerPrestige)
    {
        m_PlayerPrestige = prestige;
        if (m_PrestigeValue)
            m_PrestigeValue->ShowNumber(prestige, false);
        Show(m_Parts.Frame, prestige > 0);
    }
    // Outside the test above, so the bar is also checked when the prestige itself is unchanged.
    ShowProgress();
}

bool GuiPlayerProfile::AnyScreenOpen() const
{
    return m_Gui != nullptr && m_Gui->Top() != nullptr;
}

void GuiPlayerProfile::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_PrestigeValue)
        m_PrestigeValue->Update(deltaTime);
    // After a press on the rank-up button, waits until that screen is no longer on top and then
    // reads the data at once. The cast also gives null when no screen is open, which counts as
    // closed.
    if (m_CheckRankupScreen &&
        (m_Gui == nullptr || dynamic_cast<GuiPlayerRankUpScreen*>(m_Gui->Top()) == nullptr))
    {
        UpdatePlayerData();
        // Restarting the interval keeps the poll below from running a second time in this frame.
        m_UpdateTime = POLL_INTERVAL;
        m_CheckRankupScreen = false;
    }
    if (m_UpdateTime <= 0.0f)
    {
        UpdatePlayerData();
        if (m_Data != nullptr && m_Parts.VIPIcon != nullptr &&
            m_Parts.VIPIcon->ActiveSelf() != m_Data->IsVIP())
            Show(m_Parts.VIPIcon, m_Data->IsVIP());
        m_UpdateTime = POLL_INTERVAL;
    }
    else
        m_UpdateTime -= deltaTime;
}

void GuiPlayerProfile::ShowRankGroup(bool shown)
{
    // The info button goes with the group, so it is hidden while the rank-up button stands in its
    // place.
    Show(m_Parts.ProgressBar, shown);
    Show(m_Parts.PlayerNickname, shown);
    Show(m_Parts.RankIconGrp, shown);
    Show(m_Parts.PlayerInfoButton, shown);
}

void GuiPlayerProfile::UpdatePlayerData()
{
    if (m_Data == nullptr)
        return;
    const int64_t ready = m_Data->PrestigeRankReady();
    const int64_t rank = m_Data->PrestigeRank();
    // Both remembered values start at 0, so a player with rank 0 and nothing ready causes no
    // change and keeps the look set by GameStart.
    if (ready != m_RankReady || rank != m_PlayerRank)
    {
        m_RankReady = ready;
        m_PlayerRank = rank;
        m_Dirty = true;
        // With rank 4 and 6 ready, two ranks are pending and the label gets the number 2. The text
        // is set now, but the sequence decides when the label shows.
        m_RankupReady = rank < ready;
        if (m_Parts.RewardLabel != nullptr)
            m_Parts.RewardLabel->SetText(
                m_RankupReady ? GuiStringBuilder::Get(Shared::TextDatabase::Localize(PENDING_RANKS_TEXT),
                                                      int32_t(ready - rank), true)
                              : std::string());
        // With nothing pending the progress comes back at once, without waiting for a sequence.
        if (!m_RankupReady)
        {
            ShowRankGroup(true);
            Show(m_Parts.RankUpButton, false);
        }
    }
    // While a sequence runs the mark stays set, so a change during it starts another one after it
    // ends.
    if (m_Dirty && !m_RankupRoutine)
    {
        m_Dirty = false;
        m_RankupRoutine = StartCoroutine(ButtonSequence());
    }
    if (m_Parts.PlayerNickname != nullptr)
        m_Parts.PlayerNickname->SetText(m_Data->Nickname());
    // HideUnncessaryButtons turns this button's interaction off, and testing it here keeps the
    // polling from bringing the badge back.
    const bool interactable =
        m_Parts.PlayerInfoButton != nullptr && m_Parts.PlayerInfoButton->IsInteractable();
    Show(m_Parts.Notify, interactable && m_Medals != nullptr && m_Medals->AnyUnclaimedMedal());
}

Engine::Routine GuiPlayerProfile::ButtonSequence()
{
    // Announces only when the button is not yet up. If the pending ranks grow from 1 to 2, the
    // waits and the flyover are skipped.
    if (m_RankupReady && !m_RankupButtonActive)
    {
        m_RankupButtonActive = true;
        // A negative start time means GameStart has not got through yet. With a start at 3.0 s the
        // wait ends at 4.5 s.
        while (m_StartTime < 0.0f || Engine::Time::TimeSinceLevelLoad() - m_StartTime < ANNOUNCE_AFTER_START)
            co_yield Shared::WaitFor::EndOfFrame();
        while (AnyScreenOpen())
            co_yield Shared::WaitFor::EndOfFrame();
        GuiGameMain* main = dynamic_cast<GuiGameMain*>(m_Gui);
        if (main != nullptr && main->Flyovers() != nullptr && m_Parts.FlyoverPos != nullptr)
            main->Flyovers()->Generate(GuiFlyovers::EType::LevelUp, *m_Parts.FlyoverPos,
                                       Shared::TextDatabase::Localize(LEVEL_UP_TEXT), Engine::Color::White(),
                                       1.0f);
        ShowRankGroup(false);
        co_yield Shared::WaitFor::Seconds(ANNOUNCE_TIME);
    }
    // m_RankupReady is read again after the waits, so a rank taken meanwhile leaves the button
    // hidden.
    m_RankupButtonActive = m_RankupReady;
    Show(m_Parts.RankUpButton, m_RankupReady);
    Show(m_Parts.RewardLabel, m_RankupReady);
    if (m_Parts.RankUpButton != nullptr)
        m_Parts.RankUpButton->SetInteractable(m_RankupReady);
    // Frees the lock, so that UpdatePlayerData can start the next sequence.
    m_RankupRoutine.reset();
}

void GuiPlayerProfile::OnDisable()
{
    if (!m_RankupRoutine)
        return;
    // The sequence is dropped with the object: the next refresh starts it again.
    m_RankReady = 0;
    m_RankupRoutine.reset();
    // Makes the restarted sequence announce again; left true, it would skip straight to the
    // button.
    m_RankupButtonActive = false;
}

void GuiPlayerProfile::OnRankUpButton()
{
    if (m_Parts.RankUpButton != nullptr)
        m_Parts.RankUpButton->SetInteractable(false);
    auto* screen = m_Gui != nullptr ? m_Gui->OpenScreen<GuiPlayerRankUpScreen>(true) : nullptr;
    if (screen != nullptr && m_Data != nullptr)
    {
        // The screen gets the highest rank ready and one reward for all pending ranks: with rank 4
        // and 6 ready, the reward is asked for 2.
        const int32_t ready = m_Data->PrestigeRankReady();
        screen->SetData(ready, 0, UserData::GetPrestigeRankupReward(ready - m_Data->PrestigeRank()));
    }
    // Set even if no screen opened; the next GameUpdate then simply refreshes the data.
    m_CheckRankupScreen = true;
}

void GuiPlayerProfile::OnPlayerInfoButton()
{
    if (m_Gui != nullptr)
        m_Gui->OpenScreen<GuiPlayerInfoScreen>(true);
}

void GuiPlayerProfile::HideUnncessaryButtons(bool hide)
{
    if (m_Parts.PlayerInfoButton != nullptr)
        m_Parts.PlayerInfoButton->SetInteractable(!hide);
    Show(m_Parts.RankUpButtonParent, !hide);
    // With the rank-up button hidden the progress group takes its place, even if a rank is ready.
    ShowRankGroup(hide || !m_RankupReady);
    Show(m_Parts.RewardLabel, hide);
    Show(m_Parts.Notify, !hide && m_Medals != nullptr && m_Medals->AnyUnclaimedMedal());
}

} // namespace Ostrel::Game
