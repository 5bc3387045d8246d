#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayObjective.h"
#include "Features/Tutorial/Overlay/TutorialOverlayStep.h"
#include "Features/Tutorial/TutorialListeners.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The display side of the tutorial. Every frame the tutorial director reports the current step and
// its status; the overlay of that step is shown exactly while the step runs. While an overlay is
// shown the director blocks the first town's scrolling, lets only the overlay's one control react
// (every game button and toggle) and closes every open screen, as the overlay asks; it keeps the
// tutorial's objective in the status bar, whose life may span several steps. Whenever an overlay
// goes, and at game end, the restrictions are lifted, so the game never stays in one-button mode.
// The first director made is the Instance. Main thread only.
class GuiTutorialDirector final : public ITutorialOverlay
{
public:
    static constexpr size_t STEP_VALUES = static_cast<size_t>(TutorialStepValue::LAST) + 1;

    // The overlays (at most one per step value; a later one replaces an earlier) over the world,
    // which outlives the director.
    GuiTutorialDirector(ITutorialOverlayWorld& world, std::vector<std::unique_ptr<GuiTutorialStep>> steps);
    ~GuiTutorialDirector() override;
    GuiTutorialDirector(const GuiTutorialDirector&) = delete;
    GuiTutorialDirector& operator=(const GuiTutorialDirector&) = delete;

    // The first director alive; null when none is.
    static GuiTutorialDirector* Instance() { return s_Instance; }

    void UpdateStatus(TutorialStepValue step, TutorialStepStatus status) override;
    void LoadIteration(TutorialStepValue step) override;
    // One frame, after the tutorial director's: the shown overlay, then its allowed control.
    void GameUpdate(float deltaTime);
    // The shown overlay goes and every restriction is lifted (game end, a save about to load).
    void LiftAll();

    // The tutorial director has reported (a step, or one replayed while loading).
    bool Reported() const { return m_Reported; }
    // An overlay is shown and shows its fade (the back key waits meanwhile).
    bool HasActiveStepWithFade() const;
    GuiTutorialStep* StepOf(TutorialStepValue step) const;
    GuiTutorialStep* ActiveStep() const { return m_ActiveStep; }
    const TutorialObjectives& Objectives() const { return m_Objectives; }

private:
    void SetStepActive(GuiTutorialStep* step, bool activate);
    // Makes the control the only one that reacts (none: every control reacts).
    static void Allow(Engine::Transform* control);

    static inline GuiTutorialDirector* s_Instance = nullptr;

    ITutorialOverlayWorld& m_World;
    std::vector<std::unique_ptr<GuiTutorialStep>> m_Owned;
    std::array<GuiTutorialStep*, STEP_VALUES> m_Steps{};
    GuiTutorialStep* m_ActiveStep = nullptr;
    TutorialStepValue m_ActiveStepEnum = TutorialStepValue::LAST;
    // The control this director allowed last (it lifts only its own restriction).
    Engine::Transform* m_Allowed = nullptr;
    bool m_ScrollBlocked = false;
    bool m_Reported = false;
    TutorialObjectives m_Objectives;
};

} // namespace Ostrel::Game
