#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayObjective.h"
#include "Features/Tutorial/Overlay/TutorialOverlayWorld.h"

#include <array>
#include <cstddef>
#include <optional>

namespace Ostrel::Game
{

// One hint object of an overlay as the view draws it: whether it is shown and where it points.
struct TutorialHint
{
    bool Shown = false;
    // The screen point the hint's tip touches (pixels, origin at the bottom left).
    Engine::Vector2 At;
    // The target's rectangle on the screen (the fade leaves it clear).
    Engine::Rect Around;
    // The hint comes from above the target (a target low on the screen); else from below.
    bool FromAbove = false;
    // A message bubble in the screen's middle with a close button, instead of a hand.
    bool Bubble = false;
    // The caption's text id (0: none).
    int32_t Caption = 0;
};

enum class TutorialHintSlot : size_t
{
    Main = 0,
    Second = 1,
    Third = 2,
    Hand = 3,
};

// The overlay of one tutorial step: a hint over the control the player must use, optionally a fade
// over the rest of the screen, the step's objective record, and the rules the overlay director
// applies while the step runs (block the town's scrolling, allow one control, close every screen).
// The base places its main hint at its target (its focus, else its allowed control), scrolls the
// town to it once, and follows it every frame when asked; subclasses add per-frame phases. A target
// that is not shown hides the hint until one is. Main thread only.
class GuiTutorialStep : public ITutorialObjectiveSource
{
public:
    // The look and the rules of an overlay, as its scene data sets them.
    struct Rules
    {
        TutorialStepValue Step = TutorialStepValue::LAST;
        bool DisableScrolling = false;
        bool CloseAllScreens = true;
        std::optional<TutorialAnchor> Allowed;
        std::optional<TutorialAnchor> Focus;
        // The point kept in view; the target when none.
        std::optional<TutorialAnchor> Visible;
        bool Follow = false;
        // A fade darkens everything but the target while the main hint shows.
        bool Fade = false;
        // The main hint is the tap-and-hold hand (else the tap hand).
        bool HoldHand = false;
        // The main hint's caption text id (0: none).
        int32_t Caption = 0;
    };

    GuiTutorialStep(Rules rules, GuiTutorialObjective objective);
    ~GuiTutorialStep() override = default;

    // The first town's world, given by the director (may be null: nothing is placed).
    void SetWorld(ITutorialOverlayWorld* world) { m_World = world; }

    TutorialStepValue TutorialStep() const { return m_Rules.Step; }
    int32_t PrepareObjectiveText() const override { return m_Objective.ObjectiveText; }
    std::string PrepareObjectiveTextString() const override { return {}; }
    virtual bool HasActiveFade() const;
    virtual bool DisableScrolling() const { return m_Rules.DisableScrolling; }
    virtual bool CloseAllScreens() const { return m_Rules.CloseAllScreens; }
    // The one control the player may use; none while it is not shown.
    virtual Engine::Transform* EnableOnlyThisButton() const;
    virtual Engine::Transform* FocusPosition() const;
    virtual Engine::Transform* PosWhichShouldBeVisible() const;
    virtual bool FollowTransformEveryFrame() const { return m_Rules.Follow; }
    virtual void Activate();
    virtual void Deactivate();
    // One frame while shown.
    virtual void GameUpdate(float deltaTime);

    // The focus, else the allowed control; none when neither is shown.
    Engine::Transform* TargetNode() const;
    bool IsActive() const { return m_IsActive; }
    bool EnableTransformChanged = false;
    const TutorialHint& Hint(TutorialHintSlot slot) const { return m_Hints[static_cast<size_t>(slot)]; }
    const Rules& Look() const { return m_Rules; }
    GuiTutorialObjective& Objective() { return m_Objective; }
    const GuiTutorialObjective& Objective() const { return m_Objective; }

protected:
    ITutorialOverlayWorld* World() const { return m_World; }
    TutorialHint& HintAt(TutorialHintSlot slot) { return m_Hints[static_cast<size_t>(slot)]; }
    Engine::Transform* Resolve(const std::optional<TutorialAnchor>& anchor) const;
    // Places the hint at the node's rectangle; false (hint unchanged) when the node is not seen.
    bool PlaceHint(TutorialHint& hint, const Engine::Transform* node) const;
    // Makes the anchor the allowed control, flagging the change.
    void SetAllowed(std::optional<TutorialAnchor> anchor);
    const std::optional<TutorialAnchor>& Allowed() const { return m_Allowed; }
    // The main hint again through the base placement (after a phase hid it).
    void ReplaceHint() { m_PositionSet = false; }

private:
    bool UpdateHintPos();

    Rules m_Rules;
    GuiTutorialObjective m_Objective;
    std::optional<TutorialAnchor> m_Allowed;
    ITutorialOverlayWorld* m_World = nullptr;
    std::array<TutorialHint, 4> m_Hints{};
    bool m_IsActive = false;
    bool m_PositionSet = false;
    bool m_AutoscrollResolved = false;
    bool m_ScrollDisabled = false;
};

} // namespace Ostrel::Game
