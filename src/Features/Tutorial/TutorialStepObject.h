#pragma once

#include "Features/Tutorial/TutorialStepValue.h"

namespace Ostrel::Game
{

class GameBlackBoard;
class GameUnlocks;
class ITutorialClock;
class ITutorialTown;

// What every step of the list shares: the first town, the unlock flags, the black board's
// handshake flags and the tutorial's clock. All outlive the steps.
struct TutorialData
{
    ITutorialTown& Town;
    GameUnlocks& Unlocks;
    GameBlackBoard& BlackBoard;
    const ITutorialClock& Clock;
};

// One step of the tutorial: made Initialized; Activate makes it current (WaitingForStart), and it
// starts (InProgress) once its prerequisites hold; the director completes it once IsFinished holds
// and then applies its final state. Main thread only.
class StepObject
{
public:
    using Step = TutorialStepValue;
    using Status = TutorialStepStatus;

    explicit StepObject(const TutorialData& data) : m_Data(data) {}
    virtual ~StepObject() = default;
    StepObject(const StepObject&) = delete;
    StepObject& operator=(const StepObject&) = delete;

    virtual Step GetStep() const = 0;
    virtual bool PrerequisitiesSatisfied() = 0;
    // Every frame while current; overrides run the base first.
    virtual void Update(double deltaTime);
    void Activate();
    virtual bool IsFinished() = 0;
    // The step's lasting effect; fromLoad while it is replayed at a start.
    virtual void ApplyFinalState(bool /*fromLoad*/) {}
    // WaitingForStart to InProgress once the prerequisites hold (with the quest-start event).
    void UpdateStatus();

    Status StepStatus() const { return m_StepStatus; }

protected:
    // After every status change.
    virtual void OnStatusUpdated() {}
    // A step's own work when made current, after the base activation.
    virtual void OnActivated() {}

    const TutorialData& Data() const { return m_Data; }
    ITutorialTown& Town() const { return m_Data.Town; }
    GameUnlocks& Unlocks() const { return m_Data.Unlocks; }
    GameBlackBoard& BlackBoard() const { return m_Data.BlackBoard; }
    float Now() const;

private:
    TutorialData m_Data;
    Status m_StepStatus = Status::Initialized;
};

// A step that opens a feature: by default it may start at once and is finished at once, so it
// completes in the first frame after it became current.
class UnlockStep : public StepObject
{
public:
    using StepObject::StepObject;
    bool PrerequisitiesSatisfied() override { return true; }
    bool IsFinished() override { return true; }
};

} // namespace Ostrel::Game
