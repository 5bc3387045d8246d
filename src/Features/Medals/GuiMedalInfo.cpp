/*
 * Shows one medal and lets the player collect its reward. Init supplies the medal and user data
 * and hooks up the claim button, SetData fills the widgets, and OnClaim pays out and calls SetData
 * again to show what is left. Deinit undoes Init. The medal is kept as a plain pointer, so it must
 * stay alive while it is shown.
 */
#include "Features/Medals/GuiMedalInfo.h"

#include "Features/Medals/MedalsGui.h"
#include "Features/Medals/MedalsView.h"
#include "Simulation/Data/IUserData.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "User/Components/UserMedals.h"
#include "engine/Core/Component.h"

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 FLYOVER_SPREAD{70.0f, 20.0f};
constexpr float FLYOVER_DELAY = 0.04f;
} // namespace

using MedalsGui::SetActive;

void GuiMedalInfo::OnCloned(const Engine::CloneMap& map)
{
    // A copied row still points at the widgets of its source; the map replaces these with the
    // copy's own, so this has to happen before Init and SetData use them.
    m_Parts.Image = map.Map(m_Parts.Image);
    m_Parts.Title = map.Map(m_Parts.Title);
    m_Parts.Description = map.Map(m_Parts.Description);
    m_Parts.Count = map.Map(m_Parts.Count);
    m_Parts.Progress = map.Map(m_Parts.Progress);
    m_Parts.ProgressText = map.Map(m_Parts.ProgressText);
    m_Parts.ClaimButton = map.Map(m_Parts.ClaimButton);
    m_Parts.RewardImage = map.Map(m_Parts.RewardImage);
    m_Parts.RewardAmount = map.Map(m_Parts.RewardAmount);
}

void GuiMedalInfo::Init(UserMedals& medals, IUserData& data)
{
    m_Medals = &medals;
    m_Data = &data;
    // Handle 0 means no listener is attached. A repeated Init therefore updates the two pointers
    // without adding a second listener, which would run OnClaim twice per press.
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle == 0)
        m_ClaimHandle = m_Parts.ClaimButton->AddListener([this] { OnClaim(); });
}

void GuiMedalInfo::Deinit()
{
    // The listener captures this object, so it has to be removed before the object goes away while
    // the button lives on.
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle != 0)
        m_Parts.ClaimButton->RemoveListener(m_ClaimHandle);
    m_ClaimHandle = 0;
    m_Medals = nullptr;
    m_Data = nullptr;
}

void GuiMedalInfo::SetData(const IMedal* medal)
{
    // Null is stored too: the widgets keep their old content, but OnClaim then refuses to act.
    m_Medal = medal;
    if (medal == nullptr)
        return;
    if (m_Parts.Title != nullptr)
        m_Parts.Title->SetID(medal->Name());
    MedalsGui::ShowSprite(m_Parts.Image, medal->Icon());
    if (m_Parts.Description != nullptr)
        m_Parts.Description->SetText(MedalsView::Description(*medal));
    MedalsGui::ShowProgress(m_Parts.Progress, m_Parts.ProgressText, medal->Progress(),
                            medal->ProgressValue());
    MedalsGui::ShowText(m_Parts.Count, MedalsView::CountText(*medal, 2));
    const bool reward = MedalsView::ShowsReward(*medal);
    // Set on both paths, so a row reused for a medal without a reward hides the previous one's
    // picture and amount.
    SetActive(m_Parts.RewardImage, reward);
    SetActive(m_Parts.RewardAmount, reward);
    if (reward)
    {
        const Currency shown = MedalsView::ShownReward(*medal);
        MedalsGui::ShowSprite(m_Parts.RewardImage,
                              GenericSettingsAccess::Current().CurrencyImage(shown.Type()));
        if (m_Parts.RewardAmount != nullptr)
            m_Parts.RewardAmount->SetText(GuiStringBuilder::Get(shown));
    }
    SetActive(m_Parts.ClaimButton, medal->Unclaimed() > 0);
}

void GuiMedalInfo::OnClaim()
{
    if (m_Medal == nullptr || m_Medals == nullptr || m_Data == nullptr || m_Medal->Unclaimed() <= 0)
        return;
    // Taken by value before the medal is marked as claimed, because the payment and the flyovers
    // both need the amount as it was.
    const Currency reward = m_Medal->UnclaimedReward();
    m_Data->AddCurrency(reward, CLAIM_SOURCE);
    m_Medals->OnMedalRewardClaimed(*m_Medal);
    GuiGameMain* main = GuiGameMain::Instance();
    // Just the visual part: the currency is already added, so a missing HUD or picture costs the
    // player nothing.
    if (main != nullptr && main->Flyovers() != nullptr && m_Parts.RewardImage != nullptr)
    {
        const MedalsView::Flyovers flyovers = MedalsView::ClaimFlyovers(reward);
        main->Flyovers()->GenerateMulti(flyovers.Type, m_Parts.RewardImage->GetTransform(), FLYOVER_SPREAD,
                                        1.0f, flyovers.Count, FLYOVER_DELAY, true);
    }
    SetActive(m_Parts.ClaimButton, false);
    // Refreshes progress and reward after the claim. It also sets the button anew, so the button
    // comes back if the medal still has something unclaimed.
    SetData(m_Medal);
}

} // namespace Ostrel::Game
