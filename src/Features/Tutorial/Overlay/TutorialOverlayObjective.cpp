/*
 * Decides, report by report, when an objective's line appears and goes. Refresh handles live
 * reports: it ends or shows the active record, then may start the reported step's own.
 * LoadIteration only rebuilds the active record during loading, and a later Refresh shows it
 * unless that report ends it.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayObjective.h"

#include "Features/Tutorial/Overlay/TutorialOverlayWorld.h"

namespace Ostrel::Game
{

void TutorialObjectives::Refresh(TutorialStepValue step, TutorialStepStatus status,
                                 const GuiTutorialObjective* ofStep)
{
    if (step == m_ProcessedStep && status == m_ProcessedStatus)
        return;
    const bool stepChanged = step != m_ProcessedStep;
    // Worked out before m_ProcessedStep is overwritten; afterwards no step would count as changed.
    const bool endsByFollowing = stepChanged && m_Active != nullptr && m_Active->EndWithFollowingStep;
    m_ProcessedStep = step;
    m_ProcessedStatus = status;
    if (m_Active != nullptr)
    {
        if ((step == m_Active->ObjectiveEnd && status == m_Active->ObjectiveEndStatus) || endsByFollowing)
            End();
        else if (!m_ActiveShown)
            Show();
    }
    // Tested after the end check, so one report can finish the old objective and start this one.
    if (ofStep != nullptr && ofStep->IsValid() && status == ofStep->ObjectiveStartStatus)
    {
        m_Active = ofStep;
        Show();
    }
}

void TutorialObjectives::LoadIteration(TutorialStepValue step, const GuiTutorialObjective* ofStep)
{
    if (m_Active != nullptr && step == m_Active->ObjectiveEnd)
        m_Active = nullptr;
    if (ofStep != nullptr && ofStep->IsValid() && ofStep->ObjectiveEnd != step)
        m_Active = ofStep;
    m_ActiveShown = false;
}

void TutorialObjectives::Show()
{
    const ITutorialObjectiveSource* source = m_Active->StepParent;
    const std::string text = source != nullptr ? source->PrepareObjectiveTextString() : std::string();
    if (!text.empty())
        m_World.ShowObjective(std::string_view(text));
    else
        m_World.ShowObjective(source != nullptr ? source->PrepareObjectiveText() : m_Active->ObjectiveText);
    m_ActiveShown = true;
}

void TutorialObjectives::End()
{
    m_Active = nullptr;
    // A record restored by loading can end before its line was shown; the world is then told
    // nothing.
    if (m_ActiveShown)
        m_World.ObjectiveFinished();
    m_ActiveShown = false;
}

} // namespace Ostrel::Game
