#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayStep.h"

#include <memory>
#include <vector>

namespace Ostrel::Game
{

// A building step's overlay (dock 1 or dock 2): the hand goes once the dock has had all its build
// taps; the second dock's also frees every control and hides its hint once that dock has started.
class GuiTutorialDockBuilding final : public GuiTutorialStep
{
public:
    GuiTutorialDockBuilding(Rules rules, GuiTutorialObjective objective, int32_t dock)
        : GuiTutorialStep(rules, objective), m_Dock(dock)
    {
    }
    void Activate() override;
    void GameUpdate(float deltaTime) override;

private:
    int32_t m_Dock;
    bool m_Done = false;
};

// An objective-only overlay whose text is a format filled with a number of the generic settings:
// the bronze chest's fame (with group separators) or the map's fame (without trailing zeros).
class GuiTutorialFameObjective final : public GuiTutorialStep
{
public:
    enum class Number
    {
        BronzeChestFame,
        MapFame,
    };
    GuiTutorialFameObjective(Rules rules, GuiTutorialObjective objective, Number number)
        : GuiTutorialStep(rules, objective), m_Number(number)
    {
    }
    std::string PrepareObjectiveTextString() const override;

private:
    Number m_Number;
};

// The dock upgrade: hint 1 on dock 1's upgrade button while the upgrade screen is not open, hint 2
// on the screen's buy button while it is; only the hinted one reacts.
class GuiTutorialDockUpgrade final : public GuiTutorialStep
{
public:
    using GuiTutorialStep::GuiTutorialStep;
    void Activate() override;
    void GameUpdate(float deltaTime) override;

private:
    bool m_OnScreen = false;
    bool m_Started = false;
};

// The first captain: hint 1 on dock 1's upgrade button with no screen open, hint 2 on the upgrade
// screen's captain badge (or kept over the hire screen), hint 3 on the pick-list's free captain.
class GuiTutorialCaptainAssign final : public GuiTutorialStep
{
public:
    using GuiTutorialStep::GuiTutorialStep;
    void Activate() override;
    void GameUpdate(float deltaTime) override;
    bool FollowTransformEveryFrame() const override { return m_Follow; }

private:
    TutorialTopScreen m_LastActiveScreen;
    bool m_Started = false;
    bool m_Follow = false;
};

// A chest step: the hint over the first arrived chest of its rarity while no screen is open; the
// bronze one also allows only that chest's button.
class GuiTutorialChest final : public GuiTutorialStep
{
public:
    GuiTutorialChest(Rules rules, GuiTutorialObjective objective, TutorialAnchor chest,
                     std::optional<TutorialAnchor> button)
        : GuiTutorialStep(rules, objective), m_Chest(chest), m_Button(button)
    {
    }
    Engine::Transform* FocusPosition() const override;
    bool DisableScrolling() const override;
    void GameUpdate(float deltaTime) override;

private:
    bool Blocked() const;

    TutorialAnchor m_Chest;
    std::optional<TutorialAnchor> m_Button;
};

// The offline money: its tutorial screen opens once no screen has been open for a second.
class GuiTutorialOfflineMoney final : public GuiTutorialStep
{
public:
    static constexpr float OPEN_AFTER = 1.0f;

    using GuiTutorialStep::GuiTutorialStep;
    void Activate() override;
    void GameUpdate(float deltaTime) override;

private:
    bool m_IsActive = false;
    float m_Timer = 0.0f;
};

// The world map: hint 1 on the map button, then the map's explanation bubble (hint 2, with a fade)
// until it is closed, then hint 3 on the map button while no screen is open. Leaving the map after
// the bubble showed counts the map tutorial as used.
class GuiTutorialMap final : public GuiTutorialStep
{
public:
    using GuiTutorialStep::GuiTutorialStep;
    void Activate() override;
    void GameUpdate(float deltaTime) override;
    bool HasActiveFade() const override;
    // The bubble's close button.
    void CloseHint2();
    int32_t Phase() const { return m_CurrentStep; }

private:
    void ActivateStep(int32_t phase);

    int32_t m_CurrentStep = 0;
};

// The overlays of the shipped tutorial, one per step that has one, with their objectives.
class TutorialOverlaySteps
{
public:
    static std::vector<std::unique_ptr<GuiTutorialStep>> Make();
};

} // namespace Ostrel::Game
