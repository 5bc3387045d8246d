/*
 * Turns a list of rewards into scroll entries and ties the buttons to closing and claiming. Open
 * gets the screen from the main GUI and passes everything to SetData, which copies the pointers,
 * hands them to the scroll handler and keeps the callback. OnInitialize makes that handler, so it
 * must have run before SetData or no entries are shown. OnPreopen connects the buttons; OnClosed
 * disconnects them and drops the list and the callback.
 */
#include "UI/GuiGame/Rewards/GuiRewardScreen.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "Utils/LocalizedText.h"

#include <utility>

namespace Ostrel::Game
{

GuiRewardScreen* GuiRewardScreen::Open(std::span<const GeneralReward* const> rewards,
                                       std::string_view description, std::function<void()> onClaim)
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiRewardScreen* screen = main != nullptr ? main->OpenScreen<GuiRewardScreen>(true) : nullptr;
    if (screen != nullptr)
        screen->SetData(rewards, description, std::move(onClaim));
    return screen;
}

GuiRewardScreen* GuiRewardScreen::Open(const IRewardService::RewardList& rewards,
                                       std::string_view description, std::function<void()> onClaim)
{
    // This list may go on return: SetData copies the pointers into m_Rewards, and the rewards
    // themselves stay with the caller's unique_ptrs.
    const RewardList pointers = Pointers(rewards);
    return Open(std::span<const GeneralReward* const>(pointers), description, std::move(onClaim));
}

GuiRewardScreen::RewardList GuiRewardScreen::Pointers(const IRewardService::RewardList& rewards)
{
    RewardList pointers;
    pointers.reserve(rewards.size());
    for (const std::unique_ptr<GeneralReward>& reward : rewards)
        pointers.push_back(reward.get());
    return pointers;
}

void GuiRewardScreen::OnInitialize()
{
    m_ScrollHandler = std::make_unique<GuiScrollViewHandler<const GeneralReward*>>(
        m_Parts.ScrollRect, m_Parts.ScrollBar, m_Parts.ItemTemplate);
}

void GuiRewardScreen::OnPreopen()
{
    if (m_Parts.Close != nullptr)
        m_CloseHandle = m_Parts.Close->AddListener([this] { Close(); });
    if (m_Parts.Claim != nullptr)
        m_ClaimHandle = m_Parts.Claim->AddListener([this] { OnClaim(); });
}

void GuiRewardScreen::OnClosed()
{
    // The handler was given a span over m_Rewards, so it is cleaned up before that list is cleared
    // below.
    if (m_ScrollHandler)
        m_ScrollHandler->CleanUp();
    if (m_Parts.Close != nullptr)
        m_Parts.Close->RemoveListener(std::exchange(m_CloseHandle, 0));
    if (m_Parts.Claim != nullptr)
        m_Parts.Claim->RemoveListener(std::exchange(m_ClaimHandle, 0));
    m_Rewards.clear();
    // Closing without a claim releases the callback here unrun. During a claim the member is
    // already empty, as OnClaim holds the function itself.
    m_ClaimCallback = nullptr;
}

void GuiRewardScreen::SetData(std::span<const GeneralReward* const> rewards, std::string_view description,
                              std::function<void()> onClaim)
{
    if (m_Parts.Description != nullptr)
    {
        if (description.empty())
            m_Parts.Description->SetID(DEFAULT_REWARD_DESC);
        else
            m_Parts.Description->SetText(description);
    }
    // The entries point into the screen's own copy of the list.
    m_Rewards.assign(rewards.begin(), rewards.end());
    if (m_ScrollHandler)
        m_ScrollHandler->SetData(std::span<const GeneralReward* const>(m_Rewards), nullptr, nullptr);
    // Replaced last: on a second SetData the old callback may own the old rewards, and by now the
    // list has been given the new ones.
    m_ClaimCallback = std::move(onClaim);
}

void GuiRewardScreen::SetData(const IRewardService::RewardList& rewards, std::string_view description,
                              std::function<void()> onClaim)
{
    const RewardList pointers = Pointers(rewards);
    SetData(std::span<const GeneralReward* const>(pointers), description, std::move(onClaim));
}

void GuiRewardScreen::OnClaim()
{
    // Taken out first: a second press before the screen is gone runs nothing. It lives until the
    // screen has closed, since what it holds may be what the list shows.
    const std::function<void()> callback = std::exchange(m_ClaimCallback, nullptr);
    if (callback)
        callback();
    Close();
}

} // namespace Ostrel::Game
