/*
 * Switches the tutorial overlays on and off as step reports arrive and applies the limits each one
 * asks for. UpdateStatus picks the active overlay, SetStepActive sets or lifts its limits, and
 * GameUpdate keeps the allowed control current between reports. The limits act on state shared
 * with the rest of the game, so an overlay must be switched off through SetStepActive or they
 * would stay in force.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayDirector.h"

#include "UI/GuiGame/GuiButton.h"
#include "Utils/GuiToggle.h"

namespace Ostrel::Game
{

GuiTutorialDirector::GuiTutorialDirector(ITutorialOverlayWorld& world,
                                         std::vector<std::unique_ptr<GuiTutorialStep>> steps)
    : m_World(world), m_Owned(std::move(steps)), m_Objectives(world)
{
    if (s_Instance == nullptr)
        s_Instance = this;
    for (const std::unique_ptr<GuiTutorialStep>& step : m_Owned)
    {
        const auto index = static_cast<size_t>(step->TutorialStep());
        // STEP_VALUES is LAST + 1, so this skips LAST and anything beyond it; such an overlay
        // stays owned but StepOf does not find it.
        if (index >= STEP_VALUES - 1)
            continue;
        step->SetWorld(&m_World);
        m_Steps[index] = step.get();
    }
}

GuiTutorialDirector::~GuiTutorialDirector()
{
    // Runs while m_Owned still holds the steps, because lifting calls Deactivate on the active
    // one.
    LiftAll();
    if (s_Instance == this)
        s_Instance = nullptr;
}

GuiTutorialStep* GuiTutorialDirector::StepOf(TutorialStepValue step) const
{
    const auto index = static_cast<size_t>(step);
    return index < STEP_VALUES ? m_Steps[index] : nullptr;
}

void GuiTutorialDirector::UpdateStatus(TutorialStepValue step, TutorialStepStatus status)
{
    m_Reported = true;
    const bool running = status == TutorialStepStatus::InProgress;
    if (step != m_ActiveStepEnum)
    {
        // The old overlay goes first: switching it off frees all controls and scrolling, which
        // would wipe out the new overlay's limits if done afterwards.
        SetStepActive(m_ActiveStep, false);
        m_ActiveStep = StepOf(step);
        m_ActiveStepEnum = step;
        if (running)
            SetStepActive(m_ActiveStep, true);
    }
    // Catches a step that starts or stops running while the step itself stays the same.
    if (m_ActiveStep != nullptr && running != m_ActiveStep->IsActive())
        SetStepActive(m_ActiveStep, running);
    const GuiTutorialStep* overlay = StepOf(step);
    m_Objectives.Refresh(step, status, overlay != nullptr ? &overlay->Objective() : nullptr);
}

void GuiTutorialDirector::LoadIteration(TutorialStepValue step)
{
    m_Reported = true;
    const GuiTutorialStep* overlay = StepOf(step);
    m_Objectives.LoadIteration(step, overlay != nullptr ? &overlay->Objective() : nullptr);
}

void GuiTutorialDirector::SetStepActive(GuiTutorialStep* step, bool activate)
{
    if (step == nullptr)
        return;
    if (!activate)
    {
        if (m_ScrollBlocked)
            m_World.BlockScrolling(false);
        m_ScrollBlocked = false;
        Allow(nullptr);
        m_Allowed = nullptr;
        step->Deactivate();
        return;
    }
    if (step->DisableScrolling())
    {
        m_World.BlockScrolling(true);
        m_ScrollBlocked = true;
    }
    // Remembered so that GameUpdate can tell when the overlay names a different control.
    m_Allowed = step->EnableOnlyThisButton();
    Allow(m_Allowed);
    if (step->CloseAllScreens())
        m_World.CloseAllScreens();
    step->Activate();
}

void GuiTutorialDirector::GameUpdate(float deltaTime)
{
    if (m_ActiveStep == nullptr || !m_ActiveStep->IsActive())
        return;
    m_ActiveStep->GameUpdate(deltaTime);
    // The allowed control is looked up every frame: one that has gone (a screen closed, a panel
    // pooled away) frees every control, and one that came back is the only one again.
    Engine::Transform* allowed = m_ActiveStep->EnableOnlyThisButton();
    if (m_ActiveStep->EnableTransformChanged || allowed != m_Allowed)
    {
        m_ActiveStep->EnableTransformChanged = false;
        m_Allowed = allowed;
        Allow(allowed);
    }
}

void GuiTutorialDirector::LiftAll()
{
    SetStepActive(m_ActiveStep, false);
    m_ActiveStep = nullptr;
    // With LAST stored, the next report of a real step counts as a change, so its overlay can be
    // shown again.
    m_ActiveStepEnum = TutorialStepValue::LAST;
}

bool GuiTutorialDirector::HasActiveStepWithFade() const
{
    return m_ActiveStep != nullptr && m_ActiveStep->IsActive() && m_ActiveStep->HasActiveFade();
}

void GuiTutorialDirector::Allow(Engine::Transform* control)
{
    // Buttons and toggles each keep their own allowed transform, so both must be set together or
    // one kind would ignore the limit.
    GuiButton::SetEnabledTransform(control);
    GuiToggle::SetEnabledTransform(control);
}

} // namespace Ostrel::Game
