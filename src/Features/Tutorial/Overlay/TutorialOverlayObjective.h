#pragma once

#include "Features/Tutorial/TutorialStepValue.h"

#include <cstdint>
#include <string>

namespace Ostrel::Game
{

class ITutorialOverlayWorld;

// Who words an objective: a text id, or a ready text where numbers are filled in (empty: use the id).
class ITutorialObjectiveSource
{
public:
    virtual ~ITutorialObjectiveSource() = default;
    virtual int32_t PrepareObjectiveText() const = 0;
    virtual std::string PrepareObjectiveTextString() const = 0;
};

// One overlay's objective record: the status-bar line shown from its own step's start status until
// the end step reaches its end status (or, with EndWithFollowingStep, until any other step is
// reported).
struct GuiTutorialObjective
{
    int32_t ObjectiveText = -1;
    TutorialStepStatus ObjectiveStartStatus = TutorialStepStatus::WaitingForStart;
    TutorialStepValue ObjectiveEnd = TutorialStepValue::LAST;
    TutorialStepStatus ObjectiveEndStatus = TutorialStepStatus::WaitingForStart;
    bool EndWithFollowingStep = false;
    const ITutorialObjectiveSource* StepParent = nullptr;

    bool IsValid() const { return ObjectiveText > 0; }
};

// The objective in force: which record, whether its line is on screen, and the step and status last
// handled. The overlay director refreshes it with every report and replays it while loading.
class TutorialObjectives
{
public:
    explicit TutorialObjectives(ITutorialOverlayWorld& world) : m_World(world) {}

    // One report; ofStep is the reported step's record (null when its step has no overlay).
    void Refresh(TutorialStepValue step, TutorialStepStatus status, const GuiTutorialObjective* ofStep);
    // A step replayed while loading, with its record.
    void LoadIteration(TutorialStepValue step, const GuiTutorialObjective* ofStep);

    const GuiTutorialObjective* Active() const { return m_Active; }
    bool ActiveShown() const { return m_ActiveShown; }

private:
    void Show();
    void End();

    ITutorialOverlayWorld& m_World;
    const GuiTutorialObjective* m_Active = nullptr;
    bool m_ActiveShown = false;
    TutorialStepValue m_ProcessedStep = TutorialStepValue::LAST;
    TutorialStepStatus m_ProcessedStatus = TutorialStepStatus::Initialized;
};

} // namespace Ostrel::Game
