/*
 * Polls the two ad tests on a timer and turns the answers into a caption, an interactable flag and
 * a version number. Update does the polling; the SetText overloads store the own caption, which
 * appears only once an ad is ready. Captions change only through Show, which raises the version. A
 * second, smaller state remembers that ads were removed.
 */
#include "Plugins/AdSlot/AdButtons.h"

#include "Plugins/Ads/AdsManager.h"

#include <utility>

namespace Ostrel::Game
{

AdsButtonState::AdsButtonState()
    : AdsButtonState(&AdsManager::IsRewardedVideoAvailable, &AdsManager::IsRewardedVideoReady)
{
}

AdsButtonState::AdsButtonState(std::function<bool()> isAvailable, std::function<bool()> isReady)
    : m_IsAvailable(std::move(isAvailable)), m_IsReady(std::move(isReady))
{
}

void AdsButtonState::TakeTemplateCaption(int32_t textID, const std::string& text)
{
    if (m_TextSet)
        return;
    m_TextId = textID;
    m_TextString = textID <= 0 ? text : std::string();
}

void AdsButtonState::Show(Caption caption)
{
    // The version test lets the first caption through even when it equals the default-made one, so
    // version 0 keeps meaning that nothing was shown.
    if (m_Version > 0 && caption == m_Shown)
        return;
    m_Shown = std::move(caption);
    ++m_Version;
}

void AdsButtonState::SetText(const std::string& text)
{
    m_TextString = text;
    m_TextId = -1;
    m_TextSet = true;
    if (m_AdsReady)
        SetOriginalText();
    else
        m_Timer = CHECK_TIME;
}

void AdsButtonState::SetText(int32_t textID)
{
    m_TextId = textID;
    m_TextString.clear();
    m_TextSet = true;
    // Without a ready ad the timer is left alone, so the caption waits for the next poll that
    // finds one.
    if (m_AdsReady)
        SetOriginalText();
}

void AdsButtonState::SetOriginalText()
{
    if (m_TextId > 0)
        Show({m_TextId, {}});
    else
        Show({-1, m_TextString});
}

void AdsButtonState::Update(float deltaTime)
{
    if (m_Timer < 0.0f)
        return;
    m_Timer += deltaTime;
    if (m_Timer < CHECK_TIME)
        return;
    m_Timer = 0.0f;
    if (!m_IsAvailable())
    {
        Show({NO_AD_TEXT_ID, {}});
        m_Interactable = false;
        m_AdsReady = false;
    }
    else if (!m_IsReady())
    {
        Show({NOT_READY_TEXT_ID, {}});
        m_Interactable = false;
        m_AdsReady = false;
    }
    else
    {
        SetOriginalText();
        m_Interactable = true;
        m_AdsReady = true;
    }
}

bool AdIconReplacerState::UpdateStatus(bool adsRemoved)
{
    if (m_Status == adsRemoved)
        return false;
    m_Status = adsRemoved;
    return adsRemoved;
}

} // namespace Ostrel::Game
