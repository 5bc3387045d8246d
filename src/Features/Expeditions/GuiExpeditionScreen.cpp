/*
 * Draws one expedition and swaps the part of the screen that belongs to its state. SetData takes
 * down the part named by m_State, shows the one for the expedition's current state and stores that
 * state, so m_State tells what TakeDown has to undo. While an expedition is in progress, OnUpdate
 * refreshes the countdown and a subscription reached through the host calls SetData again on a
 * change. OnClosed runs the closed callback, forgets the expedition and takes the last part down.
 * The host has to be set before SetData for the subscription to be made, and sending needs it too.
 */
#include "Features/Expeditions/GuiExpeditionScreen.h"

#include "Features/Expeditions/ExpeditionScreensHost.h"
#include "Features/Expeditions/ExpeditionsGui.h"
#include "Features/Expeditions/ExpeditionsTextIds.h"
#include "Features/Expeditions/GuiExpeditionInfoPopup.h"
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"
#include "Simulation/Boosters/GeneralReward.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiUtils.h"

namespace Ostrel::Game
{

using namespace ExpeditionsGui;

void GuiExpeditionScreen::OnInitialize()
{
    // The position in this array ties a button to its action and to its slot in m_Handles.
    // OnDeinitialize lists the buttons in the same order, so a change here must be made there too,
    // or listeners are removed from the wrong button.
    GuiButton* buttons[] = {m_Parts.CloseButton, m_Parts.InfoButton, m_Parts.SendButton, m_Parts.ClaimButton};
    std::function<void()> actions[] = {[this] { Close(); }, [this] { OnInfo(); }, [this] { OnSend(); },
                                       [this] { OnClaim(); }};
    for (size_t i = 0; i < 4; ++i)
    {
        // Handle 0 stands for "no listener", so a repeated call does not register a button twice.
        if (buttons[i] != nullptr && m_Handles[i] == 0)
            m_Handles[i] = buttons[i]->AddListener(actions[i]);
    }
    // TakeDown hides only the part of the state shown before, so every state part has to start
    // hidden.
    for (Engine::GameObject* part : {m_Parts.LockedPart, m_Parts.InProgressPart})
        SetActive(part, false);
    SetActive(m_Parts.SendButton, false);
    SetActive(m_Parts.ClaimButton, false);
    HideDuration();
}

void GuiExpeditionScreen::OnDeinitialize()
{
    GuiButton* buttons[] = {m_Parts.CloseButton, m_Parts.InfoButton, m_Parts.SendButton, m_Parts.ClaimButton};
    for (size_t i = 0; i < 4; ++i)
    {
        if (buttons[i] != nullptr && m_Handles[i] != 0)
            buttons[i]->RemoveListener(m_Handles[i]);
        m_Handles[i] = 0;
    }
}

void GuiExpeditionScreen::SetData(I_Expedition& expedition, std::function<void()> closedCallback)
{
    if (m_State != E_ExpeditionState::Invalid)
        TakeDown();
    Show(expedition);
    m_ClosedCallback = std::move(closedCallback);
}

void GuiExpeditionScreen::Show(I_Expedition& expedition)
{
    // The fixed texts do not depend on the state, so a state change of the same expedition skips
    // them. OnClosed resets m_Expedition, which makes the next opening write them again.
    if (&expedition != m_Expedition)
        ShowFixedTexts(expedition);
    ShowStatePart(expedition);
    m_Expedition = &expedition;
    m_State = expedition.State();
}

void GuiExpeditionScreen::ShowFixedTexts(const I_Expedition& expedition)
{
    if (m_Parts.TownName != nullptr)
        m_Parts.TownName->SetID(expedition.PortSettings().Name);
    if (m_Parts.Name != nullptr)
        m_Parts.Name->SetID(expedition.Settings().Name);
    if (m_Parts.Description != nullptr)
        m_Parts.Description->SetID(expedition.Settings().Description);
    ShowSprite(m_Parts.Icon, expedition.Settings().Sprite().Big());
    ShowDefaultReward(expedition);
    // The normal count is shown less one: a count of 4 gives the text for 3. The exclusive count
    // is shown whole, 2 as "+2", and 0 as the "none" text.
    SetText(m_Parts.NormalPicks, Times(expedition.RewardsCountNormal() - 1));
    const int32_t exclusive = expedition.RewardsCountExclusive();
    SetText(m_Parts.ExclusivePicks, exclusive > 0 ? "+" + std::to_string(exclusive)
                                                  : Shared::TextDatabase::Localize(ExpeditionsTextIds::None));
    const int32_t ships = expedition.ExclusiveShips();
    SetText(m_Parts.ExclusiveShips,
            ships >= 1 ? std::to_string(ships) : Shared::TextDatabase::Localize(ExpeditionsTextIds::None));
    if (m_Parts.ExclusiveShipsTown != nullptr)
        m_Parts.ExclusiveShipsTown->SetID(expedition.PortSettings().Name);
}

// Shows the first generated reward in one of two forms. A multiplier above 0, say 2, shows the
// multiplier group and ends there; exactly 0 shows the reward group with picture and rank. With no
// generated rewards the helpers are given nullptr and the picture is left as it was.
void GuiExpeditionScreen::ShowDefaultReward(const I_Expedition& expedition)
{
    const GeneralReward* reward =
        expedition.RewardsGenerated().empty() ? nullptr : expedition.RewardsGenerated()[0];
    const int32_t multiplier = MultiplierOf(reward);
    SetActive(m_Parts.DefaultMultiplierGroup, multiplier > 0);
    SetActive(m_Parts.DefaultRewardGroup, multiplier == 0);
    if (multiplier > 0)
    {
        SetText(m_Parts.DefaultMultiplierValue, Times(multiplier));
        return;
    }
    if (reward != nullptr)
        ShowSprite(m_Parts.DefaultRewardImage, reward->Icon());
    const std::string rank = RankText(reward);
    SetActive(m_Parts.DefaultRewardLevel, !rank.empty());
    SetText(m_Parts.DefaultRewardLevel, rank);
}

void GuiExpeditionScreen::ShowStatePart(I_Expedition& expedition)
{
    const ExpeditionSettings& settings = expedition.Settings();
    const auto showDuration = [&]
    {
        SetText(m_Parts.DurationValue, ShortTime(settings.Duration));
        SetActive(m_Parts.DurationValue, true);
        SetActive(m_Parts.DurationLabel, true);
    };
    switch (expedition.State())
    {
    case E_ExpeditionState::Locked:
        SetActive(m_Parts.LockedPart, true);
        showDuration();
        // Levels must hold at least one entry, since the first one is read without a check.
        SetText(m_Parts.Requirement,
                Format(ExpeditionsTextIds::Requirement, std::to_string(settings.Levels.front().ShipsInPort)));
        break;
    case E_ExpeditionState::Available:
        if (m_Parts.SendButton != nullptr)
            m_Parts.SendButton->SetInteractable(true);
        SetActive(m_Parts.SendButton, true);
        showDuration();
        break;
    case E_ExpeditionState::InProgress:
        m_Time2Refresh = REFRESH_INTERVAL;
        m_RemainingTime = static_cast<int32_t>(expedition.RemainingTime());
        // Without a host the countdown still runs, but a state change is not followed. The handle
        // check keeps a single subscription at a time.
        if (m_Host != nullptr && m_StateHandle == 0)
            m_StateHandle = m_Host->Expeditions().OnStateChange().Subscribe(
                [this](I_Expedition& changed)
                {
                    // Changes of other expeditions are skipped. The closed callback is passed on
                    // as a copy and stored again by SetData, so it survives the redraw and still
                    // runs at closing.
                    if (&changed == m_Expedition)
                        SetData(changed, m_ClosedCallback);
                });
        SetActive(m_Parts.InProgressPart, true);
        SetText(m_Parts.Countdown, ShortTime(m_RemainingTime));
        break;
    case E_ExpeditionState::Finished:
        SetActive(m_Parts.ClaimButton, true);
        break;
    case E_ExpeditionState::Invalid:
        break;
    }
}

void GuiExpeditionScreen::HideDuration()
{
    SetActive(m_Parts.DurationValue, false);
    SetActive(m_Parts.DurationLabel, false);
}

// Undoes what ShowStatePart did for m_State, not for the expedition's current state, which may
// already have moved on. Resetting m_State to Invalid makes a second call hide nothing.
void GuiExpeditionScreen::TakeDown()
{
    switch (m_State)
    {
    case E_ExpeditionState::Locked:
        SetActive(m_Parts.LockedPart, false);
        HideDuration();
        break;
    case E_ExpeditionState::Available:
        SetActive(m_Parts.SendButton, false);
        HideDuration();
        break;
    case E_ExpeditionState::InProgress:
        if (m_Host != nullptr && m_StateHandle != 0)
            m_Host->Expeditions().OnStateChange().Unsubscribe(m_StateHandle);
        m_StateHandle = 0;
        SetActive(m_Parts.InProgressPart, false);
        break;
    case E_ExpeditionState::Finished:
        SetActive(m_Parts.ClaimButton, false);
        break;
    case E_ExpeditionState::Invalid:
        break;
    }
    m_State = E_ExpeditionState::Invalid;
    // Infinity less any frame time stays infinity, so OnUpdate does nothing until a running
    // expedition sets the timer again.
    m_Time2Refresh = std::numeric_limits<float>::infinity();
}

void GuiExpeditionScreen::OnUpdate(float deltaTime)
{
    // Counts down to the next look: from 0.2 with frames of 0.016 seconds, the 13th frame gets
    // past zero and refreshes.
    m_Time2Refresh -= deltaTime;
    if (m_Time2Refresh > 0.0f)
        return;
    m_Time2Refresh = REFRESH_INTERVAL;
    if (m_Expedition == nullptr || m_Expedition->State() != E_ExpeditionState::InProgress)
        return;
    if (GuiUtils::UpdateShortTime(static_cast<int32_t>(m_Expedition->RemainingTime()), m_RemainingTime))
        SetText(m_Parts.Countdown, ShortTime(m_RemainingTime));
}

void GuiExpeditionScreen::OnInfo()
{
    GuiGame* game = GetGuiGame();
    if (m_Expedition == nullptr || game == nullptr)
        return;
    if (auto* popup = game->OpenScreen<GuiExpeditionInfoPopup>(false))
        popup->SetData(*m_Expedition);
}

void GuiExpeditionScreen::OnSend()
{
    // Without an expedition or a host the tap does nothing and the screen stays open. Otherwise it
    // closes, even when StartExpedition returns false.
    if (m_Expedition == nullptr || m_Host == nullptr)
        return;
    // Only a sent expedition earns the prestige.
    if (m_Host->Expeditions().StartExpedition(*m_Expedition))
        m_Host->AddSendPrestige();
    Close();
}

void GuiExpeditionScreen::OnClaim()
{
    GuiGame* game = GetGuiGame();
    // The pointer is copied before another screen is opened, so the reward screen's data does not
    // depend on m_Expedition, which OnClosed clears.
    I_Expedition* expedition = m_Expedition;
    if (expedition == nullptr || game == nullptr)
        return;
    if (auto* grid = game->OpenScreen<GuiExpeditionRewardScreen>(true))
        grid->SetData(*expedition);
    Close();
}

void GuiExpeditionScreen::OnClosed()
{
    // The callback is moved out before it is called, so it cannot run a second time. It runs
    // before the fields are reset, so Expedition() and ShownState() still answer for the closing
    // screen.
    if (std::function<void()> callback = std::move(m_ClosedCallback))
        callback();
    m_ClosedCallback = nullptr;
    m_Expedition = nullptr;
    if (m_State != E_ExpeditionState::Invalid)
        TakeDown();
}

} // namespace Ostrel::Game
