/*
 * Fills and wires two screens about access to the race. One sets the player's stars against the
 * number the race needs; the other runs a callback from its button and then closes. Both add their
 * button listener before opening and drop it on closing, with a handle of 0 meaning that none is
 * held.
 */
#include "Features/Race/GuiRaceUnlockScreens.h"

#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceGui.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/UserData.h"
#include "Utils/LocalizedText.h"

#include <utility>

namespace Ostrel::Game
{

void GuiRaceUnlockScreen::SetData()
{
    // Without a context or user data the count falls back to 0 stars.
    const UserData* data = m_Context != nullptr ? m_Context->Data() : nullptr;
    const int32_t stars = data != nullptr ? data->Stars() : 0;
    const int32_t needed = RaceContext::Setup().UnlockStars;
    RaceGui::SetActive(m_Parts.LockedGroup, stars < needed);
    if (m_Parts.LockedMessage != nullptr)
        m_Parts.LockedMessage->SetText(GuiStringBuilder::Get(stars, true) + " / " +
                                       GuiStringBuilder::Get(needed, true));
}

void GuiRaceUnlockScreen::OnPreopen()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiRaceUnlockScreen::OnClosed()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_CloseHandle = 0;
}

void GuiRaceUnlockedScreen::OnButton()
{
    // Called through a local copy, because OnClosed empties the member and must not destroy a
    // callback that is still running.
    if (std::function<void()> callback = m_ClaimedCallback)
        callback();
    Close();
}

void GuiRaceUnlockedScreen::OnPreopen()
{
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle == 0)
        m_ClaimHandle = m_Parts.ClaimButton->AddListener([this] { OnButton(); });
}

void GuiRaceUnlockedScreen::OnClosed()
{
    if (m_Parts.ClaimButton != nullptr && m_ClaimHandle != 0)
        m_Parts.ClaimButton->RemoveListener(m_ClaimHandle);
    m_ClaimHandle = 0;
    m_ClaimedCallback = {};
}

} // namespace Ostrel::Game
