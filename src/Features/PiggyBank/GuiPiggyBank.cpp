/*
 * Paints the widget from the host's callbacks and turns a press into one of two screens. A refresh
 * request either runs at once or sets a due time on a clock that GameUpdate advances with unscaled
 * time. Both ways end in Refresh, which handles the level's reward, then the stars, then the glow,
 * since the glow is judged by the stars just stored.
 */
#include "Features/PiggyBank/GuiPiggyBank.h"

#include "Features/PiggyBank/PiggyBankRules.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/GuiUtils.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{

bool GuiPiggyBank::HasData() const
{
    return m_Host.Level && m_Host.Stars && m_Host.Threshold;
}

void GuiPiggyBank::GameInit()
{
    // Set before the refresh below, because RefreshReadyEffect leaves the glow alone until then,
    // even if OnEnable comes first.
    m_Initialized = true;
    if (m_Parts.Button != nullptr && m_Handle == 0)
        m_Handle = m_Parts.Button->AddListener([this] { OnPressed(); });
    // Forgetting the level makes the refresh below read the reward again.
    m_PiggyLevel = -1;
    m_CurrentStars = -1;
    if (m_Parts.RewardReadyEffect != nullptr)
        m_Parts.RewardReadyEffect->SetActive(false);
    UpdatePiggy(0.0f);
}

void GuiPiggyBank::UpdatePiggy(float delay)
{
    // With the clock at 10.0, a delay of 0.4 falls due at 10.4.
    if (delay > PiggyBankRules::IMMEDIATE_DELAY)
    {
        // A later request replaces a pending one.
        m_DelayedTimer = m_Clock + double(delay);
        return;
    }
    Refresh();
}

void GuiPiggyBank::GameUpdate(float /*deltaTime*/, float unscaledDeltaTime)
{
    m_Clock += double(unscaledDeltaTime);
    if (m_DelayedTimer >= 0.0 && m_Clock >= m_DelayedTimer)
        Refresh();
}

void GuiPiggyBank::Refresh()
{
    // Cleared before the data check, so a due request is spent even without data and does not come
    // back every frame.
    m_DelayedTimer = -1.0;
    if (!HasData())
        return;
    RefreshReward();
    const PiggyBankRules::Progress progress =
        PiggyBankRules::StarProgress(m_Host.Stars(), m_Host.Threshold());
    m_CurrentStars = progress.Stars;
    if (m_Parts.StarProgress != nullptr)
        m_Parts.StarProgress->SetNormalizedValue(progress.Fill);
    if (m_Parts.StarLabel != nullptr)
        m_Parts.StarLabel->SetText(progress.Label);
    RefreshReadyEffect();
}

void GuiPiggyBank::RefreshReward()
{
    const int32_t level = m_Host.Level();
    if (level == m_PiggyLevel)
        return;
    m_PiggyLevel = level;
    m_CurrentStars = -1;
    const RewardList* rewards = m_Host.Rewards ? m_Host.Rewards() : nullptr;
    const std::optional<Currency> gems =
        rewards != nullptr ? PiggyBankRules::GemReward(*rewards) : std::nullopt;
    // A level without gems keeps the last level's.
    if (!gems)
        return;
    if (m_Parts.RewardIcon != nullptr)
        m_Parts.RewardIcon->SetSpritePath(GuiUtils::GetImage(*gems));
    if (m_Parts.RewardValue != nullptr)
        m_Parts.RewardValue->SetText(GuiStringBuilder::Get(gems->Amount(), true, false));
}

void GuiPiggyBank::RefreshReadyEffect()
{
    if (!m_Initialized || !HasData() || m_Parts.RewardReadyEffect == nullptr)
        return;
    // The shown stars are clamped to the threshold; with a threshold of 0 the first test would
    // hold for 0 stars, so the second one is needed.
    const bool full = m_CurrentStars >= m_Host.Threshold() && m_Host.Threshold() > 0;
    if (m_Parts.RewardReadyEffect->ActiveSelf() != full)
        m_Parts.RewardReadyEffect->SetActive(full);
}

void GuiPiggyBank::OnEnable()
{
    RefreshReadyEffect();
}

void GuiPiggyBank::OnPressed()
{
    if (!HasData())
        return;
    // Reads the current stars, not the shown ones, so a press is right even while a delayed
    // refresh is pending.
    const bool full = m_Host.Threshold() > 0 && m_Host.Stars() >= m_Host.Threshold();
    if (full && m_Host.OpenScreen)
        m_Host.OpenScreen();
    else if (!full && m_Host.OpenPopup)
        m_Host.OpenPopup();
}

} // namespace Ostrel::Game
