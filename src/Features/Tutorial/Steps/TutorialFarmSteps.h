#pragma once

#include "Features/Tutorial/TutorialStepObject.h"

#include <cstdint>

namespace Ostrel::Game
{

// The guided steps of the first town's farm and stable: send and help the farm worker, send a
// waggon.

// Waits 4.0 s from becoming current, and while the farm already works by hand.
class TutorialStepFarmStart final : public StepObject
{
public:
    static constexpr float DELAY = 4.0f;

    using StepObject::StepObject;
    Step GetStep() const override { return Step::FARM_START; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

    float StartTime = -1.0f;

protected:
    void OnStatusUpdated() override;
};

// Counts the frames in which the farm started a manual cargo, also while it waits; its delay
// counts from its construction.
class TutorialStepFarmHelp final : public StepObject
{
public:
    static constexpr int32_t FRAMES = 15;

    explicit TutorialStepFarmHelp(const TutorialData& data);
    Step GetStep() const override { return Step::FARM_HELP; }
    bool PrerequisitiesSatisfied() override;
    void Update(double deltaTime) override;
    bool IsFinished() override { return BoostCounter >= FRAMES; }
    void ApplyFinalState(bool fromLoad) override;

    float StartTime;
    int32_t BoostCounter = 0;

protected:
    void OnStatusUpdated() override;
};

class TutorialStepSendWaggon final : public StepObject
{
public:
    using StepObject::StepObject;
    Step GetStep() const override { return Step::SEND_WAGGON; }
    bool PrerequisitiesSatisfied() override;
    bool IsFinished() override;
    void ApplyFinalState(bool fromLoad) override;

protected:
    void OnStatusUpdated() override;
};

} // namespace Ostrel::Game
