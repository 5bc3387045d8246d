#pragma once

#include "Features/Tutorial/TutorialStepObject.h"

#include <cstdint>

namespace Ostrel::Game
{

// The guided steps around the first town's docks: build dock 1, choose its ship, send and help
// its worker, upgrade it, hire its captain, build dock 2. Dock 1 is index 0, dock 2 index 1.

class TutorialStepDockBuild final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::DOCK_BUILD; }
    bool PrerequisitiesSatisfied() override { return true; }
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

class TutorialStepDockBuilding final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::DOCK_BUILDING; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
};

class TutorialStepChooseShip final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::CHOOSE_SHIP; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;
};

class TutorialStepSendDockWorker final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::SEND_DOCK_WORKER; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

// Counts the frames in which dock 1 loaded manual cargo; its delay counts from its construction.
class TutorialStepDockHelp final : public StepObject
{
public:
    explicit TutorialStepDockHelp(const TutorialData& data);
    Step GetStep() const override { return Step::DOCK_HELP; }
    bool PrerequisitiesSatisfied() override;
    void Update(double deltaTime) override;
    bool IsFinished() override;

    float StartTime;
    int32_t BoostCounter = 0;
};

class TutorialStepDockUpgrade final : public StepObject
{
public:
    // The player holds this multiple of the upgrade cost before the step starts.
    static constexpr double COST_MARGIN = 1.1;

    using StepObject::StepObject;
    Step GetStep() const override { return Step::DOCK_UPGRADE; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
    void OnActivated() override;
};

class TutorialStepCaptainAssign final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::CAPTAIN_ASSIGN; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

class TutorialStepSecondDockBuild final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::SECOND_DOCK_BUILD; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
};

class TutorialStepSecondDockBuilding final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::SECOND_DOCK_BUILDING; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
};

} // namespace Ostrel::Game
