/*
 * Shows the player's place and either a chest to claim or a plain OK. SetData picks the variant
 * from the place; a claim goes through the host, whose callback leads to Claimed, and the next
 * activation then closes the screen. m_Claiming blocks a second press while the chest is being
 * opened, m_Claimed after it is done.
 */
#include "Features/Race/GuiRaceFinishScreen.h"

#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceGui.h"
#include "Features/Race/RaceHost.h"
#include "Port/Town.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Image.h"

#include <utility>

namespace Ostrel::Game
{

using RaceGui::SetActive;

void GuiRaceFinishScreen::OnInitialize()
{
    if (m_Parts.OkButton != nullptr)
        m_Parts.OkButton->AddListener([this] { Close(); });
    if (m_Parts.ClaimButton != nullptr)
        m_Parts.ClaimButton->AddListener([this] { OnClaimButton(); });
}

void GuiRaceFinishScreen::SetData(int32_t reward, std::function<void()> callback)
{
    m_Callback = std::move(callback);
    m_Claimed = false;
    m_Claiming = false;
    m_RewardID = RaceRules::RewardChest(reward);
    // The place stays in the race data as long as its chest is unclaimed; -1 stands for no chest.
    if (m_Context != nullptr)
        m_Context->Race().Reward = m_RewardID ? reward : -1;
    SetActive(m_Parts.WithReward, m_RewardID.has_value());
    SetActive(m_Parts.TextReward, m_RewardID.has_value());
    SetActive(m_Parts.WithoutReward, !m_RewardID);
    SetActive(m_Parts.TextNoReward, !m_RewardID);
    GameSettings* settings = GameSettings::Instance();
    const ChestSettings* chest =
        m_RewardID && settings != nullptr ? settings->Chests->Get(*m_RewardID) : nullptr;
    if (chest != nullptr && m_Parts.RewardImage != nullptr)
        m_Parts.RewardImage->SetSpritePath(chest->Sprite().Big());
    // The place is 0-based, so 2 is shown as # 3.
    if (m_Parts.Position != nullptr)
        m_Parts.Position->SetText("# " + GuiStringBuilder::Get(int64_t(reward) + 1, true));
}

void GuiRaceFinishScreen::OnClaimButton()
{
    if (!m_RewardID || m_Claiming || m_Claimed || m_Context == nullptr)
        return;
    m_Claiming = true;
    Town* town = m_Context->RaceTown();
    // A refused opening releases the button, so the player can try again.
    if (!m_Context->Host().OpenChest(*m_RewardID, town != nullptr ? town->SimPort() : nullptr,
                                     [this] { Claimed(); }))
        m_Claiming = false;
}

void GuiRaceFinishScreen::Claimed()
{
    if (m_Claimed)
        return;
    if (m_Context != nullptr)
    {
        DataRace& race = m_Context->Race();
        race.Reward = -1;
        if (race.SaveRequest != nullptr)
            race.SaveRequest->RequestSave();
    }
    // The member is emptied before the call, so the callback cannot run a second time, even if it
    // leads back here.
    if (std::function<void()> callback = std::exchange(m_Callback, {}))
        callback();
    m_Claimed = true;
}

void GuiRaceFinishScreen::OnActivated()
{
    if (m_Claimed)
        Close();
}

void GuiRaceFinishScreen::OnClosed()
{
    // With a chest the result was already given at the claim, so closing reports it only without
    // one.
    if (!m_RewardID)
    {
        if (std::function<void()> callback = std::exchange(m_Callback, {}))
            callback();
    }
    m_RewardID.reset();
    m_Callback = {};
    m_Claimed = false;
    m_Claiming = false;
}

} // namespace Ostrel::Game
