/*
 * Holds the stateless refresh steps that UnitPanel runs on its widgets, and the adapter that lets
 * a plain BaseVisual serve as an IGuiUnitVisual. Each step takes the values of the current pass,
 * asks LowProductionRules for the wanted look and compares it with what the widget shows. The
 * widgets themselves are therefore the memory between passes.
 */
#include "SceneUI/Production/UnitPanelParts.h"

#include "Port/BaseVisual.h"
#include "SceneUI/Production/LowProductionRules.h"
#include "SceneUI/Production/UnitPanel.h"
#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "Simulation/Boosters/Booster.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

// Like the adapter's other queries, gives a neutral answer without a visual, so callers need no
// check of their own.
int32_t BaseVisualView::NameID() const
{
    return m_Visual != nullptr ? m_Visual->NameID : 0;
}

Engine::GameObject* BaseVisualView::VisualUI() const
{
    return m_Visual != nullptr ? m_Visual->VisualUI : nullptr;
}

bool BaseVisualView::BetterCaptainAvailable() const
{
    return m_Visual != nullptr && m_Visual->BetterCaptainAvailable();
}

bool BaseVisualView::BetterArtifactsAvailable() const
{
    return m_Visual != nullptr && m_Visual->BetterArtifactsAvailable();
}

bool BaseVisualView::BetterArtifactAvailable(int32_t slot) const
{
    return m_Visual != nullptr && m_Visual->BetterArtifactAvailable(slot);
}

void BaseVisualView::ForceRefresh()
{
    if (m_Visual != nullptr)
        m_Visual->ForceNotificationRefresh();
}

bool UnitPanelParts::AnyScreenOpen()
{
    GuiGameMain* main = GuiGameMain::Instance();
    // Without a main GUI no screen counts as open, so a waiting captain bubble is not held back.
    return main != nullptr && main->Top() != nullptr;
}

void UnitPanelParts::RefreshLowProduction(const LowProduction& state)
{
    LowProductionHelp& help = *state.Help;
    const bool warn = LowProductionRules::Warn(state.LevelLow, state.Level, state.RecommendedLevel);
    const bool warningShown = state.Warning != nullptr && state.Warning->ActiveSelf();
    // Warning object and hint are switched together as soon as either differs from the wanted
    // state. While the ad offer is active both stay as they are, even if the warning is no longer
    // due; a later pass corrects them once the offer ends.
    if ((warn != warningShown || warn != help.HintVisible()) && !help.OfferActive())
    {
        ::SceneUI::SetActive(state.Warning, warn);
        help.ShowHint(warn);
    }
    // Evaluated after the hint was updated, because HintVisible() feeds the decision; asking
    // earlier would judge the offer by the previous pass. A captain bubble counts whether it is
    // still pending or already visible.
    const bool offer = LowProductionRules::OfferAd(
        state.Automated,
        state.AutomatedInfoPending || (state.AutomatedInfo != nullptr && state.AutomatedInfo->IsVisible),
        state.Level, state.RecommendedLevel, help.HintVisible(), state.CanUseAds);
    if (offer != help.OfferActive())
        help.ActivateOffer(offer);
}

bool UnitPanelParts::RefreshBadge(::SceneUI::BoostedFarmStableUI* badge, const Booster* booster)
{
    const bool active = booster != nullptr;
    // The result depends on the booster alone, so a panel built without a badge still learns that
    // one is set.
    if (badge == nullptr)
        return active;
    if (badge->IsVisible != active)
        badge->Show(active);
    // Checked after Show, so a badge that has just appeared gets its progress in the same pass.
    // The remaining time is the expiration minus the current UTC time: with 90 seconds left of at
    // most 300, the rule receives 90 and 300.
    if (badge->IsVisible && booster != nullptr)
        badge->UpdateProgress(LowProductionRules::BadgeProgress(
            booster->IsActive(), (booster->Expiration() - CachedDateTime::UtcNow()).TotalSeconds(),
            booster->MaxDurationInSeconds()));
    return active;
}

void UnitPanelParts::RefreshHighlight(::SceneUI::UpgradeUI& upgrade, int32_t level, int32_t recommended,
                                      bool levelLow)
{
    const LowProductionRules::Highlight highlight =
        LowProductionRules::HighlightOf(level, recommended, levelLow);
    // Both flags are compared, since the highlight can change size while the level stays below the
    // recommended one.
    if (highlight.Below != upgrade.IsHighlighted || highlight.Small != upgrade.HasSmallHighlight)
        upgrade.Highlight(highlight.Below, highlight.Small);
}

} // namespace Ostrel::Game
