/*
 * Places an overlay step's main hint at its target. Activate scrolls there and tries to place the
 * hint; GameUpdate retries until that succeeds, or every frame when following, and hides the hint
 * while no target resolves. UpdateHintPos does the work through PlaceHint, with flags remembering
 * whether the position is settled, the scroll done and scrolling blocked. Deactivate lifts that
 * block and hides the hints.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayStep.h"

#include "engine/Core/Screen.h"

namespace Ostrel::Game
{
namespace
{
// A target in the lowest quarter of the screen is pointed at from above.
constexpr float POINT_FROM_ABOVE_BELOW = 0.25f;
} // namespace

GuiTutorialStep::GuiTutorialStep(Rules rules, GuiTutorialObjective objective)
    : m_Rules(rules), m_Objective(objective), m_Allowed(rules.Allowed)
{
    // Lets TutorialObjectives ask this step for the wording. The pointer names this very object,
    // so a copy of the step would still point to the original.
    m_Objective.StepParent = this;
}

bool GuiTutorialStep::HasActiveFade() const
{
    return m_Rules.Fade && m_IsActive && Hint(TutorialHintSlot::Main).Shown;
}

Engine::Transform* GuiTutorialStep::Resolve(const std::optional<TutorialAnchor>& anchor) const
{
    return anchor && m_World != nullptr ? m_World->Anchor(*anchor) : nullptr;
}

Engine::Transform* GuiTutorialStep::EnableOnlyThisButton() const
{
    return Resolve(m_Allowed);
}

Engine::Transform* GuiTutorialStep::FocusPosition() const
{
    return Resolve(m_Rules.Focus);
}

Engine::Transform* GuiTutorialStep::PosWhichShouldBeVisible() const
{
    Engine::Transform* visible = Resolve(m_Rules.Visible);
    return visible != nullptr ? visible : TargetNode();
}

Engine::Transform* GuiTutorialStep::TargetNode() const
{
    Engine::Transform* focus = FocusPosition();
    return focus != nullptr ? focus : EnableOnlyThisButton();
}

void GuiTutorialStep::SetAllowed(std::optional<TutorialAnchor> anchor)
{
    m_Allowed = anchor;
    EnableTransformChanged = true;
}

void GuiTutorialStep::Activate()
{
    m_IsActive = true;
    const Engine::Transform* visible = PosWhichShouldBeVisible();
    // While the node is not shown, the scroll is left to UpdateHintPos, which does it with
    // superFast once a target appears.
    if (m_World != nullptr && visible != nullptr)
    {
        m_World->ScrollToView(*visible, false);
        m_AutoscrollResolved = true;
    }
    else
        m_AutoscrollResolved = false;
    // Placed from the first frame in which a target is seen, following or not.
    m_PositionSet = false;
    m_ScrollDisabled = false;
    // m_PositionSet was cleared above, so false here means nothing was placed, not that the hint
    // is already settled.
    if (!UpdateHintPos())
        HintAt(TutorialHintSlot::Main).Shown = false;
}

void GuiTutorialStep::Deactivate()
{
    if (m_ScrollDisabled && m_World != nullptr)
        m_World->BlockScrolling(false);
    m_ScrollDisabled = false;
    m_IsActive = false;
    for (TutorialHint& hint : m_Hints)
        hint.Shown = false;
}

void GuiTutorialStep::GameUpdate(float /*deltaTime*/)
{
    // A target that went (a screen closed, a panel pooled away) hides the hint until one is seen.
    if (TargetNode() == nullptr)
    {
        HintAt(TutorialHintSlot::Main).Shown = false;
        m_PositionSet = false;
        return;
    }
    // A following step never sets m_PositionSet, so it is placed again each frame.
    if (!m_PositionSet)
        UpdateHintPos();
}

bool GuiTutorialStep::UpdateHintPos()
{
    const Engine::Transform* target = TargetNode();
    if (target == nullptr || m_World == nullptr)
        return false;
    if (!m_AutoscrollResolved)
    {
        if (const Engine::Transform* visible = PosWhichShouldBeVisible())
            m_World->ScrollToView(*visible, true);
        if (DisableScrolling())
            m_World->BlockScrolling(true);
        m_ScrollDisabled = DisableScrolling();
        m_AutoscrollResolved = true;
    }
    // A failed placement leaves m_PositionSet false, so the next GameUpdate tries again.
    if (m_PositionSet || !PlaceHint(HintAt(TutorialHintSlot::Main), target))
        return false;
    m_PositionSet = !FollowTransformEveryFrame();
    return true;
}

bool GuiTutorialStep::PlaceHint(TutorialHint& hint, const Engine::Transform* node) const
{
    if (node == nullptr || m_World == nullptr)
        return false;
    const std::optional<Engine::Rect> rect = m_World->ScreenRectOf(*node);
    if (!rect)
        return false;
    hint.Shown = true;
    hint.Around = *rect;
    // On a screen 1000 pixels high the limit is 250: a target with y 200 and height 80 is pointed
    // at from above, the tip on its top edge at 280; one with y 400 from below, the tip at 400.
    hint.FromAbove = rect->y < float(Engine::Screen::Height()) * POINT_FROM_ABOVE_BELOW;
    hint.At = {rect->x + rect->width * 0.5f, hint.FromAbove ? rect->YMax() : rect->y};
    return true;
}

} // namespace Ostrel::Game
